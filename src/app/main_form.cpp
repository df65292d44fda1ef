#include "app/main_form.h"

#include "app/desktop_notifier.h"
#include "app/panel_controls.h"
#include "app/quillon_application.h"

#include "embedded_theme.h"
#include "joblist/list_file.h"
#include "platform/app_errors.h"
#include "platform/file_system.h"
#include "platform/program_layout.h"
#include "platform/translation.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_label.h"
#include "skin/controls/te_listview.h"
#include "skin/controls/te_panel.h"
#include "skin/popups/te_edit_menu.h"
#include "theme/te_font_faces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

namespace quillon {

namespace {

constexpr int ClientWidth = 522, ClientHeight = 410, LeftWidth = 113;

} // namespace

TfrmMain::TfrmMain(std::vector<std::string> arguments, std::string programDir) : ProgramDir(std::move(programDir))
{
    setObjectName("frmMain");
    InstallFontSubstitutes(); // the classic faces the window and its theme name
    setFont(WindowFont());
    resize(ClientWidth, ClientHeight);
    move(301, 184);
    // Everything of the window lies in its client area; the frame around it
    // is the skin's when the theme has one.
    Client = new QWidget(this);
    Client->setObjectName("clientArea");
    Client->resize(ClientWidth, ClientHeight);
    CreateThemeComponents();
    CreateControls();
    CreateFrame();
    TTeEditMenu::InstallForApplication(); // the edits' right-click menu is ours
    FormCreate(arguments);
}

TfrmMain::~TfrmMain()
{
    // FormDestroy: the settings first; a failure there keeps nothing else
    // from happening. The engine's runner stops a running converter.
    if (Settings)
        Settings->SaveSettings(CurrentOptions());
    SetApplicationErrorHandler(nullptr);
    ThemeEngine.reset();
    ThemeLink.reset();
    ThemeList.reset();
    TteThemeManager::Instance().ClearCurrentTheme();
    panelBatch->Detach();
    Engine_.reset();
    Settings.reset();
}

TTeButton *TfrmMain::MakeButton(QWidget *parent, const ButtonSpec &spec, void (TfrmMain::*action)())
{
    return quillon::MakeButton(parent, spec, [this, action] { Guard([this, action] { (this->*action)(); }); });
}

void TfrmMain::CreateControls()
{
    CreateLeftPanel();
    CreateBatchPanel();
    CreateOptionsPanel();
    LayoutPanels();
}

void TfrmMain::CreateLeftPanel()
{
    panelLeft = new TTeTransparentPanel(Client);
    panelLeft->setObjectName("panelLeft");
    // clang-format off
    btnBatch =  MakeButton(panelLeft, {"btnBatch",  QT_TRANSLATE_NOOP("Window", "&Batch      "), QT_TRANSLATE_NOOP("Window", "Batch conversion"),     15, {16, 8, 84, 25}},  &TfrmMain::btnBatchClick);
    btnOption = MakeButton(panelLeft, {"btnOption", QT_TRANSLATE_NOOP("Window", "&Options  "),   QT_TRANSLATE_NOOP("Window", "Set program options"),  1,  {16, 48, 84, 25}}, &TfrmMain::btnOptionClick);
    btnHelp =   MakeButton(panelLeft, {"btnHelp",   QT_TRANSLATE_NOOP("Window", "&Help        "), QT_TRANSLATE_NOOP("Window", "Get help information"), 3,  {16, 88, 84, 25}}, &TfrmMain::btnHelpClick);
    // clang-format on
    // A caption longer than the button (another language) widens it, within
    // the panel.
    for (TTeButton *b : {btnBatch, btnOption, btnHelp})
        b->resize(std::clamp(b->NeededWidth(), b->width(), LeftWidth - b->x() - 4), b->height());
    labelInfo = MakeLabel(panelLeft, "", 14, 208);
    labelInfo->setObjectName("labelInfo");
    labelInfo->AutoSize = false;
    labelInfo->WordWrap = true;
    labelInfo->setGeometry(14, 208, 99 - 6, 73); // a margin on the right: the strip ends at 113
    labelHome = MakeHeading(panelLeft, QTr("Window", "Orvella Software"), 8, 288, HeadingFont(16, true), QColor(0, 0, 255));
    labelHome->setObjectName("labelHome");
    labelHome->setToolTip(QTr("Window", "Visit company site"));
    labelHome->AutoSize = false;
    labelHome->WordWrap = true;
    labelHome->Alignment = taCenter;
    labelHome->Layout = tlCenter;
    labelHome->setGeometry(8, 288, 97, 105);
    labelHome->setCursor(Qt::PointingHandCursor);
    labelHome->OnMouseEnter = [this] { labelHomeMouseEnter(); };
    labelHome->OnMouseLeave = [this] { labelHomeMouseLeave(); };
    labelHome->OnClick = [this] { Guard([this] { labelHomeClick(); }); };
    // F1 anywhere in the window: the Help button.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { Guard([this] { btnHelpClick(); }); });
}

void TfrmMain::CreateBatchPanel()
{
    panelBatch = new TBatchPanel(Client);
    headings.push_back(panelBatch->Heading);
    const auto wire = [this](TTeButton *button, void (TfrmMain::*action)()) {
        button->OnClick = [this, action] { Guard([this, action] { (this->*action)(); }); };
    };
    wire(panelBatch->btnLoadList, &TfrmMain::btnLoadListClick);
    wire(panelBatch->btnSaveList, &TfrmMain::btnSaveListClick);
    wire(panelBatch->btnClear, &TfrmMain::btnClearClick);
    wire(panelBatch->btnConvert, &TfrmMain::btnConvertClick);
    wire(panelBatch->btnAddFile, &TfrmMain::btnAddFileClick);
    wire(panelBatch->btnOutput, &TfrmMain::btnFolderClick);
    wire(panelBatch->btnStopConvert, &TfrmMain::btnStopConvertClick);
    panelBatch->OnDoubleClick = [this] { Guard([this] { lvFilesDblClick(); }); };
    panelBatch->OnOpenFolder = [this] {
        if (const int first = Engine_->Jobs.FirstSelected(); first >= 0)
            OpenOnDesktop(QUrl::fromLocalFile(QFileInfo(qs(Engine_->Jobs.SourcePath(first))).absolutePath()),
                          QT_TRANSLATE_NOOP("Window", "No file manager could be started to show %1"));
    };
    panelBatch->OnDeleteKey = [this] { lvFilesKeyDown(Qt::Key_Delete); };
    panelBatch->OnFilesDropped = [this](const std::vector<std::string> &paths) {
        Guard([&] { FilesDropped(paths); });
    };
}

void TfrmMain::CreateOptionsPanel()
{
    panelOption = new TOptionsPanel(Client, DirectoryDialog, *ThemeLink, *ThemeEngine);
    headings.push_back(panelOption->Heading);
    panelOption->ShowMessage = [this](const std::string &text) { MsgBox(text); };
    panelOption->Guard = [this](const std::function<void()> &handler) { Guard(handler); };
    TThemeChoice &theme = panelOption->Theme();
    theme.ShowMessage = panelOption->ShowMessage;
    theme.Guard = panelOption->Guard;
    theme.OnApplied = [this] { FollowThemeColours(); };
    // The window wide enough for the panel's groups, whatever the font.
    const int clientWidth = LeftWidth + panelOption->NeededWidth();
    if (clientWidth > Client->width()) {
        Client->resize(clientWidth, Client->height());
        resize(clientWidth, height());
    }
}

void TfrmMain::CreateFrame()
{
    // One skinned frame, on the form's theme link: close, system menu,
    // minimize, maximize and tray buttons; it snaps to the desktop's edges.
    Frame = new TTeForm(*this);
    Frame->BorderIcons = kbiClose | kbiSystemMenu | kbiMinimize | kbiMaximize | kbiTray;
    Frame->Binding.SetThemeLink(ThemeLink.get());
    static const TTeImageList menuImages = FrameMenuImages();
    TTeForm::DefaultMenuImages = &menuImages; // its dialogs' system menus too
    Frame->Attach(*Client);
    // The message box: a fixed dialog with close and system-menu buttons,
    // in the window's font.
    MessageBox.BorderIcons = kbiClose | kbiSystemMenu;
    MessageBox.ButtonFont = MessageBox.MessageFont = WindowFont();
    MessageBox.ThemeLink = ThemeLink.get();
    DirectoryDialog.ThemeLink = ThemeLink.get();
    Client->installEventFilter(this); // its size lays the panels out, from now on
    LayoutPanels();
}

void TfrmMain::CreateThemeComponents()
{
    // As the form is read: the list receives the packed theme, the link and
    // the engine select its item 0, and then each is told the form is loaded,
    // in form order. A theme that cannot be loaded leaves the window as it is.
    TteThemeManager::Instance().ProgramDir = ProgramDir;
    ThemeList = std::make_unique<TTeThemeList>();
    ThemeLink = std::make_unique<TTeThemeLink>();
    ThemeEngine = std::make_unique<TTeThemeEngine>();
    try {
        ThemeList->AddThemeStream(EmbeddedThemeStream());
        ThemeList->AddThemeStream(EmbeddedDarkThemeStream()); // item 1
        ThemeLink->Loading = ThemeEngine->Loading = true;
        ThemeLink->SetThemeList(ThemeList.get());
        ThemeLink->SetThemeIndex(0);
        ThemeEngine->SetThemeList(ThemeList.get());
        ThemeEngine->SetThemeIndex(0);
        ThemeLink->Loaded();
        ThemeEngine->Loaded();
        if (!TteThemeManager::Instance().CurrentTheme())
            ThemeError = Tr("Window", "The theme of the program could not be loaded");
    } catch (const std::exception &e) {
        ThemeError = e.what();
    }
}

void TfrmMain::FormCreate(const std::vector<std::string> &arguments)
{
    Engine_ = std::make_unique<Engine>(ProgramDir, *this);
    CurrentPanel = Panel::None;
    LayoutPanels();
    SetApplicationErrorHandler([this](const std::string &message) { AppException(message); });

    panelBatch->Attach(*Engine_);
    // A close that arrived while an add's probe ran is carried out once the
    // add is over, whichever way the add came (a queued one too).
    Engine_->Adder.OnRequestDone = [this] {
        AdmissionTotal = 0;
        ShowAdmission();
        if (CloseRequested)
            QTimer::singleShot(0, this, [this] { close(); });
        else if (ExtractWhenRead)
            // After the requests that waited behind this one, if any.
            QTimer::singleShot(0, this, [this] {
                if (ExtractWhenRead && !Engine_->Adder.Busy()) {
                    ExtractWhenRead = false;
                    ShowAdmission();
                    btnConvertClick();
                }
            });
    };
    Engine_->Adder.OnProgress = [this](int read, int total) {
        AdmissionRead = read;
        AdmissionTotal = total;
        ShowAdmission();
    };

    VersionInfo = ReadFileVersionInfo(QCoreApplication::applicationFilePath().toStdString());
    const ProgramLayout layout = LayoutOf(ProgramDir);
    Settings = std::make_unique<SettingsStore>(layout.Settings);
    Settings->MakesItsFolder = !layout.Portable;
    Title = "Quillon " + VersionInfo.ProductVersion;
    setWindowTitle(qs(Title));
    setMinimumSize(size());
    OutputOptions options = CurrentOptions();
    Settings->LoadSettings(options);
    panelBatch->UseSettings(*Settings);
    // The theme chosen last time; a theme file gone since falls back to ours, once said.
    panelOption->Theme().Settings = Settings.get();
    panelOption->Theme().ApplyStored();
    ConverterSession::StallLimitSeconds = options.StallSeconds;
    ApplySettings(options);
    if (!ThemeError.empty())
        MsgBox(ThemeError); // once; the program goes on unskinned
    HandleCommandLine(arguments);
}

void TfrmMain::ApplySettings(const OutputOptions &o)
{
    NamingMethod = o.NamingMethod;
    OverwriteExisting = o.OverwriteExisting;
    OutputDir = o.OutputDir;
    panelOption->Apply(o);
}

void TfrmMain::HandleCommandLine(const std::vector<std::string> &arguments)
{
    if (arguments.empty())
        return;
    std::vector<AddItem> items;
    for (const std::string &a : arguments)
        items.push_back({a, AddKind::ByExtension});
    try {
        Add(items);
    } catch (const std::exception &e) {
        // The window opens with what was admitted so far.
        AppException(e.what());
        return;
    }
    if (Engine_->Jobs.Count() == 0)
        TerminateRequested_ = true;
    else
        btnBatchClick();
}

bool TfrmMain::ApplyTheme(int choice, const std::string &file, int color, int size)
{
    return Settings && panelOption->Theme().Apply(choice, file, color, size);
}

void TfrmMain::LayoutPanels()
{
    const int w = Client->width(), h = Client->height();
    panelLeft->setGeometry(0, 0, LeftWidth, h);
    for (QWidget *panel : {static_cast<QWidget *>(panelBatch), static_cast<QWidget *>(panelOption)})
        panel->setGeometry(LeftWidth, 0, w - LeftWidth, h);
    panelBatch->Layout();
}

// ---- Panels

bool TfrmMain::SwitchPanel(Panel target)
{
    if (target == CurrentPanel)
        return true;
    if (CurrentPanel == Panel::Options) {
        if (!panelOption->Leave(OutputDir, NamingMethod, OverwriteExisting))
            return false;
    }
    CurrentPanel = target;
    return true;
}

void TfrmMain::btnBatchClick()
{
    if (!SwitchPanel(Panel::Batch))
        return;
    labelInfo->SetCaption(btnBatch->toolTip());
    panelOption->hide();
    panelBatch->show();
    panelBatch->raise();
}

void TfrmMain::btnOptionClick()
{
    if (!SwitchPanel(Panel::Options))
        return;
    panelOption->Enter(OutputDir, NamingMethod, OverwriteExisting);
    labelInfo->SetCaption(QTr("Window", "Set options to control Quillon"));
    panelBatch->hide();
    panelOption->show();
    panelOption->raise();
}

void TfrmMain::btnHelpClick()
{
    labelInfo->SetCaption(btnHelp->toolTip());
    // The help file beside the program when there is one, else the manual
    // the package ships, read offline; the homepage only without either.
    const std::string help = ProgramDir + "help.chm";
    const std::string manual = ManualFile(ProgramDir);
    const char *noBrowser = QT_TRANSLATE_NOOP("Window", "No web browser could be started to show %1");
    if (FileExists(help))
        OpenOnDesktop(QUrl::fromLocalFile(qs(help)), noBrowser);
    else if (!manual.empty())
        OpenOnDesktop(QUrl::fromLocalFile(qs(manual)), noBrowser);
    else
        OpenOnDesktop(QUrl(HomepageUrl), noBrowser);
}

void TfrmMain::OpenOnDesktop(const QUrl &url, const char *failure)
{
    // The desktop's opener may be missing (a bare system): said, not only
    // written to standard error.
    if (!QDesktopServices::openUrl(url))
        MsgBox(Arg(Tr("Window", failure), {url.isLocalFile() ? url.toLocalFile().toStdString() : url.toString().toStdString()}));
}

void TfrmMain::btnFolderClick()
{
    OpenOnDesktop(QUrl::fromLocalFile(qs(OutputDir)),
                  QT_TRANSLATE_NOOP("Window", "No file manager could be started to show %1"));
}

void TfrmMain::labelHomeClick()
{
    OpenOnDesktop(QUrl(HomepageUrl), QT_TRANSLATE_NOOP("Window", "No web browser could be started to show %1"));
}

void TfrmMain::labelHomeMouseEnter()
{
    labelHome->DefaultColor = Readable(QColor(255, 0, 0));
    labelHome->repaint();
}

void TfrmMain::labelHomeMouseLeave()
{
    labelHome->DefaultColor = Readable(QColor(0, 0, 255));
    labelHome->repaint();
}

QColor TfrmMain::Readable(QColor colour) const
{
    // The headings' pure red and blue on a dark face: lightened towards white.
    if (!DarkLook)
        return colour;
    return QColor((colour.red() + 2 * 255) / 3, (colour.green() + 2 * 200) / 3, (colour.blue() + 2 * 255) / 3);
}

void TfrmMain::FollowThemeColours()
{
    // A dark theme writes light text: the controls that take the toolkit's
    // palette (the labels, the edits, the list) follow it; a light one
    // leaves the palette as the program found it.
    static const QPalette original = QApplication::palette();
    const TteTheme *theme = TteThemeManager::Instance().CurrentTheme();
    const QColor text = theme ? ToQColor(theme->GetThemeSysColor(clWindowText)) : QColor(Qt::black);
    DarkLook = text.lightnessF() > 0.5;
    QPalette palette = original;
    if (DarkLook && theme) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, text);
        palette.setColor(QPalette::Base, ToQColor(theme->GetThemeSysColor(clWindow)));
        palette.setColor(QPalette::Window, ToQColor(theme->GetThemeSysColor(clBtnFace)));
        palette.setColor(QPalette::Button, ToQColor(theme->GetThemeSysColor(clBtnFace)));
    }
    QApplication::setPalette(palette);
    for (TTeAdvancedLabel *h : headings) {
        h->DefaultColor = Readable(QColor(255, 0, 0));
        h->update();
    }
    labelHome->DefaultColor = Readable(QColor(0, 0, 255));
    labelHome->update();
}

void TfrmMain::btnConvertClick()
{
    // Sources still being read: the batch takes them all, once they are in.
    if (Engine_->Adder.Busy() && Idle()) {
        ExtractWhenRead = true;
        ShowAdmission();
        return;
    }
    Engine_->Batch.btnConvertClick();
}

void TfrmMain::btnStopConvertClick()
{
    if (ExtractWhenRead) {
        ExtractWhenRead = false;
        ShowAdmission();
    }
    Engine_->Batch.btnStopConvertClick();
}

void TfrmMain::ShowAdmission() { panelBatch->SetAdmission(AdmissionRead, AdmissionTotal, ExtractWhenRead); }

// ---- Job list

void TfrmMain::Add(std::vector<AddItem> items) { Engine_->Adder.Offer(std::move(items)); }

void TfrmMain::btnAddFileClick()
{
    if (Engine_->Adder.Busy())
        return;
    TTeOpenDialog dialog(/*multiSelect=*/true, /*fileMustExist=*/true);
    dialog.setObjectName("AddFileDialog");
    dialog.Title = QTr("Window", "Add video file to batch convert to Flash");
    dialog.Filters = TranslatedFilters(AddFileFilters);
    dialog.FilterIndex = AddFileFilterIndex; // "Supported Files" at first, then the type chosen last
    dialog.FileName = " ";
    dialog.ThemeLink = ThemeLink.get();
    if (!dialog.Execute())
        return;
    AddFileFilterIndex = dialog.FilterIndex;
    std::vector<AddItem> items;
    for (const QString &file : dialog.Files)
        if (FileExists(file.toStdString()))
            items.push_back({file.toStdString(), AddKind::Source});
    if (!items.empty())
        Add(items);
}

void TfrmMain::btnLoadListClick()
{
    if (Engine_->Adder.Busy())
        return;
    // The file need not exist: a name that names nothing loads nothing.
    TTeOpenDialog dialog(/*multiSelect=*/false, /*fileMustExist=*/false);
    dialog.setObjectName("LoadListDialog");
    dialog.Title = QTr("Window", "Load file file list");
    dialog.Filters = TranslatedFilters(&ListFileFilter, 1);
    dialog.ThemeLink = ThemeLink.get();
    if (dialog.Execute())
        Add({{dialog.Files.front().toStdString(), AddKind::ListFile}});
}

void TfrmMain::btnSaveListClick()
{
    TTeSaveDialog dialog;
    dialog.setObjectName("SaveListDialog");
    dialog.Title = QTr("Window", "Save file list");
    dialog.Filters = TranslatedFilters(&ListFileFilter, 1);
    dialog.FileName = "Quillon.lst";
    dialog.ThemeLink = ThemeLink.get();
    if (!dialog.Execute())
        return;
    const std::string path = dialog.Files.front().toStdString();
    if (ListWouldReplaceASource(path, Engine_->Jobs.SourcePaths())) {
        MsgBox(Arg(Tr("Window", "The list is not saved over one of its videos: %1"), {path}));
        return;
    }
    SaveListFile(path, Engine_->Jobs.SourcePaths()); // a failed save is not reported; the old list is kept
}

void TfrmMain::btnClearClick()
{
    Engine_->ClearEntries();
    if (Idle())
        panelBatch->SetProgressPosition(0);
}

void TfrmMain::lvFilesKeyDown(int key)
{
    if (key == Qt::Key_Delete)
        Engine_->DeleteSelectedEntries();
}

void TfrmMain::lvFilesDblClick()
{
    const int first = Engine_->Jobs.FirstSelected();
    if (first >= 0)
        OpenOnDesktop(QUrl::fromLocalFile(qs(Engine_->Jobs.SourcePath(first))),
                      QT_TRANSLATE_NOOP("Window", "No program could be started to open %1"));
}

void TfrmMain::FilesDropped(const std::vector<std::string> &paths)
{
    std::vector<AddItem> items;
    for (const std::string &p : paths)
        items.push_back({p, AddKind::ByExtension});
    Add(items); // waits in the add queue while the converter is busy
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Client && event->type() == QEvent::Resize)
        LayoutPanels();
    return QWidget::eventFilter(watched, event);
}

// ---- Closing and errors

void TfrmMain::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!Idle()) {
        MsgBox(Tr("Window", "Busy! Please stop the conversion before exit"));
        return;
    }
    if (Engine_->Adder.Busy()) {
        // The add's probes are waited for in a loop below us: they are
        // stopped, and the window closes once it returns.
        CloseRequested = true;
        ExtractWhenRead = false;
        Engine_->Adder.Stop();
        return;
    }
    CloseRequested = false;
    if (SwitchPanel(Panel::None)) {
        event->accept();
        if (OnClosed)
            OnClosed();
    }
}

void TfrmMain::AppException(const std::string &message) { MsgBox(message); }

void TfrmMain::Guard(const std::function<void()> &handler)
{
    // Errors that escape a handler are shown, and the program goes on.
    try {
        handler();
    } catch (const std::exception &e) {
        AppException(e.what());
    }
}

void TfrmMain::MsgBox(const std::string &text) { MessageBox.ShowMessage(qs(text)); }

// ---- BatchView

void TfrmMain::SetBatchButtons(bool running)
{
    // The keyboard goes with the batch: from Extract to Stop, and back.
    const bool extractFocused = panelBatch->btnConvert->hasFocus();
    const bool stopFocused = panelBatch->btnStopConvert->hasFocus();
    panelBatch->SetBatchButtons(running, btnOption);
    if (running) {
        if (extractFocused || focusWidget() == panelBatch->btnOutput)
            panelBatch->btnStopConvert->setFocus(Qt::OtherFocusReason);
    } else {
        Frame->SetTrayHint({});
        if (stopFocused || !focusWidget() || !focusWidget()->isEnabled())
            panelBatch->btnConvert->setFocus(Qt::OtherFocusReason);
    }
    if (running)
        LastNotice.clear();
    else if (BatchShown && !isActiveWindow())
        NotifyBatchEnd();
    BatchShown = running;
}

void TfrmMain::NotifyBatchEnd()
{
    int done = 0, failed = 0, aborted = 0;
    for (int i = 0; i < Engine_->Jobs.Count(); ++i)
        switch (Engine_->Jobs.Entry(i).State) {
        case EntryState::Done: ++done; break;
        case EntryState::Error: ++failed; break;
        case EntryState::Abort: ++aborted; break;
        default: break;
        }
    LastNotice = BatchEndText(done, failed, aborted);
    DesktopNotifier().Notify(Tr("Window", "Quillon: the batch has ended"), LastNotice);
}

void TfrmMain::OpenFiles(const std::vector<std::string> &paths)
{
    if (!paths.empty()) {
        Guard([&] { FilesDropped(paths); });
        // As files named at start: the list they went to is shown.
        if (Engine_->Jobs.Count() > 0)
            btnBatchClick();
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TfrmMain::SetProgressPosition(int percent)
{
    panelBatch->SetProgressPosition(percent);
    if (!Idle())
        Frame->SetTrayHint(QTr("Window", "Extracting: %1% done").arg(percent));
}
void TfrmMain::SetStatusText(const std::string &text) { panelBatch->SetStatusText(text); }
void TfrmMain::EntryStarted(int index) { panelBatch->FollowRunningRow(index); }

void TfrmMain::EntryFinished(int, EntryState, const std::vector<MadeOutput> &, const std::string &)
{
    panelBatch->ShowStatusLine();
}

QString TfrmMain::StatusLine() const { return panelBatch->StatusLine(); }
QString TfrmMain::StatusHint() const { return panelBatch->StatusHint(); }

void TfrmMain::RestoreCaption() { setWindowTitle(qs(Title)); }

OutputOptions TfrmMain::CurrentOptions()
{
    OutputOptions o;
    o.OutputDir = OutputDir;
    o.NamingMethod = NamingMethod;
    o.OverwriteExisting = OverwriteExisting;
    panelOption->Fill(o);
    return o;
}

} // namespace quillon

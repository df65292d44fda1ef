#include "app/main_form.h"

#include "app/desktop_notifier.h"
#include "app/quillon_application.h"

#include "embedded_theme.h"
#include "extract/sound_track.h"
#include "joblist/list_file.h"
#include "platform/app_errors.h"
#include "platform/file_system.h"
#include "platform/program_layout.h"
#include "platform/translation.h"
#include "skin/controls/te_checkbox.h"
#include "skin/controls/te_combobox.h"
#include "skin/controls/te_extctrls.h"
#include "skin/controls/te_groupbox.h"
#include "skin/controls/te_label.h"
#include "skin/controls/te_listview.h"
#include "skin/controls/te_panel.h"
#include "app/desktop_color_scheme.h"
#include "skin/popups/te_edit_menu.h"
#include "skin/popups/te_menu.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_font_faces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace quillon {

const FileFilter AddFileFilters[7] = {
    {QT_TRANSLATE_NOOP("Window", "Supported Files"),
     "*.rm;*.rmvb;*.avi;*.mpg;*.mpeg;*.vob;*.wmv;*.wma;*.asf;*.mov;*.qt;*.3gp;*.3g2;*.m2v;*m4v;*.mp4"},
    {QT_TRANSLATE_NOOP("Window", "Real Media Files(*.rm;*.rmvb)"), "*.rm;*.rmvb"},
    {QT_TRANSLATE_NOOP("Window", "AVI Files(*.avi)"), "*.avi"},
    {QT_TRANSLATE_NOOP("Window", "MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)"),
     "*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4"},
    {QT_TRANSLATE_NOOP("Window", "Windows Media Files(*.wmv;*.wma;*.asf)"), "*.wmv;*.wma;*.asf"},
    {QT_TRANSLATE_NOOP("Window", "QuickTime Files(*.mov;*.qt)"), "*.mov;*.qt"},
    {QT_TRANSLATE_NOOP("Window", "3GP Files(*.3gp;*.3g2)"), "*.3gp;*.3g2"},
};

namespace {

constexpr int ClientWidth = 522, ClientHeight = 410, LeftWidth = 113;
constexpr int HeadingHeight = 46, ButtonStripHeight = 95, StatusBarHeight = 25;
// The entries of the Theme box, as the settings keep them.
enum : int { ThemeLight = 0, ThemeDark = 1, ThemeAutomatic = 2, ThemeOther = 3 };

QString qs(const std::string &s) { return QString::fromStdString(s); }

QFont windowFont()
{
    QFont font("MS Sans Serif");
    font.setPixelSize(11); // 8 points on the classic 96-dpi screen
    return font;
}

QFont georgia(int pixelHeight, bool bold = false)
{
    QFont font("Georgia");
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

const TTeImageList &windowImages()
{
    static const TTeImageList images = ProgramImageList();
    return images;
}

TTeLabel *label(QWidget *parent, const QString &caption, int x, int y, QWidget *names = nullptr)
{
    auto *l = new TTeLabel(parent);
    l->move(x, y);
    l->SetCaption(caption);
    if (!names)
        return l;
    l->SetFocusControl(names);
    if (names->y() == y) {
        // Beside its control: the text on the control's middle line.
        l->AutoSize = false;
        l->Layout = tlCenter;
        l->setGeometry(x, y, l->MeasuredSize().width(), names->height());
    }
    return l;
}

// The widgets of a group, row by row, made whole for the font the system
// gives: a label is as wide as its text and a check box as its caption, and
// whatever follows on a row moves right where the one before would cover it;
// the box a row's first label names starts at column at least, so that the
// boxes stay in line. The group widens to hold its rows; the answer is its
// new width.
int fitRowsToText(QWidget &group, int column)
{
    constexpr int Gap = 2, Margin = 6;
    std::vector<QWidget *> widgets;
    for (QWidget *w : group.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            widgets.push_back(w);
    std::sort(widgets.begin(), widgets.end(),
              [](QWidget *a, QWidget *b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    const auto sameRow = [](QWidget *a, QWidget *b) { return std::abs(a->y() - b->y()) < 4; };
    int right = group.width() - Margin;
    for (size_t i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets[i];
        if (auto *l = qobject_cast<TTeLabel *>(w))
            l->resize(l->MeasuredSize().width(), l->height());
        else if (auto *c = qobject_cast<TTeCheckBox *>(w))
            c->resize(std::max(c->width(), c->MeasuredWidth()), c->height());
        if (i + 1 < widgets.size() && sameRow(w, widgets[i + 1])) {
            const bool rowStart = i == 0 || !sameRow(widgets[i - 1], w);
            auto *l = qobject_cast<TTeLabel *>(w);
            const int start = rowStart && l && l->FocusControl() == widgets[i + 1] ? column : 0;
            const int push = std::max(w->x() + w->width() + Gap, start) - widgets[i + 1]->x();
            for (size_t j = i + 1; push > 0 && j < widgets.size() && sameRow(w, widgets[j]); ++j)
                widgets[j]->move(widgets[j]->x() + push, widgets[j]->y());
        }
        right = std::max(right, w->x() + w->width());
    }
    return right + Margin;
}

// A heading in a font of its own, whatever the theme.
TTeAdvancedLabel *heading(QWidget *parent, const QString &caption, int x, int y, QFont font, QColor colour)
{
    auto *l = new TTeAdvancedLabel(parent);
    l->DefaultFont = l->DefaultDisabledFont = std::move(font);
    l->DefaultColor = colour;
    l->AlwaysUseDefaultFont = true;
    l->move(x, y);
    l->SetCaption(caption);
    return l;
}

// The items of a box from the table the command builder reads them by.
template <size_t N>
QStringList texts(const std::array<const char *, N> &items)
{
    QStringList list;
    for (const char *item : items)
        list << item;
    return list;
}

// The languages the track box offers, by their bibliographic codes; a file
// that names one by its other code is matched all the same.
constexpr std::pair<const char *, const char *> TrackLanguages[] = {
    {QT_TRANSLATE_NOOP("Window", "English"), "eng"},  {QT_TRANSLATE_NOOP("Window", "German"), "ger"},
    {QT_TRANSLATE_NOOP("Window", "French"), "fre"},   {QT_TRANSLATE_NOOP("Window", "Spanish"), "spa"},
    {QT_TRANSLATE_NOOP("Window", "Italian"), "ita"},  {QT_TRANSLATE_NOOP("Window", "Portuguese"), "por"},
    {QT_TRANSLATE_NOOP("Window", "Dutch"), "dut"},    {QT_TRANSLATE_NOOP("Window", "Polish"), "pol"},
    {QT_TRANSLATE_NOOP("Window", "Russian"), "rus"},  {QT_TRANSLATE_NOOP("Window", "Swedish"), "swe"},
    {QT_TRANSLATE_NOOP("Window", "Japanese"), "jpn"}, {QT_TRANSLATE_NOOP("Window", "Chinese"), "chi"},
    {QT_TRANSLATE_NOOP("Window", "Korean"), "kor"},   {QT_TRANSLATE_NOOP("Window", "Hindi"), "hin"},
    {QT_TRANSLATE_NOOP("Window", "Arabic"), "ara"}};

template <class Box>
Box *comboBox(QWidget *parent, const char *name, const QStringList &items, QRect place)
{
    auto *box = new Box(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    if constexpr (std::is_same_v<Box, TTeComboBox>)
        box->SetItems(items);
    else
        box->addItems(items);
    return box;
}

TTeCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *box = new TTeCheckBox(parent);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->setGeometry(place);
    return box;
}

// The Qt form of a filter: the description, then its patterns in brackets.
QString qtFilter(const FileFilter &f)
{
    return QTr("Window", f.Description) + " (" + QString(f.Patterns).replace(';', ' ') + ")";
}

} // namespace

struct TfrmMain::ButtonSpec {
    TTeButton *TfrmMain::*Slot;
    const char *Name, *Caption, *Hint;
    int Image; // in the window's image list; -1: none
    QRect Place;
    void (TfrmMain::*Action)();
};

TfrmMain::TfrmMain(std::vector<std::string> arguments, std::string programDir) : ProgramDir(std::move(programDir))
{
    setObjectName("frmMain");
    InstallFontSubstitutes(); // the classic faces the window and its theme name
    setFont(windowFont());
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
    lvFiles->setModel(nullptr);
    delete Model;
    Engine_.reset();
    Settings.reset();
}

TTeButton *TfrmMain::MakeButton(QWidget *parent, const ButtonSpec &spec)
{
    auto *b = new TTeButton(parent);
    b->setObjectName(spec.Name);
    b->SetCaption(QTr("Window", spec.Caption));
    b->setToolTip(QTr("Window", spec.Hint));
    b->Images = &windowImages();
    b->ImageIndex = spec.Image;
    b->setGeometry(spec.Place);
    b->OnClick = [this, action = spec.Action] { Guard([this, action] { (this->*action)(); }); };
    this->*spec.Slot = b;
    return b;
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
    static const ButtonSpec buttons[] = {
        // clang-format off
        {&TfrmMain::btnBatch,  "btnBatch",  QT_TRANSLATE_NOOP("Window", "&Batch      "), QT_TRANSLATE_NOOP("Window", "Batch conversion"),     15, {16, 8, 84, 25},  &TfrmMain::btnBatchClick},
        {&TfrmMain::btnOption, "btnOption", QT_TRANSLATE_NOOP("Window", "&Options  "),   QT_TRANSLATE_NOOP("Window", "Set program options"),  1,  {16, 48, 84, 25}, &TfrmMain::btnOptionClick},
        {&TfrmMain::btnHelp,   "btnHelp",   QT_TRANSLATE_NOOP("Window", "&Help        "), QT_TRANSLATE_NOOP("Window", "Get help information"), 3, {16, 88, 84, 25}, &TfrmMain::btnHelpClick},
        // clang-format on
    };
    for (const ButtonSpec &spec : buttons)
        MakeButton(panelLeft, spec);
    // A caption longer than the button (another language) widens it, within
    // the panel.
    for (TTeButton *b : {btnBatch, btnOption, btnHelp})
        b->resize(std::clamp(b->NeededWidth(), b->width(), LeftWidth - b->x() - 4), b->height());
    labelInfo = label(panelLeft, "", 14, 208);
    labelInfo->setObjectName("labelInfo");
    labelInfo->AutoSize = false;
    labelInfo->WordWrap = true;
    labelInfo->setGeometry(14, 208, 99 - 6, 73); // a margin on the right: the strip ends at 113
    labelHome = heading(panelLeft, QTr("Window", "Orvella Software"), 8, 288, georgia(16, true), QColor(0, 0, 255));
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
}

void TfrmMain::CreateBatchPanel()
{
    // Heading strip, job list, button strip with the status bar.
    panelBatch = new TTeTransparentPanel(Client);
    panelBatch->setObjectName("panelBatch");
    batchHeading = new TTeTransparentPanel(panelBatch);
    headings.push_back(
        heading(batchHeading, QTr("Window", "Batch Ripping Audio"), 6, 5, georgia(21), QColor(255, 0, 0)));

    lvFiles = new TTeListView(panelBatch);
    lvFiles->setObjectName("lvFiles");
    label(batchHeading, QTr("Window", "Video File List:"), 9, 33, lvFiles);
    lvFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFiles->setFont(windowFont());
    lvFiles->installEventFilter(this);
    lvFiles->viewport()->installEventFilter(this);
    lvFiles->viewport()->setAcceptDrops(true);
    lvFiles->setDragDropMode(QAbstractItemView::DropOnly);
    connect(lvFiles, &QTreeView::doubleClicked, this, [this] { Guard([this] { lvFilesDblClick(); }); });

    batchButtons = new TTeTransparentPanel(panelBatch);
    static const ButtonSpec buttons[] = {
        // clang-format off
        {&TfrmMain::btnLoadList,    "btnLoadList",    QT_TRANSLATE_NOOP("Window", "&Load List  "),    QT_TRANSLATE_NOOP("Window", "Load file list"),         11, {8, 6, 81, 25},    &TfrmMain::btnLoadListClick},
        {&TfrmMain::btnSaveList,    "btnSaveList",    QT_TRANSLATE_NOOP("Window", "&Save List  "),    QT_TRANSLATE_NOOP("Window", "Save file list"),         12, {104, 6, 81, 25},  &TfrmMain::btnSaveListClick},
        {&TfrmMain::btnClear,       "btnClear",       QT_TRANSLATE_NOOP("Window", "&Clear List    "), QT_TRANSLATE_NOOP("Window", "Clear file list"),        -1, {200, 6, 81, 25},  &TfrmMain::btnClearClick},
        {&TfrmMain::btnConvert,     "btnConvert",     QT_TRANSLATE_NOOP("Window", "&Extract"),        QT_TRANSLATE_NOOP("Window", "Start batch conversion"), 17, {297, 6, 81, 25},  &TfrmMain::btnConvertClick},
        {&TfrmMain::btnAddFile,     "btnAddFile",     QT_TRANSLATE_NOOP("Window", "&Add File    "),   QT_TRANSLATE_NOOP("Window", "Add file to list"),       9,  {8, 38, 81, 25},   &TfrmMain::btnAddFileClick},
        {&TfrmMain::btnOutput,      "btnOutput",      QT_TRANSLATE_NOOP("Window", "&Folder       "),  QT_TRANSLATE_NOOP("Window", "Open output folder"),     6,  {104, 38, 81, 25}, &TfrmMain::btnFolderClick},
        {&TfrmMain::btnStopConvert, "btnStopConvert", QT_TRANSLATE_NOOP("Window", "&Stop         "),  QT_TRANSLATE_NOOP("Window", "Stop conversion"),        8,  {297, 38, 81, 25}, &TfrmMain::btnStopConvertClick},
        // clang-format on
    };
    for (const ButtonSpec &spec : buttons)
        MakeButton(batchButtons, spec);
    // A caption longer than its button (another language) widens it into
    // the gap before the next one.
    for (const ButtonSpec &spec : buttons) {
        TTeButton *b = this->*spec.Slot;
        b->resize(std::clamp(b->NeededWidth(), b->width(), b->width() + 12), b->height());
    }

    // The status bar: the progress bar in panel 0, the status text in panel 1.
    sbConvert = new TTeStatusBar(batchButtons);
    sbConvert->setObjectName("sbConvert");
    sbConvert->Panels.resize(2);
    sbConvert->Panels[0].Width = 100;
    sbConvert->Panels[1].Width = 300;
    sbConvert->Panels[1].ElideMode = Qt::ElideMiddle; // a long path keeps its name
    progConvert = new TTeProgressBar(sbConvert);
    progConvert->setObjectName("progConvert");
    progConvert->setAccessibleName(QTr("Window", "Progress"));
    sbConvert->SetPanelControl(0, progConvert);
}

void TfrmMain::CreateOptionsPanel()
{
    panelOption = new TTeTransparentPanel(Client);
    panelOption->setObjectName("panelOption");
    headings.push_back(heading(panelOption, QTr("Window", "Quillon Options"), 8, 8, georgia(21), QColor(255, 0, 0)));

    auto *groupOutput = new TTeGroupBox(panelOption);
    groupOutput->Caption = QTr("Window", "Output");
    groupOutput->setGeometry(8, 48, 393, 121);
    edtDirectory = new TTeSEdit(groupOutput);
    edtDirectory->setObjectName("edtDirectory");
    edtDirectory->setToolTip(QTr("Window", "Set the output directory"));
    edtDirectory->setGeometry(104, 24, 249, 21);
    label(groupOutput, QTr("Window", "Ouput Directory:"), 16, 24, edtDirectory);
    // clang-format off
    MakeButton(groupOutput, {&TfrmMain::btnDir, "btnDir", QT_TRANSLATE_NOOP("Window", "..."), QT_TRANSLATE_NOOP("Window", "Select output directory"), -1, {360, 24, 25, 20}, &TfrmMain::btnDirClick});
    // clang-format on
    btnDir->setAccessibleName(QTr("Window", "Select output directory"));
    cbNaming = comboBox<TTeComboBox>(groupOutput, "cbNaming",
                                     {QTr("Window", "according to input file name"), QTr("Window", "with number")},
                                     {104, 56, 249, 21});
    cbNaming->SetItemIndex(0);
    cbNaming->ReadOnly = true;
    cbNaming->AutoComplete = false;
    cbNaming->setToolTip(QTr("Window", "Set the naming method for the output file"));
    label(groupOutput, QTr("Window", "Name output file"), 16, 56, cbNaming);
    // Wider than the 129 pixels of old: the caption whole in the window's font.
    checkOverWrite =
        checkBox(groupOutput, "checkOverWrite", QTr("Window", "Overwrite existing file"), {14, 88, 180, 20});
    checkKeepDates =
        checkBox(groupOutput, "checkKeepDates", QTr("Window", "Keep the source's date"), {216, 88, 170, 20});
    checkKeepDates->setToolTip(QTr("Window", "Give each audio file the modification time of its video"));

    auto *groupEncoding = new TTeGroupBox(panelOption);
    groupEncoding->Caption = QTr("Window", "Encoding:");
    groupEncoding->setGeometry(10, 178, 393, 144);
    cbFileFormat = comboBox<TTeSComboBox>(groupEncoding, "cbFileFormat", texts(FileFormats), {144, 24, 65, 22});
    // The other formats are names of file types; this one is a word.
    cbFileFormat->setItemText(OriginalFormat, QTr("Window", "Original"));
    label(groupEncoding, QTr("Window", "Audio file format(kHz):"), 16, 24, cbFileFormat);
    ckMono = checkBox(groupEncoding, "ckMono", QTr("Window", "Mono"), {216, 24, 98, 20});
    cbAudioSampleRate =
        comboBox<TTeSComboBox>(groupEncoding, "cbAudioSampleRate", texts(SampleRates), {144, 56, 57, 22});
    label(groupEncoding, QTr("Window", "Audio sample rate(kHz):"), 16, 56, cbAudioSampleRate);
    cbAudioBitRate = comboBox<TTeSComboBox>(groupEncoding, "cbAudioBitRate", texts(BitRates), {296, 56, 49, 22});
    label(groupEncoding, QTr("Window", "Audio bit rate:"), 216, 56, cbAudioBitRate);
    for (TTeSComboBox *box : {cbFileFormat, cbAudioSampleRate, cbAudioBitRate})
        box->setCurrentIndex(-1); // the settings choose
    cbTrack = new TTeSComboBox(groupEncoding);
    cbTrack->setObjectName("cbTrack");
    cbTrack->setGeometry(144, 88, 129, 22);
    cbTrack->addItem(QTr("Window", "First"), QString());
    cbTrack->addItem(QTr("Window", "All"), QString(AllTracks));
    for (const auto &[name, code] : TrackLanguages)
        cbTrack->addItem(QString("%1 (%2)").arg(QTr("Window", name), code), QString(code));
    cbTrack->setToolTip(
        QTr("Window", "Which sound track of a video with several: the first, one in a language, or all"));
    label(groupEncoding, QTr("Window", "Sound track:"), 16, 88, cbTrack);
    checkNormalize =
        checkBox(groupEncoding, "checkNormalize", QTr("Window", "Normalise loudness"), {14, 116, 180, 20});
    checkNormalize->setToolTip(
        QTr("Window", "Bring every audio file to the same loudness, measured first, its dynamics kept"));
    checkChapters =
        checkBox(groupEncoding, "checkChapters", QTr("Window", "One file per chapter"), {216, 116, 170, 20});
    checkChapters->setToolTip(QTr("Window", "Split a video with chapters into one audio file for each"));
    connect(cbFileFormat, &QComboBox::currentIndexChanged, this, &TfrmMain::ShowRatesFor);

    auto *groupBatch = new TTeGroupBox(panelOption);
    groupBatch->Caption = QTr("Window", "Batch:");
    groupBatch->setGeometry(10, 330, 393, 50);
    QStringList counts;
    for (int n = 1; n <= MaxSimultaneousExtractions; ++n)
        counts << QString::number(n);
    cbSimultaneous = comboBox<TTeSComboBox>(groupBatch, "cbSimultaneous", counts, {144, 20, 57, 22});
    cbSimultaneous->setToolTip(QTr("Window", "How many files are extracted at the same time"));
    label(groupBatch, QTr("Window", "Simultaneous extractions:"), 16, 20, cbSimultaneous);

    // The window's look: our light or dark theme, the desktop's preference
    // between them, or a visual style of the user's.
    cbTheme = comboBox<TTeSComboBox>(panelOption, "cbTheme",
                                     {QTr("Window", "Quillon Light"), QTr("Window", "Quillon Dark"),
                                      QTr("Window", "Automatic"), QTr("Window", "Other\u2026")},
                                     {154, 388, 129, 22});
    cbTheme->setToolTip(QTr("Window", "The look of the window: light, dark, as the desktop prefers, or a theme file"));
    label(panelOption, QTr("Window", "Theme:"), 26, 388, cbTheme);
    connect(cbTheme, &QComboBox::activated, this, [this](int index) { Guard([this, index] { cbThemeChange(index); }); });
    cbThemeVariant = comboBox<TTeSComboBox>(panelOption, "cbThemeVariant", {}, {289, 388, 114, 22});
    cbThemeVariant->setToolTip(QTr("Window", "The colour scheme and size of the theme file"));
    cbThemeVariant->hide();
    connect(cbThemeVariant, &QComboBox::activated, this, [this](int index) {
        Guard([this, index] {
            const QPoint variant = cbThemeVariant->itemData(index).toPoint(); // colour scheme, size
            if (!ApplyTheme(ThemeOther, Settings->ThemeFile, variant.x(), variant.y()))
                MsgBox(QTr("Window", "The theme %1 could not be loaded").arg(qs(Settings->ThemeFile)).toStdString());
        });
    });

    // Whole with whatever font the system has: the boxes of a group's rows
    // in line (those of Encoding and Batch together), the groups as wide as
    // the widest needs, the window wide enough for them.
    int groupWidth = 0;
    for (const std::vector<QWidget *> &set :
         {std::vector<QWidget *>{groupOutput}, std::vector<QWidget *>{groupEncoding, groupBatch}}) {
        int column = 0;
        for (QWidget *group : set)
            for (auto *l : group->findChildren<TTeLabel *>(Qt::FindDirectChildrenOnly))
                if (l->FocusControl() && l->x() < 20)
                    column = std::max({column, l->FocusControl()->x(), l->x() + l->MeasuredSize().width() + 2});
        for (QWidget *group : set)
            groupWidth = std::max(groupWidth, fitRowsToText(*group, column));
    }
    for (QWidget *group : {groupOutput, groupEncoding, groupBatch})
        group->resize(groupWidth, group->height());
    const int clientWidth = LeftWidth + groupEncoding->x() + groupWidth + 6;
    if (clientWidth > Client->width()) {
        Client->resize(clientWidth, Client->height());
        resize(clientWidth, height());
    }

    // The keyboard walks the options in reading order.
    QWidget *order[] = {edtDirectory,   btnDir,       cbNaming,      checkOverWrite,
                        checkKeepDates, cbFileFormat, ckMono,        cbAudioSampleRate,
                        cbAudioBitRate, cbTrack,      checkNormalize, checkChapters,
                        cbSimultaneous, cbTheme,      cbThemeVariant};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    panelOption->hide();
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
    MessageBox.ButtonFont = MessageBox.MessageFont = windowFont();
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

    Model = new JobListModel(Engine_->Jobs);
    lvFiles->setModel(Model);
    // File Name takes what the other two leave of the list's width, so the
    // three columns fit, with the scroll bar shown too; a long path loses
    // folders, not its file name.
    QHeaderView *header = lvFiles->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(40);
    lvFiles->AutoSizeColumn = true;
    lvFiles->PathColumn = 0;
    lvFiles->OnColumnResized = [this] {
        for (int column : lvFiles->UserSizedColumns)
            Settings->ColumnWidths[size_t(column)] = lvFiles->header()->sectionSize(column);
    };
    // New rows may need a wider Information column: once per turn of the loop.
    auto *refit = new QTimer(this);
    refit->setSingleShot(true);
    refit->setInterval(0);
    connect(refit, &QTimer::timeout, this, [this] {
        MeasureListTexts();
        FitListColumns();
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(Model, signal, refit, [refit] { refit->start(); });
    connect(Model, &QAbstractItemModel::modelReset, refit, [refit] { refit->start(); });
    connect(lvFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        for (int i = 0; i < Engine_->Jobs.Count(); ++i)
            Engine_->Jobs.SetSelected(i, lvFiles->selectionModel()->isRowSelected(i, {}));
        ShowStatusLine();
    });
    // A close that arrived while an add's probe ran is carried out once the
    // add is over, whichever way the add came (a queued one too).
    Engine_->Adder.OnRequestDone = [this] {
        if (CloseRequested)
            QTimer::singleShot(0, this, [this] { close(); });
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
    // The widths the user gave the list's columns, kept from the last run.
    for (int column = 0; column < 3; ++column)
        if (Settings->ColumnWidths[size_t(column)] > 0) {
            lvFiles->UserSizedColumns.insert(column);
            lvFiles->header()->resizeSection(column, Settings->ColumnWidths[size_t(column)]);
        }
    MeasureListTexts();
    FitListColumns();
    // The theme chosen last time; a theme file gone since falls back to ours, once said.
    if (Settings->Theme != ThemeLight &&
        !ApplyTheme(Settings->Theme, Settings->ThemeFile, Settings->ThemeColor, Settings->ThemeSize)) {
        MsgBox(QTr("Window", "The theme %1 could not be loaded; Quillon Light is used instead")
                   .arg(qs(Settings->ThemeFile))
                   .toStdString());
        ApplyTheme(ThemeLight);
    }
    cbTheme->setCurrentIndex(Settings->Theme);
    ConverterSession::StallLimitSeconds = options.StallSeconds;
    ApplySettings(options);
    if (!ThemeError.empty())
        MsgBox(ThemeError); // once; the program goes on unskinned
    HandleCommandLine(arguments);
}

void TfrmMain::ShowRatesFor(int format)
{
    // A track copied as it is keeps its own rate and channels; FLAC is
    // lossless, without a bit rate; Opus encodes at 48 kHz, which its rate
    // box shows in place of the choice it keeps for the other formats.
    OutputOptions o;
    o.FormatIndex = format;
    const int opusRate = int(SampleRates.size());
    if (format == OpusFormat && cbAudioSampleRate->count() == opusRate) {
        SampleRateChoice = cbAudioSampleRate->currentIndex();
        cbAudioSampleRate->addItem(OpusSampleRate);
        cbAudioSampleRate->setCurrentIndex(opusRate);
    } else if (format != OpusFormat && cbAudioSampleRate->count() > opusRate) {
        cbAudioSampleRate->removeItem(opusRate);
        cbAudioSampleRate->setCurrentIndex(SampleRateChoice);
    }
    cbAudioSampleRate->setEnabled(o.UsesSampleRate());
    cbAudioBitRate->setEnabled(o.UsesBitRate());
    ckMono->setEnabled(!o.Original());
    checkNormalize->setEnabled(!o.Original());
}

int TfrmMain::ChosenSampleRate() const
{
    const int shown = cbAudioSampleRate->currentIndex();
    return shown < int(SampleRates.size()) ? shown : SampleRateChoice;
}

void TfrmMain::ApplySettings(const OutputOptions &o)
{
    NamingMethod = o.NamingMethod;
    OverwriteExisting = o.OverwriteExisting;
    OutputDir = o.OutputDir;
    // The rates first: the format's box may show its own in their place.
    cbFileFormat->setCurrentIndex(-1);
    cbAudioSampleRate->setCurrentIndex(o.SampleRateIndex);
    cbAudioBitRate->setCurrentIndex(o.BitRateIndex);
    cbFileFormat->setCurrentIndex(o.FormatIndex);
    checkNormalize->SetChecked(o.Normalize);
    checkChapters->SetChecked(o.SplitChapters);
    ckMono->SetChecked(o.Mono);
    cbSimultaneous->setCurrentIndex(SimultaneousWithinRange(o.Simultaneous) - 1);
    checkKeepDates->SetChecked(o.KeepDates);
    // A language the list does not offer (chosen in quillon-cli) joins it.
    if (cbTrack->findData(qs(o.Track)) < 0)
        cbTrack->addItem(qs(o.Track), qs(o.Track));
    cbTrack->setCurrentIndex(cbTrack->findData(qs(o.Track)));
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
    if (!ThemeLink || !ThemeEngine)
        return false;
    if (choice == ThemeOther) {
        // Loaded once, and first: a file that cannot be loaded, or holds
        // nothing to draw with, changes nothing. A variant the file no
        // longer has gives its first.
        const auto load = [&file](int c, int s) {
            auto theme = std::make_unique<TTeThemeMsStyles>();
            theme->ColorIndex = c;
            theme->SizeIndex = s;
            return !file.empty() && theme->LoadFromFile(file) && !theme->IsEmptyTheme() ? std::move(theme) : nullptr;
        };
        std::unique_ptr<TTeThemeMsStyles> theme = load(color, size);
        if (!theme && (color != 0 || size != 0))
            theme = load(color = 0, size = 0);
        if (!theme)
            return false;
        OfferThemeVariants(theme->ColorNames, theme->SizeNames);
        cbThemeVariant->setCurrentIndex(cbThemeVariant->findData(QPoint(color, size)));
        ThemeLink->UseFileTheme(file, TteThemeManager::Instance().CopyTheme(*theme));
        ThemeEngine->UseFileTheme(file, std::move(theme));
    } else {
        if (choice == ThemeAutomatic && !ColorScheme) { // asked of the desktop only when wanted
            ColorScheme = std::make_unique<DesktopColorScheme>();
            connect(ColorScheme.get(), &DesktopColorScheme::Changed, this, [this] {
                if (Settings->Theme == ThemeAutomatic)
                    ApplyTheme(ThemeAutomatic);
            });
        }
        const bool dark = choice == ThemeDark || (choice == ThemeAutomatic && ColorScheme->PrefersDark());
        ThemeLink->SetThemeIndex(dark ? 1 : 0);
        ThemeEngine->SetThemeIndex(dark ? 1 : 0);
        OfferThemeVariants({}, {});
    }
    Settings->Theme = choice;
    Settings->ThemeFile = choice == ThemeOther ? file : std::string();
    Settings->ThemeColor = choice == ThemeOther ? color : 0;
    Settings->ThemeSize = choice == ThemeOther ? size : 0;
    FollowThemeColours();
    if (cbTheme->currentIndex() != choice)
        cbTheme->setCurrentIndex(choice);
    return true;
}

void TfrmMain::OfferThemeVariants(const std::vector<std::string> &colors, const std::vector<std::string> &sizes)
{
    cbThemeVariant->clear();
    if (colors.size() * sizes.size() > 1)
        for (size_t c = 0; c < colors.size(); ++c)
            for (size_t s = 0; s < sizes.size(); ++s) {
                // Only what tells the variants apart.
                QStringList words;
                if (colors.size() > 1)
                    words << qs(colors[c]);
                if (sizes.size() > 1)
                    words << qs(sizes[s]);
                cbThemeVariant->addItem(words.join(", "), QPoint(int(c), int(s)));
            }
    cbThemeVariant->setVisible(cbThemeVariant->count() > 0);
}

void TfrmMain::MeasureListTexts()
{
    // Information as wide as its widest text; Progress as its heading or
    // "Error" and "100.0%". Measured when rows come and go, not at every
    // resize of the window.
    const QFontMetrics rows = lvFiles->RowFontMetrics();
    const auto wanted = [&](int column, const QStringList &texts) {
        int widest = rows.horizontalAdvance(Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) + 12;
        for (const QString &text : texts)
            widest = std::max(widest, rows.horizontalAdvance(text) + 12);
        return widest;
    };
    QStringList infos;
    for (int row = 0; row < Model->rowCount(); ++row)
        infos << Model->index(row, 1).data().toString();
    InformationWanted = wanted(1, infos);
    ProgressWanted = std::max(57, wanted(2, {"100.0%", QTr("JobList", "Error"), QTr("JobList", "Abort")}));
}

void TfrmMain::FitListColumns()
{
    QHeaderView *header = lvFiles->header();
    if (!lvFiles->UserSizedColumns.count(2))
        header->resizeSection(2, ProgressWanted);
    if (!lvFiles->UserSizedColumns.count(1)) {
        // As long as File Name keeps 100 pixels; the frame and a vertical bar
        // are not the columns'.
        const int most = std::max(150, lvFiles->width() - 24 - header->sectionSize(2) - 100);
        header->resizeSection(1, std::clamp(InformationWanted, 150, most));
    }
    if (!lvFiles->UserSizedColumns.count(0))
        lvFiles->FitColumns();
}

void TfrmMain::LayoutPanels()
{
    const int w = Client->width(), h = Client->height();
    panelLeft->setGeometry(0, 0, LeftWidth, h);
    for (QWidget *panel : {panelBatch, panelOption})
        panel->setGeometry(LeftWidth, 0, w - LeftWidth, h);
    const int pw = w - LeftWidth;
    batchHeading->setGeometry(0, 0, pw, HeadingHeight);
    lvFiles->setGeometry(0, HeadingHeight, pw, h - HeadingHeight - ButtonStripHeight);
    batchButtons->setGeometry(0, h - ButtonStripHeight, pw, ButtonStripHeight);
    sbConvert->setGeometry(0, ButtonStripHeight - StatusBarHeight, pw, StatusBarHeight);
    if (Engine_ && lvFiles->model()) {
        FitListColumns();
        ShowStatusLine(); // cut, or whole again, for the new width
    }
}

// ---- Panels

bool TfrmMain::SwitchPanel(Panel target)
{
    if (target == CurrentPanel)
        return true;
    if (CurrentPanel == Panel::Options) {
        const std::string dir = edtDirectory->text().toStdString();
        if (!DirectoryExists(dir)) {
            MsgBox(Tr("Window", "Please make sure the directory exists"));
            edtDirectory->setFocus();
            return false;
        }
        OutputDir = dir.back() == '/' ? dir : dir + "/";
        OverwriteExisting = checkOverWrite->Checked();
        NamingMethod = cbNaming->ItemIndex();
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
    edtDirectory->setText(qs(OutputDir));
    checkOverWrite->SetChecked(OverwriteExisting);
    cbNaming->SetItemIndex(NamingMethod >= 0 && NamingMethod < int(cbNaming->Items.size()) ? NamingMethod : -1);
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
    if (FileExists(help))
        QDesktopServices::openUrl(QUrl::fromLocalFile(qs(help)));
    else if (!manual.empty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(qs(manual)));
    else
        QDesktopServices::openUrl(QUrl(HomepageUrl));
}

void TfrmMain::btnDirClick()
{
    if (DirectoryDialog.Execute())
        edtDirectory->setText(DirectoryDialog.Directory);
}

void TfrmMain::btnFolderClick() { QDesktopServices::openUrl(QUrl::fromLocalFile(qs(OutputDir))); }

void TfrmMain::labelHomeClick() { QDesktopServices::openUrl(QUrl(HomepageUrl)); }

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

void TfrmMain::btnConvertClick() { Engine_->Batch.btnConvertClick(); }

void TfrmMain::btnStopConvertClick() { Engine_->Batch.btnStopConvertClick(); }

// ---- Job list

void TfrmMain::Add(std::vector<AddItem> items) { Engine_->Adder.Offer(std::move(items)); }

namespace {

// The standard open and save dialogs, in the toolkit's own form so that they
// look alike everywhere. Answers the chosen files; empty when cancelled.
QStringList askForFiles(QWidget *parent, const char *name, const QString &title, QFileDialog::FileMode mode,
                        QFileDialog::AcceptMode accept, const QStringList &filters, const QString &proposed,
                        QString *chosenFilter = nullptr)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(name);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the save dialog does not ask before replacing
    dialog.resize(760, 460);                             // the size, type and date columns whole
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    dialog.setNameFilters(filters);
    // The first filter at first use; afterwards the one the user chose last.
    dialog.selectNameFilter(chosenFilter && !chosenFilter->isEmpty() ? *chosenFilter : filters.front());
    if (!proposed.isNull())
        dialog.selectFile(proposed);
    EndPopupMenus(); // a menu open below would take the dialog's input
    const int answer = dialog.exec();
    // Without a window manager nobody else hands the keyboard back.
    if (parent)
        parent->activateWindow();
    if (answer != QDialog::Accepted)
        return {};
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

const char *const ListFileFilter = QT_TRANSLATE_NOOP("Window", "File List(*.lst)");

} // namespace

void TfrmMain::cbThemeChange(int index)
{
    if (index != ThemeOther) {
        ApplyTheme(index);
        return;
    }
    const QStringList chosen =
        askForFiles(this, "ThemeFileDialog", QTr("Window", "Choose a theme"), QFileDialog::ExistingFile,
                    QFileDialog::AcceptOpen,
                    {QTr("Window", "Visual styles and themes (*.msstyles *.theme)"), QTr("Window", "All files (*)")},
                    QString());
    if (!chosen.isEmpty() && ApplyTheme(ThemeOther, chosen.front().toStdString()))
        return;
    if (!chosen.isEmpty())
        MsgBox(QTr("Window", "The theme %1 could not be loaded").arg(chosen.front()).toStdString());
    cbTheme->setCurrentIndex(Settings->Theme); // the theme in use stays
}

void TfrmMain::btnAddFileClick()
{
    if (Engine_->Adder.Busy())
        return;
    QStringList filters;
    for (const FileFilter &f : AddFileFilters)
        filters << qtFilter(f);
    const QStringList files =
        askForFiles(this, "AddFileDialog", QTr("Window", "Add video file to batch convert to Flash"),
                    QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, filters, " ", &AddFileFilter);
    std::vector<AddItem> items;
    for (const QString &file : files)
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
    const QStringList files =
        askForFiles(this, "LoadListDialog", QTr("Window", "Load file file list"), QFileDialog::AnyFile,
                    QFileDialog::AcceptOpen, {QTr("Window", ListFileFilter)}, QString());
    if (!files.isEmpty())
        Add({{files.front().toStdString(), AddKind::ListFile}});
}

void TfrmMain::btnSaveListClick()
{
    const QStringList files = askForFiles(this, "SaveListDialog", QTr("Window", "Save file list"), QFileDialog::AnyFile,
                                          QFileDialog::AcceptSave, {QTr("Window", ListFileFilter)}, "Quillon.lst");
    if (files.isEmpty())
        return;
    const std::string path = files.front().toStdString();
    if (ListWouldReplaceASource(path, Engine_->Jobs.SourcePaths())) {
        MsgBox(Arg(Tr("Window", "The list is not saved over one of its videos: %1"), {path}));
        return;
    }
    SaveListFile(path, Engine_->Jobs.SourcePaths()); // a failed save is not reported; the old list is kept
}

void TfrmMain::btnClearClick() { Engine_->ClearEntries(); }

void TfrmMain::lvFilesKeyDown(int key)
{
    if (key == Qt::Key_Delete)
        Engine_->DeleteSelectedEntries();
}

void TfrmMain::lvFilesDblClick()
{
    const int first = Engine_->Jobs.FirstSelected();
    if (first >= 0)
        QDesktopServices::openUrl(QUrl::fromLocalFile(qs(Engine_->Jobs.SourcePath(first))));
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
    if (watched == lvFiles && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            lvFilesKeyDown(key->key());
            return true;
        }
    } else if (watched == lvFiles->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            if (drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            std::vector<std::string> paths;
            for (const QUrl &url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    paths.push_back(url.toLocalFile().toStdString());
            drop->acceptProposedAction();
            Guard([&] { FilesDropped(paths); });
            return true;
        }
        default: break;
        }
    }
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
        // The add's probe is waiting in a loop below us: close once it returns.
        CloseRequested = true;
        return;
    }
    CloseRequested = false;
    if (SwitchPanel(Panel::None))
        event->accept();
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
    for (TTeButton *b : {btnAddFile, btnLoadList, btnSaveList, btnConvert, btnOption, btnClear})
        b->setEnabled(!running);
    btnStopConvert->setEnabled(running);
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

void TfrmMain::SetProgressPosition(int percent) { progConvert->SetPosition(percent); }
void TfrmMain::SetStatusText(const std::string &text)
{
    StatusText = text;
    ShowStatusLine();
}

void TfrmMain::EntryFinished(int, EntryState, const std::vector<MadeOutput> &, const std::string &)
{
    ShowStatusLine();
}

void TfrmMain::ShowStatusLine()
{
    const QModelIndex current = lvFiles->selectionModel() ? lvFiles->selectionModel()->currentIndex() : QModelIndex();
    std::string text = StatusText;
    if (current.isValid() && current.row() < Engine_->Jobs.Count() &&
        lvFiles->selectionModel()->isRowSelected(current.row(), {}) &&
        !Engine_->Jobs.Entry(current.row()).Reason.empty())
        text = Engine_->Jobs.Entry(current.row()).Reason;
    // One line in the panel; the whole text in its hint.
    const QString line = qs(text).replace('\n', ' ');
    sbConvert->Panels[1].Text = line;
    sbConvert->setToolTip(sbConvert->ShownText(1) == line ? QString() : qs(text));
    sbConvert->update();
}
QString TfrmMain::StatusLine() const { return sbConvert->ShownText(1); }
QString TfrmMain::StatusHint() const { return sbConvert->toolTip(); }

void TfrmMain::RestoreCaption() { setWindowTitle(qs(Title)); }

OutputOptions TfrmMain::CurrentOptions()
{
    OutputOptions o;
    o.OutputDir = OutputDir;
    o.NamingMethod = NamingMethod;
    o.OverwriteExisting = OverwriteExisting;
    o.FormatIndex = cbFileFormat->currentIndex();
    o.SampleRateIndex = ChosenSampleRate();
    o.BitRateIndex = cbAudioBitRate->currentIndex();
    o.Mono = ckMono->Checked();
    o.Normalize = checkNormalize->Checked();
    o.LoudnessTarget = LoudnessTarget;
    o.SplitChapters = checkChapters->Checked();
    o.Simultaneous = cbSimultaneous->currentIndex() + 1;
    o.Track = cbTrack->currentData().toString().toStdString();
    o.KeepDates = checkKeepDates->Checked();
    return o;
}

} // namespace quillon

/*
 * The file dialog's panel and its Execute. TTeFileDialog::Execute builds a TTeDialogForm, lays a
 * TTeFilePanel over its client, gives it the filters and a starting folder, and runs it modally.
 * The panel's Accept turns the name box's text into Files and calls OnAccepted, which ends the
 * form with Accepted. The folder tree, the file list and the name box are kept in step through
 * SetDirectory, with Quiet stopping the tree's click handler from showing a folder again while
 * SetDirectory moves the tree. lastFolder is one value shared by every dialog in the process:
 * Accept writes it and Execute reads it.
 */
#include "dialogs/te_file_dialog.h"

#include "platform/translation.h"
#include "skin/controls/te_controls.h"
#include "skin/frame/te_forms.h"
#include "skin/frame/te_message.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace quillon {

namespace {

// Pixel sizes for resizeEvent: the outer margin, the gap between controls, the height of an edit
// row and the height of a button.
constexpr int Margin = 8, Gap = 6, RowHeight = 21, ButtonHeight = 25;

// The folder a dialog was last confirmed in: the next one opens there.
QString &lastFolder()
{
    // A function-local static, so there is one folder for all dialogs in the process, empty until
    // the first confirmed choice.
    static QString folder;
    return folder;
}

// "*.mp4;*.mov" as the patterns it holds.
QStringList patternsOf(const QString &list)
{
    // SkipEmptyParts drops the empty pieces a doubled or trailing ";" leaves, and trimming lets
    // "*.mp4; *.mov" give "*.mp4" and "*.mov".
    QStringList patterns = list.split(';', Qt::SkipEmptyParts);
    for (QString &p : patterns)
        p = p.trimmed();
    return patterns;
}

// Several chosen files are written in this form, which Accept's quoted-name parsing reads back.
QString quoted(const QString &name) { return '"' + name + '"'; }

QString fileNotFound(const QString &name)
{
    // Shown by Refuse; %1 is the text or path that was not taken.
    return QTr("Dialogs", "%1\nFile not found.\nCheck the file name and try again.").arg(name);
}

QString pathNotFound(const QString &path)
{
    return QTr("Dialogs", "%1\nPath does not exist.\nCheck the path and try again.").arg(path);
}

} // namespace

// ---- The panel

TTeFilePanel::TTeFilePanel(const TteFileDialogOptions &options, QWidget *parent)
    : TTeTransparentPanel(parent), LookInLabel(new TTeLabel(this)), FileNameLabel(new TTeLabel(this)),
      FileTypeLabel(new TTeLabel(this)), teFolders(new TTeShellTreeView(this)), teFiles(new TTeShellListView(this)),
      edtFileName(new TTeSEdit(this)), cbFileType(new TTeComboBox(this)), btnOK(new TTeButton(this)),
      btnCancel(new TTeButton(this)), Options(options)
{
    setObjectName("FilePanel");
    LookInLabel->setObjectName("LookInLabel");
    LookInLabel->AutoSize = false;
    teFolders->setObjectName("teFolders");
    teFolders->setAccessibleName(QTr("Dialogs", "Folders"));
    teFiles->setObjectName("teFiles");
    teFiles->setAccessibleName(QTr("Dialogs", "Files"));
    teFiles->setSelectionMode(options.MultiSelect ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
    FileNameLabel->setObjectName("FileNameLabel");
    FileNameLabel->SetCaption(QTr("Dialogs", "File &name:"));
    FileNameLabel->SetFocusControl(edtFileName);
    edtFileName->setObjectName("fileNameEdit");
    FileTypeLabel->setObjectName("FileTypeLabel");
    FileTypeLabel->SetCaption(options.Save ? QTr("Dialogs", "Save as &type:") : QTr("Dialogs", "Files of &type:"));
    FileTypeLabel->SetFocusControl(cbFileType);
    cbFileType->setObjectName("cbFileType");
    cbFileType->SetComboStyle(kcsDropDownList);
    cbFileType->setAccessibleName(PlainCaption(FileTypeLabel->Caption()));
    btnOK->setObjectName("btnOK");
    btnOK->SetCaption(options.Save ? QTr("Dialogs", "&Save") : QTr("Dialogs", "&Open"));
    btnOK->Glyph.Assign(ButtonKindGlyph(mbOK));
    btnOK->Default = true;
    btnOK->OnClick = [this] { Accept(); };
    btnCancel->setObjectName("btnCancel");
    btnCancel->SetCaption(QTr("Dialogs", "Cancel"));
    btnCancel->Glyph.Assign(ButtonKindGlyph(mbCancel));
    btnCancel->Cancel = true;
    btnCancel->ModalResult = mrCancel;
    // The wider of the two bottom labels plus 10 pixels, so that the name box and the type box
    // start at the same x in resizeEvent.
    LabelRoom = std::max(FileNameLabel->MeasuredSize().width(), FileTypeLabel->MeasuredSize().width()) + 10;
    setTabOrder(teFolders, teFiles);
    setTabOrder(teFiles, edtFileName);
    setTabOrder(edtFileName, cbFileType);
    setTabOrder(cbFileType, btnOK);
    setTabOrder(btnOK, btnCancel);

    // The check against Directory keeps a click on the folder already shown from reading it again
    // and clearing ChosenText.
    teFolders->OnClick = [this] {
        const QString path = teFolders->SelectedPath();
        if (!Quiet && !path.isEmpty() && path != Directory())
            SetDirectory(path);
    };
    teFiles->OnOpen = [this](const TTeShellItems::Item &item) { Open(item); };
    // Goes one folder up: QFileInfo("/home/u").path() is "/home". At "/" the parent is "/" again,
    // so nothing happens.
    teFiles->OnUp = [this] {
        const QString up = QFileInfo(Directory()).path();
        if (!Directory().isEmpty() && up != Directory())
            SetDirectory(up);
    };
    // Any change in the list's selection rewrites the name box, through NameTheSelectedFiles.
    connect(teFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { NameTheSelectedFiles(); });
    // Choosing another type applies its patterns to the list at once.
    cbFileType->OnChange = [this] { ShowFilterOf(cbFileType->ItemIndex()); };
}

void TTeFilePanel::SetFilters(const std::vector<TteFileFilter> &filters, int index)
{
    Filters_ = filters;
    QStringList names;
    for (const TteFileFilter &f : filters)
        names << f.Description;
    cbFileType->SetItems(names);
    // An out-of-range index is pulled into range. With 3 filters, 7 becomes 2 and -1 becomes 0.
    // With no filters it is -1, and ShowFilterOf turns that into no patterns.
    index = filters.empty() ? -1 : std::clamp(index, 0, int(filters.size()) - 1);
    cbFileType->SetItemIndex(index);
    ShowFilterOf(index);
}

void TTeFilePanel::ShowFilterOf(int index)
{
    // An empty pattern list makes the folder's listing unfiltered, so every file is shown.
    teFiles->Items().SetPatterns(index >= 0 && size_t(index) < Filters_.size() ? patternsOf(Filters_[size_t(index)].Patterns)
                                                                                : QStringList());
}

void TTeFilePanel::SetDirectory(const QString &path)
{
    // A relative path is made absolute against the working folder and cleaned. A path that is not
    // an existing folder changes nothing.
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(folder).isDir())
        return;
    teFiles->Items().SetFolder(folder);
    teFiles->scrollToTop();
    ChosenText.clear(); // a name left in the box now names a file here
    // While the tree moves, its OnClick handler ignores what it reports.
    Quiet = true; // the tree follows without showing the folder again
    teFolders->SelectPath(folder);
    Quiet = false;
    ShowLookIn();
}

void TTeFilePanel::ShowLookIn()
{
    // The full path goes in the tooltip. The caption is cut to the label's width, but never below
    // 40 pixels, because the label may have no width yet before the first resize.
    const QString caption = QTr("Dialogs", "Look in: %1").arg(QDir::toNativeSeparators(Directory()));
    LookInLabel->SetCaption(
        QFontMetrics(LookInLabel->font()).elidedText(caption, Qt::ElideMiddle, std::max(40, LookInLabel->width())));
    LookInLabel->setToolTip(Directory());
}

// Only files are named; folders in the selection are skipped. When nothing but folders is
// selected, the box keeps its text. One file is written bare, several as "a.mp4" "b.mov".
void TTeFilePanel::NameTheSelectedFiles()
{
    QStringList names, paths;
    for (const QModelIndex &row : teFiles->selectionModel()->selectedRows())
        if (const TTeShellItems::Item *item = teFiles->Items().ItemOf(row); item && !item->Folder) {
            names << item->Name;
            paths << item->Path;
        }
    if (names.isEmpty())
        return;
    if (names.size() > 1)
        std::transform(names.begin(), names.end(), names.begin(), quoted);
    edtFileName->setText(names.join(' '));
    // What the box now says is taken as these files, whatever quotes their
    // names hold.
    ChosenText = edtFileName->text();
    ChosenPaths = paths;
}

// A folder is shown. For a file, its own name is written in the box only when at most one row is
// selected; otherwise the box keeps the quoted names of all the selected files, and Accept takes
// them.
void TTeFilePanel::Open(const TTeShellItems::Item &item)
{
    if (item.Folder) {
        SetDirectory(item.Path);
        return;
    }
    // One of several files chosen: all of them, as the name box names them.
    if (teFiles->selectionModel()->selectedRows().size() <= 1)
        edtFileName->setText(item.Name);
    Accept();
}

QString TTeFilePanel::Resolve(const QString &name) const
{
    QString path = name;
    // Only "~" and "~/..." are expanded, not "~user". absoluteFilePath leaves an absolute path as
    // it is, and cleanPath folds "..": shown folder /data, "../x.mp4" gives /x.mp4.
    if (path == "~" || path.startsWith("~/"))
        path = QDir::homePath() + path.mid(1);
    const QDir base(Directory().isEmpty() ? QDir::currentPath() : Directory());
    return QDir::cleanPath(base.absoluteFilePath(path));
}

void TTeFilePanel::Refuse(const QString &message)
{
    // Warns, then puts the focus back in the name box for another try.
    DefaultMessage().MessageDlg(message, mtWarning, {mbOK});
    edtFileName->setFocus();
}

bool TTeFilePanel::Accept()
{
    const QString text = edtFileName->text();
    QStringList names;
    // Text still as the selection wrote it is taken as the stored paths, without parsing it again.
    if (!ChosenText.isEmpty() && text == ChosenText)
        names = ChosenPaths; // the files chosen in the list
    else if (text.contains('"') && !QFileInfo::exists(Resolve(text.trimmed()))) {
        // Names in quotes, unless the whole text names a file (a name may
        // hold quotes itself).
        static const QRegularExpression quotedName("\"([^\"]*)\"");
        // Each run between two quotes becomes a name: "a.mp4" "b.mov" gives a.mp4 and b.mov. Empty
        // or blank quotes are skipped, and text outside the quotes is ignored.
        for (const QRegularExpressionMatch &m : quotedName.globalMatch(text))
            if (!m.captured(1).trimmed().isEmpty())
                names << m.captured(1);
    } else if (!text.trimmed().isEmpty())
        names << text.trimmed();
    if (names.isEmpty()) {
        // Enter on a folder of the list opens it.
        const QModelIndexList rows = teFiles->selectionModel()->selectedRows();
        if (rows.size() == 1)
            if (const TTeShellItems::Item *item = teFiles->Items().ItemOf(rows.front()); item && item->Folder) {
                // Opening the folder reloads the model, which replaces the vector item points
                // into, so the item is copied first.
                const TTeShellItems::Item folder = *item; // showing it reads the list anew
                Open(folder);
            }
        // False keeps the dialog open.
        return false;
    }
    if (names.size() == 1) {
        const QString &name = names.front();
        // A single name that is a folder is shown instead of taken, and the box is cleared for a
        // file name there.
        if (QFileInfo(Resolve(name)).isDir()) {
            SetDirectory(Resolve(name));
            edtFileName->clear();
            return false;
        }
        if ((name.contains('*') || name.contains('?')) && !QFileInfo::exists(Resolve(name))) {
            // "sub/*.mp4": the folder, then its files that match.
            const QFileInfo pattern(Resolve(name));
            if (!pattern.dir().exists()) {
                Refuse(pathNotFound(pattern.path()));
                return false;
            }
            if (pattern.path() != Directory())
                SetDirectory(pattern.path());
            teFiles->Items().SetPatterns(patternsOf(pattern.fileName()));
            return false;
        }
    }
    // Several names in a single-choice dialog are refused as a whole, using the full text.
    if (names.size() > 1 && !Options.MultiSelect) {
        Refuse(fileNotFound(text));
        return false;
    }
    // The first name that fails stops everything, so Files keeps what it held before.
    QStringList files;
    for (const QString &name : names) {
        const QString path = Resolve(name);
        if (Options.Save && !QFileInfo(path).dir().exists()) {
            Refuse(pathNotFound(path));
            return false;
        }
        if (!Options.Save && Options.FileMustExist && !QFileInfo(path).isFile()) {
            Refuse(fileNotFound(path));
            return false;
        }
        files << path;
    }
    Files = files;
    // The first file's folder is where the next dialog opens.
    lastFolder() = QFileInfo(files.front()).path();
    if (OnAccepted)
        OnAccepted();
    return true;
}

void TTeFilePanel::resizeEvent(QResizeEvent *event)
{
    // The tree and the list share what the panel gains; the name and type
    // rows keep to the bottom, their boxes to both sides.
    TTeTransparentPanel::resizeEvent(event);
    const int w = width(), h = height();
    // At least 75 pixels, and as wide as either caption needs with its picture.
    const int buttonWidth = std::max({75, btnOK->NeededWidth(), btnCancel->NeededWidth()});
    // A third of the width, kept within 140..240: 640 gives 213, 440 gives 146, 900 gives 240.
    const int treeWidth = std::clamp(w / 3, 140, 240);
    // Leaves room below for two button rows, the gap between them and two margins. A height of 400
    // gives 400-8-50-6-8 = 328.
    const int viewsBottom = h - Margin - 2 * ButtonHeight - Gap - Margin;
    LookInLabel->setGeometry(Margin, Margin, w - 2 * Margin, 15);
    ShowLookIn();
    // The views start under the 15-pixel Look in label, with 4 pixels to spare.
    const int viewsTop = Margin + 15 + 4;
    teFolders->setGeometry(Margin, viewsTop, treeWidth, viewsBottom - viewsTop);
    teFiles->setGeometry(Margin + treeWidth + Gap, viewsTop, w - 2 * Margin - treeWidth - Gap, viewsBottom - viewsTop);
    // The type row sits one button height and a gap below the name row.
    const int nameRow = viewsBottom + Margin, typeRow = nameRow + ButtonHeight + Gap;
    const int boxWidth = w - 2 * Margin - LabelRoom - Gap - buttonWidth;
    FileNameLabel->move(Margin, nameRow + 6);
    edtFileName->setGeometry(Margin + LabelRoom, nameRow + 2, boxWidth, RowHeight);
    FileTypeLabel->move(Margin, typeRow + 6);
    cbFileType->setGeometry(Margin + LabelRoom, typeRow + 2, boxWidth, RowHeight);
    btnOK->setGeometry(w - Margin - buttonWidth, nameRow, buttonWidth, ButtonHeight);
    btnCancel->setGeometry(w - Margin - buttonWidth, typeRow, buttonWidth, ButtonHeight);
}

// ---- The dialogs

TTeFileDialog::TTeFileDialog(const TteFileDialogOptions &options, QObject *parent) : QObject(parent), Options(options)
{
}

// A new form and panel are built on each call, so nothing of a previous run is kept but lastFolder
// and the dialog's own fields.
bool TTeFileDialog::Execute()
{
    TTeDialogForm window;
    window.setObjectName(objectName());
    window.setWindowTitle(Title);
    window.Client->resize(640, 400);
    auto *panel = new TTeFilePanel(Options, window.Client);
    // The layout keeps the panel filling the client as the window is resized, and the resize right
    // after gives the panel its size before the first layout pass.
    auto *layout = new QVBoxLayout(window.Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    panel->resize(window.Client->size());
    panel->SetFilters(Filters, FilterIndex);
    // The folder asked for, else the last one confirmed, else the working
    // folder: the first of them that is there.
    for (const QString &start : {InitialDir, lastFolder(), QDir::currentPath()})
        if (!start.isEmpty() && QFileInfo(start).isDir()) {
            panel->SetDirectory(start);
            break;
        }
    // Set after SetDirectory, which clears ChosenText, so the proposed name is resolved against
    // the folder just shown.
    panel->edtFileName->setText(FileName);
    // The lambda captures window by reference. This holds because the panel lives inside the
    // window's client and dies with it.
    panel->OnAccepted = [&window] { window.done(QDialog::Accepted); };
    window.AttachFrame(kbiClose | kbiSystemMenu | kbiMaximize, ThemeLink);
    // Sizeable, unlike a message box.
    window.Frame->BorderStyle = kbsStandard;
    window.Frame->Dragging.Sizeable = true;
    // 440 x 300 is the smallest size; at that width the tree's third is clamped up to 140.
    window.setMinimumSize(440, 300);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.Frame->RecalcFrame();
    panel->edtFileName->setFocus();
    if (OnShow)
        OnShow(window, *panel);
    // On Cancel or close, Files and FilterIndex keep their values from before.
    if (window.Run() != QDialog::Accepted)
        return false;
    Files = panel->Files;
    // The type box's index, -1 when there were no filters.
    FilterIndex = panel->cbFileType->ItemIndex();
    return true;
}

} // namespace quillon

/*
 * TTeShellItems is a flat table model of one folder's entries. Reload reads them anew, with a
 * model reset, whenever the folder or the patterns change. TTeShellListView shows the model with a
 * drawn picture in each row, fits its columns after each reset, and reports a chosen item through
 * OnOpen and Backspace through OnUp. Rows map to Items by position, so a pointer from ItemOf is
 * good only until the next Reload; that is why Open hands out a copy.
 */
#include "dialogs/te_shell_list.h"

#include "dialogs/te_shell_images.h"
#include "platform/translation.h"
#include "theme/te_bitmap.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>

namespace quillon {

namespace {

constexpr int IconRoom = 20; // a 16-pixel picture and its gap

// Sizes in whole kilobytes, rounded up, so that a file of a few bytes does
// not read as empty.
QString sizeText(qint64 bytes)
{
    // (bytes + 1023) / 1024: 1 byte gives 1 KB, 1024 gives 1, 1025 gives 2, and 0 gives 0.
    return QTr("Dialogs", "%1 KB").arg(QLocale().toString((bytes + 1023) / 1024));
}

QString typeText(const TTeShellItems::Item &item)
{
    if (item.Folder)
        return QTr("Dialogs", "Folder");
    const QString suffix = QFileInfo(item.Name).suffix();
    // Only the last suffix is used: "clip.mp4" gives "MP4 File" and "a.tar.gz" gives "GZ File".
    return suffix.isEmpty() ? QTr("Dialogs", "File") : QTr("Dialogs", "%1 File").arg(suffix.toUpper());
}

} // namespace

// ---- The items

void TTeShellItems::SetFolder(const QString &path)
{
    Folder_ = QDir::cleanPath(path);
    Reload();
}

void TTeShellItems::SetPatterns(const QStringList &patterns)
{
    Patterns_ = patterns;
    Reload();
}

void TTeShellItems::Reload()
{
    std::vector<Item> items;
    if (!Folder_.isEmpty()) {
        // The patterns choose files only: every folder is listed.
        const QDir::Filters which =
            QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | (ShowHidden ? QDir::Hidden : QDir::Filters());
        const QFileInfoList entries =
            QDir(Folder_).entryInfoList(Patterns_, which, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries)
            items.push_back({entry.fileName(), entry.absoluteFilePath(), entry.isDir(),
                             entry.isDir() ? 0 : entry.size(), entry.lastModified()});
    }
    // The reset around the swap makes views drop their indexes and selection into the old rows.
    beginResetModel();
    Items = std::move(items);
    endResetModel();
}

const TTeShellItems::Item *TTeShellItems::ItemOf(const QModelIndex &index) const
{
    // An invalid index or a row past the end gives null.
    return index.isValid() && size_t(index.row()) < Items.size() ? &Items[size_t(index.row())] : nullptr;
}

QModelIndex TTeShellItems::IndexOfName(const QString &name) const
{
    const auto found = std::find_if(Items.begin(), Items.end(), [&](const Item &item) { return item.Name == name; });
    // The first item whose name is exactly equal (case counts), in column 0; none gives an invalid
    // index.
    return found == Items.end() ? QModelIndex() : index(int(found - Items.begin()), 0);
}

// A flat list: no row has children.
int TTeShellItems::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(Items.size()); }

int TTeShellItems::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TTeShellItems::data(const QModelIndex &index, int role) const
{
    const Item *item = ItemOf(index);
    if (!item)
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == ColSize ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    if (role == Qt::ToolTipRole)
        return item->Path;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case ColName:
        return item->Name;
    case ColSize:
        // Folders show no size.
        return item->Folder ? QString() : sizeText(item->Size);
    case ColType:
        return typeText(*item);
    case ColModified:
        return QLocale().toString(item->Modified, QLocale::ShortFormat);
    default:
        return {};
    }
}

QVariant TTeShellItems::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const names[ColumnCount] = {
        QT_TRANSLATE_NOOP("Dialogs", "Name"), QT_TRANSLATE_NOOP("Dialogs", "Size"),
        QT_TRANSLATE_NOOP("Dialogs", "Type"), QT_TRANSLATE_NOOP("Dialogs", "Date Modified")};
    // QT_TRANSLATE_NOOP only marks the names; they are translated here, on each call.
    return section >= 0 && section < ColumnCount ? QTr("Dialogs", names[section]) : QVariant();
}

// ---- The view

TTeShellListView::TTeShellListView(QWidget *parent) : TTeListView(parent), Model(new TTeShellItems(this))
{
    setModel(Model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row by default; the file panel widens this for a dialog that takes several files.
    setSelectionMode(QAbstractItemView::SingleSelection);
    AutoSizeColumn = true;
    Header().setStretchLastSection(false);
    Header().setSectionsMovable(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { Open(index); });
    // A folder read anew keeps the columns fitted to what it holds.
    connect(Model, &QAbstractItemModel::modelReset, this, [this] { FitColumnsToTexts(); });
}

void TTeShellListView::FitColumnsToTexts()
{
    const QFontMetrics metrics = RowFontMetrics();
    const QFontMetrics header = Header().fontMetrics();
    // The name column is not measured here, and neither is any column in UserSizedColumns. Every
    // other column gets the width of its widest text, header included, plus 14 pixels.
    for (int column = TTeShellItems::ColSize; column < TTeShellItems::ColumnCount; ++column) {
        if (UserSizedColumns.count(column))
            continue;
        int width = header.horizontalAdvance(Model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < Model->rowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(Model->index(row, column).data().toString()));
        Header().resizeSection(column, width + 14);
    }
    FitColumns();
}

// Twenty pixels before each row's text leave room for its picture.
int TTeShellListView::RowIndent(const QModelIndex &) const { return IconRoom; }

void TTeShellListView::PaintBranch(TteCanvas &canvas, QRect area, const QModelIndex &index, QColor) const
{
    const TTeShellItems::Item *item = Model->ItemOf(index);
    if (!item)
        return;
    TteBitmap picture;
    picture.Assign(item->Folder ? FolderPicture() : FilePicture());
    picture.MarkTransparentColor(0xFF00FF);
    // Three pixels in from the left and centred in height: in a row 22 high, 3 pixels down.
    picture.Draw(canvas, area.left() + 3, area.top() + (area.height() - 16) / 2);
}

void TTeShellListView::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the current item only when its row is selected; otherwise the key goes to the
    // base view.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid() &&
        selectionModel()->isSelected(currentIndex().siblingAtColumn(0))) {
        Open(currentIndex());
        return;
    }
    // Backspace without modifiers is taken even when no OnUp is set.
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        if (OnUp)
            OnUp();
        return;
    }
    TTeListView::keyPressEvent(event);
}

void TTeShellListView::Open(const QModelIndex &index)
{
    const TTeShellItems::Item *item = Model->ItemOf(index);
    if (!item || !OnOpen)
        return;
    // Opening a folder reloads the model and frees the rows, so the handler gets a copy.
    const TTeShellItems::Item opened = *item; // opening a folder reads the model anew
    OnOpen(opened);
}

} // namespace quillon

/*
 * Builds the folder dialog's tree: a folder model that reads subfolders only when asked, and the
 * skinned view that draws and drives it. Each Node owns its children through unique_ptr, and every
 * model index carries a raw Node pointer, so a reload or removal makes indexes into the dropped
 * nodes stale. Subfolders are read by Load when the view calls fetchMore or when SelectPath walks
 * down to a path, and are read again by Reload and Refresh. The view's indentation is 0, so
 * RowIndent, PaintBranch and mousePressEvent share one Indent geometry for its own marks and
 * pictures. Rename, new folder and delete change the disk first and the tree after, and their
 * failures go to the model's OnError.
 */
#include "dialogs/te_shell_tree.h"

#include "dialogs/te_shell_images.h"

#include "platform/trash.h"

#include "platform/translation.h"
#include "skin/popups/te_menu.h"
#include "skin/frame/te_message.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace quillon {

namespace {

// The mark of a row at depth d lies in the column starting at (d-1)*Indent, and its folder picture
// at d*Indent.
constexpr int Indent = 19;   // per level
constexpr int IconRoom = 20; // a 16-pixel folder and its gap
constexpr int MarkSize = 9;  // the expand mark's box

// Folders only, without "." and ".."; hidden ones only when asked.
QDir::Filters folderFilter(bool hidden)
{
    return QDir::Dirs | QDir::NoDotAndDotDot | (hidden ? QDir::Hidden : QDir::Filters());
}

// Only asks whether a first entry exists, so a large folder is not read through just to decide on
// its mark; an unreadable folder counts as having none.
bool hasSubfolder(const QString &path, bool hidden) { return QDirIterator(path, folderFilter(hidden)).hasNext(); }

// The root is depth 0 and its places depth 1; under "File System" (/), /home is 2 and /home/a is
// 3.
int depthOf(const QModelIndex &index)
{
    int depth = 0;
    for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
        ++depth;
    return depth;
}

} // namespace

// ---- The folders

TTeFolderModel::TTeFolderModel(QObject *parent) : QAbstractItemModel(parent), Root_(std::make_unique<Node>())
{
    // The root is marked Loaded so that Load never reads it: its children are the places put here,
    // not a folder listing.
    Root_->Name = QTr("Dialogs", "Desktop");
    Root_->Loaded = true;
    const auto place = [this](const QString &name, const QString &path) {
        auto node = std::make_unique<Node>();
        node->Name = name;
        node->Path = path;
        node->Parent = Root_.get();
        node->HasChildren = hasSubfolder(path, ShowHidden);
        Root_->Children.push_back(std::move(node));
    };
    const QString home = QDir::homePath();
    place(QTr("Dialogs", "Home"), home);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Documents is added only when it is set, differs from home and is a folder.
    if (!documents.isEmpty() && documents != home && QFileInfo(documents).isDir())
        place(QTr("Dialogs", "Documents"), documents);
    place(QTr("Dialogs", "File System"), "/");
    Root_->HasChildren = true;
}

TTeFolderModel::Node *TTeFolderModel::NodeOf(const QModelIndex &index) const
{
    // Each valid index carries its Node, set by createIndex in index and IndexOf; an invalid index
    // gives nullptr, which callers check.
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : nullptr;
}

// The root is row 0 at the top level; any other node's row comes from a linear search among its
// siblings, and a node no longer among them gets an invalid index.
QModelIndex TTeFolderModel::IndexOf(const Node &node) const
{
    if (!node.Parent)
        return createIndex(0, 0, const_cast<Node *>(&node));
    const auto &siblings = node.Parent->Children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &node)
            return createIndex(int(i), 0, const_cast<Node *>(&node));
    return {};
}

// Loaded is set before reading, so a folder that cannot be read is not tried again until Reload.
// Children are built apart and moved in within one insert, e.g. three subfolders give rows 0 to 2.
void TTeFolderModel::Load(Node &node)
{
    if (node.Loaded)
        return;
    node.Loaded = true;
    std::vector<std::unique_ptr<Node>> children;
    if (!node.Path.isEmpty()) {
        const QFileInfoList entries =
            QDir(node.Path).entryInfoList(folderFilter(ShowHidden), QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            auto child = std::make_unique<Node>();
            child->Name = entry.fileName();
            child->Path = entry.absoluteFilePath();
            child->Parent = &node;
            child->HasChildren = hasSubfolder(child->Path, ShowHidden);
            children.push_back(std::move(child));
        }
    }
    const QModelIndex at = IndexOf(node);
    if (!children.empty()) {
        beginInsertRows(at, 0, int(children.size()) - 1);
        node.Children = std::move(children);
        endInsertRows();
    }
    // The expand mark shows exactly when there is something to expand.
    node.HasChildren = !node.Children.empty();
    // Lets the view redraw the row, whose mark may have gone.
    emit dataChanged(at, at);
}

// Removes the rows before clearing Loaded so Load reads afresh; the nodes below are destroyed,
// which is why Refresh restores what was expanded by path, not by node.
void TTeFolderModel::Reload(Node &node)
{
    const QModelIndex at = IndexOf(node);
    if (!node.Children.empty()) {
        beginRemoveRows(at, 0, int(node.Children.size()) - 1);
        node.Children.clear();
        endRemoveRows();
    }
    node.Loaded = false;
    Load(node);
}

// Only the root lives at the top level; deeper indexes point into the parent's Children, and rows
// out of range give an invalid index.
QModelIndex TTeFolderModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row == 0 ? createIndex(0, 0, Root_.get()) : QModelIndex();
    Node *node = NodeOf(parent);
    if (row >= int(node->Children.size()))
        return {};
    return createIndex(row, 0, node->Children[size_t(row)].get());
}

QModelIndex TTeFolderModel::parent(const QModelIndex &child) const
{
    const Node *node = NodeOf(child);
    return node && node->Parent ? IndexOf(*node->Parent) : QModelIndex();
}

// Does not load: an unread folder has no rows until fetchMore.
int TTeFolderModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return 1;
    return int(NodeOf(parent)->Children.size());
}

int TTeFolderModel::columnCount(const QModelIndex &) const { return 1; }

// Before loading, the quick guess from hasSubfolder decides the mark; after loading, the real
// children do.
bool TTeFolderModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return true;
    const Node *node = NodeOf(parent);
    return node->Loaded ? !node->Children.empty() : node->HasChildren;
}

// The root is Loaded and an invalid index has no node, so neither is ever fetched.
bool TTeFolderModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *node = NodeOf(parent);
    return node && !node->Loaded;
}

void TTeFolderModel::fetchMore(const QModelIndex &parent)
{
    if (Node *node = NodeOf(parent))
        Load(*node);
}

QVariant TTeFolderModel::data(const QModelIndex &index, int role) const
{
    const Node *node = NodeOf(index);
    if (!node)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) // a rename starts from the name
        return node->Name;
    if (role == Qt::ToolTipRole && !node->Path.isEmpty())
        return node->Path;
    return {};
}

Qt::ItemFlags TTeFolderModel::flags(const QModelIndex &index) const
{
    // The root has no Parent and a place's Parent is the root, which has none; so only folders at
    // depth 2 or more are editable, and Rename and Delete, which test this flag, never touch a
    // place.
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    const Node *node = NodeOf(index);
    if (node && node->Parent && node->Parent->Parent) // a folder below a place
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TTeFolderModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Node *node = NodeOf(index);
    const QString name = value.toString();
    // An unchanged name returns false without any message.
    if (role != Qt::EditRole || !node || !(flags(index) & Qt::ItemIsEditable) || name == node->Name)
        return false;
    // The new path is in the same parent folder: /home/a/old renamed to "new" becomes /home/a/new.
    const QString renamed = QFileInfo(node->Path).dir().filePath(name);
    // An empty name, a slash, an existing target or a rename the disk refuses each end here with
    // the message and no change.
    if (name.isEmpty() || name.contains('/') || QFileInfo::exists(renamed) || !QDir().rename(node->Path, renamed)) {
        if (OnError)
            OnError(QTr("Dialogs", "Rename to %1 failed").arg(name));
        return false;
    }
    node->Name = name;
    node->Path = renamed;
    // What lies below carries the old path: it is read again when opened.
    if (!node->Children.empty()) {
        beginRemoveRows(index, 0, int(node->Children.size()) - 1);
        node->Children.clear();
        endRemoveRows();
    }
    // HasChildren is left as it was, so a folder that had subfolders keeps its mark until it is
    // read again.
    node->Loaded = false;
    emit dataChanged(index, index);
    return true;
}

// The root has no parent and is never removed. Erasing the unique_ptr destroys the node and all
// below it, so the node passed in must not be used afterwards.
void TTeFolderModel::RemoveNode(Node &node)
{
    Node *parentNode = node.Parent;
    if (!parentNode)
        return;
    auto &siblings = parentNode->Children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &node) {
            beginRemoveRows(IndexOf(*parentNode), int(i), int(i));
            siblings.erase(siblings.begin() + std::ptrdiff_t(i));
            endRemoveRows();
            break;
        }
    parentNode->HasChildren = !parentNode->Children.empty();
}

// ---- The tree

TTeShellTreeView::~TTeShellTreeView() = default;

TTeShellTreeView::TTeShellTreeView(QWidget *parent) : TTeListView(parent), Model(new TTeFolderModel(this))
{
    ThemeColorIndex = 19;
    setHeaderHidden(true);
    Header().setStretchLastSection(true);
    setIndentation(0); // the tree's room and marks are drawn and hit here
    setItemsExpandable(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Edits start only through RenameSelected (F2, the menu, a new folder).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(Model);
    // A refused rename is told once the edit has closed.
    Model->OnError = [this](const QString &message) {
        // The zero-delay timer runs the message after the current event returns; the message is
        // captured by value.
        QTimer::singleShot(0, this, [message] { DefaultMessage().MessageDlg(message, mtError, {mbOK}); });
    };
    // The root is expanded and current so the places show at once.
    const QModelIndex root = Model->index(0, 0);
    expand(root);
    setCurrentIndex(root);
    // A folder chosen by the mouse or the keyboard.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (OnClick)
            OnClick();
    });
    ApplyThemeColors();
}

bool TTeShellTreeView::Skinned() const { return IsThemedTreeView(0, "default", Binding.ThemeLink()); }

void TTeShellTreeView::PaintFace(TteCanvas &canvas) const
{
    if (Skinned()) {
        Binding.Theme()->PaintTreeView(0, canvas, "default", MakeElementInfo(rect()));
        return;
    }
    TTeListView::PaintFace(canvas);
}

// Depth 2 gives 2*19+20 = 58 pixels before the name: its mark column at 19 to 38, its picture at
// 38.
int TTeShellTreeView::RowIndent(const QModelIndex &index) const { return depthOf(index) * Indent + IconRoom; }

void TTeShellTreeView::PaintBranch(TteCanvas &canvas, QRect area, const QModelIndex &index, QColor) const
{
    const int depth = depthOf(index);
    const int middle = area.top() + area.height() / 2;
    // The top level (the root) has no mark.
    if (depth > 0 && Model->hasChildren(index)) {
        // The box sits in the middle of its 19-pixel column: at depth 1 it spans x 5 to 14, and
        // vertically it is centred on the row.
        const QRect box(area.left() + (depth - 1) * Indent + (Indent - MarkSize) / 2, middle - MarkSize / 2, MarkSize,
                        MarkSize);
        // The box keeps the list's colours on a selected row too, whose
        // ink is meant for the selection's colour, not the box's.
        canvas.FillRect(box, ToQColor(Color));
        canvas.FrameRect(box, ThemeSysColor(Binding.Theme(), clBtnShadow));
        // The minus is MarkSize-4 = 5 pixels wide; the upright stroke below turns it into a plus
        // while the folder is closed.
        canvas.FillRect(QRect(box.left() + 2, middle, MarkSize - 4, 1), FontColor);
        if (!isExpanded(index))
            canvas.FillRect(QRect(box.left() + MarkSize / 2, box.top() + 2, 1, MarkSize - 4), FontColor);
    }
    TteBitmap picture;
    picture.Assign(FolderPicture());
    picture.MarkTransparentColor(0xFF00FF);
    // The 16-pixel picture's top at middle-8 centres it on the row.
    picture.Draw(canvas, area.left() + depth * Indent, middle - 8);
}

void TTeShellTreeView::mousePressEvent(QMouseEvent *event)
{
    // A press on an expand mark opens or closes its folder.
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    const int depth = depthOf(index);
    if (index.isValid() && depth > 0 && event->button() == Qt::LeftButton) {
        // The hit area is the mark's whole 19-pixel column, wider than its 9-pixel box, measured
        // from the section's viewport position so a horizontal scroll is allowed for. Returning
        // early leaves the selection as it was.
        const int markLeft = Header().sectionViewportPosition(0) + (depth - 1) * Indent;
        if (at.x() >= markLeft && at.x() < markLeft + Indent && Model->hasChildren(index)) {
            setExpanded(index, !isExpanded(index));
            return;
        }
    }
    TTeListView::mousePressEvent(event);
}

void TTeShellTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // With RightClickSelect the clicked row becomes current; a click on empty space acts on the
    // folder already current.
    const QModelIndex at = indexAt(event->pos());
    if (RightClickSelect && at.isValid())
        setCurrentIndex(at);
    const TTeFolderModel::Node *node = Model->NodeOf(currentIndex());
    // The root has an empty path and gets no menu.
    if (!AutoContextMenus || !node || node->Path.isEmpty())
        return;
    // The folder's commands in the engine's own menu, kept until the next
    // one: the chosen command runs after the menu has gone.
    ContextMenu = std::make_unique<TTePopupMenu>();
    TTePopupMenu &menu = *ContextMenu;
    menu.ThemeLink = Binding.ThemeLink();
    const auto add = [&](const QString &caption, bool enabled, std::function<void()> action) {
        auto *item = new TTeItem(nullptr, caption);
        item->Enabled = enabled;
        // The QPointer keeps an action from running once the tree is gone.
        item->OnClick = [tree = QPointer<TTeShellTreeView>(this), action = std::move(action)] {
            if (tree)
                action();
        };
        menu.Items->Add(item);
    };
    // Rename and Delete are greyed out on the places, which are not editable.
    const bool below = bool(Model->flags(currentIndex()) & Qt::ItemIsEditable);
    add(QTr("Dialogs", "&Open"), true, [this] { OpenSelected(); });
    add("-", true, {});
    add(QTr("Dialogs", "New &Folder"), true, [this] { NewFolderInSelected(); });
    add(QTr("Dialogs", "Rena&me"), below, [this] { RenameSelected(); });
    add(QTr("Dialogs", "&Delete"), below, [this] { DeleteSelected(); });
    menu.Popup(event->globalPos().x(), event->globalPos().y());
}

void TTeShellTreeView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        RenameSelected();
        return;
    }
    if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) || event->key() == Qt::Key_Menu) {
        const QRect row = visualRect(currentIndex());
        // The menu opens at the current row's centre, or near the top left when no row is visible;
        // the point is in viewport coordinates, mapped to the screen.
        const QPoint at = row.isValid() ? row.center() : QPoint(10, 10);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menu);
        return;
    }
    TTeListView::keyPressEvent(event);
}

void TTeShellTreeView::OpenSelected()
{
    // Hands the folder to the desktop's own handler for local folder URLs.
    if (const TTeFolderModel::Node *node = Model->NodeOf(currentIndex()); node && !node->Path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(node->Path));
}

void TTeShellTreeView::NewFolderInSelected()
{
    TTeFolderModel::Node *node = Model->NodeOf(currentIndex());
    if (!node || node->Path.isEmpty())
        return;
    const QDir parent(node->Path);
    QString name = QTr("Dialogs", "New Folder");
    // Tries "New Folder", then "New Folder (2)", "(3)" and on, until a name is free.
    for (int n = 2; parent.exists(name); ++n)
        name = QTr("Dialogs", "New Folder (%1)").arg(n);
    if (!parent.mkdir(name)) {
        if (Model->OnError)
            Model->OnError(QTr("Dialogs", "Cannot make the folder %1").arg(parent.filePath(name)));
        return;
    }
    // The new folder is chosen, and named in place as a rename is.
    Refresh(Model->IndexOf(*node));
    SelectPath(parent.filePath(name));
    if (OnClick)
        OnClick();
    // Under "/" the new folder is at depth 2 or more, so it is editable and the rename starts.
    RenameSelected();
}

void TTeShellTreeView::RenameSelected()
{
    if (Model->flags(currentIndex()) & Qt::ItemIsEditable)
        edit(currentIndex());
}

void TTeShellTreeView::DeleteSelected()
{
    const QModelIndex at = currentIndex();
    TTeFolderModel::Node *node = Model->NodeOf(at);
    // Only editable folders, so parentNode below is never null.
    if (!node || !(Model->flags(at) & Qt::ItemIsEditable))
        return;
    // Asked first; then into the trash, and the node goes when nothing is
    // left at its path.
    if (ConfirmDelete && !ConfirmDelete(node->Path))
        return;
    // Into the desktop's own trash, made when missing: never anywhere else.
    if (const std::string why = MoveToTrash(node->Path.toStdString()); !why.empty() || QFileInfo::exists(node->Path)) {
        if (Model->OnError)
            Model->OnError(QTr("Dialogs", "Delete of %1 failed").arg(node->Name) +
                           (why.empty() ? QString() : ": " + QString::fromStdString(why)));
        return;
    }
    TTeFolderModel::Node *parentNode = node->Parent;
    // The parent becomes current before RemoveNode destroys the node the selection pointed at.
    setCurrentIndex(Model->IndexOf(*parentNode));
    Model->RemoveNode(*node);
}

void TTeShellTreeView::SelectPath(const QString &path)
{
    const QFileInfo info(path);
    // Throws std::runtime_error for an empty path or one that is no folder; Refresh checks isDir
    // before calling.
    if (path.isEmpty() || !info.isDir())
        throw std::runtime_error("Error setting path");
    // cleanPath folds "/home/a/../b/" into "/home/b", the form that node paths compare against.
    const QString wanted = QDir::cleanPath(info.absoluteFilePath());
    // An unchanged selection skips the walk and any OnClick it would cause.
    if (SelectedPath() == wanted)
        return;
    // The deepest place that holds the path, then down folder by folder.
    TTeFolderModel::Node *node = nullptr;
    for (const auto &place : Model->Root().Children) {
        const QString &p = place->Path;
        // "/" already ends with a slash, so it becomes the prefix as is; with Home at /home/u and
        // Documents at /home/u/Documents, a path under Documents picks Documents, the longer one.
        const bool holds = wanted == p || wanted.startsWith(p.endsWith('/') ? p : p + "/");
        if (holds && (!node || p.size() > node->Path.size()))
            node = place.get();
    }
    if (!node) {
        clearSelection();
        return;
    }
    expand(Model->index(0, 0));
    // With Home at /home/u, "/home/u/a/b" leaves "/a/b", which splits into "a" and "b".
    const QStringList rest = wanted.mid(node->Path.size()).split('/', Qt::SkipEmptyParts);
    for (const QString &name : rest) {
        Model->Load(*node);
        expand(Model->IndexOf(*node));
        TTeFolderModel::Node *next = nullptr;
        for (const auto &child : node->Children)
            if (child->Name == name)
                next = child.get();
        if (!next) {
            clearSelection(); // a folder the tree does not list (a hidden one)
            return;
        }
        node = next;
    }
    const QModelIndex at = Model->IndexOf(*node);
    setCurrentIndex(at);
    scrollTo(at);
}

QString TTeShellTreeView::SelectedPath() const
{
    // The selection mode is single, so the first selected index is the only one.
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return {};
    // The root ("Desktop") is no folder: nothing to choose.
    return Model->NodeOf(selected.front())->Path;
}

// Reload destroys every node below, so the paths of expanded descendants (found only inside
// expanded ones) and of the selection are saved first and found again by path; any no longer a
// folder is skipped, since SelectPath throws on it.
void TTeShellTreeView::Refresh(const QModelIndex &index)
{
    TTeFolderModel::Node *node = Model->NodeOf(index);
    if (!node)
        return;
    // What was open below it and what was chosen come back after the reading.
    QStringList open;
    std::function<void(const TTeFolderModel::Node &)> collect = [&](const TTeFolderModel::Node &n) {
        for (const auto &child : n.Children)
            if (isExpanded(Model->IndexOf(*child))) {
                open << child->Path;
                collect(*child);
            }
    };
    collect(*node);
    const QString selected = SelectedPath();
    Model->Reload(*node);
    expand(index);
    for (const QString &path : open)
        if (QFileInfo(path).isDir()) {
            // Each expanded folder is reached by selecting it, which also fires OnClick; the saved
            // selection is restored last.
            SelectPath(path);
            expand(currentIndex());
        }
    if (QFileInfo(selected).isDir())
        SelectPath(selected);
}

} // namespace quillon

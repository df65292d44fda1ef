/*
 * Builds the batch page: a heading strip, the job list view and a button strip whose status bar
 * holds the progress bar in panel 0 and the status text in panel 1. Attach binds the view to an
 * Engine's job list through a JobListModel that this panel deletes in Detach. Model changes start
 * a zero-interval timer that measures texts and fits the columns, and selection changes are
 * mirrored into the job entries. UseSettings calls MeasureListTexts, which reads Model, so it must
 * come after Attach. The event filter turns keys, context menus and drops into the On… callbacks.
 */
#include "app/batch_panel.h"

#include "app/engine.h"
#include "app/job_list_model.h"
#include "app/panel_controls.h"
#include "app/settings_store.h"
#include "platform/translation.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_extctrls.h"
#include "skin/controls/te_label.h"
#include "skin/controls/te_listview.h"
#include "skin/popups/te_menu.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace quillon {

namespace {

// Heights in pixels; the list gets the rest, so a panel 400 high gives it 400 - 46 - 95 = 259. The
// status bar fills the strip's last 25 pixels, from y = 70.
constexpr int HeadingHeight = 46, ButtonStripHeight = 95, StatusBarHeight = 25;

} // namespace

TBatchPanel::TBatchPanel(QWidget *parent) : TTeTransparentPanel(parent)
{
    // Heading strip, job list, button strip with the status bar.
    setObjectName("panelBatch");
    batchHeading = new TTeTransparentPanel(this);
    Heading = MakeHeading(batchHeading, QTr("Window", "Batch Ripping Audio"), 6, 5, HeadingFont(21), QColor(255, 0, 0));

    lvFiles = new TTeListView(this);
    lvFiles->setObjectName("lvFiles");
    MakeLabel(batchHeading, QTr("Window", "Video File List:"), 9, 33, lvFiles);
    lvFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFiles->setFont(WindowFont());
    // The view and its viewport are both filtered: keys arrive at the view, while context menus
    // and drags arrive at the viewport. eventFilter tells them apart by the watched object.
    lvFiles->installEventFilter(this);
    lvFiles->viewport()->installEventFilter(this);
    lvFiles->viewport()->setAcceptDrops(true);
    // Drops only; eventFilter accepts URL drags itself and hands the local paths to
    // OnFilesDropped.
    lvFiles->setDragDropMode(QAbstractItemView::DropOnly);
    connect(lvFiles, &QTreeView::doubleClicked, this, [this] {
        if (OnDoubleClick)
            OnDoubleClick();
    });

    batchButtons = new TTeTransparentPanel(this);
    // Each row names the member pointer it fills and that button's spec. The static array is built
    // once for all panels.
    static const std::pair<TTeButton *TBatchPanel::*, ButtonSpec> buttons[] = {
        // clang-format off
        {&TBatchPanel::btnLoadList,    {"btnLoadList",    QT_TRANSLATE_NOOP("Window", "&Load List  "),    QT_TRANSLATE_NOOP("Window", "Load file list"),         11, {8, 6, 81, 25}}},
        {&TBatchPanel::btnSaveList,    {"btnSaveList",    QT_TRANSLATE_NOOP("Window", "&Save List  "),    QT_TRANSLATE_NOOP("Window", "Save file list"),         12, {104, 6, 81, 25}}},
        {&TBatchPanel::btnClear,       {"btnClear",       QT_TRANSLATE_NOOP("Window", "&Clear List    "), QT_TRANSLATE_NOOP("Window", "Clear file list"),        -1, {200, 6, 81, 25}}},
        {&TBatchPanel::btnConvert,     {"btnConvert",     QT_TRANSLATE_NOOP("Window", "&Extract"),        QT_TRANSLATE_NOOP("Window", "Start batch conversion"), 17, {297, 6, 81, 25}}},
        {&TBatchPanel::btnAddFile,     {"btnAddFile",     QT_TRANSLATE_NOOP("Window", "&Add File    "),   QT_TRANSLATE_NOOP("Window", "Add file to list"),       9,  {8, 38, 81, 25}}},
        {&TBatchPanel::btnOutput,      {"btnOutput",      QT_TRANSLATE_NOOP("Window", "&Folder       "),  QT_TRANSLATE_NOOP("Window", "Open output folder"),     6,  {104, 38, 81, 25}}},
        {&TBatchPanel::btnStopConvert, {"btnStopConvert", QT_TRANSLATE_NOOP("Window", "&Stop         "),  QT_TRANSLATE_NOOP("Window", "Stop conversion"),        8,  {297, 38, 81, 25}}},
        // clang-format on
    };
    // A null handler here; the window assigns each button's handler later.
    for (const auto &[slot, spec] : buttons)
        this->*slot = MakeButton(batchButtons, spec, nullptr); // the window gives each its handler
    // A caption longer than its button (another language) widens it into
    // the gap before the next one.
    for (const auto &[slot, spec] : buttons) {
        TTeButton *b = this->*slot;
        // Grows by at most 12 pixels and never shrinks. With width 81: needed 90 gives 90, needed
        // 100 gives 93, needed 70 stays 81.
        b->resize(std::clamp(b->NeededWidth(), b->width(), b->width() + 12), b->height());
    }

    // The status bar: the progress bar in panel 0, the status text in panel 1.
    sbConvert = new TTeStatusBar(batchButtons);
    sbConvert->setObjectName("sbConvert");
    sbConvert->Panels.resize(2);
    sbConvert->Panels[0].Width = 100;
    sbConvert->Panels[1].Width = 300;
    sbConvert->Panels[1].ElideMode = Qt::ElideMiddle; // a long path keeps its name
    // Its parent is the status bar, and SetPanelControl places it in panel 0.
    progConvert = new TTeProgressBar(sbConvert);
    progConvert->setObjectName("progConvert");
    progConvert->setAccessibleName(QTr("Window", "Progress"));
    sbConvert->SetPanelControl(0, progConvert);
}

// Detach takes the model out of the view before deleting it, so the view never holds a deleted
// model.
TBatchPanel::~TBatchPanel() { Detach(); }

void TBatchPanel::Attach(Engine &engine)
{
    Engine_ = &engine;
    Model = new JobListModel(engine.Jobs);
    lvFiles->setModel(Model);
    // File Name takes what the other two leave of the list's width, so the
    // three columns fit, with the scroll bar shown too; a long path loses
    // folders, not its file name.
    QHeaderView *header = lvFiles->header();
    // Widths come from FitListColumns, not from stretching, so stretching is turned off.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(40);
    lvFiles->AutoSizeColumn = true;
    lvFiles->PathColumn = 0;
    // Only columns the user sized are saved, and only once UseSettings has supplied a store.
    lvFiles->OnColumnResized = [this] {
        if (Settings)
            for (int column : lvFiles->UserSizedColumns)
                Settings->ColumnWidths[size_t(column)] = lvFiles->header()->sectionSize(column);
    };
    // New rows may need a wider Information column, and rows gone a
    // narrower one: measured as they come (the new ones only), fitted once
    // per turn of the loop.
    auto *refit = new QTimer(this);
    // Single-shot with zero delay: many inserts in one turn of the event loop start it repeatedly
    // but fit the columns once.
    refit->setSingleShot(true);
    refit->setInterval(0);
    connect(refit, &QTimer::timeout, this, [this] {
        if (RemeasureAll)
            MeasureListTexts();
        FitListColumns();
    });
    // New rows can only widen the Information column, so only they are measured, unless a full
    // remeasure is already pending.
    connect(Model, &QAbstractItemModel::rowsInserted, refit, [this, refit](const QModelIndex &, int first, int last) {
        if (!RemeasureAll)
            MeasureInformation(first, last);
        refit->start();
    });
    // A removal or reset can make the widest text narrower, which the running maximum cannot
    // follow, so every row is measured again on the next turn.
    const auto remeasure = [this, refit] {
        RemeasureAll = true;
        refit->start();
    };
    connect(Model, &QAbstractItemModel::rowsRemoved, refit, remeasure);
    connect(Model, &QAbstractItemModel::modelReset, refit, remeasure);
    // The entries follow the rows the change is about (rows removed take
    // their entries with them).
    connect(lvFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                // A row in a deselected range is written back as whatever the selection model
                // still says of it, not simply as false.
                for (const QItemSelectionRange &range : deselected)
                    for (int row = range.top(); row <= range.bottom(); ++row)
                        Engine_->Jobs.SetSelected(row, lvFiles->selectionModel()->isRowSelected(row, {}));
                for (const QItemSelectionRange &range : selected)
                    for (int row = range.top(); row <= range.bottom(); ++row)
                        Engine_->Jobs.SetSelected(row, true);
                // The status line may show the reason of the current selected entry, so it is
                // redone on every change.
                ShowStatusLine();
            });
}

void TBatchPanel::UseSettings(SettingsStore &settings)
{
    Settings = &settings;
    // The widths the user gave the list's columns, kept from the last run.
    for (int column = 0; column < 3; ++column)
        if (settings.ColumnWidths[size_t(column)] > 0) {
            lvFiles->UserSizedColumns.insert(column);
            lvFiles->header()->resizeSection(column, settings.ColumnWidths[size_t(column)]);
        }
    MeasureListTexts();
    FitListColumns();
}

void TBatchPanel::Detach()
{
    if (!Model)
        return;
    lvFiles->setModel(nullptr);
    delete Model;
    Model = nullptr;
    Engine_ = nullptr;
}

void TBatchPanel::Layout()
{
    const int pw = width(), h = height();
    batchHeading->setGeometry(0, 0, pw, HeadingHeight);
    lvFiles->setGeometry(0, HeadingHeight, pw, h - HeadingHeight - ButtonStripHeight);
    batchButtons->setGeometry(0, h - ButtonStripHeight, pw, ButtonStripHeight);
    sbConvert->setGeometry(0, ButtonStripHeight - StatusBarHeight, pw, StatusBarHeight);
    if (Engine_ && lvFiles->model()) {
        FitListColumns();
        ShowStatusLine(); // cut, or whole again, for the new width
    }
}

void TBatchPanel::MeasureListTexts()
{
    // Information as wide as its widest text; Progress as its heading or
    // "Error" and "100.0%". Measured when rows come and go, not at every
    // resize of the window.
    const QFontMetrics rows = lvFiles->RowFontMetrics();
    const auto wanted = [&](int column, const QStringList &texts) {
        // Text width plus 12 pixels of padding, starting from the column's header: a header 60
        // wide gives 72.
        int widest = rows.horizontalAdvance(Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) + 12;
        for (const QString &text : texts)
            widest = std::max(widest, rows.horizontalAdvance(text) + 12);
        return widest;
    };
    InformationWanted = wanted(1, {});
    // With no rows, first 0 and last -1 make the loop empty, so Information stays at its header
    // width.
    MeasureInformation(0, Model->rowCount() - 1);
    // Never under 57, whatever the font.
    ProgressWanted = std::max(57, wanted(2, {"100.0%", QTr("JobList", "Error"), QTr("JobList", "Abort")}));
    RemeasureAll = false;
}

void TBatchPanel::MeasureInformation(int first, int last)
{
    const QFontMetrics rows = lvFiles->RowFontMetrics();
    // Only ever raises InformationWanted; lowering it takes a full MeasureListTexts.
    for (int row = first; row <= last; ++row)
        InformationWanted =
            std::max(InformationWanted, rows.horizontalAdvance(Model->index(row, 1).data().toString()) + 12);
}

void TBatchPanel::FitListColumns()
{
    QHeaderView *header = lvFiles->header();
    // Columns the user sized keep their width.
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

bool TBatchPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvFiles && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            if (OnDeleteKey)
                OnDeleteKey();
            // Delete is consumed even when no handler is set, so the view never acts on it.
            return true;
        }
        // The menu from the keyboard: Shift+F10 and the Menu key.
        if ((key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) || key->key() == Qt::Key_Menu) {
            TakeRowForMenu(lvFiles->currentIndex());
            // When the current row has no valid rectangle, the menu opens 10 pixels into the
            // viewport.
            ShowListMenu(CurrentRowPoint().value_or(lvFiles->viewport()->mapToGlobal(QPoint(10, 10))));
            return true;
        }
    } else if (watched == lvFiles->viewport() && event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        // From the mouse, the row under the pointer; from the keyboard, the current row. The menu
        // position follows the same split.
        TakeRowForMenu(menu->reason() == QContextMenuEvent::Mouse ? lvFiles->indexAt(menu->pos())
                                                                  : lvFiles->currentIndex());
        ShowListMenu(menu->reason() == QContextMenuEvent::Mouse ? menu->globalPos()
                                                                : CurrentRowPoint().value_or(menu->globalPos()));
        return true;
    } else if (watched == lvFiles->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            // Only drags that carry URLs are accepted here; the others go on to the base class.
            if (drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // Non-local URLs are skipped, so the handler can receive an empty list.
            std::vector<std::string> paths;
            for (const QUrl &url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    paths.push_back(url.toLocalFile().toStdString());
            drop->acceptProposedAction();
            if (OnFilesDropped)
                OnFilesDropped(paths);
            return true;
        }
        default: break;
        }
    }
    return TTeTransparentPanel::eventFilter(watched, event);
}

void TBatchPanel::SetBatchButtons(bool running, TTeButton *alongside)
{
    // In this order: a button that loses the focus hands it to the next.
    for (TTeButton *b : {btnAddFile, btnLoadList, btnSaveList, btnConvert, alongside, btnClear})
        if (b)
            b->setEnabled(!running);
    btnStopConvert->setEnabled(running);
    // A new run forgets the last row, so FollowRunningRow scrolls to the first running row
    // unconditionally.
    if (running)
        LastRunningRow = -1;
}

void TBatchPanel::TakeRowForMenu(const QModelIndex &at)
{
    // The row the menu is opened on is what it acts on: selected, unless it
    // is one of a selection already.
    if (at.isValid() && !lvFiles->selectionModel()->isRowSelected(at.row(), {}))
        lvFiles->setCurrentIndex(at);
}

std::optional<QPoint> TBatchPanel::CurrentRowPoint() const
{
    const QRect row = lvFiles->visualRect(lvFiles->currentIndex());
    if (!row.isValid())
        return std::nullopt;
    return lvFiles->viewport()->mapToGlobal(row.center());
}

void TBatchPanel::ShowListMenu(QPoint globalAt)
{
    // A fresh menu each time; assigning it destroys the previous one.
    ListMenu = std::make_unique<TTePopupMenu>();
    ListMenu->ThemeLink = lvFiles->Binding.ThemeLink();
    // SetBatchButtons disables Clear while a batch runs, so its state doubles as "not running".
    const bool idle = btnClear->isEnabled(); // rows stay while a batch runs
    const bool any = Engine_ && Engine_->Jobs.FirstSelected() >= 0;
    bool failed = false;
    // The loop stops at the first entry in the Error state.
    for (int i = 0; Engine_ && i < Engine_->Jobs.Count() && !failed; ++i)
        failed = Engine_->Jobs.Entry(i).State == EntryState::Error;
    const auto add = [&](const char *caption, bool enabled, std::function<void()> action, QKeySequence key = {}) {
        auto *item = new TTeItem(nullptr, QTr("Window", caption));
        item->Enabled = enabled;
        item->ShortCut = key;
        // Runs after the menu has gone, while the panel is still there.
        item->OnClick = [panel = QPointer<TBatchPanel>(this), action = std::move(action)] {
            if (panel && action)
                action();
        };
        ListMenu->Items->Add(item);
    };
    add(QT_TRANSLATE_NOOP("Window", "&Open"), any, OnDoubleClick);
    add(QT_TRANSLATE_NOOP("Window", "Open Containing &Folder"), any, OnOpenFolder);
    add("-", true, {});
    add(QT_TRANSLATE_NOOP("Window", "&Remove from List"), any && idle, OnDeleteKey, QKeySequence(Qt::Key_Delete));
    // Selects every failed row in all three columns, then reuses the Delete handler to remove
    // them.
    add(QT_TRANSLATE_NOOP("Window", "Remove Rows That &Failed"), failed && idle, [this] {
        QItemSelection rows;
        for (int i = 0; i < Engine_->Jobs.Count(); ++i)
            if (Engine_->Jobs.Entry(i).State == EntryState::Error)
                rows.select(Model->index(i, 0), Model->index(i, 2));
        lvFiles->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (OnDeleteKey)
            OnDeleteKey();
    });
    ListMenu->Popup(globalAt.x(), globalAt.y());
}

void TBatchPanel::SetProgressPosition(int percent) { progConvert->SetPosition(percent); }

void TBatchPanel::FollowRunningRow(int row)
{
    const auto inView = [this](int r) {
        const QRect place = lvFiles->visualRect(Model->index(r, 0));
        return place.isValid() && lvFiles->viewport()->rect().intersects(place);
    };
    // The view follows when there was no previous row, the previous row is out of range, or it is
    // still in view. If the user scrolled away from the running row, the list stays where the user
    // left it.
    const bool follow = LastRunningRow < 0 || LastRunningRow >= Model->rowCount() || inView(LastRunningRow);
    LastRunningRow = row;
    if (follow)
        lvFiles->scrollTo(Model->index(row, 0), QAbstractItemView::EnsureVisible);
}

void TBatchPanel::SetStatusText(const std::string &text)
{
    StatusText = text;
    ShowStatusLine();
}

void TBatchPanel::SetAdmission(int read, int total, bool extractWaits)
{
    AdmissionText.clear();
    // A total of 0 clears the admission text, and the line falls back to the entry's reason or
    // StatusText.
    if (total > 0)
        AdmissionText = Arg(extractWaits ? Tr("Window", "Reading videos: %1 of %2 (Extract waits for them)")
                                         : Tr("Window", "Reading videos: %1 of %2"),
                            {std::to_string(read), std::to_string(total)});
    ShowStatusLine();
}

void TBatchPanel::ShowStatusLine()
{
    // The admission text wins; next comes the reason of the current row when that row is selected
    // and its reason is not empty; otherwise StatusText.
    const QModelIndex current = lvFiles->selectionModel() ? lvFiles->selectionModel()->currentIndex() : QModelIndex();
    std::string text = StatusText;
    if (!AdmissionText.empty())
        text = AdmissionText;
    else if (Engine_ && current.isValid() && current.row() < Engine_->Jobs.Count() &&
        lvFiles->selectionModel()->isRowSelected(current.row(), {}) &&
        !Engine_->Jobs.Entry(current.row()).Reason.empty())
        text = Engine_->Jobs.Entry(current.row()).Reason;
    // One line in the panel; the whole text in its hint.
    const QString line = qs(text).replace('\n', ' ');
    sbConvert->Panels[1].Text = line;
    // The hint is set only when the panel shows less than the line, for example after middle
    // elision; otherwise it is cleared.
    sbConvert->setToolTip(sbConvert->ShownText(1) == line ? QString() : qs(text));
    sbConvert->update();
}

QString TBatchPanel::StatusLine() const { return sbConvert->ShownText(1); }
QString TBatchPanel::StatusHint() const { return sbConvert->toolTip(); }

} // namespace quillon

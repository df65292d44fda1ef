/*
 * Paints a tree view as a skinned report list, together with a header whose sections follow the
 * theme. The header tracks a pressed section and a hot section from mouse events, and paints each
 * visible section with a kind from its position and a state from those fields. The list view
 * replaces row painting with drawRow, which fills the whole row's face and then draws each visible
 * column's text from the model. Column widths flow through the header's sectionResized signal. A
 * drag that began on a section edge marks the column as user-sized and is reported once, on
 * release. With AutoSizeColumn, the remembered first-column width takes every change of the
 * viewport's width.
 */
#include "skin/controls/te_listview.h"

#include "skin/controls/te_edit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace quillon {

// ---- Header

TTeHeaderView::TTeHeaderView(TTeListView &list) : QHeaderView(Qt::Horizontal, &list), List(list)
{
    // Tracking and hover let mouseMoveEvent update HotSection without a button held down.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

QSize TTeHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    // The height is 22 pixels, or the font's height plus 8 when that is taller.
    hint.setHeight(std::max(22, fontMetrics().height() + 8));
    return hint;
}

int TTeHeaderView::KindOf(int visualIndex) const
{
    const bool barShown = List.verticalScrollBar()->isVisible();
    // Position 0 is kind 0 even when it is also the last section. The last section is kind 2 only
    // while the vertical bar shows, and the area after the sections, at count() or beyond, is
    // always kind 2.
    if (visualIndex == 0)
        return 0;
    if (visualIndex >= count() || (visualIndex == count() - 1 && barShown))
        return 2;
    return 1;
}

int TTeHeaderView::StateOf(int logicalIndex) const
{
    // Pressed outranks hot, so the section under a held button stays pressed while the pointer is
    // over it.
    if (logicalIndex == PressedSection)
        return HeaderPressed;
    return logicalIndex == HotSection ? 4 : HeaderNormal; // hot
}

void TTeHeaderView::PaintSections(TteCanvas &canvas)
{
    // The header asks about the theme object "default" through the list's binding, not an object
    // of its own.
    const bool skinned = IsThemedHeader(0, "default", List.Binding.ThemeLink());
    TteTheme *theme = skinned ? List.Binding.Theme() : nullptr;
    const auto face = [&](QRect r, int kind, int state) {
        if (theme) {
            theme->PaintHeaderSection(0, canvas, "default",
                                      MakeElementInfo(r, 0, MakeKindState(uint8_t(kind), uint8_t(state))));
            return;
        }
        // Without a theme, a pressed section gets a flat shadow frame and every other section a
        // raised 3D edge.
        canvas.FillRect(r, ToQColor(clBtnFace));
        if (state == HeaderPressed)
            canvas.FrameRect(r, ToQColor(clBtnShadow));
        else
            Frame3D(canvas, r, ToQColor(clBtnHighlight), ToQColor(clBtnShadow));
    };
    int end = 0;
    for (int visual = 0; visual < count(); ++visual) {
        // Sections are painted in visual order, so a moved section paints where it stands; hidden
        // sections are skipped.
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        // Positions are viewport coordinates, so horizontal scrolling shifts the sections.
        const QRect r(sectionViewportPosition(logical), 0, sectionSize(logical), height());
        // end holds one past the rightmost painted pixel, where the filler after the loop begins.
        end = std::max(end, r.right() + 1);
        const int state = StateOf(logical);
        face(r, KindOf(visual), state);
        // pressed 43, hot 46, else 42
        QColor ink = ToQColor(clBtnText);
        // Without a theme, the header's own font and the button-text ink are used.
        canvas.Font = theme ? ThemeFontOf(*theme,
                                          state == HeaderPressed ? 43
                                          : state == 4           ? 46
                                                                 : 42,
                                          "default", ink)
                            : font();
        const QVariant align =
            model() ? model()->headerData(logical, orientation(), Qt::TextAlignmentRole) : QVariant();
        // Right alignment wins over centring when the model sets both; with no alignment data the
        // text is left-aligned.
        const unsigned horizontal = align.isValid() && (align.toInt() & Qt::AlignRight)     ? DT_RIGHT
                                    : align.isValid() && (align.toInt() & Qt::AlignHCenter) ? DT_CENTER
                                                                                            : DT_LEFT;
        const QString text = model() ? model()->headerData(logical, orientation()).toString() : QString();
        // Text starts 5 pixels in and stops 3 pixels before the section's right edge.
        QRect room = r.adjusted(5, 0, -3, 0);
        canvas.DrawText(text, room, horizontal | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS, ink);
    }
    // The empty area after the last section reaches the view's edge.
    const int right = std::max(width(), List.width());
    if (end < right)
        face(QRect(end, 0, right - end, height()), KindOf(count()), HeaderNormal);
}

void TTeHeaderView::paintEvent(QPaintEvent *)
{
    // Painting goes to the viewport, the header's scrolled surface.
    QPainter painter(viewport());
    ShowPainted(painter, viewport()->rect(), [this](TteCanvas &canvas) { PaintSections(canvas); });
}

bool TTeHeaderView::OnSectionEdge(int x) const
{
    // As the header's own resizing does: a few pixels either side of the
    // line between two sections.
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int edge = sectionViewportPosition(logical) + sectionSize(logical);
        // A section's edge covers 4 pixels either side, so a section at 0 that is 100 wide makes x
        // 96 to 104 an edge; the first match wins.
        if (std::abs(x - edge) <= 4)
            return true;
    }
    return false;
}

void TTeHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int x = event->position().toPoint().x();
        // A press on an edge starts a resize, so no section is marked pressed; the base class
        // still gets every press.
        EdgePressed = OnSectionEdge(x);
        if (!EdgePressed)
            PressedSection = logicalIndexAt(event->position().toPoint());
        viewport()->update();
    }
    QHeaderView::mousePressEvent(event);
}

void TTeHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class handles the release first, while EdgePressed still holds; OnColumnResized
    // then fires at most once per drag.
    QHeaderView::mouseReleaseEvent(event);
    EdgePressed = false;
    if (ColumnDragged) {
        ColumnDragged = false;
        if (List.OnColumnResized)
            List.OnColumnResized();
    }
    // The header repaints only when a section was pressed.
    if (PressedSection != -1) {
        PressedSection = -1;
        viewport()->update();
    }
}

void TTeHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    QHeaderView::mouseMoveEvent(event);
    // Off the sections, logicalIndexAt gives -1, which clears the hot state over the empty area.
    const int hot = logicalIndexAt(event->position().toPoint());
    if (hot != HotSection) {
        HotSection = hot;
        viewport()->update();
    }
}

void TTeHeaderView::leaveEvent(QEvent *event)
{
    QHeaderView::leaveEvent(event);
    // Leaving always clears the hover and repaints.
    HotSection = -1;
    viewport()->update();
}

// ---- List view

namespace {
// Rows as high as the classic report list makes them: the font and 4 pixels.
class RowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // A row is at least 17 pixels high, or the font's height plus 4 when that is taller.
        hint.setHeight(std::max(17, option.fontMetrics.height() + 4));
        return hint;
    }
    // Names are edited in the skin's own edit, beside the row's indent and
    // picture, which the view draws itself.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return new TTeSEdit(parent);
    }
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        QRect place = option.rect;
        // parent() is the view because the constructor creates the delegate with the view as its
        // parent; any other parent gets no indent.
        if (const auto *view = qobject_cast<const TTeListView *>(parent()))
            place.setLeft(place.left() + view->RowIndentOf(index));
        editor->setGeometry(place);
    }
};
} // namespace

TTeListView::TTeListView(QWidget *parent) : QTreeView(parent), Header_(new TTeHeaderView(*this))
{
    // setHeader hands the header to the view, which was already its parent.
    setHeader(Header_);
    setItemDelegate(new RowHeight(this));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Without root decoration or expanding, the rows read as a flat list; uniform heights let the
    // view size every row from one.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAttribute(Qt::WA_Hover);
    Bars = std::make_unique<TTeSubScrollBar>(*this);
    // Both engine bars report through the same OnScroll callback.
    Bars->Vertical->OnScrolled = Bars->Horizontal->OnScrolled = [this] {
        if (OnScroll)
            OnScroll();
    };
    // A column dragged wider or narrower is reported once, when the drag ends.
    connect(Header_, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // A resize counts as the user's only while a press on an edge is held; the view's own
        // resizes leave UserSizedColumns alone.
        if (Header_->EdgePressed) {
            Header_->ColumnDragged = true;
            UserSizedColumns.insert(column);
        }
        // Any resize of column 0 that SizeFirstColumn did not make, whether the user's drag or the
        // toolkit's, becomes the width the first column wants.
        if (column == 0 && !SizingFirstColumn)
            FirstColumnWanted = size;
    });
    // The binding calls ApplyThemeColors again whenever the theme changes.
    ApplyThemeColors();
}

TTeListView::~TTeListView() { Bars->Detach(); }

bool TTeListView::Skinned() const { return IsThemedListBox(0, "default", Binding.ThemeLink()); }

void TTeListView::ApplyThemeColors()
{
    TteTheme *theme = Binding.Theme();
    // Both a theme and a themed list box are needed. The background is the theme colour at
    // ThemeColorIndex, so a subclass changes only that index.
    if (theme && Skinned()) {
        Color = theme->Colors[size_t(ThemeColorIndex)];
        FontColor = ToQColor(theme->Fonts[57].Color);
    } else {
        Color = clWindow;
        FontColor = ToQColor(clWindowText);
    }
    // The palette carries the colours into what QTreeView paints itself; the header repaints too
    // because its sections follow the same theme.
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(Color));
    p.setColor(QPalette::Text, FontColor);
    setPalette(p);
    update();
    viewport()->update();
    Header_->viewport()->update();
}

QFontMetrics TTeListView::RowFontMetrics() const
{
    QColor ink;
    // The metrics are those of the normal face's font, the one unselected rows are drawn in.
    return QFontMetrics(ListItemFont(Skinned() ? Binding.Theme() : nullptr, "default", lfNormal, font(), ink));
}

TteListFace TTeListView::FaceOf(const QModelIndex &index) const
{
    if (!isEnabled())
        return lfDisabled;
    // Selection works by row, so every cell of a selected row shares one face; rows have no hot
    // face.
    const bool selected = selectionModel() && selectionModel()->isRowSelected(index.row(), index.parent());
    if (selected)
        return hasFocus() ? lfFocused : lfSelected;
    return lfNormal;
}

void TTeListView::PaintFace(TteCanvas &canvas) const
{
    if (Skinned()) {
        Binding.Theme()->PaintListBox(0, canvas, "default", MakeElementInfo(rect()));
        return;
    }
    // The corner between two bars in the face colour, the frame around.
    canvas.FillRect(rect(), ToQColor(Color));
    // The corner square is a fixed 25 pixels, whatever the bars' width.
    canvas.FillRect(QRect(width() - 25, height() - 25, 25, 25), ToQColor(clBtnFace));
    Frame3D(canvas, rect(), ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
}

void TTeListView::PaintFrame(QPainter &painter)
{
    ShowPainted(painter, rect(), [this](TteCanvas &canvas) { PaintFace(canvas); });
}

void TTeListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The row spans the whole viewport width, so a selection fills past the last column.
    const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
    const TteListFace face = FaceOf(index);
    TteTheme *theme = Skinned() ? Binding.Theme() : nullptr;
    // The comparison is made at column 0, so any cell of the current row marks the whole row.
    const bool current = hasFocus() && currentIndex().siblingAtColumn(0) == index.siblingAtColumn(0);
    ShowPainted(*painter, row, [&](TteCanvas &canvas) {
        // A normal row uses the view's Color rather than the theme's item face, matching the
        // background that ApplyThemeColors sets.
        if (face == lfNormal)
            canvas.FillRect(row, ToQColor(Color));
        else
            PaintListItemBack(canvas, theme, "default", row, face);
        QColor ink;
        canvas.Font = ListItemFont(theme, "default", face, font(), ink);
        // Normal rows take FontColor instead of the normal face's ink.
        if (face == lfNormal)
            ink = FontColor;
        const int indent = RowIndent(index);
        // A tree's indent is drawn once, at the first section's position, before column 0's text.
        if (indent > 0)
            PaintBranch(canvas, QRect(Header_->sectionViewportPosition(0), row.top(), indent, row.height()), index,
                        face == lfNormal ? FontColor : ink);
        // Each column is placed from the header by its logical index, so reordered columns land
        // where the header shows them.
        for (int column = 0; column < model()->columnCount(index.parent()); ++column) {
            if (isColumnHidden(column))
                continue;
            QRect cell(Header_->sectionViewportPosition(column), row.top(), Header_->sectionSize(column), row.height());
            // Only column 0 loses the indent, as the editor does in updateEditorGeometry.
            if (column == 0)
                cell.setLeft(cell.left() + indent);
            // Text starts 6 pixels in under a header, 2 without one, and stops 4 pixels before the
            // cell's edge.
            QRect room = cell.adjusted(isHeaderHidden() ? 2 : 6, 0, -4, 0);
            const QModelIndex cellIndex = model()->index(index.row(), column, index.parent());
            // Only right alignment is honoured; every other alignment draws from the left.
            const bool right = cellIndex.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            canvas.DrawText(cellIndex.data().toString(), room,
                            (right ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
                                (column == PathColumn ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS),
                            ink);
        }
        if (current) // the keyboard's place, in the theme's text colour
            DrawFocusRect(canvas, row, face == lfNormal ? FontColor : ink);
    });
}

void TTeListView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // The header repaints after every scroll so that its sections stay in step with horizontal
    // scrolling.
    Header_->viewport()->update();
}

void TTeListView::FitColumns()
{
    if (!model() || Header_->count() == 0)
        return;
    int others = 0;
    // The other columns are summed by logical index, hidden ones left out.
    for (int column = 1; column < Header_->count(); ++column)
        if (!Header_->isSectionHidden(column))
            others += Header_->sectionSize(column);
    // A 400-pixel viewport with other columns of 100 and 80 gives the first column 220;
    // SizeFirstColumn holds it at no less than 40.
    SizeFirstColumn(viewport()->width() - others);
}

void TTeListView::SizeFirstColumn(int width)
{
    // The width is stored before the floor applies, so a view that shrinks and grows back restores
    // it.
    FirstColumnWanted = width;
    // While SizingFirstColumn is set, the sectionResized handler does not overwrite
    // FirstColumnWanted with the clamped size.
    SizingFirstColumn = true;
    Header_->resizeSection(0, std::max(40, width));
    SizingFirstColumn = false;
}

bool TTeListView::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::Resize && AutoSizeColumn && Header_->count() > 0) {
        // The first column takes the change of the width, so a width the
        // user gave it survives the vertical bar coming and going.
        const auto *resize = static_cast<QResizeEvent *>(e);
        const int change = resize->size().width() - resize->oldSize().width();
        // The base class handles the resize first; the first column is adjusted afterwards.
        const bool handled = QTreeView::viewportEvent(e);
        // The old width is negative on the first resize, so the columns are fitted; after that the
        // first column moves by exactly the change. A wanted width of 220 with a viewport 16
        // pixels narrower gives 204.
        if (resize->oldSize().width() < 0 || !FirstColumnWanted)
            FitColumns(); // the first size it gets
        else if (change != 0)
            SizeFirstColumn(*FirstColumnWanted + change);
        return handled;
    }
    if (e->type() == QEvent::Wheel) {
        // OnScroll is reported after the base class has scrolled the view.
        const bool handled = QTreeView::viewportEvent(e);
        if (OnScroll)
            OnScroll();
        return handled;
    }
    return QTreeView::viewportEvent(e);
}

bool TTeListView::event(QEvent *e)
{
    // The binding sees every event first and may consume it.
    if (Binding.HandleEvent(e))
        return true;
    switch (e->type()) {
    case QEvent::Paint: {
        // The view's own paint events paint the frame's face over the whole widget; the viewport
        // paints the rows.
        QPainter painter(this);
        PaintFrame(painter);
        return true;
    }
    case QEvent::HoverEnter:
    // MouseInControl follows hover, and the event still goes on to the base class.
    case QEvent::HoverLeave: MouseInControl = e->type() == QEvent::HoverEnter; break;
    case QEvent::FocusIn:
    // Focus changes repaint the rows because the selected face and the focus mark depend on
    // hasFocus.
    case QEvent::FocusOut: viewport()->update(); break;
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::LayoutRequest: {
        const bool handled = QTreeView::event(e);
        // The engine bars are asked to synchronize after the base class has laid out its own.
        Bars->ScheduleSynchronize();
        return handled;
    }
    default: break;
    }
    return QTreeView::event(e);
}

} // namespace quillon

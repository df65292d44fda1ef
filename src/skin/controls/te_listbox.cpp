/*
 * Draws and drives a scrolling list of text items, and supplies the item painters that other
 * skinned lists share. The free functions use the theme's item face and font when a theme is
 * passed, and the system colours when it is null. TTeListBox sends each visible row through them,
 * with a face FaceOf works out from the enabled state, the selection and the hover. TopIndex_ is
 * the first row shown: SetTopIndex clamps it and pushes it to the child scroll bar, whose OnScroll
 * calls back into SetTopIndex. UpdateScrollBar must run whenever the items or the size change,
 * because ItemArea only narrows while the bar is shown.
 */
#include "skin/controls/te_listbox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QWheelEvent>

namespace quillon {

// With a theme, the font is the theme's font at 57 plus the face, so lfHot reads font 58, and ink
// is passed on to ThemeFontOf. Without a theme, the caller's font comes back unchanged and only
// ink is set.
QFont ListItemFont(TteTheme *theme, const std::string &object, TteListFace face, const QFont &font, QColor &ink)
{
    if (theme)
        return ThemeFontOf(*theme, 57 + face, object, ink);
    // The classic look: the selection in the highlight colours, the hot
    // item written in the highlight colour.
    const bool selected = face == lfSelected || face == lfFocused;
    // A focused item reads like a selected one; only a hot item gets highlight-coloured text on
    // the window background.
    ink = ToQColor(face == lfDisabled ? clGrayText
                   : selected         ? clHighlightText
                   : face == lfHot    ? clHighlight
                                      : clWindowText);
    return font;
}

void PaintListItemBack(TteCanvas &canvas, TteTheme *theme, const std::string &object, QRect rect, TteListFace face)
{
    // Without a theme, only selected and focused items get the highlight fill; hot and disabled
    // items keep the window colour.
    if (theme)
        theme->PaintListItem(0, canvas, object, MakeElementInfo(rect, uint8_t(face)));
    else
        canvas.FillRect(rect, ToQColor(face == lfSelected || face == lfFocused ? clHighlight : clWindow));
}

void PaintListItemFace(TteCanvas &canvas, TteTheme *theme, const std::string &object, QRect rect, const QString &text,
                       TteListFace face, const QFont &font, int inset)
{
    PaintListItemBack(canvas, theme, object, rect, face);
    QColor ink;
    // The font and ink are chosen before the separator test because the separator line is drawn in
    // that ink.
    canvas.Font = ListItemFont(theme, object, face, font, ink);
    if (text == "-") {
        const int y = rect.top() + rect.height() / 2;
        // The separator is a one-pixel line across the middle, 3 pixels in from each side; a row
        // at top 30, 15 high and 100 wide gives a line at y 37, from x 3 and 94 long.
        canvas.FillRect(QRect(rect.left() + 3, y, rect.width() - 6, 1), ink);
        return;
    }
    // Only the sides are inset; DT_NOPREFIX shows "&" as written, and text too wide ends in an
    // ellipsis.
    QRect room = rect.adjusted(inset, 0, -inset, 0);
    canvas.DrawText(text, room, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS, ink);
}

TTeListBox::TTeListBox(QWidget *parent) : TTeControl(parent)
{
    Performance = kspDoubleBuffer;
    Color = clWindow;
    setMouseTracking(true);
    Bar = new TTeScrollBar(this);
    Bar->SetOrientation(ksoVertical);
    // The bar starts hidden; UpdateScrollBar shows it once the items outnumber the rows.
    Bar->hide();
    // SetTopIndex returns early when the top does not change, but position is still overwritten
    // with the clamped top.
    Bar->OnScroll = [this](TTeScrollCode, int &position) {
        SetTopIndex(position);
        position = TopIndex_; // the bar stops where the list can
    };
}

bool TTeListBox::Skinned() const { return IsThemedListBox(0, Binding.ThemeObject(), Binding.ThemeLink()); }

QRect TTeListBox::FrameInner() const
{
    const QRect full = rect();
    QRect inner =
        Skinned() ? Binding.Theme()->GetListBoxContentRect(0, Binding.ThemeObject(), MakeElementInfo(full)) : full;
    // When the theme reports no inset, or there is no theme, a one-pixel border is forced so that
    // items never paint over the edge.
    if (inner == full)
        inner = full.adjusted(1, 1, -1, -1); // a one-pixel border at least
    return inner;
}

QRect TTeListBox::ItemArea() const
{
    QRect area = FrameInner();
    if (!Bar->isHidden()) // the list's own choice, whether or not its window shows yet
        area.setRight(Bar->geometry().left() - 1);
    return area;
}

// Counted from the frame's inside, whose height the bar never changes. Both divisors have a floor
// of 1: with an ItemHeight of 0 there is no division by zero, and a list too short for one row
// still reports one row. An inner height of 40 with ItemHeight 15 gives 2.
int TTeListBox::VisibleRows() const { return std::max(1, FrameInner().height() / std::max(1, ItemHeight)); }

QRect TTeListBox::ItemRect(int index) const
{
    const QRect area = ItemArea();
    // Rows are placed relative to TopIndex_, so rows above the top get negative offsets and
    // PaintClient's clip hides them.
    return QRect(area.left(), area.top() + (index - TopIndex_) * ItemHeight, area.width(), ItemHeight);
}

int TTeListBox::ItemAt(QPoint point) const
{
    const QRect area = ItemArea();
    if (!area.contains(point))
        return -1;
    // A point 20 pixels below the area's top, with ItemHeight 15 and TopIndex_ 4, falls on item 5;
    // the blank space below the last item gives -1.
    const int index = TopIndex_ + (point.y() - area.top()) / std::max(1, ItemHeight);
    return index < int(Items.size()) ? index : -1;
}

TteListFace TTeListBox::FaceOf(int index) const
{
    if (!isEnabled())
        return lfDisabled;
    // Selection outranks hover, so the selected item never shows the hot face; this list never
    // reports lfFocused.
    if (index == ItemIndex_)
        return lfSelected;
    return index == HotItem_ ? lfHot : lfNormal;
}

void TTeListBox::SetItems(const QStringList &items)
{
    Items = items;
    // The selection survives only if its index still exists; an empty list leaves it at -1. Scroll
    // and hover are reset because old row numbers mean nothing for new items.
    ItemIndex_ = std::min(ItemIndex_, int(Items.size()) - 1);
    HotItem_ = -1;
    TopIndex_ = 0;
    // TopIndex_ is set directly rather than through SetTopIndex; UpdateScrollBar then moves a
    // shown bar to it.
    UpdateScrollBar();
    update();
}

void TTeListBox::SetItemIndex(int index)
{
    // Out-of-range input is clamped, so any negative index clears the selection and an index past
    // the end selects the last item.
    ItemIndex_ = std::clamp(index, -1, int(Items.size()) - 1);
    if (ItemIndex_ >= 0) {
        if (ItemIndex_ < TopIndex_)
            SetTopIndex(ItemIndex_);
        else if (ItemIndex_ >= TopIndex_ + VisibleRows())
            SetTopIndex(ItemIndex_ - VisibleRows() + 1);
    }
    update();
}

void TTeListBox::SetTopIndex(int index)
{
    // The top cannot pass the last full page: 30 items and 8 visible rows allow tops 0 to 22, and
    // a list with fewer items than rows stays at 0.
    const int top = std::clamp(index, 0, std::max(0, int(Items.size()) - VisibleRows()));
    if (top == TopIndex_)
        return;
    TopIndex_ = top;
    Bar->SetPosition(top);
    update();
}

void TTeListBox::UpdateScrollBar()
{
    const QRect inner = FrameInner();
    // The bar shows only when there are more items than rows. VisibleRows measures FrameInner, so
    // showing the bar cannot reverse this decision.
    const bool needed = int(Items.size()) > VisibleRows();
    Bar->setVisible(needed);
    if (!needed)
        return;
    // The bar sits flush against the inner right edge and takes the full inner height.
    Bar->setGeometry(inner.right() - ScrollThumbMetric + 1, inner.top(), ScrollThumbMetric, inner.height());
    Bar->SetMin(0);
    // The range runs over item indices, with a page of the visible rows; a large change scrolls
    // one page.
    Bar->SetMax(int(Items.size()) - 1);
    Bar->SetPageSize(VisibleRows());
    Bar->LargeChange = VisibleRows();
    Bar->SetPosition(TopIndex_);
}

void TTeListBox::resizeEvent(QResizeEvent *event)
{
    TTeControl::resizeEvent(event);
    UpdateScrollBar();
    // Applying the current top again re-clamps it for the new row count; when the list grows until
    // every item fits, TopIndex_ returns to 0.
    SetTopIndex(TopIndex_);
}

void TTeListBox::PaintClient(TteCanvas &canvas)
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    TteTheme *theme = Skinned() ? Binding.Theme() : nullptr;
    if (theme) {
        theme->PaintListBox(0, canvas, Binding.ThemeObject(), MakeElementInfo(full));
    } else {
        canvas.FillRect(full, ToQColor(clWindow));
        canvas.FrameRect(full, ToQColor(clWindowFrame));
    }
    const QRect area = ItemArea();
    // The clip keeps partly shown rows from painting over the frame or the bar.
    canvas.SetClipRect(area);
    // One row beyond the visible count paints the partly shown bottom row; min stops at the last
    // item.
    const int last = std::min(int(Items.size()), TopIndex_ + VisibleRows() + 1);
    for (int i = TopIndex_; i < last; ++i)
        PaintListItemFace(canvas, theme, Binding.ThemeObject(), ItemRect(i), Items[i], FaceOf(i), WorkingFont);
    canvas.SetClipRect(std::nullopt);
}

int TTeListBox::WidthForItems(int rows) const
{
    QColor ink;
    TteTheme *theme = Skinned() ? Binding.Theme() : nullptr;
    // Text is measured in the selected face's font, which can differ from the widget's font under
    // a theme.
    const QFontMetrics metrics(ListItemFont(theme, Binding.ThemeObject(), lfSelected, font(), ink));
    int widest = 0;
    for (const QString &item : Items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    // frame is the part of the current width that lies outside the frame's inside, both sides
    // together.
    const int frame = width() - FrameInner().width();
    const int bar = int(Items.size()) > rows ? ScrollThumbMetric : 0;
    // For example, widest 80, frame 2 and 12 items against 8 rows with ScrollThumbMetric 16 give
    // 80+4+2+2+16 = 104.
    return widest + 2 * 2 + 2 + frame + bar; // the text's insets and a pixel of air on each side
}

void TTeListBox::mouseMoveEvent(QMouseEvent *event)
{
    const int hot = ItemAt(event->position().toPoint());
    // Only a change of hot item repaints. In a drop-down the selection follows the pointer, but
    // moving onto empty space keeps the last selection, because -1 is never copied into it.
    if (hot != HotItem_) {
        HotItem_ = hot;
        if (SelectionFollowsPointer && hot >= 0)
            ItemIndex_ = hot;
        update();
    }
    TTeControl::mouseMoveEvent(event);
}

void TTeListBox::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = ItemAt(event->position().toPoint());
    // A left release over an item selects it, reports it even if it was already selected, and is
    // consumed; every other release goes to the base class.
    if (event->button() == Qt::LeftButton && index >= 0) {
        SetItemIndex(index);
        if (OnItemClick)
            OnItemClick(index);
        return;
    }
    TTeControl::mouseReleaseEvent(event);
}

void TTeListBox::wheelEvent(QWheelEvent *event)
{
    // A wheel notch is 120 units and scrolls three rows, up for positive deltas; a delta under one
    // notch is dropped. The event is accepted either way, so it never reaches the parent.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        SetTopIndex(TopIndex_ - 3 * notches);
    event->accept();
}

void TTeListBox::DoMouseLeave()
{
    TTeControl::DoMouseLeave();
    // The list repaints only if an item was hot.
    if (HotItem_ != -1) {
        HotItem_ = -1;
        update();
    }
}

} // namespace quillon

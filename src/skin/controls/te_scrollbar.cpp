/*
 * Implements a self-drawn scroll bar, plus a wrapper that lays one over a scroll area's native
 * bar. The bar keeps Min_, Max_, PageSize_ and Position_ consistent in its setters and recomputes
 * button, track and thumb geometry from its size on every call. Every user step goes through Step,
 * which clamps, lets OnScroll adjust the position, then calls SetPosition, which fires OnChange
 * only on a real change. A press arms a lazily created QTimer that calls Tick once at once, then
 * after InitialDelay, then every RepeatInterval. TTeInplaceScrollBar mirrors the native bar's
 * range, page and value into the inner bar and feeds its steps back into the native bar.
 */
#include "skin/controls/te_scrollbar.h"

#include "skin/controls/keyboard_repeat.h"

#include <QAbstractScrollArea>
#include <QProxyStyle>
#include <QScrollBar>

#include <QMouseEvent>

#include <cmath>

namespace quillon {

namespace {
// std::lrint rounds in the current rounding mode, which by default is to nearest with ties to
// even: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v) { return int(std::lrint(v)); }
} // namespace

TTeScrollBar::TTeScrollBar(QWidget *parent) : TTeControl(parent)
{
    Performance = kspDoubleBuffer;
    // The default thickness is the thumb metric plus the border on both sides.
    resize(121, ScrollThumbMetric + 2 * BorderWidth());
    // Tracking makes mouseMoveEvent arrive without a pressed button, which keeps the hover flags
    // current.
    setMouseTracking(true);
}

bool TTeScrollBar::Skinned() const { return IsThemedScrollBar(0, Binding.ThemeObject(), Binding.ThemeLink()); }

void TTeScrollBar::SetMin(int value)
{
    // Min never passes Max. The position is pulled up into range, and the page is capped at the
    // number of positions: with Min 0, Max 100 and page 150, the page becomes 101.
    Min_ = std::min(value, Max_);
    Position_ = std::max(Position_, Min_);
    PageSize_ = std::min(PageSize_, Max_ - Min_ + 1);
    update();
}

void TTeScrollBar::SetMax(int value)
{
    Max_ = std::max(value, Min_);
    Position_ = std::min(Position_, Max_);
    PageSize_ = std::min(PageSize_, Max_ - Min_ + 1);
    update();
}

void TTeScrollBar::SetPageSize(int value)
{
    // A page of 0 is allowed and means "no page": the thumb gets the fixed metric length and Range
    // drops its +1.
    if (value < 0)
        return; // ignored
    PageSize_ = std::min(value, Max_ - Min_ + 1);
    update();
}

void TTeScrollBar::SetPosition(int value)
{
    // A value equal to the current position after clamping does nothing: no repaint and no
    // OnChange.
    value = std::clamp(value, Min_, Max_);
    if (value == Position_)
        return;
    Position_ = value;
    update();
    if (OnChange)
        OnChange();
}

void TTeScrollBar::SetOrientation(TTeScrollOrientation orientation)
{
    Orientation_ = orientation;
    update();
}

int TTeScrollBar::ButtonSize() const
{
    const int length = (Orientation_ == ksoVertical ? height() : width()) - 2 * BorderWidth();
    // Buttons shrink to half the length when both full-size buttons would not fit. A vertical bar
    // 30 high with no border has 30 < 34, so each button is 15; otherwise each is
    // ScrollThumbMetric.
    return length < 2 * ScrollThumbMetric ? length / 2 : ScrollThumbMetric;
}

QRect TTeScrollBar::FirstButton() const
{
    const int b = BorderWidth(), size = ButtonSize();
    return Orientation_ == ksoVertical ? QRect(b, b, width() - 2 * b, size) : QRect(b, b, size, height() - 2 * b);
}

QRect TTeScrollBar::SecondButton() const
{
    const int b = BorderWidth(), size = ButtonSize();
    return Orientation_ == ksoVertical ? QRect(b, height() - b - size, width() - 2 * b, size)
                                       : QRect(width() - b - size, b, size, height() - 2 * b);
}

QRect TTeScrollBar::Track() const
{
    // Without buttons the track runs the full length; FirstButton and SecondButton still return
    // rectangles, so callers check ShowButtons.
    const int b = BorderWidth(), skip = ShowButtons ? ButtonSize() : 0;
    return Orientation_ == ksoVertical ? QRect(b, b + skip, width() - 2 * b, height() - 2 * b - 2 * skip)
                                       : QRect(b + skip, b, width() - 2 * b - 2 * skip, height() - 2 * b);
}

// The number of thumb steps along the track. Min 0, Max 109 and page 10 give 109 - 10 + 1 = 100;
// with page 0 the result is Max - Min. Thumb and PositionForThumbStart divide by it only when it
// is at least 1.
int TTeScrollBar::Range() const { return Max_ - Min_ - PageSize_ + (PageSize_ > 0 ? 1 : 0); }

int TTeScrollBar::ThumbLength() const
{
    const QRect track = Track();
    const int trackLength = Orientation_ == ksoVertical ? track.height() : track.width();
    int length = ScrollThumbMetric;
    // The length is proportional to the page's share of all positions, with a minimum of (17 / 3)
    // * 2 = 10. For a 100-pixel track with page 10 of 110 positions, 100 * 10 / 110 = 9.09 rounds
    // to 9 and is raised to 10.
    if (PageSize_ > 0)
        length =
            std::max(roundEven(double(trackLength) * PageSize_ / double(Max_ - Min_ + 1)), (ScrollThumbMetric / 3) * 2);
    // A thumb that would fill the track gets length 0, and Thumb then returns an empty rect, so
    // nothing can be dragged or paged.
    return length >= trackLength ? 0 : length;
}

QRect TTeScrollBar::Thumb() const
{
    const QRect track = Track();
    const int length = ThumbLength();
    if (length == 0)
        return {};
    const int start = Orientation_ == ksoVertical ? track.top() : track.left();
    const int trackLength = Orientation_ == ksoVertical ? track.height() : track.width();
    int at = start;
    // With Range below 1 the thumb stays at the track start. Example: track start 17, length 100,
    // thumb 10, Range 100 and Position 50 give 17 + round(50 * 90 / 100) = 62.
    if (Range() >= 1) {
        // Positions past the last full page pin the thumb to the track end rather than
        // extrapolating past it.
        if (Position_ > Max_ - PageSize_ + 1)
            at = start + trackLength - length;
        else
            at = start + roundEven(double(Position_ - Min_) * (trackLength - length) / Range());
    }
    return Orientation_ == ksoVertical ? QRect(track.left(), at, track.width(), length)
                                       : QRect(at, track.top(), length, track.height());
}

int TTeScrollBar::PositionForThumbStart(int s) const
{
    const QRect track = Track();
    const int start = Orientation_ == ksoVertical ? track.top() : track.left();
    const int trackLength = Orientation_ == ksoVertical ? track.height() : track.width();
    const int length = ThumbLength();
    int position = 0;
    // This is the inverse of Thumb's mapping: with the numbers above, a start of 62 gives
    // round(100 * 45 / 90) = 50. The result is clamped to the last full page, with Min as the
    // floor when the page exceeds the range.
    if (trackLength != length && Range() >= 1)
        position = Min_ + roundEven(double(Range()) * (s - start) / double(trackLength - length));
    return std::clamp(position, Min_, std::max(Min_, Max_ - PageSize_ + 1));
}

QRect TTeScrollBar::TrackBeforeThumb() const
{
    const QRect track = Track(), thumb = Thumb();
    // With no thumb there are no paging areas, so a press on the track pages nothing.
    if (thumb.isEmpty())
        return {};
    return Orientation_ == ksoVertical ? QRect(track.left(), track.top(), track.width(), thumb.top() - track.top())
                                       : QRect(track.left(), track.top(), thumb.left() - track.left(), track.height());
}

QRect TTeScrollBar::TrackAfterThumb() const
{
    const QRect track = Track(), thumb = Thumb();
    if (thumb.isEmpty())
        return {};
    return Orientation_ == ksoVertical
               ? QRect(track.left(), thumb.bottom() + 1, track.width(), track.bottom() - thumb.bottom())
               : QRect(thumb.right() + 1, track.top(), track.right() - thumb.right(), track.height());
}

void TTeScrollBar::Step(TTeScrollCode code, int position)
{
    // OnScroll receives the position by reference, so the handler can replace it; SetPosition then
    // clamps again and fires OnChange only if the value moved.
    position = std::clamp(position, Min_, Max_);
    if (OnScroll)
        OnScroll(code, position);
    SetPosition(position);
}

void TTeScrollBar::LineUp()
{
    Step(scLineUp, Position_ - SmallChange);
    // When host-driven repeat reaches Min, the timer is stopped and both repeat flags are cleared.
    if (RepeatToMin && Position_ <= Min_)
        SetAutoRepeat(true, false);
}

void TTeScrollBar::LineDown()
{
    Step(scLineDown, Position_ + SmallChange);
    // Likewise, when host-driven repeat reaches Max, the repeat stops.
    if (RepeatToMax && Position_ >= Max_)
        SetAutoRepeat(false, false);
}

// Paging moves by the page when it is at least 1, and otherwise by LargeChange.
void TTeScrollBar::PageUp() { Step(scPageUp, Position_ - (PageSize_ < 1 ? LargeChange : PageSize_)); }
void TTeScrollBar::PageDown() { Step(scPageDown, Position_ + (PageSize_ < 1 ? LargeChange : PageSize_)); }
void TTeScrollBar::Top() { Step(scTop, Min_); }
void TTeScrollBar::Bottom() { Step(scBottom, Max_); }

int TTeScrollBar::InitialDelay()
{
    // The keyboard's delay setting, 0 (shortest) to 3; 1 is the common default.
    const auto desktop = DesktopKeyboardRepeat();
    const int delay = desktop ? KeyboardDelayStep(desktop->DelayMs) : 1;
    // Delay steps 0 to 3 give 200 to 800 ms; the default step 1 gives 400 ms.
    return (delay + 1) * 200;
}

int TTeScrollBar::RepeatInterval()
{
    // The keyboard's speed setting, 0 to 31; 31 is the common default.
    const auto desktop = DesktopKeyboardRepeat();
    const int speed = desktop ? KeyboardSpeedStep(desktop->IntervalMs) : 31;
    // Speed 31 gives 1000 / (32 * 2.3) = 13.59, rounded to 14 ms; speed 0 gives 435 ms.
    return int(std::lrint(1000.0 / ((speed + 1) * 2.3)));
}

void TTeScrollBar::SetAutoRepeat(bool towardsMin, bool on)
{
    // Either this method or a mouse press creates the timer, whichever comes first; it is parented
    // to the bar.
    if (!Repeat) {
        Repeat = new QTimer(this);
        connect(Repeat, &QTimer::timeout, this, [this] { Tick(); });
    }
    // At most one direction flag is set, and both are cleared when on is false.
    RepeatToMin = towardsMin && on;
    RepeatToMax = !towardsMin && on;
    if (on)
        Repeat->start(RepeatInterval());
    else
        Repeat->stop();
}

void TTeScrollBar::Tick()
{
    // mousePressEvent starts the timer with InitialDelay. Resetting the interval here switches
    // every later tick to the repeat rate.
    Repeat->setInterval(RepeatInterval());
    // A held arrow button repeats only while the pointer is still over it; host-driven repeat
    // ignores the pointer.
    if ((PressedFirst && HoverFirst) || RepeatToMin) {
        LineUp();
        return;
    }
    if ((PressedSecond && HoverSecond) || RepeatToMax) {
        LineDown();
        return;
    }
    // Paging stops by itself once the thumb has reached the pointer.
    const bool before = TrackBeforeThumb().contains(LastPoint), after = TrackAfterThumb().contains(LastPoint);
    if (before != HoverBefore || after != HoverAfter)
        update();
    HoverBefore = before;
    HoverAfter = after;
    if (PressedBefore && HoverBefore)
        PageUp();
    else if (PressedAfter && HoverAfter)
        PageDown();
}

bool TTeScrollBar::UpdateHover(QPoint p)
{
    // Arrow buttons count only when shown. An empty thumb rect contains no point, so all five
    // flags can be false at once.
    const bool thumb = Thumb().contains(p), first = ShowButtons && FirstButton().contains(p),
               second = ShowButtons && SecondButton().contains(p), before = TrackBeforeThumb().contains(p),
               after = TrackAfterThumb().contains(p);
    const bool changed = thumb != HoverThumb || first != HoverFirst || second != HoverSecond || before != HoverBefore ||
                         after != HoverAfter;
    // The function reports whether any flag changed, so callers repaint only then.
    HoverThumb = thumb, HoverFirst = first, HoverSecond = second, HoverBefore = before, HoverAfter = after;
    return changed;
}

void TTeScrollBar::mousePressEvent(QMouseEvent *event)
{
    // Only the left button on an enabled bar starts anything.
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    const QPoint p = event->position().toPoint();
    LastPoint = p;
    UpdateHover(p);
    if (HoverThumb) {
        // Grab is the pointer's offset from the thumb's leading edge; it is never negative,
        // because the pointer is inside the thumb. Any Grab of 0 or more means a drag is in
        // progress, and Step reports scTrack without moving.
        Grab = Along(p) - Along(Thumb().topLeft());
        Step(scTrack, Position_);
    }
    PressedFirst = HoverFirst;
    PressedSecond = HoverSecond;
    PressedBefore = HoverBefore;
    PressedAfter = HoverAfter;
    // A press on the thumb alone sets no Pressed flag, so a drag starts no timer.
    if (PressedFirst || PressedSecond || PressedBefore || PressedAfter) {
        // repaint() draws at once, so the pressed look shows before the first step.
        repaint();
        if (!Repeat) {
            Repeat = new QTimer(this);
            connect(Repeat, &QTimer::timeout, this, [this] { Tick(); });
        }
        Tick(); // one step at once, then the keyboard's delay
        Repeat->start(InitialDelay());
    }
}

void TTeScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    LastPoint = p;
    if (Grab >= 0) {
        const QRect track = Track();
        const int first = Along(track.topLeft()),
                  last = first + (Orientation_ == ksoVertical ? track.height() : track.width()) - ThumbLength();
        const int start = std::clamp(Along(p) - Grab, first, last);
        int position = PositionForThumbStart(start);
        const int computed = position;
        if (OnScroll)
            OnScroll(scTrack, position); // the handler is heard; the pointer decides
        SetPosition(computed);
    }
    if (UpdateHover(p))
        update();
}

void TTeScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A drag ends with scPosition at the final position; every left release then reports
    // scEndScroll.
    if (Grab >= 0)
        Step(scPosition, Position_);
    Grab = -1;
    // Only the mouse-pressed state is cleared here; RepeatToMin and RepeatToMax are left to
    // SetAutoRepeat.
    PressedFirst = PressedSecond = PressedBefore = PressedAfter = false;
    if (Repeat)
        Repeat->stop();
    Step(scEndScroll, Position_);
    update();
}

void TTeScrollBar::DoMouseLeave()
{
    TTeControl::DoMouseLeave();
    // The bar repaints only if something was hovered.
    const bool any = HoverThumb || HoverFirst || HoverSecond || HoverBefore || HoverAfter;
    HoverThumb = HoverFirst = HoverSecond = HoverBefore = HoverAfter = false;
    if (any)
        update();
}

void TTeScrollBar::PaintClient(TteCanvas &canvas)
{
    const bool vertical = Orientation_ == ksoVertical, enabled = isEnabled();
    const auto state = [&](bool pressed, bool hover) {
        // The state priority is: disabled, then pressed, then hot, then normal.
        return !enabled ? ScrollDisabled : pressed ? ScrollPressed : hover ? ScrollHot : ScrollNormal;
    };
    if (Skinned()) {
        TteTheme *theme = Binding.Theme();
        const std::string &object = Binding.ThemeObject();
        if (ShowButtons) {
            theme->PaintScrollBarButton(0, canvas, object,
                                        MakeElementInfo(FirstButton(), 0,
                                                        MakeKindState(vertical ? ScrollArrowUp : ScrollArrowLeft,
                                                                      state(PressedFirst && HoverFirst, HoverFirst))));
            theme->PaintScrollBarButton(
                0, canvas, object,
                MakeElementInfo(SecondButton(), 0,
                                MakeKindState(vertical ? ScrollArrowDown : ScrollArrowRight,
                                              state(PressedSecond && HoverSecond, HoverSecond))));
        }
        theme->PaintScrollBarTrack(0, canvas, object,
                                   MakeElementInfo(Track(), 0, vertical ? ScrollTrackVert : ScrollTrackHorz));
        // The thumb is drawn only when enabled and present. It looks pressed while Grab marks a
        // drag.
        if (enabled && !Thumb().isEmpty())
            theme->PaintScrollBarButton(0, canvas, object,
                                        MakeElementInfo(Thumb(), 0,
                                                        MakeKindState(vertical ? ScrollThumbVert : ScrollThumbHorz,
                                                                      state(Grab >= 0, HoverThumb))));
        return;
    }
    // Classic: a dithered track, raised buttons, a raised thumb.
    // Pixel (x, y) of the track is the highlight where x + y is odd: one
    // 2 x 2 tile, its colours chosen by where the track starts.
    const QRect track = Track();
    // Example: a track at (0, 17) has an odd origin sum, so the tile's first pixel is the
    // highlight, matching absolute x + y = 17.
    const bool odd = (track.left() + track.top()) % 2 != 0;
    const QRgb scroll = ToQColor(clScrollBar).rgb(), light = ToQColor(clBtnHighlight).rgb();
    TteBitmap dither(2, 2);
    dither.Fill(odd ? light : scroll);
    dither.SetPixel(1, 0, odd ? scroll : light);
    dither.SetPixel(0, 1, odd ? scroll : light);
    dither.TileDraw(canvas, track, dither.Rect(), TteDrawMode::Opaque);
    // A pushed part gets a flat shadow frame; any other part gets a 3D frame.
    const auto raised = [&](QRect r, bool pushed) {
        canvas.FillRect(r, ToQColor(clBtnFace));
        if (pushed)
            canvas.FrameRect(r, ToQColor(clBtnShadow));
        else
            Frame3D(canvas, r, ToQColor(cl3DLight), ToQColor(cl3DDkShadow));
    };
    if (ShowButtons) {
        raised(FirstButton(), PressedFirst && HoverFirst);
        raised(SecondButton(), PressedSecond && HoverSecond);
    }
    if (enabled && !Thumb().isEmpty())
        raised(Thumb(), Grab >= 0);
}

// ---- In-place bars

namespace {

// The view lays its viewport out by its own bar's size hint, which its
// style's scroll-bar extent gives: that is the engine's metric here, so
// that the engine bar covers the bar and nothing of the viewport.
class MetricStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return ScrollThumbMetric;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TTeInplaceScrollBar::TTeInplaceScrollBar(QAbstractScrollArea &host, Qt::Orientation orientation)
    : QWidget(&host), Host(host), Orientation(orientation), Inner(new TTeScrollBar(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    Inner->SetOrientation(orientation == Qt::Vertical ? ksoVertical : ksoHorizontal);
    // With no border, the inner bar fills exactly the rectangle of the native bar it covers.
    Inner->SetBorderWidth(0);
    Inner->Performance = kspDoubleBuffer;
    // Every step of the inner bar is routed to Scroll, which can replace the position with the
    // native bar's value.
    Inner->OnScroll = [this](TTeScrollCode code, int &position) { Scroll(code, position); };
    QScrollBar *native = Native();
    auto *style = new MetricStyle;
    // The proxy style is parented to the native bar, so it is deleted together with it.
    style->setParent(native);
    native->setStyle(style);
    native->installEventFilter(this);
    if (native->parentWidget())
        native->parentWidget()->installEventFilter(this); // the bar's container moves, not the bar
    // Range and position follow at once; place and visibility once the
    // view's layout has settled (the view may be in the middle of painting).
    connect(native, &QScrollBar::rangeChanged, this, [this] { MirrorValues(); });
    connect(native, &QScrollBar::valueChanged, this, [this] { MirrorValues(); });
    // The first placement is done at once; the queued path is only for later layout events.
    Synchronize();
}

QScrollBar *TTeInplaceScrollBar::Native() const
{
    return Orientation == Qt::Vertical ? Host.verticalScrollBar() : Host.horizontalScrollBar();
}

void TTeInplaceScrollBar::Detach()
{
    Detached = true;
    if (QScrollBar *native = Native()) {
        native->removeEventFilter(this);
        if (native->parentWidget())
            native->parentWidget()->removeEventFilter(this);
        native->disconnect(this);
    }
}

void TTeInplaceScrollBar::Synchronize()
{
    if (Detached)
        return;
    QScrollBar *native = Native();
    // If the native bar is not visible relative to the host, this bar is hidden and the values are
    // not updated.
    if (!native->isVisibleTo(&Host)) {
        hide();
        return;
    }
    // The native bar's origin is mapped into host coordinates, because this widget is a child of
    // the host.
    QRect place(native->mapTo(&Host, QPoint(0, 0)), native->size());
    // A rectangle wider or taller than 4000 is reduced to one pixel at the same corner.
    if (place.width() > 4000 || place.height() > 4000)
        place = QRect(place.topLeft(), QSize(1, 1));
    setGeometry(place);
    show();
    // raise() keeps the bar above the native bar and the host's other children.
    raise();
    // The inner bar is enabled only when both the host and the native bar are enabled.
    Inner->setEnabled(Host.isEnabled() && native->isEnabled());
    MirrorValues();
}

void TTeInplaceScrollBar::MirrorValues()
{
    if (Detached)
        return;
    // The native range counts positions; the engine bar's counts the page
    // in, as the classic scroll information does: its last row is the last
    // position's last visible row, so the thumb reaches the track's end
    // exactly at the native maximum.
    const QScrollBar *native = Native();
    Inner->SetMin(native->minimum());
    // Example: native range 0 to 90 with page step 10 gives inner Min 0, Max 99 and page 10. Range
    // is then 99 - 10 + 1 = 90, so native value 90 puts the thumb at the track's end.
    Inner->SetMax(native->maximum() + native->pageStep() - 1);
    Inner->SetPageSize(native->pageStep());
    // SyncPosition is false only while Scroll changes the native bar. The valueChanged that causes
    // then leaves the inner position to the Step in progress.
    if (SyncPosition)
        Inner->SetPosition(native->value());
}

void TTeInplaceScrollBar::ScheduleSynchronize()
{
    // Any number of events before the queued call runs lead to one Synchronize.
    if (SyncPending || Detached)
        return;
    SyncPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before Synchronize, so events raised during it schedule a fresh
            // pass.
            SyncPending = false;
            Synchronize();
        },
        Qt::QueuedConnection);
}

void TTeInplaceScrollBar::Scroll(TTeScrollCode code, int &position)
{
    QScrollBar *native = Native();
    SyncPosition = false;
    switch (code) {
    // Line steps use the native bar's own single step; every other code sets the inner bar's
    // clamped position directly.
    case scLineUp: native->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case scLineDown: native->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case scPageUp:
    case scPageDown:
    case scPosition:
    case scTrack:
    case scTop:
    case scBottom:
    case scEndScroll: native->setValue(position); break;
    }
    SyncPosition = true;
    // The position given back is what the native bar accepted, so the inner bar shows the view's
    // real value.
    position = native->value();
    if (OnScrolled)
        OnScrolled();
}

// The filter watches both the native bar and its parent and never consumes an event.
bool TTeInplaceScrollBar::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
    case QEvent::EnabledChange: ScheduleSynchronize(); break;
    default: break;
    }
    return false;
}

void TTeInplaceScrollBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Inner->setGeometry(rect());
}

// Both bars are created as children of the host, so the host deletes them.
TTeSubScrollBar::TTeSubScrollBar(QAbstractScrollArea &host)
    : Vertical(new TTeInplaceScrollBar(host, Qt::Vertical)), Horizontal(new TTeInplaceScrollBar(host, Qt::Horizontal))
{
}

void TTeSubScrollBar::Detach()
{
    Vertical->Detach();
    Horizontal->Detach();
}

void TTeSubScrollBar::ScheduleSynchronize()
{
    Vertical->ScheduleSynchronize();
    Horizontal->ScheduleSynchronize();
}

} // namespace quillon

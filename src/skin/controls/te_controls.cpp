/*
 * Implements the skinned-control bases and their helpers: bevel colours, caption accelerators,
 * small classic-look drawing routines, the paint paths of TTeControl and TTeGraphicControl, the
 * theme binding, and the painting of a parent's background. A TTeControl paint copies the
 * control's font, paints the frame and then the client into a buffer chosen by Performance, and
 * shows it; while an effect frame is showing, that frame is shown instead. A TTeGraphicControl
 * paint fills a bitmap with Color, has DrawParentBackground draw the parent behind it, and then
 * draws itself on top. DrawParentBackground finds a painter by the parent's class; a skinned
 * parent receives a WM_ERASEBKGND message that carries the canvas. Accelerators share one
 * process-wide counter, which decides the winner when several captions use the same letter.
 */
#include "skin/controls/te_controls.h"

#include "skin/controls/te_accessible.h"
#include "skin/controls/te_frame_host.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <vector>

namespace quillon {

namespace {

// A Windows-style rectangle: left, top, right, bottom, the right and
// bottom edges outside.
struct Edges {
    int l, t, r, b;
    // Converts to Qt's width/height form; for example, {2, 3, 10, 8} becomes QRect(2, 3, 8, 5).
    QRect q() const { return QRect(l, t, r - l, b - t); }
};

} // namespace

// Each cut's colours come in the order outer top/left, outer bottom/right, inner top/left, inner
// bottom/right; kbvNone and any unknown value fall to clNone for all four.
BevelColors BevelColorsOf(TTeBevelCut cut)
{
    switch (cut) {
    case kbvLowered: return {clBtnShadow, clBtnHighlight, cl3DDkShadow, clBtnFace};
    case kbvRaised: return {clBtnHighlight, cl3DDkShadow, clBtnShadow, clBtnShadow};
    case kbvSpace: return {clBtnFace, clBtnFace, clBtnFace, clBtnFace};
    case kbvBorder: return {cl3DDkShadow, cl3DDkShadow, clWindow, clWindow};
    case kbvFlatBorder: return {clBtnShadow, clBtnShadow, clBtnFace, clBtnFace};
    default: return {clNone, clNone, clNone, clNone};
    }
}

namespace {

// The order in which accelerators were made: the first of the controls that
// share a letter takes it.
const char *const AcceleratorOrder = "quillonAcceleratorOrder";

// Several controls of a window share an accelerator's letter ("&Save List",
// "&Stop"): the toolkit then calls the key ambiguous and runs none. The key
// goes to the first of them, in the order they were made, that is visible
// and enabled now, as the desktop framework the window comes from does.
void dispatchShared(const QShortcut &pressed)
{
    // The pressed shortcut's parent is its control; the search covers that control's whole
    // top-level window.
    QWidget *owner = qobject_cast<QWidget *>(pressed.parent());
    QWidget *window = owner ? owner->window() : nullptr;
    if (!window)
        return;
    QShortcut *first = nullptr;
    // Only shortcuts made by SetAccelerator carry the order property, so other shortcuts with the
    // same key are skipped. Among the rest, the one with the lowest counter wins, provided it is
    // enabled and its control is visible and enabled.
    for (QShortcut *s : window->findChildren<QShortcut *>()) {
        const QWidget *control = qobject_cast<QWidget *>(s->parent());
        if (s->key() != pressed.key() || !s->isEnabled() || !control || !control->isVisible() ||
            !control->isEnabled() || !s->property(AcceleratorOrder).isValid())
            continue;
        if (!first || s->property(AcceleratorOrder).toLongLong() < first->property(AcceleratorOrder).toLongLong())
            first = s;
    }
    // Emitting activated runs the lambda SetAccelerator connected, which checks the control's
    // state once more before it focuses it and runs the action.
    if (first)
        Q_EMIT first->activated();
}

} // namespace

void SetAccelerator(QShortcut *&slot, QWidget &owner, const QString &caption, std::function<void()> action)
{
    // One counter for all controls, so creation order holds across the whole process.
    static long long made = 0;
    // Deleting the previous shortcut also drops both of its connections, so a changed caption
    // leaves no second key behind.
    delete slot;
    slot = nullptr;
    // A caption without an accelerator mark gives an empty sequence, and slot then stays null.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty())
        return;
    slot = new QShortcut(key, &owner);
    // WindowShortcut lets the key work wherever the focus is inside the owner's window, not only
    // when the owner has focus.
    slot->setContext(Qt::WindowShortcut);
    slot->setProperty(AcceleratorOrder, made++);
    // The connection's context is the owner, so the lambda (which holds owner by reference) is
    // dropped with it.
    QObject::connect(slot, &QShortcut::activated, &owner, [&owner, action = std::move(action)] {
        if (!owner.isEnabled() || !owner.isVisible())
            return;
        owner.setFocus(Qt::ShortcutFocusReason);
        action();
    });
    // Qt emits activatedAmbiguously, not activated, when several shortcuts of the window share the
    // key. The lambda captures the shortcut itself, not the slot reference, so later changes to
    // slot do not redirect it.
    QObject::connect(slot, &QShortcut::activatedAmbiguously, &owner, [shortcut = slot] { dispatchShared(*shortcut); });
}

QString PlainCaption(const QString &caption)
{
    QString plain;
    // Example: "Save &&As &List " gives "Save &As List". A lone '&' at the very end has no
    // following character, so it is kept as it stands.
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i; // "&&" is one ampersand; "&x" marks x
        plain += caption[i];
    }
    return plain.trimmed();
}

// Matches any platform plugin whose name begins with "wayland".
bool OnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

QFont ThemeFontOf(TteTheme &theme, int index, const std::string &object, QColor &colour)
{
    // index must name an entry of theme.Fonts; colour is an output parameter, written before the
    // font is fetched.
    colour = ToQColor(theme.Fonts[size_t(index)].Color);
    return theme.GetObjectFont(index, object);
}

QColor ThemeSysColor(const TteTheme *theme, ThemeColor constant)
{
    const ThemeColor colour = theme ? theme->GetThemeSysColor(constant) : clNone;
    // Without a theme, or when the theme answers clNone, the constant itself is converted.
    return ToQColor(colour == clNone ? constant : colour);
}

void Frame3D(TteCanvas &canvas, QRect r, QColor topLeft, QColor bottomRight)
{
    // QRect's bottom() and right() are inclusive, so the last two fills lie on the rectangle's
    // last row and column. Drawn after the top and left lines, they overwrite the top-right and
    // bottom-left corner pixels with bottomRight; for r(0,0,4,3), pixels (3,0) and (0,2) end up
    // bottomRight.
    canvas.FillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    canvas.FillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    canvas.FillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    canvas.FillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

void DrawSunkenBox(TteCanvas &canvas, QRect r, bool enabled)
{
    // The fill comes first so that both frames, outer then the one a pixel inside it, are drawn
    // over it.
    canvas.FillRect(r, ToQColor(enabled ? clWindow : clBtnFace));
    Frame3D(canvas, r, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
    Frame3D(canvas, r.adjusted(1, 1, -1, -1), ToQColor(cl3DDkShadow), ToQColor(clBtnFace));
}

void DrawFocusRect(TteCanvas &canvas, QRect r, QColor colour)
{
    // Every other pixel, all the way round.
    for (int x = r.left(); x <= r.right(); x += 2) {
        // Stepping by 2 from the left and top edges; corner pixels are reached by both loops.
        canvas.FillRect(QRect(x, r.top(), 1, 1), colour);
        canvas.FillRect(QRect(x, r.bottom(), 1, 1), colour);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        canvas.FillRect(QRect(r.left(), y, 1, 1), colour);
        canvas.FillRect(QRect(r.right(), y, 1, 1), colour);
    }
}

void DrawEmbossedText(TteCanvas &canvas, const QString &text, QRect rect, unsigned flags)
{
    QRect shadow = rect.translated(1, 1);
    // The highlight is drawn first, so the shadow-coloured text covers it except along its
    // lower-right edges.
    canvas.DrawText(text, shadow, flags, ToQColor(clBtnHighlight));
    canvas.DrawText(text, rect, flags, ToQColor(clBtnShadow));
}

void ShowPainted(QPainter &painter, QRect area, const std::function<void(TteCanvas &canvas)> &paint)
{
    // An empty area returns without calling paint.
    if (area.isEmpty())
        return;
    TteBitmap picture(area.width(), area.height());
    TteCanvas &canvas = picture.Canvas();
    // Shifting the origin by area's top-left lets paint use widget coordinates: the widget point
    // area.topLeft() lands on bitmap pixel (0,0).
    canvas.SetWindowOrigin(area.topLeft());
    paint(canvas);
    canvas.SetWindowOrigin(QPoint());
    picture.ShowOn(painter, area.x(), area.y());
}

TteBitmap &SharedPaintBuffer()
{
    // Allocated once and never deleted, so it stays valid for controls painting at any point
    // before the process ends.
    static auto *buffer = new TteBitmap; // outlives every control
    if (buffer->IsEmpty()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a primary screen, 1024 x 768 is assumed; either way, 500 pixels are added in
        // each direction, giving 1524 x 1268 in that case.
        const QSize size = screen ? screen->size() : QSize(1024, 768);
        buffer->SetSize(size.width() + 500, size.height() + 500);
    }
    return *buffer;
}

// ---- TTeControl

void TteControlEffectCanvas::ShowFrame(const TteBitmap &frame, QPoint at) { Control.ShowEffectFrame(frame, at); }
void TteControlEffectCanvas::EffectEnded() { Control.EndEffectFrame(); }

TTeControl::TTeControl(QWidget *parent) : QWidget(parent)
{
    // The 100 x 30 geometry is only the starting size until a parent, layout or theme sets bounds.
    InstallSkinAccessibility();
    setGeometry(0, 0, 100, 30);
    // The control paints every pixel itself: Qt neither erases nor fills behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

TTeControl::~TTeControl() = default; // EffectCanvas_ goes first and stops its effects

void TTeControl::SetBevelSides(TTeBevelSides sides)
{
    // Masks out everything but the four side bits. Every setter here calls the BorderChanged hook
    // and then schedules a repaint.
    BevelSides_ = sides & AllBevelSides;
    BorderChanged();
    update();
}

void TTeControl::SetBevelInner(TTeBevelCut cut)
{
    // Any preset kind is dropped, so BevelKind no longer describes the cuts.
    BevelKind_ = kbkNone;
    BevelInner_ = cut;
    BorderChanged();
    update();
}

void TTeControl::SetBevelOuter(TTeBevelCut cut)
{
    BevelKind_ = kbkNone;
    BevelOuter_ = cut;
    BorderChanged();
    update();
}

void TTeControl::SetBevelKind(TTeBevelKind kind)
{
    BevelKind_ = kind;
    switch (kind) {
    case kbkSingle:
    case kbkTile:
    // Three of the kinds share the lowered cut; kbkNone and unknown values leave both cuts as they
    // were.
    case kbkSoft: BevelInner_ = BevelOuter_ = kbvLowered; break;
    case kbkBorder: BevelInner_ = BevelOuter_ = kbvBorder; break;
    case kbkFlat: BevelInner_ = BevelOuter_ = kbvFlatBorder; break;
    default: break;
    }
    BorderChanged();
    update();
}

void TTeControl::SetBevelWidth(int width)
{
    // Negative widths are clamped to 0, which removes the bevel from both painting and
    // GetInnerRect.
    BevelWidth_ = std::max(0, width);
    BorderChanged();
    update();
}

void TTeControl::SetBorderWidth(int width)
{
    BorderWidth_ = std::max(0, width);
    BorderChanged();
    update();
}

QRect TTeControl::GetInnerRect() const
{
    // The border is taken off all four sides, whatever BevelSides says.
    Edges e{BorderWidth_, BorderWidth_, PaintWidth() - BorderWidth_, PaintHeight() - BorderWidth_};
    // Each cut other than kbvNone adds one BevelWidth_. For example, at 100 x 30 with border 2,
    // bevel width 1, both cuts set and all sides, bevel is 2 and the result is QRect(4, 4, 92,
    // 22).
    const int bevel = BevelWidth_ * ((BevelInner_ != kbvNone) + (BevelOuter_ != kbvNone));
    if (BevelSides_ & kbsLeft)
        e.l += bevel;
    if (BevelSides_ & kbsTop)
        e.t += bevel;
    if (BevelSides_ & kbsRight)
        e.r -= bevel;
    if (BevelSides_ & kbsBottom)
        e.b -= bevel;
    return e.q();
}

void TTeControl::PaintBorder(TteCanvas &canvas)
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    // With no border and no bevel on any side there is nothing to draw.
    if (GetInnerRect() == full)
        return;
    // Where the platform draws frames with visual styles, they would be drawn
    // here; this platform has none (VisualStylesActive is false).
    Edges e{0, 0, PaintWidth(), PaintHeight()};
    // The outer bevel in its cut's outer colours, then, inside it, the inner
    // bevel in its cut's inner colours.
    auto bevel = [&](TTeBevelCut cut, bool outer) {
        if (cut == kbvNone)
            return;
        const BevelColors c = BevelColorsOf(cut);
        const QColor tl = ToQColor(outer ? c.OuterTopLeft : c.InnerTopLeft);
        const QColor br = ToQColor(outer ? c.OuterBottomRight : c.InnerBottomRight);
        // One pass per bevel line, shrinking only the sides in BevelSides_. The loop stops early
        // if the rectangle collapses, so a frame wider than the control cannot draw outside it.
        for (int line = 0; line < BevelWidth_ && e.r > e.l && e.b > e.t; ++line) {
            if (BevelSides_ & kbsLeft)
                canvas.FillRect(QRect(e.l, e.t, 1, e.b - e.t), tl);
            if (BevelSides_ & kbsTop)
                canvas.FillRect(QRect(e.l, e.t, e.r - e.l, 1), tl);
            // Bottom and right are drawn after top and left, so the shared corners take the
            // bottom/right colour.
            if (BevelSides_ & kbsBottom)
                canvas.FillRect(QRect(e.l, e.b - 1, e.r - e.l, 1), br);
            if (BevelSides_ & kbsRight)
                canvas.FillRect(QRect(e.r - 1, e.t, 1, e.b - e.t), br);
            if (BevelSides_ & kbsLeft)
                ++e.l;
            if (BevelSides_ & kbsTop)
                ++e.t;
            if (BevelSides_ & kbsRight)
                --e.r;
            if (BevelSides_ & kbsBottom)
                --e.b;
        }
    };
    // The outer cut is painted first and the inner cut inside it; the border lines come innermost,
    // after both bevels.
    if (BevelWidth_ > 0) {
        bevel(BevelOuter_, true);
        bevel(BevelInner_, false);
    }
    const QColor border = ToQColor(Color);
    for (int i = 0; i < BorderWidth_ && e.r > e.l && e.b > e.t; ++i) {
        canvas.FrameRect(e.q(), border);
        // FrameRect draws one ring per border line, and the rectangle shrinks by one pixel on
        // every side for the next.
        e = {e.l + 1, e.t + 1, e.r - 1, e.b - 1};
    }
}

void TTeControl::PaintClient(TteCanvas &canvas) { canvas.FillRect(GetInnerRect(), ToQColor(Color)); }

void TTeControl::PaintFrameAndClient(TteCanvas &canvas)
{
    // With the inner rectangle excluded, the border painting cannot touch the client. The saved
    // clip is restored before PaintClient, so the client is painted without that exclusion.
    const std::optional<QRegion> saved = canvas.ClipRegion();
    canvas.ExcludeClipRect(GetInnerRect());
    PaintBorder(canvas);
    canvas.SetClipRegion(saved);
    PaintClient(canvas);
}

void TTeControl::PaintOnto(TteBitmap &target)
{
    // Resets the target's alpha flag, origin and clip on every paint, because the shared buffer
    // and Surface_ keep whatever state the previous paint left.
    target.HasAlpha = false;
    WorkingFont = font();
    TteCanvas &canvas = target.Canvas();
    canvas.SetWindowOrigin(QPoint());
    canvas.SetClipRegion(std::nullopt);
    PaintFrameAndClient(canvas);
}

void TTeControl::PaintLook(TteBitmap &target)
{
    // Sizes target to the control first, so PaintOnto always draws onto a bitmap of exactly the
    // control's paint size.
    target.SetSize(PaintWidth(), PaintHeight());
    target.HasTransparentMarks = false;
    PaintOnto(target);
}

void TTeControl::ShowEffectFrame(const TteBitmap &frame, QPoint at)
{
    // The frame is copied into EffectFrame_. repaint() paints at once, so the frame is on screen
    // before this call returns.
    EffectFrame_.Assign(frame);
    EffectAt_ = at;
    EffectShowing_ = true;
    repaint();
}

void TTeControl::EndEffectFrame()
{
    EffectShowing_ = false;
    // Sizing the frame to 0 x 0 drops its pixels; update() then schedules an ordinary paint of the
    // control.
    EffectFrame_.SetSize(0, 0);
    update();
}

void TTeControl::paintEvent(QPaintEvent *)
{
    // A zero-size control has nothing to paint; PaintCount counts only the paints that go on past
    // this check.
    if (width() <= 0 || height() <= 0)
        return;
    ++PaintCount;
    QPainter painter(this);
    // While an effect runs, its last frame replaces the control's own painting entirely.
    if (EffectShowing_) {
        EffectFrame_.ShowOn(painter, EffectAt_.x(), EffectAt_.y());
        return;
    }
    const QRect area(0, 0, PaintWidth(), PaintHeight());
    std::unique_ptr<TteBitmap> fresh;
    TteBitmap *target = nullptr;
    switch (Performance) {
    case kspSharedBuffer:
        target = &SharedPaintBuffer();
        target->HasTransparentMarks = false;
        // The shared buffer still holds pixels from whichever control painted last, so the
        // control's area is filled with TE_TRANSPARENT_KEY before painting.
        target->FillRect(area, TE_TRANSPARENT_KEY);
        break;
    case kspDoubleBuffer:
        // A new bitmap for each paint; unique_ptr frees it when paintEvent returns.
        fresh = std::make_unique<TteBitmap>(PaintWidth(), PaintHeight());
        target = fresh.get();
        break;
    default:
        // Surface_ is kept between paints and reallocated only when the control's size changes.
        if (Surface_.Width() != PaintWidth() || Surface_.Height() != PaintHeight())
            Surface_.SetSize(PaintWidth(), PaintHeight());
        target = &Surface_;
        break;
    }
    PaintOnto(*target);
    // Children (graphic controls included) are widgets of their own: Qt
    // paints them over this picture.
    target->ShowOn(painter, 0, 0, area);
}

void TTeControl::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    DoMouseEnter();
}

void TTeControl::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    DoMouseLeave();
}

void TTeControl::focusInEvent(QFocusEvent *event)
{
    // InFocus is set before Qt's own focus handling runs.
    DoFocusEnter();
    QWidget::focusInEvent(event);
}

void TTeControl::focusOutEvent(QFocusEvent *event)
{
    DoFocusExit();
    QWidget::focusOutEvent(event);
}

void TTeControl::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden control keeps no focus mark for when it is shown again; no repaint is needed while
    // it is hidden.
    InFocus = false;
}

void TTeControl::DoMouseEnter()
{
    MouseInControl = true;
    if (OnMouseEnter)
        OnMouseEnter();
}

void TTeControl::DoMouseLeave()
{
    MouseInControl = false;
    if (OnMouseLeave)
        OnMouseLeave();
}

void TTeControl::DoFocusEnter()
{
    InFocus = true;
    update();
}

void TTeControl::DoFocusExit()
{
    InFocus = false;
    update();
}

bool TTeControl::event(QEvent *e)
{
    // Only WM_ERASEBKGND is answered here; other engine messages go on to QWidget::event.
    if (e->type() == TteMessageEvent::EventType()) {
        auto *message = static_cast<TteMessageEvent *>(e);
        if (message->Message == WM_ERASEBKGND) {
            // A child's painter asks for this control's frame and background
            // in its own canvas; the platform's own erase (no target) draws nothing.
            if (message->WParam && message->LParam)
                PaintFrameAndClient(*reinterpret_cast<TteCanvas *>(message->WParam));
            // The message counts as handled even when it carries no canvas, so QWidget::event
            // never sees it.
            return true;
        }
    }
    return QWidget::event(e);
}

// ---- TTeGraphicControl

TTeGraphicControl::TTeGraphicControl(QWidget *parent) : QWidget(parent)
{
    InstallSkinAccessibility();
    setGeometry(0, 0, 100, 30);
    // A graphic control has no buffer of its own; each paint builds a picture of the parent behind
    // it.
    setAutoFillBackground(false); // the parent shows where the control does not paint
}

void TTeGraphicControl::PaintControl(TteCanvas &canvas)
{
    // Fills the whole widget, because a graphic control has no frame.
    canvas.FillRect(QRect(0, 0, width(), height()), ToQColor(Color));
}

void TTeGraphicControl::paintEvent(QPaintEvent *)
{
    // While DrawParentBackground is capturing this control's background, the paint is skipped, so
    // the control does not draw itself into that background.
    if (width() <= 0 || height() <= 0 || PaintingParent)
        return;
    ++PaintCount;
    // The control paints on a picture of its parent's surface: what it does
    // not paint shows the parent.
    TteBitmap picture(width(), height());
    // Color is the first layer, so it shows wherever the parent's painter draws nothing.
    picture.Fill(ToQColor(Color).rgba());
    DrawParentBackground(*this, picture.Canvas());
    WorkingFont = font();
    PaintControl(picture.Canvas());
    QPainter painter(this);
    picture.ShowOn(painter, 0, 0);
}

void TTeGraphicControl::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    DoMouseEnter();
}

void TTeGraphicControl::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    DoMouseLeave();
}

void TTeGraphicControl::DoMouseEnter()
{
    MouseInControl = true;
    if (OnMouseEnter)
        OnMouseEnter();
}

void TTeGraphicControl::DoMouseLeave()
{
    MouseInControl = false;
    if (OnMouseLeave)
        OnMouseLeave();
}

bool TTeGraphicControl::event(QEvent *e)
{
    // QWidget::event runs first; any engine message is then reported as handled, whatever QWidget
    // answered.
    const bool handled = QWidget::event(e);
    if (e->type() == TteMessageEvent::EventType()) {
        auto *message = static_cast<TteMessageEvent *>(e);
        if (message->Message == WM_TEPAINTINGPARENT)
            PaintingParent = message->WParam >= 1;
        return true;
    }
    return handled;
}

// ---- Theme binding

TteThemeBinding::TteThemeBinding(QWidget &owner, std::function<void()> repaint)
    : Owner(owner), Repaint(std::move(repaint))
{
    // The owner is registered as a theme client for as long as the binding lives.
    TteThemeManager::Instance().AddThemeClient(&Owner);
}

TteThemeBinding::~TteThemeBinding()
{
    // The link watch is disconnected first, so its lambda, which holds this, cannot run after the
    // binding is gone.
    QObject::disconnect(LinkWatch);
    TteThemeManager::Instance().RemoveThemeClient(&Owner);
}

void TteThemeBinding::SetThemeObject(const std::string &object)
{
    // Setting the same object again does nothing, which avoids a repeated resize and repaint.
    if (object == ThemeObject_)
        return;
    ThemeObject_ = object;
    ApplyThemeBounds(Owner, ThemeLink_, ThemeObject_, true);
}

void TteThemeBinding::SetThemeLink(TteCustomThemeLink *link)
{
    if (link == ThemeLink_)
        return;
    // The previous link's watch is dropped before the new link is stored.
    QObject::disconnect(LinkWatch);
    ThemeLink_ = link;
    // A link that goes away is let go of.
    if (auto *object = dynamic_cast<QObject *>(link))
        LinkWatch = QObject::connect(object, &QObject::destroyed, &Owner, [this] { ThemeLink_ = nullptr; });
    ApplyThemeBounds(Owner, ThemeLink_, ThemeObject_, true);
}

// Passes repaintIfNone as false: after loading, a theme without bounds leaves the control as it
// is, without a repaint.
void TteThemeBinding::Loaded() { ApplyThemeBounds(Owner, ThemeLink_, ThemeObject_, false); }

bool TteThemeBinding::HandleEvent(QEvent *event)
{
    if (event->type() != TteMessageEvent::EventType())
        return false;
    const auto *message = static_cast<TteMessageEvent *>(event);
    if (message->Message == WM_TETHEMECHANGE) {
        // For codes 0 and 3, a non-empty theme rectangle becomes the geometry as it stands,
        // without ApplyThemeBounds' special values. Other codes are still reported as handled.
        switch (message->WParam) {
        case 0:
        case 3:
            if (TteTheme *theme = Theme()) {
                const QRect bounds = theme->GetObjectBounds(ThemeObject_);
                if (bounds.width() > 0 && bounds.height() > 0)
                    Owner.setGeometry(bounds);
            }
            Repaint();
            break;
        case 4:
        case 5: Repaint(); break;
        default: break;
        }
        return true;
    }
    if (message->Message == WM_TETHEMELINKCHANGE) {
        // LParam carries the link that changed; changes to other controls' links are ignored.
        if (ThemeLink_ && reinterpret_cast<TteCustomThemeLink *>(message->LParam) == ThemeLink_)
            ApplyThemeBounds(Owner, ThemeLink_, ThemeObject_, true);
        return true;
    }
    return false;
}

void ApplyThemeBounds(QWidget &control, const TteCustomThemeLink *link, const std::string &object, bool repaintIfNone)
{
    TteTheme *theme = GetControlTheme(link);
    const QRect bounds = theme ? theme->GetObjectBounds(object) : QRect();
    if (!theme || bounds.width() <= 0 || bounds.height() <= 0) {
        if (repaintIfNone)
            control.update();
        return;
    }
    // The edges are computed in long long, so adding a width to a left edge near the int limit
    // cannot overflow before the checks.
    long long l = bounds.left(), t = bounds.top(), r = l + bounds.width(), b = t + bounds.height();
    // Example: theme bounds QRect(10000, 20, 80, 24) with the control at x 35 give r = 80 + 35 and
    // l = 35, so the control keeps its x and becomes 80 wide.
    if (l == 10000) { // keep the left edge: the width is Right - 10000
        r = r - l + control.x();
        l = -1;
    }
    if (t == 10000) {
        b = b - t + control.y();
        t = -1;
    }
    if (l < 0)
        l = control.x();
    if (t < 0)
        t = control.y();
    // If the right edge ends up left of the left edge, the control's own right edge is used
    // instead; the same holds for the bottom edge below.
    if (r - l < 0)
        r = control.x() + control.width();
    if (b - t < 0)
        b = control.y() + control.height();
    control.setGeometry(int(l), int(t), int(r - l), int(b - t));
}

// ---- Parent backgrounds

namespace {

// Property name that MarkFrameClient sets and DrawParentBackground reads.
constexpr char FrameClientMark[] = "teFrameClient";

struct PainterEntry {
    const QMetaObject *Class;
    TteBackgroundPainter Painter;
};

std::vector<PainterEntry> &painters()
{
    // Built on the first call, with painters for TTeControl, QMainWindow, QDialog and QGroupBox
    // parents; RegisterBackgroundPainter appends after these.
    static std::vector<PainterEntry> list = [] {
        std::vector<PainterEntry> initial;
        // A skinned control's parent paints its frame and background only.
        initial.push_back({&TTeControl::staticMetaObject, [](TteCanvas &canvas, const TteBackgroundRequest &r) {
                               // The canvas address goes in WParam and LParam is 1, the two values
                               // TTeControl::event requires before it paints its frame and client.
                               TteMessageEvent erase(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&canvas), 1);
                               QCoreApplication::sendEvent(r.Parent, &erase);
                           }});
        // Forms: the window's client background, from the theme when it has one.
        const TteBackgroundPainter form = [](TteCanvas &canvas, const TteBackgroundRequest &r) {
            // The theme paints the window client only when it supports the standard "default"
            // window; otherwise the parent's palette window colour is used.
            if (TteTheme *theme = GetControlTheme(nullptr); theme && theme->SupportsWindow(WindowStandard, "default"))
                theme->PaintWindowClient(WindowStandard, canvas, "default", r.Bounds);
            else
                canvas.FillRect(r.Bounds, r.Parent->palette().color(QPalette::Window));
        };
        initial.push_back({&QMainWindow::staticMetaObject, form});
        initial.push_back({&QDialog::staticMetaObject, form});
        initial.push_back({&QGroupBox::staticMetaObject, [](TteCanvas &canvas, const TteBackgroundRequest &r) {
                               canvas.FillRect(r.Bounds, r.Parent->palette().color(QPalette::Window));
                           }});
        return initial;
    }();
    return list;
}

} // namespace

void RegisterBackgroundPainter(const QMetaObject &cls, TteBackgroundPainter painter)
{
    // Appending means an earlier entry for the same class always keeps precedence.
    painters().push_back({&cls, std::move(painter)});
}

const TteBackgroundPainter *FindBackgroundPainter(const QWidget &parent)
{
    // Lookup walks the parent's classes from the most derived outward and, for each class, scans
    // the list in order, so a painter for a subclass beats one for its base.
    for (const QMetaObject *m = parent.metaObject(); m; m = m->superClass())
        for (const PainterEntry &entry : painters())
            if (entry.Class == m)
                return &entry.Painter;
    return nullptr;
}

void DrawParentBackground(QWidget &control, TteCanvas &canvas)
{
    QWidget *parent = control.parentWidget();
    // The "teCopying" property guards against re-entry: a control already having its background
    // copied is not copied again.
    if (!parent || control.width() <= 0 || control.height() <= 0 || control.property("teCopying").toBool())
        return;
    auto *graphic = qobject_cast<TTeGraphicControl *>(&control);
    if (graphic) {
        TteMessageEvent start(WM_TEPAINTINGPARENT, 1, 0);
        QCoreApplication::sendEvent(graphic, &start);
    }
    const QPoint savedOrigin = canvas.WindowOrigin();
    const std::optional<QRegion> savedClip = canvas.ClipRegion();
    const QPoint at = control.pos();
    // Example: a control at (10, 5) with the caller's origin at 0: the parent's point (10, 5)
    // lands on the canvas pixel (0, 0).
    canvas.SetWindowOrigin(savedOrigin + at); // the parent's coordinates land on the control's pixels
    control.setProperty("teCopying", true);
    if (const TteBackgroundPainter *painter = FindBackgroundPainter(*parent)) {
        (*painter)(canvas, TteBackgroundRequest{control.geometry(), &control, parent});
    } else if (TTeFrameHost *host = parent->property(FrameClientMark).toBool() ? FrameHostOf(parent->window())
                                                                               : nullptr) {
        host->PaintClientArea(canvas, control.geometry());
    } else {
        // The parent renders itself behind the control, its children left out.
        QImage view = canvas.Target().AsImage();
        QPainter p(&view);
        // The painter is shifted back by the caller's own origin; render is given only
        // DrawWindowBackground, so the parent's children are left out.
        p.translate(-savedOrigin);
        parent->render(&p, QPoint(), QRegion(control.geometry()), QWidget::DrawWindowBackground);
    }
    // The restore order mirrors the setup: the guard, origin and clip first, and the graphic
    // control is told last that the capture has ended.
    control.setProperty("teCopying", false);
    canvas.SetWindowOrigin(savedOrigin);
    canvas.SetClipRegion(savedClip);
    if (graphic) {
        TteMessageEvent end(WM_TEPAINTINGPARENT, 0, 0);
        QCoreApplication::sendEvent(graphic, &end);
    }
}

void MarkFrameClient(QWidget &client)
{
    // The mark makes DrawParentBackground send this widget's children to the window's frame host
    // when no painter matches.
    client.setProperty(FrameClientMark, true);
}

TTeFrameHost *FrameHostOf(const QWidget *window)
{
    if (!window)
        return nullptr;
    // findChildren searches all descendants, not only direct children, and the first TTeFrameHost
    // found is returned.
    for (QObject *child : window->findChildren<QObject *>())
        if (auto *host = dynamic_cast<TTeFrameHost *>(child))
            return host;
    return nullptr;
}

} // namespace quillon

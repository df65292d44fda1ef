/*
 * Draws a progress bar and a status bar of panels, either through the current theme or in a
 * classic look when the theme does not cover them. The progress bar turns Min, Max and Position
 * into a fraction, and that fraction sets the filled part it paints. The status bar keeps its
 * panels in a vector. LayoutPanels gives each panel its Bounds and Shown flag, and it runs again
 * on every resize and theme change. Painting, text trimming and the size grip all read those
 * results, so a panel's geometry is only current after LayoutPanels has run.
 */
#include "skin/controls/te_extctrls.h"

#include "platform/quillon_error.h"
#include "skin/controls/te_frame_host.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

#include <cmath>

namespace quillon {

TTeProgressBar::TTeProgressBar(QWidget *parent) : TTeControl(parent)
{
    resize(140, 16);
    // Example: Min 0, Max 100, Position 25 gives 0.25; a range of zero width or a negative Min
    // always shows an empty bar.
    Performance = kspDoubleBuffer;
}

float TTeProgressBar::Fraction() const
{
    if (Min_ < 0 || Position_ < Min_ || Position_ > Max_ || Min_ == Max_)
        return 0.0f;
    return float(Position_ - Min_) / float(Max_ - Min_);
}

void TTeProgressBar::Changed(float before)
{
    // The fraction is compared rather than the raw values, so a Position moved while it stays
    // outside the range (0 before and after) causes no repaint.
    if (Fraction() != before)
        repaint();
}

void TTeProgressBar::SetMin(int value)
{
    const float before = Fraction();
    Min_ = value;
    Changed(before);
}

void TTeProgressBar::SetMax(int value)
{
    const float before = Fraction();
    Max_ = value;
    Changed(before);
}

void TTeProgressBar::SetPosition(int value)
{
    // The accessibility event is sent for any change of value, even when the bar's look stays the
    // same, and it goes out before Position_ is stored.
    if (value != Position_ && QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, value);
        QAccessible::updateAccessibility(&changed);
    }
    const float before = Fraction();
    Position_ = value;
    Changed(before);
}

QRect TTeProgressBar::BarArea() const
{
    QRect area(0, 0, PaintWidth(), PaintHeight());
    // The 2-pixel inset leaves room for the 3D frame that PaintClassic draws when ShowBorder is
    // set.
    if (ShowBorder)
        area.adjust(2, 2, -2, -2);
    return area.adjusted(BorderWidth(), BorderWidth(), -BorderWidth(), -BorderWidth());
}

QRect TTeProgressBar::FilledRect() const
{
    const QRect area = BarArea();
    // Example: a 132-pixel-wide area at 0.25 fills lrint(33.0) = 33 pixels from the left; a
    // vertical bar fills from the bottom up instead.
    if (Orientation == kpoHorizontal)
        return QRect(area.left(), area.top(), int(std::lrint(Fraction() * area.width())), area.height());
    const int length = int(std::lrint(Fraction() * area.height()));
    return QRect(area.left(), area.top() + area.height() - length, area.width(), length);
}

bool TTeProgressBar::Skinned() const { return IsThemedProgressBar(0, Binding.ThemeObject(), Binding.ThemeLink()); }

void TTeProgressBar::PaintClient(TteCanvas &canvas)
{
    if (!Skinned()) {
        PaintClassic(canvas);
        return;
    }
    TteTheme *theme = Binding.Theme();
    const bool horizontal = Orientation == kpoHorizontal;
    // The theme's bar may have round corners: what lies behind shows there.
    DrawParentBackground(*this, canvas);
    theme->PaintProgressBar(0, canvas, Binding.ThemeObject(),
                            MakeElementInfo(QRect(0, 0, PaintWidth(), PaintHeight()), 0,
                                            horizontal ? ProgressFrameHorz : ProgressFrameVert));
    const QRect filled = FilledRect();
    // An empty rect means a fraction of 0 (or one small enough to round to 0 pixels), and then the
    // filled part is not painted at all.
    if (filled.isEmpty())
        return;
    const TteProgressPart part = horizontal ? (Smooth ? ProgressSmoothHorz : ProgressBlocksHorz)
                                            : (Smooth ? ProgressSmoothVert : ProgressBlocksVert);
    theme->PaintProgressBar(0, canvas, Binding.ThemeObject(), MakeElementInfo(filled, 0, part));
}

void TTeProgressBar::PaintClassic(TteCanvas &canvas)
{
    QRect r(0, 0, PaintWidth(), PaintHeight());
    if (ShowBorder) {
        Frame3D(canvas, r, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
        r.adjust(1, 1, -1, -1);
    }
    canvas.FillRect(r, ToQColor(Color));
    const float f = Fraction();
    const QColor highlight = ToQColor(clHighlight);
    const QRect area = BarArea();
    if (Smooth) {
        canvas.FillRect(FilledRect(), highlight);
        return;
    }
    // Below 1% not even the one block that count always adds is drawn.
    if (f < 0.01)
        return;
    const bool horizontal = Orientation == kpoHorizontal;
    const int thickness = horizontal ? area.height() : area.width();
    const int length = horizontal ? area.width() : area.height();
    // Each block is 64% of the bar's thickness and is followed by a 2-pixel gap. Example: area 132
    // by 12 gives block lrint(7.68) = 8, whole = 132 / 10 = 13, and at 0.25 count = lrint(3.25) +
    // 1 = 4 blocks.
    const int block = std::max(1, int(std::lrint(0.64 * thickness)));
    const int whole = length / (block + 2);
    const int count = int(std::lrint(f * whole)) + 1;
    const std::optional<QRegion> saved = canvas.ClipRegion();
    // The clip cuts off the extra block that count adds, and any block that would pass the end of
    // the area; the clip set before is restored afterwards.
    canvas.SetClipRect(area);
    for (int i = 0; i < count; ++i) {
        const int at = i * (block + 2);
        canvas.FillRect(horizontal ? QRect(area.left() + at, area.top(), block, area.height())
                                   : QRect(area.left(), area.top() + area.height() - at - block, area.width(), block),
                        highlight);
    }
    canvas.SetClipRegion(saved);
}

// ---- The status bar

TTeStatusBar::TTeStatusBar(QWidget *parent) : TTeControl(parent)
{
    VisualStyleFrame = false;
    SetBevelInner(kbvSpace);
    SetBevelOuter(kbvRaised);
    // resize keeps the current width and sets only the height. Mouse tracking lets mouseMoveEvent
    // switch the cursor over the grip even when no button is down.
    SetBevelWidth(0);
    SetBorderWidth(2);
    resize(width(), 22);
    setMouseTracking(true);
}

bool TTeStatusBar::Skinned() const { return IsThemedStatusBar(0, "default", Binding.ThemeLink()); }

void TTeStatusBar::SetPanelControl(size_t index, QWidget *control)
{
    // The walk starts at the bar itself, so the bar and each of its ancestors are refused.
    for (const QWidget *w = this; w; w = w->parentWidget())
        if (w == control)
            RaiseError("Can't insert own parent");
    // Clearing every other panel that holds the same control keeps each control in one panel at
    // most.
    for (TTeStatusPanel &other : Panels)
        if (other.Control == control)
            other.Control = nullptr;
    // at() rejects an index past the end of Panels before anything is reparented.
    Panels.at(index).Control = control;
    if (control && control->parentWidget() != this)
        control->setParent(this);
    LayoutPanels();
}

QRect TTeStatusBar::InnerArea() const
{
    if (!Skinned())
        return GetInnerRect();
    // With a theme, the content rect is the one the theme reports for the whole bar, in place of
    // the control's own inner rect.
    return Binding.Theme()->GetStatusBarContentRect(0, "default",
                                                    MakeElementInfo(QRect(0, 0, PaintWidth(), PaintHeight())));
}

void TTeStatusBar::LayoutPanels()
{
    const QRect inner = InnerArea();
    const int room = inner.width();
    std::vector<TTeStatusPanel *> candidates;
    int sum = 0;
    for (TTeStatusPanel &p : Panels) {
        // Panels with ViewPriority 0 or below never show. Every layout starts again from Width, so
        // stretching done by an earlier layout is dropped.
        p.Shown = p.ViewPriority > 0;
        p.WorkingWidth = p.Width;
        if (p.Shown) {
            candidates.push_back(&p);
            sum += p.WorkingWidth;
        }
    }
    // stable_sort keeps the vector order among equal priorities, so the later of two equal panels
    // is at the back and is hidden first.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TTeStatusPanel *a, const TTeStatusPanel *b) {
        return a->ViewPriority > b->ViewPriority;
    });
    // Too little room: the least wanted go, down to the one left or those of
    // priority 100 and more.
    while (sum > room && candidates.size() >= 2 && candidates.back()->ViewPriority < 100) {
        candidates.back()->Shown = false;
        sum -= candidates.back()->EffectiveWidth();
        candidates.pop_back();
    }
    // Room to spare: the most wanted stretch, each up to its MaxWidth.
    int free = room - sum;
    if (free > 0) {
        std::vector<TTeStatusPanel *> stretching;
        for (TTeStatusPanel *p : candidates)
            if (p->StretchPriority > 0)
                stretching.push_back(p);
        std::stable_sort(stretching.begin(), stretching.end(), [](const TTeStatusPanel *a, const TTeStatusPanel *b) {
            return a->StretchPriority > b->StretchPriority;
        });
        for (TTeStatusPanel *p : stretching) {
            if (free <= 0)
                break;
            p->WorkingWidth += free;
            // What passes a panel's MaxWidth goes on to the next stretching panel. Example: 40
            // spare on an 80-wide panel with MaxWidth 100 gives WorkingWidth 120 and passes 20 on;
            // EffectiveWidth still caps that panel at 100.
            free = std::max(0, p->WorkingWidth - p->MaxWidth);
        }
    }
    int x = 0;
    for (size_t i = 0; i < Panels.size(); ++i) {
        TTeStatusPanel &p = Panels[i];
        // Placing runs in vector order, not priority order. Once the widths already placed fill
        // the room, every later panel is hidden, even one that was kept above.
        if (x >= room)
            p.Shown = false;
        const int left = inner.left() + x;
        int right = left;
        if (p.Shown) {
            right = left + p.EffectiveWidth();
            x += p.EffectiveWidth();
            // A stretching panel that is last, or that reaches the end of the room, is carried out
            // to the inner area's right edge, so no strip is left at the end.
            if (p.StretchPriority > 0 && (i + 1 == Panels.size() || right - inner.left() >= room))
                right = inner.left() + inner.width();
        }
        // Hidden panels get zero-width bounds at the current x, and PaintClient skips such empty
        // bounds.
        p.Bounds = QRect(left, inner.top(), right - left, inner.height());
        if (p.Control) {
            QRect r = p.Bounds;
            if (p.Framed)
                r.adjust(1, 1, -3, -1);
            p.Control->setGeometry(r);
            p.Control->setVisible(p.Shown);
        }
    }
}

bool TTeStatusBar::SizeGripShown() const
{
    QWidget *form = window();
    if (!SizeGrip || !form || form->isMaximized())
        return false;
    const TTeFrameHost *frame = FrameHostOf(form);
    if (frame && frame->FrameMaximized())
        return false;
    // The bar's corner is the corner of the form's client area.
    const QPoint corner = mapTo(form, QPoint(width(), height()));
    const QRect client = frame ? frame->FrameClientArea() : form->rect();
    // QRect's topLeft plus its size is the point just past the bottom-right corner. Example:
    // client (0,0,400,300) needs the bar's (width, height) to map to (400,300).
    return corner == client.topLeft() + QPoint(client.width(), client.height());
}

QRect TTeStatusBar::SizeGripRect() const
{
    const QRect inner = InnerArea();
    // The grip is a square at the right end of the inner area, with a side equal to its height.
    // Example: inner (2,2,396,18) gives (380,2,18,18).
    return QRect(inner.left() + inner.width() - inner.height(), inner.top(), inner.height(), inner.height());
}

QFont TTeStatusBar::PanelFont(QColor &colour) const
{
    colour = palette().color(QPalette::WindowText);
    if (!Skinned())
        return font();
    // Which of the theme's two font entries is used depends on whether the bar is enabled. The
    // palette colour is handed to ThemeFontOf by reference.
    return ThemeFontOf(*Binding.Theme(), isEnabled() ? 49 : 50, "default", colour);
}

QRect TTeStatusBar::TextRoom(size_t index) const
{
    // A 2-pixel inset on each side; a grip that is shown trims every panel whose room reaches it,
    // not only the last panel.
    QRect room = Panels.at(index).Bounds.adjusted(2, 0, -2, 0);
    // The size grip keeps its corner: no text is written under it.
    if (SizeGripShown() && room.right() >= SizeGripRect().left())
        room.setRight(SizeGripRect().left() - 3);
    return room;
}

namespace {

// A text too long for width, cut between words where it can be: the words
// at its end go (ElideRight), or those in its middle (ElideMiddle), for an
// ellipsis. A text whose words cannot be kept whole is cut as the toolkit
// cuts it.
QString ElidedAtWords(const QString &text, const QFontMetrics &metrics, Qt::TextElideMode mode, int width)
{
    // A text that fits is passed to elidedText, which returns it whole; modes other than right and
    // middle are always cut by the toolkit.
    if (metrics.horizontalAdvance(text) <= width || (mode != Qt::ElideRight && mode != Qt::ElideMiddle))
        return metrics.elidedText(text, mode, width);
    const QString ellipsis = QStringLiteral("\u2026");
    const QStringList words = text.split(' ');
    QString head, tail;
    int used = metrics.horizontalAdvance(ellipsis);
    // Words from the start, and in the middle mode as many from the end.
    qsizetype first = 0, last = words.size() - 1;
    bool fromEnd = false;
    // Each word costs its width plus one space, and the loop stops at the first word that does not
    // fit. Example: in middle mode with room for four of the words of "a b c d e", words are taken
    // a, e, b, d in that order, giving "a b … d e".
    while (first <= last) {
        const QString &word = fromEnd ? words[last] : words[first];
        const int cost = metrics.horizontalAdvance(word + ' ');
        if (used + cost > width)
            break;
        used += cost;
        if (fromEnd)
            tail = ' ' + word + tail, --last;
        else
            head += word + ' ', ++first;
        if (mode == Qt::ElideMiddle)
            fromEnd = !fromEnd;
    }
    // An empty head means not even the first word fits, so the toolkit cuts the text by characters
    // instead.
    if (head.isEmpty())
        return metrics.elidedText(text, mode, width);
    return head + ellipsis + tail;
}

} // namespace

QString TTeStatusBar::ShownText(size_t index) const
{
    const TTeStatusPanel &p = Panels.at(index);
    QColor colour;
    // The width is clamped because TextRoom can be negative when the grip overlaps a narrow panel.
    return ElidedAtWords(p.Text, QFontMetrics(PanelFont(colour)), p.ElideMode, std::max(0, TextRoom(index).width()));
}

void TTeStatusBar::PaintClient(TteCanvas &canvas)
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    const bool skinned = Skinned();
    TteTheme *theme = Binding.Theme();
    if (skinned)
        theme->PaintStatusBar(0, canvas, "default", MakeElementInfo(full));
    else
        canvas.FillRect(GetInnerRect(), ToQColor(Color));
    QColor colour;
    const QFont font = PanelFont(colour);
    for (size_t i = 0; i < Panels.size(); ++i) {
        TTeStatusPanel &p = Panels[i];
        if (!p.Shown || p.Bounds.isEmpty())
            continue;
        // The last panel is painted as a different part, so the theme can draw it apart from the
        // others.
        const uint8_t kind = i + 1 == Panels.size() ? StatusPanelLast : StatusPanelNormal;
        if (skinned) {
            theme->PaintStatusPanel(0, canvas, "default", MakeElementInfo(p.Bounds, kind));
        } else {
            canvas.FillRect(p.Bounds, ToQColor(Color));
            if (p.Framed)
                Frame3D(canvas, p.Bounds, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
        }
        // An owner-drawn panel gets its background and frame here; the callback then draws its
        // contents, and no image or text is drawn for it.
        if (p.Style == psOwnerDraw) {
            if (OnDrawPanel)
                OnDrawPanel(*this, p, p.Bounds);
            continue;
        }
        QRect text = TextRoom(i);
        if (p.ShowImage && Images && p.ImageIndex >= 0 && p.ImageIndex < int(Images->size())) {
            TteBitmap image;
            image.Assign((*Images)[size_t(p.ImageIndex)].convertToFormat(QImage::Format_ARGB32));
            // The image is converted to ARGB32 so that pixels of this one colour key can be made
            // transparent when it is drawn.
            image.MarkTransparentColor(0xFF00FF);
            const int y = p.Bounds.top() + (p.Bounds.height() - image.Height()) / 2;
            // The image sits Margin pixels in from its side and is centred vertically; the text
            // room then starts or ends Spacing pixels past it.
            if (p.Layout == sglGlyphLeft) {
                image.Draw(canvas, p.Bounds.left() + p.Margin, y);
                text.setLeft(p.Bounds.left() + p.Margin + image.Width() + p.Spacing);
            } else {
                image.Draw(canvas, p.Bounds.left() + p.Bounds.width() - p.Margin - image.Width(), y);
                text.setRight(p.Bounds.right() - p.Margin - image.Width() - p.Spacing);
            }
        }
        canvas.Font = font;
        const QString shown = ShownText(i);
        const unsigned align = TextAlignFlags(p.Alignment);
        if (skinned) {
            canvas.FontColor = colour;
            theme->PaintStatusPanelText(0, canvas, "default",
                                        MakeTextInfo(text, shown, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX),
                                        MakeElementInfo(p.Bounds, kind));
        } else {
            canvas.DrawText(shown, text, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, colour);
        }
    }
    if (SizeGripShown()) {
        if (skinned)
            theme->PaintStatusPanel(0, canvas, "default", MakeElementInfo(SizeGripRect(), StatusSizeGrip));
        else
            theme ? theme->PaintSizeGrip(0, canvas, "default", TteGripInfo{SizeGripRect(), true})
                  : TteTheme().PaintSizeGrip(0, canvas, "default", TteGripInfo{SizeGripRect(), true});
    }
}

bool TTeStatusBar::event(QEvent *e)
{
    // Messages the theme binding handles stop here and never reach the base class.
    if (Binding.HandleEvent(e))
        return true;
    return TTeControl::event(e);
}

void TTeStatusBar::resizeEvent(QResizeEvent *event)
{
    TTeControl::resizeEvent(event);
    // The base class handles the resize first, so that InnerArea is computed from the new size.
    LayoutPanels();
}

void TTeStatusBar::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(SizeGripShown() && SizeGripRect().contains(event->position().toPoint()) ? Qt::SizeFDiagCursor
                                                                                      : Qt::ArrowCursor);
    TTeControl::mouseMoveEvent(event);
}

void TTeStatusBar::mousePressEvent(QMouseEvent *event)
{
    // A press on the grip sizes the form by its bottom-right corner.
    if (event->button() == Qt::LeftButton && SizeGripShown() && SizeGripRect().contains(event->position().toPoint()))
        if (TTeFrameHost *frame = FrameHostOf(window())) {
            frame->SizeFromCorner(event->globalPosition().toPoint());
            return;
        }
    TTeControl::mousePressEvent(event);
}

} // namespace quillon

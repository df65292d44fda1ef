/*
 * The skinned push button: it turns its current state into a face, a font and a glyph look, lays
 * caption and glyph out in one content rectangle, and turns mouse and keys into presses and
 * clicks. PaintClient takes the state from StateCode, then runs PrepareGlyph, ShownCaption,
 * ContentRect and GlyphCell, and draws through the theme or with plain frames. StateFont feeds
 * PrepareGlyph, ContentRect, NeededWidth and PaintClient, so measuring and drawing use the same
 * font for the same state. Hover changes go through FadeTo into the effect engine in the button's
 * own Slot, and SetPressed stops that effect first.
 */
#include "skin/controls/te_button.h"

#include "theme/te_colors.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

#include <cmath>

namespace quillon {

// Options only switch styles on, so a false flag keeps the font's own style. SizeDelta applies
// only to a font with a point size and is clamped to 1: an 8 pt font with a delta of -10 becomes 1
// pt. The colour changes only when FontColor is not clNone.
void TTeFontOptions::ApplyTo(QFont &font, QColor &colour) const
{
    if (Bold)
        font.setBold(true);
    if (Italic)
        font.setItalic(true);
    if (Underline)
        font.setUnderline(true);
    if (StrikeOut)
        font.setStrikeOut(true);
    if (SizeDelta != 0 && font.pointSize() > 0)
        font.setPointSize(std::max(1, font.pointSize() + SizeDelta));
    if (!FontName.isEmpty())
        font.setFamily(FontName);
    if (FontColor != clNone)
        colour = ToQColor(FontColor);
}

// The effect slot reserved here is held for the button's lifetime and given back in the
// destructor.
TTeButton::TTeButton(QWidget *parent) : TTeControl(parent)
{
    resize(75, 25);
    Performance = kspDoubleBuffer;
    setFocusPolicy(Qt::StrongFocus);
    Slot = ReserveEffectSlot();
    HoverFade.Effect = "[ FADE ] - Fade";
    HoverFade.SetTime(100);
}

TTeButton::~TTeButton()
{
    // The effect is stopped before its slot is released, so nothing still runs in a slot that is
    // no longer the button's.
    StopEffect(Slot, false);
    ReleaseEffectSlot(Slot);
}

void TTeButton::SetCaption(const QString &caption)
{
    Caption_ = caption;
    // The accelerator is built again from each new caption, and activating it calls Click.
    SetAccelerator(Accelerator, *this, caption, [this] { Click(); });
    update();
}

bool TTeButton::ActiveDefault() const
{
    if (!Default)
        return false;
    const QWidget *focused = QApplication::focusWidget();
    // The default is active with no focus widget, with the focus on this button, or with the focus
    // on anything that is not a TTeButton. Focus in an edit keeps it active; focus on another
    // button does not.
    return !focused || focused == this || !qobject_cast<const TTeButton *>(focused);
}

bool TTeButton::Skinned() const { return IsThemedButton(0, Binding.ThemeObject(), Binding.ThemeLink()); }

void TTeButton::Click()
{
    if (OnClick)
        OnClick();
    // OnClick runs first; a nonzero ModalResult then closes the window with that result, but only
    // when the window is a QDialog.
    if (ModalResult != 0)
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->done(ModalResult);
}

// The order of the tests sets precedence. A button that is both pressed and hovered reports
// pressed, and a disabled one always reports disabled.
int TTeButton::StateCode() const
{
    if (!isEnabled())
        return ButtonDisabled;
    if (Pressed_)
        return ButtonPressed;
    if (MouseInControl)
        return ButtonHot;
    if (InFocus)
        return ButtonFocused;
    if (ActiveDefault())
        return ButtonDefault;
    return ButtonNormal;
}

QFont TTeButton::StateFont(QColor &colour) const
{
    QFont font = WorkingFont;
    colour = palette().color(QPalette::ButtonText);
    if (Skinned()) {
        TteTheme *theme = Binding.Theme();
        // Theme font indices run from 10 to 14. Normal and active default share 10. FontOptions
        // are still applied on top of the theme's font.
        int index = 10; // normal and active default
        switch (StateCode()) {
        case ButtonPressed: index = 11; break;
        case ButtonHot: index = 12; break;
        case ButtonFocused: index = 13; break;
        case ButtonDisabled: index = 14; break;
        default: break;
        }
        font = ThemeFontOf(*theme, index, Binding.ThemeObject(), colour);
    }
    FontOptions.ApplyTo(font, colour);
    return font;
}

// The Glyph strip is split into NumGlyphs cells of equal width. Cell 1 is used when disabled and
// there are at least two cells; cell 2 when pressed and there are at least three. A 48-wide strip
// with 3 cells, when pressed, copies x 32 to 47. The clear colour is the RGB of the strip's
// bottom-left pixel.
void TTeButton::PrepareGlyph(TteBitmap &out) const
{
    QImage source;
    QRgb clear = 0;
    if (!Glyph.IsEmpty()) {
        const int cells = std::max(1, NumGlyphs);
        int cell = 0;
        if (!isEnabled() && cells > 1)
            cell = 1;
        else if (Pressed_ && cells > 2)
            cell = 2;
        const int w = Glyph.Width() / cells;
        source = Glyph.AssignTo().copy(cell * w, 0, w, Glyph.Height());
        clear = Glyph.Pixel(0, Glyph.Height() - 1) & 0xFFFFFF; // the bottom-left pixel
    } else if (Images && ImageIndex >= 0 && ImageIndex < int(Images->size())) {
        source = (*Images)[size_t(ImageIndex)].convertToFormat(QImage::Format_ARGB32);
        clear = 0xFF00FF;
    }
    if (source.isNull()) {
        out.SetSize(0, 0);
        return;
    }
    // An image-list picture with an alpha channel keeps it: drawn blended,
    // not keyed, its soft edges show no fringe of a face they were not
    // drawn on. Alpha bytes all 0 or all 255 are no channel.
    bool blended = false;
    // Only image-list pictures are tested. A picture whose alpha is all 255 or all 0 leaves
    // blended false and is keyed like a glyph.
    if (Glyph.IsEmpty()) {
        bool anyCovered = false, anyUncovered = false;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                const int a = qAlpha(source.pixel(x, y));
                anyCovered = anyCovered || a != 0;
                anyUncovered = anyUncovered || a != 255;
            }
        blended = anyCovered && anyUncovered;
    }
    QColor caption;
    // StateFont is called here only to get the caption colour for ImageInk.
    StateFont(caption);
    out.SetSize(source.width(), source.height());
    // A keyed result starts filled with the transparent key and flagged as marked; a blended one
    // starts fully transparent and flagged as having alpha. Skipped pixels keep this fill.
    out.Fill(blended ? 0 : TE_TRANSPARENT_KEY);
    out.HasTransparentMarks = !blended;
    out.HasAlpha = blended;
    const bool singleCell = Glyph.IsEmpty() || NumGlyphs <= 1;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            uint32_t p = source.pixel(x, y);
            // Without blending, every pixel that is kept is drawn fully opaque.
            const uint32_t alpha = blended ? p & 0xFF000000u : 0xFF000000u;
            if ((p & 0xFFFFFF) == clear || alpha == 0)
                continue;
            // The ink is swapped for the caption colour before any greying, so a greyed look greys
            // that colour too.
            if (ImageInk && Glyph.IsEmpty() && (p & 0xFFFFFF) == (ImageInk & 0xFFFFFF))
                p = caption.rgb();
            uint32_t shown = (p & 0xFFFFFF) | alpha;
            // Black and white applies only while the pointer is outside the button, with lightness
            // 0 to 1 scaled to 0 to 255. A disabled single-cell glyph is squeezed into greys from
            // 160 to 210: lightness 0.5 gives 185. A strip with more cells uses its disabled cell
            // instead.
            if (BlackAndWhiteGlyph && !MouseInControl) {
                const int grey = int(std::lrint(PixelLightness(p) * 255));
                shown = alpha | uint32_t(grey) * 0x010101u;
            } else if (singleCell && !isEnabled()) {
                const int grey = int(std::lrint(PixelLightness(p) * 50)) + 160;
                shown = alpha | uint32_t(grey) * 0x010101u;
            }
            out.SetPixel(x, y, shown);
        }
}

// Trailing blanks are dropped only without WordWrap, and only when the untrimmed content is wider
// than the button less 8. A 75-wide button with 70-wide content drops them, since 70 > 67.
QString TTeButton::ShownCaption(QSize glyph) const
{
    // Blanks that pad a caption never push it out of its button: a caption
    // too long for the button with them (another language) loses them.
    if (WordWrap || !Caption_.endsWith(' ') || ContentRect(glyph, Caption_).width() <= width() - 8)
        return Caption_;
    QString trimmed = Caption_;
    while (trimmed.endsWith(' '))
        trimmed.chop(1);
    return trimmed;
}

QRect TTeButton::ContentRect(QSize glyph) const { return ContentRect(glyph, ShownCaption(glyph)); }

QRect TTeButton::ContentRect(QSize glyph, const QString &caption) const
{
    QColor colour;
    const QFontMetrics metrics(StateFont(colour));
    QRect r;
    if (!WordWrap) {
        // A single line takes its width from the bounding rectangle with the mnemonic shown and
        // its height from the font. A wrapped caption gets the button's area less Spacing, the
        // glyph and 10.
        const QRect text = metrics.boundingRect(QRect(), Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
        r = QRect(0, 0, text.width(), metrics.height());
    } else {
        r = QRect(0, 0, width() - Spacing - glyph.width() - 10, height() - Spacing - glyph.height() - 10);
    }
    // An empty caption widens the rectangle 2 px to the left. A caption without '&' gains the
    // advance of one '&' on the right.
    if (caption.isEmpty())
        r.setLeft(r.left() - 2);
    if (!caption.contains('&'))
        r.setRight(r.right() + metrics.horizontalAdvance('&'));
    // A glyph adds its size plus Spacing along the layout axis. The rectangle is then at least the
    // glyph's size both ways.
    if (!glyph.isEmpty()) {
        if (Layout == blGlyphTop || Layout == blGlyphBottom)
            r.setHeight(r.height() + glyph.height() + Spacing);
        else
            r.setWidth(r.width() + glyph.width() + Spacing);
        r.setWidth(std::max(r.width(), glyph.width()));
        r.setHeight(std::max(r.height(), glyph.height()));
    }
    // Content is always centred vertically. Horizontally it follows Alignment with a 4 px margin,
    // and a press shifts it by 1 px down and right.
    const int y = (height() - r.height()) / 2;
    switch (Alignment) {
    case taLeftJustify: r.moveTo(4, y); break;
    case taRightJustify: r.moveTo(width() - 4 - r.width(), y); break;
    default: r.moveTo((width() - r.width()) / 2, y); break;
    }
    if (Pressed_)
        r.translate(1, 1);
    return r;
}

// Unlike ShownCaption, this always trims trailing blanks and always measures a single line, even
// with WordWrap. With text 50, glyph 16 and Spacing 4 it gives 50 + 20 + 8 = 78.
int TTeButton::NeededWidth() const
{
    TteBitmap glyph;
    PrepareGlyph(glyph);
    QString caption = Caption_;
    while (caption.endsWith(' '))
        caption.chop(1);
    QColor colour;
    const QFontMetrics metrics(StateFont(colour));
    const int text = metrics.boundingRect(QRect(), Qt::TextShowMnemonic | Qt::TextSingleLine, caption).width();
    constexpr int Frame = 4; // each side, as a left-aligned caption keeps
    return text + (glyph.IsEmpty() ? 0 : glyph.Width() + Spacing) + 2 * Frame;
}

// The cell covers the glyph plus Spacing along the layout axis and the whole content across it;
// any layout not listed puts it on the left. An empty glyph gives an empty cell, so the text keeps
// all of the content.
QRect TTeButton::GlyphCell(QRect c, QSize glyph) const
{
    if (glyph.isEmpty())
        return {};
    switch (Layout) {
    case blGlyphRight:
        return QRect(c.right() - glyph.width() - Spacing + 1, c.top(), glyph.width() + Spacing, c.height());
    case blGlyphTop: return QRect(c.left(), c.top(), c.width(), glyph.height() + Spacing);
    case blGlyphBottom:
        return QRect(c.left(), c.bottom() - glyph.height() - Spacing + 1, c.width(), glyph.height() + Spacing);
    default: return QRect(c.left(), c.top(), glyph.width() + Spacing, c.height());
    }
}

void TTeButton::PaintClient(TteCanvas &canvas)
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    const int state = StateCode();
    const bool skinned = Skinned();
    TteTheme *theme = Binding.Theme();
    const std::string &object = Binding.ThemeObject();
    TteElementInfo info = MakeElementInfo(full, uint8_t(state));

    // Background and face.
    if (skinned ? theme->ButtonIsTransparent(0, object, info) : Transparent)
        DrawParentBackground(*this, canvas);
    else if (!skinned)
        canvas.FillRect(full, ToQColor(Color));
    // Without a skin, focus or an active default adds a black outer frame and shrinks the face by
    // 1. An unpressed button gets a two-step raised bevel, a pressed one a flat shadow frame, and
    // focus adds a dotted-style rectangle inset by 4.
    if (skinned) {
        theme->PaintButton(ButtonPush, canvas, object, info);
    } else {
        QRect r = full;
        if (state == ButtonFocused || ActiveDefault()) {
            canvas.FrameRect(r, Qt::black);
            r.adjust(1, 1, -1, -1);
        }
        canvas.FillRect(r, ToQColor(Color));
        if (!Pressed_) {
            Frame3D(canvas, r, ToQColor(clBtnHighlight), Qt::black);
            r.adjust(1, 1, -1, -1);
            Frame3D(canvas, r, ToQColor(Color), ToQColor(clBtnShadow));
        } else {
            Frame3D(canvas, r, ToQColor(clBtnShadow), ToQColor(clBtnShadow));
        }
        if (InFocus)
            canvas.FrameRect(full.adjusted(4, 4, -4, -4), ToQColor(clBtnShadow));
    }

    // Caption and glyph in their content rectangle.
    TteBitmap glyph;
    PrepareGlyph(glyph);
    const QSize glyphSize = glyph.IsEmpty() ? QSize() : glyph.Rect().size();
    const QString caption = ShownCaption(glyphSize);
    const QRect content = ContentRect(glyphSize, caption);
    const QRect cell = GlyphCell(content, glyphSize);
    // The text gets the content rectangle minus the glyph cell, on the side Layout names.
    QRect text = content;
    if (!cell.isEmpty()) {
        switch (Layout) {
        case blGlyphRight: text.setRight(cell.left() - 1); break;
        case blGlyphTop: text.setTop(cell.bottom() + 1); break;
        case blGlyphBottom: text.setBottom(cell.top() - 1); break;
        default: text.setLeft(cell.right() + 1); break;
        }
    }
    QColor colour;
    canvas.Font = StateFont(colour);
    const unsigned lines = WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    if (skinned) {
        canvas.FontColor = colour;
        const unsigned align = Alignment == taCenter ? DT_CENTER : DT_RIGHT;
        theme->PaintButtonText(ButtonPush, canvas, object, MakeTextInfo(text, caption, align | DT_VCENTER | lines),
                               info);
    } else if (state == ButtonDisabled) {
        // Unskinned text is always centred in its rectangle; a disabled button draws it embossed.
        DrawEmbossedText(canvas, caption, text, DT_CENTER | DT_VCENTER | lines);
    } else {
        canvas.DrawText(caption, text, DT_CENTER | DT_VCENTER | lines, colour);
    }
    if (glyph.IsEmpty())
        return;
    // The glyph is centred in its cell.
    const QPoint at(cell.left() + (cell.width() - glyph.Width()) / 2,
                    cell.top() + (cell.height() - glyph.Height()) / 2);
    if (skinned) {
        // When skinned, the glyph and its position travel in the element info, so the theme draws
        // it.
        info.Glyph = &glyph;
        info.GlyphAt = at;
        theme->PaintButtonGlyph(ButtonPush, canvas, object, info);
    } else {
        glyph.Draw(canvas, at.x(), at.y());
    }
}

void TTeButton::FadeTo(bool mouseInControl)
{
    // Without effects, or when disabled or hidden, the flag simply changes and the button
    // repaints. Otherwise the look is painted before and after the change, and both looks go to
    // the engine in Slot.
    if (!FXEnabled || !isEnabled() || !isVisible()) {
        MouseInControl = mouseInControl;
        update();
        return;
    }
    TteBitmap before, after;
    PaintLook(before);
    MouseInControl = mouseInControl;
    PaintLook(after);
    after.SetAlpha(255);
    StartEffect(&EffectCanvas(), 0, 0, Slot, HoverFade, after, before);
}

void TTeButton::DoMouseEnter()
{
    FadeTo(true);
    if (OnMouseEnter)
        OnMouseEnter();
}

void TTeButton::DoMouseLeave()
{
    FadeTo(false);
    if (OnMouseLeave)
        OnMouseLeave();
}

void TTeButton::SetPressed(bool pressed)
{
    // The fade is stopped even when the state does not change. repaint draws at once rather than
    // queuing.
    StopEffect(Slot, false); // a press ends the fade where it is
    if (pressed != Pressed_) {
        Pressed_ = pressed;
        repaint();
    }
}

void TTeButton::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on an enabled button is handled. It takes the focus and starts tracking,
    // so a move or release can follow it.
    if (event->button() != Qt::LeftButton || !isEnabled())
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    Tracking = true;
    SetPressed(true);
}

void TTeButton::mouseMoveEvent(QMouseEvent *event)
{
    // While tracking, dragging out of the button shows it released, and dragging back in shows it
    // pressed again.
    if (Tracking)
        SetPressed(rect().contains(event->position().toPoint()));
}

void TTeButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !Tracking)
        return QWidget::mouseReleaseEvent(event);
    // Tracking ends on every left release, but only a release inside the button clicks. Releasing
    // outside cancels the press.
    Tracking = false;
    const bool inside = rect().contains(event->position().toPoint());
    SetPressed(false);
    if (inside)
        Click();
}

void TTeButton::keyPressEvent(QKeyEvent *event)
{
    // Space presses unless Alt is held, and auto-repeats are swallowed. Return, Enter and Escape
    // click only without modifiers, and Escape only when Cancel is set.
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
    if (event->key() == Qt::Key_Space && !(event->modifiers() & Qt::AltModifier)) {
        if (!event->isAutoRepeat())
            SetPressed(true);
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        Click();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape && Cancel) {
        Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTeButton::keyReleaseEvent(QKeyEvent *event)
{
    // The click comes on the space release, and only while the button is still pressed.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && Pressed_) {
        SetPressed(false);
        Click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

} // namespace quillon

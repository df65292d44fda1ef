/*
 * Shows a caption for other controls. It can pass keyboard focus to a linked control, resize to
 * fit its text, and change its font when the mouse hovers. The paint font comes from the theme
 * when the theme supports labels, and from the widget otherwise; FontOptions adjusts it in both
 * cases. TTeAdvancedLabel begins from its own default fonts and colours and asks the current theme
 * directly.
 */
#include "skin/controls/te_label.h"

#include <QMouseEvent>

#include <QRegularExpression>
#include <QShortcut>

#include <QFontMetrics>

namespace quillon {

void TTeLabel::SetFocusControl(QWidget *control)
{
    FocusControl_ = control;
    // The old shortcut is deleted on every call, so calling again with a new caption rebuilds the
    // accelerator and the accessible name.
    delete Accelerator;
    Accelerator = nullptr;
    if (!control)
        return;
    // The accessible name is the caption without its mnemonic marks and without one trailing
    // colon.
    control->setAccessibleName(PlainCaption(Caption_).remove(QRegularExpression(":$")));
    if (ShowAccelChar) {
        QPointer<QWidget> target = control;
        // The shortcut holds a QPointer, so it does nothing once the target has been destroyed or
        // while it is disabled.
        SetAccelerator(Accelerator, *this, Caption_, [target] {
            if (target && target->isEnabled())
                target->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

TTeLabel::TTeLabel(QWidget *parent) : TTeGraphicControl(parent) { resize(65, 17); }

void TTeLabel::SetCaption(const QString &caption)
{
    Caption_ = caption;
    SetFocusControl(FocusControl_);
    if (AutoSize)
        AdjustSize();
    update();
}

bool TTeLabel::Skinned() const { return IsThemedLabel(0, Binding.ThemeObject(), Binding.ThemeLink()); }

QFont TTeLabel::PaintFont(QColor &colour) const
{
    QFont font = this->font();
    colour = palette().color(QPalette::WindowText);
    if (Skinned()) {
        // The theme entry depends on state: disabled first; then hot, but only when HotTrack is
        // set and the mouse is over the label; otherwise normal.
        const int index = !isEnabled() ? 7 : HotTrack && MouseInControl ? 5 : 4;
        font = ThemeFontOf(*Binding.Theme(), index, Binding.ThemeObject(), colour);
    }
    FontOptions.ApplyTo(font, colour);
    return font;
}

unsigned TTeLabel::TextFlags() const
{
    unsigned flags = TextAlignFlags(Alignment);
    flags |= WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    // Vertical placement applies only to single-line text; wrapped text always starts at the top.
    if (!WordWrap)
        flags |= Layout == tlCenter ? DT_VCENTER : Layout == tlBottom ? DT_BOTTOM : DT_TOP;
    if (!ShowAccelChar)
        flags |= DT_NOPREFIX;
    return flags;
}

QSize TTeLabel::MeasuredSize() const
{
    QColor colour;
    const QFontMetrics metrics(PaintFont(colour));
    QString text = Caption_;
    // A space is added to an empty caption or a lone "&" so that the measured height is still one
    // line.
    if (text.isEmpty() || (ShowAccelChar && text == "&"))
        text += ' ';
    int flags = Qt::TextExpandTabs | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (ShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    // Wrapped text is measured within the current width; single-line text gets an effectively
    // unlimited width.
    const QRect room(0, 0, WordWrap ? width() : 100000, 100000);
    return metrics.boundingRect(room, flags, text).size();
}

void TTeLabel::AdjustSize()
{
    const QSize size = MeasuredSize();
    const int right = x() + width();
    // A right-justified label keeps its right edge. Example: x 10 and width 65 give right 75; a
    // measured width of 40 then moves x to 35.
    if (Alignment == taRightJustify)
        setGeometry(right - size.width(), y(), size.width(), size.height());
    else
        resize(size);
}

void TTeLabel::PaintControl(TteCanvas &canvas)
{
    const QRect r(0, 0, width(), height());
    if (!Transparent)
        canvas.FillRect(r, ToQColor(Color));
    QColor colour;
    canvas.Font = PaintFont(colour);
    if (Skinned()) {
        canvas.FontColor = colour;
        Binding.Theme()->PaintLabelText(0, canvas, Binding.ThemeObject(), MakeTextInfo(r, Caption_, TextFlags()),
                                        MakeElementInfo(r, isEnabled() ? 0 : 2));
        return;
    }
    if (!isEnabled()) {
        DrawEmbossedText(canvas, Caption_, r, TextFlags());
        return;
    }
    QRect text = r;
    canvas.DrawText(Caption_, text, TextFlags(), colour);
}

bool TTeLabel::event(QEvent *e)
{
    // A click counts only when the left button is released inside the label while it is enabled.
    // The event still goes on to the binding and the base class.
    if (e->type() == QEvent::MouseButtonRelease && OnClick) {
        const auto *mouse = static_cast<QMouseEvent *>(e);
        if (mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint()) && isEnabled())
            OnClick();
    }
    // The engine's messages; the toolkit repaints on enabling and font changes.
    return Binding.HandleEvent(e) || TTeGraphicControl::event(e);
}

void TTeLabel::DoMouseEnter()
{
    TTeGraphicControl::DoMouseEnter();
    // Only hot tracking makes the font depend on hover, so only then is a repaint needed.
    if (HotTrack)
        update();
}

void TTeLabel::DoMouseLeave()
{
    TTeGraphicControl::DoMouseLeave();
    if (HotTrack)
        update();
}

bool TTeAdvancedLabel::Skinned() const
{
    TteTheme *theme = TteThemeManager::Instance().CurrentTheme();
    // The current theme is asked directly: support for the label's own theme object or for
    // "default" is enough.
    return theme && (theme->SupportsLabel(0, Binding.ThemeObject()) || theme->SupportsLabel(0, "default"));
}

QFont TTeAdvancedLabel::PaintFont(QColor &colour) const
{
    const bool enabled = isEnabled();
    QFont font = enabled ? DefaultFont : DefaultDisabledFont;
    colour = enabled ? DefaultColor : DefaultDisabledColor;
    // AlwaysUseDefaultFont keeps the default font and colour in both looks; with a theme,
    // AlwaysGetFontColorFromTheme can still take the colour from the theme's entry.
    if (!Skinned()) {
        if (!AlwaysUseDefaultFont) {
            font = this->font();
            colour = palette().color(QPalette::WindowText);
        }
    } else {
        TteTheme *theme = TteThemeManager::Instance().CurrentTheme();
        const int index = enabled ? 4 : 7;
        if (!AlwaysUseDefaultFont) {
            font = ThemeFontOf(*theme, index, Binding.ThemeObject(), colour);
        } else if (AlwaysGetFontColorFromTheme) {
            colour = ToQColor(theme->Fonts[size_t(index)].Color);
        }
    }
    FontOptions.ApplyTo(font, colour);
    return font;
}

} // namespace quillon

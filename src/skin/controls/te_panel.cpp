/*
 * Paints a panel through the bound theme when the theme has a panel for this object; otherwise it
 * paints the control's bevels and border with a vertically centred caption. ClientRect makes the
 * same choice, so children sit inside whichever face is painted. Skinned is asked again on every
 * call, so a theme change picked up by the binding switches both painting and layout at the next
 * repaint.
 */
#include "skin/controls/te_panel.h"

#include <QFontMetrics>

namespace quillon {

TTePanel::TTePanel(QWidget *parent) : TTeControl(parent)
{
    // These bevel defaults apply only to the unskinned path; when skinned, PaintBorder skips the
    // base border entirely.
    SetBevelOuter(kbvRaised);
    SetBevelInner(kbvNone);
    SetBevelWidth(1);
}

bool TTePanel::Skinned() const { return IsThemedPanel(0, Binding.ThemeObject(), Binding.ThemeLink()); }

QRect TTePanel::ClientRect() const
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    if (!Skinned())
        return GetInnerRect();
    return Binding.Theme()->GetPanelContentRect(0, Binding.ThemeObject(), MakeElementInfo(full));
}

void TTePanel::PaintBorder(TteCanvas &canvas)
{
    if (!Skinned())
        TTeControl::PaintBorder(canvas); // the theme's panel is the whole face
}

void TTePanel::PaintClient(TteCanvas &canvas)
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    const unsigned align = TextAlignFlags(Alignment);
    if (!Skinned()) {
        TTeControl::PaintClient(canvas);
        canvas.Font = WorkingFont;
        QRect caption = GetInnerRect();
        canvas.DrawText(Caption, caption, align | DT_VCENTER | DT_SINGLELINE, palette().color(QPalette::WindowText));
        return;
    }
    TteTheme *theme = Binding.Theme();
    // The second argument is 0 when enabled and 1 when disabled. The same info is used for the
    // transparency test, the face and the caption.
    const TteElementInfo info = MakeElementInfo(full, isEnabled() ? 0 : 1);
    // A transparent theme panel gets the parent's background drawn first, so the parent shows
    // through the pixels the theme leaves uncovered.
    if (theme->PanelIsTransparent(0, Binding.ThemeObject(), info))
        DrawParentBackground(*this, canvas);
    theme->PaintPanel(0, canvas, Binding.ThemeObject(), info);
    if (Caption.isEmpty())
        return;
    canvas.Font = ThemeFontOf(*theme, isEnabled() ? 8 : 9, Binding.ThemeObject(), canvas.FontColor);
    // A line of the font's height, vertically centred.
    const int h = QFontMetrics(canvas.Font).height();
    // Worked example: height 30 and font height 14 give a caption rect with top (30 - 14) / 2 = 8,
    // inset 2 pixels on each side.
    const QRect caption(full.left() + 2, (full.height() - h) / 2, full.width() - 4, h);
    theme->PaintPanelText(0, canvas, Binding.ThemeObject(), MakeTextInfo(caption, Caption, align | DT_SINGLELINE),
                          info);
}

void TTeTransparentPanel::PaintClient(TteCanvas &canvas)
{
    if (Transparent)
        DrawParentBackground(*this, canvas);
    else
        canvas.FillRect(QRect(0, 0, PaintWidth(), PaintHeight()), ToQColor(Color));
}

} // namespace quillon

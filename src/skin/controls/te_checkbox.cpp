/*
 * Implements a check box with a caption. A mouse click, the space bar or the accelerator reaches
 * Toggle, which picks the next state and passes it to SetState; every change of State_ made here
 * goes through SetState, which notifies accessibility, fires OnClick and repaints. Skinned() is
 * asked on every paint and measure, so the box, caption, background and fonts come from the theme
 * when it answers and from classic drawing otherwise. BoxSize decides where BoxRect, CaptionRect
 * and MeasuredWidth put things. Pressed_ is set by a left press or a space press and cleared on
 * the matching release, which is where the toggle happens.
 */
#include "skin/controls/te_checkbox.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

namespace quillon {

TTeCheckBox::TTeCheckBox(QWidget *parent) : TTeControl(parent)
{
    resize(98, 20);
    Performance = kspDoubleBuffer;
    // Strong focus lets both Tab and a click give the box focus, and the space-bar handling below
    // needs focus.
    setFocusPolicy(Qt::StrongFocus);
}

void TTeCheckBox::SetCaption(const QString &caption)
{
    Caption_ = caption;
    // Each new caption is passed to SetAccelerator with Toggle as its action, so the accelerator
    // acts like a click.
    SetAccelerator(Accelerator, *this, caption, [this] { Toggle(); });
    update();
}

void TTeCheckBox::SetState(TTeCheckBoxState state)
{
    // Setting the current state again fires neither OnClick nor an accessibility event, so
    // SetChecked(true) twice notifies once.
    if (state == State_)
        return;
    State_ = state;
    if (QAccessible::isActive()) {
        QAccessible::State changes;
        // Both flags are marked as changed because the move may be between any two of the three
        // states.
        changes.checked = changes.checkStateMixed = true;
        QAccessibleStateChangeEvent changed(this, changes);
        QAccessible::updateAccessibility(&changed);
    }
    // OnClick fires for changes made from code as well, not only for user clicks.
    if (OnClick)
        OnClick();
    update();
}

void TTeCheckBox::Toggle()
{
    // With AllowGrayed the cycle is unchecked, mixed, checked, unchecked; without it unchecked and
    // checked alternate, and a mixed state set from code goes to checked.
    switch (State_) {
    case kcbsUnChecked: SetState(AllowGrayed ? kcbsMixed : kcbsChecked); break;
    case kcbsChecked: SetState(kcbsUnChecked); break;
    case kcbsMixed: SetState(kcbsChecked); break;
    }
}

bool TTeCheckBox::Skinned() const { return IsThemedCheckBox(0, Binding.ThemeObject(), Binding.ThemeLink()); }

int TTeCheckBox::StateCode() const
{
    // Disabled wins over pressed, pressed over hot; a checked box under a pressed mouse gives
    // CheckedNormal + 2.
    const int value = State_ == kcbsChecked ? CheckedNormal : State_ == kcbsMixed ? MixedNormal : UncheckedNormal;
    const int look = !isEnabled() ? 3 : Pressed_ ? 2 : MouseInControl ? 1 : 0;
    return value + look;
}

QSize TTeCheckBox::BoxSize() const
{
    // The classic box is a fixed 13 by 13, which the check-mark offsets in PaintClient fit inside.
    if (!Skinned())
        return QSize(13, 13);
    return Binding.Theme()->GetCheckBoxSize(CheckBoxKind, Binding.ThemeObject(), MakeElementInfo(rect()));
}

QRect TTeCheckBox::BoxRect() const
{
    const QSize box = BoxSize();
    // Right alignment puts the box at the right edge: width 98 with a 13-pixel box gives x = 85.
    const int x = Alignment == kalLeftJustify ? 0 : width() - box.width();
    // Centred vertically with integer division: height 20 and box 13 give y = 3.
    return QRect(QPoint(x, (height() - box.height()) / 2), box);
}

QFont TTeCheckBox::StateFont(QColor &colour) const
{
    QFont font = WorkingFont;
    colour = palette().color(QPalette::WindowText);
    if (Skinned()) {
        // normal 15, hot 17, pressed 16, focused 18, disabled 19
        const int index = !isEnabled() ? 19 : Pressed_ ? 16 : MouseInControl ? 17 : InFocus ? 18 : 15;
        font = ThemeFontOf(*Binding.Theme(), index, Binding.ThemeObject(), colour);
    }
    return font;
}

QRect TTeCheckBox::CaptionRect() const
{
    QColor colour;
    const QFontMetrics metrics(StateFont(colour));
    const QSize box = BoxSize();
    // Left-justified, the caption starts after the box and Spacing (13 + 5 = 18 classic);
    // right-justified, it starts at 2 and the box sits to its right.
    const int start = Alignment == kalLeftJustify ? box.width() + Spacing : 2;
    const QRect room(0, 0, width() - box.width() - 10, metrics.height());
    const int flags = Qt::TextShowMnemonic | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    // An empty caption is measured as one space, so the rect keeps a line's height and the focus
    // frame still has a size.
    const QRect measured = metrics.boundingRect(room, flags, Caption_.isEmpty() ? QStringLiteral(" ") : Caption_);
    return QRect(start, (height() - measured.height()) / 2, measured.width(), measured.height());
}

int TTeCheckBox::MeasuredWidth() const
{
    QColor colour;
    const QFontMetrics metrics(StateFont(colour));
    // No wrap flag and an empty rect give the caption's width on a single line.
    const int text = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, Caption_).width();
    // Room for the focus rectangle around the caption on both sides.
    return BoxSize().width() + Spacing + text + 4;
}

void TTeCheckBox::PaintClient(TteCanvas &canvas)
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    const bool skinned = Skinned();
    TteTheme *theme = Binding.Theme();
    const TteElementInfo info = MakeElementInfo(BoxRect(), uint8_t(StateCode()));
    // The themed box lets the theme decide whether the background shows through; the classic one
    // follows Transparent.
    if (skinned ? theme->CheckBoxIsTransparent(CheckBoxKind, "default", info) : Transparent)
        DrawParentBackground(*this, canvas);
    else
        canvas.FillRect(full, ToQColor(Color));

    const QRect box = BoxRect();
    if (skinned) {
        theme->PaintCheckBox(CheckBoxKind, canvas, Binding.ThemeObject(), info);
    } else {
        // The classic box: sunken, white inside, a check mark or a grey one.
        canvas.FillRect(box, ToQColor(isEnabled() ? clWindow : clBtnFace));
        canvas.FrameRect(box, ToQColor(clBtnShadow));
        if (State_ != kcbsUnChecked) {
            canvas.PenColor = ToQColor(State_ == kcbsMixed || !isEnabled() ? clGrayText : clWindowText);
            const QPoint o = box.topLeft();
            // Three polylines, each one pixel lower, make a check mark three pixels thick; mixed
            // or disabled draws it grey.
            for (int d = 0; d < 3; ++d)
                canvas.Polyline(QPolygon({o + QPoint(3, 5 + d), o + QPoint(5, 7 + d), o + QPoint(10, 2 + d)}));
        }
    }
    QColor colour;
    canvas.Font = StateFont(colour);
    const QRect caption = CaptionRect();
    const unsigned lines = WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    if (skinned) {
        canvas.FontColor = colour;
        theme->PaintCheckBoxText(CheckBoxKind, canvas, "default",
                                 MakeTextInfo(caption, Caption_, DT_LEFT | DT_VCENTER | lines), info);
    } else if (!isEnabled()) {
        // A disabled classic caption is drawn embossed instead of in the state colour.
        DrawEmbossedText(canvas, Caption_, caption, DT_LEFT | lines);
    } else {
        QRect text = caption;
        canvas.DrawText(Caption_, text, DT_LEFT | lines, colour);
    }
    // The focus frame lies two pixels outside the caption; MeasuredWidth's extra 4 pixels leave
    // room for it.
    if (InFocus)
        canvas.FrameRect(caption.adjusted(-2, -2, 2, 2), ToQColor(clBtnShadow));
}

void TTeCheckBox::DoMouseEnter()
{
    TTeControl::DoMouseEnter();
    // StateCode and StateFont read MouseInControl, so the hot look needs a repaint.
    update();
}

void TTeCheckBox::DoMouseLeave()
{
    TTeControl::DoMouseLeave();
    update();
}

void TTeCheckBox::mousePressEvent(QMouseEvent *event)
{
    // Other buttons, and any press while disabled, go to the toolkit untouched.
    if (event->button() != Qt::LeftButton || !isEnabled())
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    Pressed_ = true;
    update();
}

void TTeCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no press begun here, or from another button, is not a click.
    if (event->button() != Qt::LeftButton || !Pressed_)
        return QWidget::mouseReleaseEvent(event);
    Pressed_ = false;
    // Releasing outside the box cancels the click: nothing toggles.
    if (rect().contains(event->position().toPoint()))
        Toggle();
    update(); // outside: only the look changes back
}

void TTeCheckBox::keyPressEvent(QKeyEvent *event)
{
    // Alt+Space is left alone and auto-repeat is ignored, so holding the space bar presses once.
    if (event->key() == Qt::Key_Space && !(event->modifiers() & Qt::AltModifier) && !event->isAutoRepeat()) {
        Pressed_ = true;
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTeCheckBox::keyReleaseEvent(QKeyEvent *event)
{
    // Only a release that follows a space press toggles; a lone release changes nothing.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && Pressed_) {
        Pressed_ = false;
        Toggle();
        update();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

} // namespace quillon

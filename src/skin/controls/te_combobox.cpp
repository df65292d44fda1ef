/*
 * Provides two combo boxes that share one drop-down form and the same painting helpers.
 * TTeComboBox paints itself whole: the frame and button through PaintComboFrame, then the chosen
 * item through PaintListItemFace, or, in the editable style, a child QLineEdit whose typing is
 * completed from Items after a single-shot timer. TTeSComboBox keeps the toolkit's combo box and
 * swaps in the themed face and the engine's pop-up. Each box creates its TTeDropDownForm on its
 * first drop-down and reuses it. Open sizes and places the form; a click or key in it ends in
 * Take, which hides the form and then reports the index through OnTake, while hideEvent gives the
 * owner back the focus and calls OnClosed.
 */
#include "skin/controls/te_combobox.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

namespace quillon {

namespace {

// The frame and the drop-down button of a combo box; theme null: classic.
void PaintComboFrame(TteCanvas &canvas, TteTheme *theme, QRect full, QRect button, int state, int buttonState,
                     uint8_t buttonKind)
{
    // A non-null theme draws everything itself: the box and the button of the kind passed in.
    if (theme) {
        theme->PaintEdit(EditKind, canvas, "default", MakeElementInfo(full, uint8_t(state)));
        theme->PaintEditButton(buttonKind, canvas, "default",
                               MakeElementInfo(button, 0, MakeKindState(uint8_t(buttonState), 0)));
        return;
    }
    // Classic: a sunken box and a raised push button with a black arrow,
    // flat while dropped down.
    DrawSunkenBox(canvas, full, state != EditDisabled);
    canvas.FillRect(button, ToQColor(clBtnFace));
    // While the list is dropped down, the button is drawn flat with a single shadow-coloured
    // frame.
    if (buttonState == EditButtonDropped) {
        canvas.FrameRect(button, ToQColor(clBtnShadow));
    } else {
        // Two nested 3D frames make the raised button: an outer face/dark-shadow frame and an
        // inner highlight/shadow one.
        Frame3D(canvas, button, ToQColor(clBtnFace), ToQColor(cl3DDkShadow));
        Frame3D(canvas, button.adjusted(1, 1, -1, -1), ToQColor(clBtnHighlight), ToQColor(clBtnShadow));
    }
    // When dropped, the arrow moves one pixel right and down so the button looks pushed in.
    const QPoint c = button.center() + (buttonState == EditButtonDropped ? QPoint(1, 1) : QPoint());
    const QColor arrow = ToQColor(buttonState == EditButtonDisabled ? clGrayText : clBtnText);
    // Four rows 7, 5, 3 and 1 pixels wide, each one lower and one further right, form a
    // down-pointing triangle centred on c.
    for (int row = 0; row < 4; ++row)
        canvas.FillRect(QRect(c.x() - 3 + row, c.y() - 1 + row, 7 - 2 * row, 1), arrow);
}

// The theme's states of a combo box and of its drop-down button.
int boxState(const QWidget &box, bool hot)
{
    // Disabled wins, then hot, then focus, so a focused box under the pointer shows as hot.
    return !box.isEnabled() ? EditDisabled : hot ? EditHot : box.hasFocus() ? EditFocused : EditNormal;
}

int buttonState(const QWidget &box, bool dropped, bool overButton)
{
    // Disabled wins, then dropped down, then the pointer over the button.
    return !box.isEnabled() ? EditButtonDisabled
           : dropped        ? EditButtonDropped
           : overButton     ? EditButtonHot
                            : EditButtonNormal;
}

} // namespace

// ---- The drop-down

TTeDropDownForm::TTeDropDownForm(QWidget &owner)
    : QWidget(&owner, Qt::Popup | Qt::FramelessWindowHint), Owner(owner), List_(new TTeListBox(this))
{
    setAttribute(Qt::WA_NoMouseReplay); // the click that closes the list goes nowhere else
    // The list never takes focus, so keys go to the form's keyPressEvent.
    List_->setFocusPolicy(Qt::NoFocus);
    List_->SelectionFollowsPointer = true;
    // Clicking an item takes it at once.
    List_->OnItemClick = [this](int index) { Take(index); };
}

QRect TTeDropDownForm::Placement(QRect box, QSize list, QRect workArea)
{
    // Prefer just below the box.
    QRect place(QPoint(box.left(), box.bottom() + 1), list);
    // If it would pass the work area's bottom, flip it to end just above the box: a box at y 700
    // to 720 with a 150-pixel list and the bottom at 767 puts the list at 550 to 699.
    if (place.bottom() > workArea.bottom())
        place.moveBottom(box.top() - 1);
    // Slide it left so its right edge stays on the work area.
    if (place.right() > workArea.right())
        place.moveRight(workArea.right());
    return place;
}

void TTeDropDownForm::Open(const QStringList &items, int index, int dropDownCount, int itemHeight,
                           TteCustomThemeLink *link)
{
    List_->Binding.SetThemeLink(link);
    const int count = int(items.size());
    // Example: 3 items with dropDownCount 8 give 3 rows; 0 items or 20 items give 8 rows.
    const int rows = count > 0 && count < dropDownCount ? count : dropDownCount;
    List_->ItemHeight = itemHeight;
    List_->setFont(Owner.font());
    // A temporary height of 100 lets the frame's thickness be read as the list's height minus
    // ItemArea's height.
    List_->resize(Owner.width(), 100);
    // Items is set before measuring so WidthForItems can see the texts.
    List_->Items = items;
    const QRect inner = List_->ItemArea();
    const int frame = List_->height() - inner.height();
    // As wide as the box, or wider when an item would not show whole.
    const QSize size(std::max(Owner.width(), List_->WidthForItems(rows)), rows * itemHeight + frame);
    // Falls back to the primary screen when the owner has none.
    QScreen *screen = Owner.screen() ? Owner.screen() : QGuiApplication::primaryScreen();
    const QRect box(Owner.mapToGlobal(QPoint(0, 0)), Owner.size());
    // Placed with its shadow, which must stay on the work area too.
    const QSize shadow(TTeDropShadow::Size, TTeDropShadow::Size);
    // The list size plus the shadow is placed, so the shadow fits too; the form is then set around
    // a face of the list's own size at that spot.
    Shadow.Place(*this, QRect(Placement(box, size + shadow, screen->availableGeometry()).topLeft(), size));
    List_->setGeometry(Shadow.Face());
    List_->SetItems(items);
    // A negative index highlights the first item when there is one; an empty list highlights
    // nothing.
    List_->SetItemIndex(index >= 0 ? index : (count > 0 ? 0 : -1));
    show();
    raise();
    // Activating the pop-up gives it the keyboard.
    activateWindow();
}

void TTeDropDownForm::Take(int index)
{
    // Hiding first runs hideEvent (focus back to the owner, OnClosed) before OnTake sees the
    // choice; index -1 only closes.
    hide();
    if (OnTake && index >= 0)
        OnTake(index);
}

void TTeDropDownForm::keyPressEvent(QKeyEvent *event)
{
    TTeListBox &list = *List_;
    // last is -1 for an empty list.
    const int last = int(list.Items.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Take(list.ItemIndex()); return;
    case Qt::Key_F4:
        // F4 closes and Alt+F4 is swallowed; neither reaches the toolkit.
        if (!(event->modifiers() & Qt::AltModifier))
            hide();
        return;
    case Qt::Key_Up:
        // Alt+Up or Alt+Down takes the highlighted item and closes.
        if (event->modifiers() & Qt::AltModifier)
            return Take(list.ItemIndex());
        list.SetItemIndex(std::max(0, list.ItemIndex() - 1));
        return;
    case Qt::Key_Down:
        if (event->modifiers() & Qt::AltModifier)
            return Take(list.ItemIndex());
        list.SetItemIndex(std::min(last, list.ItemIndex() + 1));
        return;
    case Qt::Key_Home: list.SetItemIndex(0); return;
    case Qt::Key_End: list.SetItemIndex(last); return;
    // Pages move by VisibleRows - 1 so one row stays in view: 8 rows from index 10 goes to 3.
    case Qt::Key_PageUp: list.SetItemIndex(std::max(0, list.ItemIndex() - list.VisibleRows() + 1)); return;
    case Qt::Key_PageDown: list.SetItemIndex(std::min(last, list.ItemIndex() + list.VisibleRows() - 1)); return;
    default: QWidget::keyPressEvent(event);
    }
}

void TTeDropDownForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the shadow is painted here; the list child paints itself.
    Shadow.Paint(painter);
}

void TTeDropDownForm::mousePressEvent(QMouseEvent *event)
{
    // Clicks outside the window already close it as a Qt::Popup; this handles clicks on the form's
    // own shadow.
    if (!Shadow.Face().contains(event->position().toPoint()))
        hide(); // the shadow is outside the list
}

void TTeDropDownForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The box gets the keyboard back and shows itself closed. Without a
    // window manager nobody hands the keyboard back to the box's window
    // when the list goes; with one this changes nothing.
    Owner.window()->activateWindow();
    // The focus comes back with the pop-up reason before OnClosed runs.
    Owner.setFocus(Qt::PopupFocusReason);
    Owner.update();
    if (OnClosed)
        OnClosed();
}

// ---- The engine combo box

TTeComboBox::TTeComboBox(QWidget *parent) : TTeControl(parent)
{
    resize(145, 21);
    Performance = kspDoubleBuffer;
    Color = clWindow;
    setFocusPolicy(Qt::StrongFocus);
    // Tracking without a pressed button lets mouseMoveEvent keep OverButton current.
    setMouseTracking(true);
    // Style_ starts as kcsDropDown, so this call is not skipped and runs the list branch.
    SetComboStyle(kcsDropDownList);
}

TTeComboBox::~TTeComboBox() = default;

void TTeComboBox::SetComboStyle(TTeComboStyle style)
{
    if (style == Style_)
        return;
    Style_ = style;
    if (style == kcsDropDownList) {
        // The focus proxy is dropped before the editor it points to is deleted.
        setFocusProxy(nullptr);
        delete CompleteTimer;
        // Nulling both makes the Edit and CompleteTimer checks elsewhere see the list style.
        CompleteTimer = nullptr;
        delete Edit;
        Edit = nullptr;
    } else {
        // The editable box: a clear line edit over the text area; typing
        // completes from the items after 100 ms of quiet.
        Edit = new QLineEdit(this);
        Edit->setFrame(false);
        QPalette p = Edit->palette();
        // A transparent base lets the painted frame show through the editor.
        p.setColor(QPalette::Base, Qt::transparent);
        Edit->setPalette(p);
        Edit->setGeometry(TextRect());
        Edit->setReadOnly(ReadOnly); // set ReadOnly before the style
        setFocusProxy(Edit);
        CompleteTimer = new QTimer(this);
        CompleteTimer->setSingleShot(true);
        CompleteTimer->setInterval(100);
        // Each edit restarts the single-shot timer, so completion runs 100 ms after the last
        // keystroke.
        connect(CompleteTimer, &QTimer::timeout, this, [this] { CheckCompletion(); });
        // textEdited fires only for user typing, not setText, so the completion's own setText does
        // not start the timer again.
        connect(Edit, &QLineEdit::textEdited, this, [this] {
            if (AutoComplete)
                CompleteTimer->start();
        });
        Edit->show();
    }
    update();
}

void TTeComboBox::SetItems(const QStringList &items)
{
    Items = items;
    // An index past the new list becomes -1; one still in range is kept even if another item now
    // sits there.
    if (ItemIndex_ >= int(Items.size()))
        SetItemIndex(-1);
    update();
}

void TTeComboBox::SetItemIndex(int index)
{
    // Clamped to -1 ... count-1: 7 with 5 items gives 4, -5 gives -1, and an empty list always
    // gives -1.
    const int next = std::clamp(index, -1, int(Items.size()) - 1);
    // The editor is rewritten even when the index is unchanged, so choosing the same item again
    // restores text the user typed over.
    if (Edit && next >= 0)
        Edit->setText(Items[next]);
    if (next == ItemIndex_)
        return;
    ItemIndex_ = next;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, Text());
        QAccessible::updateAccessibility(&changed);
    }
    if (OnChange)
        OnChange();
}

QString TTeComboBox::Text() const
{
    if (Edit)
        return Edit->text();
    // In the list style the text is the chosen item, or empty with none.
    return ItemIndex_ >= 0 ? Items[ItemIndex_] : QString();
}

void TTeComboBox::SetText(const QString &text)
{
    if (Edit) {
        Edit->setText(text);
        return;
    }
    // Text not among the items gives indexOf -1, so no item is chosen.
    SetItemIndex(int(Items.indexOf(text)));
}

void TTeComboBox::CheckCompletion()
{
    const QString text = Edit->text();
    // Text equal to the last check ignoring case, and no longer, needs no completion.
    if (text.size() <= LastChecked.size() && text.compare(LastChecked, Qt::CaseInsensitive) == 0) {
        LastChecked = text;
        return;
    }
    // Shorter text means a deletion, which is never completed.
    if (text.size() < LastChecked.size()) {
        LastChecked = text; // deleting does not complete
        return;
    }
    LastChecked = text;
    // The first item that starts with the text wins: typing "ap" among "Apple" and "Apricot" shows
    // "Apple" with "ple" selected, so further typing replaces the suggestion.
    for (int i = 0; i < int(Items.size()); ++i)
        if (Items[i].startsWith(text, Qt::CaseInsensitive)) {
            SetItemIndex(i);
            Edit->setText(Items[i]);
            Edit->setSelection(int(text.size()), int(Items[i].size() - text.size()));
            if (OnMatch)
                OnMatch();
            return;
        }
    // Reached only when no item starts with the text.
    if (OnNotInList)
        OnNotInList();
}

bool TTeComboBox::DroppedDown() const { return Form && Form->isVisible(); }

void TTeComboBox::DropDown()
{
    // Closing first means an open list is closed and opened again afresh.
    CloseUp();
    if (OnDropDown)
        OnDropDown();
    // The form is made once, parented to this box, and reused.
    if (!Form) {
        Form = new TTeDropDownForm(*this);
        Form->OnTake = [this](int index) {
            // OnAllowChange may refuse the index, yet OnListBoxClick fires either way.
            if (!OnAllowChange || OnAllowChange(index))
                SetItemIndex(index);
            if (OnListBoxClick)
                OnListBoxClick();
        };
        Form->OnClosed = [this] {
            if (OnCloseUp)
                OnCloseUp();
        };
    }
    Form->Open(Items, ItemIndex_, DropDownCount, ItemHeight, Binding.ThemeLink());
    // Repaints so the button shows its dropped-down state.
    update();
}

void TTeComboBox::CloseUp()
{
    if (DroppedDown())
        Form->hide();
}

bool TTeComboBox::Skinned() const { return IsThemedEdit(EditKind, "default", Binding.ThemeLink()); }

QRect TTeComboBox::ButtonRect() const
{
    const int w = PaintWidth(), h = PaintHeight();
    // The button is ScrollThumbMetric wide but never wider than the box less its 1-pixel borders.
    const int size = std::min(ScrollThumbMetric, std::max(0, w - 2));
    return ButtonAlign == cbaRight ? QRect(w - 1 - size, 1, size, h - 2) : QRect(1, 1, size, h - 2);
}

QRect TTeComboBox::TextRect() const
{
    // The text sits 3 pixels inside each edge, minus the button's width less one pixel on the
    // button's side.
    QRect text = QRect(0, 0, PaintWidth(), PaintHeight()).adjusted(3, 3, -3, -3);
    const int button = ButtonRect().width();
    return ButtonAlign == cbaRight ? text.adjusted(0, 0, -button + 1, 0) : text.adjusted(button - 1, 0, 0, 0);
}

int TTeComboBox::StateCode() const { return boxState(*this, MouseInControl); }

int TTeComboBox::ButtonStateCode() const { return buttonState(*this, DroppedDown(), OverButton); }

QFont TTeComboBox::StateFont(QColor &colour) const
{
    QFont font = WorkingFont;
    colour = ToQColor(isEnabled() ? clWindowText : clGrayText);
    if (Skinned()) {
        // normal 29, focused 30, hot 31, disabled 32
        const int index = !isEnabled() ? 32 : hasFocus() ? 30 : MouseInControl ? 31 : 29;
        font = ThemeFontOf(*Binding.Theme(), index, Binding.ThemeObject(), colour);
    }
    // FontOptions is applied after the theme, so its settings win.
    FontOptions.ApplyTo(font, colour);
    return font;
}

void TTeComboBox::PaintClient(TteCanvas &canvas)
{
    const QRect full(0, 0, PaintWidth(), PaintHeight());
    const bool skinned = Skinned();
    // A null theme makes PaintComboFrame draw the classic look.
    TteTheme *theme = skinned ? Binding.Theme() : nullptr;
    PaintComboFrame(canvas, theme, full, ButtonRect(), StateCode(), ButtonStateCode(),
                    ButtonAlign == cbaRight ? ComboKind : ComboKind - 1);
    if (Edit)
        return; // the line edit writes the text
    QColor colour;
    const QFont font = StateFont(colour);
    const QRect text = TextRect();
    if (ItemIndex_ >= 0) {
        // The item's face follows the list-box theme, apart from the edit theme, and shows as
        // selected while the box has focus.
        TteTheme *listTheme = IsThemedListBox(0, "default", Binding.ThemeLink()) ? Binding.Theme() : nullptr;
        PaintListItemFace(canvas, listTheme, "default", text, Items[ItemIndex_], hasFocus() ? lfSelected : lfNormal,
                          font);
    }
    // Only the classic look draws a focus rectangle; a themed box shows focus through its state.
    if (!skinned && hasFocus()) {
        DrawFocusRect(canvas, text, ToQColor(clWindowText));
    }
}

void TTeComboBox::resizeEvent(QResizeEvent *event)
{
    TTeControl::resizeEvent(event);
    // Keeps the editor over the text area at every size.
    if (Edit)
        Edit->setGeometry(TextRect());
}

void TTeComboBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return TTeControl::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    DropDown(); // a press while the list shows closes the list and goes no further
}

void TTeComboBox::mouseMoveEvent(QMouseEvent *event)
{
    // Repaints only when the pointer crosses the button's edge.
    const bool over = ButtonRect().contains(event->position().toPoint());
    if (over != OverButton) {
        OverButton = over;
        update();
    }
    TTeControl::mouseMoveEvent(event);
}

void TTeComboBox::DoMouseLeave()
{
    TTeControl::DoMouseLeave();
    // Leaving the box also clears the button's hot state.
    OverButton = false;
    update();
}

void TTeComboBox::keyPressEvent(QKeyEvent *event)
{
    // last is -1 when there are no items; the guards keep the moves off an empty list.
    const int last = int(Items.size()) - 1;
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_F4: DropDown(); return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (alt)
            return DropDown();
        if (last >= 0)
            SetItemIndex(std::max(0, ItemIndex_ - 1));
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (alt)
            return DropDown();
        if (last >= 0)
            SetItemIndex(std::min(last, ItemIndex_ + 1));
        return;
    case Qt::Key_Home:
        if (last >= 0)
            SetItemIndex(0);
        return;
    case Qt::Key_End: SetItemIndex(last); return;
    case Qt::Key_PageUp:
        if (last >= 0)
            SetItemIndex(std::max(0, ItemIndex_ - DropDownCount + 1));
        return;
    case Qt::Key_PageDown:
        if (last >= 0)
            SetItemIndex(std::min(last, ItemIndex_ + DropDownCount - 1));
        return;
    default: break;
    }
    // A letter chooses the next item that starts with it.
    const QString typed = event->text();
    // In the list style only, a printable key without Alt or Ctrl picks an item by its first
    // letter.
    if (!Edit && !typed.isEmpty() && typed[0].isPrint() && !alt && !(event->modifiers() & Qt::ControlModifier)) {
        for (int step = 1; step <= int(Items.size()); ++step) {
            // The search starts after the current item and wraps, so the current one is checked
            // last: with 4 items at index 2 it tries 3, 0, 1, 2, and a repeated letter cycles
            // through matches.
            const int i = (ItemIndex_ + step + int(Items.size())) % int(Items.size());
            if (Items[i].startsWith(typed, Qt::CaseInsensitive)) {
                SetItemIndex(i);
                break;
            }
        }
        return;
    }
    TTeControl::keyPressEvent(event);
}

void TTeComboBox::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units; smaller deltas round to 0 and do nothing. A positive delta
    // (scrolling up) moves to an earlier item.
    const int notches = event->angleDelta().y() / 120;
    if (hasFocus() && notches != 0 && !Items.isEmpty())
        SetItemIndex(std::clamp(ItemIndex_ - notches, 0, int(Items.size()) - 1));
    // The wheel is always accepted, so it never scrolls a parent.
    event->accept();
}

bool TTeComboBox::event(QEvent *e)
{
    // The engine's messages; the toolkit repaints on enabling and focus.
    return Binding.HandleEvent(e) || TTeControl::event(e);
}

// ---- The toolkit's combo box with the theme's face

TTeSComboBox::TTeSComboBox(QWidget *parent) : QComboBox(parent)
{
    setMouseTracking(true);
    // Hover events reach event(), where they set MouseInControl.
    setAttribute(Qt::WA_Hover);
}

TTeSComboBox::~TTeSComboBox() = default;

bool TTeSComboBox::Skinned() const { return IsThemedEdit(EditKind, "default", Binding.ThemeLink()); }

QRect TTeSComboBox::ButtonRect() const { return QRect(width() - 2 - 15, 2, 15, height() - 4); }

int TTeSComboBox::StateCode() const { return boxState(*this, MouseInControl); }

int TTeSComboBox::ButtonStateCode() const { return buttonState(*this, DroppedDown(), OverButton); }

bool TTeSComboBox::DroppedDown() const { return Form && Form->isVisible(); }

void TTeSComboBox::showPopup()
{
    // The form is made on the first drop-down and reused.
    if (!Form) {
        Form = new TTeDropDownForm(*this);
        Form->OnTake = [this](int index) {
            // Emits the signals that follow a user's choice in the toolkit's combo box.
            setCurrentIndex(index);
            emit activated(index);
            emit textActivated(itemText(index));
        };
    }
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    // Rows are at least 15 pixels high, else one text line plus 2.
    const int rowHeight = std::max(15, fontMetrics().height() + 2);
    Form->Open(items, currentIndex(), DropDownCount, rowHeight, Binding.ThemeLink());
    update();
}

void TTeSComboBox::hidePopup()
{
    if (DroppedDown())
        Form->hide();
}

void TTeSComboBox::PaintFace(TteCanvas &canvas)
{
    TteTheme *theme = Skinned() ? Binding.Theme() : nullptr;
    // This box always has its button on the right, so the kind is always ComboKind.
    PaintComboFrame(canvas, theme, rect(), ButtonRect(), StateCode(), ButtonStateCode(), ComboKind);
    // With no current item only the frame is drawn.
    if (currentIndex() < 0)
        return;
    // The text runs from the 2-pixel border up to the button.
    const QRect text(2, 2, ButtonRect().left() - 2, height() - 4);
    TteTheme *listTheme = IsThemedListBox(0, "default", Binding.ThemeLink()) ? Binding.Theme() : nullptr;
    PaintListItemFace(canvas, listTheme, "default", text.adjusted(0, 1, 0, -1), currentText(),
                      hasFocus() ? lfSelected : lfNormal, font(), 1); // the narrow boxes need every pixel
    if (!theme && hasFocus()) {
        DrawFocusRect(canvas, text.adjusted(0, 1, 0, -1), ToQColor(clWindowText));
    }
}

void TTeSComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ShowPainted(painter, rect(), [this](TteCanvas &canvas) { PaintFace(canvas); });
}

void TTeSComboBox::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = ButtonRect().contains(event->position().toPoint());
    if (over != OverButton) {
        OverButton = over;
        // Only the button's look changes, so only its rect is repainted.
        update(ButtonRect());
    }
    QComboBox::mouseMoveEvent(event);
}

bool TTeSComboBox::event(QEvent *e)
{
    if (Binding.HandleEvent(e))
        return true;
    // The toolkit repaints on enabling and focus; the hover is the skin's.
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) {
        MouseInControl = e->type() == QEvent::HoverEnter;
        // Leaving the box clears the button's hot state; entering keeps whatever it was.
        OverButton = OverButton && MouseInControl;
        update();
    }
    return QComboBox::event(e);
}

} // namespace quillon

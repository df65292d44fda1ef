/*
 * Supplies accessibility interfaces for the engine's own controls. A factory, installed once, maps
 * each recognised widget type to an AccessibleControl whose behaviour is filled in by lambdas
 * (name, value, state, action, numeric range, read-only text). It returns null for other objects,
 * so the toolkit's own interfaces apply to them. Painted pieces that are no widgets (list items, a
 * framed window's caption buttons) appear as AccessiblePart children: created lazily, registered
 * with QAccessible, owned by their control and rebuilt when their count changes.
 */
#include "skin/controls/te_accessible.h"

#include "skin/controls/te_checkbox.h"
#include "skin/controls/te_frame_host.h"
#include "skin/controls/te_combobox.h"
#include "skin/controls/te_extctrls.h"
#include "skin/controls/te_groupbox.h"
#include "skin/controls/te_label.h"
#include "skin/controls/te_panel.h"

#include <QAccessibleWidget>
#include <QDialog>

#include <memory>
#include <mutex>
#include <optional>

namespace quillon {

namespace {

// One interface for every engine control: the role, and what the control
// tells of its name, value, state and actions.
// A part of a control that is no widget of its own (a list's item, a
// caption button): a name, a role, a place, a state and, for some, a press.
class AccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Parent is not owned; the AccessibleControl that made the part deletes it.
    AccessiblePart(QAccessibleInterface *parent, QAccessible::Role role) : Parent(parent), Role(role) {}

    std::function<QString()> NameOf;
    std::function<QRect()> RectOf; // in the parent widget's coordinates
    std::function<void(QAccessible::State &)> StateOf;
    std::function<void()> Press;

    // A part is valid only while its parent interface is.
    bool isValid() const override { return Parent && Parent->isValid(); }
    // There is no QObject behind a part, so the window and the position come through the parent.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Parent->window(); }
    QAccessibleInterface *parent() const override { return Parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // Only the Name text is answered; every other kind of text is empty.
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name && NameOf ? NameOf() : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    // RectOf gives the part's place in the owner widget's coordinates, which is mapped to screen
    // coordinates here. The rectangle is empty when the parent has no widget or the part no
    // RectOf.
    QRect rect() const override
    {
        auto *owner = qobject_cast<QWidget *>(Parent->object());
        if (!owner || !RectOf)
            return QRect();
        const QRect r = RectOf();
        return QRect(owner->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return Role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (StateOf)
            StateOf(s);
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The action interface is offered only to parts that have a Press.
        return t == QAccessible::ActionInterface && Press ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return Press ? QStringList{pressAction()} : QStringList(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && Press)
            Press();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAccessibleInterface *Parent;
    QAccessible::Role Role;
};

// One interface for every engine control: the role, and what the control
// tells of its name, value, state and actions; a read-only text where the
// control shows one (a combo box's choice, a progress bar's percentage), and
// parts that are no widgets of their own after its child widgets.
class AccessibleControl : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    AccessibleControl(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    ~AccessibleControl() override
    {
        // The parts were registered, so they are released through their unique ids rather than
        // deleted directly.
        for (QAccessibleInterface *part : Parts)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    }

    std::function<QString()> NameOf, ValueOf, TextOf;
    std::function<void(QAccessible::State &)> StateOf;
    QString DefaultAction;
    std::function<void()> Act;
    std::function<int()> Number, Min, Max; // a numeric value and its range (scrolling)
    std::function<void(int)> SetNumber;
    // A widget shown elsewhere that belongs to this control: a combo box's
    // open list, a popup the application's own tree leaves out.
    std::function<QWidget *()> Owned;
    // The parts as they are now: made again whenever their number changes.
    std::function<int()> PartCount;
    std::function<void(AccessiblePart &, int index)> DescribePart;
    // The role given to every part: ListItem by default, Button for a window's caption buttons.
    QAccessible::Role PartRole = QAccessible::ListItem;

    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget itself wins over NameOf.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && NameOf)
            return NameOf();
        if (t == QAccessible::Value && ValueOf)
            return ValueOf();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override
    {
        // Children come in this order: the widget children, then the owned widget while it is
        // visible, then the parts. For example, 2 widgets, an open list and 3 items give 6
        // children, with the first item at index 3.
        return QAccessibleWidget::childCount() + (OwnedNow() ? 1 : 0) + (PartCount ? PartCount() : 0);
    }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        index -= widgets;
        if (QWidget *owned = OwnedNow()) {
            if (index == 0)
                return QAccessible::queryAccessibleInterface(owned);
            --index;
        }
        // The index is checked against the current PartCount before the parts are made.
        if (!PartCount || index < 0 || index >= PartCount())
            return nullptr;
        // Parts are made lazily on the first query, which is const, hence the cast.
        const_cast<AccessibleControl *>(this)->MakeParts();
        return Parts[size_t(index)];
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        QWidget *owned = OwnedNow();
        if (owned && child && child->object() == owned)
            return widgets;
        // Part indexes mirror child(): the widget count, plus one for a visible owned widget, plus
        // the part's position.
        for (size_t i = 0; i < Parts.size(); ++i)
            if (Parts[i] == child)
                return widgets + (owned ? 1 : 0) + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    // A label names its control, and the control knows its label.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        // Labelled: a label points to its FocusControl. Label: among the direct children of this
        // widget's parent, every TTeLabel whose FocusControl is this widget.
        auto found = QAccessibleWidget::relations(match);
        if (auto *l = qobject_cast<TTeLabel *>(widget()); l && l->FocusControl() && (match & QAccessible::Labelled))
            found.append({QAccessible::queryAccessibleInterface(l->FocusControl()), QAccessible::Labelled});
        if ((match & QAccessible::Label) && widget()->parentWidget())
            for (auto *l : widget()->parentWidget()->findChildren<TTeLabel *>(Qt::FindDirectChildrenOnly))
                if (l->FocusControl() == widget())
                    found.append({QAccessible::queryAccessibleInterface(l), QAccessible::Label});
        return found;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (StateOf)
            StateOf(s);
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (!DefaultAction.isEmpty())
            names.prepend(DefaultAction);
        return names;
    }
    void doAction(const QString &action) override
    {
        // The default action runs only while the widget is enabled; other names go to the base
        // class.
        if (action == DefaultAction && Act && widget()->isEnabled())
            Act();
        else
            QAccessibleWidget::doAction(action);
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // A value that cannot be set (a progress bar's) is offered to be
        // read, and refuses to be set; it offers no increase and decrease.
        if (t == QAccessible::ValueInterface && Number)
            return static_cast<QAccessibleValueInterface *>(this);
        // The text interface is offered only to controls with a TextOf.
        if (t == QAccessible::TextInterface && TextOf)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The value.
    QVariant currentValue() const override { return Number ? Number() : 0; }
    void setCurrentValue(const QVariant &value) override
    {
        // The value is clamped to the range, and a missing bound counts as 0. For example, a
        // scroll bar with Min 0 and Max 100 asked for 150 moves to 100.
        if (SetNumber && widget()->isEnabled())
            SetNumber(std::clamp(value.toInt(), Min ? Min() : 0, Max ? Max() : 0));
    }
    QVariant maximumValue() const override { return Max ? Max() : 0; }
    QVariant minimumValue() const override { return Min ? Min() : 0; }
    // The step is 1 only where the value can be set, else 0.
    QVariant minimumStepSize() const override { return SetNumber ? 1 : 0; }
    // The read-only text.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Slices the current text; for "43%", start 0 and end 2 give "43".
    QString text(int start, int end) const override { return TextOf().mid(start, end - start); }
    int characterCount() const override { return int(TextOf().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // There are no attributes: one empty run covers the whole text.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QWidget *OwnedNow() const
    {
        // Only a visible owned widget counts, so a closed drop-down list is no child.
        QWidget *owned = Owned ? Owned() : nullptr;
        return owned && owned->isVisible() ? owned : nullptr;
    }
    void MakeParts()
    {
        const int n = PartCount();
        // The same count keeps the existing parts; their lambdas read the current data by index.
        if (int(Parts.size()) == n) {
            return;
        }
        // The old parts are released before the new ones are made, so that their ids go with them.
        for (QAccessibleInterface *part : Parts)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
        Parts.clear();
        for (int i = 0; i < n; ++i) {
            auto *part = new AccessiblePart(this, PartRole);
            DescribePart(*part, i);
            // Registering gives each part the id it needs for its later release and for clients.
            QAccessible::registerAccessibleInterface(part);
            Parts.push_back(part);
        }
    }

    std::vector<AccessiblePart *> Parts;
};

QAccessibleInterface *describe(QObject *object)
{
    // Objects that are no widgets get null.
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    // A framed window is checked before any control type.
    if (w->isWindow() && FrameHostOf(w)) {
        // A window in our frame: a frame (a dialog for dialogs), with the
        // caption's painted buttons after its widgets.
        auto *a = new AccessibleControl(w, qobject_cast<QDialog *>(w) ? QAccessible::Dialog : QAccessible::Window);
        a->NameOf = [w] { return w->windowTitle(); };
        a->PartRole = QAccessible::Button;
        a->PartCount = [w] {
            TTeFrameHost *frame = FrameHostOf(w);
            // The caption buttons are counted again at each query, so MakeParts notices a change.
            return frame ? int(frame->FrameButtons().size()) : 0;
        };
        a->DescribePart = [w](AccessiblePart &button, int index) {
            // The guard lets a part that outlives its window answer empty rather than touch a
            // deleted widget.
            QPointer<QWidget> alive(w);
            const auto buttonAt = [alive, index]() -> std::optional<TTeFrameButton> {
                TTeFrameHost *frame = alive ? FrameHostOf(alive) : nullptr;
                if (!frame)
                    return std::nullopt;
                // The buttons are read afresh on each call, so a part follows whatever button is
                // now at its index; past the end, it has none.
                const std::vector<TTeFrameButton> buttons = frame->FrameButtons();
                if (index >= int(buttons.size()))
                    return std::nullopt;
                return buttons[size_t(index)];
            };
            button.NameOf = [buttonAt] { return buttonAt() ? buttonAt()->Name : QString(); };
            button.RectOf = [buttonAt] { return buttonAt() ? buttonAt()->Rect : QRect(); };
            button.Press = [alive, buttonAt] {
                // The window is checked again at the moment of the press.
                if (const auto b = buttonAt(); b && alive)
                    FrameHostOf(alive)->PressFrameButton(b->Hit);
            };
        };
        return a;
    }
    if (auto *b = qobject_cast<TTeButton *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::Button);
        a->NameOf = [b] { return PlainCaption(b->Caption()); };
        a->StateOf = [b](QAccessible::State &s) {
            s.defaultButton = b->ActiveDefault();
            s.pressed = b->Pressed();
        };
        a->DefaultAction = QAccessibleActionInterface::pressAction();
        a->Act = [b] { b->Click(); };
        return a;
    }
    if (auto *c = qobject_cast<TTeCheckBox *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::CheckBox);
        a->NameOf = [c] { return PlainCaption(c->Caption()); };
        a->StateOf = [c](QAccessible::State &s) {
            s.checkable = true;
            // Checked and mixed are separate states of the same State() value.
            s.checked = c->State() == kcbsChecked;
            s.checkStateMixed = c->State() == kcbsMixed;
        };
        a->DefaultAction = QAccessibleActionInterface::toggleAction();
        a->Act = [c] { c->Toggle(); };
        return a;
    }
    if (auto *l = qobject_cast<TTeLabel *>(w)) {
        // A label that acts when clicked is a link.
        auto *a = new AccessibleControl(w, l->OnClick ? QAccessible::Link : QAccessible::StaticText);
        a->NameOf = [l] { return l->ShowAccelChar ? PlainCaption(l->Caption()) : l->Caption().trimmed(); };
        if (l->OnClick) {
            a->DefaultAction = QAccessibleActionInterface::pressAction();
            a->Act = [l] {
                // OnClick is checked again at the press, since it may have been cleared after the
                // interface was made.
                if (l->OnClick)
                    l->OnClick();
            };
        }
        return a;
    }
    if (auto *g = qobject_cast<TTeGroupBox *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::Grouping);
        a->NameOf = [g] { return PlainCaption(g->Caption); };
        return a;
    }
    if (auto *c = qobject_cast<TTeComboBox *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::ComboBox);
        // One lambda serves as both the value and the read-only text.
        a->ValueOf = a->TextOf = [c] { return c->Text(); };
        a->StateOf = [c](QAccessible::State &s) {
            s.expandable = true;
            s.expanded = c->DroppedDown();
            // Read-only for the drop-down-list style or when ReadOnly is set.
            s.readOnly = c->ComboStyle() == kcsDropDownList || c->ReadOnly;
        };
        a->DefaultAction = QAccessibleActionInterface::showMenuAction();
        a->Act = [c] { c->DropDown(); };
        // The drop-down form's list becomes a child of the combo box while it is visible.
        a->Owned = [c]() -> QWidget * { return c->DropDownForm() ? &c->DropDownForm()->List() : nullptr; };
        return a;
    }
    if (auto *c = qobject_cast<TTeSComboBox *>(w)) {
        // The toolkit's own interface names a combo box by its text here;
        // this one takes its label's name and keeps the text as the value.
        auto *a = new AccessibleControl(w, QAccessible::ComboBox);
        a->ValueOf = a->TextOf = [c] { return c->currentText(); };
        a->StateOf = [c](QAccessible::State &s) {
            s.expandable = true;
            s.expanded = c->DroppedDown();
        };
        a->DefaultAction = QAccessibleActionInterface::showMenuAction();
        a->Act = [c] { c->showPopup(); };
        a->Owned = [c]() -> QWidget * { return c->DropDownForm() ? &c->DropDownForm()->List() : nullptr; };
        return a;
    }
    if (auto *p = qobject_cast<TTeProgressBar *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::ProgressBar);
        // Rounds to whole percent; for example, a Fraction of 0.426 gives 42.6 + 0.5, truncated to
        // 43, so "43%". Without SetNumber, the value can only be read.
        a->ValueOf = a->TextOf = [p] { return QString::number(int(p->Fraction() * 100.0f + 0.5f)) + "%"; };
        a->Number = [p] { return int(p->Fraction() * 100.0f + 0.5f); };
        a->Min = [] { return 0; };
        a->Max = [] { return 100; };
        return a;
    }
    if (auto *s = qobject_cast<TTeScrollBar *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::ScrollBar);
        a->Min = [s] { return s->Min(); };
        a->Max = [s] { return s->Max(); };
        a->Number = [s] { return s->Position(); };
        // Unlike the progress bar, a scroll bar's value can be set.
        a->SetNumber = [s](int position) { s->SetPosition(position); };
        return a;
    }
    if (auto *bar = qobject_cast<TTeStatusBar *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::StatusBar);
        a->NameOf = [bar] {
            QStringList texts;
            for (const TTeStatusPanel &panel : bar->Panels)
                if (!panel.Text.isEmpty())
                    texts << panel.Text;
            return texts.join(' ');
        };
        return a;
    }
    if (auto *list = qobject_cast<TTeListBox *>(w)) {
        auto *a = new AccessibleControl(w, QAccessible::List);
        // The selected item's text, or empty when ItemIndex is negative.
        a->ValueOf = [list] { return list->ItemIndex() >= 0 ? list->Items[list->ItemIndex()] : QString(); };
        a->PartCount = [list] { return int(list->Items.size()); };
        a->DescribePart = [list](AccessiblePart &item, int index) {
            QPointer<TTeListBox> alive(list);
            // The index is checked on each call, since items may have been removed after the part
            // was made.
            item.NameOf = [alive, index] { return alive && index < alive->Items.size() ? alive->Items[index] : QString(); };
            item.RectOf = [alive, index] { return alive ? alive->ItemRect(index) : QRect(); };
            item.StateOf = [alive, index](QAccessible::State &s) {
                s.selectable = true;
                s.selected = alive && alive->ItemIndex() == index;
                // An item counts as invisible when its rectangle is empty or the list is gone.
                s.invisible = !alive || alive->ItemRect(index).isEmpty();
            };
        };
        return a;
    }
    if (qobject_cast<TTePanel *>(w) || qobject_cast<TTeTransparentPanel *>(w))
        return new AccessibleControl(w, QAccessible::Pane);
    return nullptr;
}

// The class name is ignored; only the object decides the interface.
QAccessibleInterface *factory(const QString &, QObject *object) { return describe(object); }

} // namespace

void InstallSkinAccessibility()
{
    static std::once_flag once;
    // call_once installs the factory a single time, however often and from however many threads
    // this is called.
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}

} // namespace quillon

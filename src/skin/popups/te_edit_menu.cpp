/*
 * Replaces the toolkit's right-click menu on one-line edits with the skinned popup menu. One
 * application-wide event filter catches context-menu events on QLineEdit widgets, FillFor builds a
 * TTeItem tree matching the edit's current state, and PopupItem shows it. The item tree is deleted
 * only after the chosen action has run.
 */
#include "skin/popups/te_edit_menu.h"

#include "platform/translation.h"
#include "skin/popups/te_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace quillon {

void TTeEditMenu::InstallForApplication()
{
    // The static guard makes later calls return early, so only one filter is ever installed.
    static TTeEditMenu *menu = nullptr;
    if (menu)
        return;
    menu = new TTeEditMenu;
    // Parented to qApp, so the filter lives as long as the application does.
    menu->setParent(qApp);
    qApp->installEventFilter(menu);
}

void TTeEditMenu::FillFor(TTeItem &root, QLineEdit &edit)
{
    const bool writable = !edit.isReadOnly();
    // Requiring Normal echo mode keeps Cut and Copy disabled in password-style edits, while Delete
    // below needs only a selection.
    const bool selected = edit.hasSelectedText() && edit.echoMode() == QLineEdit::Normal;
    // Held as a QPointer so that an action firing after the edit is destroyed does nothing.
    const QPointer<QLineEdit> target(&edit);
    const auto add = [&](const char *caption, QKeySequence::StandardKey key, bool enabled,
                         std::function<void(QLineEdit &)> act) {
        auto *item = new TTeItem(nullptr, QTr("Forms", caption));
        item->ShortCut = QKeySequence(key);
        item->Enabled = enabled;
        // Captures by value because the click handler outlives this call and the add lambda's
        // references.
        item->OnClick = [target, act] {
            if (target)
                act(*target);
        };
        root.Add(item);
    };
    add(QT_TRANSLATE_NOOP("Forms", "&Undo"), QKeySequence::Undo, writable && edit.isUndoAvailable(),
        [](QLineEdit &e) { e.undo(); });
    add(QT_TRANSLATE_NOOP("Forms", "&Redo"), QKeySequence::Redo, writable && edit.isRedoAvailable(),
        [](QLineEdit &e) { e.redo(); });
    root.Add(new TTeItem(nullptr, "-"));
    add(QT_TRANSLATE_NOOP("Forms", "Cu&t"), QKeySequence::Cut, writable && selected, [](QLineEdit &e) { e.cut(); });
    add(QT_TRANSLATE_NOOP("Forms", "&Copy"), QKeySequence::Copy, selected, [](QLineEdit &e) { e.copy(); });
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Paste is offered only when the clipboard holds non-empty text and the edit is writable.
    add(QT_TRANSLATE_NOOP("Forms", "&Paste"), QKeySequence::Paste,
        writable && clipboard && !clipboard->text().isEmpty(), [](QLineEdit &e) { e.paste(); });
    add(QT_TRANSLATE_NOOP("Forms", "&Delete"), QKeySequence::Delete, writable && edit.hasSelectedText(),
        [](QLineEdit &e) { e.del(); });
    root.Add(new TTeItem(nullptr, "-"));
    add(QT_TRANSLATE_NOOP("Forms", "Select &All"), QKeySequence::SelectAll, !edit.text().isEmpty(),
        [](QLineEdit &e) { e.selectAll(); });
}

bool TTeEditMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Edits with any other context-menu policy keep their own handling.
    if (!edit || edit->contextMenuPolicy() != Qt::DefaultContextMenu)
        return false;
    const QPoint at = static_cast<QContextMenuEvent *>(event)->globalPos();
    auto *root = new TTeItem;
    FillFor(*root, *edit);
    edit->setFocus(Qt::PopupFocusReason);
    // PopupItem runs the menu's loop and returns once the menu has closed.
    PopupItem(*root, nullptr, at);
    // The chosen item's action runs on the next turn of the loop: the menu
    // goes after it, in the same queue.
    QTimer::singleShot(0, qApp, [root] { delete root; });
    // Consuming the event keeps the toolkit's own menu from appearing.
    return true;
}

} // namespace quillon

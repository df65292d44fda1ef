#pragma once
// The right-click menu of every one-line edit in the program: the skinned
// popup menu with the usual edit actions (Undo, Redo, Cut, Copy, Paste,
// Delete, Select All), each enabled when it can act, instead of the
// toolkit's own menu. Shift+F10 and the menu key open it too.

#include <QObject>

class QLineEdit;

namespace quillon {

class TTeItem;

class TTeEditMenu : public QObject {
    Q_OBJECT
public:
    // Serves every edit of the application from now on.
    static void InstallForApplication();
    // The menu's items for edit, as it stands.
    static void FillFor(TTeItem &root, QLineEdit &edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quillon

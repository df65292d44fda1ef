// The folder dialog and its folder tree, over real folders.

#include "dialogs/te_directory_dialog.h"
#include "dialogs/te_shell_tree.h"
#include "skin/popups/te_menu.h"
#include "skin_test_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QUrl>
#include <QTimer>
#include <QTranslator>
#include <QFontMetrics>

#include <fstream>

#include <filesystem>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

TEST(TTeShellTreeView, FoldersLoadOnExpansionInTheFileManagersOrder)
{
    ScratchDir dir;
    for (const char *name : {"beta", "Alpha", "gamma/inner", ".hidden/x"})
        fs::create_directories(dir.file(name));
    std::ofstream(dir.file("a file.txt")) << "not a folder";
    TTeShellTreeView tree;
    const QString root = QString::fromStdString(dir.path().string());
    // SelectPath is given the scratch root as std::filesystem spells it, and SelectedPath must
    // hand back that same string unchanged.
    tree.SelectPath(root);
    EXPECT_EQ(tree.SelectedPath(), root);
    TTeFolderModel &folders = tree.Folders();
    const QModelIndex at = tree.currentIndex();
    // The root must report children before it is expanded, so its row can carry an expand mark
    // before its folders are listed.
    EXPECT_TRUE(folders.hasChildren(at)) << "an expand mark before it is expanded";
    tree.expand(at);
    QStringList names;
    for (int i = 0; i < folders.rowCount(at); ++i)
        names << folders.index(i, 0, at).data().toString();
    // Neither the hidden folder nor the text file may appear among the listed rows.
    EXPECT_EQ(names, (QStringList{"Alpha", "beta", "gamma"})) << "folders only, by name without regard to case";
    // Row 0 is Alpha, which holds nothing, so it gets no mark; row 2 is gamma, which holds "inner"
    // and so must report children.
    EXPECT_FALSE(folders.hasChildren(folders.index(0, 0, at))) << "Alpha has no subfolder: no mark";
    EXPECT_TRUE(folders.hasChildren(folders.index(2, 0, at)));
    // A folder that appears later shows after a refresh.
    fs::create_directories(dir.file("delta"));
    // Refresh rereads the root, so the new "delta" raises the count from 3 to 4; currentIndex is
    // asked for again rather than reusing the index taken before the refresh.
    tree.Refresh(at);
    EXPECT_EQ(folders.rowCount(tree.currentIndex()), 4);
    EXPECT_EQ(tree.SelectedPath(), root) << "the selection survives";
    // A path that does not exist must throw, and FAIL is reached only if nothing is thrown; the
    // message text is compared exactly.
    try {
        tree.SelectPath(QString::fromStdString(dir.file("missing")));
        FAIL();
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Error setting path");
    }
}

// The same dialog object is run twice: the first run checks the default layout and takes a typed
// path, the second checks that it reopens on the stored Directory.
TEST(TTeDirectoryDialog, FirstOpenTypedPathAndSecondOpenOnThePreviousFolder)
{
    EmbeddedThemeCurrent theme;
    ScratchDir dir;
    fs::create_directories(dir.file("music/2026"));
    const QString chosen = QString::fromStdString(dir.file("music/2026"));
    TTeDirectoryDialog dialog;
    // First open: the root selected and expanded one level, an empty edit;
    // a typed path is what comes back.
    dialog.OnShow = [&](TTeDialogForm &window, TTeDirectoryPanel &panel) {
        EXPECT_EQ(window.windowTitle(), "Select Directory");
        EXPECT_EQ(panel.size(), QSize(253, 261));
        EXPECT_EQ(window.findChild<TTeButton *>("OK")->geometry(), QRect(51, 261, 70, 25));
        EXPECT_EQ(window.findChild<TTeButton *>("Cancel")->geometry(), QRect(131, 261, 70, 25));
        EXPECT_EQ(panel.DirSpecLabel->Caption(), "Please specify a directory");
        EXPECT_EQ(panel.SelDirLabel->Caption(), "Selected directory:");
        EXPECT_EQ(panel.teDirTree->SelectedPath(), "") << "the root, Desktop, is no folder";
        EXPECT_TRUE(panel.teDirTree->isExpanded(panel.teDirTree->currentIndex()));
        EXPECT_EQ(panel.GetDirectory(), "");
        EXPECT_FALSE(window.findChild<TTeButton *>("OK")->isEnabled()) << "nothing to take yet";
        // Typing and the click are queued with a zero timer so they run once the dialog's event
        // loop is going, after OnShow has returned.
        QTimer::singleShot(0, &window, [&] {
            panel.teSelDir->setText(chosen);
            window.findChild<TTeButton *>("OK")->Click();
        });
    };
    // ASSERT ends the test if OK did not take effect, since every later check reads the Directory
    // it set.
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Directory, chosen);
    // Second open: on that folder, its ancestors expanded; Cancel keeps it.
    dialog.OnShow = [&](TTeDialogForm &window, TTeDirectoryPanel &panel) {
        EXPECT_EQ(panel.teDirTree->SelectedPath(), chosen);
        // The parent of the current row must be expanded, showing that selecting a stored path
        // opens its ancestors.
        EXPECT_TRUE(panel.teDirTree->isExpanded(panel.teDirTree->currentIndex().parent()));
        EXPECT_EQ(panel.GetDirectory(), chosen);
        QTimer::singleShot(0, &window, [&] { window.findChild<TTeButton *>("Cancel")->Click(); });
    };
    // Cancel makes Execute return false and leaves Directory as it was.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Directory, chosen);
}

TEST(TTeShellTreeView, RenameAndDeleteAFolder)
{
    // dir holds the folders acted on; data becomes XDG_DATA_HOME, so a delete moves into a trash
    // inside it.
    ScratchDir dir, data;
    // A trash of the test's own, for as long as it runs.
    struct TrashHere {
        // Before is a member initializer, so it is read before the constructor body overwrites the
        // variable; the destructor puts it back, or unsets it when it was absent, even if an
        // ASSERT leaves the test early.
        QByteArray Before = qgetenv("XDG_DATA_HOME");
        explicit TrashHere(const std::string &dir) { qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir)); }
        ~TrashHere() { Before.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", Before); }
    } trash(data.path().string());
    fs::create_directories(dir.file("old name/inner"));
    fs::create_directories(dir.file("taken"));
    TTeShellTreeView tree;
    QStringList errors, asked;
    // Errors and delete questions are recorded instead of shown, and ConfirmDelete answers yes so
    // the delete goes ahead.
    tree.Folders().OnError = [&](const QString &message) { errors << message; };
    tree.ConfirmDelete = [&](const QString &path) {
        asked << path;
        return true;
    };
    tree.SelectPath(QString::fromStdString(dir.file("old name")));
    TTeFolderModel &folders = tree.Folders();
    const QModelIndex at = tree.currentIndex();
    // Folder rows are editable; the top-level row at 0,0 is the root, which has no folder path and
    // must not be.
    ASSERT_TRUE(folders.flags(at) & Qt::ItemIsEditable);
    EXPECT_FALSE(folders.flags(folders.index(0, 0)) & Qt::ItemIsEditable) << "the root is no folder";
    // The rename happens on disk, so "inner" moves with its folder, and the selection follows to
    // the new path.
    ASSERT_TRUE(folders.setData(at, "new name"));
    EXPECT_TRUE(fs::is_directory(dir.file("new name/inner")));
    EXPECT_EQ(tree.SelectedPath(), QString::fromStdString(dir.file("new name")));
    // Renaming onto an existing name fails, is reported once through OnError, and leaves "taken"
    // untouched.
    EXPECT_FALSE(folders.setData(at, "taken")) << "a name that is taken";
    EXPECT_EQ(errors, QStringList{"Rename to taken failed"});
    EXPECT_TRUE(fs::is_directory(dir.file("taken")));
    // The delete asks ConfirmDelete with the full path, removes the folder, and selects the
    // parent, which then lists only one child.
    tree.DeleteSelected();
    EXPECT_EQ(asked, QStringList{QString::fromStdString(dir.file("new name"))});
    EXPECT_FALSE(fs::exists(dir.file("new name")));
    EXPECT_EQ(tree.SelectedPath(), QString::fromStdString(dir.path().string())) << "the parent is chosen";
    EXPECT_EQ(folders.rowCount(tree.currentIndex()), 1) << "only \"taken\" is left";
}

// HOME points at an empty folder and XDG_DATA_HOME is unset, so the trash must be created under
// HOME; the working folder is switched to catch anything written relative to it.
TEST(TTeShellTreeView, DeleteGoesIntoTheHomeTrashEvenWhenThereIsNone)
{
    // A fresh home: no ~/.local/share at all, and a working folder of its own.
    ScratchDir home, dir, work;
    const QByteArray homeBefore = qgetenv("HOME"), dataBefore = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    qunsetenv("XDG_DATA_HOME");
    const QString cwdBefore = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(work.path().string()));
    fs::create_directories(dir.file("gone/inner"));
    // "again/gone" shares its last name with "gone" to force a name clash inside the trash.
    fs::create_directories(dir.file("again/gone"));
    TTeShellTreeView tree;
    tree.ConfirmDelete = [](const QString &) { return true; };
    QStringList errors;
    tree.Folders().OnError = [&](const QString &message) { errors << message; };
    tree.SelectPath(QString::fromStdString(dir.file("gone")));
    tree.DeleteSelected();
    // A second folder of the same name goes in beside the first.
    tree.SelectPath(QString::fromStdString(dir.file("again/gone")));
    tree.DeleteSelected();
    // The working folder and environment are restored before any check runs, and no ASSERT stands
    // between here and the deletes.
    QDir::setCurrent(cwdBefore);
    qputenv("HOME", homeBefore);
    if (!dataBefore.isNull())
        qputenv("XDG_DATA_HOME", dataBefore);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_FALSE(fs::exists(dir.file("gone")));
    const std::string trash = home.file(".local/share/Trash");
    // files/ keeps the deleted folder with its contents, and info/ keeps one .trashinfo per
    // deleted item.
    EXPECT_TRUE(fs::is_directory(trash + "/files/gone/inner"));
    const std::string info = ReadFile(trash + "/info/gone.trashinfo");
    // rfind with position 0 tests for a prefix: the header, a Path line holding the
    // percent-encoded absolute path with its slashes kept, then DeletionDate=.
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + QUrl::toPercentEncoding(QString::fromStdString(dir.file("gone")), "/").toStdString() +
                             "\nDeletionDate=",
                         0),
              0u)
        << info;
    // The date as file managers read it: 2026-12-13T22:44:05, local time.
    const size_t date = info.find("DeletionDate=") + 13;
    // 13 is the length of "DeletionDate=", so date points at the first digit, and 19 characters
    // span yyyy-MM-ddTHH:mm:ss.
    EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(info.substr(date, 19)), "yyyy-MM-ddTHH:mm:ss").isValid())
        << info;
    // The clashing second folder is stored as gone.2, and its gone.2.trashinfo names the
    // /again/gone path.
    EXPECT_TRUE(fs::exists(trash + "/files/gone.2")) << "the second \"gone\"";
    EXPECT_NE(ReadFile(trash + "/info/gone.2.trashinfo").find("/again/gone\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.file("again/gone")));
    // An empty working folder shows that no trash or info file was made relative to the current
    // folder.
    EXPECT_TRUE(fs::is_empty(work.path())) << "nothing lands in the working folder";
}

TEST(TTeShellTreeView, ANewFolderIsMadeSelectedAndNamedInPlace)
{
    ScratchDir dir;
    // Since "New Folder" already exists, the first new folder must be numbered (2).
    fs::create_directories(dir.file("New Folder"));
    TTeShellTreeView tree;
    // The tree is sized and shown so the in-place editor gets a real geometry and can be visible.
    tree.resize(300, 300);
    tree.show();
    tree.SelectPath(QString::fromStdString(dir.path().string()));
    tree.NewFolderInSelected();
    EXPECT_TRUE(fs::is_directory(dir.file("New Folder (2)")));
    EXPECT_EQ(tree.SelectedPath(), QString::fromStdString(dir.file("New Folder (2)")));
    // The rename starts from the name, beside the row's indent and picture.
    auto *editor = tree.findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "New Folder (2)");
    EXPECT_EQ(editor->selectedText(), "New Folder (2)");
    // The editor starts no further left than the row plus its indent, so it leaves the indent and
    // the picture uncovered.
    EXPECT_GE(editor->geometry().left(), tree.visualRect(tree.currentIndex()).left() +
                                             tree.RowIndentOf(tree.currentIndex()));
    // A third, made from the same folder, is "New Folder (3)".
    QTest::keyClick(editor, Qt::Key_Escape);
    // With (2) now present, the next folder made in the same parent must get (3).
    tree.SelectPath(QString::fromStdString(dir.path().string()));
    tree.NewFolderInSelected();
    EXPECT_TRUE(fs::is_directory(dir.file("New Folder (3)")));
}

TEST(TTeDirectoryDialog, RenamingTheChosenFolderChoosesItsNewName)
{
    EmbeddedThemeCurrent theme;
    ScratchDir dir;
    fs::create_directories(dir.file("before"));
    TTeDirectoryDialog dialog;
    // Setting Directory before Execute selects "before"; renaming it while the dialog is shown and
    // then pressing OK must return the new path.
    dialog.Directory = QString::fromStdString(dir.file("before"));
    dialog.OnShow = [&](TTeDialogForm &window, TTeDirectoryPanel &panel) {
        QTimer::singleShot(0, &window, [&] {
            TTeShellTreeView &tree = *panel.teDirTree;
            ASSERT_TRUE(tree.Folders().setData(tree.currentIndex(), "after"));
            window.findChild<TTeButton *>("OK")->Click();
        });
    };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Directory, QString::fromStdString(dir.file("after")));
}

// The keyboard reaches what the mouse does: F2 renames the selected folder,
// Shift+F10 and the Menu key open its menu.
TEST(TTeShellTreeView, F2RenamesAndShiftF10OpensTheMenu)
{
    ScratchDir dir;
    fs::create_directories(dir.file("folder"));
    TTeShellTreeView tree;
    tree.resize(300, 300);
    tree.show();
    tree.SelectPath(QString::fromStdString(dir.file("folder")));
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_F2);
    EXPECT_NE(tree.findChild<QLineEdit *>(), nullptr) << "no name editor";
    // Escape goes to the focus widget, which is the editor if it took focus, and otherwise to the
    // tree.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &tree, Qt::Key_Escape);
    // Each key combination is tried in turn with a fresh timer and caption list.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        QStringList captions;
        QTimer answer;
        // The menu is read and closed from a 10 ms timer while the key is still being delivered;
        // the empty-captions test makes it record only the first menu shown.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (TTePopupMenu *shown = TTePopupMenu::Shown(); shown && captions.isEmpty()) {
                for (int i = 0; i < shown->Items->Count(); ++i)
                    captions << shown->Items->Item(i)->Caption;
                EndPopupMenus();
            }
        });
        answer.start(10);
        QTest::keyClick(&tree, key, modifiers);
        // "-" is a separator item and & marks access keys; key is streamed so a failure names the
        // key that opened the menu.
        EXPECT_EQ(captions, (QStringList{"&Open", "-", "New &Folder", "Rena&me", "&Delete"})) << key;
    }
}

// In German "Abbrechen" is wider than the 70 pixels of the English buttons:
// both grow alike, and the caption is whole.
TEST(TTeDirectoryDialog, ButtonsAreAsWideAsTheirCaptionsNeed)
{
    EmbeddedThemeCurrent theme;
    QTranslator german;
    // ASSERT stops the test if the German catalogue does not load, since the checks below would
    // otherwise see English captions.
    ASSERT_TRUE(german.load(QUILLON_PROGRAM_DIR "/translations/quillon_de.qm"));
    QCoreApplication::installTranslator(&german);
    TTeDirectoryDialog dialog;
    dialog.OnShow = [&](TTeDialogForm &window, TTeDirectoryPanel &) {
        auto *ok = window.findChild<TTeButton *>("OK"), *cancel = window.findChild<TTeButton *>("Cancel");
        EXPECT_EQ(cancel->Caption(), "Abbrechen");
        // The needed width is the advance of "Abbrechen" plus 16 and 4 pixels; Cancel must be at
        // least that wide, OK must match it, and Cancel must end inside the client area.
        const int needed = QFontMetrics(cancel->font()).horizontalAdvance("Abbrechen") + 16 + 4;
        EXPECT_GE(cancel->width(), needed);
        EXPECT_EQ(ok->width(), cancel->width());
        EXPECT_LE(cancel->geometry().right(), window.Client->width());
        QTimer::singleShot(0, &window, [cancel] { cancel->Click(); });
    };
    EXPECT_FALSE(dialog.Execute());
    // The translator is removed before german goes out of scope, and the tests that follow see
    // English again.
    QCoreApplication::removeTranslator(&german);
}

// The expand mark of the selected row: drawn in the selection's text
// colour it vanished into its own box, which keeps the list's colour.
TEST(TTeShellTreeView, TheSelectedRowShowsItsExpandMark)
{
    EmbeddedThemeCurrent theme;
    ScratchDir dir;
    fs::create_directories(dir.file("folder/inner"));
    TTeShellTreeView tree;
    tree.resize(300, 400);
    tree.show();
    // Activating and focusing the window gives the selected row its selection face, and the ASSERT
    // confirms that face is not lfNormal before any pixels are read.
    QApplication::setActiveWindow(&tree);
    tree.setFocus();
    tree.SelectPath(QString::fromStdString(dir.file("folder")));
    ASSERT_NE(tree.FaceOf(tree.currentIndex()), lfNormal);
    // depth counts the ancestors of the current row and sets how far the mark is indented.
    int depth = 0;
    for (QModelIndex i = tree.currentIndex().parent(); i.isValid(); i = i.parent())
        ++depth;
    tree.scrollTo(tree.currentIndex());
    const QRect row = tree.visualRect(tree.currentIndex());
    const QImage shot = tree.viewport()->grab().toImage();
    // left goes 19 pixels per level beyond the first, plus 5: at depth 3 it is 43 past the
    // section's start; middle is the row's vertical centre.
    const int left = tree.Header().sectionViewportPosition(0) + (depth - 1) * 19 + 5, middle = row.top() + row.height() / 2;
    // The mark's bar against the box's inside above it (left of the plus's
    // upright).
    EXPECT_NE(shot.pixel(left + 2, middle), shot.pixel(left + 2, middle - 2)) << "the mark is blank";
}

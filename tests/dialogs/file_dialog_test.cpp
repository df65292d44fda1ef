// The open and save dialogs over real folders: what they list, and what
// the name box takes.

#include "dialogs/te_file_dialog.h"
#include "skin/frame/te_message.h"
#include "skin_test_support.h"
#include "support/languages.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

const std::vector<TteFileFilter> VideoAndText = {{"Videos", "*.mp4;*.mkv"}, {"Text", "*.txt"}};

QStringList column(TTeShellListView &list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.Items().rowCount(); ++row)
        texts << list.Items().index(row, column).data().toString();
    return texts;
}

// A folder with a subfolder, videos of either case, a text file and a
// hidden video.
struct Folder {
    ScratchDir dir;
    QString path = QString::fromStdString(dir.path().string());
    Folder()
    {
        fs::create_directories(dir.file("sub"));
        for (const char *name : {"A.MP4", "b.mkv", "c.txt", ".hidden.mp4"})
            std::ofstream(dir.file(name)) << "x";
    }
    QString file(const char *name) const { return path + "/" + name; }
};

// The message boxes shown while it lives: their texts, each answered OK.
struct Boxes {
    QTimer Timer;
    QStringList Texts;
    Boxes()
    {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<TTeMessageForm *>(QApplication::activeModalWidget())) {
                Texts << box->findChild<TTeLabel *>("Message")->Caption();
                box->done(mrOk);
            }
        });
        Timer.start(10);
    }
};

// Runs the dialog, doing what `act` does once it shows.
bool run(TTeFileDialog &dialog, std::function<void(TTeDialogForm &, TTeFilePanel &)> act)
{
    dialog.OnShow = [act](TTeDialogForm &window, TTeFilePanel &panel) {
        QTimer::singleShot(0, &window, [&window, &panel, act] {
            act(window, panel);
            if (window.isVisible()) // the act did not end it
                window.findChild<TTeButton *>("btnCancel")->Click();
        });
    };
    return dialog.Execute();
}

} // namespace

TEST(TTeOpenDialog, ListsFoldersThenTheTypesFilesAndTakesSeveral)
{
    EmbeddedThemeCurrent theme;
    Folder folder;
    TTeOpenDialog dialog(/*multiSelect=*/true, /*fileMustExist=*/true);
    dialog.Title = "Add";
    dialog.Filters = VideoAndText;
    dialog.InitialDir = folder.path;
    dialog.FileName = " ";
    ASSERT_TRUE(run(dialog, [&](TTeDialogForm &window, TTeFilePanel &panel) {
        EXPECT_EQ(window.windowTitle(), "Add");
        EXPECT_EQ(panel.edtFileName->text(), " ");
        EXPECT_EQ(panel.teFolders->SelectedPath(), folder.path) << "the tree shows where the list is";
        EXPECT_EQ(column(*panel.teFiles, TTeShellItems::ColName), (QStringList{"sub", "A.MP4", "b.mkv"}))
            << "the folder first, then the videos of either case; no hidden file";
        EXPECT_EQ(column(*panel.teFiles, TTeShellItems::ColType), (QStringList{"Folder", "MP4 File", "MKV File"}));
        EXPECT_EQ(column(*panel.teFiles, TTeShellItems::ColSize), (QStringList{"", "1 KB", "1 KB"}));
        panel.cbFileType->SetItemIndex(1);
        EXPECT_EQ(column(*panel.teFiles, TTeShellItems::ColName), (QStringList{"sub", "c.txt"}));
        panel.cbFileType->SetItemIndex(0);
        // Two files chosen in the list name themselves in the name box, and
        // Enter on one of them takes both.
        panel.teFiles->selectAll();
        EXPECT_EQ(panel.edtFileName->text(), "\"A.MP4\" \"b.mkv\"");
        panel.teFiles->setFocus();
        panel.teFiles->selectionModel()->setCurrentIndex(panel.teFiles->Items().IndexOfName("b.mkv"),
                                                         QItemSelectionModel::NoUpdate);
        QTest::keyClick(panel.teFiles, Qt::Key_Return);
    }));
    EXPECT_EQ(dialog.Files, (QStringList{folder.file("A.MP4"), folder.file("b.mkv")}));
    EXPECT_EQ(dialog.FilterIndex, 0);
}

// What the name box takes, typed and confirmed with Enter.
TEST(TTeOpenDialog, TheNameBoxTakesFoldersPatternsAndPathsWhateverTheType)
{
    EmbeddedThemeCurrent theme;
    Folder folder;
    struct Case {
        const char *typed;
        QString shows;      // the folder shown afterwards
        QStringList listed; // what the list shows afterwards
        QString refused;    // the message box's text
        QStringList chosen; // the dialog's answer
    };
    std::ofstream(folder.dir.file("sub/inner.mp4")) << "x";
    std::ofstream(folder.dir.file("sub/inner.txt")) << "x";
    const QStringList all{"sub", "A.MP4", "b.mkv"};
    const Case cases[] = {
        {" ", folder.path, all, {}, {}},
        {"sub", folder.file("sub"), {"inner.mp4"}, {}, {}},
        {"*.txt", folder.path, {"sub", "c.txt"}, {}, {}},
        {"sub/*.txt", folder.file("sub"), {"inner.txt"}, {}, {}},
        {"nowhere/*.mp4", folder.path, all,
         folder.file("nowhere") + "\nPath does not exist.\nCheck the path and try again.", {}},
        {"missing.mp4", folder.path, all,
         folder.file("missing.mp4") + "\nFile not found.\nCheck the file name and try again.", {}},
        {"c.txt", folder.path, all, {}, {folder.file("c.txt")}},
        {"\"A.MP4\" \"c.txt\"", folder.path, all, {}, {folder.file("A.MP4"), folder.file("c.txt")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Boxes boxes;
        TTeOpenDialog dialog(/*multiSelect=*/true, /*fileMustExist=*/true);
        dialog.Filters = VideoAndText;
        dialog.InitialDir = folder.path;
        const bool chosen = run(dialog, [&](TTeDialogForm &, TTeFilePanel &panel) {
            panel.edtFileName->setText(c.typed);
            QTest::keyClick(panel.edtFileName, Qt::Key_Return);
            if (!c.chosen.isEmpty())
                return;
            EXPECT_EQ(panel.Directory(), c.shows);
            EXPECT_EQ(column(*panel.teFiles, TTeShellItems::ColName), c.listed);
        });
        EXPECT_EQ(chosen, !c.chosen.isEmpty());
        EXPECT_EQ(dialog.Files, c.chosen);
        EXPECT_EQ(boxes.Texts, c.refused.isEmpty() ? QStringList() : QStringList{c.refused});
    }
}

TEST(TTeOpenDialog, TheKeyboardAndTheMouseOpenFoldersAndFiles)
{
    EmbeddedThemeCurrent theme;
    Folder folder;
    std::ofstream(folder.dir.file("sub/inner.mp4")) << "x";
    TTeOpenDialog dialog(/*multiSelect=*/false, /*fileMustExist=*/true);
    dialog.Filters = VideoAndText;
    dialog.InitialDir = folder.path;
    ASSERT_TRUE(run(dialog, [&](TTeDialogForm &, TTeFilePanel &panel) {
        TTeShellListView &list = *panel.teFiles;
        list.setFocus();
        list.setCurrentIndex(list.Items().IndexOfName("sub"));
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_EQ(panel.Directory(), folder.file("sub")) << "Enter on a folder opens it";
        EXPECT_EQ(panel.teFolders->SelectedPath(), folder.file("sub"));
        QTest::keyClick(&list, Qt::Key_Backspace);
        EXPECT_EQ(panel.Directory(), folder.path) << "Backspace goes up";
        // A folder chosen in the tree shows in the list.
        panel.teFolders->SelectPath(folder.file("sub"));
        EXPECT_EQ(column(list, TTeShellItems::ColName), QStringList{"inner.mp4"});
        // A double click as the window system delivers it: a click, then
        // a double click and its release.
        const QPoint at = list.visualRect(list.Items().index(0, 0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(list.viewport(), &twice);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
    }));
    EXPECT_EQ(dialog.Files, QStringList{folder.file("sub/inner.mp4")}) << "a double click on a file takes it";
}

TEST(TTeSaveDialog, TakesTheNameAsTypedAndRefusesAMissingFolder)
{
    EmbeddedThemeCurrent theme;
    Folder folder;
    const std::vector<TteFileFilter> lists{{"File List(*.lst)", "*.lst"}};
    {
        Boxes boxes;
        TTeSaveDialog dialog;
        dialog.Filters = lists;
        dialog.InitialDir = folder.path;
        dialog.FileName = "Quillon.lst";
        ASSERT_TRUE(run(dialog, [&](TTeDialogForm &, TTeFilePanel &panel) {
            EXPECT_EQ(panel.edtFileName->text(), "Quillon.lst");
            EXPECT_EQ(panel.btnOK->Caption(), "&Save");
            EXPECT_EQ(panel.FileTypeLabel->Caption(), "Save as &type:");
            panel.edtFileName->setText("nowhere/list.lst");
            panel.btnOK->Click();
            EXPECT_EQ(boxes.Texts, QStringList{folder.file("nowhere/list.lst") +
                                               "\nPath does not exist.\nCheck the path and try again."});
            // Several names where one is asked for.
            panel.edtFileName->setText("\"a.lst\" \"b.lst\"");
            panel.btnOK->Click();
            EXPECT_EQ(boxes.Texts.size(), 2);
            // An existing file is taken without a question, and no
            // extension is added.
            panel.edtFileName->setText("c.txt");
            panel.btnOK->Click();
        }));
        EXPECT_EQ(dialog.Files, QStringList{folder.file("c.txt")});
        EXPECT_EQ(boxes.Texts.size(), 2);
    }
    // The next dialog without a folder of its own opens where this one ended.
    TTeOpenDialog next(/*multiSelect=*/false, /*fileMustExist=*/false);
    next.Filters = lists;
    EXPECT_FALSE(run(next, [&](TTeDialogForm &, TTeFilePanel &panel) { EXPECT_EQ(panel.Directory(), folder.path); }));
}

// The name box, the type box and Open or Save each have an access key, and
// no two share one, in every shipped language.
TEST(TTeFilePanel, AccessKeysInEveryLanguage)
{
    InEveryShippedLanguage([](const QString &language) {
        for (const bool save : {false, true}) {
            TTeFilePanel panel({save, false, false});
            ExpectDistinctAccessKeys(language, {panel.FileNameLabel->Caption(), panel.FileTypeLabel->Caption(),
                                                panel.btnOK->Caption()});
        }
    });
}

// Names may hold quotes, dashes and stars: typed whole or chosen in the
// list, they name their files, not quoted names or patterns.
TEST(TTeOpenDialog, NamesWithQuotesAndStarsAreFilesNotListsOrPatterns)
{
    EmbeddedThemeCurrent theme;
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.path().string());
    for (const char *name : {"clip \"q\" -x.mp4", "star*.mp4", "b.mp4"})
        std::ofstream(dir.file(name)) << "x";
    const std::vector<TteFileFilter> videos{{"Videos", "*.mp4"}};
    struct Case {
        std::function<void(TTeFilePanel &)> choose;
        QStringList chosen;
    };
    const Case cases[] = {
        {[](TTeFilePanel &panel) { panel.edtFileName->setText("clip \"q\" -x.mp4"); },
         {path + "/clip \"q\" -x.mp4"}},
        {[](TTeFilePanel &panel) { panel.edtFileName->setText("star*.mp4"); }, {path + "/star*.mp4"}},
        {[](TTeFilePanel &panel) { panel.teFiles->selectAll(); },
         {path + "/b.mp4", path + "/clip \"q\" -x.mp4", path + "/star*.mp4"}},
    };
    for (const Case &c : cases) {
        TTeOpenDialog dialog(/*multiSelect=*/true, /*fileMustExist=*/true);
        dialog.Filters = videos;
        dialog.InitialDir = path;
        Boxes boxes;
        EXPECT_TRUE(run(dialog, [&](TTeDialogForm &, TTeFilePanel &panel) {
            c.choose(panel);
            panel.btnOK->Click();
        }));
        EXPECT_EQ(dialog.Files, c.chosen);
        EXPECT_TRUE(boxes.Texts.isEmpty()) << boxes.Texts.join(" | ").toStdString();
    }
}

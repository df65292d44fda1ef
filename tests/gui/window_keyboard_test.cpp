// The window's buttons, focus and boxes as a keyboard user meets them.

#include "support/languages.h"
#include "support/test_support.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include "skin/controls/te_checkbox.h"
#include "skin/controls/te_extctrls.h"
#include "skin/controls/te_label.h"
#include "skin/frame/te_message.h"
#include "skin/popups/te_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

#include <map>

using namespace quillon;
using namespace quillon::test;

// Extract hands the keyboard to Stop, and the end of the batch hands it
// back; Clear List empties the progress bar.
TEST_F(Window, StopAndTheFocusFollowTheBatch)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    drop({source("mp4", "a.mp4")});
    button("btnConvert")->setFocus();
    QTest::keyClick(button("btnConvert"), Qt::Key_Return);
    ASSERT_FALSE(form->Idle());
    EXPECT_TRUE(button("btnStopConvert")->hasFocus());
    ASSERT_TRUE(PumpUntil([&] { return form->Idle(); }, 30000));
    EXPECT_TRUE(button("btnConvert")->hasFocus());
    EXPECT_EQ(ctl<TTeProgressBar>("progConvert")->Position(), 100);
    click("btnClear");
    EXPECT_EQ(ctl<TTeProgressBar>("progConvert")->Position(), 0);
}

// The list follows the batch down to its last row, unless the user has
// scrolled away from the row being extracted.
TEST_F(Window, TheListKeepsTheRunningRowInView)
{
    open();
    std::vector<std::string> paths;
    for (int i = 0; i < 30; ++i)
        paths.push_back(source("mp4", std::string("clip").append(std::to_string(i)).append(".mp4")));
    drop(paths);
    ASSERT_EQ(form->Eng().Jobs.Count(), 30);
    QScrollBar *bar = list()->verticalScrollBar();
    ASSERT_TRUE(PumpUntil([&] { return bar->maximum() > 0; }, 2000)) << "the list must be longer than its view";
    click("btnConvert");
    ASSERT_TRUE(PumpUntil([&] { return form->Idle(); }, 60000));
    EXPECT_EQ(bar->value(), bar->maximum()) << "the last row extracted is in view";

    bar->setValue(0);
    bool scrolledAway = false;
    form->Eng().Jobs.ClearProgressTexts();
    click("btnConvert");
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (!scrolledAway && form->Eng().Jobs.Entry(20).State == EntryState::Running) {
                bar->setValue(0); // the user looks at the first rows
                scrolledAway = true;
            }
            return form->Idle();
        },
        60000));
    EXPECT_TRUE(scrolledAway);
    EXPECT_EQ(bar->value(), 0) << "the list was taken from the user";
}

// The job list's menu, from Shift+F10 and the Menu key: what it offers for
// the selected row, Delete named beside Remove, and the failed rows removed
// at once.
TEST_F(Window, TheJobListHasAMenuFromTheKeyboard)
{
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // b fails: the first four tenths of a video whose index comes first.
    const std::string whole = sources.file("whole.mp4"), cut = sources.file("b.mp4");
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=10 -f lavfi "
                           "-i sine=duration=10 -c:v mpeg4 -c:a aac -movflags +faststart '" + whole + "'")
                              .c_str()),
              0);
    const std::string bytes = ReadFile(whole);
    WriteFile(cut, bytes.substr(0, bytes.size() * 4 / 10));
    const std::string gone = source("mp4", "gone.mp4");
    drop({source("mp4", "a.mp4"), cut, gone});
    std::filesystem::remove(gone);
    click("btnConvert");
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 30000));
    ASSERT_EQ(progress()[1], "Error");
    // A screen reader hears why from the Error cell, and reads the progress
    // bar's value (which it cannot set).
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list());
    ASSERT_TRUE(table && table->tableInterface());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(1, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), form->Eng().Jobs.Entry(1).Reason);
    EXPECT_FALSE(form->Eng().Jobs.Entry(1).Reason.empty());
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(ctl("progConvert"));
    ASSERT_TRUE(bar && bar->valueInterface());
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 100);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 100);
    bar->valueInterface()->setCurrentValue(5);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 100);

    list()->setFocus();
    // The row the keyboard is on, not selected: the menu takes it.
    list()->selectionModel()->clearSelection();
    list()->selectionModel()->setCurrentIndex(list()->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // The menu tracks in a loop of its own: it is read, and answered, from a
    // timer.
    for (int key : {int(Qt::Key_F10), int(Qt::Key_Menu)}) {
        std::vector<std::string> captions;
        QKeySequence removeKey;
        bool openEnabled = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            TTePopupMenu *shown = TTePopupMenu::Shown();
            if (!shown || !captions.empty())
                return;
            TTeItem &items = *shown->Items;
            for (int i = 0; i < items.Count(); ++i)
                captions.push_back(items.Item(i)->Caption.toStdString());
            removeKey = items.Item(3)->ShortCut;
            openEnabled = items.Item(0)->Enabled;
            if (key == Qt::Key_Menu)
                items.Item(4)->Click(); // runs once the menu has gone
            EndPopupMenus();
        });
        answer.start(10);
        QTest::keyClick(list(), Qt::Key(key), key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_EQ(captions, (std::vector<std::string>{"&Open", "Open Containing &Folder", "-", "&Remove from List",
                                                      "Remove Rows That &Failed"}))
            << key;
        EXPECT_EQ(removeKey, QKeySequence(Qt::Key_Delete));
        EXPECT_TRUE(openEnabled) << "the current row is what the menu acts on";
    }
    ASSERT_TRUE(PumpUntil([&] { return form->Eng().Jobs.Count() == 2; }, 2000));
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", ""}));
    EXPECT_EQ(form->Eng().Jobs.SourcePath(1), gone);
}

// Every labelled control of the Options panel has an access key, and no two
// controls the panel shows with it (the navigation buttons too) share one, in
// English and in every language the program ships.
TEST(OptionsAccessKeys, EveryControlHasOneAndNoneClashInAnyLanguage)
{
    InEveryShippedLanguage([](const QString &language) {
        ScratchDir programDir;
        std::filesystem::create_symlink(ProgramDir() + "videoenc.dll", programDir.file("videoenc.dll"));
        TfrmMain form({}, programDir.path().string() + "/");
        QWidget *panel = form.findChild<QWidget *>("panelOption");
        ASSERT_NE(panel, nullptr);
        QStringList captions;
        for (const char *name : {"btnBatch", "btnOption", "btnHelp"})
            captions << form.findChild<TTeButton *>(name)->Caption();
        for (auto *label : panel->findChildren<TTeLabel *>())
            if (label->FocusControl())
                captions << label->Caption();
        for (auto *box : panel->findChildren<TTeCheckBox *>())
            captions << box->Caption();
        ExpectDistinctAccessKeys(language, captions);
    });
}

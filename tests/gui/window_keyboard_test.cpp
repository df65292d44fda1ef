// The window's buttons, focus and boxes as a keyboard user meets them.

#include "support/test_support.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include "skin/controls/te_extctrls.h"
#include "skin/frame/te_message.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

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

// A message box opens over the middle of the window it belongs to, wherever
// that is on the screen.
TEST_F(Window, AMessageBoxIsCentredOnItsWindow)
{
    open();
    form->move(20, 30);
    QApplication::processEvents();
    QPoint boxCentre, windowCentre = form->frameGeometry().center();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<TTeMessageForm *>(QApplication::activeModalWidget()); box && box->isVisible()) {
            boxCentre = box->frameGeometry().center();
            box->findChild<TTeButton *>("OK")->Click();
        }
    });
    answer.start(5);
    drop({source("text", "no sound.avi")});
    ASSERT_FALSE(boxCentre.isNull());
    EXPECT_LE((boxCentre - windowCentre).manhattanLength(), 4) << boxCentre.x() << "," << boxCentre.y();
}

// The list follows the batch down to its last row, unless the user has
// scrolled away from the row being extracted.
TEST_F(Window, TheListKeepsTheRunningRowInView)
{
    open();
    std::vector<std::string> paths;
    for (int i = 0; i < 30; ++i)
        paths.push_back(source("mp4", "clip" + std::to_string(i) + ".mp4"));
    drop(paths);
    ASSERT_EQ(form->Eng().Jobs.Count(), 30);
    QScrollBar *bar = list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list must be longer than its view";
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

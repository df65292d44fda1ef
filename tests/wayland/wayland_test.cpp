// The window under a Wayland compositor (weston's headless backend, started
// by weston_session.sh). Skipped on any other platform.

#include "app/main_form.h"
#include "gui/window_fixture.h"
#include "skin/frame/te_forms.h"
#include "skin/frame/te_message.h"
#include "skin/popups/te_menu.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTest>

using namespace quillon;
using namespace quillon::test;

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

} // namespace

class Wayland : public Window {
protected:
    void SetUp() override
    {
        if (!onWayland())
            GTEST_SKIP() << "not a Wayland session";
        Window::SetUp();
    }
};

// A shape cannot cut a window there: the corners outside it are clear
// pixels instead of black ones, and their edges soft.
TEST_F(Wayland, TheRoundedCornersAreClear)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(form->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(form->mask().isEmpty()) << "no shape asked for where none is kept";
    const QImage shot = form->grab().toImage();
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0) << "the top left corner";
    EXPECT_EQ(qAlpha(shot.pixel(shot.width() - 1, 0)), 0) << "the top right corner";
    EXPECT_EQ(qAlpha(shot.pixel(shot.width() / 2, 10)), 255) << "the caption";
    EXPECT_EQ(qAlpha(shot.pixel(shot.width() / 2, shot.height() / 2)), 255) << "the client";
    bool soft = false;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y)
            soft = soft || (qAlpha(shot.pixel(x, y)) > 0 && qAlpha(shot.pixel(x, y)) < 255);
    EXPECT_TRUE(soft) << "the corner's edge is antialiased";
}

// A message box and the open dialog come up, skinned, and answer.
TEST_F(Wayland, AMessageBoxAndTheAddFileDialogAnswer)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // A drop of a file without sound: the box comes up and is answered.
    const std::string bad = source("text", "bad.avi");
    drop({bad});
    ASSERT_TRUE(PumpUntil([&] { return !boxes.Texts.empty(); }, 10000));
    EXPECT_EQ(boxes.Texts.front(), "Unsupported or bad video file: " + bad + "!");
    const std::string clip = source("mp4", "a.mp4");
    QTimer poll;
    bool seen = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TTeFilePanel *dialog = OpenFileDialog();
        if (!dialog || seen)
            return;
        seen = true;
        EXPECT_NE(dialog->window()->findChild<TTeForm *>(), nullptr) << "our frame";
        dialog->edtFileName->setText(QString::fromStdString(clip));
        dialog->Accept();
    });
    poll.start(20);
    click("btnAddFile");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(PumpUntil([&] { return form->Eng().Jobs.Count() == 1; }, 10000));
}

// The window's system menu comes up as a popup of the window, which the
// compositor places next to it, and takes the keys.
TEST_F(Wayland, TheSystemMenuIsAPopupOfTheWindowAndTakesTheKeys)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QWidget *shown = nullptr;
    Qt::WindowType kind = Qt::Widget;
    QWindow *parent = nullptr;
    QTimer::singleShot(300, form.get(), [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "PopupWindow" && w->isVisible())
                shown = w;
        if (!shown)
            return;
        kind = shown->windowHandle()->type();
        parent = shown->windowHandle()->transientParent();
        QTest::keyClick(form.get(), Qt::Key_Down);
        QTest::keyClick(form.get(), Qt::Key_Escape);
    });
    QTimer::singleShot(3000, form.get(), [] { EndPopupMenus(); }); // whatever happens, the test ends
    // The caption's icon opens it (a headless compositor has no keyboard to
    // make the window active, which Alt+Space needs).
    QElapsedTimer open;
    open.start();
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(12, 10));
    ASSERT_NE(shown, nullptr) << "the caption's icon opened no menu";
    EXPECT_EQ(kind, Qt::Popup);
    EXPECT_EQ(parent, form->windowHandle()) << "placed by the compositor next to its window";
    EXPECT_LT(open.elapsed(), 2500) << "Escape did not close the menu";
}

// The compositor maximizes the window and puts it back at its size: a size
// of the window's own while still maximized broke the protocol, and the
// compositor ended the program.
TEST_F(Wayland, MaximizeAndRestoreGoThroughTheCompositor)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto *frame = form->findChild<TTeForm *>();
    ASSERT_NE(frame, nullptr);
    const QSize normal = form->size();
    frame->Maximize();
    EXPECT_TRUE(PumpUntil([&] { return form->isMaximized() && form->width() > normal.width(); }, 5000));
    frame->Restore();
    EXPECT_TRUE(PumpUntil([&] { return !form->isMaximized() && form->size() == normal; }, 5000))
        << form->width() << "x" << form->height();
    QTest::qWait(200); // the compositor's answer to what was drawn
    EXPECT_TRUE(form->isVisible());
}

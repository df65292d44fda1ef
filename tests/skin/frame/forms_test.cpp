/*
 * Exercises the window frame in three layers. The first is the free rule functions that map hit
 * parts to answers, choose caption buttons, snap bounds to the work area and build the system
 * menu. The second is TTeDefaultForm, with fixed frame metrics, which manages the normal,
 * maximized, minimized, rolled-up and tray states of a plain QWidget. The third is TTeForm, which
 * takes its client rectangle, hit areas, button states and window shape from the current theme and
 * keeps an attached client widget at the client area. Most TTeDefaultForm checks work on geometry
 * without showing the window, while the TTeForm mouse and keyboard checks show it and send real
 * events. EmbeddedThemeCurrent makes a theme current for its scope, and the frame follows the
 * theme as it comes and goes.
 */
#include "skin/frame/te_forms.h"
#include "skin_test_support.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

using namespace quillon;

namespace {

// The primary screen's available geometry, which maximizing and snapping are measured against
// here.
QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Flattens menu items to their captions, adding a tab and the shortcut when there is one, so a
// whole menu compares as one list.
std::vector<std::string> captions(const std::vector<TTeSystemMenuItem> &items)
{
    std::vector<std::string> out;
    for (const auto &item : items)
        out.push_back(item.Caption + (item.ShortCut.empty() ? "" : "\t" + item.ShortCut));
    return out;
}

} // namespace

TEST(FrameRules, HitAnswersBySizingAndMoving)
{
    // fixed has both drag flags off. both keeps the defaults, under which the rows show moving and
    // sizing as allowed.
    const TTeDragging both, fixed{false, false, kfdmFullDrag};
    const struct {
        int hit;
        TTeHitAnswer normal, maximized, notDraggable;
    } cases[] = {
        {FrameClient, HTCLIENT, HTCLIENT, HTCLIENT},
        {FrameCaption, HTCAPTION, HTCAPTION, HTCLIENT},
        {FrameLeft, HTLEFT, HTCLIENT, HTCLIENT},
        {FrameBottomRight, HTBOTTOMRIGHT, HTCLIENT, HTCLIENT},
        {FrameTopLeft, HTTOPLEFT, HTCLIENT, HTCLIENT},
        {FrameBorder, HTBORDER, HTBORDER, HTBORDER},
        {FrameRollup, HTBORDER, HTBORDER, HTBORDER},
        {FrameTray, HTBORDER, HTBORDER, HTBORDER},
        {FrameClose, HTCLOSE, HTCLOSE, HTCLOSE},
        {FrameMinimize, HTMINBUTTON, HTMINBUTTON, HTMINBUTTON},
        {FrameMaximize, HTMAXBUTTON, HTMAXBUTTON, HTMAXBUTTON},
        {FrameSystemMenu, HTSYSMENU, HTSYSMENU, HTSYSMENU},
    };
    // For each hit part the table gives three answers. Normally each part answers as itself. While
    // maximized the sizing edges become client. With dragging off the caption becomes client as
    // well. Border-like parts and caption buttons answer the same in all three cases.
    for (const auto &c : cases) {
        EXPECT_EQ(HitAnswerOf(c.hit, both, false), c.normal) << c.hit;
        EXPECT_EQ(HitAnswerOf(c.hit, both, true), c.maximized) << c.hit;
        EXPECT_EQ(HitAnswerOf(c.hit, fixed, false), c.notDraggable) << c.hit;
    }
}

TEST(FrameRules, CaptionButtonsFollowTheState)
{
    // The maximize and minimize buttons show a restore image while their state is on, and rollup
    // shows roll down. The tray and system-menu buttons report their own hit parts.
    EXPECT_EQ(CaptionButtonOf(kbiMaximize, kwsNormal).ThemeButton, CaptionMaximize);
    EXPECT_EQ(CaptionButtonOf(kbiMaximize, kwsMaximized).ThemeButton, CaptionRestoreMaximized);
    EXPECT_EQ(CaptionButtonOf(kbiMinimize, kwsMinimized).ThemeButton, CaptionRestoreMinimized);
    EXPECT_EQ(CaptionButtonOf(kbiRollup, kwsRollup).ThemeButton, CaptionRollDown);
    EXPECT_EQ(CaptionButtonOf(kbiTray, kwsNormal).Hit, FrameTray);
    EXPECT_EQ(CaptionButtonOf(kbiSystemMenu, kwsNormal).Hit, FrameSystemMenu);
    // Tool-window and borderless styles map to their own window kinds.
    EXPECT_EQ(WindowKindOf(kbsToolWindow), WindowToolWindow);
    EXPECT_EQ(WindowKindOf(kbsNone), WindowNoBorder);
}

TEST(FrameRules, SnappingWithinTheGravitationSize)
{
    // The gravitation is 20 against a 1000 by 700 work area. An edge snaps when it is less than 20
    // pixels from the work area's edge, so 19 snaps and 20 does not. On the right, x 785 puts the
    // right edge at 985, 15 short of 1000, so x snaps to 800.
    const QRect work(0, 0, 1000, 700);
    const struct {
        QRect proposed, expected;
    } cases[] = {
        {QRect(15, 300, 200, 100), QRect(0, 300, 200, 100)},    // 15 px from the left edge snaps
        {QRect(25, 300, 200, 100), QRect(25, 300, 200, 100)},   // 25 px does not
        {QRect(785, 300, 200, 100), QRect(800, 300, 200, 100)}, // right edge 15 px away
        {QRect(300, 19, 200, 100), QRect(300, 0, 200, 100)},    // top, just within 20
        {QRect(300, 20, 200, 100), QRect(300, 20, 200, 100)},   // top, at 20: not
        {QRect(10, 590, 200, 100), QRect(0, 600, 200, 100)},    // a corner: both
    };
    for (const auto &c : cases)
        EXPECT_EQ(SnapToWorkArea(c.proposed, work, 20), c.expected) << c.proposed.x() << "," << c.proposed.y();
}

TEST(FrameRules, TheSystemMenuPerState)
{
    // main has every icon except rollup.
    const TTeBorderIcons main = kbiClose | kbiSystemMenu | kbiMinimize | kbiMaximize | kbiTray;
    using V = std::vector<std::string>;
    EXPECT_EQ(captions(SystemMenuItems(kwsNormal, main)),
              (V{"&Move", "&Size", "Mi&nimize", "Ma&ximize", "Minimize to &Tray", "-", "&Close\tAlt+F4"}));
    // With the third argument false, Size is dropped. Without minimize or maximize icons those
    // entries go too.
    EXPECT_EQ(captions(SystemMenuItems(kwsNormal, kbiClose, false)), (V{"&Move", "-", "&Close\tAlt+F4"}))
        << "a dialog moves, and does not size";
    // Maximized offers Restore and drops Move, Size and Maximize, but keeps minimize and tray.
    EXPECT_EQ(captions(SystemMenuItems(kwsMaximized, main)),
              (V{"&Restore", "Mi&nimize", "Minimize to &Tray", "-", "&Close\tAlt+F4"}));
    EXPECT_EQ(captions(SystemMenuItems(kwsMinimized, main)), (V{"&Restore", "-", "&Close\tAlt+F4"}));
    // In the tray, as when minimized, only Restore and Close remain, even with every icon present.
    EXPECT_EQ(captions(SystemMenuItems(kwsTray, main | kbiRollup)), (V{"&Restore", "-", "&Close\tAlt+F4"}));
    // Rolled up offers Restore plus minimize, maximize and tray, but neither Move nor Size.
    EXPECT_EQ(captions(SystemMenuItems(kwsRollup, main | kbiRollup)),
              (V{"&Restore", "Mi&nimize", "Ma&ximize", "Minimize to &Tray", "-", "&Close\tAlt+F4"}));
    EXPECT_EQ(captions(SystemMenuItems(kwsMinimized, kbiClose)), (V{"&Restore", "-", "&Close\tAlt+F4"}));
    // The last item, Close, carries image index 0.
    EXPECT_EQ(SystemMenuItems(kwsNormal, main).back().ImageIndex, 0);
}

TEST(TTeDefaultForm, HitCodesOnAGridOfPoints)
{
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    TTeDefaultForm frame(window);
    frame.BorderIcons = kbiClose | kbiSystemMenu | kbiMinimize | kbiMaximize;
    // In a 300 by 200 window there is a 4-pixel border on the left, right and bottom and 22 pixels
    // above the client. That leaves a client of 292 by 174.
    EXPECT_EQ(frame.GetClientAreaRect(), QRect(4, 22, 292, 174));
    const struct {
        QPoint at;
        int hit;
    } cases[] = {
        {{150, 100}, FrameClient},      {{150, 10}, FrameCaption},   {{150, 1}, FrameTop},
        {{5, 1}, FrameTopLeft},         {{295, 2}, FrameTopRight},   {{1, 100}, FrameLeft},
        {{298, 100}, FrameRight},       {{150, 198}, FrameBottom},   {{2, 197}, FrameBottomLeft},
        {{299, 199}, FrameBottomRight}, {{1, 190}, FrameBottomLeft},
    };
    // The corner zones reach beyond the border width along each edge. So (5, 1) is still top-left,
    // and (1, 190), 10 pixels above the bottom, is bottom-left.
    for (const auto &c : cases)
        EXPECT_EQ(frame.FrameHitTest(c.at), c.hit) << c.at.x() << "," << c.at.y();
    // Each icon the frame has must hit, at its rectangle's centre, as that button's own part.
    for (TTeBorderIcon icon : {kbiClose, kbiMinimize, kbiMaximize, kbiSystemMenu}) {
        const QRect r = frame.GetCaptionButtonRect(icon);
        ASSERT_FALSE(r.isEmpty()) << icon;
        EXPECT_EQ(frame.FrameHitTest(r.center()), CaptionButtonOf(icon, kwsNormal).Hit) << icon;
    }
    EXPECT_TRUE(frame.GetCaptionButtonRect(kbiTray).isEmpty()) << "an icon the frame does not have";
    // Buttons run from right to left: close at the right, then maximize, then minimize.
    EXPECT_LT(frame.GetCaptionButtonRect(kbiMaximize).right(), frame.GetCaptionButtonRect(kbiClose).left());
    EXPECT_LT(frame.GetCaptionButtonRect(kbiMinimize).right(), frame.GetCaptionButtonRect(kbiMaximize).left());
}

TEST(TTeDefaultForm, MaximizeThenRestoreGivesTheBoundsBack)
{
    QWidget window;
    window.setGeometry(60, 70, 300, 200);
    TTeDefaultForm frame(window);
    ASSERT_TRUE(frame.Maximize());
    EXPECT_EQ(frame.WindowState(), kwsMaximized);
    // The window covers the work area with its 4-pixel borders pushed just beyond it on every
    // side.
    EXPECT_EQ(window.geometry(), workArea().adjusted(-4, -4, 4, 4));
    EXPECT_EQ(frame.FrameHitTest(QPoint(150, 1)), FrameCaption) << "no sizing borders while maximized";
    ASSERT_TRUE(frame.Maximize()) << "maximize on a maximized window restores";
    EXPECT_EQ(frame.WindowState(), kwsNormal);
    EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 200));

    // Rolled up: the caption strip only; restored: the saved size.
    ASSERT_TRUE(frame.Rollup());
    // Rolled up, the window keeps its place and width and is 26 high.
    EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 26));
    ASSERT_TRUE(frame.Restore());
    EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 200));

    // Maximized, then minimized: restoring comes back maximized.
    frame.Maximize();
    // With MinimizeApplication off, the window itself becomes a 160-wide strip, and the maximized
    // state is remembered for later.
    frame.MinimizeApplication = false;
    frame.Minimize();
    EXPECT_EQ(frame.WindowState(), kwsMinimized);
    EXPECT_EQ(window.geometry().width(), 160);
    // The first restore returns to maximized and the second to the normal bounds saved before
    // maximizing.
    frame.Restore();
    EXPECT_EQ(frame.WindowState(), kwsMaximized);
    frame.Restore();
    EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 200));
}

TEST(TTeDefaultForm, RestoreFromMaximizedAlwaysGivesTheNormalBounds)
{
    // Maximized from the minimized strip, or from rolled up: a window with
    // no window manager must never stick maximized nor swing between states.
    QWidget window;
    window.setGeometry(60, 70, 300, 200);
    TTeDefaultForm frame(window);
    struct Case {
        const char *name;
        // A pointer to the member that puts the window into its first, non-normal state.
        bool (TTeDefaultForm::*first)();
    };
    // Each case starts from normal, leaves it through that member, maximizes from there, and must
    // come back to exactly the normal bounds.
    for (const Case &c : {Case{"minimized", &TTeDefaultForm::Minimize}, Case{"rolled up", &TTeDefaultForm::Rollup}}) {
        ASSERT_TRUE((frame.*c.first)()) << c.name;
        ASSERT_TRUE(frame.Maximize()) << c.name;
        EXPECT_EQ(frame.WindowState(), kwsMaximized) << c.name;
        ASSERT_TRUE(frame.Restore()) << c.name;
        EXPECT_EQ(frame.WindowState(), kwsNormal) << c.name;
        EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 200)) << c.name;
        frame.Restore();
        EXPECT_EQ(frame.WindowState(), kwsNormal) << c.name << ": a second restore changes nothing";
        EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 200)) << c.name;
        // And the caption's double click maximizes and restores again.
        ASSERT_TRUE(frame.Maximize());
        ASSERT_TRUE(frame.Maximize());
        EXPECT_EQ(frame.WindowState(), kwsNormal) << c.name;
    }
}

TEST(TTeDefaultForm, AMinimumLargerThanTheWorkAreaHoldsWhileSizing)
{
    QWidget window;
    const QRect work = workArea();
    window.setGeometry(work.left(), work.top(), 300, 200);
    TTeDefaultForm frame(window);
    // A minimum 200 pixels wider and 100 pixels higher than the work area.
    frame.MinConstraint = QSize(work.width() + 200, work.height() + 100);
    const QRect start(work.topLeft(), frame.MinConstraint);
    const QPoint anchor = start.bottomRight();
    for (const int hit : {FrameRight, FrameLeft, FrameBottom, FrameTop, FrameBottomRight}) {
        // Each edge is dragged 50 pixels inward from the bottom-right. Any shrink would break the
        // minimum, so the bounds come back unchanged.
        const QRect sized = frame.DraggedBounds(hit, start, anchor, anchor - QPoint(50, 50));
        EXPECT_GE(sized.width(), frame.MinConstraint.width()) << hit;
        EXPECT_GE(sized.height(), frame.MinConstraint.height()) << hit;
        EXPECT_EQ(sized, start) << hit << ": nothing to give, the window stays";
    }
}

TEST(TTeDefaultForm, VetoesAndATrayThatIsNotThere)
{
    QWidget window;
    window.setGeometry(60, 70, 300, 200);
    TTeDefaultForm frame(window);
    // OnMaximize returning false vetoes the maximize: Maximize reports false and neither the state
    // nor the geometry changes.
    frame.OnMaximize = [] { return false; };
    EXPECT_FALSE(frame.Maximize());
    EXPECT_EQ(frame.WindowState(), kwsNormal);
    EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 200));

    // The window is shown here because the tray checks test visibility.
    window.show();
    frame.TrayAvailable = [] { return false; };
    // With no tray available, MinimizeToTray still succeeds but minimizes instead.
    ASSERT_TRUE(frame.MinimizeToTray());
    EXPECT_EQ(frame.WindowState(), kwsMinimized) << "without a tray the window minimizes";
    EXPECT_TRUE(window.isVisible()) << "and stays within reach";
    frame.Restore();
    // With a tray the window is hidden, and restoring shows it again with its old bounds.
    frame.TrayAvailable = [] { return true; };
    ASSERT_TRUE(frame.MinimizeToTray());
    EXPECT_EQ(frame.WindowState(), kwsTray);
    EXPECT_FALSE(window.isVisible());
    frame.Restore();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(60, 70, 300, 200));
}

TEST(TTeDefaultForm, DraggingMovesSnapsAndKeepsTheMinimumSize)
{
    QWidget window;
    const QRect work = workArea();
    window.setGeometry(work.left() + 100, work.top() + 100, 300, 200);
    TTeDefaultForm frame(window);
    const QRect start = window.geometry();
    // The grab point is on the caption, 150 across and 10 down.
    const QPoint anchor = start.topLeft() + QPoint(150, 10);
    // The caption: 15 px from the work area's left edge snaps, 25 px does not.
    EXPECT_EQ(frame.DraggedBounds(FrameCaption, start, anchor, anchor - QPoint(85, 0)).left(), work.left());
    EXPECT_EQ(frame.DraggedBounds(FrameCaption, start, anchor, anchor - QPoint(75, 0)).left(), work.left() + 25);
    // A border: the window never gets below 140 wide or its frame high.
    const QRect narrow = frame.DraggedBounds(FrameRight, start, anchor, anchor - QPoint(250, 0));
    EXPECT_EQ(narrow, QRect(start.topLeft(), QSize(140, 200)));
    // The top border dragged 500 pixels down stops at a height of 26.
    const QRect low = frame.DraggedBounds(FrameTop, start, anchor, anchor + QPoint(0, 500));
    EXPECT_EQ(low.height(), 26);
    EXPECT_EQ(low.bottom(), start.bottom()) << "the bottom edge stays";
    // With sizing off, a border drag changes nothing.
    frame.Dragging.Sizeable = false;
    EXPECT_EQ(frame.DraggedBounds(FrameRight, start, anchor, anchor + QPoint(50, 0)), start);
}

using test::EmbeddedThemeCurrent;

// Move and Size from the system menu, with the keyboard alone: the arrows
// move the window, or the edge the first arrow chose; Escape puts it back,
// Enter keeps it.
TEST(TTeForm, MoveAndSizeWithTheKeyboard)
{
    QWidget window;
    window.setGeometry(200, 150, 400, 300);
    TTeForm frame(window);
    auto *client = new QWidget(&window);
    frame.Attach(*client);
    window.show();
    // start is read from the window after show and this second setGeometry, so the keyboard moves
    // are measured from the shown bounds.
    window.setGeometry(200, 150, 400, 300);
    const QRect start = window.geometry();
    // false means move, not size.
    frame.StartKeyboardDrag(false);
    ASSERT_TRUE(frame.KeyboardDragging());
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Up);
    // Each arrow moves the window 8 pixels, so two Rights and one Up give (16, -8).
    EXPECT_EQ(window.geometry(), start.translated(16, -8));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(frame.KeyboardDragging());
    EXPECT_EQ(window.geometry(), start) << "Escape puts it back";

    frame.StartKeyboardDrag(true);
    QTest::keyClick(&window, Qt::Key_Right); // the right edge
    EXPECT_EQ(window.geometry(), start) << "the first arrow only chooses";
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Down); // not this edge's way
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(frame.KeyboardDragging());
    // Net effect: only the right edge moved, 8 pixels outward, and Return kept the change.
    EXPECT_EQ(window.geometry(), start.adjusted(0, 0, 8, 0));
    frame.Dragging.Sizeable = false;
    frame.StartKeyboardDrag(true);
    EXPECT_FALSE(frame.KeyboardDragging()) << "a fixed window does not size";
}

TEST(TTeForm, GeometryAndHitsComeFromTheTheme)
{
    // The theme stays current until this object goes out of scope at the end of the test.
    EmbeddedThemeCurrent theme;
    auto *ms = dynamic_cast<TTeThemeMsStyles *>(TteThemeManager::Instance().CurrentTheme());
    ASSERT_NE(ms, nullptr);
    QWidget window;
    window.setGeometry(50, 50, 400, 300);
    TTeForm frame(window);
    frame.BorderIcons = kbiClose | kbiSystemMenu | kbiMinimize | kbiMaximize | kbiTray;
    ASSERT_TRUE(frame.Skinned());
    // These are the theme's border width and caption height. The client is the window less a
    // border on each side, and less the caption plus a border at the top.
    const int b = ms->BorderWidth, c = ms->CaptionBarHeight;
    EXPECT_EQ(frame.GetClientAreaRect(), QRect(b, c + b, 400 - 2 * b, 300 - c - 2 * b));
    // A point midway down the caption band.
    EXPECT_EQ(frame.FrameHitTest(QPoint(200, c / 2 + b / 2)), FrameCaption);
    EXPECT_EQ(frame.FrameHitTest(QPoint(200, 150)), FrameClient);
    EXPECT_EQ(frame.FrameHitTest(QPoint(1, 150)), FrameLeft);
    EXPECT_EQ(frame.FrameHitTest(QPoint(399, 299)), FrameBottomRight);
    // The top corners and edge size too, though the theme's caption covers them.
    EXPECT_EQ(frame.FrameHitTest(QPoint(1, 1)), FrameTopLeft);
    EXPECT_EQ(frame.FrameHitTest(QPoint(1, 10)), FrameTopLeft);
    EXPECT_EQ(frame.FrameHitTest(QPoint(398, 1)), FrameTopRight);
    EXPECT_EQ(frame.FrameHitTest(QPoint(200, 1)), FrameTop);
    const QRect close = frame.GetCaptionButtonRect(kbiClose), maximize = frame.GetCaptionButtonRect(kbiMaximize);
    ASSERT_FALSE(close.isEmpty());
    EXPECT_EQ(frame.FrameHitTest(close.center()), FrameClose);
    EXPECT_EQ(frame.FrameHitTest(maximize.center()), FrameMaximize);
    EXPECT_LT(maximize.right(), close.left());
    // The themed frame's maximized rectangle is exactly the primary screen's available geometry.
    EXPECT_EQ(frame.GetMaximizedRect(), QGuiApplication::primaryScreen()->availableGeometry());

    // Button states: inactive, pressed while over it, hot, normal.
    frame.HoverHit = FrameClose;
    EXPECT_EQ(frame.ButtonState(kbiClose), CaptionButtonHot);
    frame.PressedHit = FrameClose;
    EXPECT_EQ(frame.ButtonState(kbiClose), CaptionButtonPressed);
    frame.HoverHit = FrameCaption;
    EXPECT_EQ(frame.ButtonState(kbiClose), CaptionButtonNormal) << "pressed, then the pointer left it";
    // Inactive overrides hover and press.
    frame.Active = false;
    EXPECT_EQ(frame.ButtonState(kbiClose), CaptionButtonInactive);

    // The theme's rounded corners shape the window.
    const QRegion region = frame.BuildWindowRegion();
    // The corner pixel lies outside the shape and the middle lies inside it.
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_TRUE(region.contains(QPoint(200, 150)));
}

TEST(TTeForm, WithoutTheWindowGroupTheDefaultFrameAnswers)
{
    QWidget window;
    window.setGeometry(50, 50, 400, 300);
    // The theme is cleared before the frame is built, so the frame finds no theme.
    TteThemeManager::Instance().ClearCurrentTheme();
    TTeForm frame(window);
    EXPECT_FALSE(frame.Skinned());
    // The default metrics apply, 4-pixel borders and 22 pixels above the client, here in a 400 by
    // 300 window. The region is the whole rectangle.
    EXPECT_EQ(frame.GetClientAreaRect(), QRect(4, 22, 392, 274));
    EXPECT_EQ(frame.BuildWindowRegion(), QRegion(0, 0, 400, 300));
}

TEST(TTeForm, TheFrameComesAndGoesWithTheThemeAndTheClientKeepsItsSize)
{
    TteThemeManager::Instance().ClearCurrentTheme();
    QWidget window;
    window.setGeometry(50, 50, 300, 200);
    auto *client = new QWidget(&window);
    // The client starts at the window's full size.
    client->resize(300, 200);
    TTeForm frame(window);
    frame.Attach(*client);
    window.show();
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint) << "without a theme the system's frame stays";
    EXPECT_EQ(client->geometry(), QRect(0, 0, 300, 200));
    {
        EmbeddedThemeCurrent theme; // code 3: the theme's frame
        EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
        // The window grows by the frame, so the client keeps 300 by 200 and sits at the client
        // area.
        EXPECT_EQ(client->size(), QSize(300, 200)) << "the window grew by the frame";
        EXPECT_EQ(client->geometry(), frame.GetClientAreaRect());
        EXPECT_GT(window.width(), 300);
        EXPECT_FALSE(window.mask().isEmpty()) << "the theme's shape";
    } // code 4: the theme is gone
    // With the theme gone, the system frame is back, the window shrinks to the client's size, the
    // client returns to the origin, and there is no mask.
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(client->geometry(), QRect(0, 0, 300, 200));
    EXPECT_TRUE(window.mask().isEmpty());
}

TEST(TTeForm, TheMouseOnTheFrameMovesMaximizesAndCloses)
{
    EmbeddedThemeCurrent theme;
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto *client = new QWidget(&window);
    client->resize(300, 200);
    TTeForm frame(window);
    frame.BorderIcons = kbiClose | kbiSystemMenu | kbiMinimize | kbiMaximize;
    frame.Attach(*client);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Halfway down the band above the client area, plus one pixel, in the middle of the width.
    const QPoint caption(window.width() / 2, frame.GetClientAreaRect().top() / 2 + 1);
    ASSERT_EQ(frame.FrameHitTest(caption), FrameCaption);

    // A drag on the caption moves the window by as much. (The pointer's
    // screen position stays where it is while the window moves under it.)
    const QRect before = window.geometry();
    const QPoint pressedAt = window.mapToGlobal(caption), to = pressedAt + QPoint(30, 40);
    // The press is at a local point. The move carries the local point 30, 40 further along with
    // the matching global point.
    QTest::mousePress(&window, Qt::LeftButton, {}, caption);
    QMouseEvent move(QEvent::MouseMove, QPointF(caption + QPoint(30, 40)), QPointF(to), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&window, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(caption), QPointF(to), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&window, &release);
    // The window moves by the global delta, 30 by 40.
    EXPECT_EQ(window.geometry(), before.translated(30, 40));

    // A double click on the caption maximizes; another restores.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, caption);
    EXPECT_EQ(frame.WindowState(), kwsMaximized);
    // Maximized, the client area's top is where the caption ends, so half of it is a point in the
    // caption, 150 in from the left.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, frame.GetClientAreaRect().topLeft() / 2 + QPoint(150, 0));
    EXPECT_EQ(frame.WindowState(), kwsNormal);
    // Restoring brings back the bounds after the drag, not the ones from before it.
    EXPECT_EQ(window.geometry(), before.translated(30, 40));

    // Press on the close button, leave it, release: nothing; press and release on it: closed.
    const QPoint close = frame.GetCaptionButtonRect(kbiClose).center();
    // Pressed on close and released over the caption, the click is cancelled.
    QTest::mousePress(&window, Qt::LeftButton, {}, close);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, caption);
    EXPECT_TRUE(window.isVisible());
    // A full click on close hides the window.
    QTest::mouseClick(&window, Qt::LeftButton, {}, close);
    EXPECT_FALSE(window.isVisible());
}

TEST(TTeForm, TheSizingCursorStaysOnTheBorder)
{
    EmbeddedThemeCurrent theme;
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto *client = new QWidget(&window);
    TTeForm frame(window);
    frame.Attach(*client);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = frame.GetClientAreaRect();
    // Two pixels in from the right edge, halfway down the client area, which is the right border.
    const QPoint border(window.width() - 2, area.top() + area.height() / 2);
    ASSERT_EQ(frame.FrameHitTest(border), FrameRight);
    // A plain hover with no button down.
    QMouseEvent move(QEvent::MouseMove, QPointF(border), QPointF(window.mapToGlobal(border)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(&window, &move);
    // The cursor is read from the client widget. A hover over the right border makes it the
    // horizontal sizing cursor.
    EXPECT_EQ(client->cursor().shape(), Qt::SizeHorCursor) << "the border's cursor";
    // The pointer goes on into the client: the window is left for its child.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    EXPECT_EQ(client->cursor().shape(), Qt::ArrowCursor) << "over the client the form's own cursor";
}

TEST(TTeForm, ADoubleClickOnTheIconCloses)
{
    EmbeddedThemeCurrent theme;
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto *client = new QWidget(&window);
    TTeForm frame(window);
    frame.BorderIcons = kbiClose | kbiSystemMenu | kbiMinimize | kbiMaximize;
    frame.Attach(*client);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The centre of the system-menu icon.
    const QPoint icon = frame.GetCaptionButtonRect(kbiSystemMenu).center();
    ASSERT_EQ(frame.FrameHitTest(icon), FrameSystemMenu);
    // The first click opens the system menu; the second press goes to the
    // menu, which holds the mouse, on the icon again.
    QTimer::singleShot(50, [&] {
        // Finds the visible popup by its object name. If several match, the last one wins.
        QWidget *popup = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "PopupWindow" && w->isVisible())
                popup = w;
        // A failed ASSERT here only returns from the lambda, and the visibility check after the
        // click then reports the missing close.
        ASSERT_NE(popup, nullptr);
        const QPoint global = window.mapToGlobal(icon);
        // The press goes to the popup in the popup's own coordinates, at the icon's screen
        // position.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(popup->mapFromGlobal(global)), QPointF(global),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(popup, &press);
    });
    QTimer::singleShot(2000, [] { // never hang the suite
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "PopupWindow" && w->isVisible())
                w->hide();
    });
    // Both timers are set to fire while this click is handled, with the menu open. The safety
    // timer's hide lets the click return even if the close never happens.
    QTest::mouseClick(&window, Qt::LeftButton, {}, icon);
    EXPECT_FALSE(window.isVisible()) << "closed";
}

TEST(TTeDefaultForm, BackFromTheTrayAWindowTheWindowManagerHadMinimizedIsNotIconic)
{
    QWidget window;
    window.setGeometry(60, 70, 300, 200);
    TTeDefaultForm frame(window);
    frame.TrayAvailable = [] { return true; };
    window.show();
    // Minimized and brought back by the window manager, the toolkit's mark
    // can stay behind on a window that goes to the tray.
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(frame.MinimizeToTray());
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(frame.Restore());
    EXPECT_TRUE(window.isVisible());
    // Restore must clear the toolkit's minimized flag as well as show the window.
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized) << "back iconic: out of reach";
    EXPECT_EQ(frame.WindowState(), kwsNormal);
}

// The rounded corners' antialiased pixels: those in the window's shape show
// the frame's colours, never the frame blended with black; the rest are cut.
TEST(TTeForm, RoundedCornersAreCutNotDarkened)
{
    EmbeddedThemeCurrent theme;
    QWidget window;
    window.setGeometry(50, 50, 300, 200);
    auto *client = new QWidget(&window);
    client->resize(300, 200);
    TTeForm frame(window);
    frame.Attach(*client);
    window.show();
    // The grab and the mask are taken right after show, with the theme current.
    const QImage shot = window.grab().toImage();
    const QRegion shape = window.mask();
    ASSERT_FALSE(shape.isEmpty());
    int cut = 0;
    // Two 8 by 8 blocks, one at each top corner.
    for (QPoint corner : {QPoint(0, 0), QPoint(window.width() - 8, 0)})
        for (int y = corner.y(); y < corner.y() + 8; ++y)
            for (int x = corner.x(); x < corner.x() + 8; ++x) {
                if (!shape.contains(QPoint(x, y))) {
                    ++cut;
                    continue;
                }
                const QColor c = shot.pixelColor(x, y);
                // A pixel inside the shape must be bright: its channels must sum above 360, which
                // is an average above 120 each.
                EXPECT_GT(c.red() + c.green() + c.blue(), 3 * 120) << "a darkened pixel at " << x << "," << y;
            }
    // More than 4 cut pixels across both corners shows that the shape is really rounded.
    EXPECT_GT(cut, 4) << "the corners are round";
}

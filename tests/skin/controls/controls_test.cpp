/*
 * Tests the base skinned control and the engine around it. Covered: the inner rectangle left by
 * bevels and border, bevel-kind presets, identical frame colours under every paint buffer, no
 * painting at zero size, and erase-background messages. Also covered: finding background painters
 * by class, a child label capturing its parent's look, theme-supplied bounds, how a theme binding
 * reacts to the manager's notifications, and an effect stopping when its control is freed. The
 * helper classes bind a control and count its repaints, capture a parent's background, and place
 * one named object. CleanManager clears the current theme on entry and exit so no test inherits
 * another's theme.
 */
#include "skin/controls/te_controls.h"
#include "theme/te_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>

using namespace quillon;

namespace {

// A skinned control as the concrete ones are: bound to the theme, counting
// the repaints the engine's messages cause.
class BoundControl : public TTeControl {
    Q_OBJECT
public:
    explicit BoundControl(QWidget *parent = nullptr) : TTeControl(parent) {}
    int Repaints = 0;
    // The binding is built with the control and a callback; each reaction it triggers counts one
    // repaint and schedules a paint.
    TteThemeBinding Binding{*this, [this] {
                                ++Repaints;
                                update();
                            }};

protected:
    // An event the binding handles is consumed; any other event goes on to the base control.
    bool event(QEvent *e) override { return Binding.HandleEvent(e) || TTeControl::event(e); }
};

// Registers no painter of its own, so painter lookup must walk up to BoundControl.
class DerivedControl : public BoundControl {
    Q_OBJECT
public:
    using BoundControl::BoundControl;
};

// A label that paints its parent's background and then a mark of its own.
class CapturingLabel : public TTeGraphicControl {
    Q_OBJECT
public:
    using TTeGraphicControl::TTeGraphicControl;
    bool PaintingParentSeen = false;
    TteBitmap Captured;
    void PaintControl(TteCanvas &canvas) override
    {
        Captured.SetSize(width(), height());
        Captured.Fill(0xFF00FF00); // green: anything the capture leaves out shows
        // The parent's background goes into Captured while the control's own mark goes onto the
        // real canvas, so Captured holds only what the parent supplies.
        DrawParentBackground(*this, Captured.Canvas());
        canvas.FillRect(QRect(0, 0, 4, 4), QColor(0, 0, 255));
    }
};

// A theme that places objects, for ApplyThemeBounds.
class PlacingTheme : public TteTheme {
public:
    QRect Bounds;
    // Only "placed" gets bounds; any other object gets an empty QRect, which must leave a
    // control's geometry alone.
    QRect GetObjectBounds(const std::string &object) override { return object == "placed" ? Bounds : QRect(); }
};

struct CleanManager {
    CleanManager() { TteThemeManager::Instance().ClearCurrentTheme(); }
    ~CleanManager() { TteThemeManager::Instance().ClearCurrentTheme(); }
};

// Converts right and bottom edges into width and height; for example ltrb(2, 2, 98, 28) is 96 x
// 26.
QRect ltrb(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

} // namespace

TEST(TTeControl, InnerRectangleByBevelsAndBorder)
{
    const struct {
        int bevelWidth, borderWidth;
        TTeBevelCut inner, outer;
        TTeBevelSides sides;
        // Traced: a raised outer cut of 2 takes 2 from each side, and two cuts take 4. Width 1 on
        // both cuts plus border 3 takes 5. Cuts of kbvNone take nothing, whatever the width.
        // Border cut on left and bottom, width 2, border 1: left 3, top 1, right 99, bottom 27.
        QRect expected;
    } cases[] = {
        {0, 0, kbvLowered, kbvLowered, AllBevelSides, ltrb(0, 0, 100, 30)},
        {2, 0, kbvRaised, kbvNone, AllBevelSides, ltrb(2, 2, 98, 28)},
        {2, 0, kbvRaised, kbvLowered, AllBevelSides, ltrb(4, 4, 96, 26)},
        {1, 3, kbvLowered, kbvLowered, AllBevelSides, ltrb(5, 5, 95, 25)},
        {2, 1, kbvNone, kbvBorder, kbsLeft | kbsBottom, ltrb(3, 1, 99, 27)},
        {3, 0, kbvNone, kbvNone, AllBevelSides, ltrb(0, 0, 100, 30)},
    };
    for (const auto &c : cases) {
        TTeControl control;
        control.SetBevelInner(c.inner);
        control.SetBevelOuter(c.outer);
        control.SetBevelSides(c.sides);
        control.SetBevelWidth(c.bevelWidth);
        control.SetBorderWidth(c.borderWidth);
        EXPECT_EQ(control.GetInnerRect(), c.expected) << c.bevelWidth << " " << c.borderWidth;
    }
}

TEST(TTeControl, BevelKindPresetsAndDirectCuts)
{
    const struct {
        TTeBevelKind kind;
        TTeBevelCut cut;
    } presets[] = {{kbkSingle, kbvLowered},
                   {kbkTile, kbvLowered},
                   {kbkSoft, kbvLowered},
                   {kbkBorder, kbvBorder},
                   {kbkFlat, kbvFlatBorder}};
    for (const auto &p : presets) {
        TTeControl control;
        control.SetBevelInner(kbvSpace);
        control.SetBevelOuter(kbvSpace);
        control.SetBevelKind(p.kind);
        // Each preset sets both cuts, replacing the kbvSpace set before it.
        EXPECT_EQ(control.BevelInner(), p.cut);
        EXPECT_EQ(control.BevelOuter(), p.cut);
    }
    TTeControl control;
    control.SetBevelKind(kbkBorder);
    control.SetBevelOuter(kbvRaised);
    // Setting a cut directly drops the kind back to kbkNone, while the other cut keeps the
    // preset's kbvBorder.
    EXPECT_EQ(control.BevelKind(), kbkNone);
    EXPECT_EQ(control.BevelInner(), kbvBorder);
    control.SetBevelKind(kbkNone);
    EXPECT_EQ(control.BevelOuter(), kbvRaised) << "kbkNone leaves the cuts as they are";
}

TEST(TTeControl, FrameColoursAndEveryBufferPaintTheSame)
{
    QImage pictures[3];
    for (TTePerformance performance : {kspNoBuffer, kspSharedBuffer, kspDoubleBuffer}) {
        TTeControl control;
        control.resize(40, 20);
        control.Performance = performance;
        control.SetBevelOuter(kbvRaised);
        control.SetBevelInner(kbvLowered);
        control.SetBevelWidth(1);
        control.SetBorderWidth(1);
        control.Color = MakeThemeColor(10, 120, 200);
        // The performance value indexes the array, so the three values must fall in 0 to 2.
        pictures[performance] = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_EQ(pictures[kspNoBuffer], pictures[kspSharedBuffer]);
    EXPECT_EQ(pictures[kspNoBuffer], pictures[kspDoubleBuffer]);
    const QImage &p = pictures[kspNoBuffer];
    const auto at = [&](int x, int y) { return QColor(p.pixel(x, y)); };
    // Sampled along y = 5, from the outside in: x = 0 and x = 39 are the raised outer cut, x = 1
    // and x = 38 the lowered inner cut, then the one-pixel border at x = 2.
    EXPECT_EQ(at(0, 5), ToQColor(ResolveColor(clBtnHighlight))) << "outer bevel, raised: top/left";
    EXPECT_EQ(at(39, 5), ToQColor(ResolveColor(cl3DDkShadow))) << "outer bevel, raised: bottom/right";
    EXPECT_EQ(at(1, 5), ToQColor(ResolveColor(cl3DDkShadow))) << "inner bevel, lowered: top/left";
    EXPECT_EQ(at(38, 5), ToQColor(ResolveColor(clBtnFace))) << "inner bevel, lowered: bottom/right";
    EXPECT_EQ(at(2, 5), QColor(10, 120, 200)) << "the border in Color";
    EXPECT_EQ(at(20, 10), QColor(10, 120, 200)) << "the client in Color";
}

TEST(TTeControl, NothingIsPaintedAtNoSize)
{
    TTeControl control;
    control.resize(0, 20);
    control.Performance = kspSharedBuffer;
    TteBitmap &shared = SharedPaintBuffer();
    // A marked pixel in the shared buffer shows whether a zero-width control wrote to it.
    shared.SetPixel(0, 0, 0xFF123456);
    control.grab();
    EXPECT_EQ(control.PaintCount, 0);
    EXPECT_EQ(shared.Pixel(0, 0), 0xFF123456u) << "the shared buffer was not touched";
}

TEST(TTeControl, AnErasureWithATargetPaintsFrameAndClientOnly)
{
    TTeControl control;
    control.resize(10, 10);
    control.Color = MakeThemeColor(200, 0, 0);
    TteBitmap target(10, 10);
    target.Fill(0xFF000000);
    // The third argument 0 is the platform's own erase: it is accepted but draws nothing on the
    // target.
    TteMessageEvent own(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&target.Canvas()), 0);
    EXPECT_TRUE(QApplication::sendEvent(&control, &own));
    EXPECT_EQ(target.Pixel(5, 5), 0xFF000000u) << "the platform's own erase draws nothing";
    TteMessageEvent request(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&target.Canvas()), 1);
    QApplication::sendEvent(&control, &request);
    // With the request flag set, the client is painted in Color: 200 is 0xC8.
    EXPECT_EQ(target.Pixel(5, 5), 0xFFC80000u);
}

TEST(BackgroundPainters, TheMostDerivedRegisteredClassAnswers)
{
    int first = 0, second = 0;
    // Two painters registered for the same class; lookup is expected to return the first.
    RegisterBackgroundPainter(BoundControl::staticMetaObject,
                              [&](TteCanvas &, const TteBackgroundRequest &) { ++first; });
    RegisterBackgroundPainter(BoundControl::staticMetaObject,
                              [&](TteCanvas &, const TteBackgroundRequest &) { ++second; });
    TteBitmap target(5, 5);
    DerivedControl derived;
    (*FindBackgroundPainter(derived))(target.Canvas(), {});
    EXPECT_EQ(first, 1) << "the nearest registered ancestor, first registration";
    EXPECT_EQ(second, 0);

    TTeControl plain;
    ASSERT_NE(FindBackgroundPainter(plain), nullptr);
    (*FindBackgroundPainter(plain))(target.Canvas(), {QRect(), nullptr, &plain});
    EXPECT_EQ(first, 1) << "a TTeControl parent has the skinned-control painter";
    QMainWindow form;
    EXPECT_NE(FindBackgroundPainter(form), nullptr);
    QWidget other;
    // A plain QWidget has no painter.
    EXPECT_EQ(FindBackgroundPainter(other), nullptr);
}

TEST(BackgroundPainters, ALabelInASkinnedPanelGetsThePanelNotItself)
{
    TTeControl panel;
    panel.resize(60, 40);
    panel.SetBevelOuter(kbvRaised);
    panel.SetBevelInner(kbvNone);
    panel.SetBevelWidth(2);
    panel.Color = MakeThemeColor(250, 200, 0);
    auto *label = new CapturingLabel(&panel);
    // At x = 1 the label covers the panel's 2-pixel bevel as well as its client.
    label->setGeometry(1, 5, 20, 10); // over the bevel and the client
    struct Watch : QObject {
        CapturingLabel *Label;
        bool Seen = false;
        // Records, during the panel's erase message, whether the label's PaintingParent flag was
        // set. It returns false so the panel still handles the message.
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == TteMessageEvent::EventType() &&
                static_cast<TteMessageEvent *>(e)->Message == WM_ERASEBKGND)
                Seen = Label->PaintingParent;
            return false;
        }
    } watch;
    watch.Label = label;
    panel.installEventFilter(&watch);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    label->grab();
    EXPECT_TRUE(watch.Seen) << "the label knew its parent was being captured";
    // The flag must be cleared once the capture ends.
    EXPECT_FALSE(label->PaintingParent);

    TteBitmap look;
    // The captured pixels must equal the panel's own look offset by the label's position (1, 5),
    // bevel included.
    panel.PaintLook(look);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(label->Captured.Pixel(x, y), look.Pixel(1 + x, 5 + y)) << x << "," << y;
}

TEST(ApplyThemeBounds, TheTenThousandConventions)
{
    CleanManager clean;
    auto owned = std::make_unique<PlacingTheme>();
    PlacingTheme *theme = owned.get();
    TteThemeManager::Instance().SetCurrentTheme(std::move(owned));
    const struct {
        QRect bounds, expected;
    } cases[] = {
        {ltrb(10000, 5, 10080, 25), QRect(7, 5, 80, 20)}, // keep the left edge, width 80
        {ltrb(3, 10000, 33, 10015), QRect(3, 9, 30, 15)}, // keep the top edge, height 15
        {ltrb(-1, -1, 30, 20), QRect(7, 9, 23, 11)},      // negative edges keep the control's
        {ltrb(1, 2, 41, 22), QRect(1, 2, 40, 20)},
    };
    // Worked: in the third case the left and top of -1 keep the control's 7 and 9, so the right
    // edge 30 and bottom 20 give 23 x 11.
    for (const auto &c : cases) {
        theme->Bounds = c.bounds;
        QWidget control;
        control.setGeometry(7, 9, 50, 40);
        ApplyThemeBounds(control, nullptr, "placed", false);
        EXPECT_EQ(control.geometry(), c.expected) << c.bounds.left() << "," << c.bounds.top();
    }
    QWidget untouched;
    untouched.setGeometry(7, 9, 50, 40);
    ApplyThemeBounds(untouched, nullptr, "default", false);
    EXPECT_EQ(untouched.geometry(), QRect(7, 9, 50, 40)) << "an object the theme does not place stays";
}

TEST(TteThemeBinding, ReactionsToTheEngineMessages)
{
    CleanManager clean;
    BoundControl control;
    control.show();
    // Without a link or a set name, the binding uses the "default" object.
    EXPECT_EQ(control.Binding.ThemeObject(), "default");
    EXPECT_EQ(control.Repaints, 0) << "no theme yet: nothing to react to";

    TteThemeManager &manager = TteThemeManager::Instance();
    // Each theme change sends a series of codes, and every series costs exactly one repaint.
    manager.SetCurrentTheme(std::make_unique<TteTheme>()); // codes 1, 3, 2
    EXPECT_EQ(control.Repaints, 1);
    manager.SetCurrentTheme(std::make_unique<TteTheme>()); // codes 1, 0, 2
    EXPECT_EQ(control.Repaints, 2);
    manager.SetThemeDeltaHue(10); // code 5
    EXPECT_EQ(control.Repaints, 3);
    manager.ClearCurrentTheme(); // codes 1, 4, 2
    EXPECT_EQ(control.Repaints, 4);

    // Registered while a theme is current: answered at once with code 3.
    manager.SetCurrentTheme(std::make_unique<TteTheme>());
    BoundControl late;
    // Binding while a theme is current repaints once, at construction.
    EXPECT_EQ(late.Repaints, 1);

    // A link's change reaches only the controls bound to that link.
    TTeThemeLink link, other;
    control.Binding.SetThemeLink(&link);
    // Events are processed so that any reaction queued by SetThemeLink is counted before the
    // baseline is taken.
    QCoreApplication::processEvents();
    const int before = control.Repaints;
    manager.NotifyThemeLink(&other);
    EXPECT_EQ(control.Repaints, before);
    {
        // The link is destroyed at the end of this block; the binding must then hold no pointer to
        // it.
        TTeThemeLink going;
        control.Binding.SetThemeLink(&going);
    }
    EXPECT_EQ(control.Binding.ThemeLink(), nullptr) << "a link that goes is let go of";
}

TEST(TTeControl, AControlFreedDuringItsFadeIsNeverPaintedAgain)
{
    auto control = std::make_unique<TTeControl>();
    control->resize(30, 10);
    control->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
    TteBitmap before, after;
    control->PaintLook(before);
    control->Color = MakeThemeColor(0, 0, 255);
    control->PaintLook(after);
    TteAnimationRec fade;
    fade.Effect = "[ FADE ] - Fade";
    fade.SetTime(100);
    // The fade runs from after to before on the control's effect canvas, and the returned slot
    // identifies it for IsEffectRunning.
    const int slot = StartEffect(&control->EffectCanvas(), 0, 0, -1, fade, after, before);
    const int paints = control->PaintCount;
    TickEffects();
    EXPECT_EQ(control->PaintCount, paints + 1) << "the first frame was shown";
    // Freeing the control must end its effect, so no later tick paints it again.
    control.reset();
    EXPECT_FALSE(IsEffectRunning(slot));
    TickEffects(); // a frame shown now would touch freed memory (the sanitizers catch it)
}

#include "controls_test.moc"

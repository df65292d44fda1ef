/*
 * Tests the engine's progress bar and status bar. For the progress bar: its fraction in single
 * precision, its bar and filled areas, the classic block painting, painting only when the fraction
 * changes, and the skinned drawing compared pixel for pixel with the theme's own frame and fill.
 * For the status bar: panel layout by width, view priority and stretch priority, a control
 * embedded in a panel and moved between panels, and a long text cut between words. Tests that need
 * the classic look clear the current theme first. The skinned test sets the embedded theme and
 * clears it again at its end.
 */
#include "skin/controls/te_extctrls.h"
#include "skin_test_support.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"

#include <gtest/gtest.h>

#include "platform/quillon_error.h"

#include <QTest>

using namespace quillon;

namespace {

// The blocks a classic bar shows: runs of the highlight colour along its middle row.
int blocks(TTeProgressBar &bar)
{
    // grab() renders the widget as it would paint. Only the middle row is scanned, so the blocks'
    // top and bottom edges play no part.
    const QImage picture = bar.grab().toImage();
    const QRgb highlight = ToQColor(clHighlight).rgb();
    int runs = 0;
    bool inside = false;
    const int y = picture.height() / 2;
    for (int x = 0; x < picture.width(); ++x) {
        // Pixels are compared exactly, so a blended edge pixel counts as a gap, not as part of a
        // block.
        const bool lit = picture.pixel(x, y) == highlight;
        // A run is counted where a lit pixel follows an unlit one: lit, lit, gap, lit gives 2.
        runs += lit && !inside;
        inside = lit;
    }
    return runs;
}

} // namespace

TEST(TTeProgressBar, TheFractionInSinglePrecision)
{
    TTeProgressBar bar;
    // Each case sets min, then max, then position. The expected values show that a position above
    // max (101), below min (-1) or in an empty range (5..5) gives 0, not a clamped fraction.
    const struct {
        int min, max, position;
        float fraction;
    } cases[] = {{0, 100, 50, 0.5f},  {0, 100, 1, 0.01f}, {10, 20, 15, 0.5f}, {-10, 10, 0, 0.0f},
                 {0, 100, 101, 0.0f}, {5, 5, 5, 0.0f},    {0, 100, -1, 0.0f}};
    for (const auto &c : cases) {
        bar.SetMin(c.min);
        bar.SetMax(c.max);
        bar.SetPosition(c.position);
        EXPECT_EQ(bar.Fraction(), c.fraction) << c.min << " " << c.max << " " << c.position;
    }
    // float(1)/float(100) is the nearest float to 0.01, which lies just below it. This is why
    // position 1 of 100 paints no block in the classic test.
    EXPECT_LT(double(float(1) / float(100)), 0.01) << "1 % stays just below 0.01";
}

TEST(TTeProgressBar, BarAreaAndFilledPart)
{
    TTeProgressBar bar;
    bar.resize(100, 20);
    // A 100×20 widget less a 2-pixel border on each side leaves 96×16 at (2,2).
    EXPECT_EQ(bar.BarArea(), QRect(2, 2, 96, 16));
    bar.SetPosition(25);
    // Position 25 is a quarter of the range: 0.25 × 96 = 24 pixels wide.
    EXPECT_EQ(bar.FilledRect(), QRect(2, 2, 24, 16));
    bar.Orientation = kpoVertical;
    // Vertically the quarter is 0.25 × 16 = 4 pixels high, anchored at the bottom: top = 2 + 16 −
    // 4 = 14.
    EXPECT_EQ(bar.FilledRect(), QRect(2, 14, 96, 4)) << "from the bottom";
    bar.ShowBorder = false;
    bar.SetBorderWidth(1);
    // With the border not shown, a border width of 1 gives 98×18 at (1,1).
    EXPECT_EQ(bar.BarArea(), QRect(1, 1, 98, 18));
}

TEST(TTeProgressBar, ClassicBlocksAndRepaintsOnlyOnChange)
{
    // With no theme the classic painting is used, which draws runs of clHighlight that blocks()
    // can count.
    TteThemeManager::Instance().ClearCurrentTheme();
    TTeProgressBar bar;
    bar.resize(140, 16);
    bar.show();
    // Blocks are counted from grabbed pixels, so the window must be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(blocks(bar), 0);
    bar.SetPosition(1);
    EXPECT_EQ(blocks(bar), 0) << "1 of 100 is below 0.01 in single precision";
    bar.SetPosition(2);
    EXPECT_EQ(blocks(bar), 1);
    bar.SetPosition(100);
    // 140 − 2 × 2 = 136 pixels; 13 blocks of 8 plus a 2-pixel gap take 130. In the 6 pixels left a
    // 14th block starts and is clipped.
    EXPECT_EQ(blocks(bar), 14) << "the 13 whole blocks of 8 + 2 px in 136 px, and one more, clipped";

    const int paints = bar.PaintCount;
    // Max and position are set to the values they already hold, so the fraction does not change
    // and PaintCount must stay the same.
    bar.SetMax(100);
    bar.SetPosition(100);
    EXPECT_EQ(bar.PaintCount, paints) << "the same fraction paints nothing";
    bar.SetPosition(50);
    EXPECT_EQ(bar.PaintCount, paints + 1) << "a new fraction paints at once";
}

TEST(TTeProgressBar, SkinnedItDrawsTheThemesFrameAndFill)
{
    test::EmbeddedThemeCurrent theme;
    TTeProgressBar bar;
    bar.resize(96, 19);
    bar.SetPosition(40);
    ASSERT_TRUE(bar.Skinned());
    // Both images are converted to RGB32 so that a difference of format or alpha alone cannot fail
    // the comparison.
    const QImage shown = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    TteBitmap expected(96, 19);
    TteTheme &t = *TteThemeManager::Instance().CurrentTheme();
    // The expected image comes from the two theme calls the bar should make: the horizontal frame
    // over the whole rect, then the horizontal blocks over FilledRect.
    t.PaintProgressBar(0, expected.Canvas(), "default", MakeElementInfo(expected.Rect(), 0, ProgressFrameHorz));
    t.PaintProgressBar(0, expected.Canvas(), "default", MakeElementInfo(bar.FilledRect(), 0, ProgressBlocksHorz));
    EXPECT_EQ(shown, expected.AssignTo().convertToFormat(QImage::Format_RGB32));
    // Clearing the theme keeps it from leaking into later tests.
    TteThemeManager::Instance().ClearCurrentTheme();
}

TEST(TTeStatusBar, PanelLayoutAndTheEmbeddedProgressBar)
{
    TteThemeManager::Instance().ClearCurrentTheme();
    TTeStatusBar bar;
    bar.resize(405, 25); // inner width 401 inside a border of 2
    ASSERT_EQ(bar.InnerArea().width(), 401);
    bar.Panels.resize(2);
    bar.Panels[0].Width = 100;
    bar.Panels[1].Width = 300;
    auto *progress = new TTeProgressBar;
    bar.SetPanelControl(0, progress);
    EXPECT_TRUE(bar.Panels[0].Shown && bar.Panels[1].Shown) << "no panel is hidden";
    // Panels of 100 and 300 starting at x 2 end at 402, one pixel short of the 401 inner width.
    EXPECT_EQ(bar.Panels[1].Bounds.right() + 1, 2 + 400) << "1 pixel stays free; nothing stretches";
    EXPECT_EQ(progress->geometry(), QRect(3, 3, 96, 19));
    // Putting the bar into one of its own panels throws. The try block below then checks the
    // message text.
    EXPECT_THROW(bar.SetPanelControl(1, &bar), QuillonError);
    try {
        bar.SetPanelControl(1, &bar);
    } catch (const QuillonError &e) {
        EXPECT_STREQ(e.what(), "Can't insert own parent");
    }
    // Placing the same control in panel 1 clears it from panel 0, so a control sits in one panel
    // at a time.
    bar.SetPanelControl(1, progress);
    EXPECT_EQ(bar.Panels[0].Control, nullptr) << "the control moved to the other panel";
}

TEST(TTeStatusBar, PrioritiesHideAndStretch)
{
    TteThemeManager::Instance().ClearCurrentTheme();
    TTeStatusBar bar;
    bar.resize(204, 25); // inner width 200
    bar.Panels.resize(3);
    bar.Panels[0].Width = 100; // priority 100: always kept
    bar.Panels[1].Width = 100;
    bar.Panels[1].ViewPriority = 50;
    bar.Panels[2].Width = 60;
    bar.Panels[2].ViewPriority = 10;
    // Panels 0 and 1 fill the 200 pixels exactly, leaving no room for the 60-pixel panel. It has
    // the lowest ViewPriority (10), so it is hidden with zero width.
    bar.LayoutPanels();
    EXPECT_TRUE(bar.Panels[0].Shown);
    EXPECT_TRUE(bar.Panels[1].Shown);
    EXPECT_FALSE(bar.Panels[2].Shown) << "the least wanted goes first";
    EXPECT_EQ(bar.Panels[2].Bounds.width(), 0);

    bar.Panels[1].ViewPriority = 0;
    bar.Panels[2].StretchPriority = 5;
    bar.Panels[2].MaxWidth = 80;
    // Panel 1 at ViewPriority 0 is dropped, so panel 2 starts at 102. Stretching takes it to 202,
    // a width of 100 although its MaxWidth is 80.
    bar.LayoutPanels();
    EXPECT_FALSE(bar.Panels[1].Shown) << "priority 0: never shown";
    EXPECT_TRUE(bar.Panels[2].Shown);
    EXPECT_EQ(bar.Panels[2].Bounds.left(), 2 + 100);
    EXPECT_EQ(bar.Panels[2].Bounds.right() + 1, 2 + 200) << "the last stretching panel reaches the end";
}

// A text too long for its panel is cut between words: at its end, or in its
// middle (the words either side kept); one word too long is cut as the
// toolkit cuts it.
TEST(TTeStatusBar, ALongTextIsCutBetweenWords)
{
    TteThemeManager::Instance().ClearCurrentTheme();
    TTeStatusBar bar;
    bar.resize(405, 25);
    bar.Panels.resize(1);
    bar.Panels[0].Width = 400;
    bar.LayoutPanels();
    const QString reason = "matroska,webm: File ended prematurely at the seventh minute of the recording, "
                           "and what came after it could not be read by the converter at all";
    for (Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideMiddle}) {
        bar.Panels[0].ElideMode = mode;
        bar.Panels[0].Text = reason;
        // ShownText gives the text as it is drawn in panel 0's 400-pixel width, including any
        // elision.
        const QString shown = bar.ShownText(0);
        ASSERT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        // The shown text is split at the ellipsis (U+2026) and then at spaces. Every piece must
        // occur whole in the original, so a word cut part-way fails.
        for (const QString &part : shown.split(QChar(0x2026)))
            for (const QString &word : part.split(' ', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(reason.split(' ').contains(word)) << "a word cut: " << word.toStdString();
            }
        if (mode == Qt::ElideMiddle) {
            // Middle elision keeps the closing words of the text.
            EXPECT_TRUE(shown.endsWith(" at all")) << shown.toStdString();
        }
        bar.Panels[0].Text = "short";
        EXPECT_EQ(bar.ShownText(0), "short");
    }
    // 300 x's form one word with no space to cut at, and the result must still carry an ellipsis.
    bar.Panels[0].Text = QString(300, 'x');
    EXPECT_TRUE(bar.ShownText(0).contains(QChar(0x2026)));
}

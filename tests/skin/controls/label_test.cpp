/*
 * Tests the engine label. Auto size follows the font's measure of the caption: an empty caption or
 * a lone & is measured as if followed by a space, and a right-justified label keeps its right edge
 * when it grows. The font and colour the label paints with are checked under no theme, under the
 * embedded theme (which leaves labels alone) and under a theme that supports labels. They vary by
 * state and by the advanced label's two options. A caption with an & names its focus control for
 * accessibility and gives a working Alt shortcut.
 */
#include "skin/controls/te_label.h"
#include "skin_test_support.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

using namespace quillon;

TEST(TTeLabel, AutoSizeMeasuresAndKeepsTheRightEdge)
{
    TteThemeManager::Instance().ClearCurrentTheme();
    QWidget parent;
    auto *label = new TTeLabel(&parent);
    label->move(100, 10);
    label->SetCaption("Video File List:");
    const QFontMetrics metrics(label->font());
    // The same flags the label is expected to measure with: one line, & as a mnemonic, tabs
    // expanded. The huge rect keeps wrapping out of the measurement.
    const auto measured = [&](const QString &text) {
        return metrics.boundingRect(QRect(0, 0, 100000, 100000),
                                    Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs, text);
    };
    EXPECT_EQ(label->size(), measured("Video File List:").size());
    label->SetCaption("");
    EXPECT_EQ(label->width(), measured(" ").width()) << "an empty caption measures as a space";
    label->SetCaption("&");
    EXPECT_EQ(label->width(), measured("& ").width()) << "so does a lone accelerator mark";
    label->Alignment = taRightJustify;
    label->SetCaption("Right");
    const int right = label->x() + label->width();
    label->SetCaption("Rather longer");
    // Right-justified, the longer caption grows to the left: x falls by as much as the width
    // rises.
    EXPECT_EQ(label->x() + label->width(), right);
}

namespace {
// Our own theme leaves labels to their own font (the MS-styles class has no
// label group); a theme that has one shows the choice of fonts.
class LabelTheme : public TteTheme {
public:
    // Claiming support for every part and state makes a label skinned under this theme.
    bool SupportsLabel(uint8_t, const std::string &) override { return true; }
};
} // namespace

TEST(TTeLabel, OurThemeLeavesLabelsTheirOwnFont)
{
    test::EmbeddedThemeCurrent theme;
    TTeLabel label;
    EXPECT_FALSE(label.Skinned());
    QColor colour;
    EXPECT_EQ(label.PaintFont(colour), label.font());
    TteThemeManager::Instance().ClearCurrentTheme();
}

TEST(TTeLabel, ThemeFontsByStateAndTheAdvancedLabelsChoices)
{
    TteThemeManager::Instance().SetCurrentTheme(std::make_unique<LabelTheme>());
    TteTheme &theme = *TteThemeManager::Instance().CurrentTheme();
    // Distinct colours for the fonts involved, so that the choice shows.
    theme.Fonts[4].Color = MakeThemeColor(1, 0, 0);
    // Fonts 4, 5 and 7 get red values 1, 2 and 3. These are read back below as the normal, hot and
    // disabled fonts.
    theme.Fonts[5].Color = MakeThemeColor(2, 0, 0);
    theme.Fonts[7].Color = MakeThemeColor(3, 0, 0);
    const auto red = [](TTeLabel &l) {
        QColor c;
        l.PaintFont(c);
        // Only the colour that PaintFont writes out is checked; the returned font is ignored here.
        return c.red();
    };
    TTeLabel label;
    ASSERT_TRUE(label.Skinned());
    EXPECT_EQ(red(label), 1);
    label.MouseInControl = true;
    EXPECT_EQ(red(label), 1) << "hot only with HotTrack";
    label.HotTrack = true;
    EXPECT_EQ(red(label), 2);
    label.setEnabled(false);
    EXPECT_EQ(red(label), 3);

    TTeAdvancedLabel advanced;
    advanced.HotTrack = true;
    advanced.MouseInControl = true;
    EXPECT_EQ(red(advanced), 1) << "hot tracking is ignored";
    advanced.AlwaysUseDefaultFont = true;
    advanced.DefaultColor = QColor(9, 0, 0);
    // AlwaysUseDefaultFont makes the label use DefaultColor (red 9) instead of the theme's colour.
    EXPECT_EQ(red(advanced), 9);
    advanced.AlwaysGetFontColorFromTheme = true;
    // AlwaysGetFontColorFromTheme brings back the theme's normal colour (1) while the default font
    // stays in use.
    EXPECT_EQ(red(advanced), 1);
    TteThemeManager::Instance().ClearCurrentTheme();
    EXPECT_FALSE(advanced.Skinned());
    EXPECT_EQ(red(advanced), 9) << "not skinned: the default font when asked for";
}

TEST(TTeLabel, ALabelNamesItsControlAndItsAcceleratorFocusesIt)
{
    QWidget window;
    auto *label = new TTeLabel(&window);
    auto *edit = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    edit->move(0, 30);
    other->move(0, 60);
    label->SetCaption("Output &folder:");
    label->SetFocusControl(edit);
    EXPECT_EQ(edit->accessibleName(), "Output folder") << "without the mark and the colon";
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // Alt+F matches the & before "f" in the caption, so focus moves from other to edit.
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());
}

/*
 * Tests the skinned push button. It covers the state code chosen from the disabled, pressed, hot,
 * focus and default flags, and where the caption and glyph are laid out. It also covers how glyphs
 * are prepared in grey-scale, disabled and soft-edged forms, clicking by mouse, space and
 * accelerator, and painting through a theme with the fade into the hot look. Tests that depend on
 * focus show a real window and process events, so focus changes have landed before StateCode is
 * read.
 */
#include "skin/controls/te_button.h"
#include "skin_test_support.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

using namespace quillon;

namespace {

// Grabbing renders the widget; converting to RGB32 makes pixels comparable whatever format the
// grab returns.
QImage face(TTeButton &b) { return b.grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST(TTeButton, StateCodes)
{
    QWidget window;
    window.resize(200, 200);
    auto *button = new TTeButton(&window);
    button->move(50, 50); // away from the pointer, which the offscreen screen keeps at (0, 0)
    auto *other = new TTeButton(&window);
    other->move(50, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(button->StateCode(), ButtonNormal);
    button->Default = true;
    // A default button shows as Default only while no other button has the focus.
    EXPECT_EQ(button->StateCode(), ButtonNormal) << "the focus is on another button";
    other->clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(button->StateCode(), ButtonDefault);
    button->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(button->StateCode(), ButtonFocused);
    // Traced order: Focused gives way to Hot when the pointer is inside, Hot gives way to Pressed,
    // and Disabled overrides everything.
    button->MouseInControl = true;
    EXPECT_EQ(button->StateCode(), ButtonHot);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button->StateCode(), ButtonPressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    // The button is released first so the disabled code is read from a button that is not pressed.
    button->setEnabled(false);
    EXPECT_EQ(button->StateCode(), ButtonDisabled);
}

TEST(TTeButton, ContentRectangleAndGlyphCell)
{
    TTeButton button;
    button.resize(81, 25);
    button.SetCaption("&Extract");
    const QSize glyph(16, 16);
    const QRect c = button.ContentRect(glyph);
    // Centred with integer division: the left edge is (81 - width) / 2, and likewise vertically
    // for the height of 25.
    EXPECT_EQ(c.left(), (81 - c.width()) / 2) << "centred";
    EXPECT_EQ(c.top(), (25 - c.height()) / 2);
    EXPECT_GE(c.height(), 16);
    // The glyph cell is 20 pixels wide: the 16-pixel glyph plus 4 pixels of spacing, spanning the
    // content's full height.
    EXPECT_EQ(button.GlyphCell(c, glyph), QRect(c.left(), c.top(), 20, c.height())) << "glyph + spacing, at the left";
    button.Layout = blGlyphTop;
    // With the glyph on top, the cell's 20 pixels run vertically instead.
    EXPECT_EQ(button.GlyphCell(button.ContentRect(glyph), glyph).height(), 20);
    button.Layout = blGlyphLeft;
    button.Alignment = taLeftJustify;
    // Left-justified content starts 4 pixels in from the edge.
    EXPECT_EQ(button.ContentRect(glyph).left(), 4);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // Expected: x is 4 and y is the centred top, each shifted by one pixel while the button is
    // held down.
    EXPECT_EQ(button.ContentRect(glyph).topLeft(), c.topLeft() - QPoint(c.left() - 4, 0) + QPoint(1, 1))
        << "pressed: one pixel down and right";
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(TTeButton, GlyphLooks)
{
    TTeImageList images(1, QImage(4, 1, QImage::Format_ARGB32));
    images[0].setPixel(0, 0, 0xFFFF00FF); // the image list's clear colour
    images[0].setPixel(1, 0, 0xFF000000);
    images[0].setPixel(2, 0, 0xFFFFFFFF);
    images[0].setPixel(3, 0, 0xFFFF0000);
    TTeButton button;
    button.Images = &images;
    button.ImageIndex = 0;
    TteBitmap glyph;
    button.PrepareGlyph(glyph);
    // The pixel in the image list's clear colour becomes a transparency mark rather than keeping
    // its magenta.
    EXPECT_TRUE(IsTransparentMark(glyph.Pixel(0, 0)));
    EXPECT_EQ(glyph.Pixel(3, 0), 0xFFFF0000u) << "unchanged";
    button.BlackAndWhiteGlyph = true;
    button.PrepareGlyph(glyph);
    // Worked: pure red has HSL lightness (255 + 0) / 2 / 255 = 0.5, which maps to grey 0x80.
    EXPECT_EQ(glyph.Pixel(3, 0), 0xFF808080u) << "red at lightness 0.5 becomes grey 128";
    button.BlackAndWhiteGlyph = false;
    button.setEnabled(false);
    button.PrepareGlyph(glyph);
    // Worked: black has lightness 0, giving 0 x 50 + 160 = 160 (0xA0); white has lightness 1,
    // giving 210 (0xD2).
    EXPECT_EQ(glyph.Pixel(1, 0), 0xFFA0A0A0u) << "disabled: grey L x 50 + 160";
    EXPECT_EQ(glyph.Pixel(2, 0), 0xFFD2D2D2u);
}

// A picture with soft edges keeps its alpha, so it blends onto whatever
// face the button has; its ink takes the caption's colour.
TEST(TTeButton, SoftEdgesKeepTheirAlphaAndTheInkFollowsTheCaption)
{
    TTeImageList images(1, QImage(3, 1, QImage::Format_ARGB32));
    images[0].setPixel(0, 0, 0x00FF00FF); // clear
    images[0].setPixel(1, 0, 0x80FF0000); // a half-covered red edge
    images[0].setPixel(2, 0, 0xFF3A4452); // the ink
    TTeButton button;
    button.Images = &images;
    button.ImageIndex = 0;
    button.ImageInk = 0xFF3A4452;
    QPalette light = button.palette();
    light.setColor(QPalette::ButtonText, QColor(230, 232, 236)); // a caption on a dark face
    button.setPalette(light);
    TteBitmap glyph;
    button.PrepareGlyph(glyph);
    // A partly covered pixel makes the prepared glyph keep its alpha channel, and the clear
    // pixel's alpha stays 0.
    EXPECT_TRUE(glyph.HasAlpha);
    EXPECT_EQ(glyph.Pixel(0, 0) >> 24, 0u);
    EXPECT_EQ(glyph.Pixel(1, 0), 0x80FF0000u);
    // Only pixels exactly equal to ImageInk are recoloured, here to ButtonText (230, 232, 236),
    // which is 0xE6E8EC. The half-covered red edge is left alone.
    EXPECT_EQ(glyph.Pixel(2, 0), 0xFFE6E8ECu) << "the ink in the caption's colour";
}

TEST(TTeButton, MouseSpaceAndAcceleratorClick)
{
    QWidget window;
    auto *button = new TTeButton(&window);
    button->SetCaption("&Extract");
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    // Pressed, dragged out, released outside: no click.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    // A move to x = 200 with the left button still held lies outside the button's width.
    QMouseEvent out(QEvent::MouseMove, QPointF(200, 10), QPointF(button->mapToGlobal(QPoint(200, 10))), Qt::NoButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(button, &out);
    EXPECT_FALSE(button->Pressed()) << "pressed exactly while the pointer is inside";
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicks, 1);
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    // Space only presses the button; the click comes on release.
    EXPECT_TRUE(button->Pressed());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    // Alt+E matches the letter after & in "&Extract".
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(clicks, 3) << "the accelerator";
}

// Two buttons share a letter ("&Save List", "&Stop"): the first made that
// is visible takes it; with the first hidden, the next.
TEST(TTeButton, ASharedAcceleratorGoesToTheFirstVisibleControl)
{
    QWidget window;
    auto *save = new TTeButton(&window), *stop = new TTeButton(&window);
    save->SetCaption("&Save List");
    stop->SetCaption("&Stop");
    stop->move(0, 40);
    int saved = 0, stopped = 0;
    save->OnClick = [&] { ++saved; };
    stop->OnClick = [&] { ++stopped; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Both captions mark S; with both buttons visible, only the first created is clicked.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stopped, 0);
    save->hide();
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stopped, 1) << "the first is hidden: the next visible one";
}

TEST(TTeButton, SkinnedItShowsTheThemesFaceAndFadesIntoItsHotLook)
{
    test::EmbeddedThemeCurrent theme;
    QWidget window;
    window.resize(200, 100);
    auto *button = new TTeButton(&window);
    button->setGeometry(50, 50, 81, 25); // away from the pointer
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(button->Skinned());
    TteBitmap normal(81, 25), hot(81, 25);
    TteTheme &t = *TteThemeManager::Instance().CurrentTheme();
    // Reference faces for Normal and Hot are painted directly through the current theme at the
    // button's size.
    t.PaintButton(ButtonPush, normal.Canvas(), "default", MakeElementInfo(normal.Rect(), ButtonNormal));
    t.PaintButton(ButtonPush, hot.Canvas(), "default", MakeElementInfo(hot.Rect(), ButtonHot));
    const QPoint inside(40, 4); // on the face, away from any text
    // The sampled pixel must differ between the two looks, or the later comparisons could not tell
    // them apart.
    ASSERT_NE(normal.Pixel(inside.x(), inside.y()), hot.Pixel(inside.x(), inside.y()));
    // Alpha is forced to 0xFF on both sides so only the colour is compared.
    EXPECT_EQ(face(*button).pixel(inside) | 0xFF000000u, normal.Pixel(inside.x(), inside.y()) | 0xFF000000u);

    // An enter event marks the pointer as inside and starts the fade towards the hot look.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(button->mapToGlobal(QPoint(10, 10))));
    QApplication::sendEvent(button, &enter);
    // Six effect ticks are expected to bring the fade to its end, so the face then matches the hot
    // reference.
    for (int tick = 0; tick < 6; ++tick)
        TickEffects();
    EXPECT_TRUE(button->MouseInControl);
    EXPECT_EQ(face(*button).pixel(inside) | 0xFF000000u, hot.Pixel(inside.x(), inside.y()) | 0xFF000000u);
}

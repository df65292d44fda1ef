// Visual-style libraries made by nobody on the project draw as their authors
// meant: small resource libraries built here show each way a real one went
// wrong (a clean alpha mask, an unused alpha channel, images chosen by the
// screen's dpi, margins larger than the destination, colour variants).

#include "platform/pe_resources.h"
#include "support/golden.h"
#include "support/pe_writer.h"
#include "support/test_support.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillon;
using namespace quillon::test;

namespace {

// Loads a library written to a file, as the program does; the fuzzer of
// whole themes starts from these.
std::unique_ptr<TTeThemeMsStyles> load(ScratchDir &dir, const std::string &name, const std::string &bytes,
                                       int colour = 0)
{
    WriteFile(dir.file(name + ".msstyles"), bytes);
    if (const QByteArray seeds = qgetenv("QUILLON_WRITE_THEME_SEEDS"); !seeds.isEmpty())
        WriteFile(seeds.toStdString() + "/" + name, "L" + bytes);
    auto theme = std::make_unique<TTeThemeMsStyles>();
    theme->ColorIndex = colour;
    EXPECT_TRUE(theme->LoadFromFile(dir.file(name + ".msstyles"))) << name;
    return theme;
}

std::unique_ptr<TteBitmap> white(int w, int h)
{
    auto b = std::make_unique<TteBitmap>(w, h);
    b->Fill(0xFFFFFFFF);
    return b;
}

// A status bar and a caption glyph over the ring below.
std::string ringElements(const char *statusMargins, const char *glyphSelect)
{
    return std::string("[status]\r\nBgType = ImageFile\r\nImageFile = Masks\\Ring.bmp\r\nSizingType = Stretch\r\n"
                       "SizingMargins = ") +
           statusMargins +
           "\r\n[Window.CloseButton]\r\nBgType = None\r\nGlyphType = ImageGlyph\r\nImageSelectType = " +
           glyphSelect +
           "\r\nImageFile1 = Masks\\Ring.bmp\r\nImageCount = 1\r\n[Button.Pushbutton]\r\nFillColor = 240 240 240\r\n";
}

// A 12 x 12 ring: opaque blue with a clear (black, alpha 0) middle.
uint32_t ring(int x, int y) { return x >= 3 && x < 9 && y >= 3 && y < 9 ? 0x00000000u : 0xFF2050C0u; }

} // namespace

TEST(LibraryAlpha, AlphaIsUsedWhenSomePixelIsNotOpaqueUnlessNoneIsAndThePictureHasColour)
{
    struct Case {
        const char *what;
        std::function<uint32_t(int, int)> pixel;
        bool hasAlpha;
        uint32_t pixel00;
    } cases[] = {
        {"a clean mask over black", [](int x, int) { return x == 0 ? 0x00000000u : 0xFF102030u; }, true, 0x00000000u},
        {"all clear over black: meant to be empty", [](int, int) { return 0u; }, true, 0x00000000u},
        {"alpha unused: colours with alpha 0", [](int, int) { return 0x00102030u; }, false, 0xFF102030u},
        {"opaque", [](int, int) { return 0xFF102030u; }, false, 0xFF102030u},
        {"soft edges", [](int x, int) { return x == 0 ? 0x80102030u : 0xFF102030u; }, true, 0x80102030u},
    };
    for (const Case &c : cases) {
        TteBitmap bitmap;
        ASSERT_TRUE(LoadDibResource(bitmap, Dib32(2, 2, c.pixel))) << c.what;
        EXPECT_EQ(bitmap.HasAlpha, c.hasAlpha) << c.what;
        EXPECT_EQ(bitmap.Pixel(0, 0), c.pixel00) << c.what;
    }
}

// A status bar and a caption glyph whose bitmap is a 0/255 mask with black
// where clear: nothing of that black reaches the canvas.
TEST(LibraryDrawing, AMaskedBitmapDrawsNoBlackBox)
{
    ScratchDir dir;
    const std::string ini = ringElements("0, 0, 0, 0", "Size");
    auto theme = load(dir, "masks", MakeStyleLibrary({{"Normal", ini}}, {{"MASKS_RING_BMP", Dib32(12, 12, ring)}}));
    for (const int index : {el::Status, el::CloseButton}) {
        const char *section = ElementSections[index];
        auto canvas = white(24, 24);
        theme->Element(index).DrawElement(canvas->Canvas(), QRect(0, 0, 24, 24), 1);
        int black = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                black += (canvas->Pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_EQ(black, 0) << section;
        EXPECT_EQ(canvas->Pixel(12, 12) & 0xFFFFFF, 0xFFFFFFu) << section << ": the ring's middle shows what lies behind";
    }
}

// Caption glyphs drawn for three dpi settings, into a 15-pixel button: the
// screen's dpi chooses, not the button's width; "Size" still chooses by width.
TEST(LibraryDrawing, DpiSelectionTakesTheImageDrawnForTheScreensDpi)
{
    ScratchDir dir;
    const auto solid = [](uint32_t colour) { return [colour](int, int) { return colour; }; };
    const std::map<std::string, std::string> glyphs = {{"G_96_BMP", Dib32(9, 9, solid(0xFFC00000u))},
                                                       {"G_120_BMP", Dib32(11, 11, solid(0xFF00A000u))},
                                                       {"G_192_BMP", Dib32(16, 16, solid(0xFF0000C0u))}};
    const auto sectionWith = [](const char *select) {
        return std::string("[Window.CloseButton]\r\nBgType = None\r\nGlyphType = ImageGlyph\r\nImageSelectType = ") +
               select +
               "\r\nImageFile1 = G\\96.bmp\r\nImageFile2 = G\\120.bmp\r\nImageFile3 = G\\192.bmp\r\n"
               "MinDpi1 = 96\r\nMinDpi2 = 120\r\nMinDpi3 = 192\r\nImageCount = 1\r\n"
               "[Button.Pushbutton]\r\nFillColor = 240 240 240\r\n";
    };
    auto byDpi = load(dir, "dpi", MakeStyleLibrary({{"Normal", sectionWith("Dpi")}}, glyphs));
    auto bySize = load(dir, "size", MakeStyleLibrary({{"Normal", sectionWith("Size")}}, glyphs));
    const auto centre = [](TTeThemeMsStyles &theme) {
        auto canvas = white(15, 15);
        theme.Element(el::CloseButton).DrawElement(canvas->Canvas(), QRect(0, 0, 15, 15), 1);
        return canvas->Pixel(7, 7) & 0xFFFFFF;
    };
    const int saved = TmsuxThemeObject::ScreenDpi;
    for (auto [dpi, colour] : {std::pair{96, 0xC00000u}, {120, 0x00A000u}, {144, 0x00A000u}, {192, 0x0000C0u}}) {
        TmsuxThemeObject::ScreenDpi = dpi;
        EXPECT_EQ(centre(*byDpi), colour) << dpi << " dpi";
    }
    TmsuxThemeObject::ScreenDpi = 96;
    EXPECT_EQ(centre(*bySize), 0x00A000u) << "by size: the largest narrower than the room";
    TmsuxThemeObject::ScreenDpi = saved;
}

// A frame side whose top margin is larger than the rectangle it is drawn in
// stops at the rectangle's edge.
TEST(LibraryDrawing, NineSliceCornersAreClippedToTheDestination)
{
    ScratchDir dir;
    const std::string ini = "[status]\r\nBgType = ImageFile\r\nImageFile = Tall.bmp\r\nSizingType = Stretch\r\n"
                            "SizingMargins = 2, 2, 91, 4\r\n[Button.Pushbutton]\r\nFillColor = 240 240 240\r\n";
    auto theme = load(dir, "margins", MakeStyleLibrary({{"Normal", ini}}, {{"TALL_BMP", Dib32(4, 96, [](int, int) {
                                                                       return 0xFF4080C0u;
                                                                   })}}));
    auto canvas = white(20, 120);
    theme->Element(el::Status).DrawElement(canvas->Canvas(), QRect(0, 0, 20, 60), 1);
    for (int y = 60; y < 120; ++y)
        ASSERT_EQ(canvas->Pixel(5, y), 0xFFFFFFFFu) << "drawn below the rectangle at y " << y;
    EXPECT_EQ(canvas->Pixel(5, 30), 0xFF4080C0u);
}

TEST(LibraryVariants, EveryColourVariantCanBeLoaded)
{
    ScratchDir dir;
    const std::string bytes = MakeStyleLibrary({{"Normal", "[Button.Pushbutton]\r\nTextColor = 1 2 3\r\n"},
                                       {"Dark", "[Button.Pushbutton]\r\nTextColor = 200 201 202\r\n"}},
                                      {});
    auto normal = load(dir, "variants", bytes, 0);
    auto dark = load(dir, "variants", bytes, 1);
    EXPECT_EQ(normal->ColorNames, (std::vector<std::string>{"Normal", "Dark"}));
    EXPECT_EQ(normal->Element(0).TextColor, MakeThemeColor(1, 2, 3));
    EXPECT_EQ(dark->Element(0).TextColor, MakeThemeColor(200, 201, 202));
}

// The library is held once while it is read: its resources are views into
// the file's bytes, not copies.
TEST(LibraryMemory, ResourcesAreViewsIntoTheFile)
{
    const std::string bytes = MakeStyleLibrary({{"Normal", "[Button.Pushbutton]\r\n"}}, {{"A_BMP", Dib32(64, 64, ring)}});
    const auto pe = PeFile::Parse(bytes);
    ASSERT_TRUE(pe);
    const std::string_view image = pe->Image();
    ASSERT_FALSE(pe->Resources().empty());
    for (const PeResource &r : pe->Resources()) {
        EXPECT_GE(r.Data.data(), image.data());
        EXPECT_LE(r.Data.data() + r.Data.size(), image.data() + image.size());
    }
    auto moved = std::move(*pe);
    EXPECT_EQ(moved.Find(uint16_t(2))->Data.size(), Dib32(64, 64, ring).size()) << "still valid when moved";
}

// The pictures of these libraries, for the eye.
TEST(LibraryDrawing, LooksAsItsStoredPicture)
{
    ScratchDir dir;
    const std::string ini = ringElements("4, 4, 4, 4", "Dpi");
    auto theme = load(dir, "picture", MakeStyleLibrary({{"Normal", ini}}, {{"MASKS_RING_BMP", Dib32(12, 12, ring)}}));
    auto sheet = std::make_unique<TteBitmap>(96, 32);
    sheet->Fill(0xFFFFE0C0u); // a warm background: anything black or unclipped shows
    theme->Element(el::Status).DrawElement(sheet->Canvas(), QRect(2, 2, 60, 28), 1);
    theme->Element(el::CloseButton).DrawElement(sheet->Canvas(), QRect(66, 4, 24, 24), 1);
    ExpectLikeGolden(sheet->AssignTo(), "tests/theme/golden", "library_masks", 0.0);
}

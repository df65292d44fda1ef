/*
 * Exercises the theme layer end to end with GoogleTest and a Qt application: the base theme's
 * tables and geometry, text placement, the singleton manager's change broadcasts, loading and
 * saving of packed themes and visual-style libraries, the engine and link components, cached
 * parsing of theme items, and path elision. The manager is process-wide, so tests that set a
 * current theme hold a CleanManager that clears it before and after, and every test that registers
 * a RecordingClient removes it again. The anonymous-namespace helpers build small packed themes in
 * memory and turn drawn elements into images, so results can be compared pixel for pixel.
 */
#include "embedded_theme.h"
#include "platform/quillon_error.h"
#include "support/pe_writer.h"
#include "support/test_support.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"
#include "theme/te_theme_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

using namespace quillon;
using namespace quillon::test;

namespace {

// Remembers the change codes it is told.
class RecordingClient : public QObject {
public:
    std::vector<int> Codes;
    std::function<void()> OnMessage;
    // Records the code before calling OnMessage, so a callback already sees its own message in
    // Codes. Returns true so handled theme messages go no further, while other events pass to
    // QObject.
    bool event(QEvent *e) override
    {
        if (e->type() != TteMessageEvent::EventType())
            return QObject::event(e);
        auto *m = static_cast<TteMessageEvent *>(e);
        // Only WM_TETHEMECHANGE carries a code in WParam; any other theme message is recorded as
        // -1.
        Codes.push_back(m->Message == WM_TETHEMECHANGE ? int(m->WParam) : -1);
        if (OnMessage)
            OnMessage();
        return true;
    }
};

// Leaves the manager without a current theme, whatever a test did.
struct CleanManager {
    // Clearing in both the constructor and the destructor keeps one test's theme from leaking into
    // the next, whether the test ends normally or by a failed assertion.
    CleanManager() { TteThemeManager::Instance().ClearCurrentTheme(); }
    ~CleanManager() { TteThemeManager::Instance().ClearCurrentTheme(); }
};

// Gives the bitmap the name that a theme's ImageFile entry is mapped to, so the loader can find it
// by name.
std::unique_ptr<TteBitmap> namedBitmap(const std::string &name, uint32_t fill, int w = 8, int h = 4)
{
    auto b = std::make_unique<TteBitmap>(w, h);
    b->Name = name;
    b->Fill(fill);
    return b;
}

// A small MS-styles theme in its packed form.
std::string packedTheme(const std::string &name)
{
    MsStylesPackage p;
    p.Name = name;
    // The INI uses CRLF line ends. Its ImageFile path becomes the resource name the bitmap below
    // carries: backslash and dot turn into underscores and the whole name is uppercased.
    p.IniText =
        "[Button.Pushbutton]\r\nImageFile=Blue\\Button.bmp\r\nFillColorHint=10 20 30\r\nTextColor=0 0 128\r\n"
        "\r\n[listview]\r\nFillColor=200 210 220\r\n\r\n[Button.Pushbutton(Disabled)]\r\nTextColor=9 9 9\r\n\r\n"
        "[SysMetrics]\r\nCaptionBarHeight=30\r\nWindow=1 2 3\r\nCaptionFont=Verdana, 12, Bold\r\n"
        "MsgBoxFont=Tahoma, 9\r\n\r\n[status]\r\nBgType=None\r\n\r\n";
    p.Bitmaps.push_back(namedBitmap("BLUE_BUTTON_BMP", 0xFF3366CC));
    return WritePackedTheme(p);
}

} // namespace

TEST(TteTheme, SlotsAndTables)
{
    EXPECT_STREQ(ThemeSlotNames[0], "AssignTo");
    EXPECT_STREQ(ThemeSlotNames[28], "SupportsHint");
    EXPECT_STREQ(ThemeSlotNames[49], "GetCheckBoxSize");
    EXPECT_STREQ(ThemeSlotNames[67], "GetTrackBarThumbSize");
    EXPECT_STREQ(ThemeSlotNames[155], "PaintGridCellGlyph");
    EXPECT_STREQ(ThemeSlotNames[157], "GetCustomColor");
    TteTheme theme;
    EXPECT_EQ(theme.Name, "Default theme");
    EXPECT_EQ(theme.Colors[0], 0xFF0000u);
    // A symbolic system colour keeps its high bit (0x80000000) set until a hue or brightness shift
    // turns it into a real colour.
    EXPECT_EQ(theme.Colors[5], clBtnFace); // symbolic until a shift resolves it
    EXPECT_EQ(theme.Fonts[0].Font.family(), "Tahoma");
    EXPECT_EQ(theme.Fonts[0].Font.pointSize(), 10);
    EXPECT_TRUE(theme.Fonts[0].Font.bold());
    EXPECT_EQ(theme.Fonts[14].Color, clBtnShadow);
    // An unknown system colour index and an unknown custom colour name both give clNone rather
    // than failing.
    EXPECT_EQ(theme.GetThemeSysColor(0x12345678), clNone);
    EXPECT_EQ(theme.GetCustomColor("x"), clNone);
    EXPECT_EQ(theme.GetCheckBoxSize(0, "", {}), QSize(13, 13));
    EXPECT_TRUE(theme.LabelIsTransparent(0, "", {}));
    EXPECT_FALSE(theme.SupportsButton(0, "default"));
    TteElementInfo info;
    info.Rect = QRect(0, 0, 100, 50);
    // With a 100 by 50 rectangle, the status bar insets 5 on each side and 2 top and bottom (100 -
    // 10 = 90, 50 - 4 = 46). The toolbar insets 11 on the left, 2 on the right and 2 top and
    // bottom (100 - 11 - 2 = 87).
    EXPECT_EQ(theme.GetStatusBarContentRect(0, "", info), QRect(5, 2, 90, 46));
    EXPECT_EQ(theme.GetToolBarContentRect(0, "", info), QRect(11, 2, 87, 46));
}

namespace {
// Makes every font it is asked for bold.
class BoldTheme : public TteTheme {
public:
    void AssignThemeFont(QFont &font, uint8_t index, const std::string &object) override
    {
        TteTheme::AssignThemeFont(font, index, object);
        font.setBold(true);
    }
};
} // namespace

TEST(TteTheme, ObjectFontsGoThroughTheTheme)
{
    BoldTheme theme;
    // The object "default" gets the table font unchanged, so the override is never called for it;
    // any other object name goes through AssignThemeFont.
    EXPECT_FALSE(theme.GetObjectFont(4, "default").bold()); // the table font itself
    EXPECT_TRUE(theme.GetObjectFont(4, "btnConvert").bold());
    // GetObjectFont hands out a copy, so the override's setBold leaves the stored font untouched.
    EXPECT_FALSE(theme.Fonts[4].Font.bold()) << "the table stays as it was";
}

TEST(TteTheme, ShiftsStartFromTheDefaultsEveryTime)
{
    // The third argument adds to each channel and clamps at 255: 250+40 stops at 255, 10 becomes
    // 50 and 100 becomes 140. A grey has no hue to turn, so a nonzero second argument leaves it
    // alone, and a symbolic colour passes through unchanged.
    EXPECT_EQ(ShiftColor(MakeThemeColor(250, 10, 100), 0, 40), MakeThemeColor(255, 50, 140));
    EXPECT_EQ(ShiftColor(MakeThemeColor(255, 0, 0), 255, 0), MakeThemeColor(255, 0, 0));
    EXPECT_EQ(ShiftColor(MakeThemeColor(90, 90, 90), 77, 0), MakeThemeColor(90, 90, 90));
    EXPECT_EQ(ShiftColor(clBtnFace, 0, 0), clBtnFace);
    TteTheme theme;
    const auto before = theme.Colors;
    theme.SetDeltaHue(60);
    EXPECT_NE(theme.Colors[0], before[0]);
    EXPECT_NE(theme.Colors[5] & 0x80000000u, 0x80000000u) << "resolved by the shift";
    theme.SetDeltaHue(0);
    // Setting the delta back to 0 gives back the exact defaults, which shows every shift is worked
    // out from the stored originals and not from the last result.
    EXPECT_EQ(theme.Colors, before);
}

TEST(TteTheme, TextPlacementByAlignment)
{
    TteBitmap b(200, 100);
    b.Fill(0xFFFFFFFF);
    TteCanvas &c = b.Canvas();
    c.Font = QFont("DejaVu Sans");
    c.Font.setPixelSize(11);
    QRect measured(0, 0, 100, 40);
    // DT_CALCRECT only measures: it fits measured to the text's size, which below fixes where a
    // bottom-right placement must begin.
    c.DrawText("Quillon", measured, DT_SINGLELINE | DT_CALCRECT, Qt::black);
    TteTheme theme;
    TteTextInfo info;
    info.Rect = QRect(50, 30, 100, 40);
    info.Text = "Quillon";
    // Alignment is horizontal * 3 + vertical, each 0 to 2, so 8 means right and bottom.
    // TextInfoFromDrawTextFlags below checks the same encoding.
    info.Alignment = 8;
    info.Options = 16;
    theme.DrawThemeText(c, info);
    // The text's box sits in the bottom-right corner: nothing drawn left of it or above it.
    const int left = 50 + 100 - measured.width(), top = 30 + 40 - measured.height();
    int minX = 1000, minY = 1000, maxX = -1, maxY = -1;
    // Scans every pixel for anything that is not the white fill, giving the bounding box of what
    // DrawThemeText painted.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (b.Pixel(x, y) != 0xFFFFFFFFu) {
                minX = std::min(minX, x), minY = std::min(minY, y);
                maxX = std::max(maxX, x), maxY = std::max(maxY, y);
            }
    EXPECT_GE(minX, left);
    EXPECT_GE(minY, top);
    EXPECT_LT(maxX, 150);
    EXPECT_LT(maxY, 70);

    // Turned text: drawn, within its rectangle, and taller than wide.
    TteBitmap turned(60, 120);
    turned.Fill(0xFFFFFFFF);
    turned.Canvas().Font = c.Font;
    // The fields are rectangle, text, alignment 4 (centred both ways), options 16 and orientation
    // 1. The pixel box below shows orientation 1 draws the text turned.
    TteTextInfo vertical{QRect(10, 10, 40, 100), "Extract", 4, 16, 1};
    theme.DrawThemeText(turned.Canvas(), vertical);
    minX = minY = 1000;
    maxX = maxY = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 60; ++x)
            if (turned.Pixel(x, y) != 0xFFFFFFFFu) {
                minX = std::min(minX, x), minY = std::min(minY, y);
                maxX = std::max(maxX, x), maxY = std::max(maxY, y);
            }
    // A maxX still at -1 would mean nothing was drawn, and the height and width checks below would
    // mean nothing.
    ASSERT_GE(maxX, 0);
    EXPECT_GT(maxY - minY, maxX - minX);
    EXPECT_GE(minX, 10);
    EXPECT_LT(maxY, 110);
}

TEST(TteTheme, TextInfoFromDrawTextFlags)
{
    const TteTextInfo info = MakeTextInfo(QRect(1, 2, 3, 4), "x", DT_RIGHT | DT_BOTTOM | DT_NOPREFIX | DT_SINGLELINE);
    EXPECT_EQ(info.Alignment, 8);
    EXPECT_EQ(info.Options, 4 | 16);
    // Centre plus vertical centre is 1 * 3 + 1 = 4, vertical centre alone is 0 * 3 + 1 = 1, and
    // centre alone is 1 * 3 + 0 = 3.
    EXPECT_EQ(MakeTextInfo({}, "", DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_RTLREADING).Alignment, 4);
    EXPECT_EQ(MakeTextInfo({}, "", DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_RTLREADING).Options, 2 | 8);
    EXPECT_EQ(MakeTextInfo({}, "", DT_VCENTER).Alignment, 1);
    EXPECT_EQ(MakeTextInfo({}, "", DT_CENTER).Alignment, 3);
    EXPECT_EQ(MakeTextInfo({}, "", DT_CENTER).Orientation, 0);
}

TEST(TteTheme, WindowGeometryAndHitTest)
{
    TteTheme theme;
    TteWindowInfo w;
    w.Rect = QRect(0, 0, 300, 200);
    // Each button flag is 1 shifted left by the button index that GetWindowButtonRect takes: close
    // 1 gives 0b10, minimize 3 gives 0b1000, maximize 5 gives 0b100000.
    w.Buttons = 0b10 | 0b1000 | 0b100000; // close, minimize, maximize
    QRect content, caption, close, maximize, minimize, help;
    theme.GetWindowContentRect(0, w, content, "");
    // The border is 4 on the left, right and bottom. The top of 22 is the caption's offset of 3
    // plus its height of 19, and 200 - 22 - 4 leaves 174.
    EXPECT_EQ(content, QRect(4, 22, 292, 174));
    theme.GetWindowCaptionRect(0, w, caption, "");
    EXPECT_EQ(caption, QRect(4, 3, 292, 19));
    theme.GetWindowButtonRect(0, w, close, "", 1);
    theme.GetWindowButtonRect(0, w, maximize, "", 5);
    theme.GetWindowButtonRect(0, w, minimize, "", 3);
    theme.GetWindowButtonRect(0, w, help, "", 2);
    // The close button ends at x = 295, 5 short of the window's right edge, and each further
    // button sits one width of 22 to the left.
    EXPECT_EQ(close, QRect(273, 4, 22, 17));
    EXPECT_EQ(maximize, close.translated(-22, 0));
    EXPECT_EQ(minimize, close.translated(-44, 0));
    EXPECT_EQ(help, close) << "a button the window lacks takes the rightmost place";
    // Hit codes differ per area: x = 280 falls in close (273 to 294), 260 in maximize (251 to
    // 272), 240 in minimize (229 to 250), and x = 100 on row 10 falls in the caption.
    EXPECT_EQ(theme.WindowHitTest(0, w, QPoint(280, 10), ""), 11);
    EXPECT_EQ(theme.WindowHitTest(0, w, QPoint(260, 10), ""), 14);
    EXPECT_EQ(theme.WindowHitTest(0, w, QPoint(240, 10), ""), 13);
    EXPECT_EQ(theme.WindowHitTest(0, w, QPoint(100, 10), ""), 1);
    EXPECT_EQ(theme.WindowHitTest(0, w, QPoint(1, 100), ""), 2);
    EXPECT_EQ(theme.WindowHitTest(0, w, QPoint(298, 198), ""), 10);
    EXPECT_EQ(theme.WindowHitTest(0, w, QPoint(100, 100), ""), 0);
    // The same border point hit-tests as 0 when the first argument is 3 instead of 0, so that
    // argument decides whether the frame answers at all.
    EXPECT_EQ(theme.WindowHitTest(3, w, QPoint(1, 100), ""), 0);
}

TEST(TteThemeManager, ChangeCodes)
{
    CleanManager clean;
    TteThemeManager &m = TteThemeManager::Instance();
    RecordingClient client;
    // A second AddThemeClient for the same object gives back the same result instead of
    // registering it twice, so each broadcast reaches it once.
    EXPECT_EQ(m.AddThemeClient(&client), m.AddThemeClient(&client)) << "registered once";
    m.SetCurrentTheme(std::make_unique<TteTheme>());
    // Every theme change is framed by codes 1 and 2, and the code between them tells the kind: 3
    // when a theme arrives where there was none, 0 when one theme replaces another.
    EXPECT_EQ(client.Codes, (std::vector<int>{1, 3, 2}));
    client.Codes.clear();
    m.SetCurrentTheme(std::make_unique<TteTheme>());
    EXPECT_EQ(client.Codes, (std::vector<int>{1, 0, 2}));
    client.Codes.clear();
    TteTheme *current = m.CurrentTheme();
    // Passing the raw pointer of the current theme must not free it, yet the change is still
    // announced with 3 as the middle code.
    m.SetCurrentTheme(current); // the same object: told again, never freed
    EXPECT_EQ(m.CurrentTheme(), current);
    EXPECT_EQ(client.Codes, (std::vector<int>{1, 3, 2}));
    client.Codes.clear();
    m.SetThemeDeltaHue(10);
    EXPECT_EQ(client.Codes, std::vector<int>{5});
    client.Codes.clear();
    m.ClearCurrentTheme();
    // A hue shift sends the single code 5 with no framing. Clearing sends 4 between the framing
    // codes.
    EXPECT_EQ(client.Codes, (std::vector<int>{1, 4, 2}));
    m.RemoveThemeClient(&client);

    // A client that arrives while a theme is current hears code 3 at once;
    // one that leaves during a broadcast is not told any more.
    m.SetCurrentTheme(std::make_unique<TteTheme>());
    RecordingClient late, leaving;
    m.AddThemeClient(&late);
    // A client that arrives while a theme is current is told 3 straight away.
    EXPECT_EQ(late.Codes, std::vector<int>{3});
    m.AddThemeClient(&leaving);
    // Removes the 3 that leaving heard on arrival, so any code left afterwards must come from the
    // clear.
    leaving.Codes.clear();
    late.OnMessage = [&] { m.RemoveThemeClient(&leaving); };
    // Late is told before leaving, and its first message removes leaving, so leaving must hear
    // none of the codes 1, 4, 2. This holds only if the broadcast notices removals made during it.
    m.ClearCurrentTheme();
    EXPECT_TRUE(leaving.Codes.empty());
    m.RemoveThemeClient(&late);
}

namespace {
// Supports buttons only for the object "default".
class DefaultOnlyTheme : public TteTheme {
public:
    bool SupportsButton(uint8_t, const std::string &object) override { return object == "default"; }
};
class OwnLink : public TteCustomThemeLink {
public:
    std::unique_ptr<TteTheme> Theme;
    TteTheme *GetTheme() const override { return Theme.get(); }
};
} // namespace

TEST(TteThemeManager, DisplayChangesApplyTheThemeAgain)
{
    RecordingClient client;
    TteThemeManager &manager = TteThemeManager::Instance();
    manager.AddThemeClient(&client);
    client.Codes.clear();
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Screen geometry, screen DPI and palette changes each reapply the theme and reach clients as
    // code 5. That is why at least three codes are expected, all of them 5.
    emit screen->geometryChanged(QRect(0, 0, 1280, 1024));
    emit screen->logicalDotsPerInchChanged(120);
    const QPalette saved = QGuiApplication::palette();
    QGuiApplication::setPalette(QPalette(Qt::darkCyan));
    QCoreApplication::processEvents();
    // The palette must be put back, because later tests resolve symbolic colours through the
    // application palette.
    QGuiApplication::setPalette(saved); // the later tests' colours resolve through it
    QCoreApplication::processEvents();
    EXPECT_GE(client.Codes.size(), 3u);
    for (int code : client.Codes)
        EXPECT_EQ(code, 5);
    manager.RemoveThemeClient(&client);
    EXPECT_FALSE(manager.VisualStylesActive());
}

TEST(TteThemeManager, IsThemedFallsBackToDefaultOnlyWithoutALink)
{
    CleanManager clean;
    // With no current theme, no button counts as themed.
    EXPECT_FALSE(IsThemedButton(0, "btnConvert"));
    TteThemeManager::Instance().SetCurrentTheme(std::make_unique<DefaultOnlyTheme>());
    // Without a link the manager's theme is asked, and it accepts the object "default" in place of
    // "btnConvert".
    EXPECT_TRUE(IsThemedButton(0, "btnConvert"));
    OwnLink link;
    link.Theme = std::make_unique<DefaultOnlyTheme>();
    // With a link its own theme is asked for the exact object, with no fallback to "default", so
    // the answer is false.
    EXPECT_FALSE(IsThemedButton(0, "btnConvert", &link));
    EXPECT_EQ(GetControlTheme(&link), link.Theme.get());
    OwnLink empty;
    // A link that holds no theme leaves controls with the manager's current theme.
    EXPECT_EQ(GetControlTheme(&empty), TteThemeManager::Instance().CurrentTheme());
}

TEST(TTeThemeMsStyles, LoadsItsPackedFormAndTakesItsValues)
{
    TTeThemeMsStyles theme;
    EXPECT_TRUE(theme.CanLoadStream(packedTheme("Quillon Blue")));
    ASSERT_TRUE(theme.LoadFromStream(packedTheme("Quillon Blue")));
    EXPECT_EQ(theme.Name, "Quillon Blue");
    EXPECT_FALSE(theme.IsEmptyTheme());
    EXPECT_EQ(theme.CaptionBarHeight, 30);
    // SysMetrics sets only CaptionBarHeight, so the small caption height of 17 comes from the
    // theme's own values.
    EXPECT_EQ(theme.SmallCaptionBarHeight, 17);
    // Colours come from the sections: Colors[7] from the push button's FillColorHint, Colors[18]
    // from listview's FillColor, and the window system colour from SysMetrics.
    EXPECT_EQ(theme.Colors[7], MakeThemeColor(10, 20, 30));
    EXPECT_EQ(theme.Colors[18], MakeThemeColor(200, 210, 220));
    EXPECT_EQ(theme.GetThemeSysColor(clWindow), MakeThemeColor(1, 2, 3));
    EXPECT_EQ(theme.Fonts[0].Font.family(), "Verdana");
    EXPECT_EQ(theme.Fonts[10].Color, MakeThemeColor(0, 0, 128));
    // The push button's TextColor fills font 10, and its Disabled state fills font 14. The point
    // size of 9 in font 10 comes from MsgBoxFont.
    EXPECT_EQ(theme.Fonts[14].Color, MakeThemeColor(9, 9, 9));
    EXPECT_EQ(theme.Fonts[10].Font.pointSize(), 9);
    // The element's image is valid only because the ImageFile path matched the bitmap named
    // BLUE_BUTTON_BMP.
    EXPECT_TRUE(theme.Element(0).Image.Valid());
    EXPECT_TRUE(theme.Element(65).Defined);
    EXPECT_FALSE(theme.Element(63).Defined);

    std::string saved;
    ASSERT_TRUE(theme.SaveToStream(saved));
    TTeThemeMsStyles again;
    again.LoadFromStream(saved);
    // The second copy is loaded from what the first saved, and the round trip must keep both the
    // INI text and the bitmap pixels.
    EXPECT_EQ(again.Ini.ToText(), theme.Ini.ToText());
    EXPECT_EQ(again.Bitmaps.Items(0)->Pixel(3, 3), theme.Bitmaps.Items(0)->Pixel(3, 3));
}

TEST(TTeThemeMsStyles, HueShiftsNeverAccumulate)
{
    TTeThemeMsStyles theme;
    theme.LoadFromStream(packedTheme("T"));
    const uint32_t original = theme.Bitmaps.FindBitmap("BLUE_BUTTON_BMP")->Pixel(0, 0);
    const ThemeColor text = theme.Element(0).TextColor;
    theme.SetDeltaHue(40);
    const uint32_t shifted = theme.Bitmaps.FindBitmap("BLUE_BUTTON_BMP")->Pixel(0, 0);
    EXPECT_NE(shifted, original);
    // Each setter recomputes both deltas from the original bitmaps, so brightness 10 and then 0
    // returns exactly to the hue-only result.
    theme.SetDeltaBrightness(10);
    theme.SetDeltaBrightness(0);
    EXPECT_EQ(theme.Bitmaps.FindBitmap("BLUE_BUTTON_BMP")->Pixel(0, 0), shifted);
    theme.SetDeltaHue(0);
    EXPECT_EQ(theme.Bitmaps.FindBitmap("BLUE_BUTTON_BMP")->Pixel(0, 0), original);
    // The element's text colour comes back unchanged once both deltas are 0.
    EXPECT_EQ(theme.Element(0).TextColor, text);
}

TEST(TTeThemeMsStyles, AnOversizedThemeFileIsRefusedBeforeItIsRead)
{
    ScratchDir dir;
    for (const char *name : {"big.theme", "big.msstyles", "big.other"}) {
        const std::string path = dir.file(name);
        {
            std::ofstream out(path, std::ios::binary);
        }
        // Each extension, known or not, has to be refused from its size alone, with the exact size
        // and the limit named in the error.
        std::filesystem::resize_file(path, MaxThemeFileBytes + 1); // sparse: no disk is used
        try {
            TteThemeManager::Instance().LoadThemeFromFile(path);
            // Reached only if LoadThemeFromFile neither threw nor refused the file.
            ADD_FAILURE() << name << " was read";
        } catch (const QuillonError &e) {
            EXPECT_EQ(std::string(e.what()), "The file " + path + " is too large (67108865 bytes; at most 67108864)");
        }
    }
}

TEST(TTeThemeMsStyles, ThemeFilesAndVisualStyleLibraries)
{
    ScratchDir dir;
    TTeThemeMsStyles theme;
    theme.LoadFromStream(packedTheme("Saved"));
    // SaveToFile refuses a library extension and accepts a .THEME file, with the case of the
    // extension ignored.
    EXPECT_FALSE(theme.SaveToFile(dir.file("x.msstyles")));
    ASSERT_TRUE(theme.SaveToFile(dir.file("saved.THEME")));
    auto fromFile = TteThemeManager::Instance().LoadThemeFromFile(dir.file("saved.THEME"));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->Name, "Saved");

    // A visual-style library: names of colours and sizes, the INI text per
    // variant, and the bitmaps it names.
    std::string dib(40, '\0');
    // Writes v as four little-endian bytes starting at offset at.
    auto put32 = [](std::string &s, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s[at + size_t(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    // A 40-byte bitmap info header: header size 40, width 2, height 2, 1 plane at offset 12 and 32
    // bits per pixel at offset 14. The positive height means rows are stored bottom-up.
    put32(dib, 0, 40);
    put32(dib, 4, 2);
    put32(dib, 8, 2);
    dib[12] = 1;
    dib[14] = 32;
    // Each pixel is written as four little-endian bytes. The first two values form the bottom row
    // and the last two the top row.
    for (uint32_t p : {0x80FF0000u, 0x80FF0000u, 0xFF00FF00u, 0xFF00FF00u}) // bottom row first
        for (int i = 0; i < 4; ++i)
            dib += static_cast<char>(p >> (8 * i) & 0xFF);
    // Each name list is UTF-16 text, with names ended by nulls and the list ended by an extra
    // null.
    const std::string list = Utf16(std::string("NormalColor") + '\0' + "Metallic" + '\0' + '\0');
    const std::string sizes = Utf16(std::string("NormalSize") + '\0' + '\0');
    const std::string files = Utf16(std::string("NORMALBLUE_INI") + '\0' + "METALLIC_INI" + '\0' + '\0');
    const std::string ini = Utf16("[Button.Pushbutton]\r\nImageFile = Blue\\Button.bmp\r\nTextColor = 1 2 3\r\n");
    // Resources are given as type, name, language and data. Type 2 is the standard bitmap type.
    // UNUSED_BMP is not named by the INI text, while BLUE_BUTTON_BMP is.
    const std::string library = MakePe({{std::string("COLORNAMES"), uint16_t(1), 0x409, list},
                                        {std::string("SIZENAMES"), uint16_t(1), 0x409, sizes},
                                        {std::string("FILERESNAMES"), uint16_t(1), 0x409, files},
                                        {std::string("TEXTFILE"), std::string("NORMALBLUE_INI"), 0x409, ini},
                                        {uint16_t(2), std::string("BLUE_BUTTON_BMP"), 0x409, dib},
                                        {uint16_t(2), std::string("UNUSED_BMP"), 0x409, dib}},
                                       true);
    WriteFile(dir.file("Luna.msstyles"), library);
    // Writes the library as a fuzzer seed only when the environment variable is set; it does not
    // affect the checks.
    if (const QByteArray seeds = qgetenv("QUILLON_WRITE_THEME_SEEDS"); !seeds.isEmpty())
        WriteFile(seeds.toStdString() + "/small-library", "L" + library); // for the whole-theme fuzzer
    TTeThemeMsStyles luna;
    ASSERT_TRUE(luna.LoadFromFile(dir.file("Luna.msstyles")));
    // The theme's name is the library's file name without its extension.
    EXPECT_EQ(luna.Name, "Luna");
    EXPECT_EQ(luna.ColorNames, (std::vector<std::string>{"NormalColor", "Metallic"}));
    // The two INI resource names listed under FILERESNAMES are both kept, though only one of them
    // has a TEXTFILE resource.
    EXPECT_EQ(luna.IniResourceNames.size(), 2u);
    EXPECT_EQ(luna.Element(0).TextColor, MakeThemeColor(1, 2, 3));
    TteBitmap *button = luna.Bitmaps.FindBitmap("BLUE_BUTTON_BMP");
    ASSERT_NE(button, nullptr);
    // Row 0 is the top row, so after the rows are flipped it holds the values written last.
    EXPECT_EQ(button->Pixel(0, 0), 0xFF00FF00u) << "rows turned top-down";
    EXPECT_EQ(button->Pixel(0, 1), 0x80FF0000u);
    // The alpha byte of the bottom row is not 0xFF, so the bitmap is marked as carrying alpha.
    EXPECT_TRUE(button->HasAlpha);
    EXPECT_EQ(luna.Element(0).DrawMode, 3);
    WriteFile(dir.file("broken.msstyles"), library.substr(0, 300));
    // A library cut short after 300 bytes fails to load instead of throwing.
    EXPECT_FALSE(TTeThemeMsStyles().LoadFromFile(dir.file("broken.msstyles")));
}

TEST(TTeThemeEngine, SelectsItemsAndFollowsTheManager)
{
    CleanManager clean;
    auto list = std::make_unique<TTeThemeList>();
    TTeThemeStream item;
    item.PackedData = packedTheme("Quillon Blue");
    item.ThemeStore = "Quillon Blue";
    list->Themes.push_back(item);
    TTeThemeEngine engine;
    int changes = 0;
    engine.OnThemeChanged = [&](TTeThemeEngine &) { ++changes; };
    engine.SetThemeList(list.get());
    // With only one item, an index of 5 does not stay out of range: the engine ends up at index 0
    // and loads that item as the current theme.
    engine.SetThemeIndex(5);
    EXPECT_EQ(engine.ThemeIndex(), 0);
    ASSERT_NE(TteThemeManager::Instance().CurrentTheme(), nullptr);
    EXPECT_EQ(TteThemeManager::Instance().CurrentTheme()->Name, "Quillon Blue");
    EXPECT_GE(changes, 1);

    engine.SetThemeBuilding(NoThemeName);
    // Choosing the no-theme building name leaves the loaded theme in place.
    EXPECT_NE(TteThemeManager::Instance().CurrentTheme(), nullptr);
    engine.SetThemeBuilding("Office XP");
    // An unknown building name is not kept; the engine falls back to NoThemeName.
    EXPECT_EQ(engine.ThemeBuilding(), NoThemeName);

    const ThemeColor unshifted = TteThemeManager::Instance().CurrentTheme()->Colors[7];
    engine.SetDeltaHue(30);
    EXPECT_NE(TteThemeManager::Instance().CurrentTheme()->Colors[7], unshifted);
    engine.SetDeltaHue(0);
    EXPECT_EQ(TteThemeManager::Instance().CurrentTheme()->Colors[7], unshifted);

    // An index of -1 selects no item, so the engine clears the manager's theme.
    engine.SetThemeIndex(-1); // no file: the theme goes
    EXPECT_EQ(TteThemeManager::Instance().CurrentTheme(), nullptr);
    engine.SetThemeIndex(0);
    // Destroying the list clears the engine's pointer to it, resets the index to -1 and removes
    // the theme the list supplied.
    list.reset(); // the list component is destroyed
    EXPECT_EQ(TteThemeManager::Instance().CurrentTheme(), nullptr);
    EXPECT_EQ(engine.ThemeIndex(), -1);
    EXPECT_EQ(engine.ThemeList(), nullptr);
}

TEST(TTeThemeLink, KeepsATheOwnThemeAndAnnouncesChanges)
{
    CleanManager clean;
    TTeThemeList list;
    TTeThemeStream item;
    item.PackedData = packedTheme("Linked");
    list.Themes.push_back(item);
    RecordingClient client;
    TteThemeManager::Instance().AddThemeClient(&client);
    TTeThemeLink link;
    // While Loading is set, SetThemeList and SetThemeIndex only store their values; Loaded() then
    // builds the theme.
    link.Loading = true;
    link.SetThemeList(&list);
    link.SetThemeIndex(0);
    EXPECT_EQ(link.GetTheme(), nullptr) << "while the form loads the index is only stored";
    EXPECT_TRUE(client.Codes.empty());
    link.Loaded();
    ASSERT_NE(link.GetTheme(), nullptr);
    EXPECT_EQ(link.GetTheme()->Name, "Linked");
    EXPECT_EQ(TteThemeManager::Instance().CurrentTheme(), nullptr) << "the link's theme is its own";
    // The link announces itself with a message other than WM_TETHEMECHANGE, which RecordingClient
    // records as -1.
    EXPECT_EQ(client.Codes, std::vector<int>{-1}); // WM_TETHEMELINKCHANGE
    link.SetDeltaBrightness(0);
    // Setting a delta of 0 still sends a second announcement, so link shifts are not skipped when
    // nothing changes.
    EXPECT_EQ(client.Codes.size(), 2u) << "link shifts always announce themselves";
    link.SetThemeFile("/no/such/file.theme");
    EXPECT_NE(link.GetTheme(), nullptr) << "a file that cannot be loaded keeps the theme";
    link.Loading = true;
    link.SetThemeIndex(-1);
    EXPECT_NE(link.GetTheme(), nullptr) << "nor is the theme given up while the form loads";
    link.Loading = false;
    // Once loading has ended, an index of -1 gives up the link's theme.
    link.SetThemeIndex(-1);
    EXPECT_EQ(link.GetTheme(), nullptr);
    TteThemeManager::Instance().RemoveThemeClient(&client);
}

namespace {
// Every element of a theme drawn in its first images, side by side.
QImage everyElement(const TTeThemeMsStyles &theme)
{
    // One 12-pixel cell per element and per image index 0 to 2. The grey fill makes unpainted
    // areas equal in every sheet, so the images can be compared with ==.
    TteBitmap sheet(100 * 12, 3 * 12);
    sheet.Fill(0xFF808080);
    for (size_t i = 0; i < theme.Elements.size(); ++i)
        for (int image = 0; image < 3; ++image)
            theme.Elements[i].DrawElement(sheet.Canvas(), QRect(int(i) * 12, image * 12, 12, 12), image);
    return sheet.AssignTo();
}
} // namespace

TEST(CreateThemeFromItem, ParsesOnceAndHandsOutCopiesThatDrawLikeAFreshLoad)
{
    TTeThemeStream item;
    // Reads the embedded theme stream into the item, which sets PackedData for both the cached
    // path and a direct load.
    item.ReadThemeStream(EmbeddedThemeStream());
    TTeThemeMsStyles fresh;
    fresh.LoadFromStream(item.PackedData);

    auto first = CreateThemeFromItem(item);
    // The first call parses PackedData and keeps the result in item.Parsed. Later calls with the
    // same data copy from it.
    const TteTheme *parsed = item.Parsed.get();
    ASSERT_NE(parsed, nullptr);
    auto second = CreateThemeFromItem(item);
    EXPECT_EQ(item.Parsed.get(), parsed) << "the packed data was parsed again";
    auto *a = dynamic_cast<TTeThemeMsStyles *>(first.get());
    auto *b = dynamic_cast<TTeThemeMsStyles *>(second.get());
    ASSERT_TRUE(a && b);
    // Each call returns its own object, so changing one copy leaves the others alone.
    EXPECT_NE(a, b);
    for (const TTeThemeMsStyles *copy : {a, b}) {
        EXPECT_EQ(copy->Name, fresh.Name);
        EXPECT_EQ(copy->Colors, fresh.Colors);
        EXPECT_EQ(copy->SysColors, fresh.SysColors);
        for (size_t i = 0; i < fresh.Fonts.size(); ++i)
            EXPECT_EQ(copy->Fonts[i].Color, fresh.Fonts[i].Color) << i;
        EXPECT_EQ(copy->CaptionBarHeight, fresh.CaptionBarHeight);
        EXPECT_EQ(copy->MenuHighlightColor, fresh.MenuHighlightColor);
        // Drawing every element must give the same pixels as a theme loaded straight from the
        // packed data.
        EXPECT_TRUE(everyElement(*copy) == everyElement(fresh));
    }

    // Copies are independent: a shift of one changes neither the other nor
    // what later copies start from.
    a->SetDeltaHue(90);
    EXPECT_FALSE(everyElement(*a) == everyElement(fresh));
    EXPECT_TRUE(everyElement(*b) == everyElement(fresh));
    // A copy made after another copy was shifted still matches the fresh load, so the cached parse
    // was not changed.
    auto third = CreateThemeFromItem(item);
    EXPECT_TRUE(everyElement(dynamic_cast<TTeThemeMsStyles &>(*third)) == everyElement(fresh));

    // A copy of a shifted theme starts from the unshifted pictures: shifts
    // never add up.
    TTeThemeMsStyles fromShifted;
    // Assign takes the unshifted original pictures from a, not its shifted ones.
    fromShifted.Assign(*a);
    EXPECT_TRUE(everyElement(fromShifted) == everyElement(fresh));

    // Other packed data in the item is parsed anew.
    item.PackedData = packedTheme("Another");
    // PackedData now differs from what was parsed, so the cached parse is not used and the new
    // data gives its own name.
    auto other = CreateThemeFromItem(item);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Name, "Another");
}

TEST(ElidedPath, KeepsTheFileNameAndLosesFoldersFromTheMiddle)
{
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    const QFontMetrics m(font);
    const QString path = "/home/ana/Videos/Concerts/holiday clip 12.mp4", name = "holiday clip 12.mp4";
    EXPECT_EQ(ElidedPath(m, path, m.horizontalAdvance(path)), path) << "a path that fits stays whole";
    // With room for the file name plus 40 or 80 pixels, the result keeps the leading "/h",
    // replaces folders in the middle with an ellipsis (U+2026), keeps "/" and the full file name,
    // and still fits the width.
    for (int width : {m.horizontalAdvance(name) + 40, m.horizontalAdvance(name) + 80}) {
        const QString shown = ElidedPath(m, path, width);
        EXPECT_TRUE(shown.endsWith("/" + name)) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith("/h")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026)));
        EXPECT_LE(m.horizontalAdvance(shown), width);
    }
    // Ten pixels too narrow for the file name alone: every folder goes and the name is cut at its
    // end.
    const QString tight = ElidedPath(m, path, m.horizontalAdvance(name) - 10);
    EXPECT_TRUE(tight.startsWith("holiday")) << "too narrow for any folder: the name, cut at its end";
    EXPECT_LE(m.horizontalAdvance(tight), m.horizontalAdvance(name) - 10);
    // A bare file name that fits is returned unchanged.
    EXPECT_EQ(ElidedPath(m, "clip.mp4", 1000), "clip.mp4");
}

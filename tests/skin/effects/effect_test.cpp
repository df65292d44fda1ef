/*
 * Exercises the registry of transition effects, the animation record's clamped settings, the
 * shapes each mask procedure produces, and the engine that plays an effect from an old picture to
 * a new one onto a canvas. A mask procedure fills one byte per grid cell for a given percentage.
 * The engine is driven here by explicit TickEffects calls, each of which shows at most one frame
 * on the canvas. The registry and the effect slots are shared across tests. That is why the
 * recorder effect is registered only when absent and the reserved slot is released at the end.
 */
#include "skin/effects/te_effect.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <map>
#include <utility>

using namespace quillon;

namespace {

// Allocates a zeroed across-by-down grid and lets the named effect's mask procedure fill it. An
// unknown name records a failure. An effect without a mask procedure leaves the grid all zero.
std::vector<uint8_t> maskOf(const std::string &name, int across, int down, int percent)
{
    const TteProcItem *e = FindEffect(name);
    EXPECT_NE(e, nullptr) << name;
    std::vector<uint8_t> mask(size_t(across) * size_t(down), 0);
    if (e && e->Mask)
        e->Mask(mask.data(), across, down, percent);
    return mask;
}

int count(const std::vector<uint8_t> &mask, uint8_t value) { return int(std::count(mask.begin(), mask.end(), value)); }

// A canvas that keeps every frame's top-left pixel.
class FrameRecorder : public TteEffectCanvas {
public:
    // Only the top-left pixel of each shown frame is kept. That is enough to follow the blend of a
    // uniform picture frame by frame.
    void ShowFrame(const TteBitmap &frame, QPoint) override { Pixels.push_back(frame.Pixel(0, 0)); }
    std::vector<uint32_t> Pixels;
};

// A w-by-h bitmap filled with one ARGB colour.
std::unique_ptr<TteBitmap> picture(int w, int h, uint32_t colour)
{
    auto b = std::make_unique<TteBitmap>(w, h);
    b->Fill(colour);
    return b;
}

} // namespace

TEST(EffectRegistry, BuiltinsInTheirOrderWithTheirKinds)
{
    const std::deque<TteProcItem> &effects = RegisteredEffects();
    // The check uses at least, not equal, because registrations made by other tests stay in the
    // list.
    ASSERT_GE(effects.size(), 58u);
    EXPECT_EQ(effects[0].FullName, "[ FADE ] - SmoothDiagonal");
    EXPECT_EQ(effects[20].FullName, "[ FADE ] - Fade");
    EXPECT_EQ(effects[31].FullName, "[ FADE ] - Pixel");
    EXPECT_EQ(effects[53].FullName, "[ FADE ] - Plasma");
    EXPECT_EQ(effects[54].FullName, "[ SLIDE ] - Interlace");
    EXPECT_EQ(effects[55].FullName, "[ SLIDE ] - Corner");
    EXPECT_EQ(effects[56].FullName, "[ MANUAL ] - Slide");
    EXPECT_EQ(effects[57].FullName, "[ MANUAL ] - Push");
    // EffectNames puts the random and bitmap choices before the registered effects, so the first
    // built-in moves to index 2.
    const std::vector<std::string> names = EffectNames();
    EXPECT_EQ(names[0], "[ RANDOM ] - Random selection");
    EXPECT_EQ(names[1], "[ BITMAP ] - Bitmap Animation");
    EXPECT_EQ(names[2], "[ FADE ] - SmoothDiagonal");

    // Lookup ignores case and accepts either the plain name or the full name with its kind prefix.
    for (const char *name : {"fadein", "[ fade ] - fadein", "FADEIN"}) {
        const TteProcItem *e = FindEffect(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->FullName, "[ FADE ] - FadeIn");
    }
    // A full name with the wrong kind prefix does not match, and an unregistered name gives null.
    EXPECT_EQ(FindEffect("[ SLIDE ] - FadeIn"), nullptr);
    EXPECT_EQ(FindEffect("Wobble"), nullptr);
}

TEST(EffectRegistry, DuplicatesAreRefusedWithThePlainName)
{
    // Runs one registration. It returns the text of the EProcItemError that registration throws,
    // or "no error" if it returns normally.
    const auto message = [](auto registration) {
        try {
            registration();
        } catch (const EProcItemError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The clash is found regardless of case: "fade" is refused even though the built-in is "Fade".
    // The message quotes the name exactly as it was passed.
    EXPECT_EQ(message([] { RegisterEffect("fade", FindEffect("Plasma")->Mask); }),
              "Effect procedute fade already exists in list");
    EXPECT_EQ(message([] { RegisterEffect("Fade again", FindEffect("Fade")->Mask); }),
              "Effect procedute Fade again already exists in list");
}

TEST(AnimationRecord, LimitsTimeResolutionAndTiles)
{
    TteAnimationRec r;
    // The defaults are the random choice and 400 ms.
    EXPECT_EQ(r.Effect, "[ RANDOM ] - Random selection");
    EXPECT_EQ(r.Time(), 400);
    const struct {
        int value, time, resolution, tiles;
    } cases[] = {{10, 50, 10, 10}, {0, 50, 1, 1}, {11, 50, 10, 11}, {9001, 9000, 10, 20}, {51, 51, 10, 20}};
    for (const auto &c : cases) {
        r.SetTime(c.value);
        r.SetResolution(c.value);
        r.SetTileCount(c.value);
        EXPECT_EQ(r.Time(), c.time) << c.value;
        EXPECT_EQ(r.Resolution(), c.resolution) << c.value;
        EXPECT_EQ(r.TileCount(), c.tiles) << c.value;
    }
}

TEST(AnimationRecord, ThePublishedDirectionAndEffect)
{
    TTeAnimation a;
    const struct {
        TTeDirection set, read;
        TteRotation rotation;
    } cases[] = {{kdNone, kdNone, krNone},
                 {kdNoRotate, kdNone, krNone},
                 {kdRotate90, kdRotate90, krRotate90},
                 {kdRotate180, kdRotate180, krRotate180},
                 {kdRotate270, kdRotate270, krRotate270}};
    // kdNoRotate reads back as kdNone and sets no rotation. The other directions map one to one
    // onto the record's rotation.
    for (const auto &c : cases) {
        a.SetDirection(c.set);
        EXPECT_EQ(a.Direction(), c.read);
        EXPECT_EQ(a.Record.Rotation, c.rotation);
    }
    // StoresEffectKind is false only while the effect is still the random default.
    EXPECT_FALSE(a.StoresEffectKind()) << "the random default is not written";
    a.SetEffectKind("[ FADE ] - Fade");
    EXPECT_TRUE(a.StoresEffectKind());
}

TEST(EffectShapes, ExamplesOfTheirGeometry)
{
    // FadeIn at 40 % on ten rows: rows 0-2 and 7-9 at 102, the middle clear.
    const auto fadeIn = maskOf("FadeIn", 3, 10, 40);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(fadeIn[size_t(y) * 3], (y <= 2 || y >= 7) ? 102 : 0) << y;

    // Pixel: exactly half the cells at 50 %, and at 60 % the same ones and ten more.
    const auto half = maskOf("Pixel", 10, 10, 50), more = maskOf("Pixel", 10, 10, 60);
    EXPECT_EQ(count(half, 255), 50);
    EXPECT_EQ(count(more, 255), 60);
    // Every cell set at 50 % is still set at 60 %, so the pattern only grows.
    for (size_t i = 0; i < half.size(); ++i)
        EXPECT_TRUE(!half[i] || more[i] == 255) << i;

    // SlideCrossIn: all at 100 %; at 1 % exactly what SlideCrossOut leaves at 99 %.
    EXPECT_EQ(count(maskOf("SlideCrossIn", 9, 7, 100), 255), 63);
    // The two masks are complements cell by cell: where one is set, the other is clear.
    const auto in = maskOf("SlideCrossIn", 31, 21, 1), out = maskOf("SlideCrossOut", 31, 21, 99);
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_EQ(in[i], out[i] ? 0 : 255) << i;

    // Fade is uniform; Smooth shapes are opaque everywhere at 100 %; nothing at 0 %.
    EXPECT_EQ(count(maskOf("Fade", 5, 5, 50), 128), 25);
    // For every mask effect, 0 % leaves all 35 cells of a 7 by 5 grid at 0. Effects with Smooth in
    // their plain name fill all 35 cells with 255 at 100 %.
    for (const TteProcItem &e : RegisteredEffects()) {
        if (!e.Mask)
            continue;
        EXPECT_EQ(count(maskOf(e.FullName, 7, 5, 0), 0), 35) << e.FullName;
        if (e.PlainName().find("Smooth") != std::string::npos) {
            EXPECT_EQ(count(maskOf(e.FullName, 7, 5, 100), 255), 35) << e.FullName;
        }
    }
}

// Every built-in shape at five stages on an odd grid, as one checksum each:
// a change in any shape shows here. After a deliberate change, print the
// masks (QUILLON_PRINT_MASKS=1), look at them, and take the new sums.
TEST(EffectShapes, EveryBuiltinMaskIsUnchanged)
{
    std::map<std::string, uint32_t> sums;
    for (const TteProcItem &e : RegisteredEffects()) {
        // Drawing effects have neither a mask nor a move table to hash, so they are left out.
        if (e.Kind == EffectDraw)
            continue;
        // One running CRC-32 per effect covers all five percentages in order. A change at any
        // stage therefore changes that effect's sum.
        uLong crc = crc32(0, nullptr, 0);
        for (int percent : {1, 25, 50, 75, 100}) {
            std::vector<uint8_t> bytes;
            if (e.Mask) {
                bytes = maskOf(e.FullName, 13, 7, percent);
            } else {
                // An effect without a mask fills a move table of three 16-bit values per cell. The
                // table's raw bytes go into the CRC.
                std::vector<uint16_t> table(3 * 13 * 7, 0);
                e.Move(table.data(), 13, 7, percent);
                bytes.assign(reinterpret_cast<uint8_t *>(table.data()),
                             reinterpret_cast<uint8_t *>(table.data() + table.size()));
            }
            crc = crc32(crc, bytes.data(), uInt(bytes.size()));
            // With QUILLON_PRINT_MASKS=1 each mask is printed as a 7-row grid of cell values for
            // inspection. Move tables are not printed.
            if (qEnvironmentVariableIntValue("QUILLON_PRINT_MASKS") == 1 && e.Mask) {
                std::printf("%s at %d%%\n", e.FullName.c_str(), percent);
                for (int y = 0; y < 7; ++y) {
                    for (int x = 0; x < 13; ++x)
                        std::printf("%4d", bytes[size_t(y) * 13 + size_t(x)]);
                    std::printf("\n");
                }
            }
        }
        // Sums are keyed by plain name, so the keys in effect_sums.inc are plain names.
        sums[e.PlainName()] = uint32_t(crc);
    }
    const std::map<std::string, uint32_t> expected = {
#include "effect_sums.inc"
    };
    // In print mode the sums are printed in the same form as the entries of effect_sums.inc, ready
    // to paste.
    if (qEnvironmentVariableIntValue("QUILLON_PRINT_MASKS") == 1)
        for (const auto &[name, sum] : sums)
            std::printf("    {\"%s\", 0x%08XU},\n", name.c_str(), sum);
    // Comparing the whole maps also catches an effect that was added or dropped, not only one that
    // changed.
    EXPECT_EQ(sums, expected);
}

TEST(EffectShapes, TinyGridsAndLowPercentagesAreSafe)
{
    // The ramps and SmoothDiagonalIn divide by the number of steps, which is
    // 0 on tiny grids at low percentages.
    for (const TteProcItem &e : RegisteredEffects()) {
        if (!e.Mask)
            continue;
        // Only the size is asserted. The point is to run every procedure on these grids, where a
        // fault in the procedure shows up as a crash or a sanitizer report.
        for (const auto &[across, down] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 9}})
            for (int percent = 1; percent <= 100; ++percent) {
                const auto mask = maskOf(e.FullName, across, down, percent);
                EXPECT_EQ(mask.size(), size_t(across) * size_t(down));
            }
    }
}

TEST(EffectEngine, AHundredMillisecondFadeShowsFiveFrames)
{
    TteAnimationRec r;
    r.Effect = "[ FADE ] - Fade";
    r.SetTime(100);
    // White is the new picture and black the old one, which is the order StartEffect takes them
    // in. Slot -1 asks for any free slot.
    auto black = picture(4, 3, 0xFF000000), white = picture(4, 3, 0xFFFFFFFF);
    FrameRecorder frames;
    const int slot = StartEffect(&frames, 0, 0, -1, r, *white, *black);
    ASSERT_GE(slot, 0);
    EXPECT_TRUE(IsEffectRunning(slot));
    // Five frames over 100 ms means each tick advances 20 ms. The cap of 8 ticks keeps an effect
    // that never ends from looping forever.
    for (int tick = 0; tick < 8 && IsEffectRunning(slot); ++tick)
        TickEffects();
    EXPECT_FALSE(IsEffectRunning(slot));
    // Frame k shows the new picture at 20 k %: white blended over black.
    std::vector<uint32_t> expected;
    for (int percent : {20, 40, 60, 80, 100}) {
        // The alpha for each frame is that percentage of 255, rounded. For 20 % that is (5100 +
        // 50) / 100 = 51.
        const uint32_t a = uint32_t((percent * 255 + 50) / 100);
        expected.push_back(BlendPixel(a << 24 | 0xFFFFFF, 0xFF000000));
    }
    EXPECT_EQ(frames.Pixels, expected);
}

TEST(EffectEngine, RotationsHandTheProcedureTurnedGrids)
{
    // calls is static, so the captureless lambda uses it without capturing anything.
    static std::vector<std::pair<int, int>> calls;
    static const TteMaskProc recorder = [](uint8_t *mask, int across, int down, int) {
        calls.emplace_back(across, down);
        mask[0] = 255; // the turned grid's first cell
    };
    // The registry outlives the test, so a repeated run must not register Recorder a second time,
    // which would throw.
    if (!FindEffect("Recorder"))
        RegisterEffect("Recorder", recorder);
    TteAnimationRec r;
    r.Effect = "Recorder";
    r.Rotation = krRotate90;
    auto from = picture(9, 3, 0xFF000000), to = picture(9, 3, 0xFFFFFFFF);
    // With these arguments a width of 9 gives 10 cells. After a quarter turn the procedure should
    // get the grid as 4 across and 10 down.
    ASSERT_EQ(EffectCells(9, 1, 1), 10);
    TteBitmap target(9, 3);
    TteBitmapEffectCanvas canvas(target);
    const int slot = StartEffect(&canvas, 0, 0, -1, r, *to, *from);
    // One tick is enough to call the procedure. Stopping with false shows no final frame, so the
    // target keeps that first frame.
    TickEffects();
    StopEffect(slot, false);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::make_pair(4, 10)) << "10 x 4 cells turned by 90 degrees";
    // The turned grid's top-left cell lands in the top-right corner.
    EXPECT_EQ(target.Pixel(8, 0), 0xFFFFFFFFu);
    EXPECT_EQ(target.Pixel(0, 0), 0xFF000000u);
}

TEST(EffectEngine, SlotsEmptyPicturesAndCanvasesThatGo)
{
    TteAnimationRec r;
    r.Effect = "Fade";
    auto empty = std::make_unique<TteBitmap>();
    auto some = picture(5, 5, 0xFF102030);
    FrameRecorder frames;
    // The old picture, which is the last argument, is empty.
    const int slot = StartEffect(&frames, 0, 0, -1, r, *some, *empty);
    EXPECT_GE(slot, 0);
    EXPECT_FALSE(IsEffectRunning(slot)) << "an empty old picture runs nothing";
    TickEffects();
    EXPECT_TRUE(frames.Pixels.empty());

    // A reserved slot is skipped by free-slot starts and stays reserved.
    const int reserved = ReserveEffectSlot();
    ASSERT_GE(reserved, 0);
    // The two pictures are non-empty, so this is a real run. Stopping it at once with true shows
    // exactly one frame, the final one.
    const int other = StartEffect(&frames, 0, 0, -1, r, *some, *some);
    EXPECT_NE(other, reserved);
    StopEffect(other, true);
    EXPECT_EQ(frames.Pixels.size(), 1u) << "stopping with the final frame shows it";
    // Naming the reserved slot starts the effect there.
    const int again = StartEffect(&frames, 0, 0, reserved, r, *some, *some);
    EXPECT_EQ(again, reserved);
    StopEffect(again, false);
    // A fresh reservation gets a different slot, which shows the first one is still held.
    EXPECT_NE(ReserveEffectSlot(), reserved) << "still reserved after its effect ended";
    // Released so that later tests find the slot free.
    ReleaseEffectSlot(reserved);

    // A canvas that goes in the middle of its effect is never shown to again.
    auto going = std::make_unique<FrameRecorder>();
    const int running = StartEffect(going.get(), 0, 0, -1, r, *some, *some);
    TickEffects();
    EXPECT_TRUE(IsEffectRunning(running));
    // Destroying the canvas ends its effect at once.
    going.reset();
    EXPECT_FALSE(IsEffectRunning(running));
    TickEffects(); // under the address sanitizer a frame shown now would be caught
}

TEST(EffectEngine, EveryEffectRunsToItsEndOnTilesAndCells)
{
    auto from = picture(23, 11, 0xFF000000), to = picture(23, 11, 0xFFFFFFFF);
    // EffectNames includes the random and bitmap entries, so every selectable choice gets played.
    for (const std::string &name : EffectNames()) {
        for (int tiles : {1, 3}) {
            TteAnimationRec r;
            r.Effect = name;
            r.SetTime(60);
            // Resolution 2 with tile counts 1 and 3 runs each effect on coarse cells, both untiled
            // and tiled.
            r.SetResolution(2);
            r.SetTileCount(tiles);
            // The bitmap effect needs a bitmap of its own, and a 4 by 4 grey one is enough.
            if (name == BitmapEffectName) {
                r.Bitmap.SetSize(4, 4);
                r.Bitmap.Fill(0xFF808080);
            }
            TteBitmap target(23, 11);
            TteBitmapEffectCanvas canvas(target);
            const int slot = StartEffect(&canvas, 0, 0, -1, r, *to, *from);
            for (int tick = 0; tick < 10 && IsEffectRunning(slot); ++tick)
                TickEffects();
            EXPECT_FALSE(IsEffectRunning(slot)) << name;
            EXPECT_EQ(canvas.FramesShown, 3) << name; // 20, 40 and 60 ms of 60
            // Two corners and the middle together confirm that the last frame is the whole new
            // picture, whatever the shape.
            for (QPoint p : {QPoint(0, 0), QPoint(11, 5), QPoint(22, 10)})
                EXPECT_EQ(target.Pixel(p.x(), p.y()), 0xFFFFFFFFu) << name << ": the last frame is the new picture";
        }
    }
}

namespace {
// Each N gives a distinct function, so every registration gets its own procedure.
template <int N>
void nothing(uint8_t *, int, int, int)
{
}
template <int... N>
void registerMany(std::integer_sequence<int, N...>)
{
    (RegisterEffect("Nothing " + std::to_string(N), TteMaskProc(nothing<N>)), ...);
}
} // namespace

TEST(EffectEngine, RegistrationsWhileAnEffectRunsLeaveItsEntryInPlace)
{
    TteAnimationRec r;
    r.Effect = "Fade";
    auto from = picture(4, 4, 0xFF000000), to = picture(4, 4, 0xFFFFFFFF);
    FrameRecorder frames;
    const int slot = StartEffect(&frames, 0, 0, -1, r, *to, *from);
    const TteProcItem *entry = FindEffect("Fade");
    // These 200 registrations grow the list well past its built-ins. The entry's address must not
    // change, as holds for a std::deque that grows only at its end.
    registerMany(std::make_integer_sequence<int, 200>());
    EXPECT_EQ(FindEffect("Fade"), entry) << "the entry the running slot uses did not move";
    TickEffects(); // the slot reads its entry; under the sanitizers a moved one would be caught
    EXPECT_EQ(frames.Pixels.size(), 1u);
    StopEffect(slot, false);
}

// A whole theme from untrusted bytes, built and then drawn: every element in
// every image, and every drawing operation the skinned controls call, into
// small canvases. The first byte says what the rest is:
//   'I'  INI text, packed with the bitmaps of the program's own theme;
//   'P'  the contents of a packed theme (deflated here, so that the fuzzer
//        explores the package rather than zlib's checksums);
//   'L'  a ".msstyles" library.
// Seeds come from the program's own theme (fuzz/corpus/theme); running the
// target with QUILLON_WRITE_THEME_SEEDS=DIR writes them anew.
#include "embedded_theme.h"
#include "platform/quillon_error.h"
#include "theme/msstyles/theme_msux.h"
#include "theme/te_engine.h"
#include "theme_fuzz_setup.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace quillon;

namespace {

// fuzz/run-all's -max_len for this target: no seed is longer.
constexpr size_t SeedBudget = 4096;

const TTeThemeMsStyles &ownTheme()
{
    static const std::unique_ptr<TteTheme> theme = [] {
        TTeThemeStream item;
        item.ReadThemeStream(EmbeddedThemeStream());
        return CreateThemeFromItem(item);
    }();
    return dynamic_cast<const TTeThemeMsStyles &>(*theme);
}

// The package of the own theme with other INI text, bitmaps at most side
// pixels wide and high (smaller seeds).
MsStylesPackage ownPackage(std::string iniText, int side)
{
    const TTeThemeMsStyles &own = ownTheme();
    MsStylesPackage package;
    package.Name = own.Name;
    package.IniText = std::move(iniText);
    for (const auto &original : own.Pristine->Bitmaps) {
        auto copy = std::make_unique<TteBitmap>(std::min(original->Width(), side), std::min(original->Height(), side));
        original->DrawOnBitmap(*copy, copy->Rect(), original->Rect(), copy->Rect(), TteDrawMode::Opaque);
        copy->Name = original->Name;
        package.Bitmaps.push_back(std::move(copy));
    }
    return package;
}

std::string packageContents(const MsStylesPackage &package)
{
    const std::string packed = WritePackedTheme(package);
    return InflateZlib(std::string_view(packed).substr(MsStylesSignature.size()), MaxInflatedTheme);
}

// The own theme's INI text in runs of whole sections of at most budget
// bytes: every seed stays whole under run-all's -max_len.
std::vector<std::string> sectionRuns(const std::string &ini, size_t budget)
{
    std::vector<std::string> runs(1);
    size_t at = 0;
    while (at < ini.size()) {
        size_t next = ini.find("\n[", at);
        next = next == std::string::npos ? ini.size() : next + 1;
        const std::string section = ini.substr(at, next - at);
        if (!runs.back().empty() && runs.back().size() + section.size() > budget)
            runs.emplace_back();
        runs.back() += section;
        at = next;
    }
    return runs;
}

// The package of a run of sections, with only the bitmaps it names, each at
// most side pixels a side.
MsStylesPackage packageOf(const std::string &ini, int side)
{
    MsStylesPackage package = ownPackage(ini, side);
    // The names as the package keeps them: "Quillon\Caption.bmp" is QUILLON_CAPTION_BMP.
    std::string names;
    std::istringstream lines(ini);
    for (std::string line; std::getline(lines, line);)
        if (const size_t equals = line.find('='); equals != std::string::npos)
            names += MsStylesImageName(line.substr(equals + 1)) + "\n";
    std::vector<std::unique_ptr<TteBitmap>> named;
    for (auto &bitmap : package.Bitmaps)
        if (names.find(bitmap->Name + "\n") != std::string::npos)
            named.push_back(std::move(bitmap));
    package.Bitmaps = std::move(named);
    return package;
}

void writeSeeds(const std::string &dir)
{
    const std::string ini = ownTheme().Ini.ToText();
    // Runs of a third of the budget: the fuzzer's inputs grow from the
    // seeds, and a theme's cost grows with its sections.
    int n = 0;
    for (const std::string &run : sectionRuns(ini, SeedBudget / 3))
        std::ofstream(dir + "/own-ini-" + std::to_string(++n), std::ios::binary) << 'I' << run;
    n = 0;
    for (const std::string &run : sectionRuns(ini, SeedBudget / 3)) {
        const std::string contents = packageContents(packageOf(run, 4));
        if (contents.size() < SeedBudget)
            std::ofstream(dir + "/own-package-" + std::to_string(++n), std::ios::binary) << 'P' << contents;
    }
}

// A third of the elements (which third, the input says) in the images that
// take different paths: the whole bitmap, the first frame, the last and one
// past it; into a canvas smaller than most margins and one wider, so that
// clipping and stretching both run.
void drawElements(const TTeThemeMsStyles &theme, int third)
{
    TteBitmap small(10, 8), wide(30, 12);
    for (size_t i = size_t(third); i < theme.Elements.size(); i += 3) {
        const TmsuxThemeObject &e = theme.Elements[i];
        if (!e.Defined)
            continue;
        const int last = std::max(e.ImageCount, 1);
        for (int image : {0, 1, last, last + 1}) {
            if (image > 1 && image == last && last == 1)
                continue;
            e.DrawElement(small.Canvas(), small.Rect(), image);
        }
        e.DrawElement(wide.Canvas(), QRect(-3, 2, 36, 9), 1);
    }
}

// The window frame of each kind, active and not, with its caption buttons.
void drawWindows(TteTheme &theme)
{
    TteBitmap window(60, 34);
    const std::string object = "default";
    TteWindowInfo w;
    w.Rect = window.Rect();
    w.Buttons = 0x3FF;
    w.Caption = "Quillon";
    for (uint8_t kind : {WindowStandard, WindowDialog, WindowToolWindow}) {
        for (uint8_t active : {0, 1}) {
            w.State = active;
            theme.PaintWindowFrame(kind, window.Canvas(), object, w);
            QRect caption;
            theme.GetWindowCaptionRect(kind, w, caption, object);
            theme.PaintWindowCaptionText(kind, window.Canvas(), object, caption, w);
        }
        theme.GetWindowRegion(kind, window.Rect(), object);
        theme.WindowHitTest(kind, w, QPoint(3, 3), object);
        for (uint8_t button = 0; button < 10; ++button) {
            TteButtonInfo b;
            theme.GetWindowButtonRect(kind, w, b.Rect, object, button);
            b.Button = button;
            for (b.State = 0; b.State < 4; ++b.State)
                theme.PaintWindowButton(kind, window.Canvas(), object, b);
        }
    }
}

// Every drawing operation the skinned controls call, in half their states
// (which half, the input says).
void drawControls(TteTheme &theme, int half)
{
    TteBitmap small(16, 12);
    TteCanvas &c = small.Canvas();
    const std::string object = "default";
    TteElementInfo info;
    info.Rect = small.Rect();
    info.Rect2 = QRect(2, 0, 10, 6);
    for (int state : half == 0 ? std::initializer_list<int>{0, 3} : std::initializer_list<int>{1, 15}) {
        info.State = uint8_t(state);
        for (int part = 0; part < 10; ++part) {
            info.KindState = MakeKindState(uint8_t(part), uint8_t(state));
            theme.PaintScrollBarButton(0, c, object, info);
            theme.PaintScrollBarTrack(0, c, object, info);
            theme.PaintProgressBar(0, c, object, info);
            theme.PaintHeaderSection(0, c, object, info);
            theme.PaintEditButton(ComboKind, c, object, info);
            theme.PaintMenuItem(MenuPopup, c, object, info);
            theme.PaintMenuItemGlyph(MenuPopup, c, object, info);
            theme.PaintListItemCheck(0, c, object, info);
            theme.PaintTrackBarThumb(0, c, object, info);
            theme.GetTrackBarThumbSize(0, object, info);
        }
        theme.PaintButton(ButtonPush, c, object, info);
        theme.PaintCheckBox(CheckBoxKind, c, object, info);
        theme.PaintCheckBox(RadioButtonKind, c, object, info);
        theme.PaintEdit(EditKind, c, object, info);
        theme.PaintEdit(ComboKind, c, object, info);
        theme.PaintEditFrame(0, c, object, info);
        theme.PaintGroupBox(0, c, object, info);
        theme.PaintStatusPanel(0, c, object, info);
        theme.PaintListItem(0, c, object, info);
    }
    theme.PaintHeader(0, c, object, info);
    theme.PaintStatusBar(0, c, object, info);
    theme.PaintListBox(0, c, object, info);
    theme.PaintPanel(0, c, object, info);
    theme.PaintFrame(0, c, object, info);
    theme.PaintMenu(MenuPopup, c, object, info);
    theme.PaintWindowClient(WindowStandard, c, object, small.Rect());
}

} // namespace

// Allocation stacks one frame deep: recording whole stacks for every bitmap
// and element would take a seventh of the time.
extern "C" const char *__asan_default_options() { return "malloc_context_size=1"; }

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartThemeFuzzing();
    if (const QByteArray dir = qgetenv("QUILLON_WRITE_THEME_SEEDS"); !dir.isEmpty())
        writeSeeds(dir.toStdString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    TTeThemeMsStyles theme;
    try {
        switch (data[0]) {
        case 'I': { // the own theme's bitmaps (made once) with this INI text
            static const auto own = std::make_shared<const MsStylesPackage>(ownPackage(std::string(), 8));
            theme.Pristine = own;
            theme.Ini.LoadFromText(rest);
            theme.UpdateTheme();
            break;
        }
        case 'P': theme.LoadFromStream(std::string(MsStylesSignature) + DeflateZlib(rest, 1)); break;
        case 'L': theme.LoadFromLibrary(std::string(rest), "fuzzed.msstyles"); break;
        default: return 0;
        }
        // One part of the drawing per input, chosen by its last byte: a
        // theme is cheap to build and dear to draw whole, and the fuzzer
        // needs a thousand inputs a second to reach the drawing code's corners.
        const int third = size > 1 ? data[size - 2] % 3 : 0;
        switch (data[size - 1] % 4) {
        case 0: drawElements(theme, third); break;
        case 1: drawWindows(theme); break;
        case 2: drawControls(theme, third % 2); break;
        default:
            theme.SetDeltas(40, -20); // built again from the pristine package, shifted
            drawElements(theme, third);
            break;
        }
    } catch (const QuillonError &) {
    }
    return 0;
}

/*
 * Declares one element of an MS-styles theme and the table that numbers all the elements.
 * ElementSections lists the 100 INI section names in index order. ElementIndex maps a name to its
 * index at compile time, and the el:: constants built with it are the indexes the theme class
 * draws with. TmsuxThemeObject keeps the raw properties of its section next to typed fields: Load
 * fills them, and DrawElement, ChooseImage and the mode helpers read them. The BitmapSource
 * callback ties an element to the theme's bitmaps through TteBitmapLink fields.
 */
#pragma once
// TmsuxThemeObject: one element of an MS-styles theme, built from the keys of
// its INI section, and the value parsers of the theme's INI text.
//
// Errors a caller can act on: a colour, integer or font size that is not a
// decimal number raises "'<text>' is not a valid integer value", which aborts
// the load of the theme; margins fall back to zeros instead.

#include "theme/te_bitmap_list.h"
#include "theme/te_canvas.h"
#include "theme/te_theme.h"

#include <QFont>

#include <array>
#include <functional>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {

// A forward declaration is enough, since Load only takes a reference to MsuxIni.
class MsuxIni;

// The field order Left, Right, Top, Bottom is also the order in which ParseThemeMargins reads its
// four words.
struct Margins {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    // The defaulted == compares all four fields, so a margins value equal to Margins{} is all
    // zeros.
    bool operator==(const Margins &) const = default;
};

// The value parsers.
std::vector<std::string> ValueWords(const std::string &value);
// Reads red, green, blue words; missing ones count as 0.
ThemeColor ParseThemeColor(const std::string &value);
bool ParseThemeBoolean(const std::string &value);
// Accepts only a whole decimal number, with an optional sign, after trimming; anything else
// raises.
int ParseThemeInteger(const std::string &value);
Margins ParseThemeMargins(const std::string &value);
std::pair<int, int> ParseThemePoint(const std::string &value);
QFont ParseThemeFont(const std::string &value);
// "Blue\CheckBox13.bmp" -> "BLUE_CHECKBOX13_BMP".
std::string MsStylesImageName(const std::string &value);

class TmsuxThemeObject {
public:
    // Finds or makes the bitmaps that image keys name; the theme supplies it.
    using BitmapSource = std::function<TteBitmap *(const std::string &name)>;

    std::string SectionName;
    std::vector<std::pair<std::string, std::string>> Properties; // raw: key in lower case, value as written
    // Set by Load as soon as its section has at least one entry, including lines without '='.
    bool Defined = false;

    // Apply maps borderfill to 1, imagefile to 2 and none to 3, and any other word to 0; an image
    // key also sets 2.
    int BgType = 0;
    // FillColor starts as ColorNone, while the hint, text and border colours start at 0.
    ThemeColor FillColorHint = 0, FillColor = ColorNone, TextColor = 0, BorderColor = 0;
    // The default key colour is 255, 0, 255. Load marks it on linked bitmaps unless a
    // TransparentColor key replaces it.
    ThemeColor TransparentColor = MakeThemeColor(255, 0, 255);
    bool Transparent = false;
    // Read as a whole number; a non-number raises during Load.
    int BorderSize = 0;
    int ImageSelectType = 0; // 1: by the screen's dots per inch, 2: by size
    // Each link may hold a null bitmap when its name was not found, so Valid() is checked before
    // use.
    TteBitmapLink Image, Image1, Image2, Image3, GlyphImage;
    // The MinDpi1..3 keys overwrite these three values in order.
    std::array<int, 3> MinDpi{96, 120, 192}; // the least dpi each of Image1..3 is drawn for
    // The screen's dots per inch DPI selection assumes; 0: the primary screen's.
    static inline int ScreenDpi = 0;
    // The start value 1 holds for a section without an ImageCount key.
    int ImageCount = 1;
    // This starts at 1 (horizontal), but an ImageLayout key with any word other than horizontal
    // sets it to 0.
    int ImageLayout = 1;
    // This starts at 1 (stretch). Apply maps tilevertical to 2, tilehorizontal to 3, truesize to
    // 4, bordertileclientstretch to 5, borderstretchclienttile to 6, and any unknown word to 0.
    int SizingType = 1;
    Margins SizingMargins, ContentMargins, CaptionMargins;
    bool GlyphTransparent = false;
    // 1 for imageglyph; any other word gives 0.
    int GlyphType = 0;
    // 1 for center, 2 for right, 0 for any other word.
    int ContentAlignment = 0;
    // 1 for single, 2 for continuous, 0 otherwise.
    int TextShadowType = 0;
    ThemeColor TextShadowColor = MakeThemeColor(40, 40, 40);
    // x then y, each 0 when the value has no such word.
    std::pair<int, int> TextShadowOffset{0, 0};
    // Load and LinkImage only ever set this to 3, when an image carries alpha or transparent
    // marks; otherwise it stays 0.
    uint8_t DrawMode = 0;

    // Draws the element into rect with a 1-based image number (0: the whole
    // image); fill, when given, stands in for FillColor. Drawing changes
    // nothing in the element or its bitmaps.
    void DrawElement(TteCanvas &canvas, QRect rect, int imageNumber, std::optional<ThemeColor> fill = {}) const;
    // How the background image and the glyph are put on the canvas.
    TteDrawMode BackgroundMode(const TteBitmap &bitmap) const;
    TteDrawMode GlyphMode(const TteBitmap &bitmap) const;
    // The frame that DrawElement would take from link for an image number.
    QRect FrameOf(const TteBitmapLink &link, int imageNumber) const;
    // The background image DrawElement chooses for a destination width.
    const TteBitmapLink *ChooseImage(int destWidth) const;
    // Image1..3 as ImageSelectType chooses: by the screen's dpi, or the
    // largest that fits the destination's width.
    const TteBitmapLink *ChooseSelected(int destWidth) const;

    // Builds the element from its section of the INI text.
    void Load(const MsuxIni &ini, const std::string &sectionName, const BitmapSource &bitmaps);
    // Returns the value as written in the INI text, not the parsed field, and nullopt for a key
    // the section lacked.
    std::optional<std::string> Property(const std::string &key) const;

private:
    void Apply(const std::string &key, const std::string &value, const BitmapSource &bitmaps);
    void LinkImage(TteBitmapLink &link, const std::string &value, const BitmapSource &bitmaps, bool changesDrawMode);
    void MarkTransparent(TteBitmapLink &link);
};

// The 100 element sections, by index.
inline constexpr const char *ElementSections[100] = {"Button.Pushbutton",
                                                     "Window",
                                                     "Window.Caption",
                                                     "Window.FrameLeft",
                                                     "Window.FrameRight",
                                                     "Window.FrameBottom",
                                                     "Window.CloseButton",
                                                     "Window.HelpButton",
                                                     "Window.MaxButton",
                                                     "Window.MinButton",
                                                     "Window.RestoreButton",
                                                     "Window.SmallCaption",
                                                     "Window.SmallFrameLeft",
                                                     "Window.SmallFrameRight",
                                                     "Window.SmallFrameBottom",
                                                     "Window.SmallCloseButton",
                                                     "Window.SysButton",
                                                     "Window.Caption(Active)",
                                                     "Window.Caption(Inactive)",
                                                     "Spin",
                                                     "Spin.Up",
                                                     "Spin.Down",
                                                     "Spin.Uphorz",
                                                     "Spin.Downhorz",
                                                     "Button.Pushbutton(Disabled)",
                                                     "Button.Pushbutton(Defaulted)",
                                                     "button.checkbox",
                                                     "Button.checkbox(checkeddisabled)",
                                                     "Button.checkbox(unchecked disabled)",
                                                     "Button.checkbox(mixeddisabled)",
                                                     "button.radiobutton",
                                                     "Button.radiobutton(checkeddisabled)",
                                                     "Button.radiobutton(unchecked disabled)",
                                                     "ScrollBar.ArrowBtn",
                                                     "ScrollBar.ThumbBtnHorz",
                                                     "ScrollBar.ThumbBtnVert",
                                                     "ScrollBar.LowerTrackHorz",
                                                     "ScrollBar.LowerTrackVert",
                                                     "ScrollBar.UpperTrackVert",
                                                     "ScrollBar.GripperHorz",
                                                     "ScrollBar.GripperVert",
                                                     "Progress",
                                                     "Progress.Bar",
                                                     "Progress.Chunk",
                                                     "Progress.BarVert",
                                                     "Progress.ChunkVert",
                                                     "TrackBar",
                                                     "TrackBar.Thumb",
                                                     "TrackBar.ThumbTop",
                                                     "TrackBar.ThumbBottom",
                                                     "TrackBar.ThumbLeft",
                                                     "TrackBar.ThumbRight",
                                                     "TrackBar.ThumbVert",
                                                     "TrackBar.Track",
                                                     "TrackBar.TrackVert",
                                                     "TrackBar.Tics",
                                                     "TrackBar.Tics",
                                                     "button.groupbox",
                                                     "edit",
                                                     "edit.edittext(disabled)",
                                                     "edit.edittext(readonly)",
                                                     "combobox",
                                                     "combobox(hot)",
                                                     "header",
                                                     "header.headeritem",
                                                     "status",
                                                     "status.pane",
                                                     "status.gripperpane",
                                                     "status.gripper",
                                                     "rebar",
                                                     "rebar.band",
                                                     "rebar.gripper",
                                                     "rebar.grippervert",
                                                     "rebar.chevron",
                                                     "rebar.chevronvert",
                                                     "toolbar",
                                                     "toolbar.button",
                                                     "toolbar.separator",
                                                     "toolbar.dropdownbutton",
                                                     "toolbar.splitbutton",
                                                     "toolbar.splitbuttondropdown",
                                                     "tab",
                                                     "tab.pane",
                                                     "tab.toptabitem",
                                                     "tab.body",
                                                     "explorerbar",
                                                     "explorerbar.SpecialGroupBackground",
                                                     "explorerbar.NormalGroupCollapse",
                                                     "explorerbar.NormalGroupExpand",
                                                     "explorerbar.NormalGroupHead",
                                                     "explorerbar.headerclose",
                                                     "listview",
                                                     "Window.MDIMinButton",
                                                     "Window.MDICloseButton",
                                                     "Window.MDIRestoreButton",
                                                     "tab.toptabitemleftedge",
                                                     "tab.toptabitemrightedge",
                                                     "ScrollBar.UpperTrackHorz",
                                                     "combobox(disabled)",
                                                     "Combobox.DropDownButton"};

// The index of a section, found when the program is compiled: drawing never
// looks an element up by name. Case does not matter; the first of two equal
// names answers, as at load time.
consteval int ElementIndex(std::string_view section)
{
    // std::tolower is not constexpr, so an ASCII-only lowering is written out for use inside a
    // consteval function.
    auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; };
    // The first match wins, so "TrackBar.Tics" gives 55 and never the duplicate at 56.
    for (int i = 0; i < 100; ++i) {
        const std::string_view name = ElementSections[i];
        // Lengths must match exactly, so a name with a stray space, such as "Window.Caption ",
        // matches nothing and ends at the throw.
        if (name.size() != section.size())
            continue;
        bool same = true;
        for (size_t k = 0; k < name.size() && same; ++k)
            same = lower(name[k]) == lower(section[k]);
        if (same)
            return i;
    }
    throw "no element of that name"; // a compile-time error
}

// The elements the theme class draws with.
namespace el {
// Caption is 2. Each constant indexes both ElementSections and TTeThemeMsStyles::Elements.
inline constexpr int Caption = ElementIndex("Window.Caption");
inline constexpr int CaptionActive = ElementIndex("Window.Caption(Active)");
inline constexpr int CaptionInactive = ElementIndex("Window.Caption(Inactive)");
// Case is ignored, so this finds index 26. The state sections such as
// "Button.checkbox(checkeddisabled)" are separate names with their own indexes.
inline constexpr int CheckBox = ElementIndex("button.checkbox");
inline constexpr int CloseButton = ElementIndex("Window.CloseButton");
inline constexpr int ComboBox = ElementIndex("combobox");
// This is 98, near the end of the table rather than beside "combobox" at 61.
inline constexpr int ComboBoxDisabled = ElementIndex("combobox(disabled)");
inline constexpr int DropDownButton = ElementIndex("Combobox.DropDownButton");
inline constexpr int Edit = ElementIndex("edit");
inline constexpr int EditDisabled = ElementIndex("edit.edittext(disabled)");
inline constexpr int EditReadOnly = ElementIndex("edit.edittext(readonly)");
inline constexpr int ExplorerBar = ElementIndex("explorerbar");
inline constexpr int FrameBottom = ElementIndex("Window.FrameBottom");
inline constexpr int FrameLeft = ElementIndex("Window.FrameLeft");
inline constexpr int FrameRight = ElementIndex("Window.FrameRight");
inline constexpr int GripperHorz = ElementIndex("ScrollBar.GripperHorz");
inline constexpr int GripperVert = ElementIndex("ScrollBar.GripperVert");
inline constexpr int GroupBox = ElementIndex("button.groupbox");
inline constexpr int Header = ElementIndex("header");
inline constexpr int HeaderItem = ElementIndex("header.headeritem");
inline constexpr int HelpButton = ElementIndex("Window.HelpButton");
inline constexpr int ListView = ElementIndex("listview");
inline constexpr int MaxButton = ElementIndex("Window.MaxButton");
inline constexpr int MdiCloseButton = ElementIndex("Window.MDICloseButton");
inline constexpr int MdiMinButton = ElementIndex("Window.MDIMinButton");
inline constexpr int MdiRestoreButton = ElementIndex("Window.MDIRestoreButton");
inline constexpr int MinButton = ElementIndex("Window.MinButton");
inline constexpr int ProgressBar = ElementIndex("Progress.Bar");
inline constexpr int ProgressBarVert = ElementIndex("Progress.BarVert");
inline constexpr int ProgressChunk = ElementIndex("Progress.Chunk");
inline constexpr int ProgressChunkVert = ElementIndex("Progress.ChunkVert");
inline constexpr int PushButton = ElementIndex("Button.Pushbutton");
inline constexpr int PushButtonDisabled = ElementIndex("Button.Pushbutton(Disabled)");
inline constexpr int RadioButton = ElementIndex("button.radiobutton");
inline constexpr int Rebar = ElementIndex("rebar");
inline constexpr int RestoreButton = ElementIndex("Window.RestoreButton");
inline constexpr int ScrollArrow = ElementIndex("ScrollBar.ArrowBtn");
// The horizontal track uses "ScrollBar.UpperTrackHorz" at 97, while the vertical one below uses
// "ScrollBar.UpperTrackVert" at 38.
inline constexpr int ScrollTrackHorz = ElementIndex("ScrollBar.UpperTrackHorz");
inline constexpr int ScrollTrackVert = ElementIndex("ScrollBar.UpperTrackVert");
inline constexpr int SmallCaption = ElementIndex("Window.SmallCaption");
inline constexpr int SmallCloseButton = ElementIndex("Window.SmallCloseButton");
inline constexpr int SmallFrameBottom = ElementIndex("Window.SmallFrameBottom");
inline constexpr int SmallFrameLeft = ElementIndex("Window.SmallFrameLeft");
inline constexpr int SmallFrameRight = ElementIndex("Window.SmallFrameRight");
inline constexpr int SpinDown = ElementIndex("Spin.Down");
inline constexpr int SpinDownHorz = ElementIndex("Spin.Downhorz");
inline constexpr int SpinUp = ElementIndex("Spin.Up");
inline constexpr int SpinUpHorz = ElementIndex("Spin.Uphorz");
inline constexpr int Status = ElementIndex("status");
inline constexpr int StatusGripper = ElementIndex("status.gripper");
inline constexpr int StatusGripperPane = ElementIndex("status.gripperpane");
inline constexpr int StatusPane = ElementIndex("status.pane");
inline constexpr int Tab = ElementIndex("tab");
inline constexpr int ThumbHorz = ElementIndex("ScrollBar.ThumbBtnHorz");
inline constexpr int ThumbVert = ElementIndex("ScrollBar.ThumbBtnVert");
inline constexpr int Track = ElementIndex("TrackBar.Track");
inline constexpr int TrackBar = ElementIndex("TrackBar");
inline constexpr int TrackThumb = ElementIndex("TrackBar.Thumb");
inline constexpr int TrackThumbBottom = ElementIndex("TrackBar.ThumbBottom");
inline constexpr int TrackThumbLeft = ElementIndex("TrackBar.ThumbLeft");
inline constexpr int TrackThumbRight = ElementIndex("TrackBar.ThumbRight");
inline constexpr int TrackThumbTop = ElementIndex("TrackBar.ThumbTop");
inline constexpr int TrackThumbVert = ElementIndex("TrackBar.ThumbVert");
// The last constant is 54, the section just before the two "TrackBar.Tics" entries.
inline constexpr int TrackVert = ElementIndex("TrackBar.TrackVert");
} // namespace el

} // namespace quillon

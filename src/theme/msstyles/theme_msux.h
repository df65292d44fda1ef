/*
 * Declares the MS-styles theme on top of TteTheme. Loading, by stream, file or library, fills Ini,
 * Bitmaps, the name lists and the Elements array. The Supports, Get and Paint overrides then draw
 * from those elements through the private Draw, whose element argument is an el:: index from
 * theme_msuxobjects.h. Caption and border sizes, menu and tab colours and three fonts sit beside
 * the elements as public fields with start values of their own.
 */
#pragma once
// TTeThemeMsStyles: the theme class that paints from MS-styles data, the INI
// text of a visual style and the bitmaps it names. It reads and writes the
// packed form, builds its 100 elements from the INI text, takes colours,
// system colours and fonts from [SysMetrics], and loads ".theme" files
// (packed form) and ".msstyles" libraries (PE resources).

#include "platform/pe_resources.h"
#include "theme/msstyles/msux_ini.h"
#include "theme/msstyles/theme_msux_package.h"
#include "theme/msstyles/theme_msuxobjects.h"
#include "theme/te_theme.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

// A forward declaration is enough here, because ThemeClass only names the type in a declaration;
// code that defines or calls ThemeClass needs the full type.
struct TteThemeClass;

// Each painting override works from the Elements array. The Supports overrides defined inline with
// unnamed parameters answer the same way for every kind and object, since they read neither.
class TTeThemeMsStyles : public TteTheme {
public:
    TTeThemeMsStyles();
    // Being static, ThemeClass gives the class's descriptor without needing an instance of the
    // theme.
    static TteThemeClass ThemeClass();

    std::string LibraryFile;
    std::string ThemeName;
    MsuxIni Ini;
    // These choose which colour scheme and which size LoadFromLibrary reads from a library. Both
    // start at 0.
    int SizeIndex = 0, ColorIndex = 0;
    std::vector<std::string> ColorNames, SizeNames, IniResourceNames;
    TteBitmapList Bitmaps;
    // There is one entry per name in ElementSections, in the same order. The el:: constants and
    // Element() index this array directly, so its length of 100 must stay equal to that table's
    // length.
    std::array<TmsuxThemeObject, 100> Elements;
    // These are start values for the caption heights and frame border widths. They stay in force
    // until loading or a reset writes new ones.
    int CaptionBarHeight = 25, SmallCaptionBarHeight = 17, BorderWidth = 4, SmallBorderWidth = 3;
    // These start as the system colour constants clMenu, clHighlight and clBtnFace, not as fixed
    // RGB values.
    ThemeColor MenuBarColor = clMenu, MenuColor = clMenu, MenuHighlightColor = clHighlight, TabFillColor = clBtnFace;
    // These are default-constructed QFonts until ResetFonts or loading sets them.
    QFont MenuFont, StatusFont, MsgBoxFont;
    // The package as last loaded, before colour shifts; copies of the theme
    // share it.
    std::shared_ptr<const MsStylesPackage> Pristine;

    // Without bitmaps, or without "Button.Pushbutton", the theme keeps the defaults.
    bool IsEmptyTheme() const;
    // Element uses at(), so an index outside 0..99 throws std::out_of_range instead of reaching
    // past the array. The el:: constants always fall inside that range.
    TmsuxThemeObject &Element(int index) { return Elements.at(size_t(index)); }

    // The parameter is the base type, so any theme can be passed in, not only an MS-styles one.
    void Assign(const TteTheme &source) override;
    void ResetColors() override;
    void ResetSysColors() override;
    void ResetFonts() override;
    // The name is fixed and does not depend on what has been loaded.
    std::string GetThemeTypeName() const override { return "Microsoft msstyles"; }
    TteThemeConfig GetThemeConfig() const override;
    // CanLoadStream is const, so checking a stream leaves the theme unchanged; LoadFromStream is
    // the call that replaces its contents.
    bool CanLoadStream(std::string_view stream) const override;
    bool LoadFromStream(std::string_view stream) override;
    // The packed bytes are written into the caller's string, and the bool reports success.
    bool SaveToStream(std::string &stream) override;
    bool LoadFromFile(const std::string &fileName) override;
    bool SaveToFile(const std::string &fileName) override;
    // A ".msstyles" library already read: its colour scheme ColorIndex and
    // size SizeIndex; fileName names the theme.
    bool LoadFromLibrary(std::string bytes, const std::string &fileName);
    // UpdateTheme is the override to call after changing public fields such as SizeIndex or
    // ColorIndex.
    void UpdateTheme() override;

    // Drawing (theme_msux_render.cpp).
    bool SupportsWindow(uint8_t kind, const std::string &object) override;
    QRegion GetWindowRegion(uint8_t kind, QRect rect, const std::string &object) override;
    int WindowHitTest(uint8_t kind, const TteWindowInfo &info, QPoint point, const std::string &object) override;
    void GetWindowContentRect(uint8_t kind, const TteWindowInfo &info, QRect &rect, const std::string &object) override;
    void GetWindowCaptionRect(uint8_t kind, const TteWindowInfo &info, QRect &rect, const std::string &object) override;
    void GetWindowButtonRect(uint8_t kind, const TteWindowInfo &info, QRect &rect, const std::string &object,
                             uint8_t button) override;
    void PaintWindowFrame(uint8_t kind, TteCanvas &canvas, const std::string &object,
                          const TteWindowInfo &info) override;
    void PaintWindowClient(uint8_t kind, TteCanvas &canvas, const std::string &object, QRect rect) override;
    void PaintWindowCaptionText(uint8_t kind, TteCanvas &canvas, const std::string &object, QRect rect,
                                const TteWindowInfo &info) override;
    void PaintWindowButton(uint8_t kind, TteCanvas &canvas, const std::string &object,
                           const TteButtonInfo &info) override;
    bool SupportsButton(uint8_t kind, const std::string &object) override;
    bool ButtonIsTransparent(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    void PaintButton(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    bool SupportsCheckBox(uint8_t kind, const std::string &object) override;
    // Check boxes are reported transparent for any kind, object and state, so the area behind them
    // is expected to be painted first.
    bool CheckBoxIsTransparent(uint8_t, const std::string &, const TteElementInfo &) override { return true; }
    void PaintCheckBox(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    bool SupportsScrollBar(uint8_t kind, const std::string &object) override;
    // Scroll bars are always reported opaque: their button and track painting covers the whole
    // area given.
    bool ScrollBarIsTransparent(uint8_t, const std::string &, const TteElementInfo &) override { return false; }
    void PaintScrollBarButton(uint8_t kind, TteCanvas &canvas, const std::string &object,
                              const TteElementInfo &info) override;
    void PaintScrollBarTrack(uint8_t kind, TteCanvas &canvas, const std::string &object,
                             const TteElementInfo &info) override;
    bool SupportsProgressBar(uint8_t kind, const std::string &object) override;
    void PaintProgressBar(uint8_t kind, TteCanvas &canvas, const std::string &object,
                          const TteElementInfo &info) override;
    bool SupportsTrackBar(uint8_t kind, const std::string &object) override;
    // Track bars are always reported transparent, whatever the kind, object or state.
    bool TrackBarIsTransparent(uint8_t, const std::string &, const TteElementInfo &) override { return true; }
    void PaintTrackBarTrack(uint8_t kind, TteCanvas &canvas, const std::string &object,
                            const TteElementInfo &info) override;
    void PaintTrackBarThumb(uint8_t kind, TteCanvas &canvas, const std::string &object,
                            const TteElementInfo &info) override;
    QSize GetTrackBarThumbSize(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    bool SupportsEdit(uint8_t kind, const std::string &object) override;
    QRect GetEditContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    void PaintEdit(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintEditButton(uint8_t kind, TteCanvas &canvas, const std::string &object,
                         const TteElementInfo &info) override;
    bool SupportsGroupBox(uint8_t kind, const std::string &object) override;
    bool GroupBoxIsTransparent(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    void PaintGroupBox(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    bool SupportsHeader(uint8_t kind, const std::string &object) override;
    void PaintHeader(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintHeaderSection(uint8_t kind, TteCanvas &canvas, const std::string &object,
                            const TteElementInfo &info) override;
    bool SupportsStatusBar(uint8_t kind, const std::string &object) override;
    QRect GetStatusBarContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    void PaintStatusBar(uint8_t kind, TteCanvas &canvas, const std::string &object,
                        const TteElementInfo &info) override;
    void PaintStatusPanel(uint8_t kind, TteCanvas &canvas, const std::string &object,
                          const TteElementInfo &info) override;
    // Panels, like frames, scroll boxes, splitters, control bars and menus below, are supported
    // for every kind and object, even before a theme is loaded.
    bool SupportsPanel(uint8_t, const std::string &) override { return true; }
    QRect GetPanelContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    void PaintPanel(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    bool SupportsListBox(uint8_t kind, const std::string &object) override;
    bool SupportsTreeView(uint8_t kind, const std::string &object) override;
    bool SupportsGrid(uint8_t kind, const std::string &object) override;
    bool SupportsEditFrame(uint8_t kind, const std::string &object) override;
    void PaintListBox(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintTreeView(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintGrid(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintListItem(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintListItemCheck(uint8_t kind, TteCanvas &canvas, const std::string &object,
                            const TteElementInfo &info) override;
    QRect GetEditFrameContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    QRect GetFrameContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    QRect GetScrollBoxContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    QRect GetTabContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    void PaintEditFrame(uint8_t kind, TteCanvas &canvas, const std::string &object,
                        const TteElementInfo &info) override;
    void PaintFrame(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    bool SupportsFrame(uint8_t, const std::string &) override { return true; }
    bool SupportsScrollBox(uint8_t, const std::string &) override { return true; }
    bool SupportsSplitter(uint8_t, const std::string &) override { return true; }
    bool SupportsControlBar(uint8_t, const std::string &) override { return true; }
    bool SupportsMenu(uint8_t, const std::string &) override { return true; }
    void PaintSplitter(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    bool SupportsTab(uint8_t kind, const std::string &object) override;
    bool SupportsToolBar(uint8_t kind, const std::string &object) override;
    bool SupportsRollPanel(uint8_t kind, const std::string &object) override;
    QRect GetMenuContentRect(uint8_t kind, const std::string &object, const TteElementInfo &info) override;
    void PaintMenu(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintMenuItem(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteElementInfo &info) override;
    void PaintMenuItemGlyph(uint8_t kind, TteCanvas &canvas, const std::string &object,
                            const TteElementInfo &info) override;
    void PaintTabItemText(uint8_t kind, TteCanvas &canvas, const std::string &object, const TteTextInfo &text,
                          const TteElementInfo &info) override;

private:
    // Built is true exactly when Ini holds something. It looks at neither Bitmaps nor Elements, so
    // a theme with INI text but no bitmaps still counts as built.
    bool Built() const { return !Ini.Empty(); }
    // Draws element number element (el::Caption, ...).
    void Draw(int element, TteCanvas &canvas, QRect rect, int imageNumber) const;
    // ReadPacked takes a view of the packed bytes, so the caller's buffer must outlive the call.
    void ReadPacked(std::string_view bytes);
    // CopyBuiltFrom takes another MS-styles theme, not the TteTheme base that Assign receives.
    void CopyBuiltFrom(const TTeThemeMsStyles &other);
    // Its signature matches TmsuxThemeObject::BitmapSource, so it can be wrapped as the look-up
    // that element loading calls for each image name.
    TteBitmap *BitmapNamed(const std::string &name);
    // This is std::nullopt outside a library build, so code that reads it must check has_value
    // first.
    std::optional<PeFile> Library; // while a library's theme is being built
};

// The image number a check-box state draws (0: none).
int CheckBoxImage(int state);

// A bitmap resource (a DIB without its file header) as a bitmap; 32-bit
// pixels keep their alpha, other depths become opaque.
bool LoadDibResource(TteBitmap &bitmap, std::string_view dib);
// The alpha rule for a 32-bit bitmap read from a library (packed themes store
// their own flag): alpha is used when some pixel is not opaque, unless every
// alpha is 0 over a picture with colours, which is opaque.
void ApplyLibraryAlpha(TteBitmap &bitmap);

} // namespace quillon

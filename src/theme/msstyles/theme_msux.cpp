/*
 * Loads, saves and builds an MS-styles theme, either from its packed form (a ".theme" file or a
 * stream) or from a library file whose resources hold lists of colour and size schemes, ini texts
 * and bitmaps. Both paths fill Ini and then call UpdateTheme, which rebuilds every element from
 * Ini and gets bitmaps by name through BitmapNamed. Pristine is the shared state that keeps the
 * unshifted package. Each build starts again from copies of it, so a hue or brightness shift is
 * applied only once. After a library build the library is let go, and Pristine takes its place as
 * the source of bitmaps. ResetColors, ResetSysColors and ResetFonts take colours and fonts from
 * Ini and the built elements, and fall back to the base theme when IsEmptyTheme holds.
 */
#include "theme/msstyles/theme_msux.h"

#include "platform/byte_reader.h"
#include "platform/file_system.h"
#include "platform/quillon_error.h"
#include "theme/te_theme_manager.h"

#include <QImage>
#include <QString>

#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace quillon {

namespace {

// The resource type of bitmaps in a Windows executable's resources, used to look up the DIBs that
// the elements name.
constexpr uint16_t RT_BITMAP = 2;

// Zero-terminated UTF-16 strings, ended by an empty one.
std::vector<std::string> utf16List(std::string_view data)
{
    std::vector<std::string> list;
    std::u16string current;
    // Reads little-endian byte pairs, so an odd last byte is ignored. For example, the bytes
    // A,0,B,0,0,0,0,0 give {"AB"}: the first zero pair ends "AB" and the second pair, found with
    // nothing collected, stops the loop. A last string with no terminating zero is not added.
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(uint8_t(data[i]) | uint8_t(data[i + 1]) << 8);
        if (c != 0) {
            current += c;
            continue;
        }
        if (current.empty())
            break;
        list.push_back(QString::fromStdU16String(current).toStdString());
        current.clear();
    }
    return list;
}

std::string replaceAll(std::string text, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that contains from is not
    // scanned again. For example, "a = b = c" with " = " → "=" gives "a=b=c".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

void ApplyLibraryAlpha(TteBitmap &bitmap)
{
    // A library's 32-bit bitmap uses its alpha when some pixel is not
    // opaque: a clean mask (only 0 and 255) is transparency too, its clear
    // pixels often black. Every alpha 0 with some colour in the pixels means
    // the alpha channel is not used at all: the bitmap is opaque. Every
    // alpha 0 over black is a picture meant to be empty.
    const size_t count = size_t(bitmap.Width()) * size_t(bitmap.Height());
    uint32_t *pixels = bitmap.Bits();
    // allClear starts false for a bitmap with no pixels, so a 0×0 bitmap ends with HasAlpha false.
    bool belowOpaque = false, allClear = count > 0, anyColour = false;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t a = pixels[i] >> 24;
        belowOpaque = belowOpaque || a < 255;
        allClear = allClear && a == 0;
        anyColour = anyColour || (pixels[i] & 0xFFFFFFu) != 0;
    }
    // For example, pixels that are all 0x00RRGGBB with some colour set become 0xFFRRGGBB and are
    // drawn opaque. Pixels that are all 0x00000000 fall through with belowOpaque true, so they
    // draw as fully clear.
    if (allClear && anyColour) {
        for (size_t i = 0; i < count; ++i)
            pixels[i] |= 0xFF000000u;
        bitmap.HasAlpha = false;
        return;
    }
    bitmap.HasAlpha = belowOpaque;
}

bool LoadDibResource(TteBitmap &bitmap, std::string_view dib)
{
    const ByteReader r(dib);
    // The BITMAPINFOHEADER fields: size at 0, width at 4, height at 8, bit count at 14 and
    // compression at 16. Each read is empty when the data is too short.
    const auto headerSize = r.u32(0), width = r.u32(4), height = r.u32(8), compression = r.u32(16);
    const auto bits = r.u16(14);
    // Every field must be readable and non-zero, except compression, which need only be readable.
    // The header must be at least the 40-byte BITMAPINFOHEADER.
    if (!headerSize || !width || !height || !bits || !compression || *headerSize < 40)
        return false;
    const int32_t w = static_cast<int32_t>(*width), h = static_cast<int32_t>(*height);
    // A negative height means rows stored top-down. The negation is done in long long so that
    // INT32_MIN cannot overflow.
    const long long absH = h < 0 ? -static_cast<long long>(h) : h;
    // The three colour masks of BI_BITFIELDS follow a plain 40-byte header;
    // the V4 and V5 headers hold them inside.
    const uint32_t maskBytes = *compression == 3 && *headerSize == 40 ? 12 : 0;
    // Both sides are bounded by MaxSide before any byte count is computed, which keeps w * absH *
    // 4 within range.
    if (w < 1 || absH < 1 || w > TteBitmap::MaxSide || absH > TteBitmap::MaxSide)
        return false;
    // Uncompressed or bitfield 32-bit pixels are copied straight into the bitmap's words.
    if (*bits == 32 && (*compression == 0 || *compression == 3)) {
        const size_t pixelsAt = size_t(*headerSize) + maskBytes;
        const size_t bytes = size_t(w) * size_t(absH) * 4;
        // Data shorter than the pixel block fails here, before SetSize, so the bitmap is left
        // untouched.
        const auto pixels = r.bytes(pixelsAt, bytes);
        if (!pixels)
            return false;
        bitmap.SetSize(w, static_cast<int>(absH));
        std::memcpy(bitmap.Bits(), pixels->data(), bytes);
        if (h > 0)
            bitmap.FlipVertical(); // stored bottom-up
        ApplyLibraryAlpha(bitmap);
        return true;
    }
    // Other depths through the image reader, with the file header put back.
    std::string file = "BM";
    const uint32_t fileSize = static_cast<uint32_t>(14 + dib.size());
    uint32_t colours = r.u32(32).value_or(0);
    // A colour count of 0 at depths up to 8 means a full table. For example, 8 bits gives 256
    // entries, and with a 40-byte header the offset is 14 + 40 + 1024 = 1078.
    if (colours == 0 && *bits <= 8)
        colours = 1u << *bits;
    const uint32_t offset = 14 + *headerSize + colours * 4 + maskBytes;
    // Each value is written little-endian. The middle zero fills both reserved 16-bit fields.
    for (uint32_t v : {fileSize, 0u, offset})
        for (int i = 0; i < 4; ++i)
            file += static_cast<char>(v >> (8 * i) & 0xFF);
    file += dib;
    const QImage image =
        QImage::fromData(reinterpret_cast<const uchar *>(file.data()), static_cast<int>(file.size()), "BMP");
    if (image.isNull())
        return false;
    // RGB32 keeps no alpha, and ApplyLibraryAlpha is not run on this path.
    bitmap.Assign(image.convertToFormat(QImage::Format_RGB32));
    return true;
}

TTeThemeMsStyles::TTeThemeMsStyles()
{
    // These fonts stand until ResetFonts reads a theme's own.
    for (QFont *f : {&MenuFont, &StatusFont, &MsgBoxFont})
        *f = TahomaFont(8, false);
}

namespace {
TteThemeConfig msStylesConfig()
{
    TteThemeConfig config;
    config.Builtin = false;
    config.CanSave = true;
    config.CanLoad = true;
    config.FileFilter = "Microsoft msstyles (*.msstyles)|*.msstyles|Theme files (*.theme)|*.theme";
    config.DefaultExt = "msstyles";
    return config;
}
} // namespace

TteThemeClass TTeThemeMsStyles::ThemeClass()
{
    TteThemeClass c;
    c.TypeName = "Microsoft msstyles";
    c.Config = msStylesConfig();
    c.Create = [] { return std::make_unique<TTeThemeMsStyles>(); };
    // substr(0, n) on shorter data yields a shorter string that cannot match, so a short stream is
    // rejected without throwing.
    c.CanLoadStream = [](std::string_view s) { return s.substr(0, MsStylesSignature.size()) == MsStylesSignature; };
    return c;
}

TteThemeConfig TTeThemeMsStyles::GetThemeConfig() const { return msStylesConfig(); }

// A theme with no bitmaps, or one whose push button element was not defined, counts as empty. The
// Reset methods then keep the base theme's values.
bool TTeThemeMsStyles::IsEmptyTheme() const { return Bitmaps.Count() == 0 || !Elements[el::PushButton].Defined; }

bool TTeThemeMsStyles::CanLoadStream(std::string_view stream) const
{
    return stream.substr(0, MsStylesSignature.size()) == MsStylesSignature;
}

void TTeThemeMsStyles::ReadPacked(std::string_view bytes)
{
    // Clears before parsing, so a failed parse leaves no bitmaps, default elements and no
    // Pristine, while Name and Ini keep their earlier values.
    Bitmaps.Clear();
    for (TmsuxThemeObject &e : Elements)
        e = TmsuxThemeObject(); // their links pointed into the old bitmaps
    Pristine.reset();
    auto package = ReadPackedTheme(bytes);
    if (!package)
        return;
    ThemeName = Name = package->Name;
    Ini.LoadFromText(package->IniText);
    // The parsed package becomes the unshifted source that every later UpdateTheme copies bitmaps
    // from.
    Pristine = std::make_shared<const MsStylesPackage>(std::move(*package));
}

bool TTeThemeMsStyles::LoadFromStream(std::string_view stream)
{
    ReadPacked(stream);
    UpdateTheme();
    return true;
}

bool TTeThemeMsStyles::SaveToStream(std::string &stream)
{
    MsStylesPackage package;
    package.Name = Name;
    package.IniText = Ini.ToText();
    // Saves the bitmaps as they are built now, with any hue or brightness shift applied, not
    // Pristine's originals.
    for (int i = 0; i < Bitmaps.Count(); ++i) {
        auto copy = std::make_unique<TteBitmap>();
        copy->Assign(*Bitmaps.Items(i));
        package.Bitmaps.push_back(std::move(copy));
    }
    // Appends to stream rather than replacing what it holds.
    stream += WritePackedTheme(package);
    return true;
}

namespace {
// A ".theme" file (any letter case) holds the packed form.
bool isPackedThemeFile(std::string_view fileName)
{
    // The length check guards the substr. For example, "a.THEME" matches and "x.msstyles" does
    // not.
    return fileName.size() >= 6 && SameTextIgnoringCase(fileName.substr(fileName.size() - 6), ".theme");
}
} // namespace

bool TTeThemeMsStyles::SaveToFile(const std::string &fileName)
{
    // Only the packed form is written: any other name returns false and writes nothing.
    if (!isPackedThemeFile(fileName))
        return false;
    std::string bytes;
    SaveToStream(bytes);
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Success is the stream's state after the write.
    return static_cast<bool>(out);
}

bool TTeThemeMsStyles::LoadFromFile(const std::string &fileName)
{
    // The read is capped at MaxThemeFileBytes, and a failed or oversized read returns false.
    const auto bytes = ReadWholeFile(fileName, MaxThemeFileBytes);
    if (!bytes)
        return false;
    if (isPackedThemeFile(fileName)) {
        LoadFromStream(*bytes);
        FileName = fileName;
        return true;
    }
    // Any name without the ".theme" ending, whatever it is, is parsed as a library.
    return LoadFromLibrary(std::move(*bytes), fileName);
}

bool TTeThemeMsStyles::LoadFromLibrary(std::string bytes, const std::string &fileName)
{
    Library = PeFile::Parse(std::move(bytes)); // held once: the resources are views into it
    if (!Library)
        return false;
    // Resets Library on every return after this point, so the parsed bytes live only while the
    // theme is built. Later BitmapNamed calls find no library and rely on Pristine.
    struct Done { // the library is let go however the build ends
        std::optional<PeFile> &Library;
        ~Done() { Library.reset(); }
    } done{Library};
    LibraryFile = fileName;
    const size_t slash = fileName.find_last_of('/');
    std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = base.find('.');
    if (dot != std::string::npos)
        base.erase(dot, 9); // at most 9 characters from the first dot
    ThemeName = Name = base;
    // Each list comes from resource id 1 of its type. A missing resource gives an empty list, and
    // the load then fails the check below.
    auto list = [this](const char *type) {
        const PeResource *r = Library->Find(std::string(type), ResourceId(uint16_t(1)));
        return r ? utf16List(r->Data) : std::vector<std::string>();
    };
    ColorNames = list("COLORNAMES");
    SizeNames = list("SIZENAMES");
    IniResourceNames = list("FILERESNAMES");
    // Picks the ini by colour scheme, then size, in row-major order. For example, with 2 sizes,
    // ColorIndex 1 and SizeIndex 0 give 2 * 1 + 0 = 2, the third name. Negative indices count as
    // 0.
    const size_t index = SizeNames.size() * size_t(std::max(ColorIndex, 0)) + size_t(std::max(SizeIndex, 0));
    bool loaded = false;
    if (!ColorNames.empty() && !SizeNames.empty() && index < IniResourceNames.size()) {
        if (const PeResource *text = Library->Find(std::string("TEXTFILE"), ResourceId(IniResourceNames[index]))) {
            // The text resource is UTF-16; an odd last byte is dropped.
            std::u16string wide(text->Data.size() / 2, u'\0');
            std::memcpy(wide.data(), text->Data.data(), wide.size() * 2);
            // A leading byte order mark is removed so it does not become part of the first key.
            if (!wide.empty() && wide[0] == 0xFEFF)
                wide.erase(0, 1);
            // Collapses " = " to "=" so that keys and values are read without the spaces around
            // the sign.
            Ini.LoadFromText(replaceAll(QString::fromStdU16String(wide).toStdString(), " = ", "="));
            // Drops the bitmaps and Pristine so that UpdateTheme reads every bitmap afresh from
            // this library and snapshots them as the new Pristine.
            Bitmaps.Clear();
            Pristine.reset();
            FileName = fileName;
            UpdateTheme(); // loads the named bitmaps from the library
            loaded = true;
        }
    }
    // False when a list is missing, the index is out of range or the text resource is absent. Ini
    // and the built theme then stay as they were, but Name, ThemeName and LibraryFile have already
    // changed.
    return loaded;
}

void TTeThemeMsStyles::Assign(const TteTheme &source)
{
    TteTheme::Assign(source);
    // A source of another theme class gives only its base part.
    auto *other = dynamic_cast<const TTeThemeMsStyles *>(&source);
    if (!other)
        return;
    ThemeName = Name;
    Ini = other->Ini;
    Pristine = other->Pristine;
    // Built data is reused only when the source is built with the same shifts. Otherwise the theme
    // is rebuilt from the shared Ini and Pristine.
    if (other->Built() && DeltaHue_ == other->DeltaHue_ && DeltaBrightness_ == other->DeltaBrightness_) {
        CopyBuiltFrom(*other); // what a build would make from the same data
        return;
    }
    // The elements are reset too, because their links pointed into the bitmaps just cleared.
    Bitmaps.Clear();
    for (TmsuxThemeObject &e : Elements)
        e = TmsuxThemeObject();
    UpdateTheme();
}

void TTeThemeMsStyles::CopyBuiltFrom(const TTeThemeMsStyles &other)
{
    // Maps each source bitmap to its copy so that element links can be moved onto this theme's own
    // copies. at() throws if an element points to a bitmap that is not in the source's list.
    std::unordered_map<const TteBitmap *, TteBitmap *> copyOf;
    Bitmaps.Clear();
    for (int i = 0; i < other.Bitmaps.Count(); ++i) {
        auto copy = std::make_unique<TteBitmap>();
        copy->Assign(*other.Bitmaps.Items(i));
        copyOf[other.Bitmaps.Items(i)] = &Bitmaps.Add(std::move(copy));
    }
    // The elements are copied with links still into the source's bitmaps, then re-pointed in the
    // loop below.
    Elements = other.Elements;
    for (TmsuxThemeObject &e : Elements)
        for (TteBitmapLink *link : {&e.Image, &e.Image1, &e.Image2, &e.Image3, &e.GlyphImage})
            if (link->Bitmap)
                link->Bitmap = copyOf.at(link->Bitmap);
    CaptionBarHeight = other.CaptionBarHeight;
    SmallCaptionBarHeight = other.SmallCaptionBarHeight;
    BorderWidth = other.BorderWidth;
    SmallBorderWidth = other.SmallBorderWidth;
    MenuBarColor = other.MenuBarColor;
    MenuColor = other.MenuColor;
    MenuHighlightColor = other.MenuHighlightColor;
    TabFillColor = other.TabFillColor;
    MenuFont = other.MenuFont;
    StatusFont = other.StatusFont;
    MsgBoxFont = other.MsgBoxFont;
}

TteBitmap *TTeThemeMsStyles::BitmapNamed(const std::string &name)
{
    // Lookups are cached by name, so elements that name the same bitmap share one.
    if (TteBitmap *known = Bitmaps.FindBitmap(name))
        return known;
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->Name = name;
    // Without a library (a packed theme, or after a library build) a name that is not found still
    // gets an empty bitmap in the list, so later lookups of it do not search again.
    if (Library)
        if (const PeResource *r = Library->Find(ResourceId(RT_BITMAP), ResourceId(name)))
            LoadDibResource(*bitmap, r->Data); // a failure leaves it empty
    return &Bitmaps.Add(std::move(bitmap));
}

void TTeThemeMsStyles::UpdateTheme()
{
    // With an empty Ini only the base part updates.
    if (!Ini.Empty()) {
        // Restoring before shifting makes a shift apply to the originals. For example, building
        // twice with DeltaHue_ 10 yields a shift of 10, not 20.
        if (Pristine) { // unshifted bitmaps again: shifts never add up
            Bitmaps.Clear(); // the elements that point into them are made anew below
            for (const auto &bitmap : Pristine->Bitmaps) {
                auto copy = std::make_unique<TteBitmap>();
                copy->Assign(*bitmap);
                Bitmaps.Add(std::move(copy));
            }
        }
        const TmsuxThemeObject::BitmapSource source = [this](const std::string &name) { return BitmapNamed(name); };
        for (size_t i = 0; i < Elements.size(); ++i) {
            // Each element is reset before Load so nothing from an earlier Ini survives.
            Elements[i] = TmsuxThemeObject();
            Elements[i].Load(Ini, ElementSections[i], source);
        }
        // Missing metrics take these defaults, for example a caption bar 25 high and a border 4
        // wide.
        CaptionBarHeight = ParseThemeInteger(Ini.ReadString("SysMetrics", "CaptionBarHeight", "25"));
        SmallCaptionBarHeight = ParseThemeInteger(Ini.ReadString("SysMetrics", "SMCaptionBarHeight", "17"));
        BorderWidth = ParseThemeInteger(Ini.ReadString("SysMetrics", "BorderWidth", "4"));
        SmallBorderWidth = ParseThemeInteger(Ini.ReadString("SysMetrics", "SMBorderWidth", "3"));
        // Taken before the shift below, so the snapshot stays unshifted.
        if (!Pristine) { // a library's theme: its bitmaps were just read
            auto package = std::make_shared<MsStylesPackage>();
            package->Name = Name;
            package->IniText = Ini.ToText();
            for (int i = 0; i < Bitmaps.Count(); ++i) {
                auto copy = std::make_unique<TteBitmap>();
                copy->Assign(*Bitmaps.Items(i));
                package->Bitmaps.push_back(std::move(copy));
            }
            Pristine = std::move(package);
        }
        if (DeltaHue_ != 0 || DeltaBrightness_ != 0) {
            for (int i = 0; i < Bitmaps.Count(); ++i) {
                Bitmaps.Items(i)->ShiftHue(DeltaHue_);
                Bitmaps.Items(i)->ShiftBrightness(DeltaBrightness_);
            }
            // Only FillColor, BorderColor and TextColor are shifted here. The Reset methods shift
            // the other colours they read through Shifted.
            for (TmsuxThemeObject &e : Elements)
                if (e.Defined)
                    for (ThemeColor *c : {&e.FillColor, &e.BorderColor, &e.TextColor})
                        *c = Shifted(*c);
        }
    }
    // The base part's update runs once the elements and metrics are in place.
    TteTheme::UpdateTheme();
}

void TTeThemeMsStyles::ResetColors()
{
    TteTheme::ResetColors();
    if (IsEmptyTheme())
        return;
    // FillColorHint is not among the colours shifted in UpdateTheme, so it is shifted here.
    // ListView's FillColor was already shifted and is copied as it is.
    Colors[7] =
        Shifted(Elements[el::PushButton].FillColorHint); // the element's own colours were shifted as it was built
    for (int i : {18, 19, 20, 21})
        Colors[size_t(i)] = Elements[el::ListView].FillColor;
}

void TTeThemeMsStyles::ResetSysColors()
{
    if (IsEmptyTheme()) {
        TteTheme::ResetSysColors();
        return;
    }
    // Starts from the constants, then lets the ini override the keys below.
    for (size_t i = 0; i < SysColors.size(); ++i)
        SysColors[i] = ResolveColor(ThemeSysColorConstants[i]);
    const std::pair<const char *, ThemeColor> fromIni[] = {{"Window", clWindow},
                                                           {"BtnFace", clBtnFace},
                                                           {"Highlight", clHighlight},
                                                           {"BtnShadow", clBtnShadow},
                                                           {"HighlightText", clHighlightText}};
    // A missing key gives "100 100 100".
    for (const auto &[key, constant] : fromIni)
        SetThemeSysColor(constant, ParseThemeColor(Ini.ReadString("SysMetrics", key, "100 100 100")));
    // The three text constants take WindowText only when the ini names it.
    if (const auto text = Ini.ReadString("SysMetrics", "WindowText"))
        for (ThemeColor constant : {clWindowText, clBtnText, clMenuText})
            SetThemeSysColor(constant, ParseThemeColor(*text));
    // TabFillColor is taken without Shifted, unlike the menu colours below.
    TabFillColor = ParseThemeColor(Ini.ReadString("Tab.Pane", "FillColorHint", "0 0 0"));
    MenuColor = Shifted(ParseThemeColor(Ini.ReadString("SysMetrics", "Menu", "100 100 100")));
    MenuBarColor = Shifted(ParseThemeColor(Ini.ReadString("SysMetrics", "MenuBar", "100 100 100")));
    MenuHighlightColor = Shifted(ParseThemeColor(Ini.ReadString("SysMetrics", "MenuHilight", "100 100 100")));
    // Every entry is shifted once, after all of them are set.
    for (ThemeColor &c : SysColors)
        c = Shifted(c);
}

void TTeThemeMsStyles::ResetFonts()
{
    TteTheme::ResetFonts();
    if (IsEmptyTheme())
        return;
    // A theme that names its window text (a dark one) gives it to every text
    // that would otherwise be black.
    if (const auto text = Ini.ReadString("SysMetrics", "WindowText")) {
        // A font counts as black when its colour equals black, clWindowText or clBtnText after
        // Shifted.
        const ThemeColor black = Shifted(0x000000), colour = Shifted(ParseThemeColor(*text));
        for (ThemeFont &f : Fonts)
            if (f.Color == black || f.Color == Shifted(clWindowText) || f.Color == Shifted(clBtnText))
                f.Color = colour;
    }
    const QFont caption = ParseThemeFont(Ini.ReadString("SysMetrics", "CaptionFont", "Tahoma,10"));
    // Both caption fonts take only the family and point size of CaptionFont; their other
    // attributes are kept.
    for (int i : {0, 1}) {
        Fonts[size_t(i)].Font.setFamily(caption.family());
        Fonts[size_t(i)].Font.setPointSize(caption.pointSize());
    }
    Fonts[0].Color = Shifted(ParseThemeColor(Ini.ReadString("SysMetrics", "CaptionText", "255 255 255")));
    Fonts[1].Color = Shifted(ParseThemeColor(Ini.ReadString("SysMetrics", "InactiveCaptionText", "255 255 255")));
    MenuFont = ParseThemeFont(Ini.ReadString("SysMetrics", "MenuFont", "Tahoma, 8"));
    StatusFont = ParseThemeFont(Ini.ReadString("SysMetrics", "StatusFont", "Tahoma, 8"));
    MsgBoxFont = ParseThemeFont(Ini.ReadString("SysMetrics", "MsgBoxFont", "Tahoma, 8"));
    const ThemeColor highlight = Shifted(ParseThemeColor(Ini.ReadString("SysMetrics", "HighlightText", "100 100 100")));
    // Text on the highlight: selected menu items, and selected list items
    // (a focused list's rows, the drop-down's item, a focused combo box's text).
    for (int i : {35, 36, 59, 60, 63, 64})
        Fonts[size_t(i)].Color = highlight;
    // A group box's caption wears the colour its part names.
    if (const auto groupText = Ini.ReadString("Button.GroupBox", "TextColor"))
        Fonts[25].Color = Shifted(ParseThemeColor(*groupText));
    // Fonts 10 to 14 take MsgBoxFont and the push button's text colour, and font 14 takes the
    // disabled button's colour when that element is defined.
    if (Elements[el::PushButton].Defined) {
        for (int i = 10; i <= 14; ++i)
            Fonts[size_t(i)] = ThemeFont{MsgBoxFont, Elements[el::PushButton].TextColor};
        if (Elements[el::PushButtonDisabled].Defined)
            Fonts[14].Color = Elements[el::PushButtonDisabled].TextColor;
    }
}

} // namespace quillon

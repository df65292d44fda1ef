/*
 * Turns the value strings of MS-styles INI text into typed values and builds one theme element
 * from its section. Two local helpers, decimal and enumOf, sit under the public parsers: integers,
 * colours and points raise an error on a bad number, margins fall back to zeros, and booleans and
 * enum words fall back to false or a default. Load walks a section's entries and passes each key
 * and its effective value to Apply. Apply sets the typed fields and links images through the
 * caller's BitmapSource, while Load also records the raw pair in Properties. Transparency marks
 * and DrawMode are settled only after every key has been read.
 */
#include "theme/msstyles/theme_msuxobjects.h"

#include "platform/quillon_error.h"
#include "platform/text_case.h"
#include "theme/msstyles/msux_ini.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <unordered_map>

namespace quillon {

// Index 56 reads "TrackBar.Tics" a second time, as the theme class always has.

namespace {

// decimal accepts an optional leading '+', which from_chars alone rejects, and nothing after the
// digits. Traced: " 12 " gives 12 after trimming and "+7" gives 7. "12px", "", "+" and a number
// outside int's range all give nullopt.
std::optional<int> decimal(const std::string &text)
{
    const std::string t = TrimmedText(text);
    int value = 0;
    const char *begin = t.data(), *end = t.data() + t.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // Testing begin == end after skipping '+' is what makes a lone "+" fail instead of parsing as
    // 0.
    if (begin == end || ec != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The lowered value is compared whole and untrimmed, so " none" or "image file" give otherwise.
// The words passed in must be lower case to ever match.
int enumOf(const std::string &value, std::initializer_list<std::pair<const char *, int>> words, int otherwise)
{
    const std::string v = LowerCase(value);
    for (const auto &[word, number] : words)
        if (v == word)
            return number;
    return otherwise;
}

} // namespace

// Splits at any one of space, '(', ')', ',', ':', ';' or '=' and trims what follows each cut.
// Traced: "255, 0, 128" gives "255", "0" and "128", but "1,,2" gives "1", "" and "2", because two
// separators with nothing between them leave an empty word.
std::vector<std::string> ValueWords(const std::string &value)
{
    std::vector<std::string> words;
    std::string rest = TrimmedText(value);
    while (!rest.empty()) {
        const size_t end = rest.find_first_of(" (),:;=");
        if (end == std::string::npos) {
            words.push_back(rest);
            break;
        }
        words.push_back(rest.substr(0, end));
        rest = TrimmedText(rest.substr(end + 1));
    }
    return words;
}

// ParseThemeInteger is the only parser here that reports a bad number as an error. Colour and
// point parsing go through it for each word.
int ParseThemeInteger(const std::string &value)
{
    const auto v = decimal(value);
    if (!v)
        RaiseError("'" + value + "' is not a valid integer value");
    return *v;
}

// Reads at most three words, as red, green and blue. Missing or empty words count as 0 and extra
// words are ignored, so "255 128" gives (255, 128, 0) and "255,,0" gives (255, 0, 0).
ThemeColor ParseThemeColor(const std::string &value)
{
    const std::vector<std::string> words = ValueWords(value);
    int channel[3] = {0, 0, 0};
    for (size_t i = 0; i < 3 && i < words.size(); ++i)
        channel[i] = words[i].empty() ? 0 : ParseThemeInteger(words[i]);
    return MakeThemeColor(channel[0], channel[1], channel[2]);
}

// Anything other than true, 1 or yes, in any case, reads as false. That includes "on" and
// misspellings, and it never raises.
bool ParseThemeBoolean(const std::string &value)
{
    const std::string v = LowerCase(TrimmedText(value));
    return v == "true" || v == "1" || v == "yes";
}

// Margins are all four or nothing: "1,2,3" gives {0,0,0,0} because the fourth stays empty, and a
// non-number behaves the same without raising. "2, 3, 4, 5" gives Left 2, Right 3, Top 4 and
// Bottom 5.
Margins ParseThemeMargins(const std::string &value)
{
    const std::vector<std::string> words = ValueWords(value);
    std::optional<int> m[4];
    for (size_t i = 0; i < 4; ++i)
        if (i < words.size())
            m[i] = decimal(words[i]);
    for (const auto &v : m)
        if (!v)
            return {};
    return Margins{*m[0], *m[1], *m[2], *m[3]};
}

// A missing y, or both x and y, read as 0; a word that is present but not a number raises.
std::pair<int, int> ParseThemePoint(const std::string &value)
{
    const std::vector<std::string> words = ValueWords(value);
    return {words.size() > 0 ? ParseThemeInteger(words[0]) : 0, words.size() > 1 ? ParseThemeInteger(words[1]) : 0};
}

// The text is split only at commas, unlike ValueWords, so a face name may hold spaces. Traced:
// "Tahoma, 8, bold" gives face Tahoma, 8 points and bold. fields always has at least one entry
// (the whole text when there is no comma), so fields[0] exists even for an empty value.
QFont ParseThemeFont(const std::string &value)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        fields.push_back(
            TrimmedText(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    QFont font(QString::fromStdString(fields[0]));
    if (fields.size() > 1)
        font.setPointSize(std::max(1, ParseThemeInteger(fields[1])));
    // Any word at all in a field sets its style, whatever it says.
    font.setBold(fields.size() > 2 && !fields[2].empty());
    font.setItalic(fields.size() > 3 && !fields[3].empty());
    font.setUnderline(fields.size() > 4 && !fields[4].empty());
    font.setStrikeOut(fields.size() > 5 && !fields[5].empty());
    return font;
}

// Backslashes become underscores. A dot becomes an underscore only when the next character is b or
// B and at least two characters follow the dot; other dots stay. Trimming happens after the
// replacements, and upper-casing comes last.
std::string MsStylesImageName(const std::string &value)
{
    std::string name = value;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\')
            name[i] = '_';
        else if (name[i] == '.' && i + 2 < name.size() && (name[i + 1] == 'b' || name[i + 1] == 'B'))
            name[i] = '_';
    }
    return UpperCase(TrimmedText(name));
}

// The key is lowered first because Load stores keys lowered. Load keeps one entry per key, so the
// first match is the only one.
std::optional<std::string> TmsuxThemeObject::Property(const std::string &key) const
{
    const std::string k = LowerCase(key);
    for (const auto &[name, value] : Properties)
        if (name == k)
            return value;
    return std::nullopt;
}

// When the section is missing, only SectionName changes: Defined and every other field keep
// whatever values they held.
void TmsuxThemeObject::Load(const MsuxIni &ini, const std::string &sectionName, const BitmapSource &bitmaps)
{
    SectionName = sectionName;
    const MsuxIni::Section *section = ini.FindSection(sectionName);
    if (!section)
        return;
    // The later of two equal keys answers the look-up (in this section, the
    // one the INI text's look-up finds: the last of its name). Keys are
    // compared without case, each trimmed and lowered once.
    const size_t count = section->Entries.size();
    std::vector<std::string> keys(count);
    // The views point into keys, which is sized once above and never resized, so they stay valid
    // for the whole call.
    std::unordered_map<std::string_view, size_t> lastOf;
    for (size_t i = 0; i < count; ++i)
        if (section->HasEquals[i]) {
            keys[i] = LowerCase(TrimmedText(section->Entries[i].first));
            lastOf[keys[i]] = i;
        }
    for (size_t i = 0; i < count; ++i) {
        // Defined is set for any entry, even one without '='. A section holding only such lines
        // therefore counts as defined, while an empty section does not.
        Defined = true;
        // A line without "=" names no key: it matches nothing.
        if (!section->HasEquals[i])
            continue;
        const std::string &k = keys[i];
        // Every occurrence of a key applies its last value. With "BorderSize=1" followed by
        // "BorderSize=3", Apply runs twice with 3, and Properties ends with one ("bordersize",
        // "3") pair. Keys still apply in the order written, so a BgType line after an ImageFile
        // line overrides the 2 that ImageFile set.
        const std::string value = TrimmedText(section->Entries[lastOf[k]].second);
        Apply(k, value, bitmaps);
        auto existing = std::find_if(Properties.begin(), Properties.end(), [&](const auto &p) { return p.first == k; });
        if (existing != Properties.end())
            existing->second = value;
        else
            Properties.emplace_back(k, value);
    }
    // Marking waits until every key has been read, so TransparentColor is final whichever line it
    // came on.
    if (Image.Valid()) {
        MarkTransparent(Image);
        if (Image.Bitmap->HasTransparentMarks) {
            Transparent = true;
            DrawMode = 3;
        }
        if (Image.Bitmap->HasAlpha)
            DrawMode = 3;
    }
    // With GlyphTransparent set, the glyph and Image1..3 are marked, but this branch does not
    // touch Transparent or DrawMode. Otherwise only Image1..3 are marked, and a mark on any of
    // them switches the element to DrawMode 3.
    if (GlyphTransparent) {
        for (TteBitmapLink *link : {&GlyphImage, &Image1, &Image2, &Image3})
            if (link->Valid())
                MarkTransparent(*link);
    } else {
        for (TteBitmapLink *link : {&Image1, &Image2, &Image3})
            if (link->Valid()) {
                MarkTransparent(*link);
                if (link->Bitmap->HasTransparentMarks) {
                    Transparent = true;
                    DrawMode = 3;
                }
            }
    }
}

void TmsuxThemeObject::MarkTransparent(TteBitmapLink &link)
{
    // A bitmap that already has marks is left alone. A bitmap shared by several elements therefore
    // keeps the colour of the first element that marked it.
    if (!link.Bitmap->HasTransparentMarks) {
        // The colour value keeps red in its low byte; the marking wants 0xRRGGBB.
        const uint32_t c = TransparentColor;
        // Example: a stored value of 0x00FF8040 (red 0x40, green 0x80, blue 0xFF) becomes
        // 0x4080FF.
        link.Bitmap->MarkTransparentColor((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
    }
}

void TmsuxThemeObject::LinkImage(TteBitmapLink &link, const std::string &value, const BitmapSource &bitmaps,
                                 bool changesDrawMode)
{
    const std::string name = MsStylesImageName(value);
    // With no BitmapSource, or a name it does not know, the link gets a null bitmap and an empty
    // rect but still keeps the name.
    TteBitmap *bitmap = bitmaps ? bitmaps(name) : nullptr;
    link = TteBitmapLink(bitmap, bitmap ? bitmap->Rect() : QRect(), name);
    // Only alpha or marks that the bitmap already has at link time count here. Marks added later
    // by Load are handled in Load itself.
    if (changesDrawMode && bitmap && (bitmap->HasAlpha || bitmap->HasTransparentMarks)) {
        DrawMode = 3;
        Transparent = true;
    }
}

// Keys not listed are ignored. A bad number in an integer, colour or point key raises partway
// through Load, which leaves the fields set before it as they are.
void TmsuxThemeObject::Apply(const std::string &key, const std::string &value, const BitmapSource &bitmaps)
{
    if (key == "bgtype")
        BgType = enumOf(value, {{"borderfill", 1}, {"imagefile", 2}, {"none", 3}}, 0);
    else if (key == "fillcolorhint")
        FillColorHint = ParseThemeColor(value);
    else if (key == "fillcolor")
        FillColor = ParseThemeColor(value);
    else if (key == "textcolor")
        TextColor = ParseThemeColor(value);
    else if (key == "bordercolor")
        BorderColor = ParseThemeColor(value);
    else if (key == "transparentcolor")
        TransparentColor = ParseThemeColor(value);
    else if (key == "transparent")
        Transparent = ParseThemeBoolean(value);
    else if (key == "bordersize")
        BorderSize = ParseThemeInteger(value);
    else if (key == "imageselecttype") {
        const auto words = ValueWords(value);
        // Only the first word counts, so "dpi extra" still selects 1.
        ImageSelectType = enumOf(words.empty() ? "" : words[0], {{"dpi", 1}, {"size", 2}}, 0);
    } else if (key == "mindpi1" || key == "mindpi2" || key == "mindpi3") {
        // key.back() is '1', '2' or '3', giving MinDpi index 0, 1 or 2.
        MinDpi[size_t(key.back() - '1')] = ParseThemeInteger(value);
    } else if (key == "imagefile" || key == "imagefile1" || key == "imagefile2" || key == "imagefile3") {
        TteBitmapLink &link = key == "imagefile"    ? Image
                              : key == "imagefile1" ? Image1
                              : key == "imagefile2" ? Image2
                                                    : Image3;
        LinkImage(link, value, bitmaps, true);
        // Any of the four image keys sets BgType to 2, the value the "imagefile" word maps to,
        // whatever an earlier bgtype line said.
        BgType = 2;
    } else if (key == "imagecount")
        ImageCount = ParseThemeInteger(value);
    else if (key == "imagelayout")
        ImageLayout = enumOf(value, {{"horizontal", 1}}, 0);
    else if (key == "sizingtype")
        SizingType = enumOf(value,
                            {{"stretch", 1},
                             {"tilevertical", 2},
                             {"tilehorizontal", 3},
                             {"truesize", 4},
                             {"bordertileclientstretch", 5},
                             {"borderstretchclienttile", 6}},
                            0);
    else if (key == "sizingmargins")
        SizingMargins = ParseThemeMargins(value);
    else if (key == "glyphtransparent")
        GlyphTransparent = ParseThemeBoolean(value);
    else if (key == "glyphtype")
        GlyphType = enumOf(value, {{"imageglyph", 1}}, 0);
    else if (key == "glyphimagefile")
        LinkImage(GlyphImage, value, bitmaps, false);
    else if (key == "contentalignment")
        ContentAlignment = enumOf(value, {{"center", 1}, {"right", 2}}, 0);
    else if (key == "contentmargins")
        ContentMargins = ParseThemeMargins(value);
    else if (key == "captionmargins")
        CaptionMargins = ParseThemeMargins(value);
    else if (key == "textshadowtype")
        TextShadowType = enumOf(value, {{"single", 1}, {"continuous", 2}}, 0);
    else if (key == "textshadowcolor")
        TextShadowColor = ParseThemeColor(value);
    else if (key == "textshadowoffset")
        TextShadowOffset = ParseThemePoint(value);
}

} // namespace quillon

/*
 * Compares and converts letter case in two ways. The byte-wise functions change and compare single
 * bytes through the C library's tolower and toupper. FoldedCase instead decodes UTF-8, maps each
 * code point to its capital and encodes it again.
 */
#include "platform/text_case.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>

namespace quillon {

std::string LowerCase(std::string text)
{
    // Each byte goes through unsigned char because tolower on a negative value other than EOF is
    // undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && SameTextIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    // The lengths are compared first, so texts of different lengths never match; the rest is
    // compared byte by byte.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool AllLetters(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::string FoldedCase(std::string_view text)
{
    // The C.UTF-8 locale carries Unicode's case mappings whatever the
    // user's locale is; without it, the ASCII letters are all there is.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string folded;
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char c = byte(i);
        // The lead byte gives the sequence length: 1 for ASCII, and 2, 3 or 4 for the 110, 1110
        // and 11110 patterns, else 0. 0x7F >> n masks its payload bits.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = n > 0 && text.size() - i >= n;
        char32_t code = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; valid && k < n; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // A bad lead byte, a short tail or a wrong continuation byte copies just the lead byte and
        // moves on by one, so the bytes after it are handled separately.
        if (!valid) {
            folded += text[i++];
            continue;
        }
        char32_t upper = code;
        if (code < 0x80)
            upper = (code >= 'a' && code <= 'z') ? code - 'a' + 'A' : code;
        else if (utf8)
            upper = static_cast<char32_t>(::towupper_l(static_cast<wint_t>(code), utf8));
        // Example: "ä" is C3 A4, decoded as 0xE4, capitalized to 0xC4 and encoded again as C3 84,
        // which is "Ä".
        if (upper < 0x80) {
            folded += static_cast<char>(upper);
        } else if (upper < 0x800) {
            folded += static_cast<char>(0xC0 | (upper >> 6));
            folded += static_cast<char>(0x80 | (upper & 0x3F));
        } else if (upper < 0x10000) {
            folded += static_cast<char>(0xE0 | (upper >> 12));
            folded += static_cast<char>(0x80 | ((upper >> 6) & 0x3F));
            folded += static_cast<char>(0x80 | (upper & 0x3F));
        } else {
            folded += static_cast<char>(0xF0 | (upper >> 18));
            folded += static_cast<char>(0x80 | ((upper >> 12) & 0x3F));
            folded += static_cast<char>(0x80 | ((upper >> 6) & 0x3F));
            folded += static_cast<char>(0x80 | (upper & 0x3F));
        }
        i += n;
    }
    return folded;
}

} // namespace quillon

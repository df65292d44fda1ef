/*
 * Reads and rewrites settings text made of bracketed section lines and key=value lines. Every read
 * or write goes through the text functions, which split the text into lines and find the first
 * section of the given name and the first key line in it. A write applies each entry to the line
 * list in turn and joins the lines again with CR LF. The PrivateProfile methods only load the
 * file's current text and pass it through, so no state lasts between calls.
 */
#include "platform/private_profile.h"

#include "platform/text_case.h"

#include "platform/file_system.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace quillon {

namespace {

constexpr size_t MaxValueLength = 2047;

// Only spaces and tabs count as blanks.
std::string trimmed(const std::string &s)
{
    const auto isBlank = [](unsigned char c) { return c == ' ' || c == '\t'; };
    size_t b = 0, e = s.size();
    while (b < e && isBlank(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && isBlank(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// A CR before each LF is dropped, so CR LF and LF files read alike; a last line without a newline
// still counts, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A file that cannot be opened reads as empty text, the same as a file without settings.
std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "[Name]" gives Name; anything else nothing.
std::optional<std::string> sectionName(const std::string &line)
{
    const std::string t = trimmed(line);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    const size_t close = t.find(']');
    // "[Name" without a closing bracket is no section line; text after the bracket is ignored, so
    // "[ A ] x" gives "A".
    if (close == std::string::npos)
        return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

bool isKeyLine(const std::string &line, const std::string &key, std::string *value)
{
    const std::string t = trimmed(line);
    if (t.empty() || t[0] == ';')
        return false;
    // Lines starting with ";" are comments. The value is everything after the first "=", so
    // "a=b=c" has key a and value "b=c".
    const size_t eq = t.find('=');
    if (eq == std::string::npos || !SameTextIgnoringCase(trimmed(t.substr(0, eq)), key))
        return false;
    if (value)
        *value = trimmed(t.substr(eq + 1));
    return true;
}

} // namespace

std::optional<int> ParseProfileInteger(const std::string &text)
{
    std::string t = trimmed(text);
    bool negative = false;
    // The sign is taken before the prefix; "0x" needs a digit after it, so a bare "0x" falls to
    // decimal and is rejected.
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.erase(0, 1);
    }
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.erase(0, 2);
    } else if (!t.empty() && t[0] == '$') {
        base = 16;
        t.erase(0, 1);
    }
    if (t.empty())
        return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, base);
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    if (negative)
        value = -value;
    // Hexadecimal texts up to eight digits wrap as 32-bit values do.
    if (base == 16 && value > 0x7FFFFFFFLL && value <= 0xFFFFFFFFLL)
        value -= 0x100000000LL;
    // Example: "0xFFFFFFFF" is 4294967295, which wraps to -1, and "$80000000" gives INT32_MIN. The
    // sign is applied before the wrap, so "-0xFFFFFFFF" is out of range, as decimal "4294967295"
    // is too.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> PrivateProfile::ReadString(const std::string &section, const std::string &key) const
{
    return ReadProfileString(readText(Path), section, key);
}

std::optional<std::string> ReadProfileString(const std::string &text, const std::string &section,
                                             const std::string &key)
{
    bool inSection = false;
    // Lines before the first section line belong to no section and never match.
    for (const std::string &line : linesOf(text)) {
        if (const auto name = sectionName(line)) {
            if (inSection)
                break; // the first section of that name is the one that counts
            inSection = SameTextIgnoringCase(*name, section);
            continue;
        }
        std::string value;
        if (inSection && isKeyLine(line, key, &value)) {
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // The quotes come off before the length cap, and the first matching key line wins over
            // any later ones.
            if (value.size() > MaxValueLength)
                value.resize(MaxValueLength);
            return value;
        }
    }
    return std::nullopt;
}

int PrivateProfile::ReadInteger(const std::string &section, const std::string &key, int def) const
{
    const auto text = ReadString(section, key);
    if (!text)
        return def;
    // A missing key and an unparsable value both give def.
    return ParseProfileInteger(*text).value_or(def);
}

namespace {

// Puts key=value into section of lines: in place when the key is there, else
// after the section's last non-blank line, or in a new section at the end.
void setEntry(std::vector<std::string> &lines, const std::string &section, const std::string &key,
              const std::string &value)
{
    const std::string entry = key + "=" + value;
    // sectionStart is the first section of that name and sectionEnd the next section line after
    // it; each stays at lines.size() when there is none. Example: for "[A]", "x=1", "", "[B]" and
    // a new key y in A, lastContent is 1 and y goes in at 2, before the blank line.
    size_t sectionStart = lines.size(), sectionEnd = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name)
            continue;
        if (sectionStart != lines.size()) {
            sectionEnd = i;
            break;
        }
        if (SameTextIgnoringCase(*name, section))
            sectionStart = i;
    }
    if (sectionStart == lines.size()) {
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
        return;
    }
    size_t lastContent = sectionStart;
    for (size_t i = sectionStart + 1; i < sectionEnd; ++i) {
        // Commented-out ";key=" lines are never replaced.
        if (isKeyLine(lines[i], key, nullptr)) {
            lines[i] = entry;
            return;
        }
        if (!trimmed(lines[i]).empty())
            lastContent = i;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), entry);
}

} // namespace

bool PrivateProfile::WriteString(const std::string &section, const std::string &key, const std::string &value)
{
    return WriteStrings(section, {{key, value}});
}

bool PrivateProfile::WriteStrings(const std::string &section,
                                  const std::vector<std::pair<std::string, std::string>> &entries)
{
    return WriteFileReplacing(Path, WithProfileStrings(readText(Path), section, entries));
}

std::string WithProfileStrings(const std::string &text, const std::string &section,
                               const std::vector<std::pair<std::string, std::string>> &entries)
{
    std::vector<std::string> lines = linesOf(text);
    // Entries apply in order, so a key given twice ends with its later value.
    for (const auto &[key, value] : entries)
        setEntry(lines, section, key, value);
    std::string written;
    // Every line, the last one too, ends in CR LF, so an LF-only file is rewritten with CR LF.
    for (const std::string &line : lines)
        written += line + "\r\n";
    return written;
}

bool PrivateProfile::WriteInteger(const std::string &section, const std::string &key, int value)
{
    // Written in decimal, which ParseProfileInteger reads back as the same value.
    return WriteString(section, key, std::to_string(value));
}

} // namespace quillon

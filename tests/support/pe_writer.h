#pragma once
// Writes small PE images with a resource section, for the tests of the PE
// readers (version resources, visual-style libraries).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quillon::test {

using PeId = std::variant<uint16_t, std::string>;

struct PeResourceEntry {
    PeId Type, Name;
    uint16_t Language = 0x409;
    std::string Data;
};

std::string MakePe(const std::vector<PeResourceEntry> &resources, bool dll = false);
// UTF-16 little-endian bytes of text (no terminator).
std::string Utf16(const std::string &text);

// A 32-bit bitmap (DIB, stored top-down); pixel(x, y) gives ARGB.
std::string Dib32(int w, int h, const std::function<uint32_t(int, int)> &pixel);

// A visual-style library of one size and one or more colour variants
// (INI text by colour name, stored as "NAME_INI"), with bitmaps by resource
// name.
std::string MakeStyleLibrary(const std::vector<std::pair<std::string, std::string>> &variants,
                             const std::map<std::string, std::string> &bitmaps);

} // namespace quillon::test

/*
 * Builds minimal 32-bit PE images in memory for tests: little-endian writers fill a byte string,
 * MakePe lays out a resource section and the headers that point at it, and Dib32 and
 * MakeStyleLibrary produce the resource payloads. MakePe writes every directory first, remembers
 * where name strings and data entries must be referenced, and fills those offsets once the strings
 * and data are appended. All offsets are kept as positions in the string, so resizing never
 * invalidates them.
 */
#include "support/pe_writer.h"

#include <QString>

#include <map>

namespace quillon::test {

namespace {

// Writes v low byte first at position at, growing the buffer with zero bytes if it is too short.
void put16(std::string &b, size_t at, uint16_t v)
{
    if (b.size() < at + 2)
        b.resize(at + 2, '\0');
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}
// Two halves, low half first: 0x12345678 at 0 gives the bytes 78 56 34 12.
void put32(std::string &b, size_t at, uint32_t v)
{
    put16(b, at, static_cast<uint16_t>(v & 0xFFFF));
    put16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

bool isName(const PeId &id) { return std::holds_alternative<std::string>(id); }

} // namespace

// The text is read as UTF-8 through QString; characters outside the basic plane become two UTF-16
// units, each written low byte first.
std::string Utf16(const std::string &text)
{
    std::string out;
    for (char16_t c : QString::fromStdString(text).toStdU16String()) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

std::string MakePe(const std::vector<PeResourceEntry> &resources, bool dll)
{
    // The relative virtual address the resource section is mapped at; data entries store positions
    // as this plus their offset in the section.
    const uint32_t rva = 0x1000;
    // The resource section: three directory levels, then the strings, the
    // data entries and the data.
    std::string rsrc;
    // Distinct types in order of first appearance; each gets one entry in the root directory.
    std::vector<PeId> types;
    for (const auto &r : resources)
        if (std::find(types.begin(), types.end(), r.Type) == types.end())
            types.push_back(r.Type);
    struct Patch {
        size_t at;
        PeId id;
    };
    // Name strings can only be placed after all directories, so the entries that need their
    // offsets are recorded here.
    std::vector<Patch> namePatches;
    std::vector<std::pair<size_t, size_t>> dataPatches; // entry field position, resource index
    // Appends a directory of 16 header bytes and count 8-byte entries, all zero, and returns its
    // offset.
    auto directory = [&](size_t count) {
        const size_t at = rsrc.size();
        rsrc.resize(at + 16 + 8 * count, '\0');
        put16(rsrc, at + 12, 0);
        put16(rsrc, at + 14, static_cast<uint16_t>(count)); // counted as id entries; names work the same
        return at;
    };
    // A numeric id goes straight into the entry's first dword; a string id waits in namePatches.
    auto setId = [&](size_t entry, const PeId &id) {
        if (isName(id))
            namePatches.push_back({entry, id});
        else
            put32(rsrc, entry, std::get<uint16_t>(id));
    };
    const size_t root = directory(types.size());
    for (size_t t = 0; t < types.size(); ++t) {
        std::vector<size_t> members;
        for (size_t i = 0; i < resources.size(); ++i)
            if (resources[i].Type == types[t])
                members.push_back(i);
        const size_t typeEntry = root + 16 + 8 * t;
        setId(typeEntry, types[t]);
        const size_t names = directory(members.size());
        // The high bit in an entry's offset field marks a subdirectory, here the directory of this
        // type's names.
        put32(rsrc, typeEntry + 4, 0x80000000u | static_cast<uint32_t>(names));
        for (size_t m = 0; m < members.size(); ++m) {
            const size_t nameEntry = names + 16 + 8 * m;
            setId(nameEntry, resources[members[m]].Name);
            // Each name gets a language directory with exactly one entry: the language id at +16
            // and, at +20, the offset of a data entry filled in below.
            const size_t languages = directory(1);
            put32(rsrc, nameEntry + 4, 0x80000000u | static_cast<uint32_t>(languages));
            put32(rsrc, languages + 16, resources[members[m]].Language);
            dataPatches.push_back({languages + 20, members[m]});
        }
    }
    // Each string is a 16-bit count of UTF-16 units followed by the units; the entry's name field
    // gets its offset with the high bit set.
    for (const Patch &p : namePatches) {
        const size_t at = rsrc.size();
        const std::string text = Utf16(std::get<std::string>(p.id));
        rsrc.resize(at + 2, '\0');
        put16(rsrc, at, static_cast<uint16_t>(text.size() / 2));
        rsrc += text;
        put32(rsrc, p.at, 0x80000000u | static_cast<uint32_t>(at));
    }
    for (const auto &[field, index] : dataPatches) {
        // Data entries are 4-byte aligned; an entry's 16 bytes hold the data's RVA, its size and
        // two zero fields, and the data follows it directly.
        while (rsrc.size() % 4)
            rsrc += '\0';
        const size_t entry = rsrc.size();
        rsrc.resize(entry + 16, '\0');
        put32(rsrc, field, static_cast<uint32_t>(entry));
        const size_t data = rsrc.size();
        rsrc += resources[index].Data;
        put32(rsrc, entry, rva + static_cast<uint32_t>(data));
        put32(rsrc, entry + 4, static_cast<uint32_t>(resources[index].Data.size()));
    }

    // Headers occupy the first 0x200 bytes and the resource section starts there in the file;
    // other header fields stay zero.
    const size_t fileRsrc = 0x200;
    std::string pe(fileRsrc, '\0');
    pe[0] = 'M';
    pe[1] = 'Z';
    // The DOS header's pointer to the PE signature, which sits at 0x40 and is followed by the COFF
    // header at 0x44.
    put32(pe, 0x3C, 0x40);
    pe.replace(0x40, 4, std::string("PE\0\0", 4));
    const size_t coff = 0x44;
    // x86 machine type, one section, a 224-byte optional header; the characteristics mark an
    // executable 32-bit image, plus the DLL bit when dll is set.
    put16(pe, coff, 0x14C);
    put16(pe, coff + 2, 1);
    put16(pe, coff + 16, 224);
    put16(pe, coff + 18, dll ? 0x2102 : 0x0102);
    const size_t optional = coff + 20;
    // PE32 magic; 16 data directories, of which the third (at +96+16) is the resource directory.
    put16(pe, optional, 0x10B);
    put32(pe, optional + 92, 16);
    put32(pe, optional + 96 + 16, rva);
    put32(pe, optional + 96 + 20, static_cast<uint32_t>(rsrc.size()));
    // The single section header follows the optional header, with the section's virtual size,
    // address, raw size and file position.
    const size_t section = optional + 224;
    pe.replace(section, 5, ".rsrc");
    put32(pe, section + 8, static_cast<uint32_t>(rsrc.size()));
    put32(pe, section + 12, rva);
    put32(pe, section + 16, static_cast<uint32_t>(rsrc.size()));
    put32(pe, section + 20, static_cast<uint32_t>(fileRsrc));
    return pe + rsrc;
}

// The header is a 40-byte BITMAPINFOHEADER with no file header before it and no compression; a 2×1
// bitmap comes to 40 + 8 bytes.
std::string Dib32(int w, int h, const std::function<uint32_t(int, int)> &pixel)
{
    std::string dib(40, '\0');
    put32(dib, 0, 40);
    put32(dib, 4, uint32_t(w));
    // A negative height marks rows stored top-down, so y = 0 is the first row written.
    put32(dib, 8, uint32_t(-h));
    dib[12] = 1;
    dib[14] = 32;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixel(x, y);
            for (int i = 0; i < 4; ++i)
                dib += static_cast<char>(p >> (8 * i) & 0xFF);
        }
    return dib;
}

std::string MakeStyleLibrary(const std::vector<std::pair<std::string, std::string>> &variants,
                             const std::map<std::string, std::string> &bitmaps)
{
    // Both lists are strings separated by zero characters and closed by an extra one: {"Blue",
    // "Dark"} gives "Blue\0Dark\0\0" and "Blue_INI\0Dark_INI\0\0".
    std::string colours, files;
    for (const auto &[name, ini] : variants) {
        colours += name + '\0';
        files += name + "_INI" + '\0';
    }
    std::vector<PeResourceEntry> entries = {
        {std::string("COLORNAMES"), uint16_t(1), 0x409, Utf16(colours + '\0')},
        {std::string("SIZENAMES"), uint16_t(1), 0x409, Utf16(std::string("NormalSize") + '\0' + '\0')},
        {std::string("FILERESNAMES"), uint16_t(1), 0x409, Utf16(files + '\0')},
    };
    for (const auto &[name, ini] : variants)
        entries.push_back({std::string("TEXTFILE"), name + "_INI", 0x409, Utf16(ini)});
    for (const auto &[name, dib] : bitmaps)
        entries.push_back({uint16_t(2), name, 0x409, dib});
    return MakePe(entries, true);
}

} // namespace quillon::test

/*
 * Reads a PE image's resource table as plain data, without loading the module. Parse checks the
 * DOS and PE signatures, reads the section table, then finds the resource directory and walks its
 * tree from the root. FileOffsetOf turns image addresses into file offsets, ReadId reads entry
 * names, and each leaf becomes a PeResource whose Data is a view into the shared file bytes. The
 * walk's caps and the set of directories already read are members, so they cover the one walk that
 * Parse starts. Find then searches the finished list.
 */
#include "platform/pe_resources.h"

#include "platform/byte_reader.h"
#include "platform/text_case.h"

#include <QString>

#include <cctype>

namespace quillon {

namespace {

// The resource table is the third of the optional header's data directories, each 8 bytes long: an
// address, then a size.
constexpr uint32_t ResourceDirectoryIndex = 2;
// Resource trees have three levels: type, name, language. Deeper trees are
// not followed, so a directory that points at itself cannot recurse. Depth
// alone does not bound the work: a directory of n entries that all point back
// at it would be read n^3 times. So no directory is read twice, and the
// entries read and the bytes copied are capped.
constexpr int MaxResourceDepth = 3;
constexpr size_t MaxResources = 65536;
constexpr size_t MaxEntriesRead = 4 * MaxResources;
constexpr size_t MaxResourceBytes = 64u << 20;

// Numbers match numbers and texts match texts, with letter case ignored; a number never matches a
// text, even one spelling the same digits.
bool sameId(const ResourceId &a, const ResourceId &b)
{
    if (a.index() != b.index())
        return false;
    if (a.index() == 0)
        return std::get<0>(a) == std::get<0>(b);
    return SameTextIgnoringCase(std::get<1>(a), std::get<1>(b));
}

} // namespace

std::optional<PeFile> PeFile::Parse(std::string bytes)
{
    PeFile pe;
    pe.Bytes = std::make_shared<const std::string>(std::move(bytes));
    const ByteReader r(*pe.Bytes);
    if (r.u16(0) != 0x5A4D) // "MZ"
        return std::nullopt;
    // The DOS header keeps the PE header's file offset at 0x3C.
    const auto peOffset = r.u32(0x3C);
    if (!peOffset || r.u32(*peOffset) != 0x00004550) // "PE\0\0"
        return std::nullopt;
    // The COFF header follows the four-byte signature: the section count is at +2, the optional
    // header size at +16 and the flags at +18.
    const size_t coff = size_t(*peOffset) + 4;
    const auto sectionCount = r.u16(coff + 2), optionalSize = r.u16(coff + 16), characteristics = r.u16(coff + 18);
    if (!sectionCount || !optionalSize || !characteristics)
        return std::nullopt;
    pe.Characteristics = *characteristics;
    const size_t optional = coff + 20;
    // The optional header's magic tells the 32-bit layout (0x10B) from the 64-bit one (0x20B); in
    // the 64-bit layout the data directory count sits 16 bytes further on.
    const auto magic = r.u16(optional);
    if (magic != 0x10B && magic != 0x20B)
        return std::nullopt;
    const size_t directoryCountAt = optional + (*magic == 0x10B ? 92 : 108);
    const size_t directoriesAt = directoryCountAt + 4;
    const auto directoryCount = r.u32(directoryCountAt);

    const size_t sectionsAt = optional + *optionalSize;
    // Section headers follow the optional header, 40 bytes each; one that cannot be read rejects
    // the whole file.
    for (uint16_t i = 0; i < *sectionCount; ++i) {
        const size_t s = sectionsAt + size_t(i) * 40;
        const auto vsize = r.u32(s + 8), vaddr = r.u32(s + 12), rawSize = r.u32(s + 16), rawOffset = r.u32(s + 20);
        if (!vsize || !vaddr || !rawSize || !rawOffset)
            return std::nullopt;
        pe.Sections.push_back({*vaddr, *vsize, *rawOffset, *rawSize});
    }
    // The resource entry is used only when the count lists it and the optional header is long
    // enough to hold the first three entries (24 bytes).
    if (directoryCount && *directoryCount > ResourceDirectoryIndex && *optionalSize >= directoriesAt - optional + 24) {
        const auto rva = r.u32(directoriesAt + ResourceDirectoryIndex * 8);
        const auto size = r.u32(directoriesAt + ResourceDirectoryIndex * 8 + 4);
        if (rva && size && *rva != 0) {
            // The root must map to 16 readable bytes, a directory header; its offset is both the
            // base that every later offset is relative to and the first directory read.
            if (const auto base = pe.FileOffsetOf(*rva, 16))
                pe.ReadResourceDirectory(*base, *base, 0, uint16_t(0), uint16_t(0));
        }
    }
    return pe;
}

std::optional<size_t> PeFile::FileOffsetOf(uint32_t rva, uint32_t size) const
{
    // A section covers the larger of its virtual and raw sizes, and the first section that covers
    // rva decides; bytes past its raw data give nothing rather than a later section. Example: rva
    // 0x3010 in a section at 0x3000 with raw data at 0x400 and a raw size of 0x200 gives offset
    // 0x410 when size is at most 0x1F0.
    for (const Section &s : Sections) {
        const uint32_t extent = std::max(s.VirtualSize, s.RawSize);
        if (rva < s.VirtualAddress || rva - s.VirtualAddress >= extent)
            continue;
        const uint32_t into = rva - s.VirtualAddress;
        // The bytes must lie in the section's data and in the file.
        if (into > s.RawSize || s.RawSize - into < size)
            return std::nullopt;
        const size_t offset = size_t(s.RawOffset) + into;
        if (!ByteReader(*Bytes).has(offset, size))
            return std::nullopt;
        return offset;
    }
    return std::nullopt;
}

ResourceId PeFile::ReadId(size_t base, uint32_t field) const
{
    // With the top bit clear, the field is the number itself. With it set, the low 31 bits are an
    // offset from the resource base to a 16-bit length followed by that many UTF-16 units. An
    // unreadable length or text gives an empty name.
    if (!(field & 0x80000000u))
        return static_cast<uint16_t>(field & 0xFFFF);
    const ByteReader r(*Bytes);
    const size_t at = base + (field & 0x7FFFFFFFu);
    const auto length = r.u16(at);
    if (!length)
        return std::string();
    const auto text = r.bytes(at + 2, size_t(*length) * 2);
    if (!text)
        return std::string();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text->data()), *length).toStdString();
}

void PeFile::ReadResourceDirectory(size_t base, size_t directory, int depth, ResourceId type, ResourceId name)
{
    // The depth test comes first, so only directories within the three levels are marked as read;
    // a directory reached again by any path is skipped.
    if (depth >= MaxResourceDepth || !DirectoriesRead.insert(directory).second)
        return;
    const ByteReader r(*Bytes);
    const auto named = r.u16(directory + 12), ids = r.u16(directory + 14);
    if (!named || !ids)
        return;
    const size_t count = size_t(*named) + *ids;
    for (size_t i = 0; i < count && Resources_.size() < MaxResources && EntriesRead < MaxEntriesRead; ++i) {
        ++EntriesRead;
        const size_t entry = directory + 16 + i * 8;
        const auto idField = r.u32(entry), offsetField = r.u32(entry + 4);
        if (!idField || !offsetField)
            return;
        const ResourceId id = ReadId(base, *idField);
        const bool subdirectory = *offsetField & 0x80000000u;
        const size_t target = base + (*offsetField & 0x7FFFFFFFu);
        // Depth 0 entries give the type and depth 1 entries the name, each passed down; at those
        // levels only subdirectories are followed.
        if (depth < 2) {
            if (subdirectory)
                ReadResourceDirectory(base, target, depth + 1, depth == 0 ? id : type, depth == 1 ? id : name);
            continue;
        }
        if (subdirectory)
            continue;
        // A data entry: where the bytes are (an address in the image) and how many.
        const auto rva = r.u32(target), size = r.u32(target + 4);
        if (!rva || !size)
            continue;
        const auto offset = FileOffsetOf(*rva, *size);
        // The test is a subtraction so that the running total cannot overflow; a resource past the
        // byte cap is skipped, but smaller ones after it may still fit.
        if (!offset || MaxResourceBytes - ResourceBytes < *size)
            continue;
        ResourceBytes += *size;
        PeResource resource;
        resource.Type = type;
        resource.Name = name;
        // The third level's id is the language; a named one becomes 0.
        resource.Language = std::holds_alternative<uint16_t>(id) ? std::get<uint16_t>(id) : 0;
        resource.Data = std::string_view(*Bytes).substr(*offset, *size);
        Resources_.push_back(std::move(resource));
    }
}

const PeResource *PeFile::Find(const ResourceId &type, const std::optional<ResourceId> &name) const
{
    // A linear search in directory order, so the first of any duplicates wins; without a name,
    // every name matches.
    for (const PeResource &r : Resources_)
        if (sameId(r.Type, type) && (!name || sameId(r.Name, *name)))
            return &r;
    return nullptr;
}

} // namespace quillon

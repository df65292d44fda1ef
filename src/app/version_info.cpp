/*
 * Reads the version data of an executable file into a TFileVersionInfo. ReadFileVersionInfo loads
 * the whole file and takes its type name from the MIME database. ReadVersionInfoFromBytes finds
 * the version block in a PE resource or an ELF section, parses it, and fills the string fields
 * through QueryVersionString and the flags and file type from the fixed part. Libraries,
 * unrecognised formats and files without version data give an info that holds only the type name.
 */
#include "app/version_info.h"

#include "app/version.h"

#include "platform/elf_sections.h"
#include "platform/pe_resources.h"

#include <QMimeDatabase>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quillon {

namespace {

// The PE resource type that holds version data.
constexpr uint16_t RT_VERSION = 16;
constexpr size_t MaxTypeName = 80;
// Version data sits near the start of a PE file's resources, but the whole
// file has to be read to find them; larger files are not examined.
constexpr std::streamoff MaxFileSize = 256ll << 20;

std::optional<std::string> readWhole(const std::string &path)
{
    // Opening at the end (ate) lets tellg give the size directly; tellg is negative if that fails.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || size > MaxFileSize)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

// The executable's version block, if it is an executable (not a library).
std::optional<std::string> versionBlockOfExecutable(const std::string &bytes)
{
    // PE is tried before ELF. The result is nullopt for a library or an unrecognised file, an
    // empty string for an executable without version data, or the block itself; the caller treats
    // the first two alike.
    if (auto pe = PeFile::Parse(bytes)) {
        if (pe->IsDll())
            return std::nullopt;
        if (const PeResource *r = pe->Find(RT_VERSION))
            return std::string(r->Data);
        return std::string();
    }
    if (const auto elf = ReadElfFacts(bytes)) {
        if (!elf->IsExecutable)
            return std::nullopt;
        return elf->VersionSection.value_or(std::string());
    }
    return std::nullopt;
}

} // namespace

std::string FileTypeText(uint32_t type, uint32_t subtype)
{
    static const char *const drivers[] = {"Unknown Driver",  "Printer Driver",       "Keyboard Driver",
                                          "Language Driver", "Display Driver",       "Mouse Driver",
                                          "Network Driver",  "System Driver",        "InstallableDriver",
                                          "Sound Driver",    "Communications Driver"};
    static const char *const fonts[] = {"Unknown Font", "Raster Font", "Vector Font", "Truetype Font"};
    // The type and subtype values follow the fixed file info's file-type codes; any subtype past
    // the end of its table, and any other type, gives an empty text.
    switch (type) {
    case 0: return "Unknown";
    case 1: return "Application";
    case 2: return "DLL";
    case 3: return subtype < 11 ? drivers[subtype] : "";
    case 4: return subtype < 4 ? fonts[subtype] : "";
    case 5: {
        char text[48];
        // The subtype is printed as eight hex digits, so 31 gives 0000001F.
        std::snprintf(text, sizeof text, "Virtual Defice Identifier = %08X", subtype);
        return text;
    }
    case 7: return "Static-link Library";
    default: return "";
    }
}

std::string QueryVersionString(const VersionResource &data, const std::string &key)
{
    const auto translation = data.FirstTranslation();
    if (!translation)
        return {};
    char path[512];
    // Only the first translation is used. Its low half comes first and its high half second, so
    // 0x04B00409 gives the path segment "040904B0".
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%.4X%.4X\\%s", *translation & 0xFFFF, *translation >> 16,
                  key.c_str());
    return data.QueryValue(path).value_or(std::string());
}

TFileVersionInfo ReadVersionInfoFromBytes(const std::string &bytes, const std::string &typeName)
{
    TFileVersionInfo info;
    // Set before any parsing, so the type name is returned even when the file has no version data.
    info.TypeName = typeName.substr(0, MaxTypeName);
    const auto block = versionBlockOfExecutable(bytes);
    if (!block || block->empty())
        return info;
    const auto data = VersionResource::Parse(*block);
    if (!data)
        return info;
    if (data->FirstTranslation()) {
        // The fields and keys are parallel arrays; an entry in one must match the same position in
        // the other.
        std::string *fields[] = {&info.CompanyName,      &info.FileDescription, &info.FileVersion,
                                 &info.InternalName,     &info.LegalCopyRight,  &info.LegalTradeMarks,
                                 &info.OriginalFileName, &info.ProductName,     &info.ProductVersion,
                                 &info.Comments,         &info.SpecialBuild,    &info.PrivateBuild};
        const char *const keys[] = {"CompanyName",    "FileDescription", "FileVersion",      "InternalName",
                                    "LegalCopyRight", "LegalTradeMarks", "OriginalFileName", "ProductName",
                                    "ProductVersion", "Comments",        "SpecialBuild",     "PrivateBuild"};
        for (size_t i = 0; i < 12; ++i)
            *fields[i] = QueryVersionString(*data, keys[i]);
    }
    if (const auto fixed = data->Fixed()) {
        // A bit counts only when it is set in both the mask and the flags: mask 0x3F with flags
        // 0x21 gives IsDebug and IsSpecialBuild.
        auto flag = [&](uint32_t bit) { return (fixed->FileFlagsMask & fixed->FileFlags & bit) == bit; };
        info.IsDebug = flag(0x01);
        info.IsPreRelease = flag(0x02);
        info.IsPatched = flag(0x04);
        info.IsPrivateBuild = flag(0x08);
        info.IsInfoInferred = flag(0x10);
        info.IsSpecialBuild = flag(0x20);
        info.FileType = FileTypeText(fixed->FileType, fixed->FileSubtype);
    }
    return info;
}

TFileVersionInfo ReadFileVersionInfo(const std::string &path)
{
    const auto bytes = readWhole(path);
    // An unreadable file, or one over 256 MiB, gives an empty info, without even a type name.
    if (!bytes)
        return {};
    const QString typeName = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).comment();
    return ReadVersionInfoFromBytes(*bytes, typeName.toStdString());
}

std::string VersionText(const std::string &program)
{
    return program + " " QUILLON_VERSION "\n"
                     "Copyright (C) 2026 The Quillon developers\n"
                     "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace quillon

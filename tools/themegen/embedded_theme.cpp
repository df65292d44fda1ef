/*
 * Exposes the theme streams and bitmap resources built into the program as string views over the
 * generated byte arrays, so nothing is copied.
 */
#include "embedded_theme.h"

namespace quillon {

std::string_view EmbeddedThemeStream()
{
    return std::string_view(reinterpret_cast<const char *>(QuillonThemeStream), QuillonThemeStreamSize);
}

std::string_view EmbeddedDarkThemeStream()
{
    return std::string_view(reinterpret_cast<const char *>(QuillonDarkThemeStream), QuillonDarkThemeStreamSize);
}

std::string_view EmbeddedBitmapResource(std::string_view name)
{
    // Scans the table up to its null-name end marker, compares each name exactly and returns the
    // first match.
    for (const EmbeddedResource *r = QuillonBitmapResources; r->Name; ++r)
        if (name == r->Name)
            return std::string_view(reinterpret_cast<const char *>(r->Data), r->Size);
    return {};
}

} // namespace quillon

#pragma once
// The types of file the window's open and save dialogs offer.

#include "dialogs/te_file_dialog.h"

#include <vector>

namespace quillon {

// A type of file: description and patterns, untranslated.
struct FileFilter {
    const char *Description;
    const char *Patterns;
};
// The Add File dialog's types, in order.
extern const FileFilter AddFileFilters[8];
// "File List(*.lst)", the list dialogs' one type.
extern const FileFilter ListFileFilter;
// Theme → Other…: visual styles and themes, then every file.
extern const FileFilter ThemeFileFilters[2];

// The types as the dialog shows them, translated.
std::vector<TteFileFilter> TranslatedFilters(const FileFilter *filters, size_t count);
template <size_t N> std::vector<TteFileFilter> TranslatedFilters(const FileFilter (&filters)[N])
{
    return TranslatedFilters(filters, N);
}

} // namespace quillon

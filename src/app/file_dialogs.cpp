/*
 * Holds the untranslated type tables that the header declares and turns them into what a file
 * dialog shows. Each description is marked with QT_TRANSLATE_NOOP, so the translation tools
 * collect it while the table keeps the English text. TranslatedFilters looks each description up
 * in the "Window" context whenever it is called, so the dialog shows the language in force at that
 * moment.
 */
#include "app/file_dialogs.h"

#include "platform/translation.h"

namespace quillon {

// Entry 0's patterns are those of entries 1 to 7 together, so the dialog's first choice shows
// every supported video file. Patterns are separated by semicolons.
const FileFilter AddFileFilters[8] = {
    {QT_TRANSLATE_NOOP("Window", "Supported Files"),
     "*.rm;*.rmvb;*.avi;*.mpg;*.mpeg;*.vob;*.wmv;*.wma;*.asf;*.mov;*.qt;*.3gp;*.3g2;*.m2v;*m4v;*.mp4;"
     "*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv"},
    {QT_TRANSLATE_NOOP("Window", "Real Media Files(*.rm;*.rmvb)"), "*.rm;*.rmvb"},
    {QT_TRANSLATE_NOOP("Window", "AVI Files(*.avi)"), "*.avi"},
    {QT_TRANSLATE_NOOP("Window", "MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)"),
     "*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4"},
    {QT_TRANSLATE_NOOP("Window", "Windows Media Files(*.wmv;*.wma;*.asf)"), "*.wmv;*.wma;*.asf"},
    {QT_TRANSLATE_NOOP("Window", "QuickTime Files(*.mov;*.qt)"), "*.mov;*.qt"},
    {QT_TRANSLATE_NOOP("Window", "3GP Files(*.3gp;*.3g2)"), "*.3gp;*.3g2"},
    {QT_TRANSLATE_NOOP("Window", "Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)"),
     "*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv"},
};

const FileFilter ListFileFilter = {QT_TRANSLATE_NOOP("Window", "File List(*.lst)"), "*.lst"};

const FileFilter ThemeFileFilters[2] = {
    {QT_TRANSLATE_NOOP("Window", "Visual styles and themes (*.msstyles *.theme)"), "*.msstyles;*.theme"},
    {QT_TRANSLATE_NOOP("Window", "All files (*)"), "*"},
};

// Gives one translated filter per table entry, in the table's order; a count of 0 gives an empty
// vector.
std::vector<TteFileFilter> TranslatedFilters(const FileFilter *filters, size_t count)
{
    std::vector<TteFileFilter> translated;
    for (size_t i = 0; i < count; ++i)
        translated.push_back({QTr("Window", filters[i].Description), filters[i].Patterns});
    return translated;
}

} // namespace quillon

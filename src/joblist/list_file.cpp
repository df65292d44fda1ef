/*
 * Writes and reads list files. ListFileText builds the header and CR LF lines. SaveListFile first
 * refuses a path that is one of the listed sources, then writes by replacing. ReadListFile loads
 * the file's bytes whole, and ListFileSources splits them into the paths to add.
 */
#include "joblist/list_file.h"

#include "platform/file_system.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace quillon {

std::string ListFileText(const std::vector<std::string> &sources)
{
    std::string text = std::string(ListFileHeader) + "\r\n";
    for (const std::string &s : sources)
        text += s + "\r\n";
    return text;
}

bool SaveListFile(const std::string &path, const std::vector<std::string> &sources)
{
    // This is checked before anything is written, so a save never overwrites a source it names.
    if (ListWouldReplaceASource(path, sources))
        return false;
    return WriteFileReplacing(path, ListFileText(sources));
}

bool ListWouldReplaceASource(const std::string &path, const std::vector<std::string> &sources)
{
    for (const std::string &s : sources)
        if (SameFile(path, s))
            return true;
    return false;
}

bool IsOurListFile(const std::string &path)
{
    if (!RegularFileExists(path))
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string head(std::string_view(ListFileHeader).size(), '\0');
    // A file shorter than the header fails the read and gives false. Only the header's bytes are
    // compared, so the rest of the first line is not checked.
    return in.read(head.data(), static_cast<std::streamsize>(head.size())) && head == ListFileHeader;
}

std::vector<std::string> ListFileSources(const std::string &text)
{
    std::vector<std::string> sources;
    // With no Ctrl+Z, find gives npos, and min makes the end the text's size.
    const size_t end = std::min(text.find('\x1A'), text.size());
    size_t start = 0;
    while (start < end) {
        size_t lf = text.find('\n', start);
        // A last line without an LF ends at end.
        if (lf == std::string::npos || lf > end)
            lf = end;
        std::string line = text.substr(start, lf - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            sources.push_back(line);
        // Past the last LF, start goes beyond end and the loop stops.
        start = lf + 1;
    }
    return sources;
}

std::optional<std::string> ReadListFile(const std::string &path)
{
    if (!FileExists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Only a read error on the file counts as a failure here; an empty file gives an empty text.
    if (in.bad())
        return std::nullopt;
    return text.str();
}

} // namespace quillon

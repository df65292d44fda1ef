#pragma once
// A file every result line is appended to as well, which several runs at
// once (a job array's tasks, hosts sharing a folder) may share: each line is
// written whole, under a lock of the whole file that network file systems
// honour too (a POSIX record lock), and nothing before it is ever truncated,
// so a task that is run again keeps its first attempt's lines.

#include <string>

namespace quillon::cli {

class ResultsFile {
public:
    ResultsFile() = default;
    ResultsFile(const ResultsFile &) = delete;
    ResultsFile &operator=(const ResultsFile &) = delete;
    ~ResultsFile();

    // Opens path for appending (made when missing); false with errno set.
    bool Open(const std::string &path);
    bool IsOpen() const { return Fd >= 0; }
    // Appends a whole line (its line break included); false when the write
    // failed (a full disk), with errno set.
    bool Append(const std::string &line);

private:
    int Fd = -1;
};

} // namespace quillon::cli

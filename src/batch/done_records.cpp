/*
 * Keeps, for each output folder, an append-only file of tab-separated lines recording the outputs
 * that runs have made, so that a later run can tell what is already made and which key owns a
 * name. Refreshed parses only the bytes added since its last read into two maps: records by key,
 * and keys by case-folded name. Find and OwnerOf both go through Refreshed. Record appends one
 * line under a write lock and updates the same maps. Unchanged compares a file with its record.
 */
#include "batch/done_records.h"

#include "platform/partial_files.h"
#include "platform/text_case.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quillon {

namespace {

// Bytes read from each of three places in a source to make its fingerprint.
constexpr size_t Sample = 64 * 1024;
// Lines whose first field differs from this are skipped when read.
constexpr const char Version[] = "1";

std::string hashOf(const std::string &text)
{
    // SHA-256 in hex, cut to its first 32 digits (128 bits).
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
        .toHex()
        .left(32)
        .toStdString();
}

// A field of a record line: no tab, line break or percent sign left in it.
std::string encoded(const std::string &text)
{
    // The listed characters stay as they are; everything else becomes %XX, so a name or options
    // text can never split a line or a field.
    return QByteArray::fromStdString(text).toPercentEncoding(" ()[],.-_'!&+=").toStdString();
}

std::string decoded(const std::string &text) { return QByteArray::fromPercentEncoding(text.c_str()).toStdString(); }

template <class T>
bool readNumber(const std::string &text, T &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" fails because the parse stops before "x", and an
    // empty text fails too.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string recordFile(const std::string &folder) { return folder + "/" + DoneRecords::FileName; }

} // namespace

std::string SourceFingerprint(const std::string &path)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO; anything that is not a regular file gives
    // "".
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The start, the middle and the end: a copy differs nowhere, another
        // recording everywhere.
        const off_t size = st.st_size;
        bytes = FileNameOf(path) + "\n" + std::to_string(size) + "\n";
        // For a 100 KiB file the reads start at 0, 50 KiB and 36 KiB; for a file of 64 KiB or less
        // the last read starts at 0 and repeats the first.
        for (const off_t at : {off_t(0), size / 2, size > off_t(Sample) ? size - off_t(Sample) : off_t(0)}) {
            std::string part(Sample, '\0');
            const ssize_t n = ::pread(fd, part.data(), part.size(), at);
            // A read error gives "" rather than a hash of part of the bytes; a short read near the
            // end just appends fewer bytes.
            if (n < 0) {
                bytes.clear();
                break;
            }
            bytes.append(part, 0, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // "" stands for a source that cannot be read, and no key is made from it.
    return bytes.empty() ? std::string() : hashOf(bytes);
}

std::string DoneRecords::KeyOf(const std::string &fingerprint, const std::string &suffix)
{
    return hashOf(fingerprint + "\n" + suffix);
}

DoneRecords::Folder &DoneRecords::Refreshed(const std::string &folder)
{
    Folder &known = Folders[folder];
    const int fd = ::open(recordFile(folder).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return known;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return known;
    }
    // A file shorter than what was already consumed has been replaced, so the cached maps are
    // dropped.
    if (st.st_size < known.Read) // made anew by someone: read it whole
        known = Folder{};
    std::string text;
    char buffer[65536];
    // Each read continues from the saved offset plus what this call has gathered so far, until end
    // of file or error.
    for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, known.Read + static_cast<off_t>(text.size()))) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    // Whole lines only: another run may be writing the last one now.
    const size_t end = text.rfind('\n');
    if (end == std::string::npos)
        return known;
    // The offset stops after the last newline, so a half-written last line is read again, whole,
    // next time.
    known.Read += static_cast<long long>(end + 1);
    std::istringstream lines(text.substr(0, end + 1));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        // version, key, name, size, seconds, nanoseconds, length, options
        DoneRecord record;
        // A malformed line is skipped silently rather than failing the whole file.
        if (fields.size() != 8 || fields[0] != Version || fields[1].empty())
            continue;
        record.Output = decoded(fields[2]);
        // A name containing '/' is rejected, so a record can only name a file inside its own
        // folder.
        if (record.Output.empty() || record.Output.find('/') != std::string::npos ||
            !readNumber(fields[3], record.Size) || !readNumber(fields[4], record.Seconds) ||
            !readNumber(fields[5], record.Nanoseconds) || !readNumber(fields[6], record.Length))
            continue;
        record.Options = decoded(fields[7]);
        // Later lines override earlier ones with the same name or key, so the newest record wins.
        known.OwnerByName[FoldedCase(record.Output)] = fields[1];
        known.ByKey[fields[1]] = std::move(record);
    }
    return known;
}

std::optional<DoneRecord> DoneRecords::Find(const std::string &folder, const std::string &key)
{
    const Folder &known = Refreshed(folder);
    const auto found = known.ByKey.find(key);
    return found == known.ByKey.end() ? std::nullopt : std::optional<DoneRecord>(found->second);
}

std::string DoneRecords::OwnerOf(const std::string &folder, const std::string &name)
{
    const Folder &known = Refreshed(folder);
    const auto found = known.OwnerByName.find(FoldedCase(name));
    return found == known.OwnerByName.end() ? std::string() : found->second;
}

bool DoneRecords::Unchanged(const std::string &folder, const DoneRecord &record)
{
    struct stat st {};
    // Size and modification time must match to the nanosecond; any rewrite or touch counts as a
    // change.
    return ::stat((folder + "/" + record.Output).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size == record.Size && st.st_mtim.tv_sec == record.Seconds &&
           st.st_mtim.tv_nsec == record.Nanoseconds;
}

bool DoneRecords::Record(const std::string &outputPath, const std::string &key, double length,
                         const std::string &options)
{
    struct stat st {};
    if (::stat(outputPath.c_str(), &st) != 0)
        return false;
    const std::string folder = DirectoryOf(outputPath), name = FileNameOf(outputPath);
    char seconds[32];
    // The length is kept to three decimals; -1 (the whole source) is written as "-1.000".
    std::snprintf(seconds, sizeof seconds, "%.3f", length);
    const std::string line = std::string(Version) + "\t" + key + "\t" + encoded(name) + "\t" +
                             std::to_string(st.st_size) + "\t" + std::to_string(st.st_mtim.tv_sec) + "\t" +
                             std::to_string(st.st_mtim.tv_nsec) + "\t" + seconds + "\t" + encoded(options) + "\n";
    const int fd = ::open(recordFile(folder).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // One whole line among the other runs' (appending alone is not one
    // write on NFS); the lock goes with the descriptor.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // Waits for the lock and retries when a signal interrupts the wait.
    while (::fcntl(fd, F_SETLKW, &whole) != 0 && errno == EINTR) {
    }
    // A short write counts as a failure, and the cached maps are then left as they were.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    if (written) {
        // Read is not advanced here, so the next Refreshed reads this line again and stores the
        // same record.
        Folder &known = Folders[folder];
        known.OwnerByName[FoldedCase(name)] = key;
        DoneRecord record{name, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, length, options};
        known.ByKey[key] = std::move(record);
    }
    return written;
}

} // namespace quillon

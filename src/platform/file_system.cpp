/*
 * Answers questions about paths with stat and lstat, reads and writes whole files, and works out
 * which letter-case spelling a folder actually lists for a name. Writes take one of two routes.
 * CreateNewFile makes the file exclusively and writes it once. WriteFileReplacing writes a
 * temporary file beside the target and renames it over the target. The case questions compare
 * names and resolved folders first, then fall back to reading directory listings; DirectoryOf and
 * ListedName come from the partial-file code. No state is kept between calls.
 */
#include "platform/file_system.h"

#include "platform/partial_files.h"
#include "platform/quillon_error.h"
#include "platform/translation.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon {

// stat follows links, so a dangling link is false, while a fifo or device counts as a file.
bool FileExists(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool RegularFileExists(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat does not follow the last link, so a dangling link still counts as taken.
bool PathTaken(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Both paths are resolved through links, so a link and its target compare as the same file.
bool SameFile(const std::string &a, const std::string &b)
{
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

namespace {

// Empty when the folder cannot be resolved; a bare name resolves its folder as ".".
std::string realFolderOf(const std::string &path)
{
    char *real = ::realpath(DirectoryOf(path).c_str(), nullptr);
    if (!real)
        return {};
    std::string text = real;
    std::free(real);
    return text;
}

std::string nameOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Both names are decoded as UTF-8 and compared by Qt's case-insensitive rule.
bool sameIgnoringCase(const std::string &a, const std::string &b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) == 0;
}

// Whether folder lists name spelled exactly so.
bool listsExactly(const std::string &folder, const std::string &name)
{
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return true; // cannot tell: the name is taken for what it says
    bool found = false;
    while (const dirent *entry = ::readdir(listing))
        if (name == entry->d_name) {
            found = true;
            break;
        }
    ::closedir(listing);
    return found;
}

} // namespace

// Example: candidate "/m/Clip.mp3" and source "/m/clip.mp3". The names match ignoring case and
// lstat finds the candidate. The folders both resolve to "/m" but the names differ, so the listing
// decides: if it holds only "clip.mp3", the result is true. A case-keeping disk holding both files
// lists "Clip.mp3", which gives false.
bool SameFileUnderOtherCase(const std::string &candidate, const std::string &source)
{
    // Asked for every source of a batch: the names first, they cost nothing.
    const std::string name = nameOf(candidate), sourceName = nameOf(source);
    struct stat st {};
    if (!sameIgnoringCase(name, sourceName) || ::lstat(candidate.c_str(), &st) != 0)
        return false;
    const std::string folder = realFolderOf(candidate), sourceFolder = realFolderOf(source);
    // The same real folder with the exact same name is the source's own path, not another spelling
    // of it.
    if (folder.empty() || sourceFolder.empty() || (folder == sourceFolder && name == sourceName) ||
        !sameIgnoringCase(folder, sourceFolder))
        return false;
    // A file system that folds case finds the candidate, but lists only the
    // spelling the file was made with.
    return !listsExactly(folder, name);
}

// Walks the path name by name, respelling each one inside the prefix built so far. A relative path
// starts in ".", and "/" is kept at the front of an absolute one.
std::string ListedSpelling(const std::string &path)
{
    std::string spelled = path.empty() || path[0] != '/' ? "" : "/";
    size_t at = spelled.size();
    while (at < path.size()) {
        const size_t slash = path.find('/', at);
        const std::string name = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        // Empty parts from "//", ".", and ".." are copied as given.
        if (!name.empty() && name != "." && name != "..")
            spelled += ListedName(spelled.empty() ? "." : spelled, name);
        else
            spelled += name;
        if (slash == std::string::npos)
            break;
        spelled += '/';
        at = slash + 1;
    }
    return spelled;
}

int64_t FileSizeOf(const std::string &path)
{
    // The size comes from fstat on the opened descriptor, so a path that cannot be opened gives -1
    // even when it exists.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    const int rc = ::fstat(fd, &st);
    ::close(fd);
    return rc == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

bool DeleteFileAt(const std::string &path)
{
    if (::unlink(path.c_str()) == 0)
        return true;
    // A missing file counts as success; unlink refuses a directory, so that gives false.
    return errno == ENOENT;
}

std::optional<std::string> ReadWholeFile(const std::string &path, uint64_t limit)
{
    // O_NONBLOCK keeps a fifo from blocking the open before the regular-file check rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // The size is checked before the buffer is allocated, and the descriptor is closed before the
    // error is raised.
    if (uint64_t(st.st_size) > limit) {
        ::close(fd);
        RaiseError(Arg(Tr("Platform", "The file %1 is too large (%2 bytes; at most %3)"),
                       {path, std::to_string(st.st_size), std::to_string(limit)}));
    }
    std::string bytes(size_t(st.st_size), '\0');
    size_t done = 0;
    // EINTR is retried; end of file or a read error stops the loop with whatever was read so far.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    ::close(fd);
    bytes.resize(done); // a file that shrank meanwhile gives what was there
    return bytes;
}

bool CreateNewFile(const std::string &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // One write call; anything short of all the bytes counts as failure, and errno is saved before
    // close can change it.
    bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(path.c_str());
        // When the saved errno is 0, EIO is reported.
        errno = error ? error : EIO;
    }
    return written;
}

bool WriteFileReplacing(const std::string &path, const std::string &bytes)
{
    // The temporary name sits in the same folder, so the rename never crosses file systems.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    // Keep the permissions of the file that is replaced; a new file gets the
    // usual ones.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    else {
        // umask can only be read by setting it, so it is set to 0 and restored at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    // close runs even after a failure; fsync comes first so the renamed file already holds its
    // bytes.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool CopyModificationTime(const std::string &from, const std::string &to)
{
    struct stat st {};
    if (::stat(from.c_str(), &st) != 0)
        return false;
    // UTIME_OMIT leaves the access time alone; the modification time keeps its nanoseconds.
    const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    return ::utimensat(AT_FDCWD, to.c_str(), times, 0) == 0;
}

bool MakeDirectories(const std::string &path, unsigned mode)
{
    // The search starts at 1 so a leading "/" does not yield an empty prefix. Example: "a/b/c"
    // makes "a", then "a/b", then "a/b/c".
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return DirectoryExists(path);
    }
}

} // namespace quillon

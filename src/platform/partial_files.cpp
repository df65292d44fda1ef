#include "platform/partial_files.h"

#include "platform/text_case.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <set>

namespace quillon {

namespace {

constexpr const char Mark[] = ".quillon-";
constexpr size_t MarkLength = sizeof Mark - 1;
constexpr size_t RandomLength = 6;
constexpr const char ClaimMark[] = ".quillon-claim";
constexpr size_t ClaimMarkLength = sizeof ClaimMark - 1;
static_assert(HiddenNameOverhead == 1 + ClaimMarkLength);

// The claims this process holds locked. Where locks are record locks of the
// whole process (NFS emulates flock with them), a second open of such a file
// here would get the lock too, and its close would drop the holder's: a sweep
// never opens them.
std::mutex heldMutex;
std::set<std::pair<dev_t, ino_t>> &heldFiles()
{
    static std::set<std::pair<dev_t, ino_t>> held;
    return held;
}

void holdFile(int fd, bool held)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    std::lock_guard lock(heldMutex);
    if (held)
        heldFiles().insert({st.st_dev, st.st_ino});
    else
        heldFiles().erase({st.st_dev, st.st_ino});
}

bool heldHere(const struct stat &st)
{
    std::lock_guard lock(heldMutex);
    return heldFiles().count({st.st_dev, st.st_ino}) > 0;
}

// Locks a file just made at path and makes sure the name still leads to it:
// a sweep may have taken the unlocked file away in the moment between.
bool lockNewFile(int fd, const std::string &path)
{
    if (::flock(fd, LOCK_EX) != 0)
        return true; // a file system without locks: the name is all there is
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

bool isAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string randomPart()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[RandomLength];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No entropy source: time and pid still make collisions unlikely, and
        // O_EXCL makes them harmless.
        unsigned long seed =
            static_cast<unsigned long>(::time(nullptr)) ^ (static_cast<unsigned long>(::getpid()) << 16);
        for (unsigned char &b : bytes)
            b = static_cast<unsigned char>(seed = seed * 6364136223846793005ul + 1442695040888963407ul);
    }
    std::string text;
    for (unsigned char b : bytes)
        text += alphabet[b % (sizeof alphabet - 1)];
    return text;
}

std::string baseNameOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removes the file at name (in dirFd) when no live process holds its lock:
// unlocked means its owner is gone. The name must still lead to the file we
// locked, for a new owner may have taken the name meanwhile.
bool removeIfUnheld(int dirFd, const char *name, int openMode, bool mustBeEmpty)
{
    struct stat before {};
    if (::fstatat(dirFd, name, &before, AT_SYMLINK_NOFOLLOW) != 0 || heldHere(before))
        return false;
    const int fd = ::openat(dirFd, name, openMode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held {};
    struct stat now {};
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
                         (!mustBeEmpty || held.st_size == 0) &&
                         ::fstatat(dirFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == now.st_dev &&
                         held.st_ino == now.st_ino && ::unlinkat(dirFd, name, 0) == 0;
    ::close(fd);
    return removed;
}

} // namespace

std::string DirectoryOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string &path) { return baseNameOf(path); }

bool IsPartialFileName(const std::string &name)
{
    if (name.size() < 1 + MarkLength + RandomLength || name[0] != '.' || name.find('/') != std::string::npos)
        return false;
    const size_t mark = name.rfind(Mark);
    if (mark == std::string::npos || mark == 0 || name.size() - mark - MarkLength < RandomLength)
        return false;
    const size_t random = mark + MarkLength;
    for (size_t i = random; i < random + RandomLength; ++i)
        if (!isAlphanumeric(name[i]))
            return false;
    const size_t rest = random + RandomLength;
    return rest == name.size() || (name[rest] == '.' && name.find('.', rest + 1) == std::string::npos);
}

std::string NamePartialFilesAs(const std::string &text, const std::string &finalPath)
{
    const std::string head = DirectoryOf(finalPath) + "/.";
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, std::max(at + 1, from))) {
        // Names hold blanks and colons too: the name ends after the mark, its
        // random part and the extension.
        const size_t nameStart = at + head.size() - 1;
        const size_t mark = text.find(Mark, nameStart + 1);
        if (mark == std::string::npos || text.find('/', nameStart) < mark)
            continue;
        size_t nameEnd = std::min(mark + MarkLength + RandomLength, text.size());
        if (nameEnd < text.size() && text[nameEnd] == '.')
            while (++nameEnd < text.size() && isAlphanumeric(text[nameEnd])) {
            }
        if (!IsPartialFileName(text.substr(nameStart, nameEnd - nameStart)))
            continue;
        const size_t start = at >= from + 5 && text.compare(at - 5, 5, "file:") == 0 ? at - 5 : at;
        out += text.substr(from, start - from) + finalPath;
        from = nameEnd;
    }
    return out + text.substr(from);
}

PartialFile CreatePartialFile(const std::string &finalPath)
{
    const std::string dir = DirectoryOf(finalPath);
    const std::string name = baseNameOf(finalPath);
    const size_t dot = name.find_last_of('.');
    const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    std::string base = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    // FFmpeg names the file in its report: a control character in it could
    // start a line that passes for a report of its own.
    for (char &c : base)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    // Names are at most NAME_MAX bytes: a long base is cut, the rest must stay.
    const size_t fixed = 1 + MarkLength + RandomLength + extension.size();
    if (fixed > NAME_MAX) {
        errno = ENAMETOOLONG;
        return {};
    }
    if (base.size() > NAME_MAX - fixed)
        base.resize(NAME_MAX - fixed);

    for (int attempt = 0; attempt < 100; ++attempt) {
        PartialFile file;
        file.Path = dir + "/." + base + Mark + randomPart() + extension;
        file.Fd = ::open(file.Path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.Fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        if (!lockNewFile(file.Fd, file.Path)) {
            ::close(file.Fd);
            continue;
        }
        return file;
    }
    errno = EEXIST;
    return {};
}

int SweepStalePartialFiles(const std::string &dir)
{
    DIR *listing = ::opendir(dir.c_str());
    if (!listing)
        return 0;
    const int dirFd = ::dirfd(listing);
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        const bool claim = IsClaimFileName(name);
        if (!claim && !IsPartialFileName(name))
            continue;
        struct stat seen {};
        if (::fstatat(dirFd, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode))
            continue;
        if (removeIfUnheld(dirFd, name.c_str(), O_RDONLY, claim))
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

std::string ClaimFileName(const std::string &finalName)
{
    // One spelling for every spelling of the name: where the file system
    // folds case, "Clip.MP3" and "clip.MP3" are one file, and through FUSE
    // each spelling is a node of its own, whose lock the other never sees
    // (and exFAT's driver dies when a file open under one spelling is
    // removed under another).
    const std::string folded = FoldedCase(finalName);
    return "." + (folded.size() + 1 + ClaimMarkLength <= NAME_MAX ? folded : finalName) + ClaimMark;
}

std::string ListedName(const std::string &dir, const std::string &name)
{
    // Only a name that leads somewhere has a spelling of its own: on a disk
    // that keeps case, "OUT" beside "out" is another folder, or none.
    struct stat st {};
    if (::lstat((dir + "/" + name).c_str(), &st) != 0)
        return name;
    DIR *listing = ::opendir(dir.c_str());
    if (!listing)
        return name;
    std::string listed;
    const std::string folded = FoldedCase(name);
    while (const dirent *entry = ::readdir(listing)) {
        if (name == entry->d_name) {
            listed = name;
            break;
        }
        if (listed.empty() && FoldedCase(entry->d_name) == folded)
            listed = entry->d_name;
    }
    ::closedir(listing);
    return listed.empty() ? name : listed;
}

bool IsClaimFileName(const std::string &name)
{
    return name.size() > 1 + ClaimMarkLength && name[0] == '.' && name.find('/') == std::string::npos &&
           name.compare(name.size() - ClaimMarkLength, ClaimMarkLength, ClaimMark) == 0;
}

bool FileIdentity::operator==(const FileIdentity &o) const
{
    return Device == o.Device && Inode == o.Inode && Size == o.Size && Modified.tv_sec == o.Modified.tv_sec &&
           Modified.tv_nsec == o.Modified.tv_nsec && Changed.tv_sec == o.Changed.tv_sec &&
           Changed.tv_nsec == o.Changed.tv_nsec;
}

FileIdentity IdentityOf(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

Reservation &Reservation::operator=(Reservation &&other) noexcept
{
    if (this != &other) {
        Release();
        Path_ = std::move(other.Path_);
        Claim = std::move(other.Claim);
        Before_ = other.Before_;
        Fd = std::exchange(other.Fd, -1);
        other.Path_.clear();
        other.Claim.clear();
    }
    return *this;
}

bool Reservation::Make(const std::string &path, bool replace)
{
    Release();
    const std::string dir = DirectoryOf(path);
    const std::string claim = dir + "/" + ClaimFileName(baseNameOf(path));
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        fd = ::open(claim.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // A claim that no live run holds is what a dead one left.
            if (errno != EEXIST)
                return false;
            if (removeIfUnheld(AT_FDCWD, claim.c_str(), O_RDONLY, true))
                continue;
            errno = EEXIST;
            return false;
        }
        if (!lockNewFile(fd, claim)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        errno = EEXIST;
        return false;
    }
    holdFile(fd, true);
    Fd = fd;
    Claim = claim;
    Path_ = path;
    // Looked at once the name is ours: no other run of ours can put a file
    // there meanwhile.
    struct stat there {};
    if (::lstat(path.c_str(), &there) == 0) {
        if (!replace || !S_ISREG(there.st_mode)) {
            Release();
            errno = EEXIST;
            return false;
        }
        // The file replaced is named as it is listed: where case folds, it
        // may be open under that spelling, and a rename over it under
        // another takes exFAT's driver down.
        Path_ = dir + "/" + ListedName(dir, baseNameOf(path));
        Before_ = IdentityOf(Path_);
    } else if (errno != ENOENT) {
        const int error = errno;
        Release();
        errno = error;
        return false;
    }
    return true;
}

void Reservation::Release()
{
    if (Fd >= 0) {
        // Unlinked while still locked, so that no other run takes it for stale
        // and removes a claim made after it.
        struct stat held {};
        struct stat named {};
        if (::fstat(Fd, &held) == 0 && ::lstat(Claim.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            ::unlink(Claim.c_str());
        holdFile(Fd, false);
        ::close(Fd);
    }
    Fd = -1;
    Path_.clear();
    Claim.clear();
    Before_ = {};
}

int InstallPartialFile(const std::string &partialPath, const std::string &finalPath, bool replace)
{
    struct stat there {};
    const bool taken = ::lstat(finalPath.c_str(), &there) == 0;
    if (!taken && errno != ENOENT)
        return errno;
    if (taken && (!replace || !S_ISREG(there.st_mode)))
        return EEXIST;
    if (taken) {
        // rename replaces in one step: the old output is there until the new one is.
        if (::rename(partialPath.c_str(), finalPath.c_str()) != 0)
            return errno;
    } else if (::renameat2(AT_FDCWD, partialPath.c_str(), AT_FDCWD, finalPath.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST || (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP))
            return errno;
        // A file system without the exclusive rename: a hard link never
        // replaces either. Without links too (exFAT, FAT), the name's claim
        // keeps our own runs away, and the look just before is the rest.
        if (::link(partialPath.c_str(), finalPath.c_str()) == 0) {
            ::unlink(partialPath.c_str());
        } else if (errno == EEXIST) {
            return EEXIST;
        } else if (::lstat(finalPath.c_str(), &there) == 0) {
            return EEXIST;
        } else if (::rename(partialPath.c_str(), finalPath.c_str()) != 0) {
            return errno;
        }
    }
    // The new name survives a power cut only once the folder is on disk too.
    const int dirFd = ::open(DirectoryOf(finalPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return 0;
}

} // namespace quillon

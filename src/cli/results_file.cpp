#include "cli/results_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quillon::cli {

ResultsFile::~ResultsFile()
{
    if (Fd >= 0)
        ::close(Fd);
}

bool ResultsFile::Open(const std::string &path)
{
    Fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    return Fd >= 0;
}

bool ResultsFile::Append(const std::string &line)
{
    if (Fd < 0)
        return false;
    // The lock makes the line one write among the other writers' even where
    // appending is not atomic (NFS); it ends when the descriptor is closed
    // or unlocked, so a killed run holds nothing.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (::fcntl(Fd, F_SETLKW, &whole) != 0)
        if (errno != EINTR)
            break; // a file system without locks: appending is all there is
    bool ok = true;
    for (size_t done = 0; ok && done < line.size();) {
        const ssize_t n = ::write(Fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = ::fdatasync(Fd) == 0 && ok;
    const int error = errno;
    whole.l_type = F_UNLCK;
    ::fcntl(Fd, F_SETLK, &whole);
    errno = error;
    return ok;
}

} // namespace quillon::cli

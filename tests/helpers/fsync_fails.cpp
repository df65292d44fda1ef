// Loaded with LD_PRELOAD: fsync reports an I/O error, as NFS or a full quota
// can report a write that failed only when the data is flushed.
#include <cerrno>

extern "C" int fsync(int)
{
    errno = EIO;
    return -1;
}

extern "C" int fdatasync(int fd) { return fsync(fd); }

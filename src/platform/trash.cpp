/*
 * Moves a file or folder into a freedesktop.org-style trash. MoveToTrash resolves the item's
 * parent to a real path, then picks a trash folder by comparing devices: the home trash when the
 * item shares the data folder's file system, otherwise a trash at the top of the item's own file
 * system. It claims a free name by creating the .trashinfo record exclusively, and only then
 * renames the item into files/. The helpers share no state, and each failure is reported as the
 * system's error text.
 */
#include "platform/trash.h"

#include "platform/file_system.h"
#include "platform/partial_files.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon {

namespace {

// HOME when it is set and non-empty, else the password database's entry for the current user; ""
// when neither gives a folder.
std::string homeFolder()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    const passwd *user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// The device of path, or of the nearest folder above it that exists.
bool deviceOf(std::string path, dev_t &device)
{
    struct stat st {};
    // Walks upward because the data folder may not exist yet (MakeDirectories creates it later).
    // For example, a missing ~/.local/share falls back to ~/.local, then to ~. "/" turns into "",
    // which ends the loop.
    while (!path.empty()) {
        if (::stat(path.c_str(), &st) == 0) {
            device = st.st_dev;
            return true;
        }
        path = path == "/" ? "" : DirectoryOf(path);
    }
    return false;
}

// The top folder of the file system that holds folder (a real path).
std::string topOf(const std::string &folder)
{
    // Climbs while the parent is on the same device, so the result is the mount point. For
    // example, with a volume mounted at /media/usb, /media/usb/docs stops at /media/usb, because
    // /media lies on another device.
    struct stat here {};
    if (::stat(folder.c_str(), &here) != 0)
        return {};
    std::string top = folder;
    while (top != "/") {
        const std::string up = DirectoryOf(top);
        struct stat above {};
        if (::stat(up.c_str(), &above) != 0 || above.st_dev != here.st_dev)
            break;
        top = up;
    }
    return top;
}

bool makeFolder(const std::string &path)
{
    // Mode 0700. A folder that already exists counts as success; an existing non-folder counts as
    // failure.
    return ::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && DirectoryExists(path));
}

// The trash folder (with files/ and info/) for an item in folder on device;
// its paths are recorded relative to top ("" for absolute ones).
bool trashFor(const std::string &folder, dev_t device, std::string &trash, std::string &top)
{
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const std::string home = homeFolder();
    // XDG_DATA_HOME is used only when it is absolute, else home/.local/share. The result is empty
    // without a home folder, which skips the home trash.
    const std::string data = dataHome && *dataHome == '/' ? dataHome : home.empty() ? "" : home + "/.local/share";
    dev_t homeDevice = 0;
    // Same device as the data folder: the home trash, with top cleared so that the record keeps
    // the absolute path.
    if (!data.empty() && deviceOf(data, homeDevice) && homeDevice == device) {
        trash = data + "/Trash";
        top.clear();
        return MakeDirectories(trash, 0700) && makeFolder(trash + "/files") && makeFolder(trash + "/info");
    }
    // Another file system: its trash lives under its top folder, on the same device as the item,
    // so the rename below stays within one file system.
    top = topOf(folder);
    if (top.empty())
        return false;
    const std::string uid = std::to_string(::getuid());
    // The administrator's shared trash: a real folder with the sticky bit.
    struct stat shared {};
    // A top of "/" yields "/.Trash", not "//.Trash".
    const std::string sharedTrash = (top == "/" ? "" : top) + "/.Trash";
    // lstat does not follow a symlink named .Trash. When the per-user folder inside cannot be
    // made, the code falls through to .Trash-uid.
    if (::lstat(sharedTrash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)) {
        trash = sharedTrash + "/" + uid;
        if (makeFolder(trash) && makeFolder(trash + "/files") && makeFolder(trash + "/info"))
            return true;
    }
    trash = (top == "/" ? "" : top) + "/.Trash-" + uid;
    return makeFolder(trash) && makeFolder(trash + "/files") && makeFolder(trash + "/info");
}

std::string deletionDate()
{
    // Local time without a zone, formatted as year-month-dayThour:minute:second.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

} // namespace

std::string MoveToTrash(const std::string &path)
{
    std::string name = path;
    // Trailing slashes are stripped so that "dir/" names dir. A lone "/" is kept; its name comes
    // out empty and is refused as EINVAL below.
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const std::string parent = DirectoryOf(name);
    name = name.substr(name.find_last_of('/') + 1);
    // Only the parent is resolved, so a symlink item is itself trashed, not its target.
    char *real = ::realpath(parent.c_str(), nullptr);
    if (!real)
        return std::strerror(errno);
    const std::string folder = real;
    std::free(real);
    const std::string item = (folder == "/" ? "" : folder) + "/" + name;
    struct stat st {};
    if (name.empty() || name == "." || name == ".." || ::lstat(item.c_str(), &st) != 0)
        return std::strerror(name.empty() || name == "." || name == ".." ? EINVAL : errno);

    std::string trash, top;
    // trashFor can fail without setting errno; EACCES is reported then.
    if (!trashFor(folder, st.st_dev, trash, top))
        return std::strerror(errno ? errno : EACCES);
    // The record first, made exclusively: its name is the item's in the trash.
    const std::string recorded = top.empty() ? item : item.substr(top == "/" ? 1 : top.size() + 1);
    // The percent-encoding keeps slashes and escapes everything else.
    const std::string record = "[Trash Info]\nPath=" +
                               QByteArray::fromStdString(recorded).toPercentEncoding("/").toStdString() +
                               "\nDeletionDate=" + deletionDate() + "\n";
    // Candidates are name, then name.2 through name.9999; when all are taken, EEXIST is reported.
    for (int n = 1; n < 10000; ++n) {
        const std::string trashed = n == 1 ? name : name + "." + std::to_string(n);
        const std::string info = trash + "/info/" + trashed + ".trashinfo";
        // An existing record means the name is taken, so the next candidate is tried. Any other
        // failure stops here, before the item is touched.
        if (!CreateNewFile(info, record)) {
            if (errno == EEXIST)
                continue;
            return std::strerror(errno);
        }
        const std::string into = trash + "/files/" + trashed;
        if (PathTaken(into)) { // a record lost its item: keep clear of both
            ::unlink(info.c_str());
            continue;
        }
        // On failure the record is removed, so no record is left without its item.
        if (::rename(item.c_str(), into.c_str()) != 0) {
            const int error = errno;
            ::unlink(info.c_str());
            return std::strerror(error);
        }
        // An empty string means the item is in the trash.
        return {};
    }
    return std::strerror(EEXIST);
}

} // namespace quillon

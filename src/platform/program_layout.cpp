/*
 * Locates the converter launcher, the settings file and the manual for a program in a given
 * folder. LayoutOf builds the launcher paths to try from the program's folder and the installed
 * folders, then takes the first executable one. Whether that one is the path beside the program
 * decides where the settings live, with the home and configuration folder lookups feeding that
 * choice.
 */
#include "platform/program_layout.h"

#include "platform/translation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#ifndef QUILLON_LIBEXEC_DIR
// Defaults used when the build names no launcher folder.
#define QUILLON_LIBEXEC_DIR "/usr/local/libexec/quillon"
#define QUILLON_LIBEXEC_FROM_BIN "../libexec/quillon"
#endif

namespace quillon {

namespace {

std::string withSeparator(std::string dir)
{
    // An empty folder stays empty instead of becoming "/".
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

} // namespace

std::vector<std::string> InstalledLauncherDirs(const std::string &programDir)
{
    // Example: "/opt/q/bin/" gives "/opt/q/bin/../libexec/quillon/" first; the text is not
    // normalized.
    return {withSeparator(programDir + QUILLON_LIBEXEC_FROM_BIN), withSeparator(QUILLON_LIBEXEC_DIR)};
}

std::string UserHomeDir()
{
    // HOME may be unset (a service, "env -i", su without -l): the password
    // database still knows the user's home.
    if (const char *home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit, hence the fallback size; a lookup that fails, or a
    // home that is not absolute, gives "".
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{}, *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::string UserConfigDir()
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return withSeparator(config) + "quillon/";
    const std::string home = UserHomeDir();
    return home.empty() ? std::string() : withSeparator(home) + ".config/quillon/";
}

ProgramLayout LayoutOf(const std::string &programDir)
{
    return LayoutOf(programDir, InstalledLauncherDirs(programDir));
}

ProgramLayout LayoutOf(const std::string &programDir, const std::vector<std::string> &installedLauncherDirs)
{
    ProgramLayout layout;
    layout.Tried = {programDir + LauncherName};
    for (const std::string &dir : installedLauncherDirs) {
        const std::string candidate = withSeparator(dir) + LauncherName;
        // Duplicates are compared as text, so one place spelled two ways is tried twice.
        if (std::find(layout.Tried.begin(), layout.Tried.end(), candidate) == layout.Tried.end())
            layout.Tried.push_back(candidate);
    }
    // When nothing is executable, Launcher stays the first path, so Found is false while Portable
    // is true.
    layout.Launcher = layout.Tried.front();
    for (const std::string &candidate : layout.Tried)
        if (::access(candidate.c_str(), X_OK) == 0) {
            layout.Launcher = candidate;
            layout.Found = true;
            break;
        }
    // Without a launcher anywhere the program is a loose copy: it keeps
    // everything beside itself, as it always did.
    layout.Portable = layout.Launcher == layout.Tried.front();
    // An installed program never writes beside itself: without a home it
    // keeps no settings.
    const std::string config = UserConfigDir();
    layout.Settings = layout.Portable ? programDir + SettingsName : config.empty() ? std::string() : config + SettingsName;
    return layout;
}

std::string ManualFile(const std::string &programDir)
{
    // The first readable manual wins; lexically_normal removes ".." steps, so "a/bin/../doc/"
    // becomes "a/doc/".
    for (const std::string &dir :
         {programDir + "doc/", withSeparator(programDir + QUILLON_DOC_FROM_BIN), withSeparator(QUILLON_DOC_DIR)})
        if (::access((dir + "manual.html").c_str(), R_OK) == 0)
            return std::filesystem::path(dir + "manual.html").lexically_normal().string();
    return {};
}

std::string LauncherMissingText(const ProgramLayout &layout, int error)
{
    std::string places;
    // One place stands alone; more are joined with commas and " or " before the last, as in "a, b
    // or c".
    for (size_t i = 0; i < layout.Tried.size(); ++i)
        places += (i == 0 ? "" : i + 1 == layout.Tried.size() ? Tr("Platform", " or ") : ", ") + layout.Tried[i];
    return Arg(Tr("Platform", "The converter launcher %1 could not be run from %2: %3"),
               {LauncherName, places, std::strerror(error)});
}

} // namespace quillon

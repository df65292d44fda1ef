/*
 * Tests how the program finds its converter launcher and its settings file. A launcher beside the
 * program makes it portable, with settings kept beside it. Otherwise the first installed launcher
 * folder that holds a launcher is used, and settings go under an absolute XDG_CONFIG_HOME or under
 * the user's home. The file also covers the error text naming every place tried, and the
 * translation helpers that fill placeholders.
 */
#include "platform/program_layout.h"
#include "platform/translation.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <unistd.h>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

// A program folder and an installed launcher folder, either holding a launcher.
struct Layout {
    // Three separate scratch folders. The Dir helpers add the trailing slash that LayoutOf and its
    // folder list are given.
    ScratchDir bin, libexec, home;
    std::string binDir() const { return bin.path().string() + "/"; }
    std::string libexecDir() const { return libexec.path().string() + "/"; }
    // The launcher only needs to exist as a script; its body exits at once.
    void launcherIn(const ScratchDir &dir) const { WriteScript(dir.file(LauncherName), "exit 0\n"); }
};

} // namespace

TEST(ProgramLayout, APortableProgramKeepsEverythingBesideItself)
{
    Layout l;
    l.launcherIn(l.bin);
    l.launcherIn(l.libexec);
    // Both folders hold a launcher, and the one beside the program wins.
    const ProgramLayout p = LayoutOf(l.binDir(), {l.libexecDir()});
    EXPECT_TRUE(p.Found && p.Portable);
    EXPECT_EQ(p.Launcher, l.bin.file(LauncherName));
    EXPECT_EQ(p.Settings, l.bin.file(SettingsName));
}

TEST(ProgramLayout, AnInstalledProgramKeepsItsSettingsInTheUsersConfigurationFolder)
{
    Layout l;
    l.launcherIn(l.libexec);
    ScopedEnv home("HOME", l.home.path().string());
    // XDG_CONFIG_HOME counts only when it is an absolute path. An empty or relative value falls
    // back to HOME/.config.
    const std::pair<const char *, std::string> cases[] = {
        {"/elsewhere/config", "/elsewhere/config/quillon/strings.ini"},
        {"", l.home.file(".config/quillon/strings.ini")},
        {"relative/config", l.home.file(".config/quillon/strings.ini")}, // not absolute: ignored
    };
    for (const auto &[config, settings] : cases) {
        ScopedEnv xdg("XDG_CONFIG_HOME", config);
        // "/nowhere/" holds no launcher, so the search moves on to the next folder.
        const ProgramLayout p = LayoutOf(l.binDir(), {"/nowhere/", l.libexecDir()});
        EXPECT_TRUE(p.Found);
        EXPECT_FALSE(p.Portable);
        EXPECT_EQ(p.Launcher, l.libexec.file(LauncherName));
        EXPECT_EQ(p.Settings, settings) << config;
    }
}

// Without HOME (a service, "env -i") the password database names the home;
// an installed program never falls back to the folder it is installed in.
TEST(ProgramLayout, WithoutHomeThePasswordDatabaseNamesIt)
{
    Layout l;
    l.launcherIn(l.libexec);
    ScopedEnv xdg("XDG_CONFIG_HOME", "");
    const std::string passwdHome = getpwuid(getuid())->pw_dir;
    for (const char *home : {"", "relative/home"}) {
        ScopedEnv unsetHome("HOME", home);
        // The empty case removes HOME entirely, while the relative case sets a HOME that must be
        // ignored. Both must end at the password database's home.
        if (!*home)
            unsetenv("HOME");
        EXPECT_EQ(UserHomeDir(), passwdHome) << home;
        const ProgramLayout p = LayoutOf(l.binDir(), {l.libexecDir()});
        // The slash check keeps a home of "/" from producing a doubled slash.
        EXPECT_EQ(p.Settings, passwdHome + (passwdHome.back() == '/' ? "" : "/") + ".config/quillon/strings.ini")
            << home;
        EXPECT_NE(p.Settings.rfind(l.binDir(), 0), 0u) << "never beside the installed program";
    }
}

TEST(ProgramLayout, NoLauncherAnywhereNamesEveryPlaceTried)
{
    Layout l;
    // libexec is listed twice but appears once in Tried, so repeated places are tried only once.
    const ProgramLayout p = LayoutOf(l.binDir(), {l.libexecDir(), l.libexecDir()});
    EXPECT_FALSE(p.Found);
    EXPECT_EQ(p.Tried, (std::vector<std::string>{l.bin.file(LauncherName), l.libexec.file(LauncherName)}));
    // The message joins every tried path with "or" and ends in the system text for ENOENT.
    EXPECT_EQ(LauncherMissingText(p, ENOENT), "The converter launcher videoenc.dll could not be run from " +
                                                  l.bin.file(LauncherName) + " or " + l.libexec.file(LauncherName) +
                                                  ": No such file or directory");
}

TEST(ProgramLayout, AnInstallationFindsItsLauncherRelativeToItself)
{
    // Two folders come back, and the first is libexec/quillon next to bin, reached through "..".
    const std::vector<std::string> dirs = InstalledLauncherDirs("/opt/q/bin/");
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_EQ(dirs[0], "/opt/q/bin/../libexec/quillon/");
}

TEST(Translation, PlaceholdersAreFilledInOnePass)
{
    // Filling happens in one pass: the "%2" inside the substituted argument is not filled again.
    EXPECT_EQ(Arg("Unsupported or bad video file: %1!", {"/v/a %2.avi"}),
              "Unsupported or bad video file: /v/a %2.avi!");
    // Numbers may appear in any order. "100%" is not a placeholder, and %3, which has no argument,
    // stays as written.
    EXPECT_EQ(Arg("%2 before %1, 100%, %3", {"one", "two"}), "two before one, 100%, %3");
    // Without a translation a text is itself.
    EXPECT_EQ(Tr("Batch", "Ready"), "Ready");
}

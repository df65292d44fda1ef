/*
 * Checks ParseWindowArguments, which sorts a command line into an Action, a list of files, an
 * error text, and the display and platform values meant for the Qt toolkit. It also checks that
 * AbsoluteLocalPath turns file URLs of this machine into plain paths, and that NoDisplayReason
 * gives a reason when no display can be used.
 */
#include "app/single_instance.h"
#include "app/window_arguments.h"

#include <gtest/gtest.h>

using namespace quillon;
using Action = WindowArguments::Action;

TEST(WindowArguments, OursTheToolkitsAndFiles)
{
    // Empty strings in error, display and platform mean that none is expected.
    struct Case {
        std::vector<std::string> args;
        Action what;
        std::vector<std::string> files;
        const char *error, *display, *platform;
    } cases[] = {
        {{"a.mp4", "b c.avi"}, Action::Open, {"a.mp4", "b c.avi"}, "", "", ""},
        {{"--help", "x"}, Action::Help, {"x"}, "", "", ""},
        {{"x", "-h"}, Action::Help, {"x"}, "", "", ""},
        {{"--version"}, Action::Version, {}, "", "", ""},
        {{"--bogus", "a"}, Action::UsageError, {"a"}, "unknown option --bogus (see --help)", "", ""},
        {{"-v"}, Action::UsageError, {}, "unknown option -v (see --help)", "", ""},
        {{"--bogus", "--help"}, Action::Help, {}, "", "", ""},
        // The toolkit's options, with one dash or two, their values apart or after "=".
        {{"-display", ":1", "a"}, Action::Open, {"a"}, "", ":1", ""},
        {{"--platform=offscreen", "-reverse", "-style", "Fusion", "a"}, Action::Open, {"a"}, "", "", "offscreen"},
        {{"-display"}, Action::UsageError, {}, "-display needs a value", "", ""},
        // "--" ends the options; "-" alone is a name.
        {{"--", "--help", "-display"}, Action::Open, {"--help", "-display"}, "", "", ""},
        {{"-"}, Action::Open, {"-"}, "", "", ""},
    };
    // Help wins over an unknown option placed before it, and an unknown option still keeps the
    // files that follow it; a value-taking toolkit option at the end of the line is an error.
    for (const Case &c : cases) {
        const WindowArguments p = ParseWindowArguments(c.args);
        // The printed argument list labels any failed expectation with the command line that
        // caused it.
        const std::string line = ::testing::PrintToString(c.args);
        EXPECT_EQ(p.What, c.what) << line;
        EXPECT_EQ(p.Files, c.files) << line;
        EXPECT_EQ(p.Error, c.error) << line;
        EXPECT_EQ(p.Display, c.display) << line;
        EXPECT_EQ(p.Platform, c.platform) << line;
    }
}

TEST(WindowArguments, FileUrlsOfThisMachineArePaths)
{
    // Percent escapes are decoded, and the host may be empty or "localhost" in any case; a plain
    // path passes through unchanged.
    EXPECT_EQ(AbsoluteLocalPath("file:///home/a/b%20c.mp4"), "/home/a/b c.mp4");
    EXPECT_EQ(AbsoluteLocalPath("file://localhost/home/a/b.mp4"), "/home/a/b.mp4");
    EXPECT_EQ(AbsoluteLocalPath("FILE://LocalHost/x.avi"), "/x.avi");
    EXPECT_EQ(AbsoluteLocalPath("/plain/path.mp4"), "/plain/path.mp4");
}

// No display named, or one that cannot be reached: a reason, before the
// toolkit would abort.
TEST(WindowArguments, NoDisplayIsSaidNotAborted)
{
    // All three variables are saved, so the test can clear them and put them back afterwards.
    const char *display = std::getenv("DISPLAY"), *platform = std::getenv("QT_QPA_PLATFORM"),
               *wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string saved[] = {display ? display : "", platform ? platform : "", wayland ? wayland : ""};
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    // With nothing set and no -display given, the reason mentions "no display"; a display that is
    // named but unreachable is reported by its name.
    EXPECT_NE(NoDisplayReason(ParseWindowArguments({})).find("no display"), std::string::npos);
    EXPECT_NE(NoDisplayReason(ParseWindowArguments({"-display", ":4711"})).find("cannot open the display :4711"),
              std::string::npos);
    // The offscreen platform needs no display, so the reason is empty.
    EXPECT_EQ(NoDisplayReason(ParseWindowArguments({"-platform", "offscreen"})), "");
    const char *names[] = {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    // Only values that were non-empty are restored; a variable that was unset or empty stays
    // unset.
    for (int i = 0; i < 3; ++i)
        if (!saved[i].empty())
            setenv(names[i], saved[i].c_str(), 1);
}

// Sources coming into the window's list: many at once from the command line,
// probed several to a converter run; a drop that is being read while the
// user presses Extract or closes the window.

#include "support/test_support.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include "skin/controls/te_extctrls.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <filesystem>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

// A converter that notes each of its starts in log, then is FFmpeg.
std::string NotingFfmpeg(const ScratchDir &dir, const std::string &log)
{
    const std::string path = dir.file("noting.sh");
    WriteScript(path, "echo start >> '" + log + "'\nexec ffmpeg \"$@\"\n");
    return path;
}

int LinesOf(const std::string &path)
{
    const std::string text = ReadFile(path);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

// A few hundred sources on the command line: every good one in the list in
// the order given, every bad one said in its turn, and far fewer converter
// starts than sources.
TEST_F(Window, HundredsOfSourcesFromTheCommandLineAreProbedTogetherInTheirOrder)
{
    ScratchDir tools;
    const std::string log = tools.file("starts");
    ScopedEnv env("QUILLON_FFMPEG", NotingFfmpeg(tools, log));
    const std::string good = source("mp4", "good.mp4");
    std::vector<std::string> arguments, expected, refused;
    for (int i = 0; i < 300; ++i) {
        // Names a report could be mistaken for, or that need the launcher,
        // among the plain ones.
        const std::string name = i == 40    ? "Input #1, quoted \"name\".mp4"
                                 : i == 41  ? "-dash.mp4"
                                 : i == 150 ? "line\nbreak.mp4"
                                            : std::string("clip").append(std::to_string(i)).append(".mp4");
        const std::string path = sources.file(name);
        fs::create_hard_link(good, path);
        arguments.push_back(path);
        expected.push_back(path);
        if (i == 99 || i == 200) {
            arguments.push_back(source("text", std::string("bad").append(std::to_string(i)).append(".avi")));
            refused.push_back("Unsupported or bad video file: " + arguments.back() + "!");
        }
        if (i == 120)
            arguments.push_back(sources.file("missing.mp4")); // passed over without a word
    }
    open(arguments);
    ASSERT_FALSE(form->TerminateRequested());
    std::vector<std::string> listed;
    for (int i = 0; i < form->Eng().Jobs.Count(); ++i)
        listed.push_back(form->Eng().Jobs.SourcePath(i));
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(boxes.Texts, refused);
    for (int row : {0, 40, 150, 299})
        EXPECT_EQ(form->Eng().Jobs.Entry(row).Information, form->Eng().Jobs.Entry(1).Information) << row;
    const int starts = LinesOf(log);
    EXPECT_GT(starts, 0);
    EXPECT_LT(starts, 30) << "converter runs for " << arguments.size() << " sources";
}

// While a drop is read, the status line counts the sources in; Extract
// pressed meanwhile starts the batch once they all are.
TEST_F(Window, ExtractPressedWhileADropIsReadStartsOnceItIsIn)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(false, true));
    open();
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i)
        paths.push_back(source("mp4", std::string("s").append(std::to_string(i)).append(".mp4")));
    std::vector<std::string> lines;
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!form->Eng().Adder.Busy())
            return;
        // The whole line: its hint when the panel shows it cut.
        const std::string line =
            (form->StatusHint().isEmpty() ? form->StatusLine() : form->StatusHint()).toStdString();
        if (lines.empty() || lines.back() != line)
            lines.push_back(line);
        if (!pressed) {
            pressed = true;
            click("btnConvert");
            EXPECT_TRUE(form->Idle()); // not yet
        }
    });
    poll.start(20);
    drop(paths);
    poll.stop();
    ASSERT_EQ(form->Eng().Jobs.Count(), 6);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("Reading videos: 0 of 6", 0), 0u) << lines.front();
    const std::string waits = " (Extract waits for them)";
    EXPECT_EQ(lines.back().rfind("Reading videos: ", 0), 0u) << lines.back();
    EXPECT_TRUE(lines.back().ends_with(" of 6" + waits)) << lines.back();
    ASSERT_TRUE(PumpUntil([&] { return !form->Idle(); }, 3000)) << "Extract was forgotten";
    ASSERT_TRUE(PumpUntil([&] { return form->Idle(); }, 60000));
    EXPECT_EQ(progress(), std::vector<std::string>(6, "Done"));
    EXPECT_EQ(form->StatusLine().toStdString().find("Reading"), std::string::npos);
}

// Closing the window while a drop is read stops its probes: the window
// goes at once, and no converter is left running.
TEST_F(Window, CloseDuringAnAddsProbeStopsIt)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(false, true));
    open();
    QElapsedTimer clock;
    QTimer::singleShot(300, form.get(), [&] {
        clock.start();
        form->close();
    });
    drop({source("mp4", "a.mp4"), source("mp4", "b.mp4"), source("mp4", "c.mp4")});
    EXPECT_TRUE(PumpUntil([&] { return !form->isVisible(); }, 3000));
    EXPECT_LT(clock.elapsed(), 600);
    EXPECT_EQ(form->Eng().Jobs.Count(), 0);
    EXPECT_FALSE(form->Eng().Converters.AnyActive());
    EXPECT_TRUE(boxes.Texts.empty());
}

TEST_F(Window, CloseDuringAQueuedAddsProbeStopsIt)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, true));
    open();
    drop({source("mp4", "first.mp4")});
    click("btnConvert");
    drop({source("mp4", "late.mp4")}); // waits for the batch
    // Once the batch is over the queued add probes; a close then stops it,
    // and is carried out. The probe waits in a loop of its own, so the close
    // comes from a timer.
    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (closed || !form->Idle() || !form->Eng().Adder.Busy())
            return;
        closed = true;
        form->close();
    });
    poll.start(5);
    EXPECT_TRUE(PumpUntil([&] { return closed && !form->isVisible(); }, 20000)) << "the close was lost";
    EXPECT_EQ(form->Eng().Jobs.Count(), 1);
    EXPECT_FALSE(form->Eng().Converters.AnyActive());
}

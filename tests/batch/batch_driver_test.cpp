/*
 * Runs whole batch conversions through Engine with real ffmpeg, or with shell scripts named in
 * QUILLON_FFMPEG or placed as the program's launcher. The Batch fixture builds an Engine on a
 * RecordingView that supplies the options and records every message, bar position, status text and
 * finished entry. A test copies test clips under its own names, offers them through Adder.Offer,
 * which probes them before they become job entries, then presses btnConvertClick and pumps the Qt
 * event loop until the batch is idle and no converter runs. Results are read from each entry's
 * Progress text, from the view's records, and from the files left in the output folder.
 */
#include "app/engine.h"
#include "platform/file_system.h"
#include "platform/program_layout.h"
#include "platform/partial_files.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

// A BatchView that only records what the engine shows, so the tests can assert on messages,
// progress, status and finished entries.
class RecordingView : public BatchView {
public:
    OutputOptions Options;
    std::vector<std::string> Messages;
    std::vector<int> Positions;
    std::string Status;
    bool Running = false;
    int CaptionRestored = 0;
    // For example "0:Done" for entry 0. The state names come from EntryStateText.
    std::vector<std::string> Finished; // "index:state"
    std::vector<std::string> Reasons;  // of each "Error"

    void ShowMessage(const std::string &text) override { Messages.push_back(text); }
    void SetBatchButtons(bool running) override { Running = running; }
    void SetProgressPosition(int p) override { Positions.push_back(p); }
    void SetStatusText(const std::string &t) override { Status = t; }
    void RestoreCaption() override { ++CaptionRestored; }
    // The engine reads options here when a batch starts; TheOptionsOfABatchAreThoseItStartedWith
    // shows that later changes do not reach the running batch.
    OutputOptions CurrentOptions() override { return Options; }
    // If set, it runs after the entry is recorded, so a test can change options or sample the view
    // at each entry's end.
    std::function<void(int index)> OnEntryFinished;
    void EntryFinished(int index, EntryState state, const std::vector<MadeOutput> &,
                       const std::string &reason) override
    {
        Finished.push_back(std::to_string(index) + ":" + EntryStateText(state));
        if (state == EntryState::Error)
            Reasons.push_back(reason);
        if (OnEntryFinished)
            OnEntryFinished(index);
    }
};

// Uses two scratch folders, one for outputs and one for source copies, so outputs() sees only what
// the batch wrote.
class Batch : public ::testing::Test {
protected:
    ScratchDir out, sources;
    RecordingView view;
    std::unique_ptr<Engine> engine;

    void SetUp() override
    {
        // The trailing "/" matches the form the settings give OutputDir.
        view.Options.OutputDir = out.path().string() + "/";
        // Index 0 is MP3 and sample-rate index 1 gives 22050 Hz, as the EveryFormat table expects;
        // bit-rate index 4 is a mid-table choice.
        view.Options.FormatIndex = 0;
        view.Options.SampleRateIndex = 1;
        view.Options.BitRateIndex = 4;
        // Created last, after the view's options are in place.
        engine = std::make_unique<Engine>(ProgramDir(), view);
    }

    // A copy of a clip under a name of our own.
    std::string source(const std::string &kind, const std::string &name)
    {
        // A name is copied only once, so a later call with the same kind and name returns the same
        // file, with any edits made to it since.
        const std::string path = sources.file(name);
        if (!fs::exists(path))
            fs::copy_file(Clip(kind), path);
        return path;
    }
    // Offer can run a nested event loop while it probes, so timers set by whenever can fire before
    // add returns.
    void add(const std::vector<std::string> &paths)
    {
        std::vector<AddItem> items;
        for (const auto &p : paths)
            items.push_back({p, AddKind::Source});
        engine->Adder.Offer(items);
    }
    // One text per job entry, in list order: "" for an entry never started, "Done", "Error",
    // "Abort", or a percentage while it runs.
    std::vector<std::string> progress() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < engine->Jobs.Count(); ++i)
            texts.push_back(engine->Jobs.Entry(i).Progress);
        return texts;
    }
    // Returns false on timeout. The batch must be idle and no converter may still be active, so a
    // converter still ending after the last entry cannot leak into the checks.
    bool runBatch(int timeoutMs = 60000)
    {
        engine->Batch.btnConvertClick();
        return PumpUntil([&] { return engine->Batch.Idle() && !engine->Batch.ConverterActive(); }, timeoutMs);
    }
    std::vector<std::string> outputs() const { return FilesIn(out.path()); }
    // Runs action from the event loop as soon as pred holds; the batch may be
    // deep inside a nested wait then.
    void whenever(std::function<bool()> pred, std::function<void()> action)
    {
        // The timer is stopped and scheduled for deletion before action runs, so the action fires
        // at most once even if it enters the event loop itself (a Stop inside a nested wait, for
        // example).
        auto *timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [timer, pred, action] {
            if (!pred())
                return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start(5);
    }
};

// alternativeCodec lets a format accept a second codec name; only AMR uses it, allowing aac.
struct FormatCase {
    int formatIndex;
    bool mono;
    const char *codec;
    const char *alternativeCodec;
    int sampleRate, channels;
};

// Names each case by its file extension in test output.
void PrintTo(const FormatCase &c, std::ostream *os) { *os << FileFormats[static_cast<size_t>(c.formatIndex)]; }

class EveryFormat : public Batch, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(EveryFormat, GivesAPlayableFile)
{
    const FormatCase &c = GetParam();
    view.Options.FormatIndex = c.formatIndex;
    view.Options.Mono = c.mono;
    add({source("mp4", "clip one.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"});
    // OutputFile is the path of the batch's latest output, named after the source with the
    // format's extension.
    const std::string output = engine->Batch.OutputFile();
    EXPECT_EQ(fs::path(output).filename().string(),
              "clip one." + std::string(FileFormats[static_cast<size_t>(c.formatIndex)]));
    const ProbedAudio audio = FfprobeAudio(output);
    EXPECT_TRUE(audio.codec == c.codec || audio.codec == c.alternativeCodec) << audio.codec;
    EXPECT_EQ(audio.sampleRate, c.sampleRate);
    EXPECT_EQ(audio.channels, c.channels);
    // The test clip lasts about two seconds, so the duration checks that the whole source was
    // converted.
    EXPECT_NEAR(audio.duration, 2.0, 0.2);
}

// MP3, WMA, both PCM formats and OGG keep stereo unless Mono is set; AMR always gives 8000 Hz
// mono, whatever is chosen.
INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat,
                         ::testing::Values(FormatCase{0, false, "mp3", "mp3", 22050, 2},
                                           FormatCase{1, true, "aac", "aac", 22050, 1},
                                           FormatCase{2, false, "amr_nb", "aac", 8000, 1},
                                           FormatCase{3, false, "wmav2", "wmav2", 22050, 2},
                                           FormatCase{4, true, "pcm_s16le", "pcm_s16le", 22050, 1},
                                           FormatCase{5, false, "pcm_s16be", "pcm_s16be", 22050, 2},
                                           FormatCase{6, false, "pcm_s16be", "pcm_s16be", 22050, 2},
                                           FormatCase{7, false, "vorbis", "vorbis", 22050, 2}),
                         [](const ::testing::TestParamInfo<FormatCase> &info) {
                             return std::string(FileFormats[static_cast<size_t>(info.param.formatIndex)]);
                         });

} // namespace

// The bar moves in quarters, one step per finished entry out of four. Afterwards the wrapper
// script is gone and CurrentIndex stands one past the last entry.
TEST_F(Batch, FourEntriesAllDone)
{
    add({source("mp4", "a.mp4"), source("avi", "b.avi"), source("wmv", "c.wmv"), source("mkv", "d.mkv")});
    ASSERT_EQ(engine->Jobs.Count(), 4);
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done", "Done", "Done"}));
    EXPECT_EQ(view.Positions, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(view.Status, "Ready");
    EXPECT_FALSE(view.Running);
    EXPECT_GE(view.CaptionRestored, 1);
    EXPECT_EQ(outputs(), (std::vector<std::string>{"a.MP3", "b.MP3", "c.MP3", "d.MP3"}));
    EXPECT_TRUE(engine->Batch.WrapperScript().empty());
    EXPECT_EQ(engine->Batch.CurrentIndex(), 4);
}

// With no entries, btnConvertClick returns at once without touching the bar or the status.
TEST_F(Batch, EmptyListDoesNothing)
{
    engine->Batch.btnConvertClick();
    EXPECT_TRUE(engine->Batch.Idle());
    EXPECT_EQ(view.Status, "");
    EXPECT_TRUE(view.Positions.empty());
}

TEST_F(Batch, AnOptionWithoutSelectionRefusesToStart)
{
    add({source("mp4", "a.mp4")});
    const OutputOptions chosen = view.Options;
    // option points at the one index field a case spoils, so a single loop covers all three choice
    // lists.
    struct Case {
        int OutputOptions::*option;
        int index;
        const char *message;
    };
    // -1 is no selection; a settings value just past the table is none either.
    const Case cases[] = {
        {&OutputOptions::BitRateIndex, -1, "Please choose an audio bit rate in the options"},
        {&OutputOptions::BitRateIndex, int(BitRates.size()), "Please choose an audio bit rate in the options"},
        {&OutputOptions::SampleRateIndex, int(SampleRates.size()), "Please choose an audio sample rate in the options"},
        {&OutputOptions::FormatIndex, int(FileFormats.size()), "Please choose an audio file format in the options"},
        {&OutputOptions::FormatIndex, -1, "Please choose an audio file format in the options"},
    };
    for (const Case &c : cases) {
        // Each round starts from valid choices, so only one option is unselected at a time.
        view.Options = chosen;
        view.Options.*c.option = c.index;
        view.Messages.clear();
        engine->Batch.btnConvertClick();
        EXPECT_TRUE(engine->Batch.Idle()) << c.message << " " << c.index;
        EXPECT_EQ(view.Messages, std::vector<std::string>{c.message}) << c.index;
        EXPECT_FALSE(view.Running);
        EXPECT_TRUE(outputs().empty());
    }
}

// The change to WAV comes at the first entry's end; the second output is still MP3, so options are
// taken once, at the start of the batch.
TEST_F(Batch, TheOptionsOfABatchAreThoseItStartedWith)
{
    add({source("mp4", "a.mp4"), source("mp4", "b.mp4")});
    view.OnEntryFinished = [&](int) { view.Options.FormatIndex = 4; }; // WAV, too late for this batch
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(outputs(), (std::vector<std::string>{"a.MP3", "b.MP3"}));
}

// A source removed after it was admitted is passed over: its text stays empty and no message is
// shown.
TEST_F(Batch, RejectedEntriesAreSkippedSilently)
{
    const std::string gone = source("mp4", "gone.mp4");
    add({source("mp4", "a.mp4"), gone, source("mp4", "c.mp4")});
    fs::remove(gone);
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "", "Done"}));
    EXPECT_TRUE(view.Messages.empty());
}

// When every entry is passed over, the bar is set to 100 just once, with no steps in between.
TEST_F(Batch, EveryEntryRejectedEndsAtOnce)
{
    const std::string a = source("mp4", "a.mp4"), b = source("mp4", "b.mp4");
    add({a, b});
    fs::remove(a);
    fs::remove(b);
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(view.Status, "Ready");
    EXPECT_EQ(view.Positions, std::vector<int>{100});
}

// The reason is shown through EntryFinished and also stored on the job entry.
TEST_F(Batch, AMissingOutputDirectoryMakesEveryEntryAnError)
{
    add({source("mp4", "a.mp4"), source("mp4", "b.mp4")});
    view.Options.OutputDir = out.file("missing") + "/";
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Error", "Error"}));
    EXPECT_EQ(view.Reasons, std::vector<std::string>(2, "The output folder does not exist: " + view.Options.OutputDir));
    EXPECT_EQ(engine->Jobs.Entry(1).Reason, view.Reasons[1]);
}

// The script writes the whole output with real ffmpeg and only then exits 1. No output is kept, so
// exit status alone decides failure.
TEST_F(Batch, AConverterThatFailsLeavesErrorAndNoPartialOutput)
{
    // The whole file is written, but the converter reports failure.
    WriteScript(out.file("../failing-ffmpeg.sh"), "ffmpeg \"$@\"\nexit 1\n");
    ScopedEnv env("QUILLON_FFMPEG", out.file("../failing-ffmpeg.sh"));
    add({source("mp4", "a.mp4"), source("mp4", "b.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Error", "Error"}));
    EXPECT_TRUE(outputs().empty());
    EXPECT_EQ(view.Reasons, std::vector<std::string>(2, "The converter failed with exit code 1"));
    fs::remove(out.file("../failing-ffmpeg.sh"));
}

TEST_F(Batch, ASecondBatchClearsTheTextsAndNumbersItsOutputs)
{
    // Naming method 1 names outputs after the entry's list position: a second batch makes
    // "0(1).MP3" and "1(1).MP3" beside the first batch's "0.MP3" and "1.MP3".
    view.Options.NamingMethod = 1;
    add({source("mp4", "a.mp4"), source("mp4", "b.mp4")});
    ASSERT_TRUE(runBatch());
    std::vector<std::string> seen;
    engine->Batch.btnConvertClick();
    // Checked right after the click, before the event loop runs, so the old "Done" must be cleared
    // while the batch starts.
    EXPECT_EQ(progress()[1], ""); // cleared before the first entry started
    ASSERT_TRUE(PumpUntil([&] { return engine->Batch.Idle() && !engine->Session.Runner().Active(); }));
    EXPECT_EQ(outputs(), (std::vector<std::string>{"0(1).MP3", "0.MP3", "1(1).MP3", "1.MP3"}));
}

// A name already taken gets "(1)" added, and the existing file's content is left untouched.
TEST_F(Batch, OverwriteOffNeverTouchesAnExistingFile)
{
    WriteFile(out.file("a.MP3"), "mine");
    add({source("mp4", "a.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(ReadFile(out.file("a.MP3")), "mine");
    EXPECT_EQ(fs::path(engine->Batch.OutputFile()).filename(), "a(1).MP3");
    EXPECT_EQ(progress()[0], "Done");
}

TEST_F(Batch, OverwriteOnReplacesTheOldOutput)
{
    WriteFile(out.file("a.MP3"), "old");
    view.Options.OverwriteExisting = true;
    add({source("mp4", "a.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress()[0], "Done");
    EXPECT_EQ(FfprobeAudio(out.file("a.MP3")).codec, "mp3");
}

// With overwrite on, the source sits in the output folder under the very name its output would
// get; the output takes "(1)" instead, and the source bytes stay as they were.
TEST_F(Batch, ASourceIsNeverOverwrittenByItsOwnOutput)
{
    // An audio file named like its own output, in the output directory.
    const std::string song = out.file("song.MP3");
    fs::copy_file(Clip("mp3"), song);
    const std::string before = ReadFile(song);
    view.Options.OverwriteExisting = true;
    add({song});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress()[0], "Done");
    EXPECT_EQ(ReadFile(song), before);
    EXPECT_EQ(fs::path(engine->Batch.OutputFile()).filename(), "song(1).MP3");
}

TEST_F(Batch, StopDuringAnExtractionAbortsAndRemovesItsFiles)
{
    // The first PacedFfmpeg flag slows extractions, so the four-second clip is still running when
    // Stop comes.
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    ScratchDir temp;
    // TMPDIR points at a folder of its own, so the last check can see that no temporary file is
    // left behind.
    ScopedEnv tmp("TMPDIR", temp.path().string());
    add({source("four", "slow.avi"), source("mp4", "next.mp4")});
    ASSERT_EQ(engine->Jobs.Count(), 2);
    engine->Batch.btnConvertClick();
    ASSERT_TRUE(view.Running);
    EXPECT_EQ(view.Status, "Batch converting");
    ASSERT_TRUE(PumpUntil([&] { return progress()[0] != "0%" && !progress()[0].empty(); }, 10000));
    EXPECT_NE(progress()[0].find('%'), std::string::npos);
    const std::string output = engine->Batch.OutputFile();
    // While converting, a claim file built by ClaimFileName reserves the output name in the output
    // folder; the output name itself appears only when the file is whole.
    const std::string claim = fs::path(output).parent_path() / ClaimFileName(fs::path(output).filename());
    const std::string script = engine->Batch.WrapperScript();
    EXPECT_FALSE(script.empty()) << "an .avi is read through a wrapper script";
    EXPECT_TRUE(fs::exists(claim));
    EXPECT_FALSE(fs::exists(output)) << "nothing under the name until it is whole";
    // btnStopConvertClick returns with the buttons, the status, the claim and the wrapper script
    // already dealt with, before the converter process has ended.
    engine->Batch.btnStopConvertClick();
    EXPECT_FALSE(view.Running);
    EXPECT_EQ(view.Status, "Ready");
    EXPECT_FALSE(fs::exists(claim));
    EXPECT_FALSE(fs::exists(script));
    ASSERT_TRUE(PumpUntil([&] { return !engine->Session.Runner().Active(); }));
    // The second entry was never started, so its text stays empty.
    EXPECT_EQ(progress(), (std::vector<std::string>{"Abort", ""}));
    PumpFor(200);
    EXPECT_TRUE(outputs().empty());
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

TEST_F(Batch, StopWhileTheNextEntryIsProbedKeepsTheFinishedOutput)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(false, true));
    // Changing the modification time makes b and c differ from when they were admitted, so each is
    // probed again at its turn; the second PacedFfmpeg flag slows those probes.
    add({source("mp4", "a.mp4"), source("mp4", "b.mp4"), source("mp4", "c.mp4")});
    // Touched since they were admitted: the batch probes them again.
    for (const char *name : {"b.mp4", "c.mp4"})
        fs::last_write_time(sources.file(name), fs::file_time_type::clock::now());
    bool stopped = false;
    // Stop comes once a is Done, while b is being probed, so a's finished output must stay.
    whenever([&] { return progress()[0] == "Done"; },
             [&] {
                 stopped = true;
                 engine->Batch.btnStopConvertClick();
             });
    ASSERT_TRUE(runBatch());
    ASSERT_TRUE(stopped);
    PumpFor(300);
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "", ""}));
    EXPECT_EQ(outputs(), std::vector<std::string>{"a.MP3"});
    EXPECT_EQ(FfprobeAudio(out.file("a.MP3")).codec, "mp3");
    EXPECT_FALSE(view.Running);
}

TEST_F(Batch, StopBeforeAnyBatchOnlyResetsTheButtons)
{
    add({source("mp4", "a.mp4")});
    ASSERT_TRUE(runBatch());
    const std::string output = engine->Batch.OutputFile();
    // Running is set by hand to see that Stop with no batch resets the buttons anyway.
    view.Running = true;
    engine->Batch.btnStopConvertClick();
    EXPECT_FALSE(view.Running);
    EXPECT_EQ(view.Status, "Ready");
    EXPECT_TRUE(fs::exists(output)) << "the previous batch's output must survive";
}

TEST_F(Batch, AConverterThatCannotStartEndsTheBatchWithAMessage)
{
    // A program folder with no launcher in it, so no converter process can start.
    ScratchDir emptyProgramDir;
    add({source("mp4", "a.mp4"), source("mp4", "b.mp4")});
    Engine broken(emptyProgramDir.path().string() + "/", view);
    // Entries are appended directly, with "x" as their information, skipping the probe that could
    // not run without a launcher.
    broken.Jobs.Append(source("mp4", "a.mp4"), "x");
    broken.Jobs.Append(source("mp4", "b.mp4"), "x");
    broken.Batch.btnConvertClick();
    PumpFor(50);
    EXPECT_TRUE(broken.Batch.Idle());
    EXPECT_FALSE(view.Running);
    EXPECT_EQ(broken.Jobs.Entry(0).Progress, "Error");
    EXPECT_EQ(broken.Jobs.Entry(1).Progress, "");
    // The runner's words, then where the launcher was looked for and why.
    const std::string message =
        "Error creating process : 2\n" + LauncherMissingText(LayoutOf(emptyProgramDir.path().string() + "/"), ENOENT);
    EXPECT_EQ(view.Messages, std::vector<std::string>{message});
    EXPECT_EQ(broken.Jobs.Entry(0).Reason, message);
}

TEST_F(Batch, AScriptThatCannotBeWrittenForTheNextEntryEndsTheBatch)
{
    // Only the .avi needs a wrapper script. With TMPDIR pointing at a missing folder, the first
    // entry still finishes, the .avi fails, and the third is never started.
    add({source("mp4", "a.mp4"), source("avi", "b.avi"), source("mp4", "c.mp4")});
    ScopedEnv tmp("TMPDIR", out.file("missing-temp"));
    ASSERT_TRUE(runBatch());
    PumpFor(50);
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Error", ""}));
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].rfind("Cannot create file", 0), 0u);
    EXPECT_FALSE(view.Running);
}

TEST_F(Batch, AnAddDuringAnExtractionWaitsAndDisturbsNothing)
{
    // The slow extraction keeps the batch busy while the new file is offered.
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    add({source("four", "long.mp4")});
    bool offered = false, handledNow = true;
    std::vector<std::string> seen;
    whenever([&] { return !progress().empty() && progress()[0] != "0%" && !progress()[0].empty(); },
             [&] {
                 offered = true;
                 // Offer returns false when it cannot handle the request now; the request is
                 // queued and handled only after the batch ends.
                 handledNow = engine->Adder.Offer({{source("mp4", "added.mp4"), AddKind::Source}});
             });
    engine->Batch.btnConvertClick();
    ASSERT_TRUE(PumpUntil([&] { return offered; }, 10000));
    EXPECT_FALSE(handledNow);
    EXPECT_EQ(engine->Jobs.Count(), 1);
    EXPECT_EQ(engine->Adder.QueuedRequests(), 1u);
    // The session's facts still describe the running four-second source, not the file that was
    // offered.
    EXPECT_EQ(engine->Session.Facts().Duration, 4) << "the extraction's facts are its own";
    ASSERT_TRUE(PumpUntil([&] { return engine->Batch.Idle() && engine->Jobs.Count() == 2; }, 20000));
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", ""}));
    // The queued add was probed after the batch, giving the short clip's size and length.
    EXPECT_EQ(engine->Jobs.Entry(1).Information, "160X120 00:00:02");
    EXPECT_EQ(FfprobeAudio(out.file("long.MP3")).codec, "mp3");
}

TEST_F(Batch, StopOutsideABatchLeavesAnAddsProbeAlone)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(false, true));
    bool pressed = false;
    // The timer fires inside add's nested wait, while its probe runs. A Stop then must not end the
    // probe, so the file is still admitted and no message appears.
    whenever([&] { return engine->Adder.Busy() && engine->Session.Runner().Active(); },
             [&] {
                 pressed = true;
                 engine->Batch.btnStopConvertClick();
             });
    add({source("mp4", "a.mp4")});
    EXPECT_TRUE(pressed);
    EXPECT_EQ(engine->Jobs.Count(), 1);
    EXPECT_TRUE(view.Messages.empty());
}

TEST_F(Batch, ExtractDoesNothingWhileAnAddProbes)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(false, true));
    add({source("mp4", "a.mp4")});
    bool pressed = false;
    whenever([&] { return engine->Adder.Busy() && engine->Session.Runner().Active(); },
             [&] {
                 pressed = true;
                 // A click during an add's probe leaves the batch idle, so neither entry is ever
                 // started.
                 engine->Batch.btnConvertClick();
                 EXPECT_TRUE(engine->Batch.Idle());
             });
    add({source("mp4", "b.mp4")});
    EXPECT_TRUE(pressed);
    EXPECT_EQ(progress(), (std::vector<std::string>{"", ""}));
}

TEST_F(Batch, DeleteIsRefusedDuringABatch)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    add({source("four", "a.mp4"), source("mp4", "b.mp4")});
    engine->Jobs.SetSelected(1, true);
    engine->Batch.btnConvertClick();
    // Both deleting and clearing are refused while a batch runs; the list stays at two entries
    // until the converter has ended.
    EXPECT_FALSE(engine->DeleteSelectedEntries());
    engine->ClearEntries();
    EXPECT_EQ(engine->Jobs.Count(), 2);
    engine->Batch.btnStopConvertClick();
    ASSERT_TRUE(PumpUntil([&] { return !engine->Session.Runner().Active(); }));
    EXPECT_TRUE(engine->DeleteSelectedEntries());
    EXPECT_EQ(engine->Jobs.Count(), 1);
}

TEST(FileSizeOf, IsSixtyFourBit)
{
    ScratchDir dir;
    const std::string big = dir.file("big.MP3");
    const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // 3 GiB is beyond a 32-bit size. The file is sparse, so no disk space is used.
    ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0); // sparse: no disk is used
    ::close(fd);
    EXPECT_EQ(FileSizeOf(big), 3LL << 30);
    // -1 means the file could not be measured.
    EXPECT_EQ(FileSizeOf(dir.file("missing")), -1);
}

// The converter writes the whole file, then cuts it short and says so, but
// still exits with 0, as FFmpeg does after a failed trailer on a full disk.
TEST_F(Batch, AFullDiskIsAnErrorEvenWhenTheConverterSaysItSucceeded)
{
    const std::string liar = out.file("../lying-ffmpeg.sh");
    // The loop leaves the last argument (the output) in last. The script runs real ffmpeg, cuts
    // the file to 1000 bytes, prints ffmpeg's full-disk line, and exits 0.
    WriteScript(liar, "for last; do :; done\n"
                      "ffmpeg \"$@\" || exit\n"
                      "truncate -s 1000 \"${last#file:}\"\n"
                      "echo \"Error writing trailer of $last: No space left on device\" >&2\n"
                      "exit 0\n");
    ScopedEnv env("QUILLON_FFMPEG", liar);
    add({source("mp4", "talk.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(outputs().empty()) << "neither the cut file nor its reserved name stays";
    ASSERT_EQ(view.Reasons.size(), 1u);
    // The reason keeps the converter's own line and adds that the file was not written whole, so a
    // zero exit status cannot make a cut file Done.
    EXPECT_NE(view.Reasons[0].find("No space left on device"), std::string::npos) << view.Reasons[0];
    EXPECT_NE(view.Reasons[0].find("the output file could not be written whole"), std::string::npos) << view.Reasons[0];
    fs::remove(liar);
}

TEST_F(Batch, AFileSizeLimitIsAnErrorWithItsReason)
{
    // Writes past the limit fail with EFBIG instead of ending the converter.
    const std::string limited = out.file("../limited-ffmpeg.sh");
    // Ignoring SIGXFSZ lets writes past the limit fail with EFBIG instead of killing the process.
    // A limit of 20 blocks is the 10 KB the WAV output exceeds.
    WriteScript(limited, "trap '' XFSZ\nulimit -f 20\nexec ffmpeg \"$@\"\n");
    ScopedEnv env("QUILLON_FFMPEG", limited);
    view.Options.FormatIndex = 4; // WAV: 2 s are about 88 KB, more than the 10 KB allowed
    add({source("mp4", "talk.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(outputs().empty());
    ASSERT_EQ(view.Reasons.size(), 1u);
    EXPECT_NE(view.Reasons[0].find("File too large"), std::string::npos) << view.Reasons[0];
    fs::remove(limited);
}

TEST_F(Batch, AKilledConverterSaysSo)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    add({source("four", "talk.mp4")});
    whenever([&] { return progress()[0] != "0%" && !progress()[0].empty(); },
             [&] {
                 // FFmpeg, the launcher's child: only this test's.
                 const std::string launcher = std::to_string(engine->Session.Runner().ProcessId());
                 // The launcher's child list under /proc gives ffmpeg's process id; atoi takes the
                 // first number in it.
                 const std::string children = ReadFile("/proc/" + launcher + "/task/" + launcher + "/children");
                 ::kill(static_cast<pid_t>(std::atoi(children.c_str())), SIGKILL);
             });
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(outputs().empty());
    ASSERT_EQ(view.Reasons.size(), 1u);
    // A converter ended by a signal is reported with the signal's number and name.
    EXPECT_EQ(view.Reasons[0], "FFmpeg was ended by signal 9 (Killed)");
}

// Two engines write into one folder with sources named alike. The second gets "(1)", and both
// files are whole two-second outputs.
TEST_F(Batch, TwoBatchesIntoOneFolderBothKeepTheirOutput)
{
    RecordingView otherView;
    otherView.Options = view.Options;
    Engine other(ProgramDir(), otherView);
    add({source("mp4", "talk.mp4")});
    ScratchDir elsewhere;
    const std::string second = (elsewhere.path() / "talk.avi").string();
    fs::copy_file(Clip("avi"), second);
    other.Adder.Offer({{second, AddKind::Source}});
    engine->Batch.btnConvertClick();
    other.Batch.btnConvertClick();
    ASSERT_TRUE(PumpUntil(
        [&] {
            return engine->Batch.Idle() && other.Batch.Idle() && !engine->Session.Runner().Active() &&
                   !other.Session.Runner().Active();
        },
        60000));
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"});
    EXPECT_EQ(other.Jobs.Entry(0).Progress, "Done");
    EXPECT_EQ(outputs(), (std::vector<std::string>{"talk(1).MP3", "talk.MP3"}));
    EXPECT_NEAR(FfprobeAudio(out.file("talk.MP3")).duration, 2.0, 0.2);
    EXPECT_NEAR(FfprobeAudio(out.file("talk(1).MP3")).duration, 2.0, 0.2);
}

TEST_F(Batch, AStopDuringTheProbeIsNotRememberedAsABadFile)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(false, true));
    const std::string talk = source("mp4", "talk.mp4");
    add({talk});
    // Touched so that it is probed again at its turn, which is when Stop comes.
    fs::last_write_time(talk, fs::file_time_type::clock::now()); // probed again at its turn
    whenever([&] { return !engine->Batch.Idle() && engine->Session.Runner().Active(); },
             [&] { engine->Batch.btnStopConvertClick(); });
    ASSERT_TRUE(runBatch());
    // The entry stays untouched, and the file is not remembered as bad: adding it again gives a
    // second entry with no message, and both convert.
    EXPECT_EQ(progress(), std::vector<std::string>{""});
    add({talk});
    EXPECT_EQ(engine->Jobs.Count(), 2) << "added again";
    EXPECT_TRUE(view.Messages.empty());
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done"}));
}

struct ChannelCase {
    int formatIndex;
    bool mono;
    int channels;
};

class SurroundSources : public Batch, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(SurroundSources, GetTheChannelsTheUserChose)
{
    const ChannelCase &c = GetParam();
    view.Options.FormatIndex = c.formatIndex;
    view.Options.Mono = c.mono;
    add({source("surround", "five one.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"});
    EXPECT_EQ(FfprobeAudio(engine->Batch.OutputFile()).channels, c.channels);
}

// Format 7 gives one or two channels as chosen; format 2 (AMR) is mono even from a six-channel
// source.
INSTANTIATE_TEST_SUITE_P(Channels, SurroundSources,
                         ::testing::Values(ChannelCase{7, true, 1}, ChannelCase{7, false, 2}, ChannelCase{0, true, 1},
                                           ChannelCase{2, false, 1}),
                         [](const ::testing::TestParamInfo<ChannelCase> &info) {
                             return std::string(FileFormats[static_cast<size_t>(info.param.formatIndex)]) +
                                    (info.param.mono ? "Mono" : "Stereo");
                         });

struct RateCase {
    int formatIndex, sampleRateIndex, bitRateIndex;
    bool mono;
};

class RefusedBitRates : public Batch, public ::testing::WithParamInterface<RateCase> {};

// Bit rates from the option lists that the encoders refuse as they are.
TEST_P(RefusedBitRates, StillGiveAFileInTheChosenFormat)
{
    const RateCase &c = GetParam();
    view.Options.FormatIndex = c.formatIndex;
    view.Options.SampleRateIndex = c.sampleRateIndex;
    view.Options.BitRateIndex = c.bitRateIndex;
    view.Options.Mono = c.mono;
    add({source("mp4", "talk.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"}) << (view.Reasons.empty() ? "" : view.Reasons[0]);
    const ProbedAudio audio = FfprobeAudio(engine->Batch.OutputFile());
    // Index 3 is WMA and 7 is OGG. Each edge case must still give that format's codec at the
    // chosen sample rate, though the encoder refuses the bit rate as chosen.
    EXPECT_EQ(audio.codec, c.formatIndex == 3 ? "wmav2" : "vorbis");
    EXPECT_EQ(audio.sampleRate, std::stoi(SampleRates[static_cast<size_t>(c.sampleRateIndex)]));
}

INSTANTIATE_TEST_SUITE_P(Edges, RefusedBitRates,
                         ::testing::Values(RateCase{3, 0, 0, false},   // WMA 11025 Hz 16 kbit/s
                                           RateCase{7, 0, 12, true},   // OGG 11025 Hz 320 kbit/s mono
                                           RateCase{7, 1, 0, false},   // OGG 22050 Hz 16 kbit/s
                                           RateCase{7, 2, 1, false})); // OGG 44100 Hz 24 kbit/s

// Overwrite on replaces the old talk.MP3 from before the batch, but the second "talk" of the same
// batch gets "(1)" instead of replacing the first one's output.
TEST_F(Batch, OverwriteNeverReplacesAnOutputOfTheSameBatch)
{
    view.Options.OverwriteExisting = true;
    WriteFile(out.file("talk.MP3"), "an old output");
    ScratchDir elsewhere;
    const std::string second = (elsewhere.path() / "talk.mp4").string();
    fs::copy_file(Clip("mp4"), second);
    add({source("mp4", "talk.mp4"), second});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done"}));
    EXPECT_EQ(outputs(), (std::vector<std::string>{"talk(1).MP3", "talk.MP3"}));
    EXPECT_EQ(FfprobeAudio(out.file("talk.MP3")).codec, "mp3") << "the old output was replaced, as asked";
}

// ---- Several sound tracks of one source

TEST_F(Batch, AnEntryWithAllItsTracksIsDoneWhenEveryTrackIs)
{
    // With Track "all", each sound track becomes its own file tagged with the track's language,
    // and the entry is Done only once every track is.
    view.Options.Track = "all";
    add({source("tracks", "film.mkv"), source("mp4", "one.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done"}));
    EXPECT_EQ(outputs(), (std::vector<std::string>{"film [eng].MP3", "film [ger].MP3", "one.MP3"}));
    EXPECT_EQ(FfprobeAudio(out.file("film [ger].MP3")).codec, "mp3");
}

TEST_F(Batch, OriginalNeedsNoRateChosen)
{
    // The original format keeps the stream as it is, so missing rate choices do not stop the
    // batch, and the output is film.M4A.
    view.Options.FormatIndex = OriginalFormat;
    view.Options.SampleRateIndex = view.Options.BitRateIndex = -1;
    add({source("tracks", "film.mkv")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"});
    EXPECT_EQ(outputs(), std::vector<std::string>{"film.M4A"});
}

TEST_F(Batch, ATrackThatFailsMakesTheEntryAnErrorAndKeepsTheWholeOnes)
{
    // This converter cannot extract the second sound track (stream 2).
    const std::string failing = sources.file("ffmpeg.sh");
    // The case pattern matches any run that maps stream 2, the file's second sound track, and
    // fails it with a message on stderr.
    WriteScript(failing, "case \" $* \" in *\" -map 0:2 \"*) echo 'track 2: no good' >&2; exit 1 ;; esac\n"
                         "exec ffmpeg \"$@\"\n");
    ScopedEnv env("QUILLON_FFMPEG", failing);
    view.Options.Track = "all";
    add({source("tracks", "film.mkv")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Error"});
    // The reason is the failing track's stderr line, and the first track's whole file is kept.
    EXPECT_EQ(view.Reasons, std::vector<std::string>{"track 2: no good"});
    EXPECT_EQ(outputs(), std::vector<std::string>{"film [eng].MP3"}) << "the whole file stays, nothing else";
}

TEST_F(Batch, StopDuringTheSecondTrackAbortsAndKeepsTheFirst)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    view.Options.Track = "all";
    add({source("tracks", "film.mkv")});
    std::vector<double> percentages;
    QTimer sampler;
    // Records every percentage shown, so the order check below covers the whole run.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const std::string text = progress()[0];
        if (!text.empty() && text.back() == '%')
            percentages.push_back(std::stod(text));
    });
    sampler.start(5);
    engine->Batch.btnConvertClick();
    ASSERT_TRUE(PumpUntil(
        [&] {
            // Waits until the first track's file exists and the entry's one percentage has passed
            // 55, so Stop lands inside the second track.
            return fs::exists(out.file("film [eng].MP3")) && progress()[0] != "50.0%" && !percentages.empty() &&
                   percentages.back() > 55;
        },
        20000));
    engine->Batch.btnStopConvertClick();
    ASSERT_TRUE(PumpUntil([&] { return !engine->Batch.ConverterActive(); }));
    PumpFor(100);
    EXPECT_EQ(progress(), std::vector<std::string>{"Abort"});
    EXPECT_EQ(outputs(), std::vector<std::string>{"film [eng].MP3"});
    // One percentage for the whole entry: it never goes back at the second track.
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end())) << [&] {
        std::string t;
        for (double p : percentages)
            t += std::to_string(p) + " ";
        return t;
    }();
}

TEST_F(Batch, ATrackFinishedWhileItsEntryGoesOnIsNeverReplacedByAnother)
{
    // A's first track is done while its second runs; then a source of the
    // same name starts beside it, overwriting on.
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    // Two converters run at once with overwrite on. The second film.mkv must not replace the first
    // one's tracks, though the first entry is still busy.
    view.Options.Track = "all";
    view.Options.OverwriteExisting = true;
    view.Options.Simultaneous = 2;
    ScratchDir other;
    const std::string sameName = other.file("film.mkv");
    fs::copy_file(Clip("tracks"), sameName);
    add({source("tracks", "film.mkv"), source("four", "slow.mp4"), sameName});
    ASSERT_TRUE(runBatch(60000));
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done", "Done"}));
    EXPECT_EQ(outputs(), (std::vector<std::string>{"film [eng](1).MP3", "film [eng].MP3", "film [ger](1).MP3",
                                                   "film [ger].MP3", "slow.MP3"}));
}

// ---- Several extractions at once

class Parallel : public Batch, public ::testing::WithParamInterface<int> {
protected:
    // Batch::SetUp builds the engine first; Simultaneous is then set on the view's options, which
    // are read when the batch starts.
    void SetUp() override
    {
        Batch::SetUp();
        view.Options.Simultaneous = GetParam();
    }
    // The largest number of converters that ran at once, sampled until the
    // test ends.
    int mostAtOnce = 0;
    // Sampling every 5 ms, it can miss a very short overlap but never counts more runners than
    // were active.
    QTimer sampler;
    void watchConverters()
    {
        // Counts the active runners over all converter lanes; mostAtOnce keeps the highest count
        // seen.
        QObject::connect(&sampler, &QTimer::timeout, [this] {
            int active = 0;
            for (int lane = 0; lane < engine->Converters.LaneCount(); ++lane)
                active += engine->Converters.Session(lane).Runner().Active();
            mostAtOnce = std::max(mostAtOnce, active);
        });
        sampler.start(5);
    }
};

TEST_P(Parallel, EntriesEndInTheirOwnOrderWithUniqueNames)
{
    // Two sources called "talk" in two folders, and a long one first: it ends last.
    ScratchDir other;
    const std::string otherTalk = other.file("talk.mp4");
    fs::copy_file(Clip("mp4"), otherTalk);
    add({source("long", "long.mp4"), source("mp4", "talk.mp4"), otherTalk, source("mp4", "brief.mp4")});
    ASSERT_EQ(engine->Jobs.Count(), 4);
    std::vector<std::string> statuses;
    view.OnEntryFinished = [&](int) { statuses.push_back(view.Status); };
    watchConverters();
    ASSERT_TRUE(runBatch());
    // The long first entry runs beside shorter ones, so some other entry must finish first.
    EXPECT_NE(view.Finished.front(), "0:Done") << "a short entry ends before the long one it ran beside";
    EXPECT_EQ(view.Finished.size(), 4u);
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done", "Done", "Done"}));
    // The two sources named "talk" get "talk.MP3" and "talk(1).MP3".
    EXPECT_EQ(outputs(), (std::vector<std::string>{"brief.MP3", "long.MP3", "talk(1).MP3", "talk.MP3"}));
    for (const std::string &name : outputs())
        EXPECT_EQ(FfprobeAudio(out.file(name)).codec, "mp3") << name;
    EXPECT_EQ(mostAtOnce, GetParam());
    // At some entry's end, the status named how many converters were running at once.
    EXPECT_NE(
        std::find(statuses.begin(), statuses.end(), "Batch converting: " + std::to_string(GetParam()) + " at once"),
        statuses.end());
    EXPECT_EQ(view.Status, "Ready");
    // The bar shows the finished share: it never goes back, and ends full.
    EXPECT_TRUE(std::is_sorted(view.Positions.begin(), view.Positions.end()));
    EXPECT_EQ(view.Positions.back(), 100);
    EXPECT_GT(view.Positions.size(), 4u) << "a running entry's share moves the bar";
}

TEST_P(Parallel, StopAbortsEveryRunningEntryAndRemovesTheirFiles)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    std::vector<std::string> paths;
    // One more four-second source than there are converters, so the last one has to wait.
    for (int i = 0; i <= GetParam(); ++i)
        paths.push_back(source("four", "clip" + std::to_string(i) + ".mp4"));
    add(paths);
    engine->Batch.btnConvertClick();
    // Waits until every converter entry shows a percentage above 0%, so all of them are
    // mid-extraction when Stop comes.
    ASSERT_TRUE(PumpUntil([&] {
        for (int i = 0; i < GetParam(); ++i)
            if (progress()[static_cast<size_t>(i)].find('%') == std::string::npos ||
                progress()[static_cast<size_t>(i)] == "0%")
                return false;
        return true;
    }));
    EXPECT_EQ(engine->Batch.RunningCount(), GetParam());
    EXPECT_EQ(progress().back(), "") << "one more entry than converters waits";
    engine->Batch.btnStopConvertClick();
    EXPECT_FALSE(view.Running);
    ASSERT_TRUE(PumpUntil([&] { return !engine->Batch.ConverterActive(); }));
    PumpFor(200);
    std::vector<std::string> expected(static_cast<size_t>(GetParam()), "Abort");
    expected.push_back("");
    EXPECT_EQ(progress(), expected) << "no entry starts after Stop";
    EXPECT_TRUE(outputs().empty()) << "no partial or reserved file is left";
}

TEST_P(Parallel, AFailingEntryNeverStopsTheOthers)
{
    // This converter probes everything but cannot extract "bad".
    const std::string failing = sources.file("ffmpeg.sh");
    // Only runs with " -vn " and "bad" in their arguments fail, so the probes pass and only bad's
    // extraction fails.
    WriteScript(failing, "case \" $* \" in *\" -vn \"*bad*) echo 'bad: no good' >&2; exit 1 ;; esac\n"
                         "exec ffmpeg \"$@\"\n");
    ScopedEnv env("QUILLON_FFMPEG", failing);
    add({source("mp4", "one.mp4"), source("mp4", "bad.mp4"), source("mp4", "two.mp4"), source("mp4", "three.mp4")});
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Error", "Done", "Done"}));
    // One entry's failure gives its own reason and no message box, and the batch goes on with the
    // others.
    EXPECT_EQ(view.Reasons, std::vector<std::string>{"bad: no good"});
    EXPECT_EQ(outputs(), (std::vector<std::string>{"one.MP3", "three.MP3", "two.MP3"}));
    EXPECT_TRUE(view.Messages.empty());
}

TEST_P(Parallel, ASourceThatVanishesMidBatchIsPassedOverWithItsReason)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    std::vector<std::string> paths;
    for (int i = 0; i < GetParam(); ++i)
        paths.push_back(source("mp4", "clip" + std::to_string(i) + ".mp4"));
    const std::string gone = source("mp4", "gone.mp4");
    paths.push_back(gone);
    add(paths);
    engine->Batch.btnConvertClick();
    ASSERT_TRUE(PumpUntil([&] { return engine->Batch.RunningCount() == GetParam(); }));
    // Removed after every converter is busy, so the missing file is found only when its turn
    // comes.
    fs::remove(gone);
    ASSERT_TRUE(PumpUntil([&] { return engine->Batch.Idle() && !engine->Batch.ConverterActive(); }, 30000));
    const JobEntry &last = engine->Jobs.Entry(GetParam());
    // The entry is passed over with its text empty, but its Reason says why.
    EXPECT_EQ(last.Progress, "");
    EXPECT_EQ(last.Reason, "The source file no longer exists");
    for (int i = 0; i < GetParam(); ++i)
        EXPECT_EQ(progress()[static_cast<size_t>(i)], "Done");
}

TEST_P(Parallel, AnAddProbesSeveralAtOnceAndKeepsItsOrder)
{
    // Probes are run up to Simultaneous at a time. Entries keep the order of the paths offered,
    // and the failed ones are left out.
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(false, true)); // every probe takes a second
    const std::string bad = sources.file("bad.mp4");
    WriteFile(bad, "not a video");
    const std::vector<std::string> paths = {source("mp4", "a.mp4"), bad, source("mp4", "b.mp4"),
                                            sources.file("missing.mp4"), source("four", "c.mp4")};
    std::vector<std::string> passedOver;
    // Called once for each path that is not admitted, in the order offered.
    engine->Adder.OnPassedOver = [&](const std::string &path, PassedOver, const std::string &) { passedOver.push_back(path); };
    watchConverters();
    QElapsedTimer clock;
    clock.start();
    add(paths);
    const qint64 elapsed = clock.elapsed();
    ASSERT_EQ(engine->Jobs.Count(), 3);
    EXPECT_EQ(engine->Jobs.SourcePaths(), (std::vector<std::string>{paths[0], paths[2], paths[4]}));
    // The last entry comes from the four-second clip, so its information ends in "00:00:04".
    EXPECT_EQ(engine->Jobs.Entry(2).Information.substr(engine->Jobs.Entry(2).Information.size() - 8), "00:00:04");
    // Only the unreadable file gets a message; the missing one is passed over silently.
    EXPECT_EQ(view.Messages, std::vector<std::string>{"Unsupported or bad video file: " + bad + "!"});
    EXPECT_EQ(passedOver, (std::vector<std::string>{bad, paths[3]}));
    EXPECT_EQ(mostAtOnce, GetParam());
    // Four one-second probes run one after another would take 4 s; run two or three at a time they
    // must finish under 3.5 s.
    EXPECT_LT(elapsed, 4 * 1000 - 500) << "four probes of a second each, " << GetParam() << " at a time";
}

INSTANTIATE_TEST_SUITE_P(Converters, Parallel, ::testing::Values(2, 3));

// The batch judges a converter by its exit status and by the file it made,
// not by the launcher's care alone: a stand-in converter that lies.
TEST_F(Batch, AConverterThatFailsOrWritesNothingIsNeverDone)
{
    ScratchDir programDir;
    // A stand-in that writes under the output's name itself, not through
    // the launcher's temporary file, leaves a file the batch cannot tell
    // from one another program put there: it is never removed.
    struct Case {
        // name labels the case, extraction is the shell line run in place of the real extraction,
        // overwrite sets OverwriteExisting, and reason is the expected error text.
        const char *name, *extraction;
        bool overwrite;
        const char *reason;
        bool writesUnderTheName;
    };
    const Case cases[] = {
        {"writes all, then exits 1", "ffmpeg -nostdin -v error -y -i \"$in\" \"$out\"; exit 1", false,
         "The converter failed with exit code 1", true},
        {"exits 0, writes nothing", "exit 0", false, "The converter made no output file", false},
        {"exits 0, leaves the old output", "exit 0", true, "The converter made no output file", false},
        {"exits 0, writes an empty file", ": > \"$out\"; exit 0", false, "The converter made no output file", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The script is placed as the program's launcher. It takes in from the argument after -i
        // and out from the last argument, hands every run without -vn (the probes) to the real
        // launcher, and runs the case's line for extractions.
        WriteScript(programDir.file("videoenc.dll"),
                    "for a; do [ \"$prev\" = -i ] && in=$a; prev=$a; out=$a; done\n"
                    "case \"$*\" in *-vn*) ;; *) exec " + ProgramDir() + "videoenc.dll \"$@\";; esac\n" +
                        c.extraction + "\n");
        RecordingView lying;
        lying.Options = view.Options;
        lying.Options.OverwriteExisting = c.overwrite;
        ScratchDir into;
        lying.Options.OutputDir = into.path().string() + "/";
        if (c.overwrite)
            WriteFile(into.file("a.MP3"), "the old output");
        // The engine starts from the folder holding the script, so its probes and extractions go
        // through the script.
        Engine stand(programDir.path().string() + "/", lying);
        stand.Adder.Offer({{source("mp4", "a.mp4"), AddKind::Source}});
        ASSERT_EQ(stand.Jobs.Count(), 1);
        stand.Batch.btnConvertClick();
        ASSERT_TRUE(PumpUntil([&] { return stand.Batch.Idle() && !stand.Batch.ConverterActive(); }, 60000));
        EXPECT_EQ(lying.Finished, std::vector<std::string>{"0:Error"});
        EXPECT_EQ(lying.Reasons, std::vector<std::string>{c.reason});
        // A file survives only if the script wrote it under the output name itself, or if it is
        // the old output that overwrite left in place.
        EXPECT_EQ(FilesIn(into.path()), c.overwrite || c.writesUnderTheName ? std::vector<std::string>{"a.MP3"}
                                                            : std::vector<std::string>{});
        if (c.overwrite) {
            EXPECT_EQ(ReadFile(into.file("a.MP3")), "the old output");
        }
    }
}

TEST_F(Batch, AStopBetweenTwoTracksStartsNoFurtherConverter)
{
    // The first track's converter has written its whole file and ended, and
    // the Stop comes before the program has heard of that end: after the
    // track's end, before the next track's start.
    ScratchDir programDir;
    const std::string starts = programDir.file("starts"), ending = programDir.file("ending");
    // Each extraction adds a line to "starts", converts through the real launcher, writes
    // "ending", then lingers 0.3 s before exiting 0.
    WriteScript(programDir.file("videoenc.dll"),
                "case \"$*\" in *-vn*) ;; *) exec " + ProgramDir() + "videoenc.dll \"$@\";; esac\n"
                "echo x >> '" + starts + "'\n" + ProgramDir() + "videoenc.dll \"$@\" || exit\n"
                "echo > '" + ending + "'\nsleep 0.3\nexit 0\n");
    view.Options.Track = "all";
    Engine stand(programDir.path().string() + "/", view);
    stand.Adder.Offer({{source("tracks", "film.mkv"), AddKind::Source}});
    ASSERT_EQ(stand.Jobs.Count(), 1);
    stand.Batch.btnConvertClick();
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(ending); }, 20000));
    // The sleep blocks the event loop for longer than the script lingers, so the converter has
    // ended but the program has not yet been told when Stop comes.
    QThread::msleep(1000); // it ends meanwhile; its end waits for the event loop
    stand.Batch.btnStopConvertClick();
    ASSERT_TRUE(PumpUntil([&] { return stand.Batch.Idle() && !stand.Batch.ConverterActive(); }, 10000));
    PumpFor(300);
    EXPECT_EQ(stand.Jobs.Entry(0).Progress, "Abort");
    // Exactly one line means only the first track's converter ever started.
    EXPECT_EQ(ReadFile(starts), "x\n") << "a converter started after the Stop";
    EXPECT_EQ(outputs(), std::vector<std::string>{"film [eng].MP3"});
}

TEST_F(Batch, TheProgressBarIsNotFullWhileAnEntryStillRuns)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    // Two lanes let the short entry finish while the long one still runs, so the bar has positions
    // to show between the two ends.
    view.Options.Simultaneous = 2;
    add({source("mp4", "short.mp4"), source("four", "long.mp4")});
    size_t positionsAtLastEnd = 0;
    // Records how many positions had been shown when the second entry finished, which marks the
    // last end.
    view.OnEntryFinished = [&](int) {
        if (view.Finished.size() == 2)
            positionsAtLastEnd = view.Positions.size();
    };
    ASSERT_TRUE(runBatch());
    ASSERT_EQ(progress(), (std::vector<std::string>{"Done", "Done"}));
    ASSERT_GT(positionsAtLastEnd, 0u);
    // Every position shown before the last entry ended; the full bar comes after.
    for (size_t i = 0; i < positionsAtLastEnd; ++i)
        EXPECT_LT(view.Positions[i], 100) << "position " << i << " of " << positionsAtLastEnd;
    EXPECT_EQ(view.Positions.back(), 100);
}

TEST_F(Batch, AConverterThatHangsSilentlyIsStoppedAndSaysWhy)
{
    // Lowers the stall limit for this test only; the destructor puts back 600 even when an
    // assertion ends the test early.
    struct Limit {
        Limit() { ConverterSession::StallLimitSeconds = 1; }
        ~Limit() { ConverterSession::StallLimitSeconds = 600; }
    } limit;
    // Extractions hang without a word; so do probes of "hang.mp4".
    const std::string hanging = sources.file("ffmpeg.sh");
    // Every extraction sleeps silently, and so does any probe of hang.mp4.
    WriteScript(hanging, "case \" $* \" in *\" -vn \"*|*hang.mp4*) exec sleep 30 ;; esac\nexec ffmpeg \"$@\"\n");
    ScopedEnv env("QUILLON_FFMPEG", hanging);
    std::vector<std::string> reasons;
    engine->Adder.OnPassedOver = [&](const std::string &, PassedOver, const std::string &reason) {
        reasons.push_back(reason);
    };
    QElapsedTimer clock;
    clock.start();
    add({source("mp4", "a.mp4"), source("mp4", "hang.mp4")});
    EXPECT_EQ(engine->Jobs.Count(), 1);
    // The silent probe is stopped after one second, and hang.mp4 is passed over with that reason.
    EXPECT_EQ(reasons, std::vector<std::string>{"The converter said nothing for 1 s and was stopped"});
    ASSERT_TRUE(runBatch(20000));
    // The thirty-second sleeps were cut short, so the whole test stays well under fifteen seconds.
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(progress(), std::vector<std::string>{"Error"});
    EXPECT_EQ(view.Reasons, std::vector<std::string>{"The converter said nothing for 1 s and was stopped"});
    EXPECT_TRUE(outputs().empty());
}

// Chapters of 3 s and 1 s: the row's percentage goes by their lengths, so
// when the first file is whole, three quarters of the source are done.
TEST_F(Batch, ChapterProgressIsWeightedByLength)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    // Chapter metadata in milliseconds: 0 to 3000 and 3000 to 4000.
    WriteFile(sources.file("c.txt"), ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=3000\ntitle=Long\n"
                                     "[CHAPTER]\nTIMEBASE=1/1000\nSTART=3000\nEND=4000\ntitle=Short\n");
    const std::string clip = sources.file("two parts.mkv");
    // Builds a four-second clip with one video stream, one sine-wave sound stream and the chapters
    // from c.txt.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=4:s=32x24:r=5 -f lavfi -i sine=d=4 -i " +
                           shellWord(sources.file("c.txt")) + " -map 0 -map 1 -map_metadata 2 -c:v mpeg4 -c:a aac " +
                           shellWord(clip))
                              .c_str()),
              0);
    view.Options.SplitChapters = true;
    add({clip});
    ASSERT_EQ(engine->Jobs.Count(), 1);
    std::string atFirstFile;
    // Takes the row's text the moment the first chapter's file appears.
    whenever([&] { return fs::exists(out.file("two parts - 01 - Long.MP3")); }, [&] { atFirstFile = progress()[0]; });
    ASSERT_TRUE(runBatch());
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"});
    ASSERT_FALSE(atFirstFile.empty());
    // The first chapter is 3 s of 4, so 3 / (3 + 1) = 75%, within 5 points.
    EXPECT_NEAR(std::stod(atFirstFile), 75, 5) << atFirstFile;
}

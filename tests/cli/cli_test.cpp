#include "cli/cli_front_end.h"
#include "cli/cli_options.h"
#include "platform/partial_files.h"
#include "support/test_support.h"
#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <filesystem>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>

using namespace quillon;
using namespace quillon::cli;
using namespace quillon::test;
namespace fs = std::filesystem;

TEST(CliOptions, ParsesEveryOption)
{
    const CliOptions o = ParseCliArguments({"-f", "ogg", "--sample-rate=22050", "-b", "320", "-m", "-o", "/out",
                                            "--numbered", "--overwrite", "-q", "-j", "3", "a.avi", "--", "-b.lst"});
    EXPECT_EQ(o.FormatIndex, 7);
    EXPECT_EQ(o.SampleRateIndex, 1);
    EXPECT_EQ(o.BitRateIndex, 12);
    EXPECT_TRUE(o.Mono && o.Numbered && o.Overwrite && o.Quiet);
    EXPECT_EQ(o.Jobs, 3);
    EXPECT_EQ(ParseCliArguments({"-j16", "x"}).Jobs, 16);
    EXPECT_EQ(ParseCliArguments({"--jobs=1", "x"}).Jobs, 1);
    EXPECT_EQ(ParseCliArguments({"--jobs", "2", "x"}).Jobs, 2);
    EXPECT_EQ(o.OutputDir, "/out");
    EXPECT_EQ(o.Paths, (std::vector<std::string>{"a.avi", "-b.lst"}));
    EXPECT_FALSE(ParseCliArguments({"x"}).FormatIndex.has_value());
}

TEST(CliOptions, UsageErrorsNameTheAcceptedValues)
{
    struct Case {
        std::vector<std::string> args;
        const char *message;
    };
    const Case cases[] = {
        {{"-f", "alac", "x"}, "-f: 'alac' is not one of MP3, MP4, 3GP, WMA, WAV, AU, AIFF, OGG, Original, FLAC, OPUS"},
        {{"--normalize=-3", "x"}, "--normalize: '-3' is not a loudness from -70 to -5 (LUFS)"},
        {{"--normalize=loud", "x"}, "--normalize: 'loud' is not a loudness from -70 to -5 (LUFS)"},
        {{"-r", "96000", "x"}, "-r: '96000' is not one of 11025, 22050, 44100, 48000, source"},
        {{"--channels", "5.1", "x"}, "--channels: '5.1' is not stereo or source"},
        {{"--bit-rate=100", "x"},
         "--bit-rate: '100' is not one of 16, 24, 32, 48, 56, 96, 112, 128, 160, 192, 224, 256, 320"},
        {{"-o"}, "-o needs a value"},
        {{"-j", "0", "x"}, "-j: '0' is not a number from 1 to 16"},
        {{"--jobs=17", "x"}, "--jobs: '17' is not a number from 1 to 16"},
        {{"-j2x", "x"}, "-j: '2x' is not a number from 1 to 16"},
        {{"--jobs", "-1", "x"}, "--jobs: '-1' is not a number from 1 to 16"},
        {{"-j"}, "-j needs a value"},
        {{"--mono=yes", "x"}, "--mono takes no value"},
        {{"--bogus", "x"}, "unknown option --bogus (see --help)"},
        {{}, "no PATH given (see --help)"},
        // The getopt conventions' own errors.
        {{"--n", "x"}, "option --n is ambiguous (see --help)"},
        {{"-mx", "x"}, "unknown option -x (see --help)"},
        {{"--json", "-xq", "x"}, "unknown option -x (see --help)"},
        {{"--json=1", "x"}, "--json takes no value"},
        {{"x", "--output-dir"}, "--output-dir needs a value"},
        {{"--shard", "2/2", "x"}, "--shard: '2/2' is not K/N with 0 <= K < N, or auto"},
        {{"--shard=1", "x"}, "--shard: '1' is not K/N with 0 <= K < N, or auto"},
        {{"--shard=-1/3", "x"}, "--shard: '-1/3' is not K/N with 0 <= K < N, or auto"},
        {{"-t", "en;g", "x"}, "-t: 'en;g' is not first, all or a language code (eng)"},
        {{"--normalize", "-23", "x"}, "--normalize takes its loudness after '=': --normalize=-23"},
        {{"--normalize=+-16", "x"}, "--normalize: '+-16' is not a loudness from -70 to -5 (LUFS)"},
    };
    for (const Case &c : cases) {
        try {
            ParseCliArguments(c.args);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const UsageError &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CliOptions, FollowGetoptConventions)
{
    const CliOptions o =
        ParseCliArguments({"-mq", "-fWAV", "--out=/o", "--sample=22050", "a.avi", "-j2", "--jobs", "3", "--no-keep",
                           "--from-file", "list.txt", "-0", "--json", "--shard=2/5", "-"});
    EXPECT_TRUE(o.Mono && o.Quiet && o.NullSeparated && o.Json);
    EXPECT_EQ(o.FormatIndex, 4);
    EXPECT_EQ(o.OutputDir, "/o");
    EXPECT_EQ(o.SampleRateIndex, 1);
    EXPECT_EQ(o.Jobs, 3) << "the last one counts";
    EXPECT_EQ(o.KeepDates, false);
    EXPECT_EQ(o.FromFile, "list.txt");
    ASSERT_TRUE(o.Sharding.has_value());
    EXPECT_EQ(o.Sharding->Index, 2);
    EXPECT_EQ(o.Sharding->Count, 5);
    EXPECT_EQ(o.Paths, (std::vector<std::string>{"a.avi", "-"}));
    EXPECT_TRUE(ParseCliArguments({"--from-file", "l.txt"}).Paths.empty()) << "a list file is PATHs enough";
}

TEST(CliOptions, SourceEntriesAndShards)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(SourceEntries("a b.mp4\r\n\nc\n", false), (V{"a b.mp4", "c"}));
    EXPECT_EQ(SourceEntries(std::string("a\nb\0c\0\0", 7), true), (V{"a\nb", "c"}));
    // The shards of a list are disjoint and together cover it, in order.
    std::vector<int> list(23);
    for (int i = 0; i < 23; ++i)
        list[static_cast<size_t>(i)] = i;
    for (int n : {1, 2, 5, 30}) {
        std::vector<int> all;
        for (int k = 0; k < n; ++k) {
            const std::vector<int> shard = ShardOf(list, {k, n});
            EXPECT_TRUE(std::is_sorted(shard.begin(), shard.end()));
            all.insert(all.end(), shard.begin(), shard.end());
        }
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, list) << n;
    }
}

TEST(CliJson, StringsAreValidJsonAndKeepEveryByte)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"q\"b\\", "\"q\\\"b\\\\\""},
        {"tab\tnl\n\x01", "\"tab\\u0009nl\\u000a\\u0001\""},
        {"caf\xc3\xa9 \xe2\x80\xa6", "\"caf\xc3\xa9 \xe2\x80\xa6\""},
        // Not UTF-8: a lone byte, an overlong slash, a cut-off sequence.
        {"a\xff"
         "b",
         "\"a\\udcffb\""},
        {"\xc0\xaf", "\"\\udcc0\\udcaf\""},
        {"\xe2\x80", "\"\\udce2\\udc80\""},
        // A surrogate written as UTF-8, and a code beyond U+10FFFF: no UTF-8.
        {"\xed\xa0\x80", "\"\\udced\\udca0\\udc80\""},
        {"\xf4\x90\x80\x80", "\"\\udcf4\\udc90\\udc80\\udc80\""},
    };
    for (const auto &[text, json] : cases)
        EXPECT_EQ(JsonString(text), json);
}

TEST(QuillonCli, ExtractsAndReportsEveryEntry)
{
    ScratchDir out, src;
    const std::string a = src.file("a.mp4"), bad = src.file("bad.avi");
    fs::copy_file(Clip("mp4"), a);
    fs::copy_file(Clip("text"), bad);
    const CliRun run = runCli(
        {"-f", "wav", "-r", "11025", "-m", "-o", q(out.path().string()), q(a), q(bad), q(src.file("missing.mp4"))});
    // Every admitted entry is Done, but two paths never made it in: each has
    // its line, with why.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    for (const std::string &line :
         {"Done\t" + a + "\t" + out.file("a.WAV") + "\t\n",
          "Error\t" + bad + "\t\tThe converter cannot read the source file\n",
          "Error\t" + src.file("missing.mp4") + "\t\tThe file does not exist\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
    EXPECT_NE(run.err.find("Unsupported or bad video file: " + bad + "!"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Not found: " + src.file("missing.mp4")), std::string::npos);
    const ProbedAudio audio = FfprobeAudio(out.file("a.WAV"));
    EXPECT_EQ(audio.sampleRate, 11025);
    EXPECT_EQ(audio.channels, 1);
}

TEST(QuillonCli, ExitStatus)
{
    ScratchDir out, src;
    const std::string a = src.file("a.mp4");
    fs::copy_file(Clip("mp4"), a);
    EXPECT_EQ(runCli({"-f", "nope", q(a)}).exitCode, 2);
    EXPECT_EQ(runCli({"-o", q(out.file("missing")), q(a)}).exitCode, 2);
    EXPECT_EQ(runCli({q(src.file("missing.mp4"))}).exitCode, 1); // nothing admitted
    EXPECT_EQ(runCli({"--help"}).exitCode, 0);
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.out.substr(0, version.out.find('\n', version.out.find('\n') + 1) + 1),
              "quillon-cli " QUILLON_TEST_VERSION "\nCopyright (C) 2026 The Quillon developers\n");
    EXPECT_NE(version.out.find("License GPLv3+: GNU GPL version 3 or later"), std::string::npos);
    // As GNU tools do: the help in 80 columns, every message on standard
    // error named after the program.
    const CliRun help = runCli({"--help"});
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(QString::fromStdString(line).size(), 80) << line;
    const CliRun missing = runCli({"-q", q(src.file("missing.mp4"))});
    std::istringstream said(missing.err);
    for (std::string line; std::getline(said, line);)
        EXPECT_EQ(line.rfind("quillon-cli: ", 0), 0u) << line;
    // An entry that fails makes the whole run fail: this converter probes
    // but cannot extract.
    const std::string failingFfmpeg = src.file("ffmpeg.sh");
    WriteScript(failingFfmpeg, "case \" $* \" in *\" -vn \"*) exit 1 ;; esac\nexec ffmpeg \"$@\"\n");
    auto env = withFfmpeg(failingFfmpeg);
    const CliRun failing = runCli({"-o", q(out.path().string()), q(a), q(a)}, nullptr, env);
    EXPECT_EQ(failing.exitCode, 1);
    const std::string line = "Error\t" + a + "\t\tThe converter failed with exit code 1\n";
    EXPECT_EQ(failing.out, line + line);
    EXPECT_NE(failing.err.find(a + ": The converter failed with exit code 1\n"), std::string::npos) << failing.err;
}

TEST(QuillonCli, ListFilesInAndOut)
{
    ScratchDir out, src;
    const std::string a = src.file("a b.mp4"), b = src.file("b.mp3");
    fs::copy_file(Clip("mp4"), a);
    fs::copy_file(Clip("mp3"), b);
    const std::string saved = src.file("saved.LST");
    const CliRun save = runCli({"--save-list", q(saved), q(a), q(b)});
    EXPECT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(ReadFile(saved), "#Quillon File List\r\n" + a + "\r\n" + b + "\r\n");
    const CliRun probe = runCli({"--probe", q(saved)});
    EXPECT_EQ(probe.exitCode, 0);
    EXPECT_EQ(probe.out, a + "\t160X120 00:00:02\n" + b + "\t0X0 00:00:02\n");
    EXPECT_TRUE(out.path().empty() || fs::is_empty(out.path()));
}

TEST(QuillonCli, CtrlCAndSigtermStopLikeTheStopButton)
{
    ScratchDir out, src;
    const std::string a = src.file("a.mp4");
    fs::copy_file(Clip("four"), a);
    auto env = withFfmpeg(PacedFfmpeg(true, false));
    const std::string abort = "Abort\t" + a + "\t\t\n";
    // One converter or two running, and one entry that never starts.
    for (const auto &[sig, jobs] : {std::pair{SIGINT, 1}, std::pair{SIGTERM, 2}}) {
        const CliRun run = runCli(
            {"-j", QString::number(jobs), "-o", q(out.path().string()), q(a), q(a), q(a)},
            [&](QProcess &p) {
                // Once the converters are writing, as a terminal's Ctrl+C would.
                PumpUntil([&] { return fs::exists(out.file(ClaimFileName(jobs == 1 ? "a.MP3" : "a(1).MP3"))); },
                          10000);
                QThread::msleep(300);
                ::kill(static_cast<pid_t>(p.processId()), sig);
            },
            env);
        EXPECT_EQ(run.exitCode, 128 + sig) << run.err; // 130 for SIGINT, 143 for SIGTERM, as a shell says
        EXPECT_EQ(run.out, abort + abort + abort) << jobs;
        EXPECT_TRUE(fs::is_empty(out.path())) << "a partial output was left with " << jobs;
    }
}

TEST(QuillonCli, TheConverterNeverOutlivesTheProgram)
{
    ScratchDir out, src;
    const std::string a = src.file("a.mp4");
    fs::copy_file(Clip("four"), a);
    auto env = withFfmpeg(PacedFfmpeg(true, false));
    runCli(
        {"-o", q(out.path().string()), q(a)},
        [&](QProcess &p) {
            ASSERT_TRUE(PumpUntil([&] { return fs::exists(out.file(ClaimFileName("a.MP3"))); }, 10000));
            QThread::msleep(500); // well into the extraction
            EXPECT_FALSE(processesMentioning(out.path().string()).empty());
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL); // no chance to clean up
        },
        env);
    EXPECT_TRUE(PumpUntil([&] { return processesMentioning(out.path().string()).empty(); }, 3000))
        << "the converter went on after its program was killed";
    // Nothing under the output's name, and nothing half-written beside it:
    // only the name's empty claim, which no one holds now.
    for (const std::string &name : FilesIn(out.path())) {
        EXPECT_TRUE(IsClaimFileName(name)) << name;
        EXPECT_EQ(fs::file_size(out.path() / name), 0u);
    }
    EXPECT_FALSE(fs::exists(out.file("a.MP3")));
    // The next run into the folder takes the name, and leaves nothing else.
    const CliRun next = runCli({"-o", q(out.path().string()), q(a)});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(FilesIn(out.path()), std::vector<std::string>{"a.MP3"});
}

TEST(QuillonCli, ResultLinesAreOneLineEach)
{
    EXPECT_EQ(EscapeField("a\tb\nc\\d\re"), "a\\tb\\nc\\\\d\\re");
    ScratchDir out, src;
    const std::string odd = src.file("tab\there\nnewline.mp4");
    fs::copy_file(Clip("mp4"), odd);
    const CliRun run = runCli({"-o", q(out.path().string()), q(odd)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Done\t" + EscapeField(odd) + "\t" + EscapeField(out.file("tab\there\nnewline.MP3")) + "\t\n");
}

TEST(QuillonCli, TheLiveLineIsShortenedInTheMiddle)
{
    EXPECT_EQ(ShortenMiddle("/short.mp4", 20), "/short.mp4");
    EXPECT_EQ(ShortenMiddle("/videos/a-long-name.mp4", 11), "/vide\u2026e.mp4");
    EXPECT_EQ(ShortenMiddle("/été/ça.mp4", 7), "/ét\u2026mp4"); // characters, not bytes
    EXPECT_EQ(ShortenMiddle("abc", 1), "\u2026");
    EXPECT_EQ(ShortenMiddle("abc", 0), "");
}

TEST(QuillonCli, AListIsNeverSavedOverASource)
{
    ScratchDir src;
    const std::string video = src.file("x.avi"), list = src.file("in.lst");
    fs::copy_file(Clip("avi"), video);
    const std::string before = ReadFile(video);
    WriteFile(list, "#Quillon File List\r\n" + video + "\r\n");
    for (const QStringList &args :
         {QStringList{"--save-list", q(video), q(video)}, QStringList{"--save-list", q(video), q(list)}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "quillon-cli: --save-list: " + video + " is one of the sources; it is not overwritten\n");
        EXPECT_EQ(ReadFile(video), before);
    }
}

TEST(QuillonCli, AMissingPathFailsTheRunInEveryMode)
{
    ScratchDir out, src;
    const std::string a = src.file("a.mp4"), list = src.file("l.lst"), gone = src.file("gone.mp4");
    fs::copy_file(Clip("mp4"), a);
    WriteFile(list, "#Quillon File List\r\n" + a + "\r\n" + gone + "\r\n");
    for (const QStringList &mode : {QStringList{"--probe"}, QStringList{"--save-list", q(src.file("s.lst"))},
                                    QStringList{"-o", q(out.path().string())}}) {
        const CliRun run = runCli(mode + QStringList{q(list)});
        EXPECT_EQ(run.exitCode, 1) << mode.join(' ').toStdString();
        EXPECT_NE(run.err.find("Not found: " + gone + "\n"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::exists(out.file("a.MP3")));
}

TEST(QuillonCli, AMissingFfmpegIsSaidOnce)
{
    ScratchDir out, src;
    const std::string a = src.file("a.mp4"), b = src.file("b.avi");
    fs::copy_file(Clip("mp4"), a);
    fs::copy_file(Clip("avi"), b);
    auto env = withFfmpeg("/nonexistent/ffmpeg");
    const CliRun run = runCli({"-o", q(out.path().string()), q(a), q(b)}, nullptr, env);
    EXPECT_EQ(run.exitCode, 3) << "the run itself failed";
    EXPECT_EQ(run.err, "quillon-cli: The converter could not be run: cannot run FFmpeg (/nonexistent/ffmpeg): No such "
                       "file or directory\n");
    EXPECT_EQ(run.err.find("Unsupported"), std::string::npos);
}

TEST(QuillonCli, TwoRunsIntoOneFolderBothKeepTheirOutput)
{
    ScratchDir out, one, two;
    const std::string a = one.file("talk.mp4"), b = two.file("talk.avi");
    fs::copy_file(Clip("four"), a);
    fs::copy_file(Clip("avi"), b);
    QProcess first, second;
    const QString program = QString::fromStdString(ProgramDir() + "quillon-cli");
    first.start(program, {"-q", "-o", q(out.path().string()), q(a)});
    second.start(program, {"-q", "-o", q(out.path().string()), q(b)});
    ASSERT_TRUE(first.waitForFinished(60000) && second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(FilesIn(out.path()), (std::vector<std::string>{"talk(1).MP3", "talk.MP3"}));
    const double durations =
        FfprobeAudio(out.file("talk.MP3")).duration + FfprobeAudio(out.file("talk(1).MP3")).duration;
    EXPECT_NEAR(durations, 6.0, 0.3); // four seconds and two
}

TEST(QuillonCli, CtrlCWhileCheckingSourcesLeavesNoTemporaryFiles)
{
    ScratchDir out, src, temp;
    const std::string a = src.file("a.avi"); // probed through a wrapper script
    fs::copy_file(Clip("avi"), a);
    auto env = withFfmpeg(PacedFfmpeg(false, true));
    env.insert("TMPDIR", q(temp.path().string()));
    for (int interrupts : {1, 2}) {
        // Numbered names count the admitted sources: each is probed first.
        const CliRun run = runCli(
            {"--numbered", "-o", q(out.path().string()), q(a)},
            [&](QProcess &p) {
                ASSERT_TRUE(PumpUntil([&] { return !fs::is_empty(temp.path()); }, 10000));
                for (int i = 0; i < interrupts; ++i)
                    ::kill(static_cast<pid_t>(p.processId()), SIGINT);
            },
            env);
        EXPECT_EQ(run.exitCode, 130) << run.err;
        EXPECT_TRUE(fs::is_empty(temp.path())) << interrupts;
    }
}

TEST(QuillonCli, AConverterThatCrashesOnASourceFailsTheRun)
{
    ScratchDir out, src;
    const std::string good = src.file("good.mp4"), crash = src.file("crash.mp4");
    fs::copy_file(Clip("mp4"), good);
    fs::copy_file(Clip("mp4"), crash);
    const std::string crashing = src.file("ffmpeg.sh");
    WriteScript(crashing, "case \"$*\" in *crash*) kill -SEGV $$ ;; esac\nexec ffmpeg \"$@\"\n");
    auto env = withFfmpeg(crashing);
    const CliRun run = runCli({"-o", q(out.path().string()), q(good), q(crash)}, nullptr, env);
    EXPECT_EQ(run.exitCode, 1) << "crash.mp4 was never extracted";
    EXPECT_NE(run.err.find("Unsupported or bad video file: " + crash + "!"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("Done\t" + good + "\t" + out.file("good.MP3") + "\t\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Error\t" + crash + "\t\tThe converter was ended by signal 11"), std::string::npos)
        << run.out;
}

// The sources that need probing are described several to a converter run:
// a list of good files costs one run for all of them, and one for each
// extraction. A file the run stops at (not media) is probed alone, and every
// file gets the answer a probe of its own would give.
TEST(QuillonCli, SourcesAreProbedSeveralToARun)
{
    ScratchDir src, out, bin;
    std::vector<std::string> good;
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4", "d.mp4"}) {
        good.push_back(src.file(name));
        fs::copy_file(Clip("mp4"), good.back());
    }
    const std::string text = src.file("text.mp4"), mute = src.file("mute.mp4");
    WriteFile(text, "not a video\n");
    fs::copy_file(Clip("noaudio"), mute);
    const std::string log = bin.file("runs.log");
    WriteScript(bin.file("ffmpeg"), "echo run >> " + shellWord(log) + "\nexec ffmpeg \"$@\"\n");
    const CliRun run = runCli({"-q", "-j", "1", "-f", "original", "-o", q(out.path().string()), q(good[0]),
                               q(good[1]), q(text), q(good[2]), q(good[3]), q(mute)},
                              nullptr, withFfmpeg(bin.file("ffmpeg")));
    EXPECT_EQ(run.exitCode, 1);
    for (const std::string &g : good)
        EXPECT_NE(run.out.find("Done\t" + g + "\t"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Error\t" + text + "\t\tThe converter cannot read the source file"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Error\t" + mute + "\t\tThe source has no sound track"), std::string::npos) << run.out;
    // Two runs describe the five media files (the first stops at the text),
    // one probes the text alone, and four extract.
    const std::string runs = ReadFile(log);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 7) << run.err;

    // A name that reads like the next input's report, sound and all, is
    // probed alone: the silent video after it stays without sound.
    const std::string crafted = src.file("x.mp4\nInput #1, mov, from 'y':\n  Duration: 00:00:09.00, start: 0.0\n"
                                         "  Stream #1:0: Audio: aac (LC), 44100 Hz, mono, fltp");
    fs::copy_file(Clip("noaudio"), crafted);
    const CliRun spoofed = runCli({"-q", "-f", "original", "-o", q(out.path().string()), q(crafted), q(mute)});
    EXPECT_EQ(spoofed.exitCode, 1);
    EXPECT_NE(spoofed.out.find("Error\t" + mute + "\t\tThe source has no sound track"), std::string::npos)
        << spoofed.out;
}

TEST(QuillonCli, SourcesFromStandardInputAndAFileWithJsonResults)
{
    ScratchDir src, out;
    const std::string a = src.file("a b.mp4"), c = src.file("c\nd.mp4");
    fs::copy_file(Clip("mp4"), a);
    fs::copy_file(Clip("mp4"), c);
    // NUL-separated, as find -print0 gives them: a line break is part of a name.
    const CliRun run = runCli({"-0", "--json", "-qfwav", "-o", q(out.path().string()), "-"}, [&](QProcess &p) {
        p.write(QByteArray::fromStdString(a + '\0' + c + '\0'));
        p.closeWriteChannel();
    });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> sources;
    for (const QByteArray &line : QByteArray::fromStdString(run.out).split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_EQ(o["state"].toString(), "Done");
        EXPECT_EQ(o["reason"].toString(), "");
        EXPECT_EQ(o["duration"].toInt(), 2);
        EXPECT_TRUE(fs::exists(o["output"].toString().toStdString()));
        sources.push_back(o["source"].toString().toStdString());
    }
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(sources, (std::vector<std::string>{a, c}));
    // A list file's relative entries are taken from its own folder.
    ScratchDir elsewhere;
    WriteFile(src.file("list.txt"), "a b.mp4\r\n\n");
    const CliRun listed =
        runCli({"-q", "-f", "mp3", "--from-file", q(src.file("list.txt")), "-o", q(elsewhere.path().string())});
    EXPECT_EQ(listed.out, "Done\t" + a + "\t" + elsewhere.file("a b.MP3") + "\t\n") << listed.err;
}

TEST(QuillonCli, ShardsSplitTheSourcesBeforeAnythingIsProbed)
{
    ScratchDir src;
    std::vector<std::string> paths;
    QStringList list;
    for (int i = 0; i < 5; ++i) {
        paths.push_back(src.file("clip" + std::to_string(i) + ".mp4"));
        fs::copy_file(Clip("mp4"), paths.back());
        list << q(paths.back());
    }
    std::string together;
    for (int k = 0; k < 2; ++k) {
        const CliRun run = runCli(QStringList{"--probe", "--shard", QString("%1/2").arg(k)} + list);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        together += run.out;
    }
    std::string expected;
    for (int i : {0, 2, 4, 1, 3})
        expected += paths[static_cast<size_t>(i)] + "\t160X120 00:00:02\n";
    EXPECT_EQ(together, expected);
    // A source of another shard is not even looked at: one that is missing
    // fails only the run whose shard it is in.
    list[1] = q(src.file("missing.mp4"));
    const CliRun other = runCli(QStringList{"--probe", "--shard", "0/2"} + list);
    EXPECT_EQ(other.exitCode, 0) << other.err;
    EXPECT_EQ(other.err.find("missing.mp4"), std::string::npos) << other.err;
    EXPECT_EQ(runCli(QStringList{"--probe", "--shard", "1/2"} + list).exitCode, 1);
}

TEST(QuillonCli, NoEscapeSequencesForADumbTerminal)
{
    ScratchDir src, out;
    const std::string a = src.file("a.mp4");
    fs::copy_file(Clip("four"), a);
    // script gives the program a terminal of its own.
    const std::string command =
        "TERM=dumb script -qec " +
        shellWord(ProgramDir() + "quillon-cli -o " + shellWord(out.path().string()) + " " + shellWord(a)) +
        " /dev/null";
    const std::string seen = outputOf(command);
    EXPECT_NE(seen.find("Done"), std::string::npos) << seen;
    EXPECT_EQ(seen.find('\033'), std::string::npos) << seen;
}

namespace {

// A small FAT or exFAT file system, mounted through the FUSE drivers as a USB
// stick or a camera card is: names fold case there, and each spelling of a
// name gets an inode number of its own.
class CaseFoldingDisk {
public:
    explicit CaseFoldingDisk(const std::string &kind)
    {
        image = scratch.file(kind + ".img");
        mountPoint = scratch.file("mnt");
        fs::create_directory(mountPoint);
        if (::geteuid() != 0) {
            why = "mounting needs root";
            return;
        }
        if (!run("truncate -s 24M " + image))
            return;
        if (kind == "exfat") {
            // As root the driver wants a block device.
            if (!run("mkfs.exfat " + image) || !run("losetup -f --show " + image + " > " + scratch.file("loop") + " #"))
                return;
            loop = ReadFile(scratch.file("loop"));
            loop.erase(loop.find_last_not_of('\n') + 1);
            mounted = run("mount.exfat-fuse " + loop + " " + mountPoint);
        } else {
            mounted = run("mkfs.vfat " + image) && run("fusefat -o rw+ " + image + " " + mountPoint);
        }
    }
    ~CaseFoldingDisk()
    {
        if (mounted)
            run("fusermount -u " + mountPoint + " || umount " + mountPoint);
        if (!loop.empty())
            run("losetup -d " + loop);
    }
    bool Mounted() const { return mounted; }
    const std::string &Why() const { return why; }
    std::string file(const std::string &name) const { return mountPoint + "/" + name; }
    const std::string &path() const { return mountPoint; }

private:
    bool run(const std::string &command)
    {
        if (std::system((command + " >/dev/null 2>" + scratch.file("err")).c_str()) == 0)
            return true;
        why = command + ": " + ReadFile(scratch.file("err"));
        return false;
    }
    ScratchDir scratch;
    std::string image, mountPoint, loop, why;
    bool mounted = false;
};

} // namespace

TEST(QuillonCli, OnACaseFoldingDiskASourceIsNeverTheOutputUnderAnotherSpelling)
{
    for (const std::string kind : {"exfat", "vfat"}) {
        CaseFoldingDisk disk(kind);
        if (!disk.Mounted()) {
            std::printf("note: not tried on %s, no such disk could be mounted: %s\n", kind.c_str(), disk.Why().c_str());
            continue;
        }
        const std::string one = disk.file("VID_0001.mp4"), two = disk.file("VID_0002.mp4"), song = disk.file("song.mp3");
        // Copied by hand: the FAT driver has no copy_file_range.
        WriteFile(one, ReadFile(Clip("mp4")));
        WriteFile(two, ReadFile(Clip("mp4")));
        WriteFile(song, ReadFile(Clip("mp3")));
        const std::string video = ReadFile(one), sound = ReadFile(song);
        ASSERT_TRUE(fs::exists(disk.file("vid_0001.MP4"))) << kind << " does not fold case";
        // The output folder named as the user would, "." from inside.
        const CliRun videos =
            runCli({"--overwrite", "-f", "MP4", "-o", q(disk.path()), q(one), q(two)}, nullptr);
        EXPECT_EQ(videos.exitCode, 0) << kind << ": " << videos.err;
        EXPECT_EQ(ReadFile(one), video) << kind;
        EXPECT_EQ(ReadFile(two), video) << kind;
        EXPECT_EQ(FfprobeAudio(disk.file("VID_0001(1).MP4")).codec, "aac") << kind;
        EXPECT_EQ(FfprobeAudio(disk.file("VID_0002(1).MP4")).codec, "aac") << kind;
        const CliRun audio = runCli({"--overwrite", "-f", "mp3", "-o", q(disk.path()), q(song)}, nullptr);
        EXPECT_EQ(audio.exitCode, 0) << kind << ": " << audio.err;
        EXPECT_EQ(ReadFile(song), sound) << kind;
        EXPECT_TRUE(fs::exists(disk.file("song(1).MP3"))) << kind;
        // Nothing else is left on the disk: no claim, no temporary file.
        EXPECT_EQ(FilesIn(disk.path()).size(), 6u) << kind;

        // A run killed outright leaves nothing that looks like an output
        // (these disks keep no permission bits to mark one), and the next
        // run takes the name.
        const std::string slow = disk.file("slow.mp4");
        WriteFile(slow, ReadFile(Clip("four")));
        runCli(
            {"-q", "-o", q(disk.path()), q(slow)},
            [&](QProcess &p) {
                ASSERT_TRUE(PumpUntil([&] { return fs::exists(disk.file(ClaimFileName("slow.MP3"))); }, 10000));
                QThread::msleep(500);
                ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            },
            withFfmpeg(PacedFfmpeg(true, false)));
        QThread::msleep(500); // the launcher cleans up after itself
        std::set<std::string> visible;
        for (const auto &e : fs::directory_iterator(disk.path()))
            if (e.path().filename().string()[0] != '.')
                visible.insert(e.path().filename().string());
        EXPECT_EQ(visible, (std::set<std::string>{"VID_0001.mp4", "VID_0002.mp4", "song.mp3", "VID_0001(1).MP4",
                                                  "VID_0002(1).MP4", "song(1).MP3", "slow.mp4"}))
            << kind;
        const CliRun next = runCli({"-q", "-o", q(disk.path()), q(slow)});
        EXPECT_EQ(next.out, "Done\t" + slow + "\t" + disk.file("slow.MP3") + "\t\n") << kind << next.err;
        EXPECT_EQ(FilesIn(disk.path()).size(), 8u) << kind << ": nothing hidden is left";
    }
}

TEST(QuillonCli, ADamagedOrSilentSourceIsAnErrorThatSaysHowMuchWasRead)
{
    ScratchDir src, out;
    // Ten seconds of sound with the index at the front, as a camera writes it.
    const std::string whole = src.file("whole.mp4");
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=10 -f lavfi "
                           "-i sine=duration=10 -c:v mpeg4 -c:a aac -movflags +faststart " +
                           shellWord(whole))
                              .c_str()),
              0);
    const std::string bytes = ReadFile(whole);
    const std::string cut = src.file("cut.mp4"), holed = src.file("holed.mp4"), silent = src.file("silent.mkv");
    WriteFile(cut, bytes.substr(0, bytes.size() * 4 / 10));
    std::string middle = bytes;
    std::fill(middle.begin() + static_cast<long>(bytes.size() / 3), middle.begin() + static_cast<long>(bytes.size() * 2 / 3), '\0');
    WriteFile(holed, middle);
    // A sound track that holds no sound at all.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=2 -f lavfi "
                           "-i sine=duration=2 -map 0:v -map 1:a -c:v mpeg4 -c:a aac -t 2 -bsf:a noise=drop=1 " +
                           shellWord(silent))
                              .c_str()),
              0);
    // A track that really ends before the picture is whole.
    const std::string early = src.file("early.mp4");
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=4 -f lavfi "
                           "-i sine=duration=2 -c:v mpeg4 -c:a aac " +
                           shellWord(early))
                              .c_str()),
              0);
    for (const char *format : {"wav", "mp3", "original"}) {
        ScratchDir fresh;
        const CliRun run = runCli({"-q", "-f", format, "-o", q(fresh.path().string()), q(cut), q(holed), q(early)});
        EXPECT_EQ(run.exitCode, 1) << format;
        // A copy keeps the damaged packets as they are: only the cut one is short.
        const bool copied = std::string(format) == "original";
        if (copied) {
            EXPECT_NE(run.out.find("Done\t" + holed + "\t"), std::string::npos) << run.out;
        }
        for (const std::string &damaged : copied ? std::vector<std::string>{cut} : std::vector<std::string>{cut, holed}) {
            const size_t line = run.out.find("Error\t" + damaged + "\t\t");
            ASSERT_NE(line, std::string::npos) << format << "\n" << run.out;
            EXPECT_NE(run.out.find(" s of 10.0 s of sound could be read: the source is damaged", line), std::string::npos)
                << format << "\n" << run.out;
        }
        EXPECT_NE(run.out.find("Done\t" + early + "\t"), std::string::npos) << format << "\n" << run.out << run.err;
        // Nothing but the whole ones is left.
        EXPECT_EQ(FilesIn(fresh.path()).size(), copied ? 2u : 1u) << format;
    }
    // A chapter the cut reaches is an Error too; the one before it is Done,
    // the one after was never taken.
    WriteFile(src.file("chapters.txt"), ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=3000\ntitle=One\n"
                                        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=3000\nEND=7000\ntitle=Two\n"
                                        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=7000\nEND=10000\ntitle=Three\n");
    const std::string chaptered = src.file("chaptered.mkv"), cutChapters = src.file("cut chapters.mkv");
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i sine=duration=10 -i " +
                           shellWord(src.file("chapters.txt")) + " -map_metadata 1 -map 0 -c:a aac " +
                           shellWord(chaptered))
                              .c_str()),
              0);
    const std::string chapterBytes = ReadFile(chaptered);
    WriteFile(cutChapters, chapterBytes.substr(0, chapterBytes.size() * 45 / 100));
    ScratchDir parts;
    const CliRun split = runCli({"-q", "-f", "wav", "--split-chapters", "-o", q(parts.path().string()), q(cutChapters)});
    EXPECT_EQ(split.exitCode, 1);
    EXPECT_NE(split.out.find("Done\t" + cutChapters + "\t" + parts.file("cut chapters - 01 - One.WAV")),
              std::string::npos)
        << split.out;
    EXPECT_NE(split.out.find("of 4.0 s of sound could be read: the source is damaged"), std::string::npos) << split.out;
    EXPECT_NE(split.out.find("The chapter 03 - Three was not extracted"), std::string::npos) << split.out;
    EXPECT_EQ(FilesIn(parts.path()).size(), 1u);
    const CliRun empty = runCli({"-q", "-f", "wav", "-o", q(out.path().string()), q(silent)});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.out.rfind("Error\t" + silent + "\t\t", 0), 0u) << empty.out;
    EXPECT_TRUE(fs::is_empty(out.path()));
}

TEST(QuillonCli, KeepsItsContractWithScripts)
{
    ScratchDir src, out;
    const std::string a = src.file("a.mp4");
    fs::copy_file(Clip("mp4"), a);
    const std::string cli = shellWord(ProgramDir() + "quillon-cli");
    const std::string o = " -q -f wav -o " + shellWord(out.path().string()) + " ";

    // All three standard streams closed: the run still works, and ends 0.
    EXPECT_EQ(std::system((cli + o + shellWord(a) + " <&- >&- 2>&-").c_str()), 0);
    EXPECT_TRUE(fs::exists(out.file("a.WAV")));
    // A write error on standard output fails the run itself, with a message.
    const std::string said = outputOf(cli + o + shellWord(a) + " 2>&1 >/dev/full; echo \"exit $?\"");
    EXPECT_NE(said.find("write error on standard output"), std::string::npos) << said;
    EXPECT_NE(said.find("exit 3"), std::string::npos) << said;

    // A named pipe is refused at once, with its line.
    const std::string fifo = src.file("pipe.mp4");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CliRun piped = runCli({"-q", "-f", "wav", "-o", q(out.path().string()), q(fifo)});
    EXPECT_EQ(piped.exitCode, 1);
    EXPECT_EQ(piped.out, "Error\t" + fifo + "\t\tNot a regular file\n");

    // Control characters never reach the terminal, in TSV nor in --probe.
    const std::string odd = src.file("bell\a\x1b[2Jx\x7f.mp4");
    fs::copy_file(Clip("mp4"), odd);
    const std::string shown = src.file("bell\\x07\\x1b[2Jx\\x7f.mp4");
    const CliRun probe = runCli({"--probe", q(odd)});
    EXPECT_EQ(probe.out, shown + "\t160X120 00:00:02\n");
    const CliRun json = runCli({"--probe", "--json", q(odd)});
    EXPECT_EQ(json.out, "{\"source\":" + JsonString(odd) + ",\"information\":\"160X120 00:00:02\",\"duration\":2}\n");

    // Unknown words for a language are usage errors.
    EXPECT_EQ(runCli({"-t", "english", q(a)}).exitCode, 2);
}

TEST(QuillonCli, SaveListNeverSwallowsAVideoAndLoadsFromAnywhere)
{
    ScratchDir src, other;
    const std::string a = src.file("a.avi"), b = src.file("b.avi");
    fs::copy_file(Clip("avi"), a);
    fs::copy_file(Clip("avi"), b);
    const std::string video = ReadFile(a);
    // "--save-list *.avi": the first video is taken for the list's name.
    const CliRun swallowed = runCli({"--save-list", q(a), q(b)});
    EXPECT_EQ(swallowed.exitCode, 2);
    EXPECT_NE(swallowed.err.find(a + " exists and is not a list file"), std::string::npos) << swallowed.err;
    EXPECT_EQ(ReadFile(a), video);
    // A source spelled another way is still the source, even with --overwrite.
    fs::create_symlink(a, src.file("link.avi"));
    for (const std::string &spelling : {src.file("link.avi"), src.path().string() + "//a.avi",
                                        src.path().string() + "/./a.avi"}) {
        const CliRun run = runCli({"--overwrite", "--save-list", q(spelling), q(a), q(b)});
        EXPECT_EQ(run.exitCode, 2) << spelling;
        EXPECT_EQ(ReadFile(a), video) << spelling;
    }
    // Written with absolute paths from a relative run; written again over our own list.
    const std::string list = other.file("list.lst");
    for (int twice = 0; twice < 2; ++twice) {
        QProcess relative;
        relative.setWorkingDirectory(q(src.path().string()));
        relative.start(q(ProgramDir() + "quillon-cli"), {"--save-list", q(list), "a.avi", "./b.avi"});
        ASSERT_TRUE(relative.waitForFinished(60000));
        EXPECT_EQ(relative.exitCode(), 0) << relative.readAllStandardError().toStdString();
    }
    EXPECT_EQ(ReadFile(list), "#Quillon File List\r\n" + a + "\r\n" + b + "\r\n");
    // --from-file reads it without taking its header for a source.
    const CliRun probe = runCli({"--probe", "--from-file", q(list)});
    EXPECT_EQ(probe.exitCode, 0) << probe.err;
    EXPECT_EQ(std::count(probe.out.begin(), probe.out.end(), '\n'), 2) << probe.out;
}

TEST(QuillonCli, NumberedShardsNumberByThePlaceInTheGivenList)
{
    ScratchDir src, out;
    const std::string a = src.file("a.mp4"), bad = src.file("bad.avi"), c = src.file("c.mp4"), d = src.file("d.mp4");
    for (const std::string &p : {a, c, d})
        fs::copy_file(Clip("mp4"), p);
    fs::copy_file(Clip("text"), bad);
    // Two machines on one list, into one folder; place 1 is refused.
    for (const char *shard : {"0/2", "1/2"}) {
        const CliRun run =
            runCli({"-q", "--numbered", "-f", "wav", "--shard", shard, "-o", q(out.path().string()), q(a), q(bad), q(c), q(d)});
        EXPECT_EQ(run.exitCode, std::string(shard) == "0/2" ? 0 : 1) << shard << run.err;
    }
    EXPECT_EQ(FilesIn(out.path()), (std::vector<std::string>{"0.WAV", "2.WAV", "3.WAV"}));
}

TEST(QuillonCli, EveryTrackOfAnEntryThatFailedHasItsLine)
{
    ScratchDir src, out;
    const std::string film = src.file("film.mkv");
    fs::copy_file(Clip("tracks"), film);
    // This converter cannot extract the first sound track (stream 1).
    const std::string failing = src.file("ffmpeg.sh");
    WriteScript(failing, "case \" $* \" in *\" -map 0:1 \"*) echo 'track 1: no good' >&2; exit 1 ;; esac\n"
                         "exec ffmpeg \"$@\"\n");
    for (const bool json : {false, true}) {
        QStringList args{"-q", "-t", "all", "-o", q(out.path().string()), q(film)};
        if (json)
            args << "--json";
        const CliRun run = runCli(args, nullptr, withFfmpeg(failing));
        EXPECT_EQ(run.exitCode, 1);
        const std::string untaken = "The sound track [ger] was not extracted: the entry ended before its turn";
        if (json) {
            EXPECT_NE(run.out.find("{\"state\":\"Error\",\"source\":" + JsonString(film) + ",\"output\":\"\",\"reason\":" +
                                   JsonString(untaken)),
                      std::string::npos)
                << run.out;
        } else {
            EXPECT_EQ(run.out, "Error\t" + film + "\t\ttrack 1: no good\nError\t" + film + "\t\t" + untaken + "\n");
        }
    }
}

TEST(QuillonCli, ASourceThatCannotBeReadSaysSo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "runs quillon-cli as another user: needs root";
    ScratchDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    const std::string locked = dir.file("locked.mp4"), out = dir.file("out");
    fs::copy_file(Clip("mp4"), locked);
    fs::permissions(locked, fs::perms::none);
    fs::create_directory(out);
    fs::permissions(out, fs::perms::all);
    // The programs where nobody reaches them: the build tree may lie in a
    // folder of root's own.
    const std::string bin = dir.file("bin");
    fs::create_directory(bin);
    fs::permissions(bin, fs::perms::all);
    for (const char *program : {"quillon-cli", "videoenc.dll"})
        fs::copy_file(ProgramDir() + program, bin + "/" + program);
    // As nobody: root reads every file.
    const std::string said = outputOf("setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=" +
                                      shellWord(dir.path().string()) + " " + shellWord(bin + "/quillon-cli") +
                                      " -q -f wav -o " + shellWord(out) + " " + shellWord(locked) + " 2>/dev/null");
    EXPECT_EQ(said, "Error\t" + locked + "\t\tThe source file cannot be read: Permission denied\n");
}

// Another program puts a file under the output's name while the source is
// extracted: the entry fails, and the other program's file stays, whatever
// the format.
TEST(QuillonCli, AFileThatAppearsUnderTheOutputsNameIsNeverRemoved)
{
    ScratchDir src, programs;
    const std::string clip = src.file("long.mp4");
    fs::copy_file(Clip("mp4"), clip);
    const std::string ffmpeg = programs.file("sync-client-ffmpeg.sh");
    WriteScript(ffmpeg, "case \" $* \" in *\" -vn \"*) printf mine > \"$FOREIGN\" ;; esac\nexec ffmpeg \"$@\"\n");
    for (const auto &[format, extension] : {std::pair{"flac", "FLAC"}, {"mp3", "MP3"}, {"original", "M4A"}}) {
        SCOPED_TRACE(format);
        ScratchDir out;
        const std::string foreign = out.file("long." + std::string(extension));
        QProcessEnvironment env = withFfmpeg(ffmpeg);
        env.insert("FOREIGN", q(foreign));
        const CliRun run = runCli({"-q", "-f", format, "-o", q(out.path().string()), q(clip)}, nullptr, env);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.out.find("already exists; it is not replaced"), std::string::npos) << run.out;
        EXPECT_EQ(ReadFile(foreign), "mine");
    }
}

// A name that reads like the converter's report says nothing of its file:
// its length, its tracks and its output are its own.
TEST(QuillonCli, ANameThatLooksLikeAReportChangesNothing)
{
    ScratchDir src, out;
    const std::string hour = src.file("a\rDuration: 01:00:00.00\r.mp4");
    const std::string streams = src.file("b\r  Stream #0:5(eng): Audio: aac (LC), 44100 Hz, stereo, fltp\r.mp4");
    fs::copy_file(Clip("mp4"), hour);
    fs::copy_file(Clip("mp4"), streams);
    const CliRun probe = runCli({"--probe", "--json", q(hour), q(streams)});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    EXPECT_EQ(std::count(probe.out.begin(), probe.out.end(), '\n'), 2);
    EXPECT_EQ(probe.out.find("3600"), std::string::npos) << probe.out;
    const CliRun run = runCli({"-q", "--json", "-f", "mp3", "-t", "eng", "-o", q(out.path().string()), q(hour), q(streams)});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("3600"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("matches no streams"), std::string::npos) << run.out;
    EXPECT_NEAR(FfprobeAudio(out.file("a\rDuration: 01:00:00.00\r.MP3")).duration, 2, 0.2);
}

// --probe gives every path its line in the order given, a refused one with
// why; a folder is not a regular file.
TEST(QuillonCli, ProbeLinesForEveryPath)
{
    ScratchDir src;
    const std::string good = src.file("good.mp4"), text = src.file("text.mp4"), folder = src.file("folder.mp4");
    fs::copy_file(Clip("mp4"), good);
    fs::copy_file(Clip("text"), text);
    fs::create_directory(folder);
    const CliRun run = runCli({"--probe", "--json", q(text), q(good), q(folder)});
    EXPECT_EQ(run.exitCode, 1);
    std::istringstream lines(run.out);
    std::string line;
    const std::pair<std::string, std::string> expected[] = {
        {text, "The converter cannot read the source file"}, {good, ""}, {folder, "Not a regular file"}};
    for (const auto &[source, reason] : expected) {
        ASSERT_TRUE(std::getline(lines, line)) << run.out;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        EXPECT_EQ(o["source"].toString().toStdString(), source);
        EXPECT_EQ(o["reason"].toString().toStdString(), reason) << line;
    }
    const CliRun tsv = runCli({"--probe", q(folder)});
    EXPECT_EQ(tsv.out, folder + "\t\tNot a regular file\n");
}

// On a disk that keeps case, talk.MP3 is not the source talk.mp3: a second
// run with --overwrite replaces the first one's output.
TEST(QuillonCli, OverwriteOnACaseKeepingDiskReplacesTheOutputBesideItsSource)
{
    ScratchDir dir;
    const std::string talk = dir.file("talk.mp3");
    fs::copy_file(Clip("mp3"), talk);
    for (int run = 0; run < 2; ++run) {
        const CliRun r = runCli({"-q", "-f", "mp3", "--overwrite", "-o", q(dir.path().string()), q(talk)});
        EXPECT_EQ(r.out, "Done\t" + talk + "\t" + dir.file("talk.MP3") + "\t\n") << run;
    }
    EXPECT_FALSE(fs::exists(dir.file("talk(1).MP3")));
}

// Probed several to a converter run, a source under a second is refused as
// a probe of its own refuses it; a run that crashed half-way is kept for
// nothing, and the source it died on says so.
TEST(QuillonCli, BatchedProbesJudgeAsProbesOfTheirOwn)
{
    ScratchDir src, programs;
    const std::string good = src.file("good.mp4"), brief = src.file("brief.mp4"), crash = src.file("crash.mp4");
    fs::copy_file(Clip("mp4"), good);
    fs::copy_file(Clip("short"), brief);
    fs::copy_file(Clip("mp4"), crash);
    const CliRun run = runCli({"--probe", "--json", q(good), q(brief)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("shorter than one second"), std::string::npos) << run.out;

    // Half a report, then a crash, whenever crash.mp4 is among the inputs.
    const std::string ffmpeg = programs.file("crashing.sh");
    WriteScript(ffmpeg, "case \"$*\" in *crash.mp4*) ffmpeg \"$@\" 2>&1 | head -n 4 >&2; kill -SEGV $$ ;; esac\n"
                        "exec ffmpeg \"$@\"\n");
    const CliRun crashed = runCli({"--probe", "--json", q(good), q(crash)}, nullptr, withFfmpeg(ffmpeg));
    EXPECT_EQ(crashed.exitCode, 1);
    EXPECT_NE(crashed.out.find("{\"source\":" + JsonString(good) + ",\"information\":\"160X120"), std::string::npos)
        << crashed.out;
    EXPECT_NE(crashed.out.find("The converter was ended by signal 11"), std::string::npos) << crashed.out;
}

// Ctrl+C while the next entry's source is probed at its turn (it changed
// since it was admitted): that entry is an Abort, as one never reached is.
TEST(QuillonCli, CtrlCWhileTheNextEntryIsProbedMakesItAnAbort)
{
    ScratchDir out, src;
    const std::string a = src.file("a.mp4"), b = src.file("b.mp4");
    fs::copy_file(Clip("four"), a);
    fs::copy_file(Clip("mp4"), b);
    const CliRun run = runCli(
        {"-j", "1", "-t", "all", "-o", q(out.path().string()), q(a), q(b)}, // each probed at its turn
        [&](QProcess &p) {
            ASSERT_TRUE(PumpUntil([&] { return fs::exists(out.file(ClaimFileName("a.MP3"))); }, 20000));
            // Changed since its probe: probed again at its turn, slowly.
            ASSERT_EQ(::utimensat(AT_FDCWD, b.c_str(), nullptr, 0), 0);
            ASSERT_TRUE(PumpUntil([&] { return fs::exists(out.file("a.MP3")); }, 20000));
            // Its probe, not yet its extraction (which reads with -vn); not
            // quillon-cli itself, whose own command line names b too.
            const auto probing = [&] {
                for (const pid_t pid : processesMentioning(b))
                    if (pid != static_cast<pid_t>(p.processId()) &&
                        ReadFile("/proc/" + std::to_string(pid) + "/cmdline").find(std::string("-vn\0", 4)) ==
                            std::string::npos)
                        return true;
                return false;
            };
            ASSERT_TRUE(PumpUntil(probing, 10000));
            ::kill(static_cast<pid_t>(p.processId()), SIGINT);
        },
        withFfmpeg(PacedFfmpeg(true, true)));
    EXPECT_EQ(run.exitCode, 130) << run.err;
    EXPECT_EQ(run.out, "Done\t" + a + "\t" + out.file("a.MP3") + "\t\nAbort\t" + b + "\t\t\n") << run.err;
}

// quillon-cli on a library too large for one run: runs again after a
// failure or a cancel, shards on several hosts into one folder, results
// kept, a status a retry policy can use, the processors a task was given.

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "platform/partial_files.h"
#include "platform/processors.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace quillon;
using namespace quillon::cli;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// A clip of its own: the same picture, sound of a frequency of its own.
std::string clip(const ScratchDir &dir, const std::string &name, int frequency, int seconds = 2)
{
    const std::string path = dir.file(name);
    fs::create_directories(fs::path(path).parent_path());
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=32x24:rate=5:duration=" +
                                std::to_string(seconds) + " -f lavfi -i sine=f=" + std::to_string(frequency) +
                                ":duration=" + std::to_string(seconds) + " -c:v mpeg4 -c:a aac " + shellWord(path);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
}

} // namespace

// A finished library run again with --skip-done makes nothing new; an output
// cut since is made again in its place, one only tagged anew (its time
// moved) is left; sources with one name from two folders never take each
// other's file.
TEST(QuillonCliLibrary, ARunAgainMakesOnlyWhatIsNotWhole)
{
    ScratchDir src, out;
    const std::string first = clip(src, "2019/clip01.mkv", 440), second = clip(src, "2020/clip01.mp4", 880);
    const std::string other = clip(src, "a.mp4", 660);
    const QStringList args{"-q", "-f", "mp3", "-r", "44100", "-b", "56", "--skip-done", "-o", q(out.path().string()),
                           q(first), q(second), q(other)};
    const CliRun made = runCli(args);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::vector<std::string> files = {"a.MP3", "clip01(1).MP3", "clip01.MP3"};
    ASSERT_EQ(FilesIn(out.path()), files);
    std::map<std::string, std::string> bytes;
    for (const std::string &f : files)
        bytes[f] = ReadFile(out.file(f));

    const CliRun again = runCli(args);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(FilesIn(out.path()), files) << "no copies";
    for (const std::string &line : lines(again.out))
        EXPECT_NE(line.find("Already extracted"), std::string::npos) << line;
    EXPECT_NE(again.out.find("Done\t" + first + "\t" + out.file("clip01.MP3")), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("Done\t" + second + "\t" + out.file("clip01(1).MP3")), std::string::npos);
    EXPECT_NE(again.err.find("0 Done, 3 already extracted, 0 Error, 0 Abort"), std::string::npos) << again.err;
    for (const std::string &f : files)
        EXPECT_EQ(ReadFile(out.file(f)), bytes[f]) << f;

    // One cut in half, one dated anew as a tagger would: the cut one is made
    // again over itself, the other stays.
    const std::string &cut = bytes["clip01(1).MP3"];
    WriteFile(out.file("clip01(1).MP3"), cut.substr(0, cut.size() / 2));
    ASSERT_EQ(std::system(("touch -d 2021-01-01 " + shellWord(out.file("a.MP3"))).c_str()), 0);
    const CliRun mended = runCli(args);
    EXPECT_EQ(mended.exitCode, 0) << mended.err;
    EXPECT_EQ(FilesIn(out.path()), files);
    EXPECT_EQ(ReadFile(out.file("clip01(1).MP3")).size(), cut.size()) << "made again, whole";
    EXPECT_NEAR(FfprobeAudio(out.file("clip01(1).MP3")).duration, 2, 0.2);
    EXPECT_EQ(ReadFile(out.file("a.MP3")), bytes["a.MP3"]) << "tagged, still whole: left";
    EXPECT_NE(mended.err.find("1 Done, 2 already extracted"), std::string::npos) << mended.err;
    // Other options: another file, the old one kept.
    QStringList louder = args;
    louder[louder.indexOf("56")] = "128";
    ASSERT_EQ(runCli(louder).exitCode, 0);
    EXPECT_EQ(FilesIn(out.path()).size(), 6u);
}

// Shards on two hosts, overwriting, into one folder: a camera's names repeat
// in every folder, and neither shard replaces the other's output. A list
// filtered to resume numbers anew, and never takes another source's number.
TEST(QuillonCliLibrary, NoRunReplacesAnotherSourcesOutput)
{
    ScratchDir src, out, numbered;
    const std::string a = clip(src, "2019/IMG_0001.mov", 440), b = clip(src, "2020/IMG_0001.mov", 880);
    const std::string list = src.file("list.txt");
    WriteFile(list, a + "\n" + b + "\n");
    for (const char *shard : {"0/2", "1/2"}) {
        const CliRun run = runCli({"-q", "--overwrite", "--shard", shard, "--from-file", q(list), "-o",
                                   q(out.path().string())});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_EQ(FilesIn(out.path()), (std::vector<std::string>{"IMG_0001(1).MP3", "IMG_0001.MP3"}));
    // Once more, shard 1 alone: it takes its own again, not shard 0's.
    const std::string before = ReadFile(out.file("IMG_0001.MP3"));
    const CliRun again = runCli({"-q", "--overwrite", "--shard", "1/2", "--from-file", q(list), "-o",
                                 q(out.path().string())});
    EXPECT_EQ(again.out, "Done\t" + b + "\t" + out.file("IMG_0001(1).MP3") + "\t\n");
    EXPECT_EQ(ReadFile(out.file("IMG_0001.MP3")), before);

    const std::string c = clip(src, "c.mp4", 660);
    ASSERT_EQ(runCli({"-q", "--numbered", "-o", q(numbered.path().string()), q(a), q(b), q(c)}).exitCode, 0);
    const std::string zero = ReadFile(numbered.file("0.MP3"));
    const CliRun filtered =
        runCli({"-q", "--numbered", "--overwrite", "-o", q(numbered.path().string()), q(b), q(c)});
    EXPECT_EQ(filtered.exitCode, 0);
    EXPECT_EQ(ReadFile(numbered.file("0.MP3")), zero) << "the first source's file stays its own";
    EXPECT_NE(filtered.out.find("Done\t" + b + "\t" + numbered.file("0(1).MP3")), std::string::npos) << filtered.out;
}

// --keep-tree: each output at its source's folder below the tree's root,
// made as needed; a source outside the tree is refused, saying why.
TEST(QuillonCliLibrary, OutputsKeepTheSourcesTree)
{
    ScratchDir root, out, elsewhere;
    const std::string x = clip(root, "x/talk.mp4", 440), y = clip(root, "y/deep/talk.mp4", 880);
    const std::string outside = clip(elsewhere, "talk.mp4", 660);
    const CliRun run = runCli({"-q", "--keep-tree", q(root.path().string()), "-o", q(out.path().string()), q(x), q(y),
                               q(outside)});
    EXPECT_EQ(run.exitCode, 1) << "a source had no place";
    EXPECT_TRUE(fs::exists(out.file("x/talk.MP3")));
    EXPECT_TRUE(fs::exists(out.file("y/deep/talk.MP3")));
    EXPECT_NE(run.out.find("Error\t" + outside + "\t\tThe source is not in the folder whose tree the outputs keep"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(runCli({"--keep-tree", q(root.file("none")), q(x)}).exitCode, 2);
}

// --results: every result line, whole, appended; runs at once share the
// file; a run again adds to it and keeps the first one's lines.
TEST(QuillonCliLibrary, ResultsAreAppendedWholeByRunsAtOnce)
{
    ScratchDir src, outA, outB;
    std::vector<std::string> sources;
    for (int i = 0; i < 4; ++i)
        sources.push_back(clip(src, "s" + std::to_string(i) + ".mp4", 300 + 100 * i, 1));
    const std::string results = src.file("results.jsonl");
    QStringList a{"-q", "--json", "--results", q(results), "-o", q(outA.path().string())},
        b{"-q", "--json", "--results", q(results), "-o", q(outB.path().string())};
    for (const std::string &s : sources) {
        a << q(s);
        b << q(s);
    }
    a << q(src.file("missing.mp4"));
    QProcess other;
    other.start(q(ProgramDir() + "quillon-cli"), b);
    ASSERT_TRUE(other.waitForStarted());
    const CliRun first = runCli(a);
    ASSERT_TRUE(other.waitForFinished(60000));
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_EQ(other.exitCode(), 0);
    std::vector<std::string> written = lines(ReadFile(results));
    ASSERT_EQ(written.size(), 9u);
    for (const std::string &line : written)
        EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(line)).isNull()) << line;
    EXPECT_EQ(lines(first.out).size(), 5u);
    // A task run again: its lines follow the first attempt's.
    ASSERT_EQ(runCli(b).exitCode, 0);
    EXPECT_EQ(lines(ReadFile(results)).size(), 13u);
    EXPECT_EQ(runCli({"--results", q(src.file("no/such/folder/r.txt")), q(sources[0])}).exitCode, 2);
}

// The exit status tells a retry policy what to do: 0 everything is Done,
// 1 a source is bad (a new run will not mend it), 3 the run itself failed.
TEST(QuillonCliLibrary, TheExitStatusSaysWhetherARetryCanHelp)
{
    ScratchDir src, out, programs;
    const std::string good = clip(src, "good.mp4", 440), bad = src.file("bad.mp4");
    WriteFile(bad, "no video at all");
    const std::string fullDisk = programs.file("full-disk.sh");
    WriteScript(fullDisk, "case \" $* \" in *\" -vn \"*) echo 'av_interleaved_write_frame(): No space left on device' "
                          ">&2; exit 1 ;; esac\nexec ffmpeg \"$@\"\n");
    struct Case {
        const char *what;
        QStringList sources;
        QProcessEnvironment env;
        int status;
    } cases[] = {
        {"every source Done", {q(good)}, QProcessEnvironment::systemEnvironment(), 0},
        {"a source is no video", {q(good), q(bad)}, QProcessEnvironment::systemEnvironment(), 1},
        {"a source is missing", {q(src.file("gone.mp4"))}, QProcessEnvironment::systemEnvironment(), 1},
        {"the disk is full", {q(good)}, withFfmpeg(fullDisk), 3},
        {"there is no converter", {q(good)}, withFfmpeg("/nonexistent/ffmpeg"), 3},
    };
    for (const Case &c : cases) {
        ScratchDir into;
        const CliRun run = runCli(QStringList{"-q", "-o", q(into.path().string())} + c.sources, nullptr, c.env);
        EXPECT_EQ(run.exitCode, c.status) << c.what << "\n" << run.out << run.err;
    }
    EXPECT_EQ(runCli({"--no-such-option", q(good)}).exitCode, 2);
    // More tasks than sources: nothing to do is no failure.
    const CliRun empty = runCli({"-q", "--shard", "5/10", "-o", q(out.path().string()), q(good), q(bad)});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.err, "quillon-cli: nothing to do: shard 5/10 holds none of the 2 sources\n");
}

// --shard auto: the task's place in a Slurm job array, whatever its first
// index and step; no array, a place outside it, or a task submitted again as
// an array of its own, is said.
TEST(CliOptions, ShardAutoFollowsTheSlurmJobArray)
{
    using Env = std::map<std::string, std::string>;
    const auto shardOf = [](const Env &env) {
        return SlurmArrayShard([&](const char *name) -> const char * {
            const auto found = env.find(name);
            return found == env.end() ? nullptr : found->second.c_str();
        });
    };
    struct Case {
        Env env;
        int index, count;
    } cases[] = {
        {{{"SLURM_ARRAY_TASK_ID", "0"}, {"SLURM_ARRAY_TASK_MIN", "0"}, {"SLURM_ARRAY_TASK_COUNT", "10"}}, 0, 10},
        // --array=1-10: the last task is shard 9, not 10.
        {{{"SLURM_ARRAY_TASK_ID", "10"}, {"SLURM_ARRAY_TASK_MIN", "1"}, {"SLURM_ARRAY_TASK_MAX", "10"}}, 9, 10},
        // --array=3-11:4 is 3, 7 and 11.
        {{{"SLURM_ARRAY_TASK_ID", "7"}, {"SLURM_ARRAY_TASK_MIN", "3"}, {"SLURM_ARRAY_TASK_STEP", "4"},
          {"SLURM_ARRAY_TASK_MAX", "11"}},
         1,
         3},
    };
    for (const Case &c : cases) {
        const CliOptions::Shard shard = shardOf(c.env);
        EXPECT_EQ(shard.Index, c.index);
        EXPECT_EQ(shard.Count, c.count);
    }
    for (const Env &wrong : {Env{}, Env{{"SLURM_ARRAY_TASK_ID", "5"}, {"SLURM_ARRAY_TASK_MIN", "3"},
                                        {"SLURM_ARRAY_TASK_STEP", "4"}, {"SLURM_ARRAY_TASK_COUNT", "3"}},
                             // sbatch --array=3 of a task of ten: an array of one.
                             Env{{"SLURM_ARRAY_TASK_ID", "3"}, {"SLURM_ARRAY_TASK_MIN", "3"},
                                 {"SLURM_ARRAY_TASK_MAX", "3"}, {"SLURM_ARRAY_TASK_COUNT", "1"}}})
        EXPECT_THROW(shardOf(wrong), UsageError);
    EXPECT_TRUE(ParseCliArguments({"--shard", "auto", "x"}).Sharding->Automatic);
}

// Without -j, no more converters than processors the run may use: taskset,
// a Slurm task's SLURM_CPUS_PER_TASK.
TEST(QuillonCliLibrary, TheDefaultJobsFollowTheProcessorsGiven)
{
    EXPECT_EQ(ProcessorsOfQuota("150000 100000"), 2);
    EXPECT_EQ(ProcessorsOfQuota("50000 100000"), 1);
    EXPECT_FALSE(ProcessorsOfQuota("max 100000").has_value());
    EXPECT_FALSE(ProcessorsOfQuota("").has_value());
    ScratchDir src, programs;
    std::vector<std::string> sources;
    for (int i = 0; i < 3; ++i)
        sources.push_back(clip(src, "s" + std::to_string(i) + ".mp4", 300 + 100 * i, 1));
    // Each extraction notes when it starts and ends, slowly enough to overlap.
    const std::string log = programs.file("log");
    const std::string ffmpeg = programs.file("noting.sh");
    WriteScript(ffmpeg, "case \" $* \" in *\" -vn \"*) echo start >> '" + log + "'; ffmpeg -re \"$@\"; rc=$?; "
                        "echo end >> '" + log + "'; exit $rc ;; esac\nexec ffmpeg \"$@\"\n");
    const auto mostAtOnce = [&] {
        int now = 0, most = 0;
        for (const std::string &line : lines(ReadFile(log)))
            most = std::max(most, now += line == "start" ? 1 : -1);
        fs::remove(log);
        return most;
    };
    for (const auto &[prefix, env] : {std::pair<std::string, std::string>{"taskset -c 0 ", ""},
                                      {"", "SLURM_CPUS_PER_TASK=1 "}}) {
        ScratchDir out;
        std::string command = env + "QUILLON_FFMPEG=" + shellWord(ffmpeg) + " " + prefix +
                              shellWord(ProgramDir() + "quillon-cli") + " -q --no-settings -o " +
                              shellWord(out.path().string());
        for (const std::string &s : sources) {
            command += ' ';
            command += shellWord(s);
        }
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(mostAtOnce(), 1) << command;
    }
}

// --no-settings: what the window keeps in strings.ini (another format,
// overwriting) is not this run's.
TEST(QuillonCliLibrary, NoSettingsTakesTheDefaults)
{
    ScratchDir program, src, out;
    for (const char *file : {"quillon-cli", "videoenc.dll"})
        fs::copy_file(ProgramDir() + file, program.file(file));
    WriteFile(program.file("strings.ini"), "[Common]\r\nbOverWrite=1\r\ncbFileFormat=9\r\n");
    const std::string a = clip(src, "a.mp4", 440);
    WriteFile(out.file("a.MP3"), "kept");
    const auto run = [&](QStringList args) {
        QProcess p;
        p.start(q(program.file("quillon-cli")), args << "-q" << "-o" << q(out.path().string()) << q(a));
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.readAllStandardOutput().toStdString();
    };
    EXPECT_NE(run({"--no-settings"}).find(out.file("a(1).MP3")), std::string::npos);
    EXPECT_EQ(ReadFile(out.file("a.MP3")), "kept");
    EXPECT_NE(run({}).find(out.file("a.FLAC")), std::string::npos) << "the settings, without it";
}

// A job runner's stop (SIGTERM, then KILL a third of a second later, as GNU
// parallel does) finds the run already gone, and nothing left behind.
TEST(QuillonCliLibrary, AStopEndsBeforeAJobRunnerKills)
{
    ScratchDir src, out;
    const std::string a = src.file("a.mp4");
    fs::copy_file(Clip("four"), a);
    QElapsedTimer clock;
    const CliRun run = runCli(
        {"-q", "-o", q(out.path().string()), q(a)},
        [&](QProcess &p) {
            ASSERT_TRUE(PumpUntil([&] { return fs::exists(out.file(ClaimFileName("a.MP3"))); }, 10000));
            QThread::msleep(300);
            clock.start();
            ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        },
        withFfmpeg(PacedFfmpeg(true, false)));
    const qint64 took = clock.elapsed();
    EXPECT_EQ(run.exitCode, 143);
    EXPECT_LT(took, 350) << "ms";
    EXPECT_TRUE(FilesIn(out.path()).empty());
}

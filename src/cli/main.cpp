// quillon-cli: the batch without a window, on the same engine as the window.

#include "app/engine.h"
#include "app/settings_store.h"
#include "app/version.h"
#include "app/version_info.h"
#include "cli/cli_front_end.h"
#include "cli/cli_options.h"
#include "joblist/list_file.h"
#include "platform/file_system.h"
#include "platform/partial_files.h"
#include "platform/program_layout.h"
#include "platform/quillon_error.h"
#include "platform/signal_notifier.h"
#include "platform/translation.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace quillon;
using namespace quillon::cli;

namespace {

// An option the command line gave replaces the setting.
template <class T>
void takeGiven(T &setting, const std::optional<T> &given)
{
    if (given)
        setting = *given;
}

// How a run ends, for whoever runs it again or not (a job array, a retry).
enum ExitStatus {
    AllDone = 0,      // every source Done, or done already
    SourcesBad = 1,   // a source is missing, refused or damaged: a new run will not mend it
    Usage = 2,
    RunFailed = 3,    // the run itself failed (the converter, the output folder, a full disk)
};

OutputOptions startingOptions(const std::string &programDir, const CliOptions &cli)
{
    OutputOptions o;
    o.FormatIndex = o.SampleRateIndex = o.BitRateIndex = 0;
    // A cluster's hosts each have their own strings.ini (one overwrites, one
    // normalises): --no-settings gives every host the same defaults.
    if (!cli.NoSettings)
        SettingsStore(LayoutOf(programDir).Settings).LoadSettings(o); // read only: the CLI never writes it
    // A number of extractions no one chose is no more than the processors
    // this run may use (a Slurm task given one, taskset).
    if (!cli.Jobs)
        o.Simultaneous = std::min(SimultaneousWithinRange(o.Simultaneous), DefaultSimultaneousExtractions());
    takeGiven(o.FormatIndex, cli.FormatIndex);
    // A rate or channels given are this run's, FLAC's too.
    takeGiven(o.SampleRateIndex, cli.SampleRateIndex);
    takeGiven(o.FlacSampleRateIndex, cli.SampleRateIndex);
    takeGiven(o.KeepChannels, cli.KeepChannels);
    takeGiven(o.FlacKeepChannels, cli.KeepChannels);
    takeGiven(o.BitRateIndex, cli.BitRateIndex);
    takeGiven(o.Simultaneous, cli.Jobs);
    takeGiven(o.Track, cli.Track);
    takeGiven(o.KeepDates, cli.KeepDates);
    takeGiven(o.Normalize, cli.Normalize);
    takeGiven(o.LoudnessTarget, cli.LoudnessTarget);
    takeGiven(o.SplitChapters, cli.SplitChapters);
    if (cli.Mono)
        o.Mono = true;
    if (cli.Numbered)
        o.NamingMethod = 1;
    if (cli.Overwrite)
        o.OverwriteExisting = true;
    if (cli.OutputDir) {
        if (!DirectoryExists(*cli.OutputDir))
            throw UsageError(Arg(Tr("Cli", "--output-dir: no directory at %1"), {*cli.OutputDir}));
        o.OutputDir = *cli.OutputDir;
    }
    if (o.OutputDir.empty())
        o.OutputDir = "./";
    if (o.OutputDir.back() != '/')
        o.OutputDir += '/';
    o.SkipDone = cli.SkipDone;
    if (cli.KeepTree) {
        if (!DirectoryExists(*cli.KeepTree))
            throw UsageError(Arg(Tr("Cli", "--keep-tree: no directory at %1"), {*cli.KeepTree}));
        o.TreeRoot = std::filesystem::absolute(*cli.KeepTree).lexically_normal().string();
        if (o.TreeRoot.back() != '/')
            o.TreeRoot += '/';
    }
    return o;
}

std::string readAll(std::FILE *stream)
{
    std::string text;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        text.append(buffer, n);
    return text;
}

// What the command line names, in its order: the sources, the lines of the
// list files among the paths, those read from standard input ("-") and from
// --from-file (relative ones from that file's folder). A list file that
// cannot be read stays an item of its own: the add reports it missing.
std::vector<AddItem> namedItems(const CliOptions &cli, size_t &given)
{
    std::vector<AddItem> items;
    bool stdinRead = false;
    for (const std::string &path : cli.Paths) {
        if (path == "-") {
            if (stdinRead) // standard input has been read to its end
                continue;
            stdinRead = true;
            for (std::string &entry : SourceEntries(readAll(stdin), cli.NullSeparated))
                items.push_back({std::move(entry), AddKind::Source});
        } else if (UpperExtension(path) != ".LST") {
            items.push_back({path, AddKind::Source});
        } else if (const auto text = ReadListFile(path)) {
            for (std::string &line : ListFileSources(*text))
                items.push_back({std::move(line), AddKind::Source});
        } else {
            items.push_back({path, AddKind::ListFile});
        }
    }
    if (cli.FromFile) {
        std::FILE *file = std::fopen(cli.FromFile->c_str(), "rb");
        if (!file) {
            const int error = errno;
            throw UsageError(Arg(Tr("Cli", "--from-file: cannot read %1: %2"), {*cli.FromFile, std::strerror(error)}));
        }
        const std::string text = readAll(file);
        std::fclose(file);
        const std::string folder = DirectoryOf(*cli.FromFile) + "/";
        std::vector<std::string> entries = SourceEntries(text, cli.NullSeparated);
        // A list file we wrote begins with its header.
        if (!entries.empty() && entries.front() == ListFileHeader)
            entries.erase(entries.begin());
        for (std::string &entry : entries)
            items.push_back({entry[0] == '/' ? std::move(entry) : folder + entry, AddKind::Source});
    }
    // Numbered names count the places as given, before any shard is taken
    // and whatever is refused: shards into one folder never share a number.
    for (size_t place = 0; place < items.size(); ++place)
        items[place].Place = static_cast<int>(place);
    given = items.size();
    return cli.Sharding ? ShardOf(items, *cli.Sharding) : items;
}

// The source's folder as --keep-tree compares it: absolute, lexically plain.
std::string folderOf(const std::string &source)
{
    return std::filesystem::absolute(DirectoryOf(source)).lexically_normal().string() + "/";
}

// "1 min 3 s", "12 s".
std::string duration(qint64 ms)
{
    const qint64 s = (ms + 500) / 1000;
    return s >= 60 ? Arg(Tr("Cli", "%1 min %2 s"), {std::to_string(s / 60), std::to_string(s % 60)})
                   : Arg(Tr("Cli", "%1 s"), {std::to_string(s)});
}

// Standard input, output and error open, if only to /dev/null: a run started
// with them closed would otherwise open its own files under their numbers and
// read its messages back as signals, or write results into a converter pipe.
void openStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
            ::_exit(2);
}

// The results are the run's product: a write that failed (a full disk, a
// closed pipe) fails the run, as it does for the GNU tools.
int withResultsWritten(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quillon-cli: %s\n",
                     Arg(Tr("Cli", "write error on standard output: %1"), {std::strerror(errno)}).c_str());
        return status == AllDone || status == SourcesBad ? RunFailed : status;
    }
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    openStandardStreams();
    // A closed pipe is told as a write error, not by killing the run halfway.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // First: every text, the help and the usage errors too, may be translated.
    QCoreApplication app(argc, argv);
    const std::string programDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    InstallTranslations(programDir);
    CliOptions cli;
    try {
        cli = ParseCliArguments(args);
    } catch (const UsageError &e) {
        std::fprintf(stderr, "quillon-cli: %s\n", e.what());
        return 2;
    }
    if (cli.Help) {
        std::fputs(HelpText().c_str(), stdout);
        return withResultsWritten(0);
    }
    if (cli.Version) {
        std::fputs(VersionText("quillon-cli").c_str(), stdout);
        return withResultsWritten(0);
    }

    OutputOptions options;
    try {
        if (cli.Sharding && cli.Sharding->Automatic)
            cli.Sharding = SlurmArrayShard([](const char *name) { return std::getenv(name); });
        options = startingOptions(programDir, cli);
        ConverterSession::StallLimitSeconds = options.StallSeconds;
        const std::string missing = MissingOptionMessage(options);
        if (!missing.empty())
            throw UsageError(options.FormatIndex < 0 ? Tr("Cli", "strings.ini selects no format: use --format")
                             : options.SampleRateIndex < 0
                                 ? Tr("Cli", "strings.ini selects no sample rate: use --sample-rate")
                                 : Tr("Cli", "strings.ini selects no bit rate: use --bit-rate"));
    } catch (const UsageError &e) {
        std::fprintf(stderr, "quillon-cli: %s\n", e.what());
        return 2;
    }

    std::vector<AddItem> items;
    size_t given = 0;
    try {
        items = namedItems(cli, given);
    } catch (const UsageError &e) {
        std::fprintf(stderr, "quillon-cli: %s\n", e.what());
        return 2;
    }
    // More tasks than sources: this one has none, and that is no failure.
    if (cli.Sharding && items.empty() && given > 0) {
        std::fprintf(stderr, "quillon-cli: %s\n",
                     Arg(Tr("Cli", "nothing to do: shard %1/%2 holds none of the %3 sources"),
                         {std::to_string(cli.Sharding->Index), std::to_string(cli.Sharding->Count),
                          std::to_string(given)})
                         .c_str());
        return AllDone;
    }
    std::vector<std::string> named;
    for (const AddItem &item : items)
        named.push_back(item.Path);
    // The list is written over whatever is at its name: never over a video,
    // and only over a list we wrote unless the user says so.
    if (cli.SaveList && ListWouldReplaceASource(*cli.SaveList, named)) {
        std::fprintf(
            stderr, "quillon-cli: %s\n",
            Arg(Tr("Cli", "--save-list: %1 is one of the sources; it is not overwritten"), {*cli.SaveList}).c_str());
        return 2;
    }
    if (cli.SaveList && PathTaken(*cli.SaveList) && !cli.Overwrite && !IsOurListFile(*cli.SaveList)) {
        std::fprintf(stderr, "quillon-cli: %s\n",
                     Arg(Tr("Cli", "--save-list: %1 exists and is not a list file; it is not overwritten "
                                   "(--overwrite replaces it)"),
                         {*cli.SaveList})
                         .c_str());
        return 2;
    }

    // A live line needs a terminal that understands its escape sequences.
    const char *term = std::getenv("TERM");
    const bool terminal = ::isatty(STDERR_FILENO) == 1 && !(term && std::string(term) == "dumb");
    CliFrontEnd front(options, cli.Quiet, terminal);
    front.Json = cli.Json;
    if (cli.Results && !front.Results.Open(*cli.Results)) {
        std::fprintf(stderr, "quillon-cli: %s\n",
                     Arg(Tr("Cli", "--results: cannot append to %1: %2"), {*cli.Results, std::strerror(errno)}).c_str());
        return Usage;
    }
    Engine engine(programDir, front);
    front.Attach(engine);

    // Only --probe, --save-list and numbered names need to know before the
    // batch which sources have sound (a number counts the admitted ones);
    // a track copied as it is, or one chosen, needs the source's tracks;
    // chapters and loudness need the source judged before their extra runs.
    // Otherwise the sources enter the list unprobed, and each extraction's
    // own output tells whether its source has sound: one converter run per
    // good file. A converter that cannot run at all then ends the batch as
    // it would have ended the admission: its message, no result lines.
    // The source's rate, channels or depth kept need them known first.
    const bool keepsTheSources = options.UsesSampleRate() && options.RateIndex() == SameAsSourceRate;
    const bool probeFirst = cli.ProbeOnly || cli.SaveList || options.NamingMethod == 1 || options.Original() ||
                            !options.Track.empty() || options.SplitChapters || options.Normalize ||
                            keepsTheSources || options.Surround() || options.FormatIndex == FlacFormat;
    engine.Adder.ProbeOnAdmission = engine.Batch.ProbeBeforeExtraction = probeFirst;
    front.ReportConverterFailure = probeFirst;

    // The exit status after an interrupt is 128 + the first signal's number,
    // as a shell reports a program that signal ended.
    int interrupts = 0, firstSignal = 0;
    SignalNotifier interruptions({SIGINT, SIGTERM, SIGHUP}, [&](int sig) {
        if (++interrupts == 1)
            firstSignal = sig;
        if (interrupts == 1 && !engine.Batch.Idle()) {
            engine.Batch.btnStopConvertClick(); // as the Stop button
            return;
        }
        // At once: the converter goes, and with it what it and the probe
        // were writing.
        engine.AbandonNow();
        std::fflush(stdout);
        ::_exit(128 + firstSignal);
    });

    // A path that did not make it fails the run, even when every entry that
    // did is extracted: "quillon-cli *.avi && rm *.avi" must not lose a video.
    bool passedOver = false;
    // --probe gives every path its line, in the order given: a refused one
    // after the entries admitted before it.
    struct Refusal {
        int Before;
        std::string Path, Reason;
    };
    std::vector<Refusal> refused;
    engine.Adder.OnPassedOver = [&](const std::string &path, PassedOver why, const std::string &reason) {
        passedOver = true;
        if (why == PassedOver::Missing)
            std::fprintf(stderr, "quillon-cli: %s\n", Arg(Tr("Cli", "Not found: %1"), {EscapeField(path)}).c_str());
        // Every path has its result line; --save-list prints none.
        if (cli.ProbeOnly)
            refused.push_back({engine.Jobs.Count(), path, reason});
        else if (!cli.SaveList)
            front.ReportPassedOver(path, reason);
    };
    // A source outside the tree whose folders the outputs keep has no place.
    if (!options.TreeRoot.empty()) {
        std::vector<AddItem> within;
        for (AddItem &item : items) {
            if (item.Kind != AddKind::Source || folderOf(item.Path).rfind(options.TreeRoot, 0) == 0) {
                within.push_back(std::move(item));
                continue;
            }
            passedOver = true;
            if (!cli.ProbeOnly && !cli.SaveList)
                front.ReportPassedOver(
                    item.Path, Arg(Tr("Batch", "The source is not in the folder whose tree the outputs keep: %1"),
                                   {options.TreeRoot}));
        }
        items = std::move(within);
    }
    QElapsedTimer clock;
    clock.start();
    try {
        engine.Adder.Offer(items);
    } catch (const QuillonError &e) {
        std::fprintf(stderr, "quillon-cli: %s\n", e.what());
        return RunFailed;
    }
    const int count = engine.Jobs.Count();
    if (cli.ProbeOnly) {
        size_t next = 0;
        for (int i = 0; i <= count; ++i) {
            for (; next < refused.size() && refused[next].Before == i; ++next)
                front.PrintRefusedProbeLine(refused[next].Path, refused[next].Reason);
            if (i < count)
                front.PrintProbeLine(i);
        }
    }
    if (cli.SaveList) {
        // Absolute, so that the list loads from any folder, as the window's do.
        std::vector<std::string> absolute;
        for (const std::string &source : engine.Jobs.SourcePaths())
            absolute.push_back(source.empty() || source[0] == '/'
                                   ? source
                                   : std::filesystem::absolute(source).lexically_normal().string());
        if (!SaveListFile(*cli.SaveList, absolute)) {
            std::fprintf(stderr, "quillon-cli: %s\n",
                         Arg(Tr("Cli", "cannot write the list file %1"), {*cli.SaveList}).c_str());
            return 1;
        }
    }
    if (cli.ProbeOnly || cli.SaveList)
        return withResultsWritten(count > 0 && !passedOver ? AllDone : SourcesBad);
    if (count == 0)
        return withResultsWritten(SourcesBad);

    engine.Batch.btnConvertClick();
    while (!engine.Batch.Idle() || engine.Batch.ConverterActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(); // messages posted at the very end
    const bool stopped = interrupts > 0;
    front.ReportRemaining(stopped);
    // What became of the run, in one line for the one who reads its log.
    const CliFrontEnd::Counts &tally = front.Tally();
    if (tally.Done + tally.AlreadyDone + tally.Error + tally.Abort > 0)
        std::fprintf(stderr, "quillon-cli: %s\n",
                     Arg(Tr("Cli", "%1 Done, %2 already extracted, %3 Error, %4 Abort, in %5"),
                         {std::to_string(tally.Done), std::to_string(tally.AlreadyDone), std::to_string(tally.Error),
                          std::to_string(tally.Abort), duration(clock.elapsed())})
                         .c_str());
    if (front.ResultsFailed())
        std::fprintf(stderr, "quillon-cli: %s\n",
                     Arg(Tr("Cli", "--results: not every line could be appended to %1"), {*cli.Results}).c_str());
    if (stopped)
        return withResultsWritten(128 + firstSignal);
    if (engine.Batch.EndedByFailure() || tally.RunFailures > 0 || front.ResultsFailed())
        return withResultsWritten(RunFailed);
    return withResultsWritten(front.AllDone() && front.RefusedCount() == 0 && !passedOver ? AllDone : SourcesBad);
}

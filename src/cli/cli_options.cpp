#include "cli/cli_options.h"

#include "extract/output_options.h"
#include "extract/sound_track.h"
#include "platform/text_case.h"
#include "platform/translation.h"

#include <charconv>
#include <getopt.h>

namespace quillon::cli {

namespace {

template <size_t N>
std::string joined(const std::array<const char *, N> &values)
{
    std::string text;
    for (const char *v : values)
        text += (text.empty() ? "" : ", ") + std::string(v);
    return text;
}

template <size_t N>
int indexOf(const std::array<const char *, N> &values, const std::string &given, const std::string &option)
{
    for (size_t i = 0; i < N; ++i)
        if (SameTextIgnoringCase(given, values[i]))
            return static_cast<int>(i);
    throw UsageError(Arg(Tr("Cli", "%1: '%2' is not one of %3"), {option, given, joined(values)}));
}

// text as a whole decimal number, and nothing else.
bool wholeNumber(const std::string &text, int &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int jobsValue(const std::string &given, const std::string &option)
{
    int jobs = 0;
    if (!wholeNumber(given, jobs) || jobs < 1 || jobs > MaxSimultaneousExtractions)
        throw UsageError(Arg(Tr("Cli", "%1: '%2' is not a number from 1 to %3"),
                             {option, given, std::to_string(MaxSimultaneousExtractions)}));
    return jobs;
}

} // namespace

namespace {

// A list for the help's second column: wrapped at 80 columns, each further
// line indented to the column.
template <size_t N>
std::string helpList(const std::array<const char *, N> &values)
{
    constexpr size_t Column = 27, Width = 80;
    std::string text, line;
    for (size_t i = 0; i < N; ++i) {
        const std::string item = std::string(values[i]) + (i + 1 < N ? "," : "");
        if (!line.empty() && Column + line.size() + 1 + item.size() > Width) {
            text += line + "\n" + std::string(Column, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    return text + line;
}

} // namespace

std::string HelpText()
{
    return Arg(
        Tr("Cli", "Usage: quillon-cli [options] PATH...\n"
                  "Extracts the sound track of each video file. PATHs ending in .lst (any case)\n"
                  "are list files whose lines are added; - reads sources from standard input,\n"
                  "one a line; every other PATH is a source.\n"
                  "\n"
                  "Options (unset ones come from the window's settings, strings.ini):\n"
                  "  -f, --format NAME        %1\n"
                  "                           (Original copies the sound track as it is into the\n"
                  "                           file type that suits its codec, .M4A for AAC...;\n"
                  "                           rate, bit rate and mono do not apply; FLAC takes no\n"
                  "                           bit rate and is lossless unless told otherwise:\n"
                  "                           the source's rate, channels and depth; OPUS is\n"
                  "                           always 48000 Hz)\n"
                  "  -r, --sample-rate HZ     %2\n"
                  "                           (source: the source's own rate, or the nearest\n"
                  "                           one the format takes)\n"
                  "  -b, --bit-rate KBIT      %3\n"
                  "  -m, --mono               one channel\n"
                  "      --channels WHICH     stereo (two channels, surround mixed down) or\n"
                  "                           source (the source's own, up to 7.1; MP3 and\n"
                  "                           WMA take two); FLAC keeps the source's unless\n"
                  "                           told stereo\n"
                  "  -t, --track WHICH        the sound track: first (default), a language (eng;\n"
                  "                           the first when the source has none in it), or all\n"
                  "                           (a file per track: name.EXT, name [eng].EXT...)\n"
                  "      --normalize[=LUFS]   bring every output to the same loudness (default\n"
                  "                           -16 LUFS integrated, true peak at most -1 dBTP): a\n"
                  "                           measuring pass, then a linear gain (a limiter holds\n"
                  "                           loud clicks down); not for Original\n"
                  "      --no-normalize       outputs keep their source's loudness\n"
                  "      --split-chapters     one file per chapter of a source that has them:\n"
                  "                           name - 01 - Title.EXT; seconds no chapter covers\n"
                  "                           are parts of their own (Original cuts at the\n"
                  "                           track's packets, not to the sample)\n"
                  "      --no-split-chapters  one file per source (and track)\n"
                  "      --keep-dates         outputs take their source's modification time\n"
                  "                           (the default)\n"
                  "      --no-keep-dates      outputs are dated when they are made\n"
                  "  -o, --output-dir DIR     where the audio files go\n"
                  "      --numbered           name outputs 0, 1, 2... by list position\n"
                  "      --overwrite          replace a source's existing output files (never\n"
                  "                           another source's)\n"
                  "  -j, --jobs N             extract N files at once (default: one per processor\n"
                  "                           the run may use, at most 8; 1 to %4)\n"
                  "      --from-file FILE     add the sources listed in FILE, one a line; relative\n"
                  "                           ones are taken from FILE's folder\n"
                  "  -0, --null               sources read from standard input (PATH -) or\n"
                  "                           --from-file are separated by NULs (find -print0)\n"
                  "      --shard K/N          keep only the sources whose place (from 0) is K\n"
                  "                           modulo N, before anything is probed: N machines\n"
                  "                           share a library; --shard auto takes K and N from\n"
                  "                           a Slurm job array\n"
                  "      --skip-done          a source whose output is already there and whole\n"
                  "                           (made by an earlier run, anywhere) is not made\n"
                  "                           again; a cut one is\n"
                  "      --keep-tree DIR      each output goes under the output folder at its\n"
                  "                           source's folder below DIR\n"
                  "      --results FILE       also append every result line to FILE (runs at\n"
                  "                           once, on several hosts, may share it)\n"
                  "      --no-settings        options not given take the defaults, not\n"
                  "                           strings.ini\n"
                  "      --probe              admit the sources and print their information;\n"
                  "                           no extraction\n"
                  "      --save-list FILE     write the admitted sources as a list file;\n"
                  "                           no extraction\n"
                  "      --json               one JSON object a line instead of the tab-separated\n"
                  "                           line: state, source, output, reason, duration (s)\n"
                  "  -q, --quiet              no progress display\n"
                  "  -h, --help               this text\n"
                  "      --version            the program's version\n"
                  "\n"
                  "Options may be combined (-mq), take attached values (-fMP3) and be shortened\n"
                  "where that is unambiguous (--out DIR).\n"
                  "Entries may end in any order when several run at once.\n"
                  "Every entry ends with a line STATE<TAB>SOURCE<TAB>OUTPUT<TAB>REASON on standard\n"
                  "output; REASON says why an Error is one, or what a Done entry could not follow.\n"
                  "An entry that made several files (--track all, --split-chapters) has a Done\n"
                  "line for each.\n"
                  "A tab, line break, carriage return or backslash inside a field is written as\n"
                  "\\t, \\n, \\r or \\\\, any other control byte as \\xNN.\n"
                  "Ctrl+C (or SIGTERM, SIGHUP) stops the batch as the Stop button does; a second\n"
                  "one ends at once.\n"
                  "A summary on standard error ends the run.\n"
                  "Exit status: 0 every source Done (or already done); 1 a source is bad (missing,\n"
                  "refused, damaged, no sound: another run will not mend it); 2 usage; 3 the run\n"
                  "itself failed (the converter, the output folder, a full disk: another run\n"
                  "may succeed); 128 + the signal's number when interrupted (130 Ctrl+C, 143\n"
                  "SIGTERM).\n"),
        {helpList(FileFormats), helpList(SampleRates), helpList(BitRates), std::to_string(MaxSimultaneousExtractions)});
}

namespace {

// The long options and the short ones they stand for; values above the
// characters are long-only.
enum LongOnly : int {
    Numbered = 256,
    Overwrite,
    KeepDates,
    NoKeepDates,
    Probe,
    SaveList,
    FromFile,
    Json,
    ShardOption,
    Normalize,
    NoNormalize,
    SkipDone,
    KeepTree,
    Results,
    NoSettings,
    SplitChapters,
    NoSplitChapters,
    Channels,
    Version
};

constexpr option LongOptions[] = {
    {"format", required_argument, nullptr, 'f'},
    {"sample-rate", required_argument, nullptr, 'r'},
    {"bit-rate", required_argument, nullptr, 'b'},
    {"mono", no_argument, nullptr, 'm'},
    {"channels", required_argument, nullptr, Channels},
    {"track", required_argument, nullptr, 't'},
    {"normalize", optional_argument, nullptr, Normalize},
    {"no-normalize", no_argument, nullptr, NoNormalize},
    {"split-chapters", no_argument, nullptr, SplitChapters},
    {"no-split-chapters", no_argument, nullptr, NoSplitChapters},
    {"keep-dates", no_argument, nullptr, KeepDates},
    {"no-keep-dates", no_argument, nullptr, NoKeepDates},
    {"output-dir", required_argument, nullptr, 'o'},
    {"numbered", no_argument, nullptr, Numbered},
    {"overwrite", no_argument, nullptr, Overwrite},
    {"jobs", required_argument, nullptr, 'j'},
    {"from-file", required_argument, nullptr, FromFile},
    {"null", no_argument, nullptr, '0'},
    {"shard", required_argument, nullptr, ShardOption},
    {"skip-done", no_argument, nullptr, SkipDone},
    {"keep-tree", required_argument, nullptr, KeepTree},
    {"results", required_argument, nullptr, Results},
    {"no-settings", no_argument, nullptr, NoSettings},
    {"probe", no_argument, nullptr, Probe},
    {"save-list", required_argument, nullptr, SaveList},
    {"json", no_argument, nullptr, Json},
    {"quiet", no_argument, nullptr, 'q'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, Version},
    {nullptr, 0, nullptr, 0},
};
constexpr const char *ShortOptions = ":f:r:b:mt:o:j:0qh";

CliOptions::Shard shardValue(const std::string &given, const std::string &option)
{
    CliOptions::Shard shard;
    if (given == "auto") {
        shard.Automatic = true;
        return shard;
    }
    const size_t slash = given.find('/');
    if (slash == std::string::npos || !wholeNumber(given.substr(0, slash), shard.Index) ||
        !wholeNumber(given.substr(slash + 1), shard.Count) || shard.Count < 1 || shard.Index < 0 ||
        shard.Index >= shard.Count)
        throw UsageError(Arg(Tr("Cli", "%1: '%2' is not K/N with 0 <= K < N, or auto"), {option, given}));
    return shard;
}

// What getopt refused, in our words. arg: the argument it was in.
[[noreturn]] void refuse(int code, const std::string &arg, int optopt)
{
    const bool isLong = arg.rfind("--", 0) == 0;
    const std::string name = isLong ? arg.substr(0, arg.find('=')) : std::string("-") + static_cast<char>(optopt);
    if (code == ':')
        throw UsageError(Arg(Tr("Cli", "%1 needs a value"), {name}));
    if (isLong) {
        // A long option that exists (or is a prefix of exactly one) and was
        // given a value it does not take; else unknown or ambiguous.
        const std::string typed = name.substr(2);
        int matches = 0;
        const option *match = nullptr;
        for (const option *o = LongOptions; o->name; ++o)
            if (std::string(o->name).rfind(typed, 0) == 0) {
                ++matches;
                match = o;
                if (typed == o->name) {
                    matches = 1;
                    break;
                }
            }
        if (matches == 1 && match->has_arg == no_argument && arg.find('=') != std::string::npos)
            throw UsageError(Arg(Tr("Cli", "%1 takes no value"), {name}));
        if (matches > 1)
            throw UsageError(Arg(Tr("Cli", "option %1 is ambiguous (see --help)"), {name}));
    }
    throw UsageError(Arg(Tr("Cli", "unknown option %1 (see --help)"), {name}));
}

} // namespace

CliOptions ParseCliArguments(const std::vector<std::string> &args)
{
    CliOptions o;
    // getopt permutes its argv: it works on a copy.
    std::vector<std::string> words{"quillon-cli"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());
    optind = 0; // a fresh start, for every call
    opterr = 0;
    for (;;) {
        int longIndex = -1;
        const int before = optind;
        const int code = getopt_long(argc, argv.data(), ShortOptions, LongOptions, &longIndex);
        if (code == -1)
            break;
        if (code == '?' || code == ':') {
            // getopt stays on a group of short options until its last one;
            // otherwise it has passed the word it refused.
            const int at = optind == before && optind < argc ? optind : optind - 1;
            refuse(code, at > 0 && at < argc ? argv[static_cast<size_t>(at)] : "", optopt);
        }
        // The option as the user named it, for the messages about its value.
        const std::string arg = longIndex >= 0 ? std::string("--") + LongOptions[longIndex].name
                                               : std::string("-") + static_cast<char>(code);
        const std::string value = optarg ? optarg : "";
        switch (code) {
        case 'f': o.FormatIndex = indexOf(FileFormats, value, arg); break;
        case 'r': o.SampleRateIndex = indexOf(SampleRates, value, arg); break;
        case 'b': o.BitRateIndex = indexOf(BitRates, value, arg); break;
        case 'o': o.OutputDir = value; break;
        case 'j': o.Jobs = jobsValue(value, arg); break;
        case 't':
            if (const auto choice = TrackChoiceOf(value))
                o.Track = *choice;
            else
                throw UsageError(Arg(Tr("Cli", "%1: '%2' is not first, all or a language code (eng)"), {arg, value}));
            break;
        case SaveList: o.SaveList = value; break;
        case FromFile: o.FromFile = value; break;
        case ShardOption: o.Sharding = shardValue(value, arg); break;
        case SkipDone: o.SkipDone = true; break;
        case KeepTree: o.KeepTree = value; break;
        case Results: o.Results = value; break;
        case NoSettings: o.NoSettings = true; break;
        case 'm': o.Mono = true; break;
        case Channels:
            if (value != "stereo" && value != "source")
                throw UsageError(Arg(Tr("Cli", "%1: '%2' is not stereo or source"), {arg, value}));
            o.KeepChannels = value == "source";
            break;
        case Normalize:
            o.Normalize = true;
            // "--normalize -23": the value is a word of its own, which getopt
            // would take for options ("-2", "-3").
            if (!optarg && optind < argc && LoudnessTargetOf(argv[static_cast<size_t>(optind)]))
                throw UsageError(Arg(Tr("Cli", "%1 takes its loudness after '=': %1=%2"),
                                     {arg, argv[static_cast<size_t>(optind)]}));
            if (optarg) {
                o.LoudnessTarget = LoudnessTargetOf(value);
                if (!o.LoudnessTarget)
                    throw UsageError(Arg(Tr("Cli", "%1: '%2' is not a loudness from -70 to -5 (LUFS)"), {arg, value}));
            }
            break;
        case NoNormalize: o.Normalize = false; break;
        case SplitChapters: o.SplitChapters = true; break;
        case NoSplitChapters: o.SplitChapters = false; break;
        case KeepDates: o.KeepDates = true; break;
        case NoKeepDates: o.KeepDates = false; break;
        case Numbered: o.Numbered = true; break;
        case Overwrite: o.Overwrite = true; break;
        case '0': o.NullSeparated = true; break;
        case Probe: o.ProbeOnly = true; break;
        case Json: o.Json = true; break;
        case 'q': o.Quiet = true; break;
        case 'h': o.Help = true; break;
        case Version: o.Version = true; break;
        default: refuse('?', "", code);
        }
    }
    for (int i = optind; i < argc; ++i)
        o.Paths.push_back(argv[static_cast<size_t>(i)]);
    if (!o.Help && !o.Version && o.Paths.empty() && !o.FromFile)
        throw UsageError(Tr("Cli", "no PATH given (see --help)"));
    return o;
}

CliOptions::Shard SlurmArrayShard(const std::function<const char *(const char *)> &getenv)
{
    const auto read = [&](const char *name) -> std::optional<int> {
        int value = 0;
        const char *text = getenv(name);
        return text && wholeNumber(text, value) ? std::optional<int>(value) : std::nullopt;
    };
    const auto task = read("SLURM_ARRAY_TASK_ID"), first = read("SLURM_ARRAY_TASK_MIN");
    if (!task || !first)
        throw UsageError(Tr("Cli", "--shard auto: this is no task of a Slurm job array (SLURM_ARRAY_TASK_ID is not "
                                   "set); give --shard K/N"));
    const int step = read("SLURM_ARRAY_TASK_STEP").value_or(1);
    const auto last = read("SLURM_ARRAY_TASK_MAX");
    // An array given as a list (--array=1,4,9) has no step; the count is
    // then what Slurm says it is.
    std::optional<int> count = read("SLURM_ARRAY_TASK_COUNT");
    if (!count && last && step > 0)
        count = (*last - *first) / step + 1;
    // A task submitted again on its own (sbatch --array=3) is an array of
    // one: it cannot know it was one of ten, and would take the whole list.
    if (count == 1)
        throw UsageError(Arg(Tr("Cli", "--shard auto: task %1 is the only task of its Slurm job array (submitted "
                                       "again on its own?); requeue it in its first array, or give --shard K/N"),
                             {std::to_string(*task)}));
    CliOptions::Shard shard;
    shard.Index = step > 0 ? (*task - *first) / step : -1;
    shard.Count = count.value_or(0);
    if (step <= 0 || !count || shard.Index < 0 || shard.Index >= shard.Count || (*task - *first) % step != 0)
        throw UsageError(Arg(Tr("Cli", "--shard auto: task %1 of the Slurm job array is no place in it (from %2 by %3, "
                                       "%4 tasks); give --shard K/N"),
                             {std::to_string(*task), std::to_string(*first), std::to_string(step),
                              count ? std::to_string(*count) : std::string("?")}));
    return shard;
}

std::vector<std::string> SourceEntries(const std::string &text, bool nullSeparated)
{
    std::vector<std::string> entries;
    const char separator = nullSeparated ? '\0' : '\n';
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        std::string entry = text.substr(start, end - start);
        if (!nullSeparated && !entry.empty() && entry.back() == '\r')
            entry.pop_back();
        if (!entry.empty())
            entries.push_back(std::move(entry));
        start = end + 1;
    }
    return entries;
}

} // namespace quillon::cli

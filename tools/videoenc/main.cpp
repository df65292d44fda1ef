// videoenc.dll: the converter as Quillon expects it, on top of the system's
// FFmpeg. It adds -nostdin (the converter must never wait for its standard
// input), maps the legacy encoder names onto what the installed FFmpeg has,
// takes the nearest bit rate an encoder accepts, accepts the probe's one-line
// wrapper scripts and marks file paths as plain files.
//
// A probe replaces the launcher with FFmpeg. An extraction is watched over:
// FFmpeg writes into a locked temporary file beside the output, its console
// output passes through unchanged, and the file is renamed to the output's
// name only when FFmpeg succeeded and everything it wrote reached the disk.
// So the output's name never holds a cut-off file: not after a full disk,
// a killed FFmpeg, or the end of the program that started us.

#include "avisynth_script.h"
#include "extract/launcher_notes.h"
#include "bit_rate_rules.h"
#include "child_output.h"
#include "packet_cut.h"
#include "platform/partial_files.h"
#include "platform/text_case.h"
#include "sound_length.h"
#include "write_failure.h"
#include "written_loudness.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string ffmpegProgram()
{
    const char *configured = std::getenv("QUILLON_FFMPEG");
    return configured && *configured ? configured : "ffmpeg";
}

// Asks FFmpeg once which encoders it has; only needed for the legacy names.
std::set<std::string> availableEncoders()
{
    std::set<std::string> encoders;
    const std::string text = videoenc::ChildOutput({ffmpegProgram(), "-hide_banner", "-nostdin", "-encoders"}, 60000);
    std::istringstream lines(text);
    std::string flags, name;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        if (words >> flags >> name && flags.size() == 6)
            encoders.insert(name);
    }
    return encoders;
}

std::string mapEncoder(const std::string &name)
{
    if (name == "libamr_nb") {
        // Without an AMR encoder the 3GP file carries AAC instead.
        return availableEncoders().count("libopencore_amrnb") ? "libopencore_amrnb" : "aac";
    }
    if (name == "vorbis")
        return availableEncoders().count("libvorbis") ? "libvorbis" : "vorbis";
    if (name == "opus")
        return availableEncoders().count("libopus") ? "libopus" : "opus";
    return name;
}

// The encoder FFmpeg picks for an output without -acodec, where a bit-rate
// rule applies to it.
std::string defaultEncoderFor(const std::string &output)
{
    if (quillon::EndsWithIgnoringCase(output, ".ogg") || quillon::EndsWithIgnoringCase(output, ".oga"))
        return "libvorbis";
    if (quillon::EndsWithIgnoringCase(output, ".wma") || quillon::EndsWithIgnoringCase(output, ".asf"))
        return "wmav2";
    if (quillon::EndsWithIgnoringCase(output, ".opus"))
        return "libopus";
    return {};
}

// A path handed to FFmpeg as a file, whatever it looks like ("-", "pipe:x",
// "concat:a|b" would otherwise be read as special inputs or protocols).
std::string asFile(const std::string &path) { return "file:" + path; }

std::string readWholeFile(const std::string &path, bool &ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::set<std::string> &optionsWithValue()
{
    static const std::set<std::string> options{"-i", "-ac",     "-ar", "-ab", "-acodec",   "-b:a", "-c:a", "-codec:a",
                                               "-f", "-strict", "-t",  "-ss", "-loglevel", "-v",   "-map"};
    return options;
}

const std::set<std::string> &flags()
{
    static const std::set<std::string> flags{"-vn", "-an", "-y", "-n", "-nostdin", "-hide_banner", "-stats"};
    return flags;
}

// A control character in a name must not start a line of its own: the
// program reads this output line by line, and a name could pass for a report.
std::string printable(std::string text)
{
    for (char &c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

// Well under the program's stall limit: the measurement prints nothing meanwhile.
constexpr int MeasuringLimitMs = 500000;

void say(const std::string &text) { std::fprintf(stderr, "videoenc.dll: %s\n", printable(text).c_str()); }

bool hasControlCharacter(const std::string &text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// FFmpeg prints the names it is given in its report ("Input #0, ..., from
// 'NAME':"), and a name with a line break or a carriage return in it could
// say anything there ("\rDuration: 01:00:00.00"). Such a file is handed over
// as an open descriptor instead, which FFmpeg names by its number.
std::string descriptorPath(const std::string &path, int flags)
{
    const int fd = ::open(path.c_str(), flags); // inherited by FFmpeg: no O_CLOEXEC
    return fd < 0 ? std::string("/dev/null/unreadable") : "/proc/self/fd/" + std::to_string(fd);
}

// A number of digits only, or 0.
long plainNumber(const std::string &text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::atol(text.c_str());
}

// FFmpeg's command line made from ours.
struct Invocation {
    std::vector<std::string> args;
    bool replace = false; // "-y": an output already at the name may be replaced
    std::string source;   // the input file, as a plain path
    int mappedStream = -1; // "-map 0:N"
    bool partOnly = false; // "-t" or "-ss": only a part of the source is asked for
    double partStart = 0, partLength = -1; // their seconds; -1: to the end
    std::string output;   // the output file as given; "" for a probe
    int outputIndex = -1; // its place in args
    // "-quillon_peak_ceiling DBTP", ours: the written file's true peak must
    // not be above it (normalised loudness), or the run fails.
    std::optional<double> peakCeiling;
    // "-quillon_loudness_target LUFS", ours: nor may its loudness be more
    // than a unit off this.
    std::optional<double> loudnessTarget;
    bool copying = false; // "-acodec copy": the track's packets as they are
};

int parseArguments(int argc, char **argv, Invocation &inv)
{
    inv.args = {ffmpegProgram(), "-nostdin"};
    bool experimental = false; // FFmpeg's own Vorbis and Opus encoders are marked so
    std::string encoder;
    long sampleRate = 0, bitRate = 0;
    int channels = 0;
    int bitRateIndex = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == quillon::PeakCeilingOption || arg == quillon::LoudnessTargetOption) && i + 1 < argc) {
            double level = 0;
            const std::string value = argv[++i];
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
            if (error == std::errc() && end == value.data() + value.size())
                (arg == quillon::PeakCeilingOption ? inv.peakCeiling : inv.loudnessTarget) = level;
            continue;
        }
        if (optionsWithValue().count(arg) && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "-i") {
                if (quillon::EndsWithIgnoringCase(value, ".avs")) {
                    bool ok;
                    const std::string script = readWholeFile(value, ok);
                    const auto source = ok ? videoenc::SourceOfWrapperScript(script) : std::nullopt;
                    if (!source) {
                        std::fprintf(stderr, "%s: unreadable AviSynth script\n", value.c_str());
                        return 1;
                    }
                    value = *source;
                }
                inv.source = value;
                value = asFile(hasControlCharacter(value) ? descriptorPath(value, O_RDONLY) : value);
            } else if (arg == "-acodec" || arg == "-c:a" || arg == "-codec:a") {
                value = encoder = mapEncoder(value);
                experimental = experimental || value == "vorbis" || value == "opus";
            } else if (arg == "-map") {
                const std::string index = value.rfind("0:", 0) == 0 ? value.substr(2) : std::string();
                if (!index.empty() && index.find_first_not_of("0123456789") == std::string::npos)
                    inv.mappedStream = static_cast<int>(plainNumber(index));
            } else if (arg == "-t" || arg == "-ss") {
                inv.partOnly = true;
                // Plain seconds ("12.5"); another form leaves the part's
                // length unjudged.
                double seconds = -1;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
                if (error != std::errc() || end != value.data() + value.size() || seconds < 0)
                    seconds = arg == "-t" ? -2 : 0;
                (arg == "-t" ? inv.partLength : inv.partStart) = seconds;
            } else if (arg == "-ar") {
                sampleRate = plainNumber(value);
            } else if (arg == "-ac") {
                channels = static_cast<int>(plainNumber(value));
            } else if (arg == "-ab" || arg == "-b:a") {
                // "128k" and its kin are FFmpeg's to read: left as they are.
                bitRate = plainNumber(value);
                bitRateIndex = static_cast<int>(inv.args.size()) + 1;
            }
            inv.args.push_back(arg);
            inv.args.push_back(value);
            continue;
        }
        if (arg == "-y") {
            inv.replace = true;
            continue; // FFmpeg gets its own -y: it writes our temporary file
        }
        inv.args.push_back(arg);
        // The last argument, when it is neither an option's value nor a flag,
        // is the output file; "-" (a measuring run's) is none.
        if (i == argc - 1 && !flags().count(arg) && arg != "-") {
            inv.outputIndex = static_cast<int>(inv.args.size()) - 1;
            inv.output = arg;
        }
    }
    inv.copying = encoder == "copy";
    if (encoder.empty())
        encoder = defaultEncoderFor(inv.output);
    if (bitRateIndex > 0 && bitRate > 0) {
        const long accepted = videoenc::AcceptedBitRate(encoder, sampleRate, channels, bitRate);
        if (accepted != bitRate) {
            say("note: " + encoder + " does not take " + std::to_string(bitRate) + " bit/s at " +
                std::to_string(sampleRate) + " Hz; using " + std::to_string(accepted) + " bit/s");
            inv.args[static_cast<size_t>(bitRateIndex)] = std::to_string(accepted);
        }
    }
    if (experimental) {
        inv.args.insert(inv.args.end() - (inv.outputIndex > 0 ? 1 : 0), {"-strict", "-2"});
        if (inv.outputIndex > 0)
            inv.outputIndex += 2;
    }
    return 0;
}

std::vector<char *> argvOf(std::vector<std::string> &args)
{
    std::vector<char *> v;
    for (std::string &a : args)
        v.push_back(a.data());
    v.push_back(nullptr);
    return v;
}

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// FFmpeg's command line for a part copied at its packets: the input's own
// timestamps kept (the packets are chosen by them), the part's bounds on the
// output side, where a copy keeps every packet from the first asked for.
void applyCopyCut(Invocation &inv, const videoenc::CopyCut &cut, double end, double offset)
{
    std::vector<std::string> args;
    int outputIndex = -1;
    bool input = false;
    for (size_t i = 0; i < inv.args.size(); ++i) {
        const std::string &arg = inv.args[i];
        if (!input && (arg == "-ss" || arg == "-t") && i + 1 < inv.args.size()) {
            ++i;
            continue;
        }
        if (arg == "-i" && !input) {
            input = true;
            args.push_back("-copyts");
        }
        if (static_cast<int>(i) == inv.outputIndex) {
            char text[64];
            // From the track's first packet, whose time may lie below zero
            // (Opus's pre-skip), nothing is left out: no start is given.
            if (cut.FromSeconds > 0) {
                args.push_back("-ss");
                args.push_back(cut.From);
            }
            args.push_back("-to");
            std::snprintf(text, sizeof text, "%.6f", end);
            args.push_back(text);
            if (offset != 0) {
                std::snprintf(text, sizeof text, "%.6f", offset);
                args.push_back("-output_ts_offset");
                args.push_back(text);
            }
            outputIndex = static_cast<int>(args.size());
        }
        args.push_back(arg);
    }
    inv.args = std::move(args);
    inv.outputIndex = outputIndex;
}

int runExtraction(Invocation &inv)
{
    const std::string &output = inv.output;
    // From here on an end from outside is a message to clean up, not a death.
    sigset_t watched, previous;
    sigemptyset(&watched);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGCHLD})
        sigaddset(&watched, sig);
    sigprocmask(SIG_BLOCK, &watched, &previous);
    std::signal(SIGPIPE, SIG_IGN);
    // What a run that died left in this folder goes now.
    quillon::SweepStalePartialFiles(quillon::DirectoryOf(output));

    // A part copied as it is: cut at the packets around it (see packet_cut.h).
    std::optional<videoenc::CopyCut> cut;
    const double partEnd = inv.partStart + inv.partLength;
    int sourcePreSkip = -1; // of an Opus part
    if (inv.copying && inv.partOnly && inv.partLength > 0 && inv.mappedStream >= 0 && !inv.source.empty()) {
        const std::string ffprobe = videoenc::FfprobeBeside(inv.args[0]);
        cut = videoenc::PlanCopyCut(
            videoenc::ListPackets(ffprobe, inv.source, inv.mappedStream, inv.partStart, partEnd), inv.partStart,
            partEnd, videoenc::LeadInFor(output));
        if (cut->Empty) {
            // Nothing of the track lies in the part: past the end of a whole
            // track there is nothing to miss; anywhere else the source is cut.
            const double track =
                videoenc::TrackLength(videoenc::ProbeReport(inv.args[0], inv.source), inv.mappedStream);
            const std::string shortfall =
                track > inv.partStart ? videoenc::Shortfall(0, std::min(inv.partLength, track - inv.partStart)) : "";
            if (!shortfall.empty()) {
                say(shortfall);
                return 1;
            }
            char text[64];
            std::snprintf(text, sizeof text, "%.1f s", std::max(track, 0.0));
            say(std::string(quillon::PartWithoutSound) + text);
            return 1;
        }
        double offset = 0;
        if (quillon::EndsWithIgnoringCase(output, ".opus")) {
            // Opus timestamps start below zero by the pre-skip; the file
            // keeps them from there, and says where its sound starts.
            sourcePreSkip = videoenc::OpusPreSkip(
                videoenc::ChildOutput({ffprobe, "-v", "error", "-select_streams", std::to_string(inv.mappedStream),
                                       "-show_streams", "-show_data", "file:" + inv.source},
                                      60000));
            if (cut->FromSeconds > 0)
                offset = -sourcePreSkip / 48000.0;
        } else if (cut->LeadIn > 0) {
            offset = -cut->LeadIn; // an edit list skips the lead-in
        }
        applyCopyCut(inv, *cut, partEnd, offset);
    }

    // The program claimed the name; what is there is the user's unless we
    // were told to replace it, and even then only once the new file is whole.
    struct stat there {};
    if (::lstat(output.c_str(), &there) == 0 && (!inv.replace || !S_ISREG(there.st_mode))) {
        say("File '" + output + "' already exists; it is not replaced");
        return 1;
    }
    quillon::PartialFile partial = quillon::CreatePartialFile(output);
    if (partial.Fd < 0) {
        say("cannot create a file beside '" + output + "': " + std::strerror(errno));
        return 1;
    }
    auto failed = [&](int code) {
        ::unlink(partial.Path.c_str());
        return code;
    };
    // FFmpeg replaces our empty temporary file; the output's name is never its to touch.
    inv.args.insert(inv.args.begin() + 2, "-y");
    const std::string folder = quillon::DirectoryOf(partial.Path);
    inv.args[static_cast<size_t>(inv.outputIndex + 1)] =
        asFile(hasControlCharacter(folder)
                   ? descriptorPath(folder, O_PATH | O_DIRECTORY) + partial.Path.substr(folder.size())
                   : partial.Path);

    const int signals = ::signalfd(-1, &watched, SFD_CLOEXEC | SFD_NONBLOCK);
    int out[2], err[2], execError[2];
    if (signals < 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 ||
        ::pipe2(execError, O_CLOEXEC) != 0) {
        say(std::string("cannot set up FFmpeg's pipes: ") + std::strerror(errno));
        return failed(1);
    }
    std::vector<char *> argv = argvOf(inv.args);
    const pid_t child = ::fork();
    if (child < 0) {
        say(std::string("cannot start FFmpeg: ") + std::strerror(errno));
        return failed(1);
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execvp(argv[0], argv.data());
        const int error = errno;
        (void)!::write(execError[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ::close(execError[1]);
    int execErrno = 0;
    if (::read(execError[0], &execErrno, sizeof execErrno) == static_cast<ssize_t>(sizeof execErrno)) {
        ::waitpid(child, nullptr, 0);
        say("cannot run FFmpeg (" + inv.args[0] + "): " + std::strerror(execErrno));
        return failed(127);
    }
    ::close(execError[0]);

    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {signals, POLLIN, 0}};
    int openPipes = 2, status = 0, endedBy = 0;
    bool reaped = false;
    videoenc::WriteFailureWatch said[2]; // FFmpeg's two streams, each with lines of its own
    videoenc::ExtractionReport report;
    said[1].OnLine = [&](const std::string &line) { report.Line(line); };
    while (openPipes > 0 || !reaped) {
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[16384];
            const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                writeAll(k + 1, buffer, static_cast<size_t>(n));
                said[k].Feed(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[k].fd);
                fds[k].fd = -1;
                --openPipes;
            }
        }
        if (fds[2].revents & POLLIN) {
            signalfd_siginfo info{};
            while (::read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
                if (info.ssi_signo != SIGCHLD && !reaped) {
                    // The program that started us is gone or wants us gone.
                    endedBy = static_cast<int>(info.ssi_signo);
                    ::kill(child, SIGKILL);
                }
            }
            if (!reaped && ::waitpid(child, &status, WNOHANG) == child)
                reaped = true;
        }
    }
    if (!reaped)
        ::waitpid(child, &status, 0);

    if (endedBy != 0)
        return failed(128 + endedBy);
    if (WIFSIGNALED(status)) {
        say("FFmpeg was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
            ")");
        return failed(128 + WTERMSIG(status));
    }
    if (WEXITSTATUS(status) != 0)
        return failed(WEXITSTATUS(status));
    struct stat written {};
    // A last line without its end counts too.
    for (videoenc::WriteFailureWatch &w : said)
        w.Feed("\n", 1);
    if (said[0].Seen() || said[1].Seen()) {
        say("the output file could not be written whole");
        return failed(1);
    }
    const int stream = inv.mappedStream >= 0 ? inv.mappedStream : report.SourceStream();
    if (cut) {
        // The packets tell where the track's data ends; its headers how long
        // it should be. A part the data stops short of is cut (a damaged source).
        if (cut->DataEnd < partEnd) {
            const double track = videoenc::TrackLength(videoenc::ProbeReport(inv.args[0], inv.source), stream);
            const double expected = track > 0 ? std::min(inv.partLength, track - inv.partStart) : inv.partLength;
            const std::string shortfall = videoenc::Shortfall(cut->DataEnd - inv.partStart, expected);
            if (!shortfall.empty()) {
                say(shortfall);
                return failed(1);
            }
        }
        if (sourcePreSkip >= 0) {
            // Playback starts at the part's start and ends at its end: the
            // pre-skip covers the lead-in, the last granule position the tail.
            const double first = cut->FromSeconds;
            const long preSkip = first <= 0 ? std::lround(sourcePreSkip + inv.partStart * 48000)
                                            : std::lround((inv.partStart - first) * 48000);
            const long long last = first <= 0 ? std::llround(sourcePreSkip + partEnd * 48000)
                                              : std::llround((partEnd - first) * 48000);
            if (preSkip < 0 || preSkip > 0xFFFF ||
                !videoenc::PatchOggOpus(partial.Path, static_cast<int>(preSkip), last)) {
                say("the Opus part could not be marked where its sound starts");
                return failed(1);
            }
        }
    }
    if (report.NothingEncoded()) {
        // A part past the end of the sound track has nothing in it to read
        // (a picture may go on after the sound); anywhere else, nothing read
        // means a damaged source.
        if (inv.partOnly && !inv.source.empty() && stream >= 0) {
            const double track = videoenc::TrackLength(videoenc::ProbeReport(inv.args[0], inv.source), stream);
            if (track >= 0 && videoenc::Shortfall(0, track - inv.partStart).empty()) {
                char text[160];
                std::snprintf(text, sizeof text, "%.1f s", track);
                say(std::string(quillon::PartWithoutSound) + text);
                return failed(1);
            }
        }
        say("no sound could be read from the source: it is damaged or its sound track is empty");
        return failed(1);
    }
    // "Done" means the whole sound track: FFmpeg's success says only that it
    // read what it could. Its last position is the output's length unless it
    // complained (a decoder that skips damaged frames keeps FFmpeg's clock
    // going) or it is short of the input's whole length (a track may end
    // before the picture; a copy of some codecs keeps no clock). Only then
    // are the track's own length and the file itself measured, by ffprobe:
    // the whole ones, nearly all, cost nothing more.
    // A part (a chapter) is judged against its own length, or what is left
    // of the track after its start when the track ends sooner.
    double extracted = report.Extracted();
    const double asked = inv.partOnly ? inv.partLength : report.InputDuration();
    const bool judged = (!inv.partOnly || inv.partLength >= 0) && !cut;
    const bool doubtful = report.Complained() || extracted < 0 || asked < 0 ||
                          !videoenc::Shortfall(extracted, asked).empty();
    if (doubtful && judged && !inv.source.empty() && stream >= 0) {
        double expected = videoenc::TrackLength(videoenc::ProbeReport(inv.args[0], inv.source), stream);
        if (inv.partOnly)
            expected = expected > 0 ? std::min(inv.partLength, expected - inv.partStart) : inv.partLength;
        if (expected > 0 &&
            (report.Complained() || extracted < 0 || !videoenc::Shortfall(extracted, expected).empty())) {
            const double measured =
                videoenc::TrackLength(videoenc::ProbeReport(inv.args[0], partial.Path), 0, false);
            if (measured >= 0)
                extracted = measured;
        }
        const std::string shortfall = extracted >= 0 ? videoenc::Shortfall(extracted, expected) : std::string();
        if (!shortfall.empty()) {
            say(shortfall);
            return failed(1);
        }
    }
    if (inv.peakCeiling) {
        const videoenc::WrittenLoudness loudness =
            videoenc::MeasureWrittenLoudness(inv.args[0], partial.Path, MeasuringLimitMs);
        if (!loudness.Known) {
            say("the loudness of the written file could not be measured");
            return failed(1);
        }
        char text[200];
        std::snprintf(text, sizeof text, "%s%.2f %.2f", quillon::WrittenLoudnessNote, loudness.Integrated,
                      loudness.TruePeak);
        say(text);
        // The measurement rounds to a tenth: what it shows is what counts.
        if (std::round(loudness.TruePeak * 10) > std::round(*inv.peakCeiling * 10)) {
            std::snprintf(text, sizeof text, "the written file's true peak, %+.1f dBTP, is above the ceiling of %.1f dBTP",
                          loudness.TruePeak, *inv.peakCeiling);
            say(text);
            return failed(1);
        }
        if (inv.loudnessTarget && std::fabs(loudness.Integrated - *inv.loudnessTarget) > quillon::LoudnessTolerance) {
            std::snprintf(text, sizeof text, "the written file's loudness, %.1f LUFS, is off its target of %.1f LUFS",
                          loudness.Integrated, *inv.loudnessTarget);
            say(text);
            return failed(1);
        }
    }
    if (::fsync(partial.Fd) != 0) {
        say(std::string("the output file could not be written whole: ") + std::strerror(errno));
        return failed(1);
    }
    if (::fstat(partial.Fd, &written) != 0 || written.st_size == 0) {
        say("FFmpeg wrote nothing into the output file");
        return failed(1);
    }
    if (const int error = quillon::InstallPartialFile(partial.Path, output, inv.replace)) {
        say(error == EEXIST ? "File '" + output + "' already exists; it is not replaced"
                            : "cannot put the output file in place: " + std::string(std::strerror(error)));
        return failed(1);
    }
    // Which file is ours: another program may put one under the name later,
    // and only this one may ever be removed as the run's own.
    if (::fstat(partial.Fd, &written) == 0)
        std::fprintf(stderr, "%s%llu %llu %llu %lld %lld\n", quillon::InstalledNote,
                     static_cast<unsigned long long>(written.st_dev), static_cast<unsigned long long>(written.st_ino),
                     static_cast<unsigned long long>(written.st_size), static_cast<long long>(written.st_mtim.tv_sec),
                     static_cast<long long>(written.st_mtim.tv_nsec));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Invocation inv;
    if (const int refused = parseArguments(argc, argv, inv))
        return refused;
    // The converter never outlives the program that started it, however that
    // program ends: no orphan keeps writing an output nobody will judge. An
    // extraction is told with SIGTERM, so that it can clean up after itself.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, inv.outputIndex > 0 ? SIGTERM : SIGKILL);
    if (getppid() != parent)
        return 1;
    if (inv.outputIndex > 0)
        return runExtraction(inv);

    std::vector<char *> execArgs = argvOf(inv.args);
    execvp(execArgs[0], execArgs.data());
    say("cannot run FFmpeg (" + inv.args[0] + "): " + std::strerror(errno));
    return 127;
}

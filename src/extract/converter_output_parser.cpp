#include "extract/converter_output_parser.h"

#include "extract/launcher_notes.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

namespace quillon {

const std::regex &DurationPattern()
{
    static const std::regex pattern("Duration: (\\d+):(\\d+):(\\d+)");
    return pattern;
}

const std::regex &SizePattern()
{
    static const std::regex pattern(", (\\d+)x(\\d+)");
    return pattern;
}

namespace {

// The standard library's regex engine recurses once per repeated character,
// so it is never handed a whole untrusted line: each match is tried on a
// window that starts at an occurrence of the pattern's literal head. A group
// that reaches the end of the window has more digits than any accepted
// number anyway.
constexpr size_t MatchWindow = 1024;

bool searchFrom(const std::string &line, const char *head, const std::regex &pattern, std::smatch &match,
                std::string &window)
{
    for (size_t pos = line.find(head); pos != std::string::npos; pos = line.find(head, pos + 1)) {
        window = line.substr(pos, MatchWindow);
        if (std::regex_search(window, match, pattern, std::regex_constants::match_continuous))
            return true;
    }
    return false;
}

std::optional<int64_t> toInt32(const std::string &digits)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

bool allDigits(const char *begin, const char *end)
{
    if (begin == end)
        return false;
    for (const char *p = begin; p != end; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

// A decimal number with "." as the decimal point: "12", "12.34", "-0.5".
std::optional<double> plainSeconds(const char *begin, const char *end)
{
    const char *digits = begin < end && *begin == '-' ? begin + 1 : begin;
    const char *dot = std::find(digits, end, '.');
    if (!allDigits(digits, dot) || (dot != end && dot + 1 != end && !allDigits(dot + 1, end)))
        return std::nullopt;
    double value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (ec != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The converter's clock form "hh:mm:ss.ff", possibly with a leading "-".
std::optional<double> clockSeconds(const char *begin, const char *end)
{
    const bool negative = begin < end && *begin == '-';
    const char *p = negative ? begin + 1 : begin;
    const char *c1 = std::find(p, end, ':');
    if (c1 == end)
        return std::nullopt;
    const char *c2 = std::find(c1 + 1, end, ':');
    if (c2 == end || !allDigits(p, c1) || !allDigits(c1 + 1, c2))
        return std::nullopt;
    const auto seconds = plainSeconds(c2 + 1, end);
    if (!seconds || *(c2 + 1) == '-')
        return std::nullopt;
    double h = 0, m = 0;
    std::from_chars(p, c1, h, std::chars_format::fixed);
    std::from_chars(c1 + 1, c2, m, std::chars_format::fixed);
    const double total = h * 3600 + m * 60 + *seconds;
    return negative ? -total : total;
}

} // namespace

std::string FormatProgress(long long positionSeconds, int32_t duration, const std::string &separator)
{
    double p = static_cast<double>(100LL * positionSeconds) / duration;
    if (p > 100)
        p = 100;
    if (p < 0) // the converter's clock can start a little before zero
        p = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", p);
    std::string result = text;
    const size_t dot = result.find('.');
    if (dot != std::string::npos)
        result.replace(dot, 1, separator);
    return result + "%";
}

void ConverterOutputParser::SetProgressTarget(ProgressTarget *target, int index)
{
    Target = target;
    TargetIndex = index;
}

void ConverterOutputParser::BeginRun()
{
    PendingOut.clear();
    PendingErr.clear();
    Messages.clear();
    LauncherFailure_.clear();
    Installed_ = {};
    LastPosition_ = -1;
    Written_ = {};
    PartWithoutSound_ = false;
    InInputReport = InChapter = InChapterTitle = InLoudnessSummary = false;
    Loudness_ = LoudnessMeasurement{};
}

namespace {

constexpr size_t KeptMessages = 8;
// More than any real file has; a crafted one may describe millions.
constexpr size_t MaxSoundTracks = 64;
constexpr size_t MaxChapters = 999;
constexpr size_t MaxTitleLength = 4096;
constexpr size_t ShownMessages = 2;
constexpr size_t MessageLength = 400;
// How the launcher's own lines begin.
const std::string LauncherPrefix = "videoenc.dll: ";

// FFmpeg's report of a run, as opposed to what it says went wrong: the stream
// and metadata descriptions (indented), the headings, the progress and the
// closing statistics.
bool isReportLine(const std::string &line)
{
    if (line[0] == ' ' || line[0] == '\t' || line.find("time=") != std::string::npos ||
        line.find("] Qavg: ") != std::string::npos) // the AAC encoder's closing statistics
        return true;
    // An encoder's note of what it does: "[flac @ 0x...] encoding as 24 bits-per-sample".
    if (const size_t note = line.find("] encoding as "); note != std::string::npos && line[0] == '[' &&
                                                          line.find("bits-per-sample", note) != std::string::npos)
        return true;
    for (const char *head : {"videoenc.dll: note: ", "ffmpeg version", "Input #", "Output #", "Stream mapping:",
                             "Press [q]", "video:", "size=", "frame=", "Conversion failed!", "Guessed Channel Layout"})
        if (line.rfind(head, 0) == 0)
            return true;
    return false;
}

} // namespace

void ConverterOutputParser::KeepMessage(const std::string &line)
{
    if (line.rfind(InstalledNote, 0) == 0) {
        unsigned long long device = 0, inode = 0, size = 0;
        long long seconds = 0, nanoseconds = 0;
        if (std::sscanf(line.c_str() + std::strlen(InstalledNote), "%llu %llu %llu %lld %lld", &device, &inode,
                        &size, &seconds, &nanoseconds) == 5)
            Installed_ = {device, inode, size, seconds, nanoseconds};
    }
    if (line.rfind(LauncherPrefix, 0) == 0) {
        const std::string said = line.substr(LauncherPrefix.size());
        if (said.rfind(WrittenLoudnessNote, 0) == 0) {
            // Two numbers with "." as their point, whatever the user's locale.
            const char *first = said.c_str() + std::strlen(WrittenLoudnessNote), *end = said.c_str() + said.size();
            const char *blank = std::find(first, end, ' ');
            const auto integrated = plainSeconds(first, blank);
            const auto peak = blank == end ? std::nullopt : plainSeconds(blank + 1, end);
            Written_ = LoudnessMeasurement{};
            if (integrated && peak) {
                Written_.Integrated = *integrated;
                Written_.TruePeak = *peak;
                Written_.Seen = 0xF;
            }
        }
        if (said.rfind(quillon::PartWithoutSound, 0) == 0)
            PartWithoutSound_ = true;
    }
    if (line.rfind(LauncherPrefix, 0) == 0 && line.compare(LauncherPrefix.size(), 11, "cannot run ") == 0)
        LauncherFailure_ = line.substr(LauncherPrefix.size(), MessageLength);
    if (isReportLine(line))
        return;
    Messages.push_back(line.substr(0, MessageLength));
    if (Messages.size() > KeptMessages)
        Messages.pop_front();
}

std::string ConverterOutputParser::FailureText() const
{
    std::string text;
    const size_t first = Messages.size() > ShownMessages ? Messages.size() - ShownMessages : 0;
    for (size_t i = first; i < Messages.size(); ++i) {
        std::string line = Messages[i];
        // The launcher speaks for itself; its name adds nothing for the user,
        // nor the address FFmpeg names its parts by ("[matroska,webm @ 0x55fd...]").
        if (line.rfind(LauncherPrefix, 0) == 0)
            line.erase(0, LauncherPrefix.size());
        if (const size_t at = line.find(" @ 0x"); line[0] == '[' && at != std::string::npos && at < line.find(']'))
            line.erase(at, line.find(']') - at);
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

void ConverterOutputParser::EndRun()
{
    for (std::string *pending : {&PendingOut, &PendingErr}) {
        std::string rest;
        rest.swap(*pending);
        ParseLine(rest);
    }
}

void ConverterOutputParser::ParseConverterOutput(Stream stream, const char *data, int count)
{
    if (!data || count <= 0)
        return;
    Separator = QLocale::system().decimalPoint().toStdString();
    // The text is everything before the first zero byte.
    const void *zero = std::memchr(data, 0, static_cast<size_t>(count));
    const size_t size = zero ? static_cast<size_t>(static_cast<const char *>(zero) - data) : static_cast<size_t>(count);
    ParseText(stream == Stream::Out ? PendingOut : PendingErr, data, size);
}

void ConverterOutputParser::ParseText(std::string &pending, const char *data, size_t size)
{
    // CR LF, a lone CR and a lone LF all end a line; a console progress line
    // ends in a lone CR and so becomes a line of its own.
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        pending.append(data + start, i - start);
        std::string line;
        line.swap(pending);
        ParseLine(line);
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    pending.append(data + start, size - start);
    if (pending.size() > MaxPendingLine) {
        std::string line;
        line.swap(pending);
        ParseLine(line);
    }
}

bool CarriesText(const std::string &line)
{
    // "Input #0, matroska,webm, from 'NAME':", its outputs' twin, the
    // launcher's own words (which name files), and the metadata lines
    // ("    title           : TEXT", and "                : more TEXT").
    if (line.rfind("Input #", 0) == 0 || line.rfind("Output #", 0) == 0 || line.rfind(LauncherPrefix, 0) == 0)
        return true;
    const size_t key = line.find_first_not_of(' ');
    if (key == std::string::npos)
        return false;
    if (line.compare(key, 2, ": ") == 0)
        return true;
    const size_t gap = line.find(' ', key);
    const size_t colon = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
    return colon != std::string::npos && line.compare(colon, 2, ": ") == 0 &&
           line.find(':', key) == colon; // a key of one word, no colon in it
}

void ConverterOutputParser::ParseLine(const std::string &line)
{
    auto isTrim = [](unsigned char c) { return c <= ' '; };
    if (std::all_of(line.begin(), line.end(), isTrim))
        return;
    KeepMessage(line);

    // The tests work on a copy of the facts: a line whose numbers cannot be
    // taken changes nothing at all.
    MediaFacts facts = Facts;
    std::optional<std::string> progress;
    double fraction = 0;
    std::smatch match;
    std::string window;
    // A line that carries a name or a tag says nothing of the file: a file
    // named "Duration: 01:00:00.00.mkv" is not an hour long.
    const bool named = CarriesText(line);

    if (!named && searchFrom(line, "Duration: ", DurationPattern(), match, window)) {
        const auto h = toInt32(match[1]), m = toInt32(match[2]), s = toInt32(match[3]);
        if (!h || !m || !s)
            return;
        const int64_t total = *h * 3600 + *m * 60 + *s;
        if (total > std::numeric_limits<int32_t>::max())
            return;
        facts.Duration = static_cast<int32_t>(total);
        // The hundredths after the seconds, where the chapters' ends need them.
        double fraction = 0, unit = 1;
        const size_t after = static_cast<size_t>(match.length(0));
        if (after < window.size() && window[after] == '.')
            for (size_t i = after + 1; i < window.size() && i <= after + 9 && window[i] >= '0' && window[i] <= '9'; ++i)
                fraction += (window[i] - '0') * (unit /= 10);
        facts.Length = static_cast<double>(total) + fraction;
    }
    if (!named && line.find('x') != std::string::npos && searchFrom(line, ", ", SizePattern(), match, window) &&
        (facts.PictureWidth == 0 || facts.PictureHeight == 0)) {
        const auto w = toInt32(match[1]), h = toInt32(match[2]);
        if (!w || !h)
            return;
        facts.PictureWidth = static_cast<int32_t>(*w);
        facts.PictureHeight = static_cast<int32_t>(*h);
    }
    if (!named && line.find("Audio: ") != std::string::npos)
        facts.HasAudio = true;
    // The sound tracks are the input's; the outputs' report follows it.
    if (line.rfind("Input #", 0) == 0)
        InInputReport = true;
    else if (line.rfind("Output #", 0) == 0 || line.rfind("Stream mapping:", 0) == 0)
        InInputReport = false;
    SoundTrack track;
    const bool soundTrack = InInputReport && ReadSoundTrackLine(line, track);
    // "    Chapter #0:1: start 10.000000, end 20.000000", its "title : ..." in
    // the metadata lines that follow, until the streams' lines.
    const size_t indent = line.find_first_not_of(' ');
    const std::string_view text = std::string_view(line).substr(indent == std::string::npos ? line.size() : indent);
    std::optional<Chapter> chapter;
    if (text.rfind("Stream #", 0) == 0 || !InInputReport)
        InChapter = InChapterTitle = false;
    if (InInputReport && text.rfind("Chapter #", 0) == 0) {
        InChapter = InChapterTitle = false;
        const size_t start = text.find(": start "), end = text.find(", end ");
        if (start != std::string_view::npos && end != std::string_view::npos && end > start) {
            const auto from = plainSeconds(text.data() + start + 8, text.data() + end);
            const auto to = plainSeconds(text.data() + end + 6, text.data() + text.size());
            if (from && to && *from >= 0 && *to > *from && *to < 3.2e10) {
                chapter = Chapter{*from, *to, {}};
                InChapter = true;
            }
        }
    } else if (InChapter && !Facts.Chapters.empty()) {
        // A title with a line break goes on in lines of its own, indented
        // under its value: "      title           : first" then
        // "                      : second". A carriage return is a blank.
        const size_t colon = text.find(": ");
        const bool key = colon != std::string_view::npos && text.rfind("title", 0) == 0 &&
                         text.substr(0, colon).find_first_not_of(' ', 5) == std::string_view::npos;
        std::string &title = Facts.Chapters.back().Title;
        if (key) {
            title = std::string(text.substr(colon + 2));
            InChapterTitle = true;
        } else if (InChapterTitle && text.rfind(": ", 0) == 0 && title.size() < MaxTitleLength) {
            title += ' ';
            title += text.substr(2);
        } else {
            InChapterTitle = false;
        }
    }
    ReadLoudness(line);
    const size_t time = named ? std::string::npos : line.find("time=");
    if (time != std::string::npos && facts.Duration > 0) {
        const std::string after = line.substr(time + 5, 100);
        const size_t blank = after.find(' ');
        if (blank != std::string::npos) {
            const char *begin = after.data(), *end = after.data() + blank;
            std::optional<double> seconds = plainSeconds(begin, end);
            if (!seconds)
                seconds = clockSeconds(begin, end);
            // A position of a thousand years or more is not a position.
            if (seconds && std::fabs(*seconds) < 3.2e10) {
                LastPosition_ = *seconds;
                progress = FormatProgress(static_cast<long long>(std::nearbyint(*seconds)), facts.Duration, Separator);
                fraction = *seconds / facts.Duration;
            }
        }
    }

    Facts.Duration = facts.Duration;
    Facts.Length = facts.Length;
    Facts.PictureWidth = facts.PictureWidth;
    Facts.PictureHeight = facts.PictureHeight;
    Facts.HasAudio = facts.HasAudio;
    if (soundTrack && Facts.SoundTracks.size() < MaxSoundTracks)
        Facts.SoundTracks.push_back(std::move(track));
    if (chapter && Facts.Chapters.size() < MaxChapters)
        Facts.Chapters.push_back(std::move(*chapter));
    if (progress && Target && TargetIndex >= 0 && TargetIndex < Target->Count()) {
        Target->SetProgressText(TargetIndex, *progress);
        Target->ProgressMade(TargetIndex, std::clamp(fraction, 0.0, 1.0));
    }
}

void ConverterOutputParser::ReadLoudness(const std::string &line)
{
    // The loudness filter's summary at the end of a run:
    //   [Parsed_ebur128_0 @ 0x...] Summary:
    //     Integrated loudness:  I: -25.5 LUFS  Threshold: -35.6 LUFS
    //     Loudness range:       LRA: 3.1 LU    Threshold: ...
    //     True peak:            Peak: -12.1 dBFS
    // one value a line; the first Threshold is the integrated loudness's.
    if (line.find("] Summary:") != std::string::npos) {
        InLoudnessSummary = true;
        Loudness_ = LoudnessMeasurement{};
        return;
    }
    if (!InLoudnessSummary)
        return;
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return;
    static constexpr std::pair<const char *, double LoudnessMeasurement::*> Keys[] = {
        {"I:", &LoudnessMeasurement::Integrated},
        {"Threshold:", &LoudnessMeasurement::Threshold},
        {"LRA:", &LoudnessMeasurement::Range},
        {"Peak:", &LoudnessMeasurement::TruePeak},
    };
    for (unsigned bit = 0; bit < std::size(Keys); ++bit) {
        const auto &[key, field] = Keys[bit];
        if (line.compare(first, std::strlen(key), key) != 0 || (Loudness_.Seen & (1u << bit)))
            continue;
        const size_t from = line.find_first_not_of(' ', first + std::strlen(key));
        const size_t to = from == std::string::npos ? from : line.find(' ', from);
        if (to == std::string::npos)
            return;
        // Silence measures "-inf".
        const std::string_view text(line.data() + from, to - from);
        std::optional<double> value = plainSeconds(text.data(), text.data() + text.size());
        if (text == "-inf" || text == "inf")
            value = text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        if (value) {
            Loudness_.*field = *value;
            Loudness_.Seen |= 1u << bit;
        }
        return;
    }
}

} // namespace quillon

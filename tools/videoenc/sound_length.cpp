#include "sound_length.h"

#include "child_output.h"
#include "extract/launcher_notes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>

namespace videoenc {

namespace {

// "00:01:02.50" or "62.5"; nothing for anything else.
bool readSeconds(const std::string &text, double &seconds)
{
    double parts[3] = {0, 0, 0};
    int count = 0;
    size_t pos = 0;
    while (count < 3) {
        const size_t colon = text.find(':', pos);
        const std::string part = text.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
        double value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || !(value >= 0) ||
            !std::isfinite(value))
            return false;
        parts[count++] = value;
        if (colon == std::string::npos)
            break;
        pos = colon + 1;
    }
    if (pos != 0 && text.find(':', pos) != std::string::npos)
        return false;
    seconds = 0;
    for (int i = 0; i < count; ++i)
        seconds = seconds * 60 + parts[i];
    // Thirty years is no length of a sound track; a crafted tag may say so.
    return std::isfinite(seconds) && seconds < 1e9;
}

std::string unquoted(std::string value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// What an encoder says of what it does, not of a fault: "[flac @ 0x...]
// encoding as 24 bits-per-sample". It says nothing of frames skipped.
bool EncoderNote(const std::string &line)
{
    const size_t close = line.find("] ");
    return close != std::string::npos && line.compare(close + 2, 12, "encoding as ") == 0 &&
           line.find("bits-per-sample", close) != std::string::npos;
}

} // namespace

void ExtractionReport::Line(const std::string &line)
{
    if (line.rfind("Output file is empty, nothing was encoded", 0) == 0)
        NothingEncoded_ = true;
    if (((!line.empty() && line[0] == '[') && !EncoderNote(line)) || line.rfind("Error", 0) == 0)
        Complained_ = true;
    // The first input's: "  Duration: 00:00:10.00, start: 0.000000, bitrate: 118 kb/s".
    if (const size_t at = line.find("Duration: "); InputDuration_ < 0 && at != std::string::npos &&
                                                   line.find_first_not_of(' ') == at) {
        const size_t end = line.find(',', at);
        double seconds = 0;
        if (end != std::string::npos && readSeconds(line.substr(at + 10, end - at - 10), seconds))
            InputDuration_ = seconds;
    }
    if (line.rfind("Stream mapping:", 0) == 0) {
        InMapping = true;
        return;
    }
    if (InMapping) {
        // "  Stream #0:1 -> #0:0 (aac (native) -> mp3 (libmp3lame))"
        const size_t head = line.find("Stream #0:");
        if (head == std::string::npos || line.find(" -> #0:") == std::string::npos) {
            InMapping = false;
        } else if (SourceStream_ < 0) {
            int index = -1;
            const char *digits = line.data() + head + 10;
            const auto [end, error] = std::from_chars(digits, line.data() + line.size(), index);
            if (error == std::errc() && end != digits)
                SourceStream_ = index;
        }
    }
    // The progress line: "size= 15kB time=00:00:03.60 bitrate=..." (a tag
    // that says so is indented).
    const size_t time = line.rfind("time=");
    if (time == std::string::npos || (line.rfind("size=", 0) != 0 && line.rfind("frame=", 0) != 0))
        return;
    const size_t end = line.find(' ', time);
    double seconds = 0;
    if (readSeconds(line.substr(time + 5, end == std::string::npos ? std::string::npos : end - time - 5), seconds))
        Extracted_ = seconds;
}

double TrackLength(const std::string &report, int stream, bool tagsCount)
{
    double duration = -1, tagged = -1, whole = -1;
    const std::string head = "streams.stream." + std::to_string(stream) + ".";
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals), value = unquoted(line.substr(equals + 1));
        double seconds = 0;
        if (!readSeconds(value, seconds))
            continue;
        if (key == head + "duration")
            duration = seconds;
        else if (key == head + "tags.DURATION")
            tagged = seconds;
        else if (key == "format.duration")
            whole = seconds;
    }
    if (!tagsCount)
        tagged = -1;
    return duration >= 0 ? duration : tagged >= 0 ? tagged : whole;
}

std::string FfprobeBeside(const std::string &ffmpeg)
{
    const size_t slash = ffmpeg.find_last_of('/');
    if (slash != std::string::npos) {
        const std::string beside = ffmpeg.substr(0, slash + 1) + "ffprobe";
        struct stat st {};
        if (::stat(beside.c_str(), &st) == 0 && (st.st_mode & S_IXUSR))
            return beside;
    }
    return "ffprobe";
}

std::string ProbeReport(const std::string &ffmpeg, const std::string &file)
{
    return ChildOutput({FfprobeBeside(ffmpeg), "-v", "error", "-show_entries",
                        "stream=index,duration:stream_tags=DURATION:format=duration", "-of", "flat", "file:" + file},
                       60000);
}

std::string Shortfall(double extracted, double expected)
{
    // Encoders end on whole frames and containers round their lengths: a
    // few hundredths of a second either way are the rule. A quarter of a
    // second and half a per cent (timestamps of long recordings drift) is
    // more than that ever comes to, and far less than a cut source loses.
    if (expected <= 0 || extracted >= expected - quillon::LengthTolerance(expected))
        return {};
    char text[200];
    std::snprintf(text, sizeof text, "only %.1f s of %.1f s of sound could be read: the source is damaged",
                  std::max(extracted, 0.0), expected);
    return text;
}

} // namespace videoenc

/*
 * Runs FFmpeg's ebur128 filter over a written file's first audio stream, discarding the decoded
 * output, and parses the integrated loudness and true peak from the summary it prints.
 * ReadLoudnessSummary scans the report line by line, and valueAfter extracts the number after a
 * key.
 */
#include "written_loudness.h"

#include "child_output.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace videoenc {

namespace {

// "-16.1" or "-inf": the number after key on a line of the summary.
bool valueAfter(const std::string &line, const char *key, double &value)
{
    const size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, std::strlen(key), key) != 0)
        return false;
    const size_t from = line.find_first_not_of(' ', at + std::strlen(key));
    if (from == std::string::npos)
        return false;
    const size_t to = line.find(' ', from);
    const std::string text = line.substr(from, to == std::string::npos ? std::string::npos : to - from);
    // "-inf" becomes negative infinity, which the isfinite check below would reject. Any other
    // value must be a finite number filling the text up to the next blank, as "-16.1" in "-16.1
    // LUFS".
    if (text == "-inf") {
        value = -HUGE_VAL;
        return true;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace

WrittenLoudness ReadLoudnessSummary(const std::string &report)
{
    WrittenLoudness result;
    std::istringstream lines(report);
    std::string line;
    bool inSummary = false, integrated = false, peak = false;
    while (std::getline(lines, line)) {
        // Each new summary starts over, so the last one in the report decides Known. Values from
        // an earlier one stay in result if the later lacks them, but Known is then false.
        if (line.find("] Summary:") != std::string::npos) {
            inSummary = true;
            integrated = peak = false;
            continue;
        }
        if (!inSummary)
            continue;
        // The first "I:" is the integrated loudness; the only "Peak:" the true peak.
        integrated = integrated || valueAfter(line, "I:", result.Integrated);
        peak = peak || valueAfter(line, "Peak:", result.TruePeak);
    }
    result.Known = integrated && peak;
    return result;
}

WrittenLoudness MeasureWrittenLoudness(const std::string &ffmpeg, const std::string &file, int timeoutMs)
{
    return ReadLoudnessSummary(ChildOutput({ffmpeg, "-nostdin", "-hide_banner", "-nostats", "-i", "file:" + file,
                                            "-map", "0:a:0", "-af", "ebur128=peak=true:framelog=verbose", "-f",
                                            "null", "-"},
                                           timeoutMs, true));
}

} // namespace videoenc

#pragma once
// Reads the converter's console output: the duration, the first picture size,
// whether there is an audio stream, and the running position of an
// extraction, which becomes the percentage in the job list.
//
// A chunk may end anywhere: the converter writes "  Duration: " and the time
// in separate writes, and a pipe read can fall between them. The unfinished
// last line of a chunk is therefore kept and put in front of the next chunk of
// the same stream; EndRun hands the rest over when the child has ended.
// Nothing in the output can make the parser throw.

#include "extract/media_facts.h"
#include "extract/progress_target.h"

#include <cstddef>
#include <deque>
#include <regex>
#include <string>

namespace quillon {

// The two patterns, compiled once for the whole program at their first use.
const std::regex &DurationPattern(); // "Duration: (\d+):(\d+):(\d+)"
const std::regex &SizePattern();     // ", (\d+)x(\d+)"

// What FFmpeg's EBU R128 filter measured of a whole input (its summary):
// integrated loudness (LUFS) and its gate's threshold, loudness range (LU),
// true peak (dBTP).
struct LoudnessMeasurement {
    double Integrated = 0, Threshold = 0, Range = 0, TruePeak = 0;
    unsigned Seen = 0; // which of the four the summary gave, a bit each
    bool Whole() const { return Seen == 0xF; }
};

class ConverterOutputParser {
public:
    enum class Stream { Out, Err };
    static constexpr size_t MaxPendingLine = 64 * 1024;

    explicit ConverterOutputParser(MediaFacts &facts) : Facts(facts) {}

    // Progress goes to entry index of target while an extraction runs, and
    // nowhere otherwise (a probe's positions are not an entry's progress).
    void SetProgressTarget(ProgressTarget *target, int index);
    void ClearProgressTarget() { SetProgressTarget(nullptr, -1); }

    void BeginRun();
    void ParseConverterOutput(Stream stream, const char *data, int count);
    void EndRun();

    // One line through the four tests; exposed for the tests and the fuzzer.
    void ParseLine(const std::string &line);

    // Why the last run failed in the converter's own words: its last message
    // lines (not progress, not the stream descriptions), "" when it said none.
    std::string FailureText() const;
    // The launcher's word that it could not run FFmpeg at all ("cannot run
    // FFmpeg (ffmpeg): No such file or directory"); "" when it could.
    const std::string &LauncherFailure() const { return LauncherFailure_; }
    // The file the launcher put under the output's name, as it said when it
    // had: only that file is the run's own (another program may put one
    // there meanwhile). Inode 0 when it put none there.
    struct InstalledFile {
        unsigned long long Device = 0, Inode = 0, Size = 0;
        long long Seconds = 0, Nanoseconds = 0; // its modification time
    };
    const InstalledFile &Installed() const { return Installed_; }
    // The written file's loudness, when the launcher measured it (Integrated
    // and TruePeak; Whole() when told).
    const LoudnessMeasurement &WrittenLoudness() const { return Written_; }
    // The launcher found the part it was to extract past the end of the
    // sound track: there is nothing in it.
    bool PartWithoutSound() const { return PartWithoutSound_; }
    // The position of the last run's last progress line, in seconds: how
    // much it read; -1 when it told none.
    double LastPosition() const { return LastPosition_; }
    // The loudness the last run measured, when it ran the loudness filter.
    const LoudnessMeasurement &Loudness() const { return Loudness_; }

private:
    void KeepMessage(const std::string &line);

    void ParseText(std::string &pending, const char *data, size_t size);

    MediaFacts &Facts;
    std::string Separator = ".";
    ProgressTarget *Target = nullptr;
    int TargetIndex = -1;
    std::string PendingOut, PendingErr;
    std::deque<std::string> Messages; // the last message lines of the run
    std::string LauncherFailure_;
    InstalledFile Installed_;
    double LastPosition_ = -1;
    LoudnessMeasurement Written_;
    bool PartWithoutSound_ = false;
    bool InInputReport = false; // between "Input #0" and the outputs' report
    bool InChapter = false;     // after a chapter's line, until a stream's
    bool InChapterTitle = false; // its title's lines, which a line break in it continues
    bool InLoudnessSummary = false;
    LoudnessMeasurement Loudness_;
    void ReadLoudness(const std::string &line);
};

// Whether a line of the converter's report carries a text that a file gave
// it (a name, a tag) rather than facts: what such a line seems to say of
// durations, sizes or progress is not read.
bool CarriesText(const std::string &line);

// "42.0%" from a position and a duration, with the given decimal separator
// (the user's, fetched afresh for every chunk).
std::string FormatProgress(long long positionSeconds, int32_t duration, const std::string &separator);

} // namespace quillon

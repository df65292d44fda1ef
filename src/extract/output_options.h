#pragma once
// The output options as the options panel holds them: the settings values and
// the selections of the three audio boxes and the Mono check box.

#include <array>
#include <optional>
#include <string>

namespace quillon {

// "Original" copies the sound track as it is into the container that suits
// its codec; the others re-encode it, each into its own file type. FLAC and
// OPUS came later: they follow, so that a stored format index keeps its
// meaning.
inline constexpr std::array<const char *, 11> FileFormats{"MP3", "MP4", "3GP",      "WMA",  "WAV", "AU",
                                                          "AIFF", "OGG", "Original", "FLAC", "OPUS"};
inline constexpr int OriginalFormat = 8, FlacFormat = 9, OpusFormat = 10;
// Opus encodes at 48 kHz, whatever rate is chosen.
inline constexpr const char *OpusSampleRate = "48000";
// Loudness normalisation: integrated loudness (LUFS) and the true-peak
// ceiling (dBTP) every output is brought to.
inline constexpr double DefaultLoudnessTarget = -16, LoudnessPeakCeiling = -1;
inline constexpr double LowestLoudnessTarget = -70, HighestLoudnessTarget = -5;
// Where a limiter holds the samples under the ceiling: the true peaks
// between them may rise above the samples' by about this much (dB).
inline constexpr double LimiterMargin = 1.0;
// The rate box: three rates, then 48000 and the source's own rate (which
// came later, so that a stored index keeps its meaning).
inline constexpr std::array<const char *, 5> SampleRates{"11025", "22050", "44100", "48000", "source"};
inline constexpr int Rate48000 = 3, SameAsSourceRate = 4;
inline constexpr std::array<const char *, 13> BitRates{"16",  "24",  "32",  "48",  "56",  "96", "112",
                                                       "128", "160", "192", "224", "256", "320"};

struct OutputOptions {
    std::string OutputDir; // ends in a path separator
    int NamingMethod = 0;  // 1 "with number"; anything else by input file name
    bool OverwriteExisting = false;
    int FormatIndex = -1; // -1: no selection
    int SampleRateIndex = -1;
    int BitRateIndex = -1;
    bool Mono = false;
    int Simultaneous = 1;  // extractions (and an add's probes) at once
    std::string Track;     // which sound tracks: "" the first, "all", a language
    bool KeepDates = true; // outputs take their source's modification time
    int StallSeconds = 600; // a converter silent this long is stopped; 0: never
    bool Normalize = false; // every output at LoudnessTarget (not for Original)
    double LoudnessTarget = DefaultLoudnessTarget;
    bool SplitChapters = false; // one output per chapter of a source that has them
    // An output already made whole of the same source, with the same
    // options, is not made again (see batch/done_records.h).
    bool SkipDone = false;
    // Each output goes under OutputDir at its source's folder relative to
    // this one (absolute, ends in a separator); "" keeps one folder.
    std::string TreeRoot;

    // The source's own channel layout where the format holds it (surround
    // kept); otherwise two channels, downmixed.
    bool KeepChannels = false;
    // FLAC keeps choices of its own, lossless by default: the source's rate
    // and channels.
    int FlacSampleRateIndex = SameAsSourceRate;
    bool FlacKeepChannels = true;

    bool Original() const { return FormatIndex == OriginalFormat; }
    // The rate and the channel choice of the format chosen.
    int RateIndex() const { return FormatIndex == FlacFormat ? FlacSampleRateIndex : SampleRateIndex; }
    bool Surround() const { return FormatIndex == FlacFormat ? FlacKeepChannels : KeepChannels; }
    // Which of the rate boxes the format takes: a copy takes neither, FLAC
    // (lossless) no bit rate, Opus its own sample rate.
    bool UsesSampleRate() const { return !Original() && FormatIndex != OpusFormat; }
    bool UsesBitRate() const { return !Original() && FormatIndex != FlacFormat; }
};

// How many extractions run at once when the user has not said: one per
// processor the process may use, at most eight.
int DefaultSimultaneousExtractions();
inline constexpr int MaxSimultaneousExtractions = 16;
// n within 1..MaxSimultaneousExtractions: what a setting or a box may hold
// beyond it is not a number of extractions.
int SimultaneousWithinRange(int n);

// A loudness target as written ("-16", "-23.5"): within the range the
// measurement takes, or nothing.
std::optional<double> LoudnessTargetOf(const std::string &text);
std::string LoudnessTargetText(double target);

// Which option still needs a choice before a batch can run, or "".
std::string MissingOptionMessage(const OutputOptions &options);

} // namespace quillon

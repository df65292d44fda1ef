#pragma once
// The output file name and the converter's command line of one extraction.

#include "extract/chapter_parts.h"
#include "extract/converter_output_parser.h"
#include "extract/output_options.h"
#include "extract/sound_track.h"
#include "platform/partial_files.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

// The base name: the entry's index with "with number", otherwise the source's
// file name up to its last ".".
std::string OutputBaseName(const std::string &source, int namingMethod, int currentIndex);

struct ReservedOutput {
    Reservation Name;  // its Path is "" when no name could be had
    std::string Error; // why not
};

// The output file of an extraction: OutputDir + base + "." + format, then
// "(1)", "(2)"... while the name is taken (overwrite off) or names one of the
// job list's sources or an output this batch made already (even with
// overwrite on: a source is never the output, nor is one output replaced by
// the next; on a file system that folds case, under any spelling). With
// overwrite on, a file at a name is replaced, by the converter, once the new
// output is whole. The chosen name is claimed (a Reservation), so that
// another run into the same folder gets the next number; a live run's claim
// is never taken over, one that a dead run left is. A name too long for the
// folder is cut, keeping its number and extension. nameSuffix follows the
// base (" [eng]" for one of several sound tracks); extension, when given,
// replaces the format's (that of a track copied as it is).
//
// Whose a file already at a name is, where a record says it: owners.Another
// (a name that holds another source's output, which not even overwriting
// replaces) and owners.Replaceable (this output's own file that is no longer
// whole, replaced as with overwriting).
struct NameOwners {
    std::function<bool(const std::string &candidate)> Another;
    std::string Replaceable;
};
ReservedOutput ReserveOutputFile(const std::string &source, const OutputOptions &options, int currentIndex,
                                 const std::vector<std::string> &untouchable, const std::string &nameSuffix = {},
                                 const std::string &extension = {}, const NameOwners &owners = {});

// What sets a chapter's output apart: " - 01 - Title", or " - 01" without a
// title. The number has as many digits as the largest needs (at least two);
// the title is made safe for file names on any disk (no separators, no
// characters FAT refuses, no control characters, no dots or blanks at its
// ends) and kept short.
std::string ChapterNameSuffix(const ExtractionPart &part);

// The channels and rate a format writes, as a filter:
// "aformat=sample_rates=44100:channel_layouts=stereo". Loudness is measured
// after it and a gain applied after it, so that what is measured is what is
// written (a 5.1 source measures otherwise than its stereo downmix).
// What an output's sound is made of, from the options and what the track is:
// its rate, its channels and their layout, and for FLAC the depth of its
// samples. Where the format cannot hold the source's rate or layout that the
// options keep, Note says what it took instead.
struct SoundShape {
    std::string Rate;         // Hz; "" keeps the decoded rate (not told)
    int Channels = 2;
    std::string Layout;       // as the converter's filters name it: "stereo", "5.1(side)", "6c"
    std::string SampleFormat; // FLAC: "s16" or "s32" (24 bits); "" otherwise
    std::string Note;
};
SoundShape ShapeOf(const std::string &format, const OutputOptions &options, const SoundTrack *track);
// The channels of a layout as the converter reports it ("5.1(side)" 6,
// "6 channels" 6); 0 when unknown.
int ChannelsOf(const std::string &layout);

// The shape of a rate and a channel choice given as such (3GP and Opus take
// their own rate).
SoundShape FixedShape(const std::string &format, const std::string &sampleRate, bool mono);

std::string ConversionFilter(const std::string &format, const SoundShape &shape);
inline std::string ConversionFilter(const std::string &format, const std::string &sampleRate, bool mono)
{
    return ConversionFilter(format, FixedShape(format, sampleRate, mono));
}

// How a measured output is brought to its loudness target: one linear gain
// (the dynamics kept) where its true peak stays under the ceiling, and
// where it would not (loud clicks in a quiet recording), the same gain with
// a limiter that holds the peaks down (Limit, dBFS).
struct LoudnessGain {
    double Gain = 0; // dB
    std::optional<double> Limit;
    // Where its true peak should land, before an encoder changes it.
    double ExpectedPeak = 0;
    // The filter text: "volume=14.50dB" or "volume=14.50dB,alimiter=...".
    std::string Filter() const;
};
// Nothing when the measurement is of silence (nothing to bring up) or was
// cut short.
std::optional<LoudnessGain> LoudnessGainFor(const LoudnessMeasurement &measured, double target);
// The gain filter that brings a measured input to target LUFS, its true
// peak at most LoudnessPeakCeiling; "" for silence.
std::string LoudnessFilter(const LoudnessMeasurement &measured, double target);
// Whether a format's encoder changes the peaks it is given.
bool LossyFormat(const std::string &format);

// The converter's run that measures the loudness of what the extraction of
// track (and part) takes, after conversion (ConversionFilter), writing nothing.
std::string BuildLoudnessCommandLine(const std::string &converter, const std::string &input,
                                     const SoundTrack *track = nullptr, const ExtractionPart *part = nullptr,
                                     const std::string &conversion = {});

// " -acodec wmav2 -ar 44100 -ab 128000" and its kin, by format.
std::string MakeAudioOptions(const std::string &format, const std::string &sampleRate, const std::string &bitRate);

// track: the sound track to take, when the probe told them; without one the
// converter chooses. "Original" copies the track's packets as they are.
// replace: a file already at output may be replaced (overwrite is on).
// part: only that chapter, tagged with its title and number; a copy is cut
// at the track's packets. audioFilter: what the sound goes through first.
// check: the launcher measures the written file and fails it when its true
// peak is above Ceiling (dBTP), or its loudness off Target (LUFS).
struct WrittenCheck {
    std::optional<double> Ceiling, Target;
};
std::string BuildExtractionCommandLine(const std::string &converter, const std::string &input,
                                       const std::string &format, const SoundShape &shape,
                                       const std::string &bitRate, const std::string &output,
                                       const SoundTrack *track = nullptr, bool replace = false,
                                       const ExtractionPart *part = nullptr, const std::string &audioFilter = {},
                                       const WrittenCheck &check = {});
inline std::string BuildExtractionCommandLine(const std::string &converter, const std::string &input,
                                              const std::string &format, const std::string &sampleRate,
                                              const std::string &bitRate, bool mono, const std::string &output,
                                              const SoundTrack *track = nullptr, bool replace = false,
                                              const ExtractionPart *part = nullptr,
                                              const std::string &audioFilter = {}, const WrittenCheck &check = {})
{
    return BuildExtractionCommandLine(converter, input, format, FixedShape(format, sampleRate, mono), bitRate, output,
                                      track, replace, part, audioFilter, check);
}

} // namespace quillon

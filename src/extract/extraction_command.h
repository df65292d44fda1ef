#pragma once
// The output file name and the converter's command line of one extraction.

#include "extract/converter_output_parser.h"
#include "extract/output_options.h"
#include "extract/sound_track.h"
#include "platform/partial_files.h"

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
ReservedOutput ReserveOutputFile(const std::string &source, const OutputOptions &options, int currentIndex,
                                 const std::vector<std::string> &untouchable, const std::string &nameSuffix = {},
                                 const std::string &extension = {});

// One chapter of a source, extracted as an output of its own.
struct ExtractionPart {
    double Start = 0, Length = 0; // seconds
    std::string Title;            // "" when the chapter has none
    int Number = 0, Count = 0;    // its place, from 1, among Count
};

// What sets a chapter's output apart: " - 01 - Title", or " - 01" without a
// title. The number has as many digits as the largest needs (at least two);
// the title is made safe for file names on any disk (no separators, no
// characters FAT refuses, no control characters, no dots or blanks at its
// ends) and kept short.
std::string ChapterNameSuffix(const ExtractionPart &part);

// The gain filter that brings a measured input to target LUFS, its true
// peak at most LoudnessPeakCeiling: one linear gain where the peak allows
// it (the dynamics kept), FFmpeg's loudness normalisation where it does
// not. "" when the measurement is of silence (nothing to bring up).
std::string LoudnessFilter(const LoudnessMeasurement &measured, double target);

// The converter's run that measures the loudness of what the extraction of
// track (and part) takes, writing nothing.
std::string BuildLoudnessCommandLine(const std::string &converter, const std::string &input,
                                     const SoundTrack *track = nullptr, const ExtractionPart *part = nullptr);

// " -acodec wmav2 -ar 44100 -ab 128000" and its kin, by format.
std::string MakeAudioOptions(const std::string &format, const std::string &sampleRate, const std::string &bitRate);

// track: the sound track to take, when the probe told them; without one the
// converter chooses. "Original" copies the track's packets as they are.
// replace: a file already at output may be replaced (overwrite is on).
// part: only that chapter, tagged with its title and number; a copy is cut
// at the track's packets. audioFilter: what the sound goes through first.
std::string BuildExtractionCommandLine(const std::string &converter, const std::string &input,
                                       const std::string &format, const std::string &sampleRate,
                                       const std::string &bitRate, bool mono, const std::string &output,
                                       const SoundTrack *track = nullptr, bool replace = false,
                                       const ExtractionPart *part = nullptr, const std::string &audioFilter = {});

} // namespace quillon

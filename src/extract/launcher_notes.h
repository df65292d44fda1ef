#pragma once
// What the converter launcher tells the program besides FFmpeg's own report,
// in lines of its own on its standard error. The program reads them; the
// user sees only those that say why an extraction failed.

namespace quillon {

// "videoenc.dll: note: installed DEVICE INODE SIZE SECONDS NANOSECONDS": the
// file it put under the output's name, so that the program knows its own
// output from a file another program put there.
inline constexpr const char InstalledNote[] = "videoenc.dll: note: installed ";
// "videoenc.dll: note: written loudness -16.02 -1.31": the integrated
// loudness (LUFS) and true peak (dBTP) of the file written, when asked to
// check them against a ceiling.
inline constexpr const char WrittenLoudnessNote[] = "note: written loudness ";
// "videoenc.dll: the part holds no sound: the sound track ends at 3.0 s": a
// part (a chapter) that starts where the track has ended.
inline constexpr const char PartWithoutSound[] = "the part holds no sound: the sound track ends at ";
// The launcher's own option: the written file's true peak must stay at or
// under this many dBTP, or the run fails.
inline constexpr const char PeakCeilingOption[] = "-quillon_peak_ceiling";
// Likewise: the written file's integrated loudness must be within
// LoudnessTolerance of this many LUFS, or the run fails.
inline constexpr const char LoudnessTargetOption[] = "-quillon_loudness_target";
inline constexpr double LoudnessTolerance = 1.0;

// How far a file's length may fall short of what it should hold before it
// counts as cut: encoders end on whole frames and containers round their
// lengths (a few hundredths of a second), long recordings drift a little;
// a cut source loses far more.
inline double LengthTolerance(double expected) { return 0.25 + expected * 0.005; }

} // namespace quillon

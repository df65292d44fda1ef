#pragma once
// The loudness and true peak of a file just written, as FFmpeg's EBU R128
// filter measures it. A lossy encoder changes the peaks of what it is given
// (and a little of its loudness): only the written file tells whether it
// stays under the ceiling that normalisation promises.

#include <string>

namespace videoenc {

struct WrittenLoudness {
    double Integrated = 0; // LUFS
    double TruePeak = 0;   // dBTP
    bool Known = false;    // the filter's summary was read whole
};

// Reads the summary of FFmpeg's "ebur128=peak=true" from its report.
WrittenLoudness ReadLoudnessSummary(const std::string &report);

// Measures file (a plain path) with ffmpeg; Known is false when FFmpeg
// cannot be run, fails, or takes longer than timeoutMs.
WrittenLoudness MeasureWrittenLoudness(const std::string &ffmpeg, const std::string &file, int timeoutMs);

} // namespace videoenc

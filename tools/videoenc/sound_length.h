#pragma once
// Whether an extraction holds the whole sound track. FFmpeg exits with 0
// after reading a cut or damaged source ("partial file", hundreds of decode
// errors) and after encoding nothing at all: what it wrote is then only the
// part it could read. The extracted length, from FFmpeg's last progress line,
// is compared with the track's own length, which ffprobe reads from the
// container's headers (a sound track may end before the picture, so the
// file's whole length is only the last resort).

#include <string>

namespace videoenc {

// What FFmpeg's console output of an extraction says, line by line.
class ExtractionReport {
public:
    void Line(const std::string &line);
    // The output's length in seconds at the last progress line; -1 without one.
    double Extracted() const { return Extracted_; }
    // The input stream the output's sound comes from ("Stream #0:1 -> #0:0"); -1 unknown.
    int SourceStream() const { return SourceStream_; }
    // The input's whole length ("  Duration: 00:00:10.00, start: ..."); -1 unknown.
    double InputDuration() const { return InputDuration_; }
    // FFmpeg's "Output file is empty, nothing was encoded".
    bool NothingEncoded() const { return NothingEncoded_; }
    // FFmpeg said more than its report: a warning or an error of one of its
    // parts ("[aac @ 0x...] ...", "Error while decoding..."). Without one,
    // its last position is the output's length; with one, frames may have
    // been skipped and only the file itself tells.
    bool Complained() const { return Complained_; }

private:
    double Extracted_ = -1;
    double InputDuration_ = -1;
    int SourceStream_ = -1;
    bool NothingEncoded_ = false;
    bool Complained_ = false;
    bool InMapping = false;
};

// The length in seconds of stream of a file from ffprobe's "flat" report of
// its streams and format: the stream's duration, else its DURATION tag
// (Matroska), else the file's; -1 when none is told. A file just written is
// measured without tags: a copied tag tells of its source, not of it.
double TrackLength(const std::string &report, int stream, bool tagsCount = true);

// The ffprobe of an FFmpeg: the one beside it, else the one on the PATH.
std::string FfprobeBeside(const std::string &ffmpeg);

// ffprobe's report of a file (a plain path); "" when ffprobe cannot be run
// or does not answer within a minute. ffmpeg is the FFmpeg the launcher
// runs: its ffprobe is the one beside it, else the one on the PATH.
std::string ProbeReport(const std::string &ffmpeg, const std::string &file);

// "" when extracted seconds hold a track of expected seconds, within what
// encoders and containers round away; otherwise why not, for the user.
std::string Shortfall(double extracted, double expected);

} // namespace videoenc

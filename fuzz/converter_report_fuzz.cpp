// What the converter launcher reads of FFmpeg's console and of ffprobe's
// report on a source: both tell of crafted files (tags, names). Lines
// separated by newlines; the whole text is also read as ffprobe's report.
#include "../tools/videoenc/sound_length.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    videoenc::ExtractionReport report;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        report.Line(text.substr(start, end - start));
        start = end + 1;
    }
    // A length is a number of seconds, or unknown; never NaN nor below zero.
    if (!(report.Extracted() >= 0 || report.Extracted() == -1))
        __builtin_trap();
    for (int stream : {0, 1, report.SourceStream()}) {
        const double length = videoenc::TrackLength(text, stream);
        if (!(length >= 0 || length == -1) || std::isinf(length))
            __builtin_trap();
        (void)videoenc::Shortfall(report.Extracted(), length);
    }
    return 0;
}

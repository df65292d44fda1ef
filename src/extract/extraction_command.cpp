#include "extract/extraction_command.h"

#include "extract/launcher_notes.h"
#include "platform/file_system.h"
#include "platform/processors.h"
#include "platform/translation.h"
#include "runner/command_line.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quillon {

int SimultaneousWithinRange(int n) { return std::clamp(n, 1, MaxSimultaneousExtractions); }

int DefaultSimultaneousExtractions() { return std::clamp(UsableProcessors(), 1, 8); }

std::string MissingOptionMessage(const OutputOptions &options)
{
    auto outside = [](int index, size_t count) { return index < 0 || static_cast<size_t>(index) >= count; };
    if (outside(options.FormatIndex, FileFormats.size()))
        return Tr("Options", "Please choose an audio file format in the options");
    if (options.UsesSampleRate() && outside(options.RateIndex(), SampleRates.size()))
        return Tr("Options", "Please choose an audio sample rate in the options");
    if (options.UsesBitRate() && outside(options.BitRateIndex, BitRates.size()))
        return Tr("Options", "Please choose an audio bit rate in the options");
    return {};
}

std::optional<double> LoudnessTargetOf(const std::string &text)
{
    // Digits, one point and a sign only: no exponents, no "nan", no locale.
    if (text.empty() || text.size() > 8 || text.find_first_not_of("+-.0123456789") != std::string::npos)
        return std::nullopt;
    // from_chars, unlike strtod, reads the same whatever the user's locale.
    const char *begin = text.c_str() + (text[0] == '+' ? 1 : 0), *end = text.c_str() + text.size();
    if (begin != text.c_str() && begin < end && (*begin == '-' || *begin == '+')) // "+-16" is no number
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !(value >= LowestLoudnessTarget && value <= HighestLoudnessTarget))
        return std::nullopt;
    return value;
}

std::string LoudnessTargetText(double target)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, target);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string OutputBaseName(const std::string &source, int namingMethod, int currentIndex)
{
    if (namingMethod == 1)
        return std::to_string(currentIndex);
    const size_t slash = source.find_last_of('/');
    const std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace {

// base cut so that base + tail fits in longest bytes, never inside a UTF-8
// character.
std::string fitName(std::string base, const std::string &tail, size_t longest)
{
    const size_t room = longest > tail.size() ? longest - tail.size() : 1;
    if (base.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;
        base.resize(cut);
    }
    return base + tail;
}

} // namespace

ReservedOutput ReserveOutputFile(const std::string &source, const OutputOptions &options, int currentIndex,
                                 const std::vector<std::string> &untouchable, const std::string &nameSuffix,
                                 const std::string &extension, const NameOwners &owners)
{
    const std::string base = OutputBaseName(source, options.NamingMethod, currentIndex) + nameSuffix;
    const std::string format = extension.empty() ? FileFormats.at(static_cast<size_t>(options.FormatIndex)) : extension;
    auto isSource = [&](const std::string &candidate) {
        for (const std::string &s : untouchable)
            if (SameFile(candidate, s) || SameFileUnderOtherCase(candidate, s))
                return true;
        return false;
    };
    // A name too long for the folder is cut, its number and extension kept;
    // its hidden companions need room beside it.
    const long nameMax = ::pathconf(options.OutputDir.empty() ? "." : options.OutputDir.c_str(), _PC_NAME_MAX);
    const size_t longest = (nameMax > 0 ? static_cast<size_t>(nameMax) : NAME_MAX) - HiddenNameOverhead;
    ReservedOutput out;
    for (int n = 0; n < 1000000; ++n) {
        std::string tail = n ? "(" : "";
        if (n)
            tail += std::to_string(n) + ')';
        tail += '.';
        tail += format;
        const std::string name = fitName(base, tail, longest);
        const std::string candidate = options.OutputDir + name;
        // A name of the hidden files' forms would be swept as the remains of
        // a dead run.
        if (isSource(candidate) || IsPartialFileName(name) || IsClaimFileName(name))
            continue;
        const bool ownCut = !owners.Replaceable.empty() && candidate == owners.Replaceable;
        if (!ownCut && owners.Another && PathTaken(candidate) && owners.Another(candidate))
            continue;
        if (out.Name.Make(candidate, options.OverwriteExisting || ownCut))
            return out;
        const int error = errno;
        if (error == EEXIST)
            continue;
        out.Error = error == ENOENT && !DirectoryExists(options.OutputDir)
                        ? Arg(Tr("Extract", "The output folder does not exist: %1"), {options.OutputDir})
                        : Arg(Tr("Extract", "Cannot create the output file %1: %2"), {candidate, std::strerror(error)});
        return out;
    }
    out.Error = Arg(Tr("Extract", "No free name for the output file in %1"), {options.OutputDir});
    return out;
}

std::string MakeAudioOptions(const std::string &format, const std::string &sampleRate, const std::string &bitRate)
{
    // No rate (the source's own, not told): the converter keeps what it decodes.
    const std::string rate = sampleRate.empty() ? std::string() : "-ar " + sampleRate + " ";
    if (format == "WMA")
        return " -acodec wmav2 " + rate + "-ab " + bitRate + "000";
    if (format == "OGG")
        return " -acodec vorbis " + rate + "-ab " + bitRate + "000";
    if (format == "3GP")
        return " -acodec libamr_nb  -ac 1 -ar 8000 -ab 12200 ";
    if (format == "FLAC")
        return sampleRate.empty() ? std::string(" -acodec flac") : " -acodec flac -ar " + sampleRate;
    if (format == "OPUS")
        return std::string(" -acodec opus -ar ") + OpusSampleRate + " -ab " + bitRate + "000";
    return rate + "-ab " + bitRate + "000";
}

namespace {

// A number as FFmpeg reads it, whatever the user's locale: "12.345".
std::string decimal(double value, int digits)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// Seeking in the input, before it is opened: only the part is read.
std::string partInput(const ExtractionPart *part)
{
    if (!part)
        return {};
    // A seek to the very start would drop the decoder's first frame.
    return (part->Start > 0 ? "-ss " + decimal(part->Start, 6) + " " : std::string()) + "-t " +
           decimal(part->Length, 6) + " ";
}

std::string mapTrack(const SoundTrack *track)
{
    return track && track->StreamIndex >= 0 ? "-map 0:" + std::to_string(track->StreamIndex) + " " : std::string();
}

} // namespace

std::string ChapterNameSuffix(const ExtractionPart &part)
{
    const std::string number = PartNumberText(part);
    std::string title;
    for (const unsigned char c : part.Title) {
        const bool unsafe = c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c);
        if (unsafe || c == ' ') {
            if (!title.empty() && title.back() != ' ')
                title += ' ';
        } else {
            title += static_cast<char>(c);
        }
    }
    // Short enough to leave room for the name it follows.
    title = fitName(title, {}, 80);
    while (!title.empty() && (title.back() == ' ' || title.back() == '.'))
        title.pop_back();
    size_t lead = 0;
    while (lead < title.size() && (title[lead] == ' ' || title[lead] == '.'))
        ++lead;
    title.erase(0, lead);
    return " - " + number + (title.empty() ? "" : " - " + title);
}

int ChannelsOf(const std::string &layout)
{
    static const std::map<std::string, int> known = {
        {"mono", 1},      {"stereo", 2},     {"2.1", 3},         {"3.0", 3},        {"3.0(back)", 3},
        {"4.0", 4},       {"quad", 4},       {"quad(side)", 4},  {"3.1", 4},        {"5.0", 5},
        {"5.0(side)", 5}, {"4.1", 5},        {"5.1", 6},         {"5.1(side)", 6},  {"6.0", 6},
        {"6.0(front)", 6}, {"hexagonal", 6}, {"6.1", 7},         {"6.1(back)", 7},  {"6.1(front)", 7},
        {"7.0", 7},       {"7.0(front)", 7}, {"7.1", 8},         {"7.1(wide)", 8},  {"7.1(wide-side)", 8},
        {"octagonal", 8}, {"downmix", 2}};
    if (const auto it = known.find(layout); it != known.end())
        return it->second;
    // "6 channels": a count without a layout's name.
    const size_t space = layout.find(" channels");
    if (space != std::string::npos && space > 0 && space <= 2 && layout.size() == space + 9 &&
        std::all_of(layout.begin(), layout.begin() + long(space), [](char c) { return c >= '0' && c <= '9'; }))
        return std::stoi(layout.substr(0, space));
    return 0;
}

namespace {

// The rates each encoder takes, where it does not take every rate: the
// source's rate is kept where it can be, else the nearest of these.
std::vector<int> RatesOf(const std::string &format)
{
    if (format == "MP3")
        return {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    if (format == "MP4")
        return {7350, 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 64000, 88200, 96000};
    if (format == "3GP")
        return {8000};
    if (format == "OPUS")
        return {48000};
    // Vorbis's managed bit rates exist up to 48 kHz.
    if (format == "WMA" || format == "OGG")
        return {8000, 11025, 16000, 22050, 32000, 44100, 48000};
    return {};
}

// The most channels each encoder writes: MP3 and WMA two; AAC, FLAC, and
// Vorbis and Opus (the launcher takes libvorbis and libopus) eight; PCM as
// many, of which we keep up to 7.1.
int MostChannelsOf(const std::string &format)
{
    if (format == "3GP")
        return 1;
    if (format == "MP3" || format == "WMA")
        return 2;
    return 8;
}

// FLAC's samples as deep as the source's: 24 bits for PCM and lossless
// codecs that decode deeper than 16, else 16 (lossy codecs decode to floats
// whose precision a 16-bit file already holds).
std::string FlacSampleFormatFor(const SoundTrack *track)
{
    if (!track)
        return "s16";
    const std::string &codec = track->Codec;
    const bool lossless = codec.rfind("pcm_", 0) == 0 || codec == "flac" || codec == "alac" || codec == "wavpack" ||
                          codec == "truehd" || codec == "mlp" || codec == "tta" || codec == "ape";
    const std::string &decoded = track->SampleFormat;
    const bool deeper = decoded.rfind("s32", 0) == 0 || decoded.rfind("flt", 0) == 0 || decoded.rfind("dbl", 0) == 0 ||
                        decoded.rfind("s64", 0) == 0 || decoded.find("24 bit") != std::string::npos;
    return lossless && deeper ? "s32" : "s16";
}

} // namespace

SoundShape ShapeOf(const std::string &format, const OutputOptions &options, const SoundTrack *track)
{
    SoundShape shape;
    std::vector<std::string> notes;
    // The rate: the one chosen, or the track's where the format holds it.
    const std::vector<int> rates = RatesOf(format);
    const int rateIndex = options.RateIndex();
    const int sourceRate = track ? track->SampleRate : 0;
    const auto tookAnother = [&](int rate) {
        notes.push_back(Arg(Tr("Extract", "%1 cannot hold the source's %2 Hz: written at %3 Hz"),
                            {format, std::to_string(sourceRate), std::to_string(rate)}));
    };
    if (rates.size() == 1) {
        shape.Rate = std::to_string(rates.front());
        if (rateIndex == SameAsSourceRate && sourceRate > 0 && sourceRate != rates.front())
            tookAnother(rates.front());
    } else if (rateIndex == SameAsSourceRate) {
        int rate = sourceRate;
        if (rate > 0 && !rates.empty() && std::find(rates.begin(), rates.end(), rate) == rates.end()) {
            rate = *std::min_element(rates.begin(), rates.end(),
                                     [&](int a, int b) { return std::abs(a - sourceRate) < std::abs(b - sourceRate); });
            tookAnother(rate);
        }
        shape.Rate = rate > 0 ? std::to_string(rate) : "";
    } else if (rateIndex >= 0 && size_t(rateIndex) < SampleRates.size()) {
        shape.Rate = SampleRates[size_t(rateIndex)];
    }
    // The channels: one; the source's own where kept and held; else two.
    const int sourceChannels = track ? ChannelsOf(track->Layout) : 0;
    if (options.Mono || MostChannelsOf(format) == 1) {
        shape.Channels = 1;
        shape.Layout = "mono";
    } else if (options.Surround() && sourceChannels > 2 && sourceChannels <= MostChannelsOf(format)) {
        shape.Channels = sourceChannels;
        // A named layout as it is; "6 channels" as a count the filters take.
        shape.Layout = track->Layout.find(' ') == std::string::npos ? track->Layout
                                                                    : std::to_string(sourceChannels) + "c";
    } else {
        if (options.Surround() && sourceChannels > MostChannelsOf(format))
            notes.push_back(Arg(Tr("Extract", "%1 holds at most %2 channels: the source's %3 are mixed down"),
                                {format, std::to_string(MostChannelsOf(format)), track->Layout}));
        shape.Channels = options.Surround() && sourceChannels == 1 ? 1 : 2;
        shape.Layout = shape.Channels == 1 ? "mono" : "stereo";
    }
    if (format == "FLAC")
        shape.SampleFormat = FlacSampleFormatFor(track);
    for (const std::string &note : notes)
        shape.Note += (shape.Note.empty() ? "" : "; ") + note;
    return shape;
}

SoundShape FixedShape(const std::string &format, const std::string &sampleRate, bool mono)
{
    SoundShape shape;
    const std::vector<int> rates = RatesOf(format);
    shape.Rate = rates.size() == 1 ? std::to_string(rates.front()) : sampleRate;
    shape.Channels = mono || MostChannelsOf(format) == 1 ? 1 : 2;
    shape.Layout = shape.Channels == 1 ? "mono" : "stereo";
    return shape;
}

std::string ConversionFilter(const std::string &, const SoundShape &shape)
{
    return "aformat=" + (shape.Rate.empty() ? std::string() : "sample_rates=" + shape.Rate + ":") +
           "channel_layouts=" + shape.Layout;
}

bool LossyFormat(const std::string &format)
{
    return format != "WAV" && format != "AU" && format != "AIFF" && format != "FLAC" &&
           format != FileFormats[OriginalFormat];
}

std::string LoudnessGain::Filter() const
{
    std::string text = "volume=" + decimal(Gain, 2) + "dB";
    // The limiter looks ahead (its attack) and lets the gain come back slowly:
    // a click is held down, the sound around it barely touched.
    if (Limit)
        text += ",alimiter=limit=" + decimal(std::pow(10.0, *Limit / 20), 4) + ":attack=5:release=50:level=false";
    return text;
}

std::optional<LoudnessGain> LoudnessGainFor(const LoudnessMeasurement &m, double target)
{
    // Silence, or nearly (all of it under the measurement's gate at -70
    // LUFS): no gain brings it to a loudness.
    if (!m.Whole() || m.Integrated <= LowestLoudnessTarget)
        return std::nullopt;
    // One gain where the peaks stay under the ceiling: the loudness moves
    // by exactly that much and nothing else changes.
    LoudnessGain gain;
    gain.Gain = target - m.Integrated;
    gain.ExpectedPeak = m.TruePeak + gain.Gain;
    if (gain.ExpectedPeak <= LoudnessPeakCeiling)
        return gain;
    // The limiter works on samples; the peaks between them may rise a
    // little above, so it holds them somewhat lower.
    gain.Limit = LoudnessPeakCeiling - LimiterMargin;
    gain.ExpectedPeak = LoudnessPeakCeiling;
    return gain;
}

std::string LoudnessFilter(const LoudnessMeasurement &m, double target)
{
    const std::optional<LoudnessGain> gain = LoudnessGainFor(m, target);
    return gain ? gain->Filter() : std::string();
}

std::string BuildLoudnessCommandLine(const std::string &converter, const std::string &input, const SoundTrack *track,
                                     const ExtractionPart *part, const std::string &conversion)
{
    // The EBU R128 measurement with true peaks; its frame-by-frame lines
    // stay out of the report.
    return converter + " -vn " + partInput(part) + "-i " + QuoteCommandLineArgument(input) + " " + mapTrack(track) +
           "-af " + (conversion.empty() ? std::string() : conversion + ",") +
           "ebur128=peak=true:framelog=verbose -f null -";
}

std::string BuildExtractionCommandLine(const std::string &converter, const std::string &input,
                                       const std::string &format, const SoundShape &shape,
                                       const std::string &bitRate, const std::string &output,
                                       const SoundTrack *track, bool replace, const ExtractionPart *part,
                                       const std::string &audioFilter, const WrittenCheck &check)
{
    std::string line = converter;
    if (check.Ceiling)
        line += std::string(" ") + PeakCeilingOption + " " + decimal(*check.Ceiling, 1);
    if (check.Target)
        line += std::string(" ") + LoudnessTargetOption + " " + decimal(*check.Target, 1);
    line += " -vn " + partInput(part) + " -i " + QuoteCommandLineArgument(input) + " ";
    // The converter replaces an old output only when its new one is whole.
    if (replace)
        line += "-y ";
    line += mapTrack(track);
    // The track's language is a stream's tag, which MP3 and WAV keep only as
    // one of the whole file.
    if (track && track->StreamIndex >= 0 && !track->Language.empty())
        line += "-metadata " + QuoteCommandLineArgument("language=" + track->Language) + " ";
    if (part) {
        // Each file its chapter's title and number, and none of the
        // source's chapter list (whose times are not the file's).
        // A Matroska source's DURATION tag is of the whole track: a part
        // that keeps it says it is as long as its source.
        line += "-map_chapters -1 -metadata:s:a:0 DURATION= ";
        if (!part->Title.empty())
            line += "-metadata " + QuoteCommandLineArgument("title=" + part->Title) + " ";
        line += "-metadata " +
                QuoteCommandLineArgument("track=" + std::to_string(part->Number) + "/" + std::to_string(part->Count)) +
                " ";
    }
    if (!audioFilter.empty())
        line += "-af " + QuoteCommandLineArgument(audioFilter) + " ";
    if (format == FileFormats[OriginalFormat]) {
        std::string codec = track ? PlanOriginal(*track).Codec : std::string("copy");
        // FLAC frames carry their place in the stream and its header the
        // whole track's length and checksum: a chapter copied as it is
        // would still say so. It is encoded anew, losslessly, to the sample.
        if (part && track && track->Codec == "flac")
            codec = "flac";
        line += "-acodec " + codec + " ";
    } else {
        // The channels always (without it a 5.1 source gives six Vorbis
        // channels, whatever the user chose). 3GP is always mono.
        if (format != "3GP")
            line += " -ac " + std::to_string(shape.Channels) + " ";
        line += MakeAudioOptions(format, shape.Rate, bitRate);
        if (!shape.SampleFormat.empty())
            line += " -sample_fmt " + shape.SampleFormat;
        // AIFF's own chunks hold a title and a comment; the rest of the tags
        // need its ID3 chunk.
        if (format == "AIFF")
            line += " -write_id3v2 1";
    }
    line += ' ';
    line += QuoteCommandLineArgument(output);
    return line;
}

} // namespace quillon

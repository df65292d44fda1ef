#include "extract/sound_track.h"

#include "platform/text_case.h"
#include "platform/translation.h"

#include <algorithm>
#include <map>
#include <set>

namespace quillon {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text up to the next ", " (or the end), from pos on; pos moves past it.
std::string nextField(const std::string &text, size_t &pos)
{
    const size_t comma = text.find(", ", pos);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    std::string field = text.substr(pos, end - pos);
    pos = comma == std::string::npos ? text.size() : comma + 2;
    return field;
}

} // namespace

bool ReadSoundTrackLine(const std::string &line, SoundTrack &track)
{
    static const std::string head = "Stream #0:";
    static const std::string audio = ": Audio: ";
    size_t pos = line.find_first_not_of(" \t");
    if (pos == std::string::npos || line.compare(pos, head.size(), head) != 0)
        return false;
    pos += head.size();
    const size_t digits = pos;
    while (pos < line.size() && isDigit(line[pos]) && pos - digits < 6)
        ++pos;
    if (pos == digits || (pos < line.size() && isDigit(line[pos])))
        return false;
    SoundTrack t;
    t.StreamIndex = std::stoi(line.substr(digits, pos - digits));
    if (pos < line.size() && line[pos] == '[') { // the container's own id: "[0x1c0]"
        const size_t close = line.find(']', pos);
        if (close == std::string::npos)
            return false;
        pos = close + 1;
    }
    if (pos < line.size() && line[pos] == '(') {
        const size_t close = line.find(')', pos);
        if (close == std::string::npos || close - pos > 9)
            return false;
        t.Language = line.substr(pos + 1, close - pos - 1);
        pos = close + 1;
        // The language names output files: from a crafted file it could
        // hold a "/" or "..". Only a code of letters is one.
        if (t.Language == "und" || !AllLetters(t.Language))
            t.Language.clear();
    }
    if (line.compare(pos, audio.size(), audio) != 0)
        return false;
    pos += audio.size();
    const size_t nameEnd = line.find_first_of(" ,", pos);
    t.Codec = line.substr(pos, nameEnd == std::string::npos ? std::string::npos : nameEnd - pos);
    if (t.Codec.empty())
        return false;
    t.Described = UpperCase(t.Codec);
    // The fields after the codec's: "44100 Hz", then the channel layout.
    size_t fields = line.find(", ", pos);
    if (fields != std::string::npos) {
        fields += 2;
        const std::string rate = nextField(line, fields);
        if (rate.size() > 3 && rate.compare(rate.size() - 3, 3, " Hz") == 0) {
            t.Described += " " + rate;
            const std::string digits = rate.substr(0, rate.size() - 3);
            if (!digits.empty() && digits.size() <= 7 && std::all_of(digits.begin(), digits.end(), isDigit))
                t.SampleRate = std::stoi(digits);
            const std::string layout = nextField(line, fields);
            if (!layout.empty())
                t.Described += " " + layout;
            t.Layout = layout;
            t.SampleFormat = nextField(line, fields);
        }
    }
    track = std::move(t);
    return true;
}

namespace {

// The little-endian PCM that holds samples of a decoded format unchanged.
std::string wavCodecFor(const std::string &sampleFormat)
{
    std::string format = sampleFormat.substr(0, sampleFormat.find(' '));
    if (format.size() > 1 && format.back() == 'p') // planar: the same samples
        format.pop_back();
    if (format == "u8")
        return "pcm_u8";
    if (format == "s32")
        return sampleFormat.find("(24 bit)") != std::string::npos ? "pcm_s24le" : "pcm_s32le";
    if (format == "flt")
        return "pcm_f32le";
    if (format == "dbl")
        return "pcm_f64le";
    if (format == "s64")
        return "pcm_s64le";
    return "pcm_s16le";
}

} // namespace

OriginalPlan PlanOriginal(const SoundTrack &track)
{
    // Each tried: the copy keeps every packet, and the converter reads it
    // back with the same codec and length.
    static const std::map<std::string, std::string> containers{
        {"aac", "M4A"},         {"alac", "CAF"}, // M4A loses the last packet of ALAC from Matroska
        {"mp3", "MP3"},         {"mp2", "MP2"},          {"ac3", "AC3"},         {"eac3", "EAC3"},
        {"dts", "DTS"},         {"truehd", "THD"},       {"mlp", "MLP"},         {"flac", "FLAC"},
        {"opus", "OPUS"},       {"vorbis", "OGG"},       {"wmav1", "WMA"},       {"wmav2", "WMA"},
        {"wmapro", "WMA"},      {"wmalossless", "WMA"},  {"wmavoice", "WMA"},    {"amr_nb", "AMR"},
        {"amr_wb", "AMR"},      {"wavpack", "WV"},       {"ra_144", "RA"},       {"gsm", "CAF"},
        // Matroska takes these only at some rates, or not at all.
        {"adpcm_swf", "FLV"},   {"nellymoser", "FLV"},   {"adpcm_ima_qt", "MOV"},
        {"gsm_ms", "WAV"},      {"g723_1", "WAV"},       {"adpcm_g722", "WAV"},  {"adpcm_g726", "WAV"},
        {"adpcm_ms", "WAV"},    {"adpcm_ima_wav", "WAV"}, {"adpcm_yamaha", "WAV"},
        {"pcm_u8", "WAV"},      {"pcm_s16le", "WAV"},    {"pcm_s24le", "WAV"},   {"pcm_s32le", "WAV"},
        {"pcm_s64le", "WAV"},   {"pcm_f32le", "WAV"},    {"pcm_f64le", "WAV"},   {"pcm_alaw", "WAV"},
        {"pcm_mulaw", "WAV"},
        // QuickTime's big-endian PCM: AIFF keeps it as it is.
        {"pcm_s8", "AIFF"},     {"pcm_s16be", "AIFF"},   {"pcm_s24be", "AIFF"},  {"pcm_s32be", "AIFF"},
        {"pcm_f32be", "AIFF"},  {"pcm_f64be", "AIFF"}};
    // Their packets survive a copy, but nothing reads them back whole (TTA in
    // Matroska loses its last frame) or nothing takes them at all.
    static const std::set<std::string> decoded{"tta", "adpcm_ima_amv", "roq_dpcm"};
    if (const auto found = containers.find(track.Codec); found != containers.end())
        return {found->second};
    // The rest of PCM (DVD and Blu-ray LPCM, unsigned, planar...) is only
    // samples: they go into WAV as they are, in its byte order.
    if (track.Codec.rfind("pcm_", 0) == 0 || track.Codec == "s302m")
        return {"WAV", wavCodecFor(track.SampleFormat)};
    if (decoded.count(track.Codec)) {
        // FLAC holds up to 24 bits; float and full 32-bit samples stay in WAV.
        const std::string pcm = wavCodecFor(track.SampleFormat);
        if (pcm == "pcm_s16le" || pcm == "pcm_s24le" || pcm == "pcm_u8")
            return {"FLAC", "flac", true};
        return {"WAV", pcm, true};
    }
    return {"MKA"};
}

bool SameLanguage(const std::string &a, const std::string &b)
{
    // ISO 639-2 names twenty languages twice.
    static const std::map<std::string, std::string> terminology{
        {"alb", "sqi"}, {"arm", "hye"}, {"baq", "eus"}, {"bur", "mya"}, {"chi", "zho"}, {"cze", "ces"}, {"dut", "nld"},
        {"fre", "fra"}, {"geo", "kat"}, {"ger", "deu"}, {"gre", "ell"}, {"ice", "isl"}, {"mac", "mkd"}, {"mao", "mri"},
        {"may", "msa"}, {"per", "fas"}, {"rum", "ron"}, {"slo", "slk"}, {"tib", "bod"}, {"wel", "cym"}};
    auto canonical = [](const std::string &code) {
        const std::string lower = LowerCase(code);
        const auto t = terminology.find(lower);
        return t == terminology.end() ? lower : t->second;
    };
    return !a.empty() && canonical(a) == canonical(b);
}

std::optional<std::string> TrackChoiceOf(const std::string &text)
{
    const std::string lower = LowerCase(text);
    if (lower.empty() || lower == "first")
        return std::string();
    // The converter names languages by three letters (ISO 639-2): a word
    // like "english" would match no track, silently.
    if (lower.size() != 3 || !AllLetters(lower))
        return std::nullopt;
    return lower;
}

std::string TrackPlaceSuffix(size_t place)
{
    // Appended piece by piece: GCC 12 takes " [" + to_string(...) for an
    // overlapping copy (a false -Wrestrict).
    std::string suffix = " [";
    suffix += std::to_string(place);
    suffix += ']';
    return suffix;
}

TrackSelection SelectSoundTracks(const std::vector<SoundTrack> &tracks, const std::string &choice)
{
    TrackSelection s;
    if (tracks.empty())
        return s;
    if (SameTextIgnoringCase(choice, AllTracks)) {
        auto languageIsOnlyOnce = [&](const std::string &language) {
            int n = 0;
            for (const SoundTrack &t : tracks)
                n += SameLanguage(t.Language, language);
            return n == 1;
        };
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string suffix;
            // One track keeps the plain name; of several, each is named by
            // its language where that tells it apart, else by its place.
            if (tracks.size() > 1 && languageIsOnlyOnce(tracks[i].Language))
                suffix = " [" + tracks[i].Language + "]";
            else if (i > 0)
                suffix = TrackPlaceSuffix(i + 1);
            s.Tracks.push_back({tracks[i], suffix});
        }
        return s;
    }
    if (!choice.empty() && !SameTextIgnoringCase(choice, "first")) {
        for (const SoundTrack &t : tracks)
            if (SameLanguage(t.Language, choice)) {
                s.Tracks.push_back({t, ""});
                return s;
            }
        s.Notice = Arg(Tr("Extract", "No sound track in the language %1; the first one was taken"), {choice});
    }
    s.Tracks.push_back({tracks.front(), ""});
    return s;
}

} // namespace quillon

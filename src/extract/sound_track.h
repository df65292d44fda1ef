#pragma once
// The sound tracks of a source, as the converter describes them, and which of
// them an extraction takes: the first, the one in a language, or all. Also
// the container that holds a track copied unchanged ("Original").

#include <optional>
#include <string>
#include <vector>

namespace quillon {

struct SoundTrack {
    int StreamIndex = -1;  // the converter's number of the stream in the source
    std::string Language;  // "eng"; "" when the source names none ("und")
    std::string Codec;     // the converter's codec name: "aac", "pcm_s16le"
    std::string Described; // "AAC 44100 Hz stereo"
    std::string SampleFormat; // as decoded: "s16", "s32 (24 bit)", "fltp"; "" when not told
    int SampleRate = 0;       // Hz; 0 when not told
    std::string Layout;       // "stereo", "5.1(side)", "6 channels"; "" when not told
};

// Reads one stream line of the converter's report of its input:
// "  Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz,
// stereo, fltp, 128 kb/s (default)". False for any other line.
bool ReadSoundTrackLine(const std::string &line, SoundTrack &track);

// How "Original" keeps a track: in the container that takes its packets as
// they are and gives them back whole ("M4A" for AAC, "WAV" for little-endian
// PCM... and "MKA", which takes nearly every codec, for the rest). PCM that
// no such container takes goes into WAV with the same samples in another
// byte order; a codec that no container keeps whole is decoded into lossless
// FLAC (WAV for samples FLAC cannot hold), and Decoded says so.
struct OriginalPlan {
    std::string Extension; // upper case, without the dot
    std::string Codec = "copy"; // the converter's codec for the output
    bool Decoded = false;
};
OriginalPlan PlanOriginal(const SoundTrack &track);

// Which tracks an extraction takes, as the options hold it: "" the first,
// "all", or a language code.
inline constexpr const char *AllTracks = "all";
// The choice a text names: "first" (or ""), "all", or a language code of
// three letters, in lower case; nothing for any other text.
std::optional<std::string> TrackChoiceOf(const std::string &text);

// Whether two language codes name the same language: the bibliographic and
// the terminology codes of a language ("ger", "deu") are one, and the case
// does not matter.
bool SameLanguage(const std::string &a, const std::string &b);

struct TrackSelection {
    // What is taken, in the source's order, with what sets each output's
    // name apart: "", " [2]", " [eng]".
    struct Taken {
        SoundTrack Track;
        std::string NameSuffix;
    };
    std::vector<Taken> Tracks;
    // Said when the choice could not be followed: no track in the language.
    std::string Notice;
};

// What sets the output of a source's track number place (from 1) apart: " [2]".
std::string TrackPlaceSuffix(size_t place);

TrackSelection SelectSoundTracks(const std::vector<SoundTrack> &tracks, const std::string &choice);

} // namespace quillon

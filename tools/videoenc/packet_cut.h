#pragma once
// A part of a sound track copied as it is, cut at its packets. FFmpeg's own
// seek before the input lands on a key frame of the picture (in Matroska,
// often the only one, at the start): the part would begin seconds early and
// its timestamps start below zero, which Ogg files cannot even hold. So the
// packets of the track around the part are listed first, and the part is
// taken from the first packet that overlaps its start to the last that
// overlaps its end, the input's own timestamps kept for the choice.
//
// Decoders of AAC and Opus need a few packets before the first sound they
// give (the codec's overlap): those parts begin with a lead-in of packets
// that the file itself says to skip (an MP4 edit list, Opus's pre-skip).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace videoenc {

struct Packet {
    double Pts = 0, Duration = 0; // seconds
    std::string PtsText;          // as ffprobe wrote it: FFmpeg reads it back to the very packet
};

// ffprobe's "pts_time,duration_time" lines (-of csv=p=0); packets without a
// time are left out.
std::vector<Packet> ReadPackets(const std::string &csv);

// The track's packets from seconds from to to (a little more either way).
std::vector<Packet> ListPackets(const std::string &ffprobe, const std::string &source, int stream, double from,
                                double to);

// How the part [start, end) is taken from packets.
struct CopyCut {
    bool Empty = false;     // no packet of the track lies in the part
    std::string From;       // -ss: the first packet's time, as ffprobe wrote it
    double FromSeconds = 0; // the same as a number
    double LeadIn = 0;      // seconds of packets before start that the file skips
    double DataEnd = 0;     // where the last packet listed ends
};
// leadIn: how long a decoder needs before its first whole sound (0: none).
CopyCut PlanCopyCut(const std::vector<Packet> &packets, double start, double end, double leadIn);

// How long a lead-in the decoders of the codec an output file type holds
// need: AAC in .M4A, Opus in .OPUS.
double LeadInFor(const std::string &output);

// The pre-skip of an Opus track (samples at 48 kHz), from ffprobe's
// "-show_data" report of the stream; 312, libopus's own, when not told.
int OpusPreSkip(const std::string &streamReport);

// Sets the pre-skip of an Ogg Opus file and, when endGranule is below the
// last page's granule position, that position, with the pages' checksums.
// False when the file is no Ogg Opus file or cannot be written.
bool PatchOggOpus(const std::string &path, int preSkip, std::optional<int64_t> endGranule);

// The Ogg checksum of a page (polynomial 0x04C11DB7, no reflection).
uint32_t OggChecksum(const unsigned char *data, size_t size);

} // namespace videoenc

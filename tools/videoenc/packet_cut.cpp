/*
 * Lists a sound track's packets with ffprobe, sorts them by presentation time and plans where a
 * stream copy of a part begins, including the seconds of earlier packets a decoder needs. It also
 * reads an Opus pre-skip from ffprobe's hex dump and rewrites the pre-skip and last granule
 * position of an Ogg Opus file in place. ListPackets feeds ReadPackets, whose sorted list
 * PlanCopyCut expects, and LeadInFor supplies PlanCopyCut's leadIn. PatchOggOpus reseals each page
 * it changes with OggChecksum.
 */
#include "packet_cut.h"

#include "child_output.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace videoenc {

namespace {

bool readNumber(const std::string &text, double &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed and the value finite: "12.5x", "N/A", "inf" and "" all fail.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string decimal(double value)
{
    char text[64];
    // Fixed notation with six decimals, so 29.5 becomes "29.500000" and no exponent reaches
    // ffprobe's interval.
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

} // namespace

std::vector<Packet> ReadPackets(const std::string &csv)
{
    std::vector<Packet> packets;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t comma = line.find(',');
        Packet p;
        // Without a comma, substr takes the whole line as the time and Duration stays 0.
        p.PtsText = line.substr(0, comma);
        if (!readNumber(p.PtsText, p.Pts))
            continue;
        // An unreadable duration counts as 0, so such a packet only overlaps a start it lies at or
        // after.
        if (comma != std::string::npos && !readNumber(line.substr(comma + 1), p.Duration))
            p.Duration = 0;
        packets.push_back(std::move(p));
    }
    // In the order they play: a container may interleave them otherwise.
    std::stable_sort(packets.begin(), packets.end(), [](const Packet &a, const Packet &b) { return a.Pts < b.Pts; });
    return packets;
}

std::vector<Packet> ListPackets(const std::string &ffprobe, const std::string &source, int stream, double from,
                                double to)
{
    // Near the start, from the track's first packet on: its time may lie
    // below zero, before an interval that starts at 0.
    const std::string interval = (from > 1 ? decimal(from - 1) : std::string()) + "%" + decimal(to + 1);
    return ReadPackets(ChildOutput({ffprobe, "-v", "error", "-select_streams", std::to_string(stream),
                                    "-read_intervals", interval, "-show_entries", "packet=pts_time,duration_time",
                                    "-of", "csv=p=0", "file:" + source},
                                   60000));
}

CopyCut PlanCopyCut(const std::vector<Packet> &packets, double start, double end, double leadIn)
{
    CopyCut cut;
    if (packets.empty()) {
        cut.Empty = true;
        return cut;
    }
    const Packet &last = packets.back();
    // Taken from the packet with the greatest Pts after sorting, not necessarily the one that ends
    // last.
    cut.DataEnd = last.Pts + last.Duration;
    // The first packet that overlaps start, or the first after it.
    auto first = std::find_if(packets.begin(), packets.end(),
                              [&](const Packet &p) { return p.Pts + p.Duration > start || p.Pts >= start; });
    // With 20 ms packets at 10.00, 10.02 and 10.04, start 10.05 picks 10.04, which ends at 10.06.
    // The part is empty when no packet reaches start or the chosen one begins at or after end.
    if (first == packets.end() || first->Pts >= end) {
        cut.Empty = true;
        return cut;
    }
    // The lead-in: back to the last packet that starts leadIn before the
    // part (or the track's first).
    if (leadIn > 0 && first != packets.begin()) {
        auto lead = first;
        // Walks back while a packet starts after start - leadIn and stops at the track's first
        // packet. Continuing the example with leadIn 0.1, the threshold is 9.95, the walk stops on
        // 9.94 and LeadIn is 0.11.
        while (lead != packets.begin() && lead->Pts > start - leadIn)
            --lead;
        first = lead;
        cut.LeadIn = std::max(0.0, start - first->Pts);
    }
    cut.From = first->PtsText;
    cut.FromSeconds = first->Pts;
    return cut;
}

double LeadInFor(const std::string &output)
{
    const size_t dot = output.find_last_of('.');
    // Everything after the last dot, upper-cased: "a.m4a" and "A.M4A" both give 0.1, and a name
    // without a dot gives 0.
    std::string extension = dot == std::string::npos ? "" : output.substr(dot + 1);
    for (char &c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Measured against a decode of the whole track: AAC is whole after
    // two packets, Opus after about 200 ms (80 ms leave an audible fade).
    if (extension == "M4A")
        return 0.1;
    if (extension == "OPUS")
        return 0.2;
    return 0;
}

int OpusPreSkip(const std::string &report)
{
    // "00000000: 4f70 7573 4865 6164 0101 3801 80bb 0000  OpusHead..8....."
    const size_t at = report.find("00000000: ");
    if (at == std::string::npos)
        return 312;
    std::string hex;
    // At most 32 hex digits (16 bytes) from the first dump line, stopping at its end or at the
    // double blank before the text column, so letters there are not taken as digits.
    for (size_t i = at + 10; i < report.size() && report[i] != '\n' && hex.size() < 32; ++i)
        if (std::isxdigit(static_cast<unsigned char>(report[i])))
            hex += report[i];
        else if (report[i] == ' ' && i + 1 < report.size() && report[i + 1] == ' ')
            break; // the text column follows two blanks
    // Twelve bytes are needed to reach the pre-skip at bytes 10 and 11, and the first eight must
    // match the Opus header's signature.
    if (hex.size() < 24 || hex.compare(0, 16, "4f70757348656164") != 0)
        return 312;
    const auto byte = [&](size_t k) { return std::stoi(hex.substr(k * 2, 2), nullptr, 16); };
    // Little-endian: in the sample line bytes 10 and 11 are 0x38 and 0x01, giving 0x0138, 312.
    return byte(10) | (byte(11) << 8);
}

uint32_t OggChecksum(const unsigned char *data, size_t size)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        // MSB-first CRC-32 from 0 with no final inversion: each byte enters the top of the
        // register and eight shifts fold in the polynomial.
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

bool PatchOggOpus(const std::string &path, int preSkip, std::optional<int64_t> endGranule)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    std::string bytes;
    // The file is read whole only when below 4 GiB. On a failed stat or short read, bytes stays
    // empty, no page is found and the call returns false.
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (int64_t(1) << 32)) {
        bytes.resize(static_cast<size_t>(st.st_size));
        if (::pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            bytes.clear();
    }
    auto *data = reinterpret_cast<unsigned char *>(bytes.data());
    // The pages: "OggS", version, flags, granule (8), serial, sequence,
    // checksum (at 22), the segment count (at 26) and table, the body.
    struct Page {
        size_t At, Size;
    };
    std::vector<Page> pages;
    // A page is its 27-byte header, a segment table and the body the table sums to. Parsing stops
    // at the first truncated page or missing "OggS", and the pages before it are still patched.
    for (size_t at = 0; bytes.size() - at >= 27;) {
        if (bytes.compare(at, 4, "OggS") != 0)
            break;
        const size_t segments = data[at + 26];
        if (bytes.size() - at - 27 < segments)
            break;
        size_t body = 0;
        for (size_t k = 0; k < segments; ++k)
            body += data[at + 27 + k];
        if (bytes.size() - at - 27 - segments < body)
            break;
        pages.push_back({at, 27 + segments + body});
        at += 27 + segments + body;
    }
    const size_t head = pages.empty() ? 0 : pages[0].At + 27 + data[pages[0].At + 26];
    // The first page's body must begin with "OpusHead" and hold at least 19 bytes, which covers
    // the pre-skip at offsets 10 and 11.
    if (pages.empty() || bytes.size() - head < 19 || bytes.compare(head, 8, "OpusHead") != 0) {
        ::close(fd);
        return false;
    }
    auto seal = [&](const Page &page) {
        // The checksum field is zeroed before the sum is taken over the whole page, then stored
        // little-endian.
        std::fill(data + page.At + 22, data + page.At + 26, 0);
        const uint32_t crc = OggChecksum(data + page.At, page.Size);
        for (int k = 0; k < 4; ++k)
            data[page.At + 22 + k] = static_cast<unsigned char>(crc >> (8 * k));
    };
    data[head + 10] = static_cast<unsigned char>(preSkip & 0xFF);
    data[head + 11] = static_cast<unsigned char>((preSkip >> 8) & 0xFF);
    seal(pages.front());
    const Page &last = pages.back();
    int64_t granule = 0;
    for (int k = 7; k >= 0; --k)
        granule = (granule << 8) | data[last.At + 6 + k];
    // The end is only shortened: endGranule must be positive and below the current value, and with
    // more than two pages the last one is neither of the first two.
    if (endGranule && *endGranule < granule && *endGranule > 0 && pages.size() > 2) {
        for (int k = 0; k < 8; ++k)
            data[last.At + 6 + k] = static_cast<unsigned char>(static_cast<uint64_t>(*endGranule) >> (8 * k));
        seal(last);
    }
    // The buffer goes back whole at offset 0, and the file's size is unchanged.
    const bool written = ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return written;
}

} // namespace videoenc

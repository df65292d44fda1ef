// The sound as it is: FLAC that gives the source's samples back, the
// source's rate and channels where a format holds them, and a downmix that
// keeps the centre and the surrounds.

#include "cli/cli_run.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

// A sound track from a filter graph, with the encoder arguments given.
void makeSound(const std::string &path, const std::string &graph, const std::string &encoder)
{
    const std::string command = "ffmpeg -nostdin -v error -y -filter_complex " + shellWord(graph) + " " + encoder +
                                " " + shellWord(path);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Six (or eight) channels of distinct tones.
std::string tones(int channels, const std::string &layout, int rate)
{
    std::string graph;
    std::string joined;
    for (int i = 0; i < channels; ++i) {
        graph.append("sine=f=").append(std::to_string(220 + 110 * i)).append(":d=2:r=").append(std::to_string(rate));
        graph.append("[c").append(std::to_string(i)).append("];");
        joined.append("[c").append(std::to_string(i)).append("]");
    }
    return graph + joined + "join=inputs=" + std::to_string(channels) + ":channel_layout=" + layout;
}

// Rate, channels and bits of the first sound track.
struct Stream {
    int rate = 0, channels = 0, bits = 0;
};
Stream streamOf(const std::string &file)
{
    Stream s;
    const std::string text = outputOf("ffprobe -v error -select_streams a:0 -show_entries "
                                      "stream=sample_rate,channels,bits_per_raw_sample -of default=nw=1 " +
                                      shellWord(file));
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto value = [&](const char *key) {
            return line.rfind(key, 0) == 0 ? std::atoi(line.c_str() + std::strlen(key)) : -1;
        };
        if (int v = value("sample_rate="); v >= 0)
            s.rate = v;
        if (int v = value("channels="); v >= 0)
            s.channels = v;
        if (int v = value("bits_per_raw_sample="); v >= 0)
            s.bits = v;
    }
    return s;
}

} // namespace

// FLAC chosen, nothing else: the source's rate, channels and depth, and its
// very samples from FLAC and PCM sources; a lossy source gives 16 bits.
TEST(QuillonCliSoundShape, FlacGivesTheSourcesSamplesBack)
{
    ScratchDir src, out;
    makeSound(src.file("surround.mkv"), tones(6, "5.1(side)", 48000), "-c:a pcm_s16le");
    makeSound(src.file("deep.wav"), tones(2, "stereo", 96000), "-c:a pcm_s24le");
    makeSound(src.file("eight.mka"), tones(8, "7.1", 44100), "-c:a flac");
    makeSound(src.file("voice.mp4"), "sine=f=300:d=2:r=44100", "-c:a aac -ac 1");
    const CliRun run = runCli({"-q", "--no-settings", "-f", "flac", "-o", q(out.path().string()),
                               q(src.file("surround.mkv")), q(src.file("deep.wav")), q(src.file("eight.mka")),
                               q(src.file("voice.mp4"))});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    struct Case {
        const char *source, *output;
        Stream wanted;
        bool identical;
    } cases[] = {
        {"surround.mkv", "surround.FLAC", {48000, 6, 16}, true},
        {"deep.wav", "deep.FLAC", {96000, 2, 24}, true},
        {"eight.mka", "eight.FLAC", {44100, 8, 16}, true},
        {"voice.mp4", "voice.FLAC", {44100, 1, 16}, false},
    };
    for (const Case &c : cases) {
        const std::string written = out.file(c.output);
        const Stream s = streamOf(written);
        EXPECT_EQ(s.rate, c.wanted.rate) << c.output;
        EXPECT_EQ(s.channels, c.wanted.channels) << c.output;
        EXPECT_EQ(s.bits, c.wanted.bits) << c.output;
        if (c.identical) {
            EXPECT_EQ(sampleHash(written), sampleHash(src.file(c.source))) << c.output;
        }
    }
}

// "Same as source" and the source's channels in every format: kept where the
// format holds them, else the nearest rate and two channels, and the Done
// line says which.
TEST(QuillonCliSoundShape, EveryFormatKeepsWhatItCanAndSaysWhatItCannot)
{
    ScratchDir src;
    makeSound(src.file("surround.mkv"), tones(6, "5.1", 96000), "-c:a pcm_s16le");
    struct Case {
        const char *format, *extension;
        int rate, channels;
        const char *said; // in the Done line's reason
    } cases[] = {
        {"mp3", "MP3", 48000, 2, "MP3 cannot hold the source's 96000 Hz: written at 48000 Hz"},
        {"mp4", "MP4", 96000, 6, ""},
        {"3gp", "3GP", 8000, 1, "3GP cannot hold the source's 96000 Hz: written at 8000 Hz"},
        {"wma", "WMA", 48000, 2, "WMA holds at most 2 channels: the source's 5.1 are mixed down"},
        {"wma", "WMA", 48000, 2, "WMA cannot hold the source's 96000 Hz: written at 48000 Hz"},
        {"wav", "WAV", 96000, 6, ""},
        {"au", "AU", 96000, 6, ""},
        {"aiff", "AIFF", 96000, 6, ""},
        {"ogg", "OGG", 48000, 6, "OGG cannot hold the source's 96000 Hz: written at 48000 Hz"},
        {"opus", "OPUS", 48000, 6, "OPUS cannot hold the source's 96000 Hz: written at 48000 Hz"},
        {"flac", "FLAC", 96000, 6, ""},
    };
    for (const Case &c : cases) {
        ScratchDir out;
        const CliRun run = runCli({"--no-settings", "-f", c.format, "-r", "source", "--channels", "source", "-b",
                                   "128", "-o", q(out.path().string()), q(src.file("surround.mkv"))});
        ASSERT_EQ(run.exitCode, 0) << c.format << run.out << run.err;
        EXPECT_EQ(run.out.rfind("Done\t", 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.format << ": " << run.out;
        const Stream s = streamOf(out.file(std::string("surround.") + c.extension));
        EXPECT_EQ(s.rate, c.rate) << c.format;
        EXPECT_EQ(s.channels, c.channels) << c.format;
    }
}

// Mixed down to two channels (the default for the old formats), the centre
// and the surrounds are heard, not dropped.
TEST(QuillonCliSoundShape, ADownmixKeepsTheCentreAndTheSurrounds)
{
    ScratchDir src, out;
    // Only the centre sounds in one, only the left surround in the other.
    const std::string silent = "anullsrc=r=48000:cl=mono:d=2";
    for (const auto &[name, sounding] : {std::pair{"centre.mkv", 2}, std::pair{"surround.mkv", 4}}) {
        std::string graph, joined;
        for (int i = 0; i < 6; ++i) {
            graph.append(i == sounding ? std::string("sine=f=440:d=2:r=48000") : silent + ",atrim=0:2");
            graph.append("[c").append(std::to_string(i)).append("];");
            joined.append("[c").append(std::to_string(i)).append("]");
        }
        makeSound(src.file(name), graph + joined + "join=inputs=6:channel_layout=5.1(side)", "-c:a ac3 -b:a 384k");
    }
    const CliRun run = runCli({"-q", "--no-settings", "-f", "mp3", "-r", "44100", "-b", "128", "-o",
                               q(out.path().string()), q(src.file("centre.mkv")), q(src.file("surround.mkv"))});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char *name : {"centre.MP3", "surround.MP3"}) {
        const auto [integrated, peak] = loudnessOf(out.file(name));
        EXPECT_GT(integrated, -35) << name << " is (nearly) silent: the channel was dropped";
        EXPECT_EQ(streamOf(out.file(name)).channels, 2) << name;
    }
}

// Normalised with the source's channels, the file as written meets the
// target: the measurement sees the six channels the file holds, and a lossy
// encoder's change of loudness is measured in the written file and mended.
TEST(QuillonCliSoundShape, SurroundKeptIsNormalisedAsWritten)
{
    ScratchDir src;
    makeSound(src.file("surround.mkv"),
              "anoisesrc=c=pink:d=5:a=0.1:r=48000:seed=7,asplit=6[a][b][c][d][e][f];[a][b][c][d][e][f]join=inputs=6:"
              "channel_layout=5.1",
              "-c:a ac3 -b:a 384k");
    for (const char *format : {"flac", "opus", "mp4"}) {
        ScratchDir out;
        const CliRun run = runCli({"-q", "--no-settings", "-f", format, "--channels", "source", "-r", "source", "-b",
                                   "128", "--normalize=-23", "-o", q(out.path().string()), q(src.file("surround.mkv"))});
        ASSERT_EQ(run.exitCode, 0) << format << run.out << run.err;
        for (const std::string &name : FilesIn(out.path())) {
            const auto [integrated, peak] = loudnessOf((out.path() / name).string());
            EXPECT_NEAR(integrated, -23, 1) << name;
            EXPECT_LE(peak, -1) << name;
            EXPECT_EQ(streamOf((out.path() / name).string()).channels, 6) << name;
        }
    }
}

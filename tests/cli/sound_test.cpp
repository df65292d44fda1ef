// What quillon-cli makes of the sound: Original's codecs and tracks, FLAC
// and Opus, one file per chapter, loudness.

#include "cli/cli_run.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

namespace {

// Two sound tracks, English AAC at 44.1 kHz and German MP3 at 22.05 kHz,
// with the tags users keep, dated in 2020.
std::string taggedTwoTrackClip(const ScratchDir &dir)
{
    const std::string path = dir.file("two.mkv");
    const std::string command =
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=5:duration=1 -f lavfi -i sine=duration=1 "
        "-f lavfi -i sine=f=880:duration=1:sample_rate=22050 -map 0 -map 1 -map 2 -c:v mpeg4 -c:a:0 aac "
        "-c:a:1 libmp3lame -metadata 'title=The Title' -metadata artist=Artist -metadata album=Album "
        "-metadata date=2021 -metadata comment=Remark -metadata:s:a:0 language=eng -metadata:s:a:1 language=deu " +
        shellWord(path);
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(std::system(("touch -d 2020-01-02T03:04:05 " + shellWord(path)).c_str()), 0);
    return path;
}

} // namespace

TEST(QuillonCliOriginal, KeepsEveryCodecWholeAndPlayable)
{
    // Packets: the copy's packets are the source's. Samples: the sound is
    // the same, sample for sample (PCM in another byte order, a codec whose
    // own packets no container gives back whole).
    enum Kept { Packets, Samples };
    struct Case {
        const char *name, *encoder, *extension;
        Kept kept = Packets;
        const char *reason = "";
    };
    const char *flv = "-c:v flv -ar 22050 -ac 1";
    const Case cases[] = {
        {"aac.mkv", "-c:a aac", "M4A"},
        {"aac-in-mp4.mp4", "-c:a aac", "M4A"},
        {"alac.mkv", "-c:a alac", "CAF"}, // M4A loses the last packet
        {"mp3.mkv", "-c:a libmp3lame", "MP3"},
        {"mp2.mkv", "-c:a mp2", "MP2"},
        {"ac3.mkv", "-c:a ac3 -ar 48000", "AC3"},
        {"eac3.mkv", "-c:a eac3 -ar 48000", "EAC3"},
        {"dts.mkv", "-c:a dca -strict -2 -ar 48000", "DTS"},
        {"flac.mkv", "-c:a flac", "FLAC"},
        {"opus.mkv", "-c:a libopus -ar 48000", "OPUS"},
        {"vorbis.mkv", "-c:a libvorbis", "OGG"},
        {"pcm.mkv", "-c:a pcm_s16le", "WAV"},
        {"wma.mkv", "-c:a wmav2", "WMA"},
        {"amr.amr", nullptr, "AMR"}, // written below: no AMR encoder here
        {"twos.mov", "-c:a pcm_s16be", "AIFF"},
        {"s8.mov", "-c:a pcm_s8", "AIFF"},
        {"f32be.mov", "-c:a pcm_f32be", "AIFF"},
        {"ima4.mov", "-c:a adpcm_ima_qt", "MOV"},
        {"swf.flv", "-c:a adpcm_swf", "FLV"}, // Matroska refuses it at 22050 Hz mono
        {"nelly.flv", "-c:a nellymoser", "FLV"},
        {"ms-adpcm.avi", "-c:a adpcm_ms", "WAV", Samples}, // WAV groups the blocks anew
        {"lpcm.vob", "-c:v mpeg2video -c:a pcm_dvd -ar 48000 -sample_fmt s32", "WAV", Samples},
        {"bluray.m2ts", "-c:v mpeg2video -c:a pcm_bluray -ar 48000", "WAV", Samples},
        {"wavpack.mkv", "-c:a wavpack", "WV", Samples}, // Matroska strips its block headers
        {"tta.mkv", "-c:a tta", "FLAC", Samples, "No file type keeps tta sound as it is: it was written as lossless FLAC"},
    };
    ScratchDir src, out;
    QStringList args{"-f", "original", "-j", "2", "-q", "-o", q(out.path().string())};
    // An AMR-NB file of fifty 12.2 kbit/s frames: copying needs no encoder.
    std::string amr = "#!AMR\n";
    for (int frame = 0; frame < 50; ++frame)
        amr += std::string(1, '\x3c') + std::string(31, '\0');
    for (const Case &c : cases) {
        const std::string path = src.file(c.name);
        if (!c.encoder)
            WriteFile(path, amr);
        else if (fs::path(c.name).extension() == ".flv")
            ASSERT_TRUE(makeClip(path, c.encoder, flv)) << c.name;
        else
            ASSERT_TRUE(makeClip(path, c.encoder)) << c.name;
        args << q(path);
    }
    const CliRun run = runCli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const Case &c : cases) {
        const std::string source = src.file(c.name);
        const std::string stem = fs::path(c.name).stem().string();
        const std::string output = out.file(stem + "." + c.extension);
        EXPECT_NE(run.out.find("Done\t" + source + "\t" + output + "\t" + c.reason + "\n"), std::string::npos)
            << c.name << "\n"
            << run.out;
        const std::string hash = c.kept == Packets ? packetHash(source) : sampleHash(source);
        EXPECT_NE(hash.find("SHA256="), std::string::npos) << c.name;
        EXPECT_EQ(c.kept == Packets ? packetHash(output) : sampleHash(output), hash) << c.name;
        // Played back, it is as long as the source, within one frame.
        EXPECT_NEAR(playedSeconds(output), playedSeconds(source), 0.1) << c.name;
    }
}

TEST(QuillonCliOriginal, TakesTheChosenSoundTracks)
{
    ScratchDir src, out;
    const std::string two = taggedTwoTrackClip(src);
    const std::string o = out.path().string();
    struct Case {
        const char *track;
        std::string lines; // after the source
    };
    const Case cases[] = {
        {"first", "\t" + out.file("two.M4A") + "\t\n"},
        {"ger", "\t" + out.file("two.MP3") + "\t\n"}, // the file says "deu"
        {"jpn", "\t" + out.file("two.M4A") + "\tNo sound track in the language jpn; the first one was taken\n"},
        {"all", "\t" + out.file("two [eng].M4A") + "\t\nDone\t" + two + "\t" + out.file("two [deu].MP3") + "\t\n"},
    };
    for (const Case &c : cases) {
        ScratchDir fresh;
        const CliRun run = runCli({"-f", "original", "-t", c.track, "-o", q(fresh.path().string()), q(two)});
        std::string expected = "Done\t" + two + c.lines;
        // The names are those of the output folder of this run.
        for (size_t at; (at = expected.find(o)) != std::string::npos;)
            expected.replace(at, o.size(), fresh.path().string());
        EXPECT_EQ(run.out, expected) << c.track << "\n" << run.err;
        EXPECT_EQ(run.exitCode, 0) << c.track;
    }
    // Re-encoded, the German track is the one taken, and its language goes with it.
    const CliRun wav = runCli({"-f", "wav", "-r", "11025", "--track=deu", "-o", q(o), q(two)});
    EXPECT_EQ(wav.exitCode, 0) << wav.err;
    EXPECT_NE(lower(outputOf("ffprobe -v error -show_entries format_tags -of flat " + shellWord(out.file("two.WAV"))))
                  .find("language=\"deu\""),
              std::string::npos);
    // The probe names the codec of the first track, and how many there are.
    const CliRun probe = runCli({"-f", "original", "--probe", q(two)});
    EXPECT_EQ(probe.out, two + "\tAAC 44100 Hz mono (2 tracks) 64X48 00:00:01\n");
}

TEST(QuillonCliOriginal, TagsAndDatesCarryOverIntoEveryFormat)
{
    ScratchDir src;
    const std::string two = taggedTwoTrackClip(src);
    const std::vector<std::string> allTags{"title=\"the title\"", "artist=\"artist\"", "album=\"album\"",
                                           "date=\"2021\"", "comment=\"remark\""};
    struct Case {
        const char *format;
        std::vector<std::string> tags;
    };
    const Case cases[] = {
        {"mp3", allTags},
        {"mp4", allTags},
        {"wma", allTags},
        {"wav", allTags},
        {"aiff", allTags},
        {"ogg", allTags},
        {"flac", allTags},
        {"opus", allTags},
        {"original", allTags},
        // AU's header holds only these three.
        {"au", {"title=\"the title\"", "artist=\"artist\"", "album=\"album\""}},
    };
    for (const Case &c : cases) {
        ScratchDir out;
        const CliRun run = runCli({"-f", c.format, "-t", "eng", "-o", q(out.path().string()), q(two)});
        ASSERT_EQ(run.exitCode, 0) << c.format << run.err;
        const std::string output = run.out.substr(run.out.find('\t', run.out.find('\t') + 1) + 1,
                                                  run.out.rfind('\t') - run.out.find('\t', run.out.find('\t') + 1) - 1);
        const std::string tags =
            lower(outputOf("ffprobe -v error -show_entries format_tags:stream_tags -of flat " + shellWord(output)));
        for (const std::string &tag : c.tags)
            EXPECT_NE(tags.find(tag), std::string::npos) << c.format << " lacks " << tag << "\n" << tags;
        if (std::string(c.format) != "au" && std::string(c.format) != "aiff") {
            EXPECT_NE(tags.find("language=\"eng\""), std::string::npos) << c.format << "\n" << tags;
        }
        EXPECT_EQ(fs::last_write_time(output), fs::last_write_time(two)) << c.format;
    }
    // 3GP keeps them in its own boxes, which ffprobe does not show.
    ScratchDir out3gp;
    ASSERT_EQ(runCli({"-f", "3gp", "-o", q(out3gp.path().string()), q(two)}).exitCode, 0);
    const std::string bytes = ReadFile(out3gp.file("two.3GP"));
    for (const char *tag : {"The Title", "Artist", "Album", "Remark"})
        EXPECT_NE(bytes.find(tag), std::string::npos) << tag;
    // Without --keep-dates the file is dated when it was made.
    ScratchDir undated;
    ASSERT_EQ(runCli({"-f", "original", "--no-keep-dates", "-o", q(undated.path().string()), q(two)}).exitCode, 0);
    EXPECT_GT(fs::last_write_time(undated.file("two.M4A")), fs::last_write_time(two) + std::chrono::hours(24 * 365));
}

// FLAC takes the chosen rate and no bit rate; Opus is always 48 kHz, and a
// bit rate beyond what libopus takes for one channel is brought within it.
TEST(QuillonCli, FlacAndOpusTakeWhatTheirEncodersTake)
{
    ScratchDir out;
    struct Case {
        QStringList args;
        const char *file, *expected;
    } cases[] = {
        {{"-f", "flac", "-r", "22050", "-b", "16"}, "clip.FLAC", "flac|22050|1"},
        {{"-fOPUS", "-r", "11025", "-b", "320"}, "clip.OPUS", "opus|48000|1"},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(c.args + QStringList{"-m", "-o", q(out.path().string()), q(Clip("mp4"))});
        ASSERT_EQ(run.exitCode, 0) << c.file << run.err;
        const ProbedAudio audio = FfprobeAudio(out.file(c.file));
        EXPECT_EQ(audio.codec + "|" + std::to_string(audio.sampleRate) + "|" + std::to_string(audio.channels),
                  c.expected);
        EXPECT_NEAR(audio.duration, FfprobeAudio(Clip("mp4")).duration, 0.1) << c.file;
    }
}

// One file per chapter: numbered, titled with names made safe, tagged, cut
// at the chapter's bounds (within a frame), for each track taken; a source
// without chapters gives its one file.
TEST(QuillonCli, SplitChaptersGivesOneFilePerChapter)
{
    ScratchDir out;
    const std::string concert = Clip("chapters");
    const std::string o = out.path().string();
    const CliRun run = runCli({"-q", "-f", "wav", "-r", "44100", "--split-chapters", "-t", "all", "-o", q(o),
                               q(concert), q(Clip("mp4"))});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct Expected {
        const char *file, *tags;
        double length;
    } expected[] = {
        {"concert [eng] - 01 - Intro A B live.WAV", "title=Intro: A/B \"live\"|track=1/3", 1.0},
        {"concert [eng] - 02.WAV", "track=2/3", 1.5},
        {"concert [eng] - 03 - Encore.WAV", "title=Encore|track=3/3", 1.0},
        {"concert [deu] - 01 - Intro A B live.WAV", "title=Intro: A/B \"live\"|track=1/3", 1.0},
        {"concert [deu] - 02.WAV", "track=2/3", 1.5},
        {"concert [deu] - 03 - Encore.WAV", "title=Encore|track=3/3", 1.0},
    };
    for (const Expected &e : expected) {
        const std::string file = out.file(e.file);
        ASSERT_TRUE(fs::exists(file)) << e.file << "\n" << run.out;
        EXPECT_NE(run.out.find("Done\t" + concert + "\t" + file + "\t"), std::string::npos) << e.file;
        EXPECT_NEAR(FfprobeAudio(file).duration, e.length, 1024.0 / 44100) << e.file;
        std::string tags = tagsOf(file);
        tags.erase(std::remove(tags.begin(), tags.end(), '\n'), tags.end());
        for (const std::string prefix : {"tag:"})
            for (size_t at; (at = tags.find(prefix)) != std::string::npos;)
                tags.erase(at, prefix.size());
        EXPECT_EQ(tags, e.tags) << e.file;
    }
    EXPECT_TRUE(fs::exists(out.file("clip.WAV"))) << "no chapters: one file, as without the option";

    // Again into the same folder: every chapter's file gets its "(1)".
    ASSERT_EQ(runCli({"-q", "-f", "wav", "--split-chapters", "-t", "all", "-o", q(o), q(concert)}).exitCode, 0);
    EXPECT_TRUE(fs::exists(out.file("concert [deu] - 02(1).WAV")));
    // A copy is cut at the track's packets, and says so.
    ScratchDir copies;
    const CliRun copy = runCli({"-q", "-f", "original", "--split-chapters", "-o", q(copies.path().string()), q(concert)});
    ASSERT_EQ(copy.exitCode, 0) << copy.err;
    EXPECT_NE(copy.out.find("cut at its packets"), std::string::npos) << copy.out;
    EXPECT_EQ(copy.out.find("cut at its packets"), copy.out.rfind("cut at its packets")) << "said once, on the last line";
    EXPECT_NEAR(FfprobeAudio(copies.file("concert - 02.WAV")).duration, 1.5, 0.05) << copy.out;
}

// Quiet and loud sources end at the target (within 1 LU) and under the
// peak ceiling, in FFmpeg's own measurement. A source whose peaks one gain
// would push past the ceiling is brought nearer the target, its peaks kept
// under the ceiling.
TEST(QuillonCli, NormalizeBringsEveryOutputToTheTargetLoudness)
{
    ScratchDir src, out;
    const std::pair<const char *, const char *> sources[] = {
        {"quiet.mkv", "sine=f=440:duration=4,volume=0.02"},
        {"loud.mkv", "sine=f=440:duration=4,volume=0.9"},
        {"spiky.mkv", "aevalsrc=0.02*sin(2*PI*440*t)+if(lt(mod(t\\,0.5)\\,0.002)\\,0.9\\,0):duration=4"},
    };
    QStringList args{"-q", "-f", "mp3", "-r", "44100", "-b", "192", "--normalize", "-o", q(out.path().string())};
    for (const auto &[name, filter] : sources) {
        const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i '" + std::string(filter) +
                                    "' -c:a pcm_s16le " + shellWord(src.file(name));
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        args << q(src.file(name));
    }
    const CliRun run = runCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    for (const char *name : {"quiet", "loud", "spiky"}) {
        const auto [integrated, peak] = loudnessOf(out.file(name + std::string(".MP3")));
        if (std::string(name) == "spiky")
            EXPECT_LT(std::abs(integrated + 16), std::abs(loudnessOf(src.file("spiky.mkv")).first + 16) / 2);
        else
            EXPECT_NEAR(integrated, -16, 1) << name;
        EXPECT_LE(peak, -1) << name; // the written file, the encoder's own overshoot included
    }
    // Another target; and Original, copied as it is, cannot be normalised.
    ASSERT_EQ(runCli({"-q", "-f", "wav", "--normalize=-23", "-o", q(out.path().string()), q(src.file("loud.mkv"))})
                  .exitCode,
              0);
    EXPECT_NEAR(loudnessOf(out.file("loud.WAV")).first, -23, 1);
}

namespace {

// A clip of seconds with a picture of one key frame (a seek in it lands at
// its start) and chapters given as start, end and title; audioArgs encode a
// tone whose loudness grows with time, so that the decoded level tells which
// second a file holds: amplitude 0.05 + 0.09 t.
std::string chapteredClip(const ScratchDir &dir, const std::string &name, double seconds,
                          const std::vector<std::tuple<double, double, std::string>> &chapters,
                          const std::string &audioArgs)
{
    std::string meta = ";FFMETADATA1\n";
    for (const auto &[start, end, title] : chapters)
        meta += "[CHAPTER]\nTIMEBASE=1/1000\nSTART=" + std::to_string(std::lround(start * 1000)) +
                "\nEND=" + std::to_string(std::lround(end * 1000)) + "\ntitle=" + title + "\n";
    WriteFile(dir.file(name + ".txt"), meta);
    const std::string path = dir.file(name);
    const std::string s = std::to_string(seconds);
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=" + s +
                                ":s=32x24:r=5 -f lavfi -i 'aevalsrc=(0.05+0.09*t)*sin(2*PI*300*t):d=" + s +
                                ":s=48000' -i " + shellWord(dir.file(name + ".txt")) +
                                " -map 0 -map 1 -map_metadata 2 -c:v libx264 -preset ultrafast -g 100000 " + audioArgs +
                                " " + shellWord(path);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
}

// Where in the tone's ramp a file's first and last 50 ms lie, in the
// source's seconds; its decoded length; and whether it decoded cleanly.
struct Heard {
    double from = -1, to = -1, length = 0;
    std::string errors;
};
Heard heard(const std::string &file)
{
    Heard h;
    const std::string raw = file + ".raw";
    h.errors = outputOf("ffmpeg -nostdin -v error -y -i " + shellWord("file:" + file) +
                        " -map 0:a:0 -ac 1 -ar 8000 -f f32le " + shellWord(raw) + " 2>&1");
    const std::string bytes = ReadFile(raw);
    fs::remove(raw);
    std::vector<float> x(bytes.size() / 4);
    std::memcpy(x.data(), bytes.data(), x.size() * 4);
    h.length = static_cast<double>(x.size()) / 8000;
    auto level = [&](size_t from, size_t to) {
        float peak = 0;
        for (size_t i = from; i < to && i < x.size(); ++i)
            peak = std::max(peak, std::fabs(x[i]));
        return (peak - 0.05) / 0.09;
    };
    if (x.size() > 800) {
        h.from = level(80, 480);
        h.to = level(x.size() - 480, x.size() - 80);
    }
    return h;
}

} // namespace

// Chapters 0-3, 6-9 and 12-20 s of a 20-s track: the stretches between them
// are parts of their own, numbered where they lie; every second of the track
// is in some file, once; each line gives its own file's length.
TEST(QuillonCliChapters, EverySecondOfTheTrackIsInSomeFile)
{
    ScratchDir src, out;
    const std::string clip =
        chapteredClip(src, "gaps.mkv", 20, {{0, 3, "One"}, {6, 9, "Two"}, {12, 20, "Three"}}, "-c:a flac");
    for (const char *format : {"mp3", "original"}) {
        SCOPED_TRACE(format);
        ScratchDir into;
        const CliRun run =
            runCli({"-q", "--json", "-f", format, "-r", "44100", "--split-chapters", "-o", q(into.path().string()), q(clip)});
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        const std::string ext = std::string(format) == "mp3" ? ".MP3" : ".FLAC";
        const std::pair<const char *, double> parts[] = {
            {"gaps - 01 - One", 3}, {"gaps - 02", 3}, {"gaps - 03 - Two", 3}, {"gaps - 04", 3}, {"gaps - 05 - Three", 8}};
        std::istringstream lines(run.out);
        std::string line;
        double total = 0;
        for (const auto &[name, seconds] : parts) {
            ASSERT_TRUE(std::getline(lines, line)) << run.out;
            const QJsonObject result = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
            EXPECT_EQ(result["output"].toString().toStdString(), into.file(name + ext));
            EXPECT_EQ(result["duration"].toDouble(), seconds) << line;
            const Heard h = heard(into.file(name + ext));
            EXPECT_NEAR(h.length, seconds, 0.05) << name;
            EXPECT_EQ(h.errors, "") << name;
            total += h.length;
        }
        EXPECT_FALSE(std::getline(lines, line)) << "one file per part";
        EXPECT_NEAR(total, 20, 0.1);
        EXPECT_NE(run.out.find("Seconds 3.0 to 6.0 belong to no chapter: they are in part 02"), std::string::npos);
    }
}

// A track copied as it is: each part holds its own packets, from the one
// that overlaps its start to the one that overlaps its end, whatever the
// container's seek points; Opus and AAC parts start playing where they
// should and decoders play them whole. The source's Matroska DURATION tag
// (of the whole track) stays out.
TEST(QuillonCliChapters, CopiedPartsHoldTheirOwnPacketsAndPlay)
{
    ScratchDir src;
    const std::vector<std::tuple<double, double, std::string>> chapters = {{0, 3, "One"}, {3, 7, "Two"}, {7, 10, "Three"}};
    const std::pair<const char *, const char *> codecs[] = {
        {"flac.mkv", "-c:a flac"},     {"ac3.mkv", "-c:a ac3"},         {"pcm.mkv", "-c:a pcm_s16le"},
        {"vorbis.mkv", "-c:a libvorbis"}, {"opus.mkv", "-c:a libopus"}, {"aac.mp4", "-c:a aac"},
    };
    for (const auto &[name, args] : codecs) {
        SCOPED_TRACE(name);
        const std::string clip = chapteredClip(src, name, 10, chapters, args);
        ScratchDir into;
        const CliRun run = runCli({"-q", "-f", "original", "--split-chapters", "-o", q(into.path().string()), q(clip)});
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        std::vector<std::string> files = FilesIn(into.path());
        for (std::string &name : files)
            name = into.file(name);
        ASSERT_EQ(files.size(), 3u) << run.out;
        for (size_t k = 0; k < 3; ++k) {
            const auto &[start, end, title] = chapters[k];
            const Heard h = heard(files[k]);
            EXPECT_EQ(h.errors, "") << files[k];
            // A packet is at most a few tens of milliseconds; a lossy codec
            // lifts the ramp's peaks a little (a copy started at the
            // container's seek point would be seconds off).
            EXPECT_NEAR(h.length, end - start, 0.1) << files[k];
            EXPECT_NEAR(h.from, start, 0.3) << files[k];
            EXPECT_NEAR(h.to, end, 0.3) << files[k];
            EXPECT_EQ(outputOf("ffprobe -v error -show_entries stream_tags=DURATION -of csv=p=0 " + shellWord(files[k]))
                          .find_first_of("0123456789"),
                      std::string::npos)
                << files[k];
        }
    }
}

// A source cut in half: a part whose packets the cut took is an Error that
// says how much was read, never sound from elsewhere under its name.
TEST(QuillonCliChapters, APartOfADamagedSourceIsNeverDoneWithOtherSound)
{
    ScratchDir src, out;
    const std::string whole =
        chapteredClip(src, "whole.mkv", 10, {{0, 3, "One"}, {3, 7, "Two"}, {7, 10, "Three"}}, "-c:a pcm_s16le");
    const std::string bytes = ReadFile(whole);
    const std::string cut = src.file("cut.mkv");
    WriteFile(cut, bytes.substr(0, bytes.size() / 2));
    const CliRun run = runCli({"-q", "-f", "original", "--split-chapters", "-o", q(out.path().string()), q(cut)});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("Done\t" + cut + "\t" + out.file("cut - 01 - One.WAV")), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("of 4.0 s of sound could be read: the source is damaged"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("The chapter 03 - Three was not extracted"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(out.file("cut - 02 - Two.WAV")));
    const Heard first = heard(out.file("cut - 01 - One.WAV"));
    EXPECT_NEAR(first.from, 0, 0.15);
    EXPECT_NEAR(first.to, 3, 0.15);
}

// A chapter of a millisecond, and one past the end of the sound: the entry
// is Done, its reason says what became of them, the chapters after them
// are made.
TEST(QuillonCliChapters, OddChaptersAreSaidAndTheRestIsMade)
{
    ScratchDir src, out;
    const std::string clip = chapteredClip(
        src, "odd.mkv", 6, {{0, 2, "A"}, {2, 2.001, "Blip"}, {2.001, 6, "C"}, {8, 9, "Ghost"}}, "-c:a aac");
    const CliRun run = runCli({"-q", "-f", "wav", "--split-chapters", "-o", q(out.path().string()), q(clip)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(out.file("odd - 01 - A.WAV")));
    EXPECT_TRUE(fs::exists(out.file("odd - 02 - C.WAV")));
    EXPECT_NE(run.out.find("Chapter 2 (Blip) is too short for a file of its own: its sound is in part 01"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Chapter 4 (Ghost) starts after the end of the sound"), std::string::npos) << run.out;
    EXPECT_NEAR(heard(out.file("odd - 01 - A.WAV")).length + heard(out.file("odd - 02 - C.WAV")).length, 6, 0.1);
}

// Surround sources measured as what is written (the stereo or mono
// downmix), and a quiet recording with loud clicks, in the formats whose
// encoders change the peaks most: every file at its target (the clicks:
// nearer it than the source), and none with a true peak above the ceiling.
TEST(QuillonCliLoudness, WhatIsWrittenMeetsTheTargetAndTheCeiling)
{
    ScratchDir src;
    const std::pair<const char *, const char *> sources[] = {
        {"surround.mkv", "anoisesrc=c=pink:d=5:a=0.1,asplit=6[a][b][c][d][e][f];[a][b][c][d][e][f]join=inputs=6:"
                         "channel_layout=5.1"},
        {"seven.wav", "anoisesrc=c=pink:d=5:a=0.05,asplit=8[a][b][c][d][e][f][g][h];[a][b][c][d][e][f][g][h]join="
                      "inputs=8:channel_layout=7.1"},
        {"clicks.wav", "anoisesrc=c=pink:d=6:a=0.035:r=48000[n];aevalsrc='if(lt(mod(t\\,0.5)\\,0.0003)\\,0.8*sin(2*PI*"
                       "3000*t)\\,0)':d=6:s=48000[c];[n][c]amix=inputs=2:normalize=0"},
    };
    for (const auto &[name, graph] : sources) {
        const std::string codec = std::string(name).find(".mkv") != std::string::npos ? "-c:a ac3 -b:a 384k" : "";
        const std::string command = "ffmpeg -nostdin -v error -y -filter_complex \"" + std::string(graph) + "\" " +
                                    codec + " " + shellWord(src.file(name));
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const double clicksBefore = loudnessOf(src.file("clicks.wav")).first;
    for (const char *format : {"flac", "opus", "ogg", "3gp", "mp3"}) {
        SCOPED_TRACE(format);
        ScratchDir out;
        const CliRun run = runCli({"-q", "-f", format, "-r", "44100", "-b", "128", "--normalize", "-o",
                                   q(out.path().string()), q(src.file("surround.mkv")), q(src.file("seven.wav")),
                                   q(src.file("clicks.wav"))});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        for (const std::string &name : FilesIn(out.path())) {
            const fs::path file = out.path() / name;
            const auto [integrated, peak] = loudnessOf(file.string());
            EXPECT_LE(peak, -1.0) << file;
            if (file.stem() == "clicks")
                EXPECT_LT(std::abs(integrated + 16), std::abs(clicksBefore + 16) / 2) << file;
            else
                EXPECT_NEAR(integrated, -16, 1) << file;
        }
    }
    // Another target; Original keeps its loudness, and says so.
    ScratchDir out;
    const CliRun run = runCli({"-q", "-f", "original", "--normalize=-23", "-o", q(out.path().string()),
                               q(src.file("surround.mkv"))});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("it was not normalised"), std::string::npos) << run.out;
}

// A 4-s video with 3 s of sound, chapters 0-2 and 2-4 s: the last chapter
// is judged against what is left of the sound after its start, and is Done.
TEST(QuillonCliChapters, ALastChapterPastTheSoundIsJudgedByWhatIsLeft)
{
    ScratchDir src, out;
    WriteFile(src.file("c.txt"), ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=2000\ntitle=A\n"
                                 "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2000\nEND=4000\ntitle=B\n");
    const std::string clip = src.file("short sound.mkv");
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=4:s=32x24:r=5 -f lavfi -i sine=d=3 -i " +
                           shellWord(src.file("c.txt")) + " -map 0 -map 1 -map_metadata 2 -c:v mpeg4 -c:a aac " +
                           shellWord(clip))
                              .c_str()),
              0);
    const CliRun run = runCli({"-q", "-f", "wav", "--split-chapters", "-o", q(out.path().string()), q(clip)});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NEAR(playedSeconds(out.file("short sound - 02 - B.WAV")), 1, 0.1);
}

// Loudness is measured and met for every output of a source: each chapter
// (here a quiet one and a loud one) and each track.
TEST(QuillonCliLoudness, EveryChapterAndTrackIsBroughtToTheTarget)
{
    ScratchDir src, out;
    WriteFile(src.file("c.txt"), ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=3000\ntitle=Quiet\n"
                                 "[CHAPTER]\nTIMEBASE=1/1000\nSTART=3000\nEND=6000\ntitle=Loud\n");
    const std::string clip = src.file("levels.mkv");
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=6:s=32x24:r=5 -f lavfi -i "
                           "'aevalsrc=if(lt(t\\,3)\\,0.02\\,0.5)*sin(2*PI*440*t):d=6' -f lavfi -i "
                           "'aevalsrc=0.05*sin(2*PI*660*t):d=6' -i " +
                           shellWord(src.file("c.txt")) +
                           " -map 0 -map 1 -map 2 -map_metadata 3 -c:v mpeg4 -c:a aac -metadata:s:a:0 language=eng "
                           "-metadata:s:a:1 language=deu " + shellWord(clip))
                              .c_str()),
              0);
    const CliRun run = runCli({"-q", "-f", "flac", "--normalize", "--split-chapters", "-t", "all", "-o",
                               q(out.path().string()), q(clip)});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    int files = 0;
    for (const std::string &name : FilesIn(out.path())) {
        EXPECT_NEAR(loudnessOf(out.file(name)).first, -16, 1) << name;
        ++files;
    }
    EXPECT_EQ(files, 4);
}

// A measuring pass that ends without its summary measured nothing: the
// entry is an Error, never taken for silence left as it is.
TEST(QuillonCliLoudness, AMeasurementCutShortIsAnError)
{
    ScratchDir src, out, programs;
    const std::string clip = src.file("a.mp4");
    fs::copy_file(Clip("mp4"), clip);
    const std::string ffmpeg = programs.file("summary-lost.sh");
    WriteScript(ffmpeg, "case \"$*\" in *ebur128*) ffmpeg \"$@\" 2>&1 | sed '/Summary:/,$d' >&2; exit 0 ;; esac\n"
                        "exec ffmpeg \"$@\"\n");
    const CliRun run = runCli({"-q", "-f", "mp3", "--normalize", "-o", q(out.path().string()), q(clip)}, nullptr,
                              withFfmpeg(ffmpeg));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Error\t" + clip + "\t\tThe loudness could not be measured\n");
    EXPECT_TRUE(fs::is_empty(out.path()));
}

/*
 * Tests ConverterOutputParser, which reads the converter's text output chunk by chunk and fills a
 * MediaFacts with duration, length, picture size, audio presence and chapters. It also writes
 * progress percentages to one entry of a ProgressTarget and keeps per-run results: loudness
 * measurements, launcher notes and failure text. The parse helper shows the order of calls:
 * construct the parser over a MediaFacts, optionally set a progress target, call BeginRun, feed
 * the chunks, then call EndRun, which flushes a last unfinished line. A parameterized table covers
 * single-line cases. The other tests feed recorded reports cut at many positions, and check
 * per-stream buffering, very long lines and what BeginRun resets.
 */
#include "extract/converter_output_parser.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <map>

using namespace quillon;
using Stream = ConverterOutputParser::Stream;

namespace {

// A job list as small as the parser needs.
class FakeJobList : public ProgressTarget {
public:
    // Holds one progress text per entry. SetProgressText indexes the vector directly, so the
    // parser has to keep the index below Count, which ProgressGoesOnlyToTheEntryBeingExtracted
    // checks.
    explicit FakeJobList(int count) : texts(static_cast<size_t>(count)) {}
    int Count() const override { return static_cast<int>(texts.size()); }
    void SetProgressText(int index, const std::string &text) override { texts[static_cast<size_t>(index)] = text; }
    std::vector<std::string> texts;
};

// The facts after one run, and the last progress text of entry 0, which stays empty if none was
// written.
struct Outcome {
    MediaFacts facts;
    std::string progress;
};

// start lets a case give a duration before the run, because a percentage needs a known duration;
// without one, time_before_duration gets no progress at all.
Outcome parse(const std::vector<std::string> &chunks, MediaFacts start = {})
{
    Outcome o{start, ""};
    FakeJobList list(1);
    // The parser writes into o.facts through the reference it is given, so o has to outlive the
    // parser, as it does here.
    ConverterOutputParser parser(o.facts);
    parser.SetProgressTarget(&list, 0);
    // Each chunk below goes to the error stream, where the converter writes its report.
    parser.BeginRun();
    for (const std::string &c : chunks)
        parser.ParseConverterOutput(Stream::Err, c.data(), static_cast<int>(c.size()));
    // Reads a trailing line that has no line end, as TheLastLineIsReadWhenTheRunEnds shows.
    parser.EndRun();
    o.progress = list.texts[0];
    return o;
}

// Facts with only a duration in whole seconds, enough for progress to be computed.
MediaFacts withDuration(int d)
{
    MediaFacts f;
    f.Duration = d;
    return f;
}

// The expected facts after the run, and the expected progress text, where "" means no progress was
// written.
struct Case {
    const char *name;
    std::vector<std::string> chunks;
    MediaFacts start;
    int duration, width, height;
    bool audio;
    const char *progress;
};

// Lets gtest show the case's name in messages instead of the bytes of the struct.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class ParserCases : public ::testing::TestWithParam<Case> {};

// All four facts and the progress text are compared, so each case also checks that nothing else
// was set.
TEST_P(ParserCases, GiveTheExpectedFacts)
{
    const Case &c = GetParam();
    const Outcome o = parse(c.chunks, c.start);
    EXPECT_EQ(o.facts.Duration, c.duration);
    EXPECT_EQ(o.facts.PictureWidth, c.width);
    EXPECT_EQ(o.facts.PictureHeight, c.height);
    EXPECT_EQ(o.facts.HasAudio, c.audio);
    EXPECT_EQ(o.progress, c.progress);
}

// Forty nines, more than an int holds, used to check that numbers that overflow change nothing.
const std::string longDigits(40, '9');

// Durations are read as hours:minutes:seconds with the fraction dropped, so 00:03:25.45 gives 205,
// and a later Duration line replaces an earlier one. A position is rounded to whole seconds with
// ties to even, so 12.50 gives 12 and 13.50 gives 14, before it is divided by the duration. It
// needs a blank after it within 100 characters. The first picture size wins. A lone carriage
// return ends a line, and a zero byte ends the text.
INSTANTIATE_TEST_SUITE_P(
    Table, ParserCases,
    ::testing::Values(
        Case{"duration", {"  Duration: 00:03:25.45, start: 0.000000\r\n"}, {}, 205, 0, 0, false, ""},
        Case{"hours_unbounded", {"Duration: 10:00:00\n"}, {}, 36000, 0, 0, false, ""},
        Case{"three_digit_hours", {"Duration: 100:00:00\n"}, {}, 360000, 0, 0, false, ""},
        Case{"fraction_is_not_matched", {"Duration: 00:00:00.80\n"}, {}, 0, 0, 0, false, ""},
        Case{"later_duration_wins", {"Duration: 00:00:10\nDuration: 00:00:20\n"}, {}, 20, 0, 0, false, ""},
        Case{"no_digits", {"Duration: N/A, start\n"}, {}, 0, 0, 0, false, ""},
        Case{"progress", {"size= 1kB time=12.34 bitrate=1\r"}, withDuration(100), 100, 0, 0, false, "12.0%"},
        Case{"half_to_even_down", {"time=12.50 \r"}, withDuration(100), 100, 0, 0, false, "12.0%"},
        Case{"half_to_even_up", {"time=13.50 \r"}, withDuration(100), 100, 0, 0, false, "14.0%"},
        Case{"capped", {"time=150.00 \r"}, withDuration(100), 100, 0, 0, false, "100.0%"},
        Case{"clock_form", {"size=1kB time=00:01:02.50 bitrate=\r"}, withDuration(100), 100, 0, 0, false, "62.0%"},
        Case{"clock_form_hours", {"time=01:00:00.00 \r"}, withDuration(7200), 7200, 0, 0, false, "50.0%"},
        Case{"negative_clock_form", {"time=-00:00:00.02 \r"}, withDuration(100), 100, 0, 0, false, "0.0%"},
        Case{"n_a", {"size=N/A time=N/A bitrate=N/A\r"}, withDuration(100), 100, 0, 0, false, ""},
        Case{"no_blank_at_end", {"time=12.34"}, withDuration(100), 100, 0, 0, false, ""},
        Case{"no_blank_within_100", {"time=" + std::string(120, '1') + " \r"}, withDuration(100), 100, 0, 0, false, ""},
        Case{"garbage_token",
             {"time=12.3.4 \rtime=1e5 \rtime=inf \rtime=0x10 \r"},
             withDuration(100),
             100,
             0,
             0,
             false,
             ""},
        Case{"time_before_duration", {"time=12.00 \r"}, {}, 0, 0, 0, false, ""},
        Case{"steps_by_duration", {"time=1.00 \r"}, withDuration(3), 3, 0, 0, false, "33.3%"},
        Case{"first_size_wins",
             {"Stream: Video: h264, 640x480\nStream: Video: h264, 320x240\n"},
             {},
             0,
             640,
             480,
             false,
             ""},
        Case{"audio_and_size_on_one_line", {"Stream #0:0: Audio: aac, 44100 Hz, 320x240\n"}, {}, 0, 320, 240, true, ""},
        Case{"zero_byte_ends_text", {std::string("Duration: 00:00:05\n\0Audio: aac\n", 31)}, {}, 5, 0, 0, false, ""},
        Case{
            "lone_cr_lines", {"time=10.00 \rtime=20.00 \rtime=30.00 \r"}, withDuration(100), 100, 0, 0, false, "30.0%"},
        Case{"duration_and_size_on_one_line", {"Duration: 00:01:00, start: 0, 176x144\n"}, {}, 60, 176, 144, false, ""},
        // nothing in a line can throw: numbers that do not fit change nothing
        Case{"overflowing_hours", {"Duration: " + longDigits + ":00:01\n"}, {}, 0, 0, 0, false, ""},
        Case{"duration_beyond_int32", {"Duration: 999999:00:00\n"}, {}, 0, 0, 0, false, ""},
        Case{"overflowing_size", {", 99999999999x480, Audio: aac\n"}, {}, 0, 0, 0, false, ""},
        Case{"huge_time", {"time=" + longDigits + " \r"}, withDuration(100), 100, 0, 0, false, ""}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace

// The caller supplies the decimal separator. 1 of 3 gives 33,3%, positions beyond the duration
// stop at 100%, and negative positions give 0%.
TEST(ConverterOutputParser, PercentageUsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FormatProgress(42, 100, "."), "42.0%");
    EXPECT_EQ(FormatProgress(42, 100, ","), "42,0%");
    EXPECT_EQ(FormatProgress(1, 3, ","), "33,3%");
    EXPECT_EQ(FormatProgress(500, 100, "."), "100.0%");
    // The converter's clock can start a little before zero.
    EXPECT_EQ(FormatProgress(-1, 100, "."), "0.0%");
    EXPECT_EQ(FormatProgress(-30, 100, ","), "0,0%");
}

// Progress is written only after SetProgressTarget, and only to an index below the target's Count.
TEST(ConverterOutputParser, ProgressGoesOnlyToTheEntryBeingExtracted)
{
    MediaFacts facts = withDuration(100);
    ConverterOutputParser parser(facts);
    FakeJobList list(2);
    const std::string line = "time=50.00 \r";
    // No extraction: a probe's positions go nowhere.
    parser.ParseConverterOutput(Stream::Err, line.data(), static_cast<int>(line.size()));
    EXPECT_EQ(list.texts, (std::vector<std::string>{"", ""}));
    // An index that names no entry is left alone.
    parser.SetProgressTarget(&list, 2);
    parser.ParseConverterOutput(Stream::Err, line.data(), static_cast<int>(line.size()));
    EXPECT_EQ(list.texts, (std::vector<std::string>{"", ""}));
    // With index 1, a position of 50 out of 100 seconds writes "50.0%" to entry 1 alone. A
    // complete line is read here even without BeginRun.
    parser.SetProgressTarget(&list, 1);
    parser.ParseConverterOutput(Stream::Err, line.data(), static_cast<int>(line.size()));
    EXPECT_EQ(list.texts, (std::vector<std::string>{"", "50.0%"}));
}

// ParseLine reads one line directly. A line that names only video leaves an earlier true HasAudio
// as it was.
TEST(ConverterOutputParser, HasAudioIsNeverCleared)
{
    MediaFacts facts;
    facts.HasAudio = true;
    ConverterOutputParser parser(facts);
    parser.ParseLine("Stream #0:0: Video: h264, 320x240");
    EXPECT_TRUE(facts.HasAudio);
}

// Real output of FFmpeg 5.1, cut into two chunks at every position: the
// facts are those of the whole text, whichever line the cut falls into.
TEST(ConverterOutputParser, ChunkBoundaryAnywhereGivesTheSameFacts)
{
    const std::string text = test::ReadFile(std::string(QUILLON_SOURCE_DIR) + "/tests/data/ffmpeg-5.1-probe-mp4.txt");
    // Makes sure the recorded report was read and is the expected one, so the assertions below
    // cannot pass on an empty text.
    ASSERT_NE(text.find("Duration: 00:00:02.00"), std::string::npos);
    const Outcome whole = parse({text});
    EXPECT_EQ(whole.facts.Duration, 2);
    EXPECT_EQ(whole.facts.PictureWidth, 160);
    EXPECT_EQ(whole.facts.PictureHeight, 120);
    EXPECT_TRUE(whole.facts.HasAudio);
    // Cuts at every byte, including 0 and the full size, where one chunk is empty. The parser has
    // to carry an unfinished line from the first chunk into the second.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        const Outcome split = parse({text.substr(0, cut), text.substr(cut)});
        ASSERT_EQ(split.facts.Duration, 2) << cut;
        ASSERT_EQ(split.facts.PictureWidth, 160) << cut;
        ASSERT_EQ(split.facts.PictureHeight, 120) << cut;
        ASSERT_TRUE(split.facts.HasAudio) << cut;
    }
}

// A source's chapters, with their titles when they have one, from a real
// report, wherever a chunk ends; a stream's title is not a chapter's.
TEST(ConverterOutputParser, ChaptersAndTheirTitlesComeFromTheInputsReport)
{
    const std::string text =
        test::ReadFile(std::string(QUILLON_SOURCE_DIR) + "/tests/data/ffmpeg-5.1-probe-chapters.txt");
    // Builds one comparison string. Each time is cut to four characters, so 1.500000 becomes
    // "1.50", and each title is quoted.
    const auto chapters = [](const MediaFacts &f) {
        std::string all;
        for (const Chapter &c : f.Chapters)
            all += std::to_string(c.Start).substr(0, 4) + "-" + std::to_string(c.End).substr(0, 4) + " '" + c.Title + "' ";
        return all;
    };
    // The second chapter has no title. The first keeps its colon, slash and quotes as they are.
    const std::string expected = "0.00-1.50 'Intro: A/B \"x\"' 1.50-4.00 '' 4.00-6.00 'Outro' ";
    EXPECT_EQ(chapters(parse({text}).facts), expected);
    // Cuts every 7 bytes, which still lands inside every chapter line while keeping the loop
    // short.
    for (size_t cut = 0; cut <= text.size(); cut += 7)
        ASSERT_EQ(chapters(parse({text.substr(0, cut), text.substr(cut)}).facts), expected) << cut;
    const std::string odd = "Input #0, matroska,webm, from 'x.mkv':\n"
                            "  Chapters:\n"
                            "    Chapter #0:0: start 5.000000, end 2.000000\n" // backwards: no chapter
                            "    Chapter #0:1: start 1.000000, end 2.000000\n"
                            "  Stream #0:0: Audio: aac (LC), 44100 Hz, mono, fltp\n"
                            "    Metadata:\n"
                            "      title           : not a chapter's\n"
                            "Output #0, null, to 'pipe:':\n"
                            "    Chapter #0:0: start 0.000000, end 1.000000\n"; // an output's
    // Only the forward chapter of the input is kept, with no title: the backwards one, the
    // stream's title and the output's chapter are all left out.
    EXPECT_EQ(chapters(parse({odd}).facts), "1.00-2.00 '' ");
}

// A file named and tagged with text that looks like a report ("Duration:
// 01:00:00.00, 1234x567 Audio: "), from a real run: what the names and tags
// seem to say is not read, a title with a line break keeps its second line.
TEST(ConverterOutputParser, NamesAndTagsSayNothingOfTheFile)
{
    const std::string text =
        test::ReadFile(std::string(QUILLON_SOURCE_DIR) + "/tests/data/ffmpeg-5.1-probe-crafted-texts.txt");
    // At every cut the same facts come out: Duration holds whole seconds while Length keeps the
    // fraction, 2.02.
    for (size_t cut = 0; cut <= text.size(); cut += 11) {
        const MediaFacts f = parse({text.substr(0, cut), text.substr(cut)}).facts;
        ASSERT_EQ(f.Duration, 2) << cut;
        ASSERT_NEAR(f.Length, 2.02, 1e-9);
        ASSERT_EQ(f.PictureWidth, 32);
        ASSERT_EQ(f.PictureHeight, 24);
        ASSERT_EQ(f.Chapters.size(), 2u);
        EXPECT_EQ(f.Chapters[0].Title, "new line");
        // Report-like text inside a tag is kept only as the chapter's title.
        EXPECT_EQ(f.Chapters[1].Title, "Duration: 01:00:00.00, 640x480");
    }
    // A line, and whether CarriesText should report it as a file name, a tag, a tag's continuation
    // or a launcher message, whose contents are not facts.
    struct Line {
        const char *text;
        bool carries;
    };
    for (const Line &l : std::initializer_list<Line>{
             {"Input #0, matroska,webm, from 'file:Duration: 01:00:00.00.mkv':", true},
             {"Output #0, mp3, to 'file:/o/.Duration: 01:00:00.00.quillon-Ab3xYz.MP3':", true},
             {"    title           : Duration: 02:00:00.00", true},
             {"                      : time=01:00:00.00 ", true},
             {"videoenc.dll: File '/o/Duration: 01:00:00.00.MP3' already exists; it is not replaced", true},
             {"  Duration: 00:00:02.02, start: 0.000000, bitrate: 85 kb/s", false},
             {"  Stream #0:1: Audio: aac (LC), 44100 Hz, mono, fltp", false},
             {"size=     258kB time=00:00:16.43 bitrate= 128.5kbits/s speed= 168x", false},
             {"Duration: 00:00:05", false},
         })
        EXPECT_EQ(CarriesText(l.text), l.carries) << l.text;
}

// What the launcher tells the program besides FFmpeg's report.
TEST(ConverterOutputParser, TheLaunchersNotesAreReadAndKeptOutOfReasons)
{
    // Lines that start with the launcher's name followed by "note:" fill Installed and
    // WrittenLoudness, and are never failure text.
    MediaFacts facts;
    ConverterOutputParser parser(facts);
    const std::string text = "size=     258kB time=00:00:16.43 bitrate= 128.5kbits/s speed= 168x\n"
                             "videoenc.dll: note: written loudness -16.02 -1.31\n"
                             "videoenc.dll: note: installed 2049 123456 8000 1700000000 250\n";
    parser.BeginRun();
    parser.ParseConverterOutput(Stream::Err, text.data(), static_cast<int>(text.size()));
    parser.EndRun();
    EXPECT_EQ(parser.Installed().Device, 2049u);
    EXPECT_EQ(parser.Installed().Inode, 123456u);
    EXPECT_EQ(parser.Installed().Size, 8000u);
    EXPECT_EQ(parser.Installed().Seconds, 1700000000);
    EXPECT_EQ(parser.Installed().Nanoseconds, 250);
    // Whole is true here because both values of the written-loudness note were read.
    ASSERT_TRUE(parser.WrittenLoudness().Whole());
    EXPECT_DOUBLE_EQ(parser.WrittenLoudness().Integrated, -16.02);
    EXPECT_DOUBLE_EQ(parser.WrittenLoudness().TruePeak, -1.31);
    EXPECT_FALSE(parser.PartWithoutSound());
    EXPECT_EQ(parser.FailureText(), "") << "notes are no reasons";
    // A launcher line saying that the part holds no sound sets PartWithoutSound.
    const std::string empty = "videoenc.dll: the part holds no sound: the sound track ends at 3.0 s\n";
    parser.BeginRun();
    parser.ParseConverterOutput(Stream::Err, empty.data(), static_cast<int>(empty.size()));
    parser.EndRun();
    EXPECT_TRUE(parser.PartWithoutSound());
    // BeginRun cleared the earlier run's Installed and WrittenLoudness, and this run had no notes
    // to fill them again.
    EXPECT_EQ(parser.Installed().Inode, 0u) << "each run its own";
    EXPECT_FALSE(parser.WrittenLoudness().Whole());
}

// The EBU R128 filter's summary, from a real run; silence; one cut short.
TEST(ConverterOutputParser, TheLoudnessSummaryIsReadWhole)
{
    const std::string text =
        test::ReadFile(std::string(QUILLON_SOURCE_DIR) + "/tests/data/ffmpeg-5.1-measure-loudness.txt");
    MediaFacts facts;
    ConverterOutputParser parser(facts);
    // Runs one whole run over a report and returns the Loudness it produced. BeginRun at the start
    // of each call keeps an earlier run's values out.
    const auto read = [&](const std::string &report) {
        parser.BeginRun();
        parser.ParseConverterOutput(Stream::Err, report.data(), static_cast<int>(report.size()));
        parser.EndRun();
        return parser.Loudness();
    };
    const LoudnessMeasurement m = read(text);
    ASSERT_TRUE(m.Whole());
    EXPECT_DOUBLE_EQ(m.Integrated, -47.8);
    EXPECT_DOUBLE_EQ(m.Threshold, -57.8) << "the integrated loudness's threshold, not the range's";
    EXPECT_DOUBLE_EQ(m.Range, 0.0);
    EXPECT_DOUBLE_EQ(m.TruePeak, -43.7);
    // Silence measures "-inf": a whole measurement, of nothing to bring up.
    const std::string silent = "[Parsed_ebur128_0 @ 0x5] Summary:\n\n  Integrated loudness:\n    I:         -70.0 LUFS\n"
                               "    Threshold:   0.0 LUFS\n\n  Loudness range:\n    LRA:         0.0 LU\n"
                               "    Threshold:   0.0 LUFS\n\n  True peak:\n    Peak:       -inf dBFS\n";
    // "-inf" is read as a number below -1e9, and the measurement still counts as whole.
    EXPECT_TRUE(read(silent).Whole());
    EXPECT_LT(parser.Loudness().TruePeak, -1e9);
    EXPECT_FALSE(read(silent.substr(0, 90)).Whole()) << "a summary cut short";
    // Values are read only within a summary, so these lines without a Summary header give nothing.
    EXPECT_FALSE(read("    I:         -20.0 LUFS\n    Peak: 1.0 dBFS\n").Whole()) << "no summary at all";
}

TEST(ConverterOutputParser, RealExtractionOutputEndsAtItsLastPosition)
{
    const std::string text = test::ReadFile(std::string(QUILLON_SOURCE_DIR) + "/tests/data/ffmpeg-5.1-extract-mp3.txt");
    // The last progress line of a recorded extraction gives 100.0%, and the input's duration is
    // read from the same output.
    const Outcome o = parse({text});
    EXPECT_EQ(o.facts.Duration, 2);
    EXPECT_EQ(o.progress, "100.0%");
}

TEST(ConverterOutputParser, StreamsKeepTheirOwnUnfinishedLines)
{
    // Each stream keeps its own unfinished line. The Out chunk between the two Err halves neither
    // joins nor breaks the Err line, which then reads 00:00:07.1 as 7.
    MediaFacts facts;
    ConverterOutputParser parser(facts);
    parser.BeginRun();
    parser.ParseConverterOutput(Stream::Err, "  Durat", 7);
    parser.ParseConverterOutput(Stream::Out, "other text\n", 11);
    parser.ParseConverterOutput(Stream::Err, "ion: 00:00:07.1, start\n", 23);
    EXPECT_EQ(facts.Duration, 7);
}

TEST(ConverterOutputParser, AnUnendingLineIsCappedAndNothingIsLost)
{
    MediaFacts facts;
    ConverterOutputParser parser(facts);
    parser.BeginRun();
    const std::string block(4096, 'z');
    // The held line is capped, and the line end that follows still ends it, so the next line is
    // read whole.
    for (int i = 0; i < 40; ++i) // 160 KiB without a line end
        parser.ParseConverterOutput(Stream::Err, block.data(), static_cast<int>(block.size()));
    const std::string tail = "\nDuration: 00:00:09\n";
    parser.ParseConverterOutput(Stream::Err, tail.data(), static_cast<int>(tail.size()));
    EXPECT_EQ(facts.Duration, 9);
}

TEST(ConverterOutputParser, TheLastLineIsReadWhenTheRunEnds)
{
    // Until EndRun, a line without a line end is held and not read.
    MediaFacts facts;
    ConverterOutputParser parser(facts);
    parser.BeginRun();
    parser.ParseConverterOutput(Stream::Err, "Duration: 00:00:04", 18);
    EXPECT_EQ(facts.Duration, 0);
    parser.EndRun();
    EXPECT_EQ(facts.Duration, 4);
}

TEST(ConverterOutputParser, AFailureIsToldInTheConvertersLastWords)
{
    MediaFacts facts;
    ConverterOutputParser parser(facts);
    // Runs one run over the output and returns the failure text that the parser gathered from it.
    auto failureOf = [&](const std::string &output) {
        parser.BeginRun();
        parser.ParseConverterOutput(ConverterOutputParser::Stream::Err, output.data(), static_cast<int>(output.size()));
        parser.EndRun();
        return parser.FailureText();
    };
    // Ordinary report lines that give no reason: on its own, the banner yields "".
    const std::string banner = "ffmpeg version 5.1.9 Copyright (c) 2000-2026 the FFmpeg developers\n"
                               "  built with gcc 12 (Debian 12.2.0-14)\n"
                               "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'file:/v/a.mp4':\n"
                               "  Duration: 00:00:02.00, start: 0.000000, bitrate: 126 kb/s\n"
                               "  Stream #0:1[0x2](und): Audio: aac (LC), 44100 Hz, mono, fltp, 69 kb/s\n"
                               "Stream mapping:\n  Stream #0:1 -> #0:0 (aac (native) -> wmav2 (native))\n";
    // The converter's error lines are kept with the component name in brackets and without " @
    // 0x…". The closing "Conversion failed!" is left out, and the lines are joined with no
    // trailing line end.
    EXPECT_EQ(failureOf(banner + "[wmav2 @ 0x55d0c1f0] bitrate too low: got 16000, need 24000 or higher\n"
                                 "Error initializing output stream 0:0 -- Error while opening encoder\n"
                                 "Conversion failed!\n"),
              "[wmav2] bitrate too low: got 16000, need 24000 or higher\n"
              "Error initializing output stream 0:0 -- Error while opening encoder")
        << "the converter's words, without the address it names its parts by";
    // An encoder's note of what it does is no reason.
    EXPECT_EQ(failureOf(banner + "[flac @ 0x55d0c1f0] encoding as 24 bits-per-sample\n"
                                 "videoenc.dll: only 3.7 s of 10.0 s of sound could be read: the source is damaged\n"),
              "only 3.7 s of 10.0 s of sound could be read: the source is damaged");
    // The launcher's own verdict comes last and speaks without its name.
    EXPECT_EQ(failureOf(banner + "size=     258kB time=00:00:16.43 bitrate= 128.5kbits/s speed= 168x    \r"
                                 "video:0kB audio:257kB subtitle:0kB other streams:0kB global headers:0kB\n"
                                 "videoenc.dll: FFmpeg was ended by signal 9 (Killed)\n"),
              "FFmpeg was ended by signal 9 (Killed)");
    EXPECT_EQ(failureOf(banner), "");
    EXPECT_EQ(parser.LauncherFailure(), "");
    // A launcher line that is not a note sets LauncherFailure, without the launcher's name in
    // front.
    failureOf("videoenc.dll: cannot run FFmpeg (/x/ffmpeg): No such file or directory\n");
    EXPECT_EQ(parser.LauncherFailure(), "cannot run FFmpeg (/x/ffmpeg): No such file or directory");
    // BeginRun clears the previous run's LauncherFailure.
    parser.BeginRun();
    EXPECT_EQ(parser.LauncherFailure(), "") << "each run speaks for itself";
}

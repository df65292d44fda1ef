/*
 * Checks the audio extraction command builders and output naming against exact expected strings.
 * BuildExtractionCommandLine is run per format, for a chapter with a loudness filter, and with a
 * quote in the path. MakeAudioOptions, ChapterNameSuffix, LoudnessFilter, ConversionFilter and
 * OutputBaseName are checked on their own. The OutputNames fixture reserves names in a scratch
 * folder through ReserveOutputFile and gives each reservation up again, so every call sees the
 * folder only as the test left it.
 */
#include "extract/extraction_command.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QString>
#include <climits>

#include <filesystem>
#include <unistd.h>

using namespace quillon;
using namespace quillon::test;

namespace {

// One row of the format table: the format name, the mono flag and the whole line expected. The
// double blanks in the expected lines are part of what is compared.
struct CommandCase {
    const char *format;
    bool mono;
    const char *expected;
};

// Lets gtest print a failing case by its format instead of dumping the struct's bytes.
void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.format; }

class CommandLines : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLines, AreExactToTheBlank)
{
    const CommandCase &c = GetParam();
    // Every case uses one converter path, a source path with a blank, rate 44100 and bitrate 128,
    // and names the output after the format, so only the format and the mono flag vary.
    EXPECT_EQ(BuildExtractionCommandLine("/opt/q/videoenc.dll", "/v/a b.avi", c.format, "44100", "128", c.mono,
                                         "/out/a b." + std::string(c.format)),
              c.expected);
}

// The mono flag turns -ac 2 into -ac 1. 3GP writes -ac 1 with rate 8000 and bitrate 12200 though
// its mono flag is false. WMA and OGG put -ac before their codec. AIFF appends -write_id3v2 1.
// Each test is named by its format string.
INSTANTIATE_TEST_SUITE_P(
    Formats, CommandLines,
    ::testing::Values(
        CommandCase{"MP3", false,
                    "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -ac 2 -ar 44100 -ab 128000 \"/out/a b.MP3\""},
        CommandCase{"MP4", true,
                    "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -ac 1 -ar 44100 -ab 128000 \"/out/a b.MP4\""},
        CommandCase{"3GP", false,
                    "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -acodec libamr_nb  -ac 1 -ar 8000 -ab 12200  \"/out/a "
                    "b.3GP\""},
        CommandCase{
            "WMA", false,
            "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -ac 2  -acodec wmav2 -ar 44100 -ab 128000 \"/out/a b.WMA\""},
        CommandCase{"WAV", true,
                    "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -ac 1 -ar 44100 -ab 128000 \"/out/a b.WAV\""},
        CommandCase{"AU", false,
                    "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -ac 2 -ar 44100 -ab 128000 \"/out/a b.AU\""},
        CommandCase{
            "AIFF", false,
            "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -ac 2 -ar 44100 -ab 128000 -write_id3v2 1 \"/out/a b.AIFF\""},
        CommandCase{
            "OGG", true,
            "/opt/q/videoenc.dll -vn  -i \"/v/a b.avi\"  -ac 1  -acodec vorbis -ar 44100 -ab 128000 \"/out/a b.OGG\""}),
    [](const ::testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.format); });

} // namespace

TEST(AudioOptions, FollowTheFormatTable)
{
    // The bitrate is given in kilobits and gets three zeros: 64 becomes -ab 64000. WMA and OGG put
    // their codec first.
    EXPECT_EQ(MakeAudioOptions("WMA", "22050", "64"), " -acodec wmav2 -ar 22050 -ab 64000");
    EXPECT_EQ(MakeAudioOptions("OGG", "11025", "16"), " -acodec vorbis -ar 11025 -ab 16000");
    // 3GP ignores the 44100 and 320 given and writes mono at 8000 Hz and 12200 bit/s.
    EXPECT_EQ(MakeAudioOptions("3GP", "44100", "320"), " -acodec libamr_nb  -ac 1 -ar 8000 -ab 12200 ");
    // AIFF and an unknown format name get no codec and no leading blank.
    EXPECT_EQ(MakeAudioOptions("AIFF", "44100", "320"), "-ar 44100 -ab 320000");
    EXPECT_EQ(MakeAudioOptions("anything", "44100", "320"), "-ar 44100 -ab 320000");
    // The source's own rate, when the probe did not tell it: no -ar at all.
    EXPECT_EQ(MakeAudioOptions("FLAC", "", "320"), " -acodec flac");
    // WMA keeps its codec and bitrate when only the rate is empty.
    EXPECT_EQ(MakeAudioOptions("WMA", "", "64"), " -acodec wmav2 -ab 64000");
    EXPECT_EQ(MakeAudioOptions("MP3", "", "128"), "-ab 128000");
    // An empty bitrate drops -ab the same way an empty rate drops -ar.
    EXPECT_EQ(MakeAudioOptions("FLAC", "22050", ""), " -acodec flac -ar 22050");
    // OPUS sets 48000 Hz even when the rate is empty.
    EXPECT_EQ(MakeAudioOptions("OPUS", "", "96"), " -acodec opus -ar 48000 -ab 96000");
}

TEST(ChapterNameSuffix, NumbersAndSafeTitles)
{
    // Each row gives a title, the chapter's number, the count of chapters and the suffix expected.
    struct Case {
        std::string title;
        int number, count;
        std::string suffix;
    };
    const std::vector<Case> cases = {
        {"Intro", 1, 3, " - 01 - Intro"},
        {"", 2, 3, " - 02"},
        {"A/B: \"live\" <1>|?*\\", 3, 3, " - 03 - A B live 1"},
        {" ..hidden. ", 4, 120, " - 004 - hidden"},
        {"tab\there\nnewline", 5, 9, " - 05 - tab here newline"},
        {std::string(85, 'x') + "\xc3\xa9", 6, 9, " - 06 - " + std::string(80, 'x')},
    };
    for (const Case &c : cases) {
        ExtractionPart part;
        part.Title = c.title;
        part.Number = c.number;
        part.Count = c.count;
        EXPECT_EQ(ChapterNameSuffix(part), c.suffix) << c.title;
    }
}

TEST(ExtractionCommand, AChapterSeeksIntoTheSourceAndIsTagged)
{
    // The last three fields are the title, number and count. The first field appears as -ss and is
    // left out when 0; the second appears as -t. Both are printed with six decimals.
    const ExtractionPart first{0, 1.5, "Intro", 1, 3}, second{1.5, 2.25, "", 2, 3};
    // A chapter adds -map_chapters -1 and clears the stream's DURATION tag. It tags the title only
    // when there is one, then the track as number/count, all before the format's own options.
    EXPECT_EQ(BuildExtractionCommandLine("/q/videoenc.dll", "/v/a.mkv", "WAV", "44100", "128", false, "/o/a.WAV",
                                         nullptr, false, &first),
              "/q/videoenc.dll -vn -t 1.500000  -i \"/v/a.mkv\" -map_chapters -1 -metadata:s:a:0 DURATION= "
              "-metadata \"title=Intro\" -metadata \"track=1/3\"  -ac 2 -ar 44100 -ab 128000 \"/o/a.WAV\"");
    // A WrittenCheck puts its two values ahead of -vn as -quillon_peak_ceiling and
    // -quillon_loudness_target. The filter string is passed quoted to -af after the tags.
    EXPECT_EQ(BuildExtractionCommandLine("/q/videoenc.dll", "/v/a.mkv", "MP3", "44100", "128", false, "/o/a.MP3",
                                         nullptr, false, &second, "volume=3.00dB", WrittenCheck{-1.0, -16.0}),
              "/q/videoenc.dll -quillon_peak_ceiling -1.0 -quillon_loudness_target -16.0 -vn -ss 1.500000 -t 2.250000  "
              "-i \"/v/a.mkv\" -map_chapters -1 -metadata:s:a:0 DURATION= -metadata \"track=2/3\" "
              "-af \"volume=3.00dB\"  -ac 2 -ar 44100 -ab 128000 \"/o/a.MP3\"");
}

TEST(LoudnessFilter, OneGainWhereThePeaksAllowItALimiterWhereNotNoneForSilence)
{
    // Only Integrated, TruePeak and Seen are changed below. The gain is target minus integrated:
    // -16 - (-30.5) = 14.50 dB, and the peak of -20.25 lifted by 14.5 ends at -5.75.
    LoudnessMeasurement m{-30.5, -40.6, 3.1, -20.25, 0xF};
    EXPECT_EQ(LoudnessFilter(m, -16), "volume=14.50dB") << "the peak stays at -5.75 dBTP";
    m.TruePeak = -12.25; // one gain would lift it to +2.25 dBTP: the limiter holds it a dB under the ceiling
    // 0.7943 is 10^(-2/20), a linear limit of -2 dB.
    EXPECT_EQ(LoudnessFilter(m, -16), "volume=14.50dB,alimiter=limit=0.7943:attack=5:release=50:level=false");
    m.Integrated = -8;
    // -23 - (-8) gives the -15 dB cut.
    EXPECT_EQ(LoudnessFilter(m, -23), "volume=-15.00dB") << "bringing it down never lifts a peak";
    m.Integrated = -70;
    EXPECT_EQ(LoudnessFilter(m, -16), "") << "silence: all of it under the gate";
    m.Integrated = -20;
    m.Seen = 0x7;
    EXPECT_EQ(LoudnessFilter(m, -16), "") << "a summary cut short";
}

// The gain is applied where it was measured: after the conversion to the
// channels and rate the format writes.
TEST(LoudnessFilter, MeasuredAfterTheConversionToWhatIsWritten)
{
    // The format's rate and layout are written out. 3GP is forced to 8000 Hz mono as in
    // MakeAudioOptions, OPUS to 48000 Hz, and the mono flag picks mono over stereo.
    EXPECT_EQ(ConversionFilter("MP3", "44100", false), "aformat=sample_rates=44100:channel_layouts=stereo");
    EXPECT_EQ(ConversionFilter("3GP", "44100", false), "aformat=sample_rates=8000:channel_layouts=mono");
    EXPECT_EQ(ConversionFilter("OPUS", "", true), "aformat=sample_rates=48000:channel_layouts=mono");
    // The conversion filter is chained in front of ebur128 with true peaks and a verbose frame
    // log. The output goes to the null muxer, so only the measurement is produced.
    EXPECT_EQ(BuildLoudnessCommandLine("/q/videoenc.dll", "/v/a.mkv", nullptr, nullptr,
                                       ConversionFilter("WAV", "22050", false)),
              "/q/videoenc.dll -vn -i \"/v/a.mkv\" -af "
              "aformat=sample_rates=22050:channel_layouts=stereo,ebur128=peak=true:framelog=verbose -f null -");
}

TEST(AudioOptions, AQuoteInAPathCannotOpenAnOption)
{
    // The source path carries a quote followed by -y. Each inner quote is escaped with a
    // backslash, so the whole path stays one quoted argument.
    const std::string line =
        BuildExtractionCommandLine("/q/videoenc.dll", "/v/x\" -y \"z.avi", "MP3", "44100", "128", false, "/out/x.MP3");
    EXPECT_EQ(line, "/q/videoenc.dll -vn  -i \"/v/x\\\" -y \\\"z.avi\"  -ac 2 -ar 44100 -ab 128000 \"/out/x.MP3\"");
}

TEST(OutputBaseName, NamesAfterTheSourceOrTheIndex)
{
    // Only the last extension is cut, so holiday.part1 keeps its inner dot.
    EXPECT_EQ(OutputBaseName("/v/holiday.part1.avi", 0, 4), "holiday.part1");
    EXPECT_EQ(OutputBaseName("/v/archive.tar.avi", 2, 4), "archive.tar"); // any value but 1 names by source
    // A dot in a folder name is no extension: noext stays whole.
    EXPECT_EQ(OutputBaseName("/v.d/noext", 0, 0), "noext");
    // Naming method 1 names by the index passed last, here 7, whatever the source.
    EXPECT_EQ(OutputBaseName("/v/a.avi", 1, 7), "7");
}

class OutputNames : public ::testing::Test {
protected:
    ScratchDir dir;
    OutputOptions options;
    void SetUp() override
    {
        // The trailing slash matters because file names are appended straight to OutputDir, as the
        // error text in the last test shows.
        options.OutputDir = dir.path().string() + "/";
        options.FormatIndex = 0; // MP3
    }
    // Reserves a name and gives the reservation up again, so that each call
    // sees the folder as the test left it.
    std::string name(const std::string &source, int index = 0, std::vector<std::string> sources = {})
    {
        // Reserving creates a claim in the folder, and any non-empty Error fails the test. Release
        // below gives the claim up before the next call.
        ReservedOutput out = ReserveOutputFile(source, options, index, sources);
        EXPECT_EQ(out.Error, "");
        const std::string path = out.Name.Path();
        out.Name.Release();
        return std::filesystem::path(path).filename().string();
    }
};

TEST_F(OutputNames, NumbersUntilTheNameIsFree)
{
    EXPECT_EQ(name("/v/a.avi"), "a.MP3");
    WriteFile(dir.file("a.MP3"), "x");
    // A taken name gets (n) before the extension, counting from 1.
    EXPECT_EQ(name("/v/a.avi"), "a(1).MP3");
    WriteFile(dir.file("a(1).MP3"), "x");
    EXPECT_EQ(name("/v/a.avi"), "a(2).MP3");
    std::filesystem::create_directory(dir.file("a(2).MP3"));           // a directory takes the name too
    std::filesystem::create_symlink("/nowhere", dir.file("a(3).MP3")); // and so does a dangling link
    // Numbers 2 and 3 are taken by a folder and a link that leads nowhere, so the next free number
    // is 4.
    EXPECT_EQ(name("/v/a.avi"), "a(4).MP3");
}

TEST_F(OutputNames, OverwriteKeepsTheOldFileUntilTheNewOneIsWhole)
{
    WriteFile(dir.file("a.MP3"), "x");
    options.OverwriteExisting = true;
    ReservedOutput out = ReserveOutputFile("/v/a.avi", options, 0, {});
    // With overwrite the existing name is handed back as it is, and the old content stays in
    // place.
    EXPECT_EQ(std::filesystem::path(out.Name.Path()).filename(), "a.MP3");
    EXPECT_EQ(ReadFile(out.Name.Path()), "x") << "the converter replaces it when it has succeeded";
    // Before() records the existing file's inode, which is not zero here.
    EXPECT_NE(out.Name.Before().Inode, 0u);
    // A live run's claim is not taken over.
    EXPECT_EQ(name("/v/a.avi"), "a(1).MP3");
    // One whose run ended is free again.
    out.Name.Release();
    EXPECT_EQ(name("/v/a.avi"), "a.MP3");
    // Without overwrite a user's own empty file keeps its name.
    options.OverwriteExisting = false;
    WriteFile(dir.file("b.MP3"), "");
    EXPECT_EQ(name("/v/b.avi"), "b(1).MP3");
    EXPECT_TRUE(std::filesystem::exists(dir.file("b.MP3")));
}

TEST_F(OutputNames, ANameTooLongForTheFolderIsCutKeepingNumberAndExtension)
{
    // 235 a's, the two bytes of é and 100 b's make a 337-byte base. It is cut so that the name
    // plus .quillon-claim. still fits NAME_MAX.
    const std::string base = std::string(235, 'a') + "\xc3\xa9" + std::string(100, 'b'); // é across the cut
    const std::string first = name("/v/" + base + ".avi");
    EXPECT_LE(first.size() + std::string(".quillon-claim.").size(), size_t(NAME_MAX));
    EXPECT_EQ(first.substr(first.size() - 4), ".MP3");
    WriteFile(dir.file(first), "x");
    const std::string second = name("/v/" + base + ".avi");
    // The number survives the cut: the second name still ends in (1).MP3.
    EXPECT_EQ(second.substr(second.size() - 7), "(1).MP3");
    // QString::fromUtf8 replaces a broken sequence, so the round trip matches only when the cut
    // fell between characters.
    EXPECT_TRUE(QString::fromUtf8(second.c_str()).toUtf8().toStdString() == second) << "no character cut in two";
}

TEST_F(OutputNames, NumberedNamesUseTheIndex)
{
    options.NamingMethod = 1;
    // With naming by index the source name plays no part: indexes 0 and 2 give 0.MP3 and 2.MP3,
    // and a taken 0.MP3 is numbered like any other name.
    EXPECT_EQ(name("/v/a.avi", 0), "0.MP3");
    EXPECT_EQ(name("/v/b.avi", 2), "2.MP3");
    WriteFile(dir.file("0.MP3"), "x");
    EXPECT_EQ(name("/v/a.avi", 0), "0(1).MP3");
}

TEST_F(OutputNames, ASourceIsNeverTheOutputEvenWithOverwrite)
{
    const std::string source = dir.file("song.MP3");
    WriteFile(source, "the user's own file");
    options.OverwriteExisting = true;
    // Reached through another spelling of the same file.
    std::filesystem::create_symlink(source, dir.file("link.mp3"));
    // The source is also listed through a symlink. The plain output name song.MP3 is the source
    // file itself, so even with overwrite it is numbered and the source's content stays.
    EXPECT_EQ(name(source, 0, {dir.file("link.mp3")}), "song(1).MP3");
    EXPECT_EQ(ReadFile(source), "the user's own file");
}

TEST_F(OutputNames, NeverOneThatLooksLikeATemporaryFile)
{
    // This base is numbered even in an empty folder, where any other base would get its plain
    // name.
    EXPECT_EQ(name("/v/.x.quillon-abcdef.mp4"), ".x.quillon-abcdef(1).MP3");
}

TEST_F(OutputNames, AClaimedNameIsNotGivenTwice)
{
    // Two runs into one folder with sources of the same name.
    ReservedOutput first = ReserveOutputFile("/v/talk.avi", options, 0, {});
    // The first claim is still held, so the second source with the same base gets talk(1).MP3.
    ReservedOutput second = ReserveOutputFile("/w/talk.mp4", options, 0, {});
    const std::string firstPath = first.Name.Path(), secondPath = second.Name.Path();
    EXPECT_EQ(std::filesystem::path(firstPath).filename(), "talk.MP3");
    EXPECT_EQ(std::filesystem::path(secondPath).filename(), "talk(1).MP3");
    // Giving a claim up leaves the output that was made under it.
    WriteFile(secondPath, "sound");
    first.Name.Release();
    second.Name.Release();
    // Nothing was written under the first claim, so releasing it leaves no file.
    EXPECT_FALSE(std::filesystem::exists(firstPath));
    EXPECT_EQ(ReadFile(secondPath), "sound");
    // Only talk(1).MP3 remains in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no claim left";
}

TEST_F(OutputNames, AFolderThatRefusesSaysWhy)
{
    options.OutputDir = dir.file("gone") + "/";
    // A missing folder is reported with the folder's path exactly as given.
    EXPECT_EQ(ReserveOutputFile("/v/a.avi", options, 0, {}).Error,
              "The output folder does not exist: " + options.OutputDir);
    // Root is not stopped by the folder's permissions, so the check below could not fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    std::filesystem::create_directory(dir.file("ro"));
    // Read and search only, with no write permission, so creating the claimed file fails.
    std::filesystem::permissions(dir.file("ro"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    options.OutputDir = dir.file("ro") + "/";
    // The message names the full path and the system's reason.
    EXPECT_EQ(ReserveOutputFile("/v/a.avi", options, 0, {}).Error,
              "Cannot create the output file " + options.OutputDir + "a.MP3: Permission denied");
}

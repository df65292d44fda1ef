/*
 * Exercises SettingsStore against an INI file in a scratch folder: how each key under [Common] is
 * read, clamped or rejected into OutputOptions, how SaveSettings writes keys back in a fixed order
 * with CRLF endings, and how the output folder falls back to the documents folder. The fixture
 * writes the given text to the INI file, builds a store whose documents callback returns either a
 * real folder or nothing, and loads into a fresh OutputOptions. Later tests cover other sections
 * kept on rewrite, a failed write, folder creation and file permissions, loudness and chapter
 * keys, theme values, and ParseProfileInteger's integer syntax.
 */
#include "app/settings_store.h"
#include "platform/private_profile.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using namespace quillon;
using namespace quillon::test;

namespace {

// Each test gets its own scratch folder, so files written by one test never reach another.
class Settings : public ::testing::Test {
protected:
    // Declared before ini and documents, because members are initialised in declaration order and
    // both of those call dir.file.
    ScratchDir dir;
    // The settings file is not created here; it exists only once a test writes or saves it.
    std::string ini = dir.file("strings.ini");
    std::string documents = dir.file("Documents");
    // The Documents folder is made real so that it can serve as the fallback output folder in
    // OutputDirectoryRules.
    void SetUp() override { std::filesystem::create_directory(documents); }
    // With documentsKnown false the callback yields nullopt, which is the case where
    // GetDocumentsFolder throws (see UnknownDocumentsFolderEndsTheReadingThere).
    SettingsStore store(bool documentsKnown = true)
    {
        // The lambda captures this and the flag by value, so each store built here reads the
        // fixture's current documents path.
        return SettingsStore(ini, [this, documentsKnown]() -> std::optional<std::string> {
            return documentsKnown ? std::optional<std::string>(documents) : std::nullopt;
        });
    }
    // Empty content writes nothing, so the file read is whatever the test left there: in
    // ValuesAreWrittenBackInTheirStoredForms, load("") reads back the file just saved.
    OutputOptions load(const std::string &content, bool documentsKnown = true)
    {
        if (!content.empty())
            WriteFile(ini, content);
        // A default-constructed OutputOptions has indices of -1 and Simultaneous 1, as
        // WritingKeepsOtherSectionsAndUpdatesKeysInPlace shows; it is LoadSettings that supplies
        // the 0 defaults seen below.
        OutputOptions o;
        store(documentsKnown).LoadSettings(o);
        return o;
    }
};

} // namespace

// With no file, every index reads as 0 and the output folder becomes the documents folder plus
// "/". Saving then writes all eleven base keys in one order; no loudness or chapter keys are
// written.
TEST_F(Settings, NoFileGivesTheDefaultsAndExitWritesEveryKeyInOrder)
{
    OutputOptions o = load("");
    EXPECT_EQ(o.FormatIndex, 0);
    EXPECT_EQ(o.SampleRateIndex, 0);
    EXPECT_EQ(o.BitRateIndex, 0);
    EXPECT_FALSE(o.Mono);
    EXPECT_EQ(o.NamingMethod, 0);
    EXPECT_FALSE(o.OverwriteExisting);
    EXPECT_EQ(o.OutputDir, documents + "/");
    EXPECT_EQ(o.Simultaneous, DefaultSimultaneousExtractions());
    store().SaveSettings(o);
    EXPECT_EQ(ReadFile(ini), "[Common]\r\nnNaming=0\r\nbOverWrite=0\r\nstrOutputDir=" + documents +
                                 "/\r\ncbAudioSampleRate=0\r\ncbAudioBitRate=0\r\ncbFileFormat=0\r\nckMono=0\r\n"
                                 "nSimultaneous=" +
                                 std::to_string(DefaultSimultaneousExtractions()) +
                                 "\r\nstrTrack=\r\nbKeepDates=1\r\n");
}

// "ENG" is lowered to "eng" and "all" is kept, while "first", an empty value, a value with a
// space, and one with punctuation all read as an empty track choice.
TEST_F(Settings, TrackChoiceAndDatesAreReadAsTheyCanBeUsed)
{
    const std::pair<const char *, const char *> tracks[] = {{"all", "all"}, {"ENG", "eng"}, {"first", ""},
                                                            {"", ""},       {"en g", ""},   {"x;rm -rf", ""}};
    for (const auto &[stored, expected] : tracks)
        EXPECT_EQ(load(std::string("[Common]\r\nstrTrack=") + stored + "\r\n").Track, expected) << stored;
    // KeepDates is true when the key is absent, and only an explicit 0 turns it off.
    EXPECT_TRUE(load("").KeepDates);
    EXPECT_FALSE(load("[Common]\r\nbKeepDates=0\r\n").KeepDates);
}

TEST_F(Settings, SimultaneousExtractionsAreReadWithinTheirRange)
{
    // Values below 1 become 1, and 99 is cut to MaxSimultaneousExtractions.
    const std::pair<const char *, int> cases[] = {{"3", 3}, {"0", 1}, {"-2", 1}, {"99", MaxSimultaneousExtractions}};
    for (const auto &[stored, expected] : cases)
        EXPECT_EQ(load(std::string("[Common]\r\nnSimultaneous=") + stored + "\r\n").Simultaneous, expected) << stored;
    EXPECT_GE(DefaultSimultaneousExtractions(), 1);
    EXPECT_LE(DefaultSimultaneousExtractions(), 8);
}

// One stored INI body and the five values LoadSettings should produce from it.
struct ValueCase {
    const char *stored;
    int naming, format, bitRate;
    bool mono, overwrite;
};

class SettingsValues : public Settings, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValues, FollowTheReadingRules)
{
    const ValueCase &c = GetParam();
    // c.stored may hold several keys, each ending in CRLF, placed under a single [Common] header.
    const OutputOptions o = load(std::string("[Common]\r\n") + c.stored);
    EXPECT_EQ(o.NamingMethod, c.naming);
    EXPECT_EQ(o.FormatIndex, c.format);
    EXPECT_EQ(o.BitRateIndex, c.bitRate);
    EXPECT_EQ(o.Mono, c.mono);
    EXPECT_EQ(o.OverwriteExisting, c.overwrite);
}

// nNaming is clamped to 0..2 and a non-number gives 0. Any nonzero boolean is true. An
// out-of-range format gives -1, meaning no selection, but an unparsable one like "3x" gives the
// default 0. Hex in 0x or $ form is accepted, and key names match case-insensitively with spaces
// trimmed.
INSTANTIATE_TEST_SUITE_P(Table, SettingsValues,
                         ::testing::Values(ValueCase{"nNaming=5\r\n", 2, 0, 0, false, false},
                                           ValueCase{"nNaming=-3\r\n", 0, 0, 0, false, false},
                                           ValueCase{"nNaming=abc\r\n", 0, 0, 0, false, false},
                                           ValueCase{"nNaming=1\r\n", 1, 0, 0, false, false},
                                           ValueCase{"bOverWrite=7\r\nckMono=2\r\n", 0, 0, 0, true, true},
                                           ValueCase{"cbFileFormat=99\r\n", 0, -1, 0, false, false},
                                           ValueCase{"cbFileFormat=-1\r\n", 0, -1, 0, false, false},
                                           ValueCase{"cbAudioBitRate=0x7\r\n", 0, 0, 7, false, false},
                                           ValueCase{"cbAudioBitRate=$C\r\n", 0, 0, 12, false, false},
                                           ValueCase{"CBFILEFORMAT = 3 \r\n", 0, 3, 0, false, false},
                                           ValueCase{"cbFileFormat=3x\r\n", 0, 0, 0, false, false}));

// Booleans are not all written back the same way: a true bOverWrite is stored as "-1" but a true
// ckMono as "1". The out-of-range format is stored as -1.
TEST_F(Settings, ValuesAreWrittenBackInTheirStoredForms)
{
    OutputOptions o = load("[Common]\r\nbOverWrite=7\r\nckMono=2\r\ncbFileFormat=99\r\n");
    store().SaveSettings(o);
    const PrivateProfile profile(ini);
    EXPECT_EQ(profile.ReadString("Common", "bOverWrite"), "-1");
    EXPECT_EQ(profile.ReadString("Common", "ckMono"), "1");
    EXPECT_EQ(profile.ReadString("Common", "cbFileFormat"), "-1");
    // Here load("") rereads the file saved above, so -1 survives a restart as "no selection"
    // instead of turning back into 0.
    EXPECT_EQ(load("").FormatIndex, -1); // and the next start again shows no selection
}

// Loudness and chapters: absent from a file that never used them, kept once
// set (off again included); a target that is no loudness keeps the default.
TEST_F(Settings, SoundOptionsAreKeptOnceUsed)
{
    // A file that never named Normalize loads it as false, and saving it again still writes no
    // Normalize key.
    OutputOptions o = load("[Common]\r\ncbFileFormat=10\r\n");
    EXPECT_EQ(o.FormatIndex, OpusFormat);
    EXPECT_FALSE(o.Normalize);
    store().SaveSettings(o);
    EXPECT_EQ(ReadFile(ini).find("Normalize"), std::string::npos);

    // After the options are turned on, the save writes their keys, and the reload below reads them
    // back.
    o.Normalize = o.SplitChapters = true;
    o.LoudnessTarget = -23.5;
    SettingsStore kept = store();
    kept.SaveSettings(o);
    o = load("");
    EXPECT_TRUE(o.Normalize);
    EXPECT_TRUE(o.SplitChapters);
    EXPECT_EQ(o.LoudnessTarget, -23.5);
    // This store loaded the file that has the keys, so saving them as off writes "0" instead of
    // leaving the keys out.
    SettingsStore again = store();
    again.LoadSettings(o);
    o.Normalize = o.SplitChapters = false;
    o.LoudnessTarget = DefaultLoudnessTarget;
    again.SaveSettings(o);
    const PrivateProfile profile(ini);
    EXPECT_EQ(profile.ReadString("Common", "bNormalize"), "0") << "turned off, and said so";
    EXPECT_EQ(profile.ReadString("Common", "bSplitChapters"), "0");
    // Each of these strings is rejected as a loudness target, and DefaultLoudnessTarget stays in
    // place.
    for (const char *bad : {"-3", "nan", "-1e1", "", "-16x"})
        EXPECT_EQ(load(std::string("[Common]\r\nstrLoudnessTarget=") + bad + "\r\n").LoudnessTarget,
                  DefaultLoudnessTarget)
            << bad;
}

// An existing folder gets one trailing "/" whether or not it was stored with one; a missing folder
// or an empty value falls back to the documents folder.
TEST_F(Settings, OutputDirectoryRules)
{
    const std::string existing = dir.file("out");
    std::filesystem::create_directory(existing);
    EXPECT_EQ(load("[Common]\r\nstrOutputDir=" + existing + "\r\n").OutputDir, existing + "/");
    EXPECT_EQ(load("[Common]\r\nstrOutputDir=" + existing + "/\r\n").OutputDir, existing + "/");
    EXPECT_EQ(load("[Common]\r\nstrOutputDir=" + dir.file("gone") + "\r\n").OutputDir, documents + "/");
    EXPECT_EQ(load("[Common]\r\nstrOutputDir=\r\n").OutputDir, documents + "/");
}

// Keys stored after strOutputDir in the file (overwrite and format) are still read, but OutputDir
// stays empty because the documents lookup throws while it is being resolved.
TEST_F(Settings, UnknownDocumentsFolderEndsTheReadingThere)
{
    OutputOptions o = load("[Common]\r\nstrOutputDir=/tmp\r\nbOverWrite=1\r\ncbFileFormat=2\r\n", false);
    EXPECT_EQ(o.FormatIndex, 2);
    EXPECT_TRUE(o.OverwriteExisting);
    EXPECT_EQ(o.OutputDir, ""); // not read: the error ended the reading
    // Each store(false) builds a new store, and its documents lookup throws a std::exception
    // carrying the message checked below.
    EXPECT_THROW(store(false).GetDocumentsFolder(), std::exception);
    try {
        store(false).GetDocumentsFolder();
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Could not find your default documents folder");
    }
}

// The [common] section matches case-insensitively. ckMono is updated where it stands, the unknown
// extra key is kept, the missing keys go after the section's last key and before its blank line,
// and the comment and other sections are left byte for byte.
TEST_F(Settings, WritingKeepsOtherSectionsAndUpdatesKeysInPlace)
{
    WriteFile(ini,
              "; comment\r\n[Other]\r\nnNaming=9\r\n\r\n[common]\r\nckMono=1\r\nextra=keep\r\n\r\n[Tail]\r\nx=1\r\n");
    OutputOptions o;
    o.OutputDir = "/music/";
    store().SaveSettings(o);
    EXPECT_EQ(ReadFile(ini),
              "; comment\r\n[Other]\r\nnNaming=9\r\n\r\n[common]\r\nckMono=0\r\nextra=keep\r\n"
              "nNaming=0\r\nbOverWrite=0\r\nstrOutputDir=/music/\r\ncbAudioSampleRate=-1\r\n"
              "cbAudioBitRate=-1\r\ncbFileFormat=-1\r\nnSimultaneous=1\r\nstrTrack=\r\nbKeepDates=1\r\n\r\n"
              "[Tail]\r\nx=1\r\n");
}

// The file's folder does not exist, so the write fails; SaveSettings does not throw and does not
// create any part of the path.
TEST_F(Settings, AFailedWriteIsSwallowedAndChangesNothing)
{
    SettingsStore broken(dir.file("no/such/dir/strings.ini"), [] { return std::optional<std::string>("/tmp"); });
    OutputOptions o;
    broken.SaveSettings(o); // no throw
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

// Spaces are trimmed, and 0x, 0X and $ introduce hex. A prefix with no digits, a fraction, or a
// decimal beyond 32 bits gives nullopt, while $FFFFFFFF is taken as a 32-bit pattern and gives -1.
TEST(ProfileInteger, Rules)
{
    EXPECT_EQ(ParseProfileInteger("12"), 12);
    EXPECT_EQ(ParseProfileInteger(" -12 "), -12);
    EXPECT_EQ(ParseProfileInteger("0x1F"), 31);
    EXPECT_EQ(ParseProfileInteger("0X1f"), 31);
    EXPECT_EQ(ParseProfileInteger("$ff"), 255);
    EXPECT_EQ(ParseProfileInteger("0x"), std::nullopt); // not longer than two characters
    EXPECT_EQ(ParseProfileInteger("$"), std::nullopt);
    EXPECT_EQ(ParseProfileInteger(""), std::nullopt);
    EXPECT_EQ(ParseProfileInteger("1.5"), std::nullopt);
    EXPECT_EQ(ParseProfileInteger("99999999999"), std::nullopt);
    EXPECT_EQ(ParseProfileInteger("$FFFFFFFF"), -1);
}

// This store has no documents callback. With MakesItsFolder set, SaveSettings creates the missing
// config/quillon folders, and the last of them gets owner-only permissions (0700).
TEST_F(Settings, TheSettingsFolderIsMadeWhenMissing)
{
    const std::string nested =
        (std::filesystem::path(ini).parent_path() / "config" / "quillon" / "strings.ini").string();
    SettingsStore store(nested);
    store.MakesItsFolder = true;
    store.SaveSettings(OutputOptions{});
    EXPECT_TRUE(std::filesystem::exists(nested));
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(fs::path(nested).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// The settings file rewritten keeps the permissions the user gave it.
TEST_F(Settings, ARewriteKeepsTheFilesPermissions)
{
    OutputOptions options = load("");
    store().SaveSettings(options);
    // The mode is changed only after the first save created the file, so the second save is a
    // rewrite of a file that already exists.
    ASSERT_EQ(::chmod(ini.c_str(), 0644), 0);
    options.Mono = !options.Mono;
    store().SaveSettings(options);
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A theme file's size chosen alone (its colour scheme the first) is kept.
TEST_F(Settings, AThemeSizeChosenAloneIsKept)
{
    OutputOptions options = load("");
    SettingsStore first = store();
    first.LoadSettings(options);
    first.Theme = 3;
    first.ThemeFile = "/themes/a.msstyles";
    first.ThemeSize = 1;
    first.SaveSettings(options);
    SettingsStore again = store();
    again.LoadSettings(options);
    EXPECT_EQ(again.ThemeColor, 0);
    EXPECT_EQ(again.ThemeSize, 1);
}

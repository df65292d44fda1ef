#include "batch/done_records.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

// A source is known by its name and its bytes: a copy elsewhere is the same
// source, a recording of another day under the same name is not.
TEST(DoneRecords, ASourceIsKnownByWhatItIsNotWhereItLies)
{
    ScratchDir a, b, c;
    std::string bytes(300 * 1024, 'x');
    for (size_t i = 0; i < bytes.size(); i += 4096)
        bytes[i] = static_cast<char>(i / 4096);
    WriteFile(a.file("IMG_0001.MOV"), bytes);
    WriteFile(b.file("IMG_0001.MOV"), bytes); // the same file, reached elsewhere
    std::string other = bytes;
    other[150 * 1024] = '!'; // another recording: differs in its middle
    WriteFile(c.file("IMG_0001.MOV"), other);
    WriteFile(c.file("IMG_0002.MOV"), bytes); // the same bytes under another name
    const std::string fingerprint = SourceFingerprint(a.file("IMG_0001.MOV"));
    ASSERT_FALSE(fingerprint.empty());
    EXPECT_EQ(SourceFingerprint(b.file("IMG_0001.MOV")), fingerprint);
    EXPECT_NE(SourceFingerprint(c.file("IMG_0001.MOV")), fingerprint);
    EXPECT_NE(SourceFingerprint(c.file("IMG_0002.MOV")), fingerprint);
    EXPECT_EQ(SourceFingerprint(a.file("missing.MOV")), "");
    EXPECT_NE(DoneRecords::KeyOf(fingerprint, ""), DoneRecords::KeyOf(fingerprint, " - 01 - One"));
}

// Records are appended and read back: the last of a key or a name counts,
// whatever another run appended meanwhile; a file that changed is told.
TEST(DoneRecords, TheLastRecordOfAKeyOrANameCounts)
{
    ScratchDir out;
    WriteFile(out.file("talk.MP3"), "first");
    DoneRecords mine, theirs;
    ASSERT_TRUE(mine.Record(out.file("talk.MP3"), "key-a", 12.5, "MP3 44100 Hz 128 kbit/s stereo"));
    // Another run (another host) reads what this one wrote, and adds its own.
    const auto found = theirs.Find(out.path().string(), "key-a");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Output, "talk.MP3");
    EXPECT_EQ(found->Size, 5);
    EXPECT_DOUBLE_EQ(found->Length, 12.5);
    EXPECT_EQ(found->Options, "MP3 44100 Hz 128 kbit/s stereo");
    EXPECT_TRUE(DoneRecords::Unchanged(out.path().string(), *found));
    EXPECT_EQ(theirs.OwnerOf(out.path().string(), "TALK.mp3"), "key-a") << "any spelling of the name";
    WriteFile(out.file("odd\tname\n.MP3"), "second");
    ASSERT_TRUE(theirs.Record(out.file("odd\tname\n.MP3"), "key-b", 3, "FLAC\t%"));
    EXPECT_EQ(mine.Find(out.path().string(), "key-b")->Output, "odd\tname\n.MP3");
    EXPECT_EQ(mine.Find(out.path().string(), "key-b")->Options, "FLAC\t%");
    // The name taken over by another source's output: it is that one's now.
    WriteFile(out.file("talk.MP3"), "replaced");
    ASSERT_TRUE(theirs.Record(out.file("talk.MP3"), "key-c", 1, ""));
    EXPECT_EQ(mine.OwnerOf(out.path().string(), "talk.MP3"), "key-c");
    EXPECT_FALSE(DoneRecords::Unchanged(out.path().string(), *found)) << "its size and time moved";
    // A line being written (no end yet) and lines of another kind are passed over.
    std::string text = ReadFile(out.file(DoneRecords::FileName));
    WriteFile(out.file(DoneRecords::FileName), text + "garbage\n2\tkey-d\tx\t1\t1\t1\t1\t\n1\tkey-e\tcut");
    DoneRecords fresh;
    EXPECT_TRUE(fresh.Find(out.path().string(), "key-b").has_value());
    EXPECT_FALSE(fresh.Find(out.path().string(), "key-d").has_value());
    EXPECT_FALSE(fresh.Find(out.path().string(), "key-e").has_value());
    EXPECT_EQ(fresh.OwnerOf(out.path().string(), "nothing.MP3"), "");
}

#include "platform/partial_files.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

TEST(PartialFiles, TheirNamesAreHiddenMarkedAndKeepTheExtension)
{
    ScratchDir dir;
    const PartialFile file = CreatePartialFile(dir.file("talk.MP3"));
    ASSERT_GE(file.Fd, 0);
    const std::string name = fs::path(file.Path).filename().string();
    EXPECT_EQ(name.rfind(".talk.quillon-", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".MP3");
    EXPECT_TRUE(IsPartialFileName(name));
    EXPECT_EQ(fs::status(file.Path).permissions() & fs::perms::owner_write, fs::perms::owner_write);
    ::close(file.Fd);

    for (const char *other : {"talk.MP3", ".talk.MP3", ".talk.quillon-abc.MP3", ".talk.quillon-abcdef.x.MP3",
                              "talk.quillon-abcdef.MP3", ".talk.quillon-abc!ef.MP3", ".quillon-abcdef.MP3"})
        EXPECT_FALSE(IsPartialFileName(other)) << other;
    EXPECT_TRUE(IsPartialFileName(".x.quillon-Ab3xYz"));
    // A very long final name still gives a name the file system takes.
    const PartialFile longOne = CreatePartialFile(dir.file(std::string(250, 'n') + ".AIFF"));
    EXPECT_GE(longOne.Fd, 0);
    ::close(longOne.Fd);
}

TEST(PartialFiles, OnlyWhatNoLiveWriterHoldsIsSwept)
{
    ScratchDir dir;
    const PartialFile live = CreatePartialFile(dir.file("a.MP3"));
    const PartialFile dead = CreatePartialFile(dir.file("b.MP3"));
    ASSERT_TRUE(live.Fd >= 0 && dead.Fd >= 0);
    ::close(dead.Fd);                                      // its writer died
    WriteFile(dir.file(".c.quillon-two.txt"), "not ours"); // not of the form
    WriteFile(dir.file("b.MP3"), "");
    EXPECT_EQ(SweepStalePartialFiles(dir.path().string()), 1);
    EXPECT_TRUE(fs::exists(live.Path));
    EXPECT_FALSE(fs::exists(dead.Path));
    EXPECT_TRUE(fs::exists(dir.file(".c.quillon-two.txt")));
    EXPECT_TRUE(fs::exists(dir.file("b.MP3")));
    ::close(live.Fd);
    EXPECT_EQ(SweepStalePartialFiles(dir.path().string()), 1);
}

TEST(PartialFiles, InstallingReplacesOnlyWhenToldAndNeverAFolder)
{
    ScratchDir dir;
    auto partialWith = [&](const std::string &final, const std::string &bytes) {
        const PartialFile f = CreatePartialFile(final);
        EXPECT_EQ(::write(f.Fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(f.Fd);
        return f.Path;
    };
    // Where nothing is.
    const std::string output = dir.file("a.MP3");
    EXPECT_EQ(InstallPartialFile(partialWith(output, "sound"), output), 0);
    EXPECT_EQ(ReadFile(output), "sound");
    // Over the user's file, empty or not: refused, and the temporary file is
    // the caller's to remove.
    WriteFile(dir.file("empty.MP3"), "");
    for (const std::string &there : {output, dir.file("empty.MP3")}) {
        const std::string partial = partialWith(there, "new");
        EXPECT_EQ(InstallPartialFile(partial, there), EEXIST) << there;
        EXPECT_TRUE(fs::exists(partial));
        ::unlink(partial.c_str());
    }
    EXPECT_EQ(ReadFile(output), "sound");
    // Told to replace: the old output stays until the new one takes its place.
    EXPECT_EQ(InstallPartialFile(partialWith(output, "better"), output, true), 0);
    EXPECT_EQ(ReadFile(output), "better");
    // Never a folder.
    fs::create_directory(dir.file("d.MP3"));
    const std::string partial = partialWith(dir.file("d.MP3"), "x");
    EXPECT_EQ(InstallPartialFile(partial, dir.file("d.MP3"), true), EEXIST);
    EXPECT_TRUE(fs::is_directory(dir.file("d.MP3")));
}

TEST(PartialFiles, ANameIsClaimedOnceAndNothingIsPutUnderIt)
{
    ScratchDir dir;
    const std::string name = dir.file("a.MP3");
    // One spelling of the claim for every spelling of the name.
    const std::string claim = dir.file(".A.MP3.quillon-claim");
    EXPECT_EQ(ClaimFileName("a.MP3"), ".A.MP3.quillon-claim");
    EXPECT_EQ(ClaimFileName("ärger σ.mp3"), ClaimFileName("ÄRGER Σ.MP3"));
    Reservation ours, again;
    ASSERT_TRUE(ours.Make(name));
    EXPECT_FALSE(fs::exists(name)) << "a dead run must leave nothing under the name";
    EXPECT_TRUE(fs::exists(claim));
    EXPECT_TRUE(IsClaimFileName(".a.MP3.quillon-claim"));
    EXPECT_FALSE(again.Make(name)) << "a name is claimed once";
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(SweepStalePartialFiles(dir.path().string()), 0) << "a live claim stays";
    ours.Release();
    EXPECT_FALSE(fs::exists(claim));
    EXPECT_TRUE(again.Make(name));
    again.Release();

    // A file at the name: taken, unless it may be replaced (a regular file only).
    WriteFile(name, "old");
    EXPECT_FALSE(ours.Make(name));
    ASSERT_TRUE(ours.Make(name, true));
    EXPECT_EQ(ours.Before(), IdentityOf(name));
    EXPECT_EQ(ReadFile(name), "old") << "replaced only when the new output is whole";
    ours.Release();
    fs::create_directory(dir.file("d.MP3"));
    EXPECT_FALSE(ours.Make(dir.file("d.MP3"), true));

    // A claim whose run died (no one holds it) is taken over and swept.
    WriteFile(dir.file(ClaimFileName("b.MP3")), "");
    EXPECT_TRUE(ours.Make(dir.file("b.MP3")));
    ours.Release();
    WriteFile(dir.file(".c.MP3.quillon-claim"), ""); // as an older run spelled it
    EXPECT_EQ(SweepStalePartialFiles(dir.path().string()), 1);
    EXPECT_FALSE(fs::exists(dir.file(".c.MP3.quillon-claim")));

    // A user's own file that only looks like a claim (ours are empty) is
    // neither swept nor taken over.
    for (const std::string &name : {std::string(".x.MP3.quillon-claim"), ClaimFileName("x.MP3")})
        WriteFile(dir.file(name), "the user's notes");
    EXPECT_EQ(SweepStalePartialFiles(dir.path().string()), 0);
    EXPECT_FALSE(ours.Make(dir.file("x.MP3")));
    EXPECT_EQ(ReadFile(dir.file(".x.MP3.quillon-claim")), "the user's notes");
    EXPECT_EQ(ReadFile(dir.file(ClaimFileName("x.MP3"))), "the user's notes");
}

TEST(PartialFiles, MessagesNameTheFileTheUserKnows)
{
    const std::string final = "/out/my talk.MP3";
    EXPECT_EQ(NamePartialFilesAs(
                  "Error writing trailer of file:/out/.my talk.quillon-Ab3xYz.MP3: No space left on device", final),
              "Error writing trailer of /out/my talk.MP3: No space left on device");
    EXPECT_EQ(NamePartialFilesAs(
                  "'/out/.x.quillon-abcdef.MP3' and /out/.hidden.MP3 and /elsewhere/.x.quillon-abcdef.MP3", final),
              "'/out/my talk.MP3' and /out/.hidden.MP3 and /elsewhere/.x.quillon-abcdef.MP3");
    // Two mentions back to back, the first one's extension running into the
    // second one's "file:" (found by the fuzzer).
    EXPECT_EQ(NamePartialFilesAs("/out/.a.quillon-abcdef.MP3file:/out/.b.quillon-abcdef.MP3", final),
              final + ":" + final);
}

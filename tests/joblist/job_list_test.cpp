/*
 * Tests the batch job list and its list-file format. It covers the information text for each job,
 * removing selected rows, each entry's state and progress text, and the list file, which is
 * written and read as CR LF text behind a "#Quillon File List" header. The save tests work in a
 * scratch folder. They check that a failed save leaves the earlier file untouched and leaves no
 * temporary file, and that rewriting a list keeps the file's permission bits.
 */
#include "joblist/job_list.h"
#include "joblist/list_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <sys/resource.h>

using namespace quillon;
using namespace quillon::test;

TEST(InformationText, WidthXHeightAndUnboundedHours)
{
    // Worked: 3725 seconds is 1 hour with 125 seconds left, which is 2 minutes 5 seconds, giving
    // 01:02:05. The last case, 360000 seconds, is 100 hours, so the hours field widens past two
    // digits instead of wrapping.
    EXPECT_EQ(InformationText(640, 480, 3725), "640X480 01:02:05");
    EXPECT_EQ(InformationText(0, 0, 205), "0X0 00:03:25");
    EXPECT_EQ(InformationText(320, 240, 59), "320X240 00:00:59");
    EXPECT_EQ(InformationText(320, 240, 3600), "320X240 01:00:00");
    EXPECT_EQ(InformationText(1920, 1080, 360000), "1920X1080 100:00:00");
}

TEST(JobList, DeleteRemovesExactlyTheSelectedRows)
{
    JobList list;
    for (const char *s : {"a", "b", "c", "d", "e"})
        list.Append(s, "info");
    list.DeleteSelected(); // nothing selected: nothing happens
    EXPECT_EQ(list.Count(), 5);
    // Rows 0, 2 and 4 hold a, c and e. Only b and d may remain, so the indexes chosen before
    // DeleteSelected must still be the ones removed in a single call.
    for (int i : {0, 2, 4})
        list.SetSelected(i, true);
    list.DeleteSelected();
    EXPECT_EQ(list.SourcePaths(), (std::vector<std::string>{"b", "d"}));
    list.Append("b", "info"); // the same source twice is two jobs
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Clearing a list that is already empty must also succeed.
    list.Clear();
}

TEST(ListFile, IsWrittenByteForByte)
{
    // Even an empty list gets the header line. Every line ends in CR LF, and bytes such as \xE9
    // and leading spaces pass through unchanged.
    EXPECT_EQ(ListFileText({}), "#Quillon File List\r\n");
    EXPECT_EQ(ListFileText({"/v/a b.avi", " /lead", "/x/\xE9t\xE9.mpg"}),
              "#Quillon File List\r\n/v/a b.avi\r\n /lead\r\n/x/\xE9t\xE9.mpg\r\n");
}

TEST(ListFile, ReadingSkipsCommentsAndBlankLinesAndStopsAtCtrlZ)
{
    // Traced: the header and "#/commented.avi" are comments and the blank lines are dropped. A
    // bare LF also ends a line, spaces around a path are kept, and the Ctrl-Z byte 0x1A ends
    // reading, so "/after.avi" is never returned.
    const std::string text = "#Quillon File List\r\n/a.avi\r\n\r\n#/commented.avi\r\n  /lead.avi \r\n/lf.avi\n"
                             "\n/last.avi\x1A/after.avi\r\n";
    EXPECT_EQ(ListFileSources(text), (std::vector<std::string>{"/a.avi", "  /lead.avi ", "/lf.avi", "/last.avi"}));
    // A text without the header still yields its lines, and an empty text yields an empty list.
    EXPECT_EQ(ListFileSources("/no/header.avi"), std::vector<std::string>{"/no/header.avi"});
    EXPECT_EQ(ListFileSources(""), std::vector<std::string>{});
}

TEST(ListFile, SaveRoundTrips)
{
    ScratchDir dir;
    const std::vector<std::string> sources{"/v/one.avi", "/v/two words.mp4", "/v/three.wmv"};
    ASSERT_TRUE(SaveListFile(dir.file("Quillon.lst"), sources));
    EXPECT_EQ(ListFileSources(*ReadListFile(dir.file("Quillon.lst"))), sources);
    // A missing file reads as no value, and saving into a folder that does not exist reports
    // false.
    EXPECT_FALSE(ReadListFile(dir.file("missing.lst")).has_value());
    EXPECT_FALSE(SaveListFile(dir.file("no/such/dir/x.lst"), sources));
}

TEST(ListFile, AFailedSaveKeepsTheOldList)
{
    ScratchDir dir;
    const std::string path = dir.file("keep.lst");
    ASSERT_TRUE(SaveListFile(path, {"/v/old.avi"}));
    const std::string before = ReadFile(path);
    // No file may grow beyond 64 bytes: the new list cannot be written.
    rlimit old{};
    // The old limits are read first so the exact soft and hard values can be restored afterwards.
    getrlimit(RLIMIT_FSIZE, &old);
    // When RLIMIT_FSIZE is exceeded, the process is sent SIGXFSZ, which by default ends it.
    // Ignoring the signal makes the write fail with an error instead, and that failure is what
    // SaveListFile must report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit small{64, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // Twenty paths of about 30 bytes each come to far more than the 64-byte limit.
    const bool saved = SaveListFile(path, std::vector<std::string>(20, "/v/a rather long path name.avi"));
    // The limit and signal are restored before any expectation runs, so the rest of the run writes
    // files normally.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(path), before);
    // Exactly one entry must remain in the folder: keep.lst itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file was left";
}

TEST(JobList, AnEntrysStateShowsAsItsText)
{
    JobList jobs;
    jobs.Append("a.avi", "320X240 00:00:05");
    // A newly appended entry starts as Waiting.
    EXPECT_EQ(jobs.Entry(0).State, EntryState::Waiting);
    const std::pair<EntryState, const char *> shown[] = {{EntryState::Running, "0%"},
                                                         {EntryState::Done, "Done"},
                                                         {EntryState::Error, "Error"},
                                                         {EntryState::Abort, "Abort"}};
    for (const auto &[state, text] : shown) {
        jobs.SetState(0, state);
        EXPECT_EQ(jobs.Entry(0).State, state);
        EXPECT_EQ(jobs.Entry(0).Progress, text);
    }
    // Afterwards the entry is back to Waiting with an empty progress text.
    jobs.ClearProgressTexts();
    EXPECT_EQ(jobs.Entry(0).State, EntryState::Waiting);
    EXPECT_EQ(jobs.Entry(0).Progress, "");
}

// A list rewritten keeps the permissions the user gave it; a new one gets
// the usual ones (the umask's), never a temporary file's 0600.
TEST(ListFile, ARewriteKeepsTheFilesPermissions)
{
    test::ScratchDir dir;
    const std::string list = dir.file("shared.lst");
    ASSERT_TRUE(SaveListFile(list, {"/v/a.mp4"}));
    // The umask can only be read by setting it, so it is set to 0 and the old mask is put back at
    // once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(list.c_str(), &st), 0);
    // For example, with a umask of 022 a new list must be 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    // Each of these modes differs from the last, so a rewrite that fell back to a default mode
    // would show up.
    for (const mode_t mode : {0644u, 0640u, 0604u}) {
        ASSERT_EQ(::chmod(list.c_str(), mode), 0);
        ASSERT_TRUE(SaveListFile(list, {"/v/b.mp4"}));
        ASSERT_EQ(::stat(list.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
    }
}

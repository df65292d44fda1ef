// The Batch panel: drops, the job list's columns and scroll bar, the status
// line and a failed row's reason.

#include "window_fixture.h"
#include "support/pe_writer.h"

#include "skin/controls/te_checkbox.h"
#include "skin/controls/te_combobox.h"
#include "skin/controls/te_extctrls.h"
#include "theme/te_engine.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>

#include <map>

#include <sys/stat.h>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

TEST_F(Window, DropsOfFilesAndListFilesInOrder)
{
    open();
    const std::string a = source("mp4", "a.mp4"), b = source("mp3", "b.mp3"), bad = source("text", "bad.avi");
    const std::string list = sources.file("more.LST");
    WriteFile(list, "#Quillon File List\r\n" + b + "\r\n" + a + "\r\n");
    fs::create_directory(sources.file("folder"));
    drop({a, list, sources.file("folder"), bad, b});
    EXPECT_EQ(form->Eng().Jobs.SourcePaths(), (std::vector<std::string>{a, b, a, b}));
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Unsupported or bad video file: " + bad + "!"});
}

TEST_F(Window, AFailedRowSaysWhy)
{
    open();
    drop({source("mp4", "a.mp4")});
    form->OutputDir = out.file("gone") + "/";
    click("btnConvert");
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 20000));
    const std::string reason = "The output folder does not exist: " + out.file("gone") + "/";
    EXPECT_EQ(list()->model()->index(0, 2).data().toString(), "Error");
    EXPECT_EQ(list()->model()->index(0, 0).data(Qt::ToolTipRole).toString().toStdString(), reason);
    EXPECT_EQ(form->StatusLine(), "Ready");
    list()->setCurrentIndex(list()->model()->index(0, 0));
    EXPECT_EQ(form->StatusLine().toStdString() + "|" + form->StatusHint().toStdString(),
              form->StatusHint().isEmpty() ? reason + "|" : form->StatusLine().toStdString() + "|" + reason);
    list()->clearSelection();
    EXPECT_EQ(form->StatusLine(), "Ready");
}

// Growing the window until every row fits and shrinking it back hides and
// shows the list's scroll bar while the window paints; the engine bar
// follows, on top of the view's own.
TEST_F(Window, TheListsScrollBarFollowsTheWindowGrowingAndShrinking)
{
    open();
    for (int i = 0; i < 30; ++i)
        form->Eng().Jobs.Append("/videos/clip " + std::to_string(i) + ".mp4", "640X480 00:00:10");
    const QSize normal = form->size();
    auto *vertical = list()->ScrollBars().Vertical;
    const auto settled = [&] {
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(30);
            form->grab(); // paints every control, as a window manager's expose does
        }
        QScrollBar *native = list()->verticalScrollBar();
        return vertical->isVisible() == native->isVisible() &&
               (!native->isVisible() || vertical->geometry() == QRect(native->mapTo(list(), QPoint()), native->size()));
    };
    EXPECT_TRUE(settled());
    EXPECT_TRUE(vertical->isVisible());
    form->resize(normal.width(), 1000);
    EXPECT_TRUE(settled());
    EXPECT_FALSE(vertical->isVisible()) << "every row fits";
    form->resize(normal);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_EQ(list()->header()->length(), list()->viewport()->width()) << "the columns fit beside the bar";
}

// The list's columns: Information as wide as its texts, a long path losing
// folders rather than its file name, and a width the user set kept between runs.
TEST_F(Window, ColumnsTakeTheWidthTheirTextsNeedAndKeepTheUsersWidths)
{
    open();
    const QString info = "AC3 44100 Hz 5.1(side) 320X240 00:00:05";
    const std::string path = "/home/ana/Videos/Concerts/2026/Summer festival/the opening night.mp4";
    form->Eng().Jobs.Append(path, info.toStdString());
    QTest::qWait(20);
    QHeaderView *header = list()->header();
    EXPECT_GE(header->sectionSize(1), list()->RowFontMetrics().horizontalAdvance(info) + 12) << "the Information column shows its text whole";
    EXPECT_EQ(header->length(), list()->viewport()->width());
    QFont rowFont = list()->font();
    EXPECT_TRUE(ElidedPath(QFontMetrics(rowFont), QString::fromStdString(path), 150).endsWith("the opening night.mp4"));

    list()->UserSizedColumns.insert(1);
    header->resizeSection(1, 222);
    list()->OnColumnResized();
    form.reset();
    EXPECT_NE(ReadFile(programDir.file("strings.ini")).find("nWidthInformation=222\r\n"), std::string::npos);
    open();
    form->Eng().Jobs.Append(path, info.toStdString() + " and a great deal more of it");
    QTest::qWait(20);
    EXPECT_EQ(list()->header()->sectionSize(1), 222) << "the user's width stays";
}

// A reason too long for the status line is cut clear of the size grip and
// shown whole in the bar's hint.
TEST_F(Window, ALongReasonStaysClearOfTheSizeGripAndIsWholeInTheHint)
{
    open();
    const std::string reason(300, 'x');
    form->SetStatusText(reason + "y");
    auto *status = ctl<TTeStatusBar>("sbConvert");
    ASSERT_TRUE(status->SizeGripShown());
    EXPECT_LT(status->TextRoom(1).right(), status->SizeGripRect().left());
    EXPECT_NE(form->StatusLine().toStdString(), reason + "y");
    EXPECT_EQ(form->StatusHint().toStdString(), reason + "y");
}

// "Skip sources already extracted": a batch run again passes over what the
// first made whole (the very file stays), makes a cut output again, and the
// box is kept for the next start. Without it, and replacing, the batch run
// again replaces the files the first made.
TEST_F(Window, TheSkipBoxPassesOverWhatIsAlreadyMadeAndIsKept)
{
    open();
    const std::string a = source("mp4", "a.mp4"), b = source("mp4", "b.mp4");
    drop({a, b});
    const auto runBatch = [&] {
        click("btnConvert");
        ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 30000));
    };
    runBatch();
    const std::string madeA = out.file("a.MP3"), madeB = out.file("b.MP3");
    ASSERT_TRUE(fs::exists(madeA) && fs::exists(madeB));
    const auto inodeOf = [](const std::string &path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    };
    const auto inodeA = inodeOf(madeA);
    const auto wholeSize = fs::file_size(madeB);
    fs::resize_file(madeB, wholeSize / 3);

    auto *skip = ctl<TTeCheckBox>("checkSkipDone");
    EXPECT_FALSE(skip->Checked());
    QTest::mouseClick(skip, Qt::LeftButton, Qt::NoModifier, QPoint(6, skip->height() / 2));
    EXPECT_TRUE(skip->Checked());
    runBatch();
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done"}));
    EXPECT_EQ(list()->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
              "Already extracted: its file is there and whole");
    EXPECT_EQ(inodeOf(madeA), inodeA) << "made again";
    EXPECT_EQ(fs::file_size(madeB), wholeSize) << "the cut output was not made again";
    EXPECT_EQ(FilesIn(out.path()), (std::vector<std::string>{"a.MP3", "b.MP3"}));
    // The batch again, replacing: the earlier batch's files are replaced,
    // not kept beside new copies.
    form->OverwriteExisting = true;
    skip->SetChecked(false);
    runBatch();
    EXPECT_EQ(FilesIn(out.path()), (std::vector<std::string>{"a.MP3", "b.MP3"}));
    EXPECT_NE(inodeOf(madeA), inodeA) << "not made again";
    skip->SetChecked(true);

    form.reset();
    EXPECT_NE(ReadFile(programDir.file("strings.ini")).find("bSkipDone=1\r\n"), std::string::npos);
    open();
    EXPECT_TRUE(ctl<TTeCheckBox>("checkSkipDone")->Checked());
}

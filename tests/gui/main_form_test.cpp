/*
 * Drives the main window end to end through the Window fixture: it opens the form, drops or passes
 * sources, presses controls by name and pumps events until a batch settles. It then checks the job
 * list, the status line, the message boxes and the files written to the output folder.
 * Free-standing tests cover the program icon and image list, the Add File filter table, a separate
 * process started with a missing file, the single-instance claim and socket, and the end-of-batch
 * notice text. Several tests swap the converter through the QUILLON_FFMPEG variable with
 * ScopedEnv, so a batch runs slowly enough to be stopped, closed or dropped on mid-way.
 */
#include "app/desktop_notifier.h"
#include "app/main_form.h"
#include "app/quillon_application.h"
#include "app/single_instance.h"
#include "support/golden.h"
#include "support/pe_writer.h"
#include "support/test_support.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocalServer>
#include <QProcess>
#include <QUrl>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "skin/controls/te_checkbox.h"
#include "skin/controls/te_combobox.h"
#include "skin/controls/te_extctrls.h"
#include "skin/controls/te_label.h"
#include "skin/controls/te_listview.h"
#include "skin/frame/te_message.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

// Checks the idle window's fixed layout against its design coordinates, then that a resize
// stretches the batch panel while the left panel keeps its width.
TEST_F(Window, LayoutCaptionsHintsAndPlaces)
{
    open();
    // The client area is 522 x 410; the skinned frame lies around it.
    const QSize frame = form->size() - form->Client->size();
    EXPECT_EQ(form->Client->size(), QSize(522, 410));
    EXPECT_EQ(form->Client->geometry(), form->Frame->GetClientAreaRect());
    // The minimum window size is the 522 x 410 client plus exactly the frame measured above, so
    // the window cannot shrink below the area the panels are laid out for.
    EXPECT_EQ(form->minimumSize(), QSize(522, 410) + frame);
    EXPECT_EQ(form->windowTitle(), "Quillon " QUILLON_TEST_VERSION);
    // The two panels split the 522-wide client: 113 for the left buttons plus 409 for the batch
    // panel, both the full 410 high.
    EXPECT_EQ(ctl("panelLeft")->geometry(), QRect(0, 0, 113, 410));
    EXPECT_EQ(ctl("panelBatch")->geometry(), QRect(113, 0, 409, 410));
    EXPECT_TRUE(ctl("panelBatch")->isVisible());
    EXPECT_FALSE(ctl("panelOption")->isVisible());
    // One row per button: its caption with the trailing blanks it is stored with, its tool tip,
    // and its geometry inside its panel.
    struct Control {
        const char *name;
        const char *caption, *hint;
        QRect place;
    };
    const Control controls[] = {
        {"btnBatch", "&Batch      ", "Batch conversion", {16, 8, 84, 25}},
        {"btnOption", "&Options  ", "Set program options", {16, 48, 84, 25}},
        {"btnLoadList", "&Load List  ", "Load file list", {8, 6, 81, 25}},
        {"btnSaveList", "&Save List  ", "Save file list", {104, 6, 81, 25}},
        {"btnClear", "&Clear List    ", "Clear file list", {200, 6, 81, 25}},
        {"btnConvert", "&Extract", "Start batch conversion", {297, 6, 81, 25}},
        {"btnAddFile", "&Add File    ", "Add file to list", {8, 38, 81, 25}},
        {"btnOutput", "&Folder       ", "Open output folder", {104, 38, 81, 25}},
        {"btnStopConvert", "&Stop         ", "Stop conversion", {297, 38, 81, 25}},
    };
    for (const Control &c : controls) {
        TTeButton *b = button(c.name);
        EXPECT_EQ(b->Caption(), c.caption);
        EXPECT_EQ(b->toolTip(), c.hint);
        EXPECT_EQ(b->geometry(), c.place) << c.caption;
        EXPECT_TRUE(b->isEnabled()) << c.caption; // Stop too, before any batch
    }
    EXPECT_EQ(button("btnHelp")->Caption(), "&Help        ");
    EXPECT_EQ(ctl<TTeLabel>("labelHome")->Caption(), "Orvella Software");
    EXPECT_EQ(ctl<TTeLabel>("labelHome")->toolTip(), "Visit company site");
    EXPECT_EQ(list()->model()->headerData(0, Qt::Horizontal).toString(), "File Name");
    // File Name takes what the other two leave of the list's width.
    EXPECT_EQ(list()->header()->sectionSize(1), 150);
    EXPECT_EQ(list()->header()->sectionSize(2), 57);
    // The header's total length equals the viewport width, so the three columns leave no gap and
    // need no horizontal scrolling.
    EXPECT_EQ(list()->header()->length(), list()->viewport()->width());
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The status bar: the progress bar in panel 0, the status text in panel 1.
    auto *status = ctl<TTeStatusBar>("sbConvert");
    // The status bar starts at y 70 and spans the batch panel's full 409 width.
    EXPECT_EQ(status->geometry(), QRect(0, 70, 409, 25));
    EXPECT_EQ(ctl<TTeProgressBar>("progConvert")->geometry(), QRect(3, 3, 96, 19));
    EXPECT_EQ(status->Panels[1].Width, 300);
    EXPECT_EQ(ctl<TTeSComboBox>("cbFileFormat")->count(), 11);
    EXPECT_EQ(ctl<TTeSComboBox>("cbAudioBitRate")->itemText(7), "128");
    // The window grows, the panels follow.
    form->resize(QSize(800, 600) + frame);
    QApplication::processEvents();
    // The client is now 800 x 600, so the batch panel keeps its left edge at 113 and takes the
    // rest: 800 - 113 = 687 wide.
    EXPECT_EQ(ctl("panelBatch")->geometry(), QRect(113, 0, 687, 600));
    // The list's height is the panel's 600 less the fixed 46 and 95 that the other parts of the
    // panel take: 459 pixels.
    EXPECT_EQ(list()->height(), 600 - 46 - 95);
}

// The current theme and the link's theme are separate objects, and of the two listed themes only
// the first keeps its parsed form.
TEST_F(Window, TheEmbeddedThemeIsLoadedOnceForTheLinkAndOnceMoreCurrent)
{
    open();
    EXPECT_EQ(form->ThemeError, "");
    TteTheme *current = TteThemeManager::Instance().CurrentTheme();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Name, "Quillon Light");
    EXPECT_EQ(form->ThemeEngine->ThemeIndex(), 0);
    ASSERT_NE(form->ThemeLink->GetTheme(), nullptr);
    EXPECT_NE(form->ThemeLink->GetTheme(), current) << "the link's theme is its own object";
    ASSERT_EQ(form->ThemeList->Themes.size(), 2u) << "Quillon Light and Quillon Dark";
    EXPECT_NE(form->ThemeList->Themes[0].Parsed, nullptr) << "both were made from one parse";
    EXPECT_EQ(form->ThemeList->Themes[1].Parsed, nullptr) << "the dark theme is read only when chosen";
    EXPECT_TRUE(boxes.Texts.empty());
}

// The icon carries six fixed sizes; at 128 the corner pixel is fully transparent and a pixel near
// the top middle is fully opaque.
TEST(ProgramIcon, EverySizeIsCarriedAndClearAtItsCorners)
{
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    const QImage big = icon.pixmap(128, 128).toImage();
    EXPECT_EQ(qAlpha(big.pixel(0, 0)), 0) << "rounded corners";
    EXPECT_EQ(qAlpha(big.pixel(64, 10)), 255);
}

// Each of the 18 pictures is 16 x 16; a pixel counts as painted when its RGB, with alpha masked
// off, differs from 0xFF00FF.
TEST(ProgramImageList, PicturesForTheIndicesTheWindowUses)
{
    const TTeImageList images = ProgramImageList();
    ASSERT_EQ(images.size(), 18u);
    const auto painted = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) != 0xFF00FF;
        return count;
    };
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].size(), QSize(16, 16));
        // Only these nine indices carry a picture, each with more than 20 painted pixels; every
        // other index must be 0xFF00FF throughout, so an unused slot paints nothing.
        const bool used = i == 1 || i == 3 || i == 6 || i == 8 || i == 9 || i == 11 || i == 12 || i == 15 || i == 17;
        if (used)
            EXPECT_GT(painted(images[i]), 20) << i;
        else
            EXPECT_EQ(painted(images[i]), 0) << i;
        // Round edges are soft in alpha, not blended onto one face: on a
        // dark face they showed a light fringe.
        bool soft = false;
        // soft turns true at the first pixel whose alpha is neither 0 nor 255, that is, a partly
        // transparent edge.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                soft = soft || (qAlpha(images[i].pixel(x, y)) != 0 && qAlpha(images[i].pixel(x, y)) != 255);
        // Only these three pictures must have soft edges; the others may be hard-edged.
        if (i == 1 || i == 3 || i == 17) { // the gear, the help disc, the triangle
            EXPECT_TRUE(soft) << i;
        }
    }
}

// A plain batch of two sources started with Extract: both rows end Done, the bar reaches 100,
// Extract is enabled again and Stop disabled, and each source yields an MP3 in the output folder
// with an upper-case extension.
TEST_F(Window, ABatchFromTheExtractButton)
{
    open();
    drop({source("mp4", "a.mp4"), source("avi", "b.avi")});
    ASSERT_EQ(form->Eng().Jobs.Count(), 2);
    EXPECT_EQ(list()->model()->rowCount(), 2);
    click("btnConvert");
    EXPECT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 60000));
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", "Done"}));
    EXPECT_EQ(ctl<TTeProgressBar>("progConvert")->Position(), 100);
    EXPECT_EQ(form->StatusLine(), "Ready");
    EXPECT_TRUE(button("btnConvert")->isEnabled());
    EXPECT_FALSE(button("btnStopConvert")->isEnabled());
    EXPECT_TRUE(fs::exists(out.file("a.MP3")));
    EXPECT_TRUE(fs::exists(out.file("b.MP3")));
    EXPECT_EQ(list()->model()->index(0, 2).data().toString(), "Done");
}

// A source split into its chapters, each normalised: the row shows one
// percentage for the whole source, which only grows, and is Done when every
// chapter's file is.
TEST_F(Window, ChaptersAndLoudnessShowOnePercentageForTheSource)
{
    // The paced converter slows the run, so the polling below catches several intermediate
    // percentages.
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    open();
    ctl<TTeCheckBox>("checkChapters")->SetChecked(true);
    ctl<TTeCheckBox>("checkNormalize")->SetChecked(true);
    drop({source("chapters", "concert.mkv")});
    ASSERT_EQ(form->Eng().Jobs.Count(), 1);
    click("btnConvert");
    std::vector<double> seen;
    // Each pass records the row's percentage when it ends in % and differs from the last value
    // recorded, so seen holds the distinct values in the order shown; the wait ends once the
    // window is idle and no converter runs.
    ASSERT_TRUE(PumpUntil(
        [&] {
            const std::string p = progress()[0];
            if (!p.empty() && p.back() == '%' && (seen.empty() || std::stod(p) != seen.back()))
                seen.push_back(std::stod(p));
            return form->Idle() && !form->Eng().Batch.ConverterActive();
        },
        120000));
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"});
    // Adjacent repeats are never recorded, so sorted here means each new value was higher than the
    // one before.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << ::testing::PrintToString(seen);
    EXPECT_GE(seen.size(), 4u) << ::testing::PrintToString(seen);
    // The second chapter's file carries only its number, while the other two carry a title after
    // the number.
    for (const char *file : {"concert - 01 - Intro A B live.MP3", "concert - 02.MP3", "concert - 03 - Encore.MP3"})
        EXPECT_TRUE(fs::exists(out.file(file))) << file;
}

// With one converter at a time, the first source is mid-run when Delete, close and Stop are tried
// in turn.
TEST_F(Window, StopDeleteAndCloseDuringABatch)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    open();
    ctl<TTeSComboBox>("cbSimultaneous")->setCurrentIndex(0); // one at a time
    drop({source("four", "slow.mp4"), source("mp4", "b.mp4")});
    list()->selectAll();
    click("btnConvert");
    EXPECT_EQ(form->StatusLine(), "Batch converting");
    EXPECT_FALSE(button("btnConvert")->isEnabled());
    EXPECT_FALSE(button("btnAddFile")->isEnabled());
    EXPECT_FALSE(button("btnOption")->isEnabled());
    EXPECT_TRUE(button("btnStopConvert")->isEnabled());
    // A text of two characters or fewer, such as "" or "7%", does not pass; "12.5%" does.
    ASSERT_TRUE(PumpUntil([&] { return progress()[0].size() > 2 && progress()[0] != "0%"; }, 10000));

    // Delete during a batch leaves both rows, and close is refused with a box while the converter
    // runs.
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(form->Eng().Jobs.Count(), 2);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Busy! Please stop the conversion before exit"});

    click("btnStopConvert");
    ASSERT_TRUE(PumpUntil([&] { return !form->Eng().Batch.ConverterActive(); }));
    // Stop marks the running row Abort, leaves the waiting row blank, and nothing is written to
    // the output folder.
    EXPECT_EQ(progress(), (std::vector<std::string>{"Abort", ""}));
    EXPECT_TRUE(fs::is_empty(out.path()));
    EXPECT_TRUE(button("btnConvert")->isEnabled());

    // Once the batch is stopped, the same Delete with both rows still selected removes them all.
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(form->Eng().Jobs.Count(), 0);
}

// A drop made while a batch runs is not added at once; the second row appears only after the
// batch, and stays blank because it was not part of that batch.
TEST_F(Window, DropsDuringABatchWaitForIt)
{
    ScopedEnv env("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    open();
    drop({source("four", "slow.mp4")});
    click("btnConvert");
    ASSERT_TRUE(PumpUntil([&] { return progress()[0].size() > 2 && progress()[0] != "0%"; }, 10000));
    drop({source("mp4", "late.mp4")});
    EXPECT_EQ(form->Eng().Jobs.Count(), 1);
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && form->Eng().Jobs.Count() == 2; }, 20000));
    EXPECT_EQ(progress(), (std::vector<std::string>{"Done", ""}));
}

// Builds a truly damaged source: a ten-second clip with its index at the front, cut to the first
// 40% of its bytes, which is still accepted into the list.
TEST_F(Window, ADamagedSourceEndsAnErrorThatSaysHowMuchWasRead)
{
    open();
    // The first four tenths of a ten-second video whose index comes first.
    const std::string whole = out.file("whole.mp4"), cut = out.file("cut.mp4");
    // system returns 0 only when the ffmpeg command succeeds, so ffmpeg must be on PATH; the clip
    // is a 10-second test pattern at 10 frames a second with a sine tone.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=10 -f lavfi "
                           "-i sine=duration=10 -c:v mpeg4 -c:a aac -movflags +faststart '" +
                           whole + "'")
                              .c_str()),
              0);
    const std::string bytes = ReadFile(whole);
    // A 1,000,000-byte file, for example, keeps its first 400,000 bytes.
    WriteFile(cut, bytes.substr(0, bytes.size() * 4 / 10));
    drop({cut});
    ASSERT_EQ(form->Eng().Jobs.Count(), 1);
    form->OutputDir = out.path().string() + "/";
    click("btnConvert");
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 20000));
    EXPECT_EQ(list()->model()->index(0, 2).data().toString(), "Error");
    const std::string hint = list()->model()->index(0, 0).data(Qt::ToolTipRole).toString().toStdString();
    // Only the fixed tail of the reason is matched, not the number of seconds actually read.
    EXPECT_NE(hint.find(" s of 10.0 s of sound could be read: the source is damaged"), std::string::npos) << hint;
    // A failed source leaves no partial MP3 behind.
    EXPECT_FALSE(fs::exists(out.file("cut.MP3")));
}

// A list file with a mixed-case extension, a direct source and a missing path: the list's one
// entry plus the direct source give two rows, the missing path adds nothing, and the window stays
// open on the Batch panel.
TEST_F(Window, CommandLineArguments)
{
    const std::string a = source("mp4", "a.mp4"), bad = source("text", "bad.avi");
    const std::string list = sources.file("x.Lst");
    WriteFile(list, a + "\r\n");
    open({list, a, sources.file("missing.mp4")});
    EXPECT_FALSE(form->TerminateRequested());
    EXPECT_EQ(form->Eng().Jobs.Count(), 2);
    EXPECT_EQ(form->CurrentPanel, TfrmMain::Panel::Batch);
    EXPECT_EQ(info(), "Batch conversion");

    // When the only argument is a bad source, its box is shown and the window asks to terminate,
    // since nothing was added.
    open({bad});
    EXPECT_TRUE(form->TerminateRequested());
    EXPECT_EQ(boxes.Texts.back(), "Unsupported or bad video file: " + bad + "!");
}

// The program's own file dialog is answered from a timer, because click returns only after the
// dialog is done.
TEST_F(Window, TheAddFileDialog)
{
    open();
    const std::string a = source("mp4", "a.mp4"), b = source("mov", "b.mov");
    QTimer poll;
    bool seen = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = OpenFileDialog();
        // seen keeps the checks to the first dialog found; later ticks find none, or return at
        // once.
        if (!dialog || seen)
            return;
        seen = true;
        EXPECT_EQ(dialog->window()->windowTitle(), "Add video file to batch convert to Flash");
        EXPECT_EQ(dialog->teFiles->selectionMode(), QAbstractItemView::ExtendedSelection) << "several files at once";
        ASSERT_EQ(dialog->Filters().size(), 8u);
        EXPECT_TRUE(dialog->Filters()[0].Patterns.endsWith(";*.mp4;*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv"));
        EXPECT_EQ(dialog->Filters()[6].Description, "3GP Files(*.3gp;*.3g2)");
        EXPECT_EQ(dialog->Filters()[6].Patterns, "*.3gp;*.3g2");
        EXPECT_EQ(dialog->cbFileType->Text(), "Supported Files");
        EXPECT_TRUE(dialog->Filters()[3].Patterns.contains("*m4v"));
        dialog->SetDirectory(QString::fromStdString(sources.path().string()));
        EXPECT_EQ(dialog->edtFileName->text(), " "); // the proposed name is a single blank
        // Two quoted names in the one field pick both files from the chosen folder.
        dialog->edtFileName->setText("\"a.mp4\" \"b.mov\"");
        dialog->Accept();
    });
    poll.start(20);
    click("btnAddFile");
    EXPECT_EQ(form->Eng().Jobs.Count(), 2);
    // A Matroska file typed whole while the filter shows AVI files only.
    const std::string mkv = source("mkv", "typed.mkv");
    // disconnect drops the earlier handler, so only the new one answers the next dialog; the timer
    // itself keeps running.
    poll.disconnect();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = OpenFileDialog();
        if (!dialog)
            return;
        // Index 2 is the AVI-only filter; typing a full path still adds a file that the filter
        // hides.
        dialog->cbFileType->SetItemIndex(2); // AVI files only
        dialog->edtFileName->setText(QString::fromStdString(mkv));
        dialog->Accept();
    });
    click("btnAddFile");
    ASSERT_EQ(form->Eng().Jobs.Count(), 3);
    EXPECT_EQ(form->Eng().Jobs.SourcePath(2), mkv);
    // The next one opens on the type chosen last.
    poll.disconnect();
    // The third dialog is only closed; what matters is that it opened with index 2 remembered.
    int shownType = -1;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = OpenFileDialog()) {
            shownType = dialog->cbFileType->ItemIndex();
            dialog->window()->close();
        }
    });
    click("btnAddFile");
    EXPECT_EQ(shownType, 2);
}

namespace {
// Answers the next file dialog with a file name typed into it.
void answerFileDialog(QTimer &poll, const QString &dir, const QString &typed, QString *title)
{
    // The timer is captured by reference while dir and typed are copied, since the handler fires
    // after this function has returned; title is written through the caller's pointer.
    QObject::connect(&poll, &QTimer::timeout, [&poll, dir, typed, title] {
        auto *dialog = OpenFileDialog();
        if (!dialog)
            return;
        // Stopping before accepting makes each call answer exactly one dialog; the caller's
        // QTimer, and with it the connection, ends at the caller's scope.
        poll.stop();
        *title = dialog->window()->windowTitle();
        dialog->SetDirectory(dir);
        dialog->edtFileName->setText(typed);
        dialog->Accept();
    });
    poll.start(20);
}
} // namespace

// Save writes the header line and each source path with CRLF endings in list order; Clear and then
// Load restore the same two rows.
TEST_F(Window, SaveAndLoadAListThroughTheDialogs)
{
    open();
    const std::string a = source("mp4", "a.mp4"), b = source("wav", "b.wav");
    drop({a, b});
    QString title;
    {
        // Each QTimer lives in its own block, so it and its handler are gone before the next
        // dialog opens.
        QTimer poll;
        answerFileDialog(poll, QString::fromStdString(out.path().string()), "mylist", &title);
        click("btnSaveList");
    }
    EXPECT_EQ(title, "Save file list");
    // Typed without an extension, it is made without one.
    EXPECT_EQ(ReadFile(out.file("mylist")), "#Quillon File List\r\n" + a + "\r\n" + b + "\r\n");
    click("btnClear");
    EXPECT_EQ(form->Eng().Jobs.Count(), 0);
    {
        QTimer poll;
        answerFileDialog(poll, QString::fromStdString(out.path().string()), "mylist", &title);
        click("btnLoadList");
    }
    EXPECT_EQ(title, "Load file file list");
    EXPECT_EQ(form->Eng().Jobs.SourcePaths(), (std::vector<std::string>{a, b}));
}

TEST_F(Window, AltSIsSaveListWhenIdleAndStopDuringABatch)
{
    // "&Save List" and "&Stop" share their letter: the first visible,
    // enabled one takes it.
    ScopedEnv paced("QUILLON_FFMPEG", PacedFfmpeg(true, false));
    open();
    const std::string a = source("four", "a.mp4");
    drop({a});
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QString title;
    {
        QTimer poll;
        answerFileDialog(poll, QString::fromStdString(out.path().string()), "alts", &title);
        // While idle, Alt+S opens the Save dialog, which the timer answers.
        QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    }
    EXPECT_EQ(title, "Save file list");
    EXPECT_EQ(ReadFile(out.file("alts")), "#Quillon File List\r\n" + a + "\r\n");
    form->OutputDir = out.path().string() + "/";
    click("btnConvert");
    // Waiting for a percentage makes the batch visibly running, so the second Alt+S reaches Stop
    // rather than Save List.
    ASSERT_TRUE(PumpUntil([&] { return form->Eng().Jobs.Entry(0).Progress.find('%') != std::string::npos; }, 10000));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 10000));
    // Abort on the row shows that Stop took the key.
    EXPECT_EQ(form->Eng().Jobs.Entry(0).Progress, "Abort");
}

// With the launcher removed, starting the probe fails during the drop: one box reports it with the
// launcher's path, and neither source is added.
TEST_F(Window, AConverterThatCannotStartIsShownAndEndsTheAdd)
{
    fs::remove(programDir.file("videoenc.dll"));
    open();
    drop({source("mp4", "a.mp4"), source("mp4", "b.mp4")});
    ASSERT_EQ(boxes.Texts.size(), 1u);
    // rfind(prefix, 0) == 0 tests that the box starts with this text; whatever follows the comma
    // is not checked.
    EXPECT_EQ(boxes.Texts[0].rfind("Error creating process : 2\nThe converter launcher videoenc.dll could not be run "
                                   "from " +
                                       programDir.file("videoenc.dll") + ", ",
                                   0),
              0u)
        << boxes.Texts[0];
    EXPECT_EQ(form->Eng().Jobs.Count(), 0);
}

// Checks the static filter table: the first entry's description and patterns, and the QuickTime
// and 3GP entries.
TEST(AddFileFilter, IsTheListOfTheSupportedTypes)
{
    EXPECT_STREQ(AddFileFilters[0].Description, "Supported Files");
    EXPECT_STREQ(AddFileFilters[0].Patterns,
                 "*.rm;*.rmvb;*.avi;*.mpg;*.mpeg;*.vob;*.wmv;*.wma;*.asf;*.mov;*.qt;*.3gp;*.3g2;*.m2v;*m4v;*.mp4;"
                 "*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv");
    EXPECT_STREQ(AddFileFilters[5].Description, "QuickTime Files(*.mov;*.qt)");
    EXPECT_STREQ(AddFileFilters[6].Description, "3GP Files(*.3gp;*.3g2)");
    EXPECT_STREQ(AddFileFilters[6].Patterns, "*.3gp;*.3g2");
}

// Only the binary and the launcher are copied into an empty folder and started offscreen with a
// missing file: the program must exit normally with 0 and still write strings.ini with its Common
// section.
TEST(Program, EndsAtOnceWhenTheCommandLineAddsNothing)
{
    ScratchDir dir;
    for (const char *file : {"quillon", "videoenc.dll"})
        fs::copy_file(ProgramDir() + file, dir.file(file));
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(dir.file("quillon")), {QString::fromStdString(dir.file("missing.avi"))});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // The settings file is written with CRLF line ends.
    EXPECT_NE(ReadFile(dir.file("strings.ini")).find("[Common]\r\nnNaming=0\r\n"), std::string::npos);
}

namespace {

// Every accessible object under root, with its role, name and value.
struct Accessible {
    QAccessible::Role Role;
    QString Name, Value;
    QAccessible::State State;
    QStringList Actions;
};
// Depth-first walk that records every node before its children; a null node is skipped, and depth
// above 40 stops the recursion on a cycle or an overly deep tree.
void walk(QAccessibleInterface *node, std::vector<Accessible> &out, int depth = 0)
{
    if (!node || depth > 40)
        return;
    QAccessibleActionInterface *actions = node->actionInterface();
    // Nodes without an action interface store an empty action list.
    out.push_back({node->role(), node->text(QAccessible::Name), node->text(QAccessible::Value), node->state(),
                   actions ? actions->actionNames() : QStringList()});
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), out, depth + 1);
}
// Returns the first match in walk order, or null; the pointer points into all, so all must not
// change while it is used.
const Accessible *find(const std::vector<Accessible> &all, QAccessible::Role role, const QString &name)
{
    for (const Accessible &a : all)
        if (a.Role == role && a.Name == name)
            return &a;
    return nullptr;
}

} // namespace

// One source is dropped so the list has a row, and the Options panel is shown so its controls are
// visible to the walk.
TEST_F(Window, AScreenReaderFindsEveryControlWithItsNameStateAndValue)
{
    open();
    drop({source("mp4", "a.mp4")});
    click("btnOption");
    std::vector<Accessible> all;
    walk(QAccessible::queryAccessibleInterface(form.get()), all);
    struct Expected {
        QAccessible::Role role;
        const char *name;
    } expected[] = {
        {QAccessible::Button, "Extract"},
        {QAccessible::Button, "Load List"},
        {QAccessible::Button, "Batch"},
        {QAccessible::CheckBox, "Mono"},
        {QAccessible::CheckBox, "Overwrite existing file"},
        {QAccessible::ComboBox, "Name output file"},
        {QAccessible::ComboBox, "Audio file format(kHz)"},
        {QAccessible::ComboBox, "Audio bit rate"},
        {QAccessible::EditableText, "Ouput Directory"},
        {QAccessible::ProgressBar, "Progress"},
        {QAccessible::Link, "Orvella Software"},
        {QAccessible::Grouping, "Encoding:"},
        {QAccessible::Window, "Quillon " QUILLON_TEST_VERSION},
        {QAccessible::Button, "Close"},
        {QAccessible::Button, "Minimize"},
    };
    // ASSERT ends the test at the first missing control, so the find calls below can be
    // dereferenced without null checks.
    for (const Expected &e : expected)
        ASSERT_NE(find(all, e.role, e.name), nullptr) << e.name;
    EXPECT_TRUE(find(all, QAccessible::Button, "Extract")->Actions.contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(find(all, QAccessible::ComboBox, "Audio file format(kHz)")->Value, "MP3");
    EXPECT_EQ(find(all, QAccessible::ComboBox, "Name output file")->Value, "according to input file name");
    EXPECT_FALSE(find(all, QAccessible::CheckBox, "Mono")->State.checked);
    EXPECT_TRUE(find(all, QAccessible::ProgressBar, "Progress")->Actions.isEmpty()) << "read-only";
    EXPECT_TRUE(find(all, QAccessible::Link, "Orvella Software")->Actions.contains(QAccessibleActionInterface::pressAction()));
    // The label names its box, and the box knows its label.
    QAccessibleInterface *format = QAccessible::queryAccessibleInterface(ctl("cbFileFormat"));
    // Exactly one object labels the format box, and it is the caption label with its colon.
    const auto labels = format->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Audio file format(kHz):");
    // The job list's row: its three texts.
    bool rowSeen = false;
    for (const Accessible &a : all)
        rowSeen = rowSeen || a.Name.endsWith("a.mp4");
    EXPECT_TRUE(rowSeen);
    // The default action toggles the check box.
    QAccessibleInterface *mono = QAccessible::queryAccessibleInterface(ctl("ckMono"));
    // The toggle action flips Mono from its unchecked start to checked.
    mono->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(ctl<TTeCheckBox>("ckMono")->Checked());
}

// Return on a focused button presses it, here Clear; Alt+O reaches the Options panel from anywhere
// in the active window.
TEST_F(Window, EnterPressesTheFocusedButtonAndAcceleratorsReachTheirControls)
{
    open();
    drop({source("mp4", "a.mp4")});
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    button("btnClear")->setFocus();
    QTest::keyClick(button("btnClear"), Qt::Key_Return);
    EXPECT_EQ(form->Eng().Jobs.Count(), 0);
    QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(ctl("panelOption")->isVisible());
    EXPECT_EQ(form->CurrentPanel, TfrmMain::Panel::Options);
}

// The whole window, frame and every control, as the theme paints it: both
// panels idle, and the batch panel mid-batch with 30 rows (the scroll bar
// shown). Font rasters may differ by a few pixels between machines.
TEST_F(Window, LooksAsItsStoredPictures)
{
    // Three screenshots are compared with stored pictures at a 3% tolerance, and each must show
    // the stock window grey on at most 2% of its pixels.
    open();
    // The toolkit's own window grey is not the theme's: at most a trace of it.
    const QRgb stock = QApplication::palette().color(QPalette::Window).rgb();
    // If the stock grey equalled the theme's face, the grey count would measure the theme itself,
    // so the test stops here.
    ASSERT_NE(stock & 0xFFFFFF, 0xF3F5F8u) << "the theme's face";
    const auto picture = [&](const char *name) {
        QApplication::processEvents();
        QTest::qWait(50); // the list lays its rows out on a timer
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        long grey = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                grey += shot.pixel(x, y) == stock;
        // A 600 x 500 shot of 300,000 pixels, for example, allows up to 6,000 stock-grey pixels.
        EXPECT_LE(double(grey) / (double(shot.width()) * shot.height()), 0.02) << name << ": the toolkit's grey";
        ExpectLikeGolden(shot, "tests/gui/golden", name, 0.03);
        // The pictures the package's metainfo shows are these: the build
        // makes them (cmake --build ... --target quillon_screenshots).
        if (const QString dir = qEnvironmentVariable("QUILLON_SCREENSHOTS"); !dir.isEmpty()) {
            EXPECT_TRUE(shot.save(dir + "/" + name + ".png", "PNG")) << name;
        }
    };
    picture("batch_idle");
    // The rows, buttons, bar and status are set by hand, so the running picture is taken with no
    // converter started.
    JobList &jobs = form->Eng().Jobs;
    for (int i = 0; i < 30; ++i)
        jobs.Append("/home/ana/Videos/holiday clip " + std::to_string(i + 1) + ".mp4", "640X480 00:04:12");
    for (int i = 0; i < 4; ++i)
        jobs.SetProgressText(i, "Done");
    jobs.SetProgressText(4, "42.0%");
    form->SetBatchButtons(true);
    form->SetProgressPosition(42);
    form->SetStatusText("Batch converting");
    // Selecting row 4, the one at 42.0%, puts a highlighted row in the picture.
    list()->setCurrentIndex(list()->model()->index(4, 0));
    picture("batch_running");
    // The batch buttons are reset before switching, since during a batch the Options button is
    // disabled.
    form->SetBatchButtons(false);
    click("btnOption");
    ctl<TTeSEdit>("edtDirectory")->setText("/home/ana/Music/");
    picture("options_idle");
}

// Only requires some family for each script; which families there are is up to the system.
TEST(Fonts, NamesInChineseJapaneseAndKoreanHaveAFaceToFallBackTo)
{
    for (QFontDatabase::WritingSystem script :
         {QFontDatabase::SimplifiedChinese, QFontDatabase::Japanese, QFontDatabase::Korean})
        EXPECT_FALSE(QFontDatabase::families(script).isEmpty()) << script;
}

// ---- The desktop around the window

TEST_F(Window, ASecondStartHandsItsFilesToTheWindowAlreadyOpen)
{
    // DISPLAY holds a value unique to this process for the whole test, including the second start
    // it launches.
    ScopedEnv display("DISPLAY", ":quillon-test-" + std::to_string(::getpid()));
    open();
    SingleInstance instance(InstanceName());
    // The listener hands forwarded paths to the open window as if they had been opened there.
    ASSERT_TRUE(instance.Listen([this](const std::vector<std::string> &paths) { form->OpenFiles(paths); }));
    const std::string a = source("mp4", "a.mp4");
    // A file:// URL and a path relative to the second start's own folder.
    QProcess second;
    second.setWorkingDirectory(QString::fromStdString(sources.path().string()));
    // The second start gets a file URL and a name relative to its working folder, both naming
    // a.mp4, so two identical rows arrive.
    second.start(QString::fromStdString(ProgramDir() + "quillon"),
                 {QUrl::fromLocalFile(QString::fromStdString(a)).toString(), "a.mp4"});
    // The second start exits after forwarding; the rows arrive only once the event loop delivers
    // them.
    ASSERT_TRUE(PumpUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_TRUE(PumpUntil([&] { return form->Eng().Jobs.Count() == 2; }, 20000));
    EXPECT_EQ(form->Eng().Jobs.SourcePaths(), (std::vector<std::string>{a, a}));
    // A start without files only brings the window to the front.
    ASSERT_TRUE(SingleInstance(InstanceName()).ForwardToRunning({}));
    // The forward without files succeeded, and after 200 ms still no row has been added.
    PumpFor(200);
    EXPECT_EQ(form->Eng().Jobs.Count(), 2);
}

// Of starts that overlap, one claims the window; the claim ends with its
// holder, however it ends, and a later start waits for the holder to listen.
TEST(SingleInstanceClaim, OneStartHoldsItUntilItEnds)
{
    // The claim name lies in the temp folder and carries the pid, so parallel runs do not collide;
    // the lock file is the name plus .lock.
    const std::string name = QDir::tempPath().toStdString() + "/quillon-test-claim-" + std::to_string(::getpid());
    {
        SingleInstance first(name);
        ASSERT_TRUE(first.Claim());
        EXPECT_TRUE(first.HoldsClaim());
        SingleInstance second(name);
        EXPECT_FALSE(second.Claim()) << "held by the first";
        // The holder listens a moment later: the second start's files wait for it.
        QTimer::singleShot(300, [&first] { ASSERT_TRUE(first.Listen(nullptr)); });
        QElapsedTimer waited;
        waited.start();
        // The timer makes first listen 300 ms later; the forward, allowed up to 5000 ms, must wait
        // for that and then succeed, so at least 250 ms pass, which leaves 50 ms of timer slack.
        EXPECT_TRUE(second.ForwardToRunning({"/v/a.mp4"}, 5000));
        EXPECT_GE(waited.elapsed(), 250);
    }
    // Leaving the block destroyed both objects, and the claim with them, so a new one can take it.
    SingleInstance later(name);
    EXPECT_TRUE(later.Claim() && later.HoldsClaim()) << "the first is gone";
    // In another process, as a second start is.
    QProcess other;
    // flock -n fails at once when the lock is held; later still holds it, so the other process
    // exits non-zero.
    other.start("flock", {"-n", QString::fromStdString(name + ".lock"), "true"});
    ASSERT_TRUE(other.waitForFinished(5000));
    EXPECT_NE(other.exitCode(), 0) << "the lock is the kernel's: another process cannot take it";
    // The lock file is removed so it does not outlive the test.
    fs::remove(name + ".lock");
}

// Refusal and takeover: a second listener under the same name, then a stale socket file, then a
// plain file in the socket's place.
TEST_F(Window, ASecondListenerUnderTheSameNameIsRefusedAndADeadOnesSocketTakenOver)
{
    const std::string name = "quillon-test-listener-" + std::to_string(::getpid());
    {
        SingleInstance first(name);
        ASSERT_TRUE(first.Listen(nullptr));
        EXPECT_FALSE(SingleInstance(name).Listen(nullptr));
    }
    // What a killed program leaves: a socket file nobody answers on.
    const std::string socketPath = QDir::tempPath().toStdString() + "/" + name;
    // Clears any leftover server file so that bind can create the socket.
    QLocalServer::removeServer(QString::fromStdString(name));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf cuts the path to fit sun_path and always ends it with a null.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd); // never listened on, never removed
    ASSERT_TRUE(fs::is_socket(socketPath));
    // A forward to a socket nobody listens on fails instead of waiting.
    EXPECT_FALSE(SingleInstance(name).ForwardToRunning({"/v/a.mp4"})) << "nobody answers";
    SingleInstance heir(name);
    // A new listener takes over the stale socket's name, and a forward with no paths then reaches
    // it.
    EXPECT_TRUE(heir.Listen(nullptr));
    EXPECT_TRUE(SingleInstance(name).ForwardToRunning({}));
    // Anything else there is no socket of ours.
    QLocalServer::removeServer(QString::fromStdString(name));
    // An empty regular file in the socket's place is refused as well.
    WriteFile(socketPath, "");
    EXPECT_FALSE(SingleInstance(name).ForwardToRunning({"/v/a.mp4"})) << "not a socket";
}

// Runs only as root, since the socket must be handed to another user id, 65534 here; the forward
// must fail and connect nothing.
TEST(SingleInstanceSocket, PathsGoOnlyToASocketOfTheUsersOwn)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "handing a socket to another user needs root";
    const std::string name = "quillon-test-owner-" + std::to_string(::getpid());
    QLocalServer stranger;
    QLocalServer::removeServer(QString::fromStdString(name));
    ASSERT_TRUE(stranger.listen(QString::fromStdString(name)));
    ASSERT_EQ(::chown(stranger.fullServerName().toLocal8Bit().constData(), 65534, 65534), 0);
    EXPECT_FALSE(SingleInstance(name).ForwardToRunning({"/v/a.mp4"}));
    PumpFor(50);
    // No pending connection shows the forward did not even connect.
    EXPECT_FALSE(stranger.hasPendingConnections());
}

// Counts are done, failed and stopped; failed and stopped appear only when non-zero, while done
// appears even at zero.
TEST(BatchEndNotice, SaysHowManyAreDoneAndHowManyFailed)
{
    EXPECT_EQ(BatchEndText(3, 0, 0), "3 Done");
    EXPECT_EQ(BatchEndText(3, 1, 0), "3 Done, 1 failed");
    EXPECT_EQ(BatchEndText(0, 2, 1), "0 Done, 2 failed, 1 stopped");
}

// A batch that ends while the window is active leaves no notice; a second one, ended while another
// window is active, leaves "1 Done" even though the drop also named a missing file.
TEST_F(Window, TheEndOfABatchIsNotifiedOnlyWhenTheWindowIsNotActive)
{
    open();
    drop({source("mp4", "a.mp4"), sources.file("gone.mp4")});
    form->OutputDir = out.path().string() + "/";
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    click("btnConvert");
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 20000));
    EXPECT_EQ(form->LastBatchNotice(), "") << "the user saw it end";
    // A second top-level widget takes the active window, so the form is not active when the batch
    // ends.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_FALSE(form->isActiveWindow());
    button("btnConvert")->Click(); // a press of the mouse would bring the window to the front
    ASSERT_FALSE(form->isActiveWindow());
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 20000));
    EXPECT_EQ(form->LastBatchNotice(), "1 Done");
}

// Whatever font the system substitutes, no text of the window is cut and no
// label covers a box. The suite runs this once with the fonts the window is
// designed for, once with a fresh Debian system's DejaVu only, which is wider,
// and in every language the program ships.
using WindowFonts = Window;

// For both panels, every visible child must lie inside its parent; unwrapped labels, check boxes
// and buttons must be at least as wide as their measured text, and a label must not overlap its
// focus control in the same parent.
TEST_F(WindowFonts, NoTextIsCutOrCovered)
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        // With a custom font configuration, the family asked for here must not resolve, which
        // proves the substitute set is in use.
        ASSERT_NE(QFontInfo(QFont("Liberation Sans")).family(), "Liberation Sans") << "the font set is the system's";
    }
    open();
    for (const char *panel : {"btnBatch", "btnOption"}) {
        click(panel);
        QApplication::processEvents();
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->isWindow())
                continue;
            const std::string name = w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
            QWidget *parent = w->parentWidget();
            EXPECT_TRUE(QRect(QPoint(), parent->size()).contains(w->geometry()))
                << name << " sticks out of " << parent->objectName().toStdString();
            // Labels that wrap are left out, as their width does not bound their text.
            if (auto *l = qobject_cast<TTeLabel *>(w); l && !l->WordWrap) {
                EXPECT_LE(l->MeasuredSize().width(), l->width()) << name << " \"" << l->Caption().toStdString() << "\"";
                if (QWidget *box = l->FocusControl(); box && box->isVisible() && box->parentWidget() == parent) {
                    EXPECT_FALSE(l->geometry().intersects(box->geometry()))
                        << "\"" << l->Caption().toStdString() << "\" covers its box";
                }
            }
            if (auto *c = qobject_cast<TTeCheckBox *>(w)) {
                EXPECT_LE(c->MeasuredWidth(), c->width()) << name << " \"" << c->Caption().toStdString() << "\"";
            }
            if (auto *b = qobject_cast<TTeButton *>(w)) {
                EXPECT_LE(b->NeededWidth(), b->width()) << name << " \"" << b->Caption().toStdString() << "\"";
            }
        }
    }
    // The left panel's note shows each button's hint, wrapped where the
    // language allows a line to break: no piece between two such places may
    // be wider than the note.
    auto *note = ctl<TTeLabel>("labelInfo");
    for (const char *b : {"btnBatch", "btnOption", "btnHelp"}) {
        const QString hint = button(b)->toolTip();
        // Line-break boundaries split each hint into pieces that cannot break further, and each
        // trimmed piece must fit the note's width; "Batch conversion", for example, gives "Batch"
        // and "conversion".
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, hint);
        // from starts at 0 and moves to each boundary in turn; toNextBoundary returns -1 past the
        // last one, which ends the loop.
        for (qsizetype from = 0, to; (to = breaks.toNextBoundary()) > 0; from = to) {
            const QString piece = hint.mid(from, to - from).trimmed();
            EXPECT_LE(QFontMetrics(note->font()).horizontalAdvance(piece), note->width()) << piece.toStdString();
        }
    }
}

// Help opens the manual shipped beside the program, read offline; without
// one, and the maker's link always, the project's homepage.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The URLs in the order they were handed over.
    std::vector<QUrl> Opened;
public slots:
    // setUrlHandler names this method as a string, so it must be a slot.
    void open(const QUrl &url) { Opened.push_back(url); }
};

// Help opens the homepage until a manual exists beside the program, then the manual; the link
// always opens the homepage.
TEST_F(Window, HelpOpensTheManualAndTheLinkTheHomepage)
{
    UrlCatcher caught;
    // Handlers for file and https catch every URL instead of starting a program.
    for (const char *scheme : {"file", "https"})
        QDesktopServices::setUrlHandler(scheme, &caught, "open");
    open();
    click("btnHelp");
    ASSERT_EQ(caught.Opened.size(), 1u);
    EXPECT_EQ(caught.Opened[0].toString().toStdString(), HomepageUrl) << "no manual here";
    // Once doc/manual.html exists beside the program, Help opens it as a local file URL.
    fs::create_directory(programDir.file("doc"));
    WriteFile(programDir.file("doc/manual.html"), "<html></html>");
    click("btnHelp");
    ASSERT_EQ(caught.Opened.size(), 2u);
    EXPECT_EQ(caught.Opened[1], QUrl::fromLocalFile(QString::fromStdString(programDir.file("doc/manual.html"))));
    // The link opens the homepage even when a manual is present.
    form->labelHomeClick();
    ASSERT_EQ(caught.Opened.size(), 3u);
    EXPECT_EQ(caught.Opened[2].toString().toStdString(), HomepageUrl);
    // F1, wherever the focus is.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // F1 on the focused Options button still opens the manual.
    button("btnOption")->setFocus();
    QTest::keyClick(button("btnOption"), Qt::Key_F1);
    ASSERT_EQ(caught.Opened.size(), 4u);
    EXPECT_EQ(caught.Opened[3], caught.Opened[1]);
    // Handlers are removed so later tests get the default handling.
    for (const char *scheme : {"file", "https"})
        QDesktopServices::unsetUrlHandler(scheme);
}

// With no opener on the system (no xdg-open: a bare install), Help and Folder
// say so in a box.
TEST_F(Window, HelpAndFolderSayWhenNothingCanOpenThem)
{
    // An empty folder as PATH leaves no opener to find; PATH is restored when the inner block
    // ends.
    ScratchDir emptyPath;
    open();
    {
        ScopedEnv path("PATH", emptyPath.path().string());
        click("btnHelp");
        click("btnOutput");
    }
    ASSERT_EQ(boxes.Texts.size(), 2u);
    EXPECT_EQ(boxes.Texts[0], std::string("No web browser could be started to show ") + HomepageUrl);
    // The folder message names the output folder with its trailing slash.
    EXPECT_EQ(boxes.Texts[1], "No file manager could be started to show " + out.path().string() + "/");
}

// On a screen scaled by the desktop (the suite runs this at 1 and at 2), the
// window opens whole on the work area and the caption icon is 16 of the
// frame's pixels, whatever the scale makes of them.
using WindowScale = Window;

// Checks the window's placement on the work area, then measures the caption icon's height in the
// screenshot.
TEST_F(WindowScale, OpensWholeOnTheWorkAreaWithItsIconAtTheFramesSize)
{
    QApplication::setWindowIcon(ProgramIcon());
    open();
    QApplication::processEvents();
    const QRect work = form->screen()->availableGeometry();
    // A window that fits must lie wholly within the work area; a larger one must have its top-left
    // at the work area's corner.
    if (form->width() <= work.width() && form->height() <= work.height()) {
        EXPECT_TRUE(work.contains(form->geometry())) << "the window lies on the work area";
    } else {
        EXPECT_EQ(form->pos(), work.topLeft()) << "too large for the screen: its caption in reach";
    }
    const QImage shot = form->grab().toImage();
    // scale is the shot's device pixel ratio, so the pixel bounds below are in device pixels.
    const qreal scale = shot.devicePixelRatioF();
    // The icon: the accent blue in the caption's left corner.
    int top = shot.height(), bottom = -1;
    // Scans the top-left 40 x 40 logical pixels for blue-dominant pixels and keeps the highest and
    // lowest rows where they occur.
    for (int y = 0; y < int(40 * scale); ++y)
        for (int x = 0; x < int(40 * scale); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 110 && c.green() < 150) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(bottom, top) << "no icon in the caption";
    // The icon's height must lie between 12 and 17 logical pixels; at scale 2 that is between 24
    // and 34 device pixels.
    EXPECT_LE(bottom - top + 1, int(std::ceil(17 * scale)));
    EXPECT_GE(bottom - top + 1, int(12 * scale));
    QApplication::setWindowIcon(QIcon()); // the other tests' pictures have none
}

#include "main_form_test.moc"

// The Options panel: the folder, the rate boxes that follow the format,
// the settings kept, the theme of the user's choice.

#include "window_fixture.h"

#include "dialogs/te_directory_dialog.h"
#include "dialogs/te_shell_tree.h"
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

using namespace quillon;
using namespace quillon::test;
namespace fs = std::filesystem;

TEST_F(Window, PanelSwitchingValidatesTheDirectory)
{
    open();
    const std::string dir = out.file("chosen");
    fs::create_directory(dir);
    click("btnOption");
    EXPECT_TRUE(ctl("panelOption")->isVisible());
    EXPECT_EQ(info(), "Set options to control Quillon");
    EXPECT_EQ(ctl<TTeSEdit>("edtDirectory")->text().toStdString(), form->OutputDir);

    struct Case {
        std::string typed;
        bool allowed;
    };
    const Case cases[] = {{out.file("missing"), false}, {"", false}, {dir, true}};
    for (const Case &c : cases) {
        ctl<TTeSEdit>("edtDirectory")->setText(QString::fromStdString(c.typed));
        boxes.Texts.clear();
        click("btnBatch");
        EXPECT_EQ(ctl("panelBatch")->isVisible(), c.allowed) << c.typed;
        if (!c.allowed) {
            EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Please make sure the directory exists"});
            EXPECT_EQ(form->CurrentPanel, TfrmMain::Panel::Options);
        }
    }
    EXPECT_EQ(form->OutputDir, dir + "/");
    EXPECT_EQ(info(), "Batch conversion");

    // Edits that were never taken over are replaced by the stored values.
    click("btnOption");
    ctl<TTeSEdit>("edtDirectory")->setText("/somewhere/else");
    ctl<TTeCheckBox>("checkOverWrite")->SetChecked(true);
    click("btnHelp");
    EXPECT_EQ(info(), "Get help information");
    click("btnOption");
    EXPECT_EQ(ctl<TTeSEdit>("edtDirectory")->text().toStdString(), dir + "/");
    EXPECT_FALSE(ctl<TTeCheckBox>("checkOverWrite")->Checked());

    // The folder dialog opens at the output folder as the program keeps it,
    // with its closing "/", the first time too.
    bool shown = false;
    form->DirectoryDialog.OnShow = [&](TTeDialogForm &window, TTeDirectoryPanel &panel) {
        shown = true;
        EXPECT_EQ(panel.teDirTree->SelectedPath().toStdString(), dir);
        EXPECT_TRUE(window.findChild<TTeButton *>("OK")->isEnabled());
        QTimer::singleShot(0, &window, [&window] { window.findChild<TTeButton *>("Cancel")->Click(); });
    };
    click("btnDir");
    EXPECT_TRUE(shown);
    form->DirectoryDialog.OnShow = nullptr;
}

TEST_F(Window, OriginalCopiesTheSoundTrackAndDisablesWhatDoesNotApply)
{
    open();
    auto *format = ctl<TTeSComboBox>("cbFileFormat");
    const std::vector<QWidget *> encoding{ctl<TTeSComboBox>("cbAudioSampleRate"), ctl<TTeSComboBox>("cbAudioBitRate"),
                                          ctl<TTeCheckBox>("ckMono")};
    format->setCurrentIndex(OriginalFormat);
    EXPECT_EQ(format->currentText(), "Original");
    for (QWidget *w : encoding)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    const std::string a = source("mp4", "a.mp4");
    ASSERT_EQ(::system(("touch -d 2019-05-06 '" + a + "'").c_str()), 0);
    drop({a});
    ASSERT_EQ(form->Eng().Jobs.Count(), 1);
    EXPECT_EQ(list()->model()->index(0, 1).data().toString(), "AAC 44100 Hz mono 160X120 00:00:02");
    click("btnConvert");
    ASSERT_TRUE(PumpUntil([&] { return form->Idle() && !form->Eng().Batch.ConverterActive(); }, 60000));
    EXPECT_EQ(progress(), std::vector<std::string>{"Done"});
    EXPECT_EQ(FfprobeAudio(out.file("a.M4A")).codec, "aac");
    EXPECT_EQ(fs::last_write_time(out.file("a.M4A")), fs::last_write_time(a));
    format->setCurrentIndex(0);
    for (QWidget *w : encoding)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// Each format enables the boxes it takes: FLAC no bit rate, and a rate of
// its own (the source's until the user chooses another), Opus its own 48 kHz
// shown in the rate box, which gives the user's rate back after.
TEST_F(Window, TheRateBoxesFollowTheFormat)
{
    open();
    auto *format = ctl<TTeSComboBox>("cbFileFormat");
    auto *rate = ctl<TTeSComboBox>("cbAudioSampleRate");
    auto *bits = ctl<TTeSComboBox>("cbAudioBitRate");
    rate->setCurrentIndex(1);
    struct Case {
        int format;
        bool rate, bits, mono, normalize;
        const char *rateShown;
    } cases[] = {
        {FlacFormat, true, false, true, true, "Same as source"}, {OpusFormat, false, true, true, true, "48000"},
        {OriginalFormat, false, false, false, false, "22050"}, {OpusFormat, false, true, true, true, "48000"},
        {0, true, true, true, true, "22050"},
    };
    for (const Case &c : cases) {
        format->setCurrentIndex(c.format);
        EXPECT_EQ(rate->isEnabled(), c.rate) << c.format;
        EXPECT_EQ(bits->isEnabled(), c.bits) << c.format;
        EXPECT_EQ(ctl("ckMono")->isEnabled(), c.mono) << c.format;
        EXPECT_EQ(ctl("checkNormalize")->isEnabled(), c.normalize) << c.format;
        EXPECT_EQ(rate->currentText(), c.rateShown) << c.format;
        EXPECT_EQ(form->CurrentOptions().SampleRateIndex, 1) << "the user's rate is kept for the other formats";
    }
    format->setCurrentIndex(OpusFormat);
    form.reset();
    open();
    EXPECT_EQ(ctl<TTeSComboBox>("cbAudioSampleRate")->currentText(), "48000");
    ctl<TTeSComboBox>("cbFileFormat")->setCurrentIndex(0);
    EXPECT_EQ(ctl<TTeSComboBox>("cbAudioSampleRate")->currentText(), "22050") << "kept across runs under Opus";
}

// FLAC keeps a rate and a channel choice of its own, lossless at first (the
// source's rate and channels): what the user changes under FLAC stays FLAC's,
// across runs too, and the other formats keep theirs; the surround box is
// off for Original and 3GP.
TEST_F(Window, FlacKeepsItsOwnRateAndChannels)
{
    open();
    auto *format = ctl<TTeSComboBox>("cbFileFormat");
    auto *rate = ctl<TTeSComboBox>("cbAudioSampleRate");
    auto *surround = ctl<TTeCheckBox>("checkKeepChannels");
    format->setCurrentIndex(0);
    rate->setCurrentIndex(2);
    EXPECT_FALSE(surround->Checked()) << "the older formats: two channels";
    format->setCurrentIndex(FlacFormat);
    EXPECT_EQ(rate->currentText(), "Same as source");
    EXPECT_TRUE(surround->Checked());
    OutputOptions o = form->CurrentOptions();
    EXPECT_EQ(o.RateIndex(), SameAsSourceRate);
    EXPECT_TRUE(o.Surround());
    rate->setCurrentIndex(Rate48000);
    surround->SetChecked(false);
    format->setCurrentIndex(4); // WAV
    EXPECT_EQ(rate->currentText(), "44100");
    EXPECT_FALSE(surround->Checked());
    surround->SetChecked(true);
    for (int off : {OriginalFormat, 2}) {
        format->setCurrentIndex(off);
        EXPECT_FALSE(surround->isEnabled()) << off;
    }
    format->setCurrentIndex(FlacFormat);
    EXPECT_EQ(rate->currentText(), "48000");
    EXPECT_FALSE(surround->Checked());
    o = form->CurrentOptions();
    EXPECT_EQ(o.SampleRateIndex, 2);
    EXPECT_TRUE(o.KeepChannels);
    EXPECT_EQ(o.FlacSampleRateIndex, Rate48000);
    EXPECT_FALSE(o.FlacKeepChannels);
    form.reset();
    open();
    EXPECT_EQ(ctl<TTeSComboBox>("cbFileFormat")->currentIndex(), FlacFormat);
    EXPECT_EQ(ctl<TTeSComboBox>("cbAudioSampleRate")->currentText(), "48000");
    EXPECT_FALSE(ctl<TTeCheckBox>("checkKeepChannels")->Checked());
    ctl<TTeSComboBox>("cbFileFormat")->setCurrentIndex(0);
    EXPECT_EQ(ctl<TTeSComboBox>("cbAudioSampleRate")->currentText(), "44100");
    EXPECT_TRUE(ctl<TTeCheckBox>("checkKeepChannels")->Checked());
}

TEST_F(Window, SettingsAreWrittenWhenTheWindowGoes)
{
    open();
    ctl<TTeSComboBox>("cbFileFormat")->setCurrentIndex(3);
    ctl<TTeCheckBox>("ckMono")->SetChecked(true);
    ctl<TTeSComboBox>("cbSimultaneous")->setCurrentIndex(2);
    auto *track = ctl<TTeSComboBox>("cbTrack");
    track->setCurrentIndex(track->findText("German (ger)"));
    ctl<TTeCheckBox>("checkKeepDates")->SetChecked(false);
    form.reset();
    const std::string ini = ReadFile(programDir.file("strings.ini"));
    EXPECT_EQ(ini, "[Common]\r\nnNaming=0\r\nbOverWrite=0\r\nstrOutputDir=" + out.path().string() +
                       "/\r\ncbAudioSampleRate=0\r\ncbAudioBitRate=0\r\ncbFileFormat=3\r\nckMono=1\r\n"
                       "nSimultaneous=3\r\nstrTrack=ger\r\nbKeepDates=0\r\n");
    open();
    EXPECT_EQ(ctl<TTeSComboBox>("cbSimultaneous")->currentText(), "3");
    EXPECT_EQ(ctl<TTeSComboBox>("cbTrack")->currentText(), "German (ger)");
    EXPECT_FALSE(ctl<TTeCheckBox>("checkKeepDates")->Checked());
    EXPECT_EQ(ctl<TTeSComboBox>("cbFileFormat")->currentText(), "WMA");
    EXPECT_TRUE(ctl<TTeCheckBox>("ckMono")->Checked());
}

// A visual style with two colour schemes: the scheme box beside the theme
// box offers both, the choice is in force at once and kept for the next run;
// a library without variants hides the box.
TEST_F(Window, AThemeFileWithColourSchemesOffersThemAndKeepsTheChoice)
{
    const auto scheme = [](const char *face) {
        return std::string("[SysMetrics]\r\nBtnFace = ") + face +
               "\r\n[Button.Pushbutton]\r\nBgType = ImageFile\r\nImageFile = Face.bmp\r\n";
    };
    const std::map<std::string, std::string> bitmaps = {{"FACE_BMP", Dib32(4, 4, [](int, int) { return 0xFFC0C0C0u; })}};
    WriteFile(out.file("two.msstyles"),
              MakeStyleLibrary({{"Sand", scheme("200 180 120")}, {"Slate", scheme("60 70 80")}}, bitmaps));
    const auto face = [] { return TteThemeManager::Instance().CurrentTheme()->GetThemeSysColor(clBtnFace); };
    open();
    auto *variants = ctl<TTeSComboBox>("cbThemeVariant");
    EXPECT_TRUE(variants->isHidden()) << "our own themes have one look each";
    WriteFile(out.file("bare.msstyles"), MakeStyleLibrary({{"Sand", "[Button.Pushbutton]\r\n"}}, {}));
    EXPECT_FALSE(form->ApplyTheme(3, out.file("bare.msstyles"))) << "nothing to draw with";
    ASSERT_TRUE(form->ApplyTheme(3, out.file("two.msstyles")));
    EXPECT_FALSE(variants->isHidden());
    ASSERT_EQ(variants->count(), 2);
    EXPECT_EQ(variants->itemText(1), "Slate");
    EXPECT_EQ(face(), MakeThemeColor(200, 180, 120));
    variants->setCurrentIndex(1);
    emit variants->activated(1);
    EXPECT_EQ(face(), MakeThemeColor(60, 70, 80));
    form.reset();
    EXPECT_NE(ReadFile(programDir.file("strings.ini")).find("nThemeColor=1\r\n"), std::string::npos);

    open();
    EXPECT_EQ(face(), MakeThemeColor(60, 70, 80)) << "the scheme chosen last time";
    EXPECT_EQ(ctl<TTeSComboBox>("cbThemeVariant")->currentIndex(), 1);
    // The box names the style in use, and the variants box is named for a
    // screen reader.
    EXPECT_EQ(ctl<TTeSComboBox>("cbTheme")->currentText(), "two");
    EXPECT_EQ(ctl<TTeSComboBox>("cbThemeVariant")->accessibleName(), "Colour scheme");
    WriteFile(out.file("one.msstyles"), MakeStyleLibrary({{"Only", scheme("1 2 3")}}, bitmaps));
    ASSERT_TRUE(form->ApplyTheme(3, out.file("one.msstyles"), 1, 0)) << "a scheme it lacks gives its first";
    EXPECT_EQ(face(), MakeThemeColor(1, 2, 3));
    EXPECT_TRUE(ctl<TTeSComboBox>("cbThemeVariant")->isHidden());
    ASSERT_TRUE(form->ApplyTheme(0));
    EXPECT_EQ(ctl<TTeSComboBox>("cbTheme")->itemText(3), "Other\u2026");
    QApplication::setPalette(QPalette());
}

// "Automatic" on a session bus of its own (ctest starts one): Light where no
// portal answers, Dark when the desktop prefers it, and back as the desktop
// changes its mind, without a restart.
class DesktopScheme : public Window {
protected:
    QProcess portal;
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUILLON_PRIVATE_BUS"))
            GTEST_SKIP() << "needs a session bus of its own: ctest -R DesktopColorScheme";
        Window::SetUp();
    }
    void TearDown() override
    {
        portal.closeWriteChannel();
        portal.waitForFinished(5000);
    }
    // The dark theme writes light text.
    static bool dark()
    {
        QApplication::processEvents();
        return QApplication::palette().color(QPalette::WindowText).lightness() > 180;
    }
};

TEST_F(DesktopScheme, AutomaticFollowsTheDesktopsPreferenceAsItChanges)
{
    open();
    ASSERT_TRUE(form->ApplyTheme(2));
    EXPECT_FALSE(dark()) << "no portal answers: light";
    form.reset();

    portal.start(QUILLON_FAKE_PORTAL, {"1"});
    ASSERT_TRUE(portal.waitForReadyRead(10000));
    ASSERT_EQ(portal.readLine().trimmed(), "ready");
    open();
    EXPECT_EQ(ctl<TTeSComboBox>("cbTheme")->currentIndex(), 2);
    EXPECT_TRUE(dark()) << "the desktop prefers dark";
    portal.write("2\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dark(); }, 5000)) << "the desktop now prefers light";
    portal.write("1\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dark(); }, 5000));
    ASSERT_TRUE(form->ApplyTheme(0));
    portal.write("1\n");
    QTest::qWait(200);
    EXPECT_FALSE(dark()) << "a theme chosen outright no longer follows the desktop";
    QApplication::setPalette(QPalette());
}

TEST(KeptOnWorkArea, MovesAWindowOnlyAsFarAsItMust)
{
    const QRect work(0, 0, 800, 550);
    EXPECT_EQ(KeptOnWorkArea(QRect(301, 184, 530, 446), work), QRect(270, 104, 530, 446));
    EXPECT_EQ(KeptOnWorkArea(QRect(10, 10, 100, 100), work), QRect(10, 10, 100, 100));
    EXPECT_EQ(KeptOnWorkArea(QRect(-50, -20, 100, 100), work), QRect(0, 0, 100, 100));
    EXPECT_EQ(KeptOnWorkArea(QRect(300, 300, 1000, 700), work), QRect(0, 0, 1000, 700)) << "too large: top-left in reach";
}

// The theme of the user's choice: Quillon Dark repaints the window at once
// and is kept for the next run; a file that cannot be loaded changes nothing,
// and one gone between runs falls back to Quillon Light with one message.
TEST_F(Window, TheThemeBoxSwitchesTheWholeWindowAndIsKept)
{
    open();
    const auto face = [&] {
        QApplication::processEvents();
        return form->grab().toImage().pixelColor(form->width() - 20, form->height() / 2);
    };
    const QColor light = face();
    auto *theme = ctl<TTeSComboBox>("cbTheme");
    ASSERT_EQ(theme->count(), 4);
    EXPECT_EQ(theme->currentIndex(), 0);
    theme->setCurrentIndex(1);
    emit theme->activated(1);
    const QColor dark = face();
    EXPECT_LT(dark.lightness(), 80) << "the client is dark";
    EXPECT_GT(light.lightness(), 200);
    EXPECT_GT(QApplication::palette().color(QPalette::WindowText).lightness(), 180) << "labels write light";
    ASSERT_TRUE(form->ApplyTheme(0));
    EXPECT_EQ(face(), light) << "and back to light in the same run";
    EXPECT_LT(QApplication::palette().color(QPalette::WindowText).lightness(), 80);
    ASSERT_TRUE(form->ApplyTheme(1));
    EXPECT_FALSE(form->ApplyTheme(3, out.file("no such.msstyles"))) << "a missing file changes nothing";
    EXPECT_EQ(face(), dark);
    form.reset();
    EXPECT_NE(ReadFile(programDir.file("strings.ini")).find("nTheme=1\r\n"), std::string::npos);

    open();
    EXPECT_EQ(ctl<TTeSComboBox>("cbTheme")->currentIndex(), 1);
    EXPECT_EQ(face(), dark) << "the dark theme from the start";
    // A theme file chosen, then gone before the next run.
    WriteFile(out.file("mine.theme"), ReadFile(std::string(QUILLON_PROGRAM_DIR) + "/quillon-light.theme"));
    ASSERT_TRUE(form->ApplyTheme(3, out.file("mine.theme")));
    form.reset();
    fs::remove(out.file("mine.theme"));
    open();
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_NE(boxes.Texts.front().find("mine.theme could not be loaded; Quillon Light is used instead"),
              std::string::npos);
    EXPECT_EQ(ctl<TTeSComboBox>("cbTheme")->currentIndex(), 0);
    EXPECT_EQ(face(), light);
    QApplication::setPalette(QPalette()); // the other tests' palette
}


// A loudness target set in strings.ini (or kept there by quillon-cli's
// users) is the window's too, and stays in the file when the window goes.
TEST_F(Window, TheLoudnessTargetOfTheSettingsIsKept)
{
    WriteFile(programDir.file("strings.ini"), "[Common]\r\nbNormalize=1\r\nstrLoudnessTarget=-23\r\n");
    open();
    EXPECT_EQ(form->CurrentOptions().LoudnessTarget, -23);
    EXPECT_TRUE(form->CurrentOptions().Normalize);
    form.reset();
    EXPECT_NE(ReadFile(programDir.file("strings.ini")).find("strLoudnessTarget=-23\r\n"), std::string::npos);
}

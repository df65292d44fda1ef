#include "app/options_panel.h"

#include "app/panel_controls.h"
#include "dialogs/te_directory_dialog.h"
#include "extract/sound_track.h"
#include "platform/file_system.h"
#include "platform/translation.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_checkbox.h"
#include "skin/controls/te_combobox.h"
#include "skin/controls/te_extctrls.h"
#include "skin/controls/te_groupbox.h"
#include "skin/controls/te_label.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace quillon {

namespace {

// The languages the track box offers, by their bibliographic codes; a file
// that names one by its other code is matched all the same.
constexpr std::pair<const char *, const char *> TrackLanguages[] = {
    {QT_TRANSLATE_NOOP("Window", "English"), "eng"},  {QT_TRANSLATE_NOOP("Window", "German"), "ger"},
    {QT_TRANSLATE_NOOP("Window", "French"), "fre"},   {QT_TRANSLATE_NOOP("Window", "Spanish"), "spa"},
    {QT_TRANSLATE_NOOP("Window", "Italian"), "ita"},  {QT_TRANSLATE_NOOP("Window", "Portuguese"), "por"},
    {QT_TRANSLATE_NOOP("Window", "Dutch"), "dut"},    {QT_TRANSLATE_NOOP("Window", "Polish"), "pol"},
    {QT_TRANSLATE_NOOP("Window", "Russian"), "rus"},  {QT_TRANSLATE_NOOP("Window", "Swedish"), "swe"},
    {QT_TRANSLATE_NOOP("Window", "Japanese"), "jpn"}, {QT_TRANSLATE_NOOP("Window", "Chinese"), "chi"},
    {QT_TRANSLATE_NOOP("Window", "Korean"), "kor"},   {QT_TRANSLATE_NOOP("Window", "Hindi"), "hin"},
    {QT_TRANSLATE_NOOP("Window", "Arabic"), "ara"}};

} // namespace

TOptionsPanel::TOptionsPanel(QWidget *parent, TTeDirectoryDialog &directoryDialog, TTeThemeLink &link,
                             TTeThemeEngine &engine)
    : TTeTransparentPanel(parent), DirectoryDialog(directoryDialog)
{
    setObjectName("panelOption");
    Heading = MakeHeading(this, QTr("Window", "Quillon Options"), 8, 8, HeadingFont(21), QColor(255, 0, 0));

    auto *groupOutput = new TTeGroupBox(this);
    groupOutput->Caption = QTr("Window", "Output");
    groupOutput->setGeometry(8, 48, 393, 121);
    edtDirectory = new TTeSEdit(groupOutput);
    edtDirectory->setObjectName("edtDirectory");
    edtDirectory->setToolTip(QTr("Window", "Set the output directory"));
    edtDirectory->setGeometry(104, 24, 249, 21);
    MakeLabel(groupOutput, QTr("Window", "Ouput &Directory:"), 16, 24, edtDirectory);
    btnDir = MakeButton(groupOutput,
                        {"btnDir", QT_TRANSLATE_NOOP("Window", "..."),
                         QT_TRANSLATE_NOOP("Window", "Select output directory"), -1, {360, 24, 25, 20}},
                        [this] { Guard([this] { btnDirClick(); }); });
    btnDir->setAccessibleName(QTr("Window", "Select output directory"));
    cbNaming = MakeComboBox<TTeComboBox>(groupOutput, "cbNaming",
                                         {QTr("Window", "according to input file name"), QTr("Window", "with number")},
                                         {104, 56, 249, 21});
    cbNaming->SetItemIndex(0);
    cbNaming->ReadOnly = true;
    cbNaming->AutoComplete = false;
    cbNaming->setToolTip(QTr("Window", "Set the naming method for the output file"));
    MakeLabel(groupOutput, QTr("Window", "&Name output file"), 16, 56, cbNaming);
    // Wider than the 129 pixels of old: the caption whole in the window's font.
    checkOverWrite =
        MakeCheckBox(groupOutput, "checkOverWrite", QTr("Window", "O&verwrite existing file"), {14, 88, 180, 20});
    checkKeepDates =
        MakeCheckBox(groupOutput, "checkKeepDates", QTr("Window", "&Keep the source's date"), {216, 88, 170, 20});
    checkKeepDates->setToolTip(QTr("Window", "Give each audio file the modification time of its video"));

    auto *groupEncoding = new TTeGroupBox(this);
    groupEncoding->Caption = QTr("Window", "Encoding:");
    groupEncoding->setGeometry(10, 174, 393, 144);
    cbFileFormat = MakeComboBox<TTeSComboBox>(groupEncoding, "cbFileFormat", Texts(FileFormats), {144, 24, 65, 22});
    // The other formats are names of file types; this one is a word.
    cbFileFormat->setItemText(OriginalFormat, QTr("Window", "Original"));
    MakeLabel(groupEncoding, QTr("Window", "Audio file &format(kHz):"), 16, 24, cbFileFormat);
    ckMono = MakeCheckBox(groupEncoding, "ckMono", QTr("Window", "&Mono"), {216, 24, 98, 20});
    cbAudioSampleRate =
        MakeComboBox<TTeSComboBox>(groupEncoding, "cbAudioSampleRate", Texts(SampleRates), {144, 56, 104, 22});
    cbAudioSampleRate->setItemText(SameAsSourceRate, QTr("Window", "Same as source"));
    MakeLabel(groupEncoding, QTr("Window", "Audio sample &rate(kHz):"), 16, 56, cbAudioSampleRate);
    cbAudioBitRate = MakeComboBox<TTeSComboBox>(groupEncoding, "cbAudioBitRate", Texts(BitRates), {336, 56, 49, 22});
    MakeLabel(groupEncoding, QTr("Window", "Audio bi&t rate:"), 256, 56, cbAudioBitRate);
    for (TTeSComboBox *box : {cbFileFormat, cbAudioSampleRate, cbAudioBitRate})
        box->setCurrentIndex(-1); // the settings choose
    cbTrack = new TTeSComboBox(groupEncoding);
    cbTrack->setObjectName("cbTrack");
    cbTrack->setGeometry(144, 88, 129, 22);
    cbTrack->addItem(QTr("Window", "First"), QString());
    cbTrack->addItem(QTr("Window", "All"), QString(AllTracks));
    for (const auto &[name, code] : TrackLanguages)
        cbTrack->addItem(QString("%1 (%2)").arg(QTr("Window", name), code), QString(code));
    cbTrack->setToolTip(
        QTr("Window", "Which sound track of a video with several: the first, one in a language, or all"));
    MakeLabel(groupEncoding, QTr("Window", "&Sound track:"), 16, 88, cbTrack);
    checkKeepChannels =
        MakeCheckBox(groupEncoding, "checkKeepChannels", QTr("Window", "S&urround"), {284, 90, 102, 20});
    checkKeepChannels->setToolTip(QTr("Window", "Keep the source's own channels (5.1, 7.1); MP3 and WMA take two, "
                                                "mixed down, as every format does without this"));
    checkNormalize =
        MakeCheckBox(groupEncoding, "checkNormalize", QTr("Window", "Norm&alise loudness"), {14, 116, 180, 20});
    checkNormalize->setToolTip(
        QTr("Window", "Bring every audio file to the same loudness, measured first, its dynamics kept"));
    checkChapters =
        MakeCheckBox(groupEncoding, "checkChapters", QTr("Window", "One file per &chapter"), {216, 116, 170, 20});
    checkChapters->setToolTip(QTr("Window", "Split a video with chapters into one audio file for each"));
    connect(cbFileFormat, &QComboBox::currentIndexChanged, this, &TOptionsPanel::ShowRatesFor);

    auto *groupBatch = new TTeGroupBox(this);
    groupBatch->Caption = QTr("Window", "Batch:");
    groupBatch->setGeometry(10, 324, 393, 50);
    QStringList counts;
    for (int n = 1; n <= MaxSimultaneousExtractions; ++n)
        counts << QString::number(n);
    cbSimultaneous = MakeComboBox<TTeSComboBox>(groupBatch, "cbSimultaneous", counts, {144, 20, 57, 22});
    cbSimultaneous->setToolTip(QTr("Window", "How many files are extracted at the same time"));
    MakeLabel(groupBatch, QTr("Window", "Simultaneous e&xtractions:"), 16, 20, cbSimultaneous);
    checkSkipDone = MakeCheckBox(groupBatch, "checkSkipDone", QTr("Window", "Ski&p sources already extracted"),
                                 {210, 21, 176, 20});
    checkSkipDone->setToolTip(QTr("Window", "A video whose audio file is already there and whole is not extracted "
                                            "again; a cut one is"));

    // The window's look: our light or dark theme, the desktop's preference
    // between them, or a visual style of the user's. The groups close up
    // enough to leave it 8 pixels above the window's edge: a theme whose
    // frame is a little taller does not cut it.
    Theme_ = std::make_unique<TThemeChoice>(this, 380, 403, link, engine);

    // Whole with whatever font the system has: the boxes of a group's rows
    // in line (those of Encoding and Batch together), the groups as wide as
    // the widest needs, the window wide enough for them.
    int groupWidth = 0;
    for (const std::vector<QWidget *> &set :
         {std::vector<QWidget *>{groupOutput}, std::vector<QWidget *>{groupEncoding, groupBatch}}) {
        int column = 0;
        for (QWidget *group : set)
            for (auto *l : group->findChildren<TTeLabel *>(Qt::FindDirectChildrenOnly))
                if (l->FocusControl() && l->x() < 20)
                    column = std::max({column, l->FocusControl()->x(), l->x() + l->MeasuredSize().width() + 2});
        for (QWidget *group : set)
            groupWidth = std::max(groupWidth, FitRowsToText(*group, column));
    }
    for (QWidget *group : {groupOutput, groupEncoding, groupBatch})
        group->resize(groupWidth, group->height());
    NeededWidth_ = groupEncoding->x() + groupWidth + 6;

    // The keyboard walks the options in reading order.
    QWidget *order[] = {edtDirectory,   btnDir,       cbNaming,       checkOverWrite,
                        checkKeepDates, cbFileFormat, ckMono,         cbAudioSampleRate,
                        cbAudioBitRate, cbTrack,      checkKeepChannels, checkNormalize, checkChapters,
                        cbSimultaneous, checkSkipDone, Theme_->cbTheme, Theme_->cbThemeVariant};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    hide();
}

void TOptionsPanel::btnDirClick()
{
    // The dialog opens at the output folder shown, spelt as the program
    // keeps it (with a closing "/") or as typed.
    const QString shown = edtDirectory->text().trimmed();
    if (!shown.isEmpty() && QFileInfo(shown).isDir())
        DirectoryDialog.Directory = shown.size() > 1 && shown.endsWith('/') ? shown.chopped(1) : shown;
    if (DirectoryDialog.Execute())
        edtDirectory->setText(DirectoryDialog.Directory);
}

void TOptionsPanel::ShowRatesFor(int format)
{
    // A track copied as it is keeps its own rate and channels; FLAC is
    // lossless, without a bit rate, and keeps rate and channels of its own
    // (the source's, unless the user chose others); Opus encodes at 48 kHz,
    // which its rate box shows in place of the choice kept for the others.
    OutputOptions o;
    o.FormatIndex = format;
    const bool flac = format == FlacFormat, opus = format == OpusFormat;
    // What the boxes showed belongs to the format they showed it for.
    if (ShownFor == FlacFormat) {
        FlacRateChoice = cbAudioSampleRate->currentIndex();
        FlacChannelsChoice = checkKeepChannels->Checked();
    } else if (ShownFor != -2) {
        if (ShownFor != OpusFormat)
            SampleRateChoice = cbAudioSampleRate->currentIndex();
        ChannelsChoice = checkKeepChannels->Checked();
    }
    ShownFor = format;
    cbAudioSampleRate->setCurrentIndex(flac ? FlacRateChoice : opus ? Rate48000 : SampleRateChoice);
    checkKeepChannels->SetChecked(flac ? FlacChannelsChoice : ChannelsChoice);
    cbAudioSampleRate->setEnabled(o.UsesSampleRate());
    cbAudioBitRate->setEnabled(o.UsesBitRate());
    ckMono->setEnabled(!o.Original());
    checkKeepChannels->setEnabled(!o.Original() && format != 2); // 3GP's AMR is mono
    checkNormalize->setEnabled(!o.Original());
}

int TOptionsPanel::ChosenSampleRate() const
{
    return ShownFor == FlacFormat || ShownFor == OpusFormat ? SampleRateChoice : cbAudioSampleRate->currentIndex();
}

void TOptionsPanel::Apply(const OutputOptions &o)
{
    // The rates first: the format's box may show its own in their place.
    cbFileFormat->setCurrentIndex(-1);
    ShownFor = -2; // the boxes show nobody's choice: they are set from o
    SampleRateChoice = o.SampleRateIndex;
    ChannelsChoice = o.KeepChannels;
    FlacRateChoice = o.FlacSampleRateIndex;
    FlacChannelsChoice = o.FlacKeepChannels;
    cbAudioSampleRate->setCurrentIndex(o.SampleRateIndex);
    cbAudioBitRate->setCurrentIndex(o.BitRateIndex);
    cbFileFormat->setCurrentIndex(o.FormatIndex);
    checkNormalize->SetChecked(o.Normalize);
    checkChapters->SetChecked(o.SplitChapters);
    ckMono->SetChecked(o.Mono);
    cbSimultaneous->setCurrentIndex(SimultaneousWithinRange(o.Simultaneous) - 1);
    checkKeepDates->SetChecked(o.KeepDates);
    checkSkipDone->SetChecked(o.SkipDone);
    LoudnessTarget = o.LoudnessTarget; // no box shows it: kept as it came
    // A language the list does not offer (chosen in quillon-cli) joins it.
    if (cbTrack->findData(qs(o.Track)) < 0)
        cbTrack->addItem(qs(o.Track), qs(o.Track));
    cbTrack->setCurrentIndex(cbTrack->findData(qs(o.Track)));
}

void TOptionsPanel::Fill(OutputOptions &o) const
{
    o.FormatIndex = cbFileFormat->currentIndex();
    o.SampleRateIndex = ChosenSampleRate();
    const bool flac = ShownFor == FlacFormat;
    o.KeepChannels = flac ? ChannelsChoice : checkKeepChannels->Checked();
    o.FlacSampleRateIndex = flac ? cbAudioSampleRate->currentIndex() : FlacRateChoice;
    o.FlacKeepChannels = flac ? checkKeepChannels->Checked() : FlacChannelsChoice;
    o.BitRateIndex = cbAudioBitRate->currentIndex();
    o.Mono = ckMono->Checked();
    o.Normalize = checkNormalize->Checked();
    o.LoudnessTarget = LoudnessTarget;
    o.SplitChapters = checkChapters->Checked();
    o.Simultaneous = cbSimultaneous->currentIndex() + 1;
    o.Track = cbTrack->currentData().toString().toStdString();
    o.KeepDates = checkKeepDates->Checked();
    o.SkipDone = checkSkipDone->Checked();
}

void TOptionsPanel::Enter(const std::string &outputDir, int namingMethod, bool overwrite)
{
    edtDirectory->setText(qs(outputDir));
    checkOverWrite->SetChecked(overwrite);
    cbNaming->SetItemIndex(namingMethod >= 0 && namingMethod < int(cbNaming->Items.size()) ? namingMethod : -1);
}

bool TOptionsPanel::Leave(std::string &outputDir, int &namingMethod, bool &overwrite)
{
    const std::string dir = edtDirectory->text().toStdString();
    if (!DirectoryExists(dir)) {
        ShowMessage(Tr("Window", "Please make sure the directory exists"));
        edtDirectory->setFocus();
        return false;
    }
    outputDir = dir.back() == '/' ? dir : dir + "/";
    overwrite = checkOverWrite->Checked();
    namingMethod = cbNaming->ItemIndex();
    return true;
}

} // namespace quillon

#pragma once
// The Options panel: where the outputs go and how they are named, the sound
// they are made of, the batch and the window's look. It owns its controls,
// the rules between them (the rate and bit-rate boxes follow the format:
// Original takes neither, FLAC no bit rate, Opus its own 48 kHz, the rate
// chosen for the others kept meanwhile), and its part of the output options
// and the settings. The output folder, naming and overwriting it shows are
// the window's; the panel edits them while it is shown.

#include "app/theme_choice.h"
#include "extract/output_options.h"
#include "skin/controls/te_panel.h"

#include <memory>
#include <string>

namespace quillon {

class TTeAdvancedLabel;
class TTeButton;
class TTeCheckBox;
class TTeComboBox;
class TTeDirectoryDialog;
class TTeSComboBox;
class TTeSEdit;
class TTeThemeEngine;
class TTeThemeLink;

class TOptionsPanel : public TTeTransparentPanel {
public:
    TOptionsPanel(QWidget *parent, TTeDirectoryDialog &directoryDialog, TTeThemeLink &link, TTeThemeEngine &engine);

    // The options the settings or the command line hold, shown.
    void Apply(const OutputOptions &o);
    // The options the panel's boxes hold now, into o.
    void Fill(OutputOptions &o) const;
    // The window's output folder, naming and overwriting, to edit.
    void Enter(const std::string &outputDir, int namingMethod, bool overwrite);
    // Leaving the panel: the folder must exist; then the edited values are
    // the window's. False (focus on the folder, the message said) otherwise.
    bool Leave(std::string &outputDir, int &namingMethod, bool &overwrite);
    // How wide the panel must be for its groups, whatever the font.
    int NeededWidth() const { return NeededWidth_; }

    TThemeChoice &Theme() { return *Theme_; }
    TTeAdvancedLabel *Heading = nullptr;
    // Shows a message to the user (the window's message box).
    std::function<void(const std::string &)> ShowMessage;
    // Runs a handler, showing an error that escapes it.
    std::function<void(const std::function<void()> &)> Guard;

private:
    void btnDirClick();
    void ShowRatesFor(int format);
    // The sample rate the user chose, also while Opus shows its own.
    int ChosenSampleRate() const;

    TTeDirectoryDialog &DirectoryDialog;
    std::unique_ptr<TThemeChoice> Theme_;
    // The choices the rate box and the surround box hold for the formats
    // other than FLAC, and for FLAC, while the boxes show the other's;
    // ShownFor: the format they show them for (-2: none yet).
    int SampleRateChoice = -1, FlacRateChoice = SameAsSourceRate;
    bool ChannelsChoice = false, FlacChannelsChoice = true;
    int ShownFor = -2;
    double LoudnessTarget = DefaultLoudnessTarget; // set in strings.ini or by quillon-cli only
    int NeededWidth_ = 0;

    // Controls, by the names the rest of the program knows them by.
    TTeSEdit *edtDirectory;
    TTeButton *btnDir;
    TTeComboBox *cbNaming;
    TTeCheckBox *checkOverWrite, *ckMono, *checkKeepDates, *checkNormalize, *checkChapters, *checkSkipDone,
        *checkKeepChannels;
    TTeSComboBox *cbFileFormat, *cbAudioSampleRate, *cbAudioBitRate, *cbSimultaneous, *cbTrack;
};

} // namespace quillon

#pragma once
// The user's options between runs: "strings.ini" beside the program, or in the
// user's configuration folder for an installed program, section "Common". Read once at start-up and written once at the
// end; a failure on either side is swallowed, as the user can do nothing about it.

#include "extract/output_options.h"
#include "platform/private_profile.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace quillon {

class SettingsStore {
public:
    // documentsFolder answers GetDocumentsFolder (replaceable for tests).
    explicit SettingsStore(std::string iniPath, std::function<std::optional<std::string>()> documentsFolder = nullptr);

    // Reads the keys into options, in order; the first error ends the
    // reading and the values not yet read keep what they had.
    void LoadSettings(OutputOptions &options);
    // Writes the keys in their order; the first failure ends the writing.
    void SaveSettings(const OutputOptions &options);

    // The user's documents folder without a trailing separator; fails with
    // "Could not find your default documents folder".
    std::string GetDocumentsFolder() const;

    static std::optional<std::string> SystemDocumentsFolder();

    // The file's folder is made when missing, private to the user: the
    // user's configuration folder may not be there yet. A folder beside the
    // program is never made.
    bool MakesItsFolder = false;

    // The job list's column widths the user set by hand (File Name,
    // Information, Progress); 0 where the window sizes the column itself.
    // Read with the options and written with them.
    std::array<int, 3> ColumnWidths{};
    // The window's theme: 0 Quillon Light, 1 Quillon Dark, 2 as the desktop
    // prefers, 3 the visual style or theme file ThemeFile. Written once chosen.
    int Theme = 0;
    std::string ThemeFile;
    int ThemeColor = 0, ThemeSize = 0; // the file's variant, when it has several

private:
    bool SoundOptionsStored = false; // the file holds the loudness and chapter keys
    bool SkipDoneStored = false;     // and the key of skipping what is already made
    bool ChannelOptionsStored = false; // and the channel keys, FLAC's rate
    std::string IniPath;
    PrivateProfile Profile;
    std::function<std::optional<std::string>()> DocumentsFolder;
};

} // namespace quillon

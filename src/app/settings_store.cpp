/*
 * Keeps the user's options between runs in one section of an INI profile, reading them all into
 * the caller's OutputOptions and the store's own theme and column fields, then writing them back
 * in one pass. Loading clamps or drops out-of-range values and falls back to the documents folder
 * for a missing output folder. Saving writes some groups of keys only once they leave their
 * defaults or were already present in the file, so a profile that never used them stays as it was.
 * LoadSettings must run before SaveSettings for those presence flags to reflect the file.
 */
#include "app/settings_store.h"

#include "extract/sound_track.h"
#include "platform/file_system.h"
#include "platform/partial_files.h"
#include "platform/program_layout.h"
#include "platform/quillon_error.h"
#include "platform/translation.h"

#include <QStandardPaths>

#include <algorithm>

#include <cstdlib>

namespace quillon {

namespace {
const char *const Section = "Common";
const char *const ColumnKeys[] = {"nWidthFileName", "nWidthInformation", "nWidthProgress"};

// A stored list index outside 0..count-1 becomes -1, "no selection": with count 4, index 5 and
// index -2 both give -1, and index 3 stays 3.
int selectionOrNone(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count ? index : -1; }
} // namespace

SettingsStore::SettingsStore(std::string iniPath, std::function<std::optional<std::string>()> documentsFolder)
    : IniPath(iniPath), Profile(std::move(iniPath)),
      DocumentsFolder(documentsFolder ? std::move(documentsFolder) : SystemDocumentsFolder)
{
}

std::optional<std::string> SettingsStore::SystemDocumentsFolder()
{
    std::string path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    if (!DirectoryExists(path))
        path = UserHomeDir();
    // Trailing separators are trimmed but a lone "/" is kept, so "/home/u//" becomes "/home/u".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty() || !DirectoryExists(path))
        return std::nullopt;
    return path;
}

std::string SettingsStore::GetDocumentsFolder() const
{
    const auto folder = DocumentsFolder();
    if (!folder || folder->empty())
        RaiseError(Tr("Settings", "Could not find your default documents folder"));
    return *folder;
}

void SettingsStore::LoadSettings(OutputOptions &o)
{
    try {
        // Clamped further down, after the other selections are read, so a stored 7 becomes 2.
        o.NamingMethod = Profile.ReadInteger(Section, "nNaming", 0);
        o.BitRateIndex = selectionOrNone(Profile.ReadInteger(Section, "cbAudioBitRate", 0), BitRates.size());
        o.SampleRateIndex = selectionOrNone(Profile.ReadInteger(Section, "cbAudioSampleRate", 0), SampleRates.size());
        o.FormatIndex = selectionOrNone(Profile.ReadInteger(Section, "cbFileFormat", 0), FileFormats.size());
        o.Mono = Profile.ReadInteger(Section, "ckMono", 0) != 0;
        o.NamingMethod = std::clamp(o.NamingMethod, 0, 2);
        o.OverwriteExisting = Profile.ReadInteger(Section, "bOverWrite", 0) != 0;
        // The default comes from DefaultSimultaneousExtractions when the key is absent, and the
        // stored or default value is then passed through SimultaneousWithinRange.
        o.Simultaneous =
            SimultaneousWithinRange(Profile.ReadInteger(Section, "nSimultaneous", DefaultSimultaneousExtractions()));
        // Stored text that TrackChoiceOf does not accept is stored as an empty track choice.
        o.Track = TrackChoiceOf(Profile.ReadString(Section, "strTrack").value_or("")).value_or("");
        o.KeepDates = Profile.ReadInteger(Section, "bKeepDates", 1) != 0;
        // Only the key's presence is recorded here, not its value; SaveSettings uses it to keep
        // writing this group even when its values match the defaults.
        SoundOptionsStored = Profile.ReadString(Section, "bNormalize").has_value();
        o.Normalize = Profile.ReadInteger(Section, "bNormalize", 0) != 0;
        o.SplitChapters = Profile.ReadInteger(Section, "bSplitChapters", 0) != 0;
        ChannelOptionsStored = Profile.ReadString(Section, "bKeepChannels").has_value();
        o.KeepChannels = Profile.ReadInteger(Section, "bKeepChannels", 0) != 0;
        o.FlacKeepChannels = Profile.ReadInteger(Section, "bFlacKeepChannels", 1) != 0;
        o.FlacSampleRateIndex = selectionOrNone(
            Profile.ReadInteger(Section, "cbFlacSampleRate", SameAsSourceRate), SampleRates.size());
        SkipDoneStored = Profile.ReadString(Section, "bSkipDone").has_value();
        o.SkipDone = Profile.ReadInteger(Section, "bSkipDone", 0) != 0;
        // Only a recognised target replaces the value the caller passed in; an absent or
        // unreadable one leaves it.
        if (const auto target = LoudnessTargetOf(Profile.ReadString(Section, "strLoudnessTarget").value_or("")))
            o.LoudnessTarget = *target;
        // Set by hand only: the window has no box for it.
        o.StallSeconds = std::max(0, Profile.ReadInteger(Section, "nStallLimit", o.StallSeconds));
        // Fetched before the stored folder is read, so an error raised here ends loading even when
        // strOutputDir names a folder that exists; the catch below then leaves OutputDir, the
        // theme and the column widths as they were.
        const std::string documents = GetDocumentsFolder();
        std::string dir = Profile.ReadString(Section, "strOutputDir").value_or(documents);
        if (!DirectoryExists(dir))
            dir = GetDocumentsFolder();
        // OutputDir always ends in '/', e.g. "/home/u/Music" becomes "/home/u/Music/".
        if (dir.empty() || dir.back() != '/')
            dir += '/';
        o.OutputDir = dir;
        // The ranges follow TThemeChoice's four entries and its variant indices.
        Theme = std::clamp(Profile.ReadInteger(Section, "nTheme", 0), 0, 3);
        ThemeFile = Profile.ReadString(Section, "strThemeFile").value_or("");
        ThemeColor = std::clamp(Profile.ReadInteger(Section, "nThemeColor", 0), 0, 255);
        ThemeSize = std::clamp(Profile.ReadInteger(Section, "nThemeSize", 0), 0, 255);
        for (size_t i = 0; i < ColumnWidths.size(); ++i)
            ColumnWidths[i] = std::clamp(Profile.ReadInteger(Section, ColumnKeys[i], 0), 0, 4000);
    } catch (...) {
        // Nothing is reported; what was not read keeps its value.
    }
}

void SettingsStore::SaveSettings(const OutputOptions &o)
{
    // An empty path means there is no profile file to write, so nothing is saved.
    if (IniPath.empty()) // no home to keep them in
        return;
    const std::string folder = DirectoryOf(IniPath);
    // 0700 keeps a newly made configuration folder private to the user.
    if (MakesItsFolder && !DirectoryExists(folder))
        MakeDirectories(folder, 0700);
    // One rewrite of the file for all the keys.
    const auto number = [](int n) { return std::to_string(n); };
    // bOverWrite is written as -1 for true, unlike the other flags; LoadSettings treats any
    // nonzero value as true, so both forms read back the same.
    std::vector<std::pair<std::string, std::string>> keys = {{"nNaming", number(o.NamingMethod)},
                                                             {"bOverWrite", number(o.OverwriteExisting ? -1 : 0)},
                                                             {"strOutputDir", o.OutputDir},
                                                             {"cbAudioSampleRate", number(o.SampleRateIndex)},
                                                             {"cbAudioBitRate", number(o.BitRateIndex)},
                                                             {"cbFileFormat", number(o.FormatIndex)},
                                                             {"ckMono", number(o.Mono ? 1 : 0)},
                                                             {"nSimultaneous", number(o.Simultaneous)},
                                                             {"strTrack", o.Track},
                                                             {"bKeepDates", number(o.KeepDates ? 1 : 0)}};
    // Once used, these are kept; a file that never had them gets none.
    SoundOptionsStored =
        SoundOptionsStored || o.Normalize || o.SplitChapters || o.LoudnessTarget != DefaultLoudnessTarget;
    if (SoundOptionsStored) {
        keys.emplace_back("bNormalize", number(o.Normalize ? 1 : 0));
        keys.emplace_back("strLoudnessTarget", LoudnessTargetText(o.LoudnessTarget));
        keys.emplace_back("bSplitChapters", number(o.SplitChapters ? 1 : 0));
    }
    // Each test is against the default LoadSettings uses for that key: KeepChannels off,
    // FlacKeepChannels on, and the FLAC rate SameAsSourceRate.
    ChannelOptionsStored = ChannelOptionsStored || o.KeepChannels || !o.FlacKeepChannels ||
                           o.FlacSampleRateIndex != SameAsSourceRate;
    if (ChannelOptionsStored) {
        keys.emplace_back("bKeepChannels", number(o.KeepChannels ? 1 : 0));
        keys.emplace_back("bFlacKeepChannels", number(o.FlacKeepChannels ? 1 : 0));
        keys.emplace_back("cbFlacSampleRate", number(o.FlacSampleRateIndex));
    }
    SkipDoneStored = SkipDoneStored || o.SkipDone;
    if (SkipDoneStored)
        keys.emplace_back("bSkipDone", number(o.SkipDone ? 1 : 0));
    // The theme keys are skipped only for the light theme with no file; the variant keys are added
    // only when either index is nonzero.
    if (Theme != 0 || !ThemeFile.empty()) {
        keys.emplace_back("nTheme", number(Theme));
        keys.emplace_back("strThemeFile", ThemeFile);
        if (ThemeColor != 0 || ThemeSize != 0) {
            keys.emplace_back("nThemeColor", number(ThemeColor));
            keys.emplace_back("nThemeSize", number(ThemeSize));
        }
    }
    // The column widths once the user has set one.
    if (std::any_of(ColumnWidths.begin(), ColumnWidths.end(), [](int w) { return w > 0; }))
        for (size_t i = 0; i < ColumnWidths.size(); ++i)
            keys.emplace_back(ColumnKeys[i], number(ColumnWidths[i]));
    // The whole key list goes to the profile in one call.
    const bool ok = Profile.WriteStrings(Section, keys);
    (void)ok; // a failed write is swallowed; the old file stays as it was
}

} // namespace quillon

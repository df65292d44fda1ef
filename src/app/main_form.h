#pragma once
// TfrmMain, the program's only window: a navigation strip on the left, and
// the Batch and Options panels, each a frame that owns its controls; every
// control a skinned one. The form keeps the window, its frame, the
// navigation and the wiring between the panels and the engine: its handlers
// are thin, calling the engine (job list, way in, batch driver) and the
// settings store. The controls carry their names, by which tests and the
// accessibility tree find them.

#include "app/batch_panel.h"
#include "app/engine.h"
#include "app/file_dialogs.h"
#include "app/options_panel.h"
#include "app/panel_controls.h"
#include "app/settings_store.h"
#include "app/version_info.h"
#include "dialogs/te_directory_dialog.h"
#include "skin/frame/te_forms.h"
#include "skin/popups/te_hint.h"
#include "skin/frame/te_message.h"
#include "theme/te_engine.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

class TTeAdvancedLabel;
class TTeButton;
class TTeLabel;

// The addresses of the maker's site and the product's page.
// The project's homepage, as the package's metainfo names it: the maker's
// link, and Help's when no manual is installed.
inline constexpr const char *HomepageUrl = "https://github.com/quillon/quillon";

class TfrmMain : public QWidget, public BatchView {
public:
    enum class Panel { None, Options, Batch };

    // arguments: the program's command line without the program name, as the
    // user gave it (before the toolkit took its own options out).
    TfrmMain(std::vector<std::string> arguments, std::string programDir);
    ~TfrmMain() override; // FormDestroy

    // The command line asked the application to end before the loop ran.
    bool TerminateRequested() const { return TerminateRequested_; }
    // Files another start of the program was given: added as a drop adds
    // them, and the window comes to the front.
    void OpenFiles(const std::vector<std::string> &paths);
    // What the notification at the end of the last batch said ("" none was
    // due: the window was active).
    const std::string &LastBatchNotice() const { return LastNotice; }

    // Handlers.
    bool SwitchPanel(Panel target);
    void btnBatchClick();
    void btnOptionClick();
    void btnHelpClick();
    void btnFolderClick();
    void btnConvertClick();
    void btnStopConvertClick();
    void labelHomeClick();
    void labelHomeMouseEnter();
    void labelHomeMouseLeave();
    void btnAddFileClick();
    void btnLoadListClick();
    void btnSaveListClick();
    void btnClearClick();
    void lvFilesKeyDown(int key);
    void lvFilesDblClick();
    void AppException(const std::string &message);
    // Runs a handler; an error that escapes it goes to AppException.
    void Guard(const std::function<void()> &handler);
    // Files dropped on the job list, in the order the file manager gave them.
    void FilesDropped(const std::vector<std::string> &paths);

    // The themed message box stands in here: one OK button.
    void MsgBox(const std::string &text);

    // BatchView
    void ShowMessage(const std::string &text) override { MsgBox(text); }
    void SetBatchButtons(bool running) override;
    void SetProgressPosition(int percent) override;
    void SetStatusText(const std::string &text) override;
    void EntryStarted(int index) override;
    void EntryFinished(int index, EntryState state, const std::vector<MadeOutput> &outputs,
                       const std::string &reason) override;
    void RestoreCaption() override;
    OutputOptions CurrentOptions() override;

    Engine &Eng() { return *Engine_; }
    bool Idle() const { return Engine_->Batch.Idle(); }
    // The theme the user chose (0 Quillon Light, 1 Quillon Dark, 2 as the
    // desktop prefers, 3 the theme file file in the colour scheme color and
    // size size when it has several), through the theme engine's own change
    // path: every window repaints at once. False, and nothing changed, when
    // the file cannot be loaded.
    bool ApplyTheme(int choice, const std::string &file = std::string(), int color = 0, int size = 0);
    // The window has closed for good (not to the tray): the program ends.
    // The last window to go does not end it: a message box shown while the
    // window is in the tray is the last one.
    std::function<void()> OnClosed;
    // The text the status line shows, and its hint.
    QString StatusLine() const;
    QString StatusHint() const;

    Panel CurrentPanel = Panel::None;
    std::string OutputDir;
    int NamingMethod = 0;
    bool OverwriteExisting = false;
    std::string ProgramDir;
    std::string Title;
    TFileVersionInfo VersionInfo;

    // The theme components of the form, made in this order when it is read.
    std::unique_ptr<TTeThemeList> ThemeList;
    std::unique_ptr<TTeThemeLink> ThemeLink;
    std::unique_ptr<TTeThemeEngine> ThemeEngine;
    std::string ThemeError;    // why the window stays unskinned, shown once
    TTeForm *Frame = nullptr;  // the window's skinned frame (owned by the window)
    QWidget *Client = nullptr; // the client area: every control lies in it
    TTeMessage MessageBox;     // every message of the program
    TTeHint Hint;              // every hint of the program
    TTeDirectoryDialog DirectoryDialog;

protected:
    void closeEvent(QCloseEvent *event) override; // FormClose
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateLeftPanel();
    void CreateBatchPanel();
    void CreateOptionsPanel();
    void CreateThemeComponents();
    void CreateFrame();
    void FormCreate(const std::vector<std::string> &arguments);
    void HandleCommandLine(const std::vector<std::string> &arguments);
    void Add(std::vector<AddItem> items);
    void ApplySettings(const OutputOptions &options);
    void LayoutPanels();
    // The palette and the headings' colours for the theme in use.
    void FollowThemeColours();
    QColor Readable(QColor colour) const;
    bool DarkLook = false;
    std::vector<TTeAdvancedLabel *> headings;
    // A button of the navigation strip.
    TTeButton *MakeButton(QWidget *parent, const ButtonSpec &spec, void (TfrmMain::*action)());

    std::unique_ptr<Engine> Engine_;
    std::unique_ptr<SettingsStore> Settings;
    bool TerminateRequested_ = false;
    bool BatchShown = false; // the buttons show a running batch
    std::string LastNotice;
    void NotifyBatchEnd();
    // Hands url to the desktop's opener; says failure (a text with %1 for
    // the path) when none can be started.
    void OpenOnDesktop(const QUrl &url, const char *failure);
    bool CloseRequested = false; // a close that waits for an add's probe
    bool ExtractWhenRead = false; // Extract pressed while sources were being read
    int AdmissionRead = 0, AdmissionTotal = 0;
    void ShowAdmission();
    int AddFileFilterIndex = 0;  // the type last chosen in the Add File dialog

    // The navigation strip's controls, by the names the rest of the program
    // knows them by, and the two panels.
    QWidget *panelLeft;
    TTeButton *btnBatch, *btnOption, *btnHelp;
    TTeLabel *labelInfo;
    TTeAdvancedLabel *labelHome;
    TBatchPanel *panelBatch;
    TOptionsPanel *panelOption;
};

} // namespace quillon

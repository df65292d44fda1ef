#pragma once
// The Batch panel: the job list with its heading, the strip of buttons, the
// progress bar and the status line. It owns its controls, the list's
// columns (fitted to their texts unless the user sized them, the widths the
// user gave kept in the settings) and the status line (the batch's state,
// or why the selected row failed). The buttons' handlers are the window's.

#include "skin/controls/te_panel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

class Engine;
class JobListModel;
class SettingsStore;
class TTeAdvancedLabel;
class TTeButton;
class TTeListView;
class TTeProgressBar;
class TTeStatusBar;
class TTePopupMenu;

class TBatchPanel : public TTeTransparentPanel {
public:
    explicit TBatchPanel(QWidget *parent);
    ~TBatchPanel() override;

    // The list shows the engine's job list.
    void Attach(Engine &engine);
    // The widths the user gives the list's columns go to settings, and
    // those kept from the last run are taken.
    void UseSettings(SettingsStore &settings);
    // Before the engine goes: the list lets go of its rows.
    void Detach();
    // Lays the heading, list and strip out for the panel's size.
    void Layout();

    // Files dropped on the list, in the order the file manager gave them.
    std::function<void(const std::vector<std::string> &)> OnFilesDropped;
    // The Delete key on the list.
    std::function<void()> OnDeleteKey;
    // A double click on a row (and Open in its menu).
    std::function<void()> OnDoubleClick;
    // Open Containing Folder in a row's menu.
    std::function<void()> OnOpenFolder;

    // The buttons a running batch disables (and alongside, the window's
    // Options button, in its turn), and Stop the other way round.
    void SetBatchButtons(bool running, TTeButton *alongside = nullptr);
    void SetProgressPosition(int percent);
    // A row whose extraction begins is scrolled into view, as long as the
    // one begun before it was in view (a user who scrolled away stays).
    void FollowRunningRow(int row);
    // What the batch says in the status line.
    void SetStatusText(const std::string &text);
    // Sources being read into the list: read of total so far (total 0: none
    // now), and whether Extract waits for them. Shown in the status line
    // until they are in.
    void SetAdmission(int read, int total, bool extractWaits);
    // The status line again: the sources being read, the selected row's
    // reason, or the batch's words.
    void ShowStatusLine();
    QString StatusLine() const;
    QString StatusHint() const;

    TTeAdvancedLabel *Heading = nullptr;
    TTeButton *btnLoadList, *btnSaveList, *btnClear, *btnConvert, *btnAddFile, *btnOutput, *btnStopConvert;
    TTeListView *lvFiles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Information and Progress as wide as their texts need (unless the user
    // sized them), File Name the rest.
    void FitListColumns();
    void MeasureListTexts(); // what FitListColumns wants of Information and Progress
    void MeasureInformation(int first, int last); // widens it for these rows
    // The list's own menu, at a point of the screen: Open, Open Containing
    // Folder, Remove (the Delete key), Remove Rows That Failed.
    void ShowListMenu(QPoint globalAt);
    // The middle of the current row on the screen, where the keyboard's
    // menu opens; none when no row is current.
    std::optional<QPoint> CurrentRowPoint() const;
    void TakeRowForMenu(const QModelIndex &at);
    std::unique_ptr<TTePopupMenu> ListMenu; // kept until the next one
    bool RemeasureAll = false; // rows went: the widest may be gone too
    int LastRunningRow = -1;   // the row FollowRunningRow was given last

    Engine *Engine_ = nullptr;
    SettingsStore *Settings = nullptr;
    JobListModel *Model = nullptr;
    int InformationWanted = 150, ProgressWanted = 57;
    std::string StatusText; // what the batch last put into the status line
    std::string AdmissionText; // how many of the sources being read are in
    QWidget *batchHeading, *batchButtons;
    TTeStatusBar *sbConvert;
    TTeProgressBar *progConvert;
};

} // namespace quillon

#pragma once
// The themed open and save dialogs. TTeOpenDialog and TTeSaveDialog are
// components like the folder dialog: Execute builds a sizeable skinned
// window with a TTeFilePanel (the folder tree on the left, the chosen
// folder's files on the right, the file name and the file type below, and
// Open or Save and Cancel) and answers whether the user confirmed; Files
// then holds the chosen paths and FilterIndex the type chosen.
//
// What the name box takes, on Enter or the default button:
//   - nothing: an item selected in the list that is a folder is opened;
//   - a folder's name or path: that folder is shown;
//   - a pattern with "*" or "?": the list shows the files it matches;
//   - names in double quotes, when several may be chosen ("a.mp4" "b.mov");
//   - else one name, relative to the folder shown, "~" the home folder.
// A name typed whole is taken whatever the type shows. An open dialog whose
// files must exist says "File not found." for one that does not; a save
// dialog says "Path does not exist." for a folder that does not. Neither
// adds an extension or asks before a file is replaced: that is the caller's.

#include "dialogs/te_shell_list.h"
#include "dialogs/te_shell_tree.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_combobox.h"
#include "skin/controls/te_edit.h"
#include "skin/controls/te_label.h"
#include "skin/controls/te_panel.h"

#include <QObject>

#include <functional>
#include <vector>

namespace quillon {

class TTeDialogForm;
class TteCustomThemeLink;

// A type of file the dialog offers: what it is called, and its patterns
// separated by ";" ("*.mp4;*.mov").
struct TteFileFilter {
    QString Description;
    QString Patterns;
};

struct TteFileDialogOptions {
    bool Save = false;          // the save dialog: "Save" instead of "Open"
    bool MultiSelect = false;   // several files at once
    bool FileMustExist = false; // an open dialog takes only files that are there
};

class TTeFilePanel : public TTeTransparentPanel {
    Q_OBJECT
public:
    TTeFilePanel(const TteFileDialogOptions &options, QWidget *parent = nullptr);

    TTeLabel *LookInLabel, *FileNameLabel, *FileTypeLabel;
    TTeShellTreeView *teFolders;
    TTeShellListView *teFiles;
    TTeSEdit *edtFileName;
    TTeComboBox *cbFileType;
    TTeButton *btnOK, *btnCancel;

    void SetFilters(const std::vector<TteFileFilter> &filters, int index);
    const std::vector<TteFileFilter> &Filters() const { return Filters_; }
    // Shows a folder in the tree and the list.
    void SetDirectory(const QString &path);
    QString Directory() const { return teFiles->Items().Folder(); }
    // The name box's text taken as described above; answers whether the
    // dialog is done, Files holding what was chosen.
    bool Accept();
    QStringList Files;
    // Called once Accept has chosen (the dialog closes itself then).
    std::function<void()> OnAccepted;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowFilterOf(int index);
    void ShowLookIn(); // the folder shown, cut in its middle to fit
    void NameTheSelectedFiles();
    void Open(const TTeShellItems::Item &item);
    QString Resolve(const QString &name) const;
    void Refuse(const QString &message);

    TteFileDialogOptions Options;
    std::vector<TteFileFilter> Filters_;
    QString ChosenText;      // the name box's text as the list's selection wrote it
    QStringList ChosenPaths; // and the files it stands for
    int LabelRoom = 0;  // the labels' column
    bool Quiet = false; // the tree follows a folder shown, not the user
};

class TTeFileDialog : public QObject {
    Q_OBJECT
public:
    QString Title;
    std::vector<TteFileFilter> Filters;
    int FilterIndex = 0;   // on entry the type shown first; on a confirmed exit the type chosen
    QString FileName;      // proposed in the name box
    QString InitialDir;    // the folder shown first; empty: the working folder
    QStringList Files;     // what was chosen
    TteCustomThemeLink *ThemeLink = nullptr;
    // Called with the dialog just before it is shown (tests answer it).
    std::function<void(TTeDialogForm &, TTeFilePanel &)> OnShow;

    bool Execute();

protected:
    TTeFileDialog(const TteFileDialogOptions &options, QObject *parent);

private:
    TteFileDialogOptions Options;
};

class TTeOpenDialog : public TTeFileDialog {
    Q_OBJECT
public:
    explicit TTeOpenDialog(bool multiSelect, bool fileMustExist, QObject *parent = nullptr)
        : TTeFileDialog({false, multiSelect, fileMustExist}, parent)
    {
    }
};

class TTeSaveDialog : public TTeFileDialog {
    Q_OBJECT
public:
    explicit TTeSaveDialog(QObject *parent = nullptr) : TTeFileDialog({true, false, false}, parent) {}
};

} // namespace quillon

#pragma once
// The open and save dialogs the window asks for files with.

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace quillon {

class TteCustomThemeLink;

// The Add File dialog's filter: description and patterns, in order.
struct FileFilter {
    const char *Description;
    const char *Patterns;
};
extern const FileFilter AddFileFilters[8];
// "File List(*.lst)", for the list dialogs.
extern const char *const ListFileFilter;
// The toolkit's form of a filter: the description, then its patterns in brackets.
QString QtFilter(const FileFilter &f);

// The standard open and save dialogs, in the toolkit's own form so that they
// look alike everywhere, in a skinned window of the program's (themeLink:
// the theme its frame is drawn with; none: the current one). Answers the chosen files; empty when cancelled.
// chosenFilter: the filter chosen last time, and afterwards this time's.
QStringList AskForFiles(QWidget *parent, const char *name, const QString &title, QFileDialog::FileMode mode,
                        QFileDialog::AcceptMode accept, const QStringList &filters, const QString &proposed,
                        QString *chosenFilter = nullptr, TteCustomThemeLink *themeLink = nullptr);

} // namespace quillon

#include "app/file_dialogs.h"

#include "platform/translation.h"
#include "skin/popups/te_menu.h"

namespace quillon {

const FileFilter AddFileFilters[7] = {
    {QT_TRANSLATE_NOOP("Window", "Supported Files"),
     "*.rm;*.rmvb;*.avi;*.mpg;*.mpeg;*.vob;*.wmv;*.wma;*.asf;*.mov;*.qt;*.3gp;*.3g2;*.m2v;*m4v;*.mp4"},
    {QT_TRANSLATE_NOOP("Window", "Real Media Files(*.rm;*.rmvb)"), "*.rm;*.rmvb"},
    {QT_TRANSLATE_NOOP("Window", "AVI Files(*.avi)"), "*.avi"},
    {QT_TRANSLATE_NOOP("Window", "MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)"),
     "*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4"},
    {QT_TRANSLATE_NOOP("Window", "Windows Media Files(*.wmv;*.wma;*.asf)"), "*.wmv;*.wma;*.asf"},
    {QT_TRANSLATE_NOOP("Window", "QuickTime Files(*.mov;*.qt)"), "*.mov;*.qt"},
    {QT_TRANSLATE_NOOP("Window", "3GP Files(*.3gp;*.3g2)"), "*.3gp;*.3g2"},
};

const char *const ListFileFilter = QT_TRANSLATE_NOOP("Window", "File List(*.lst)");

QString QtFilter(const FileFilter &f)
{
    return QTr("Window", f.Description) + " (" + QString(f.Patterns).replace(';', ' ') + ")";
}

QStringList AskForFiles(QWidget *parent, const char *name, const QString &title, QFileDialog::FileMode mode,
                        QFileDialog::AcceptMode accept, const QStringList &filters, const QString &proposed,
                        QString *chosenFilter)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(name);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the save dialog does not ask before replacing
    dialog.resize(760, 460);                             // the size, type and date columns whole
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    dialog.setNameFilters(filters);
    // The first filter at first use; afterwards the one the user chose last.
    dialog.selectNameFilter(chosenFilter && !chosenFilter->isEmpty() ? *chosenFilter : filters.front());
    if (!proposed.isNull())
        dialog.selectFile(proposed);
    EndPopupMenus(); // a menu open below would take the dialog's input
    const int answer = dialog.exec();
    // Without a window manager nobody else hands the keyboard back.
    if (parent)
        parent->activateWindow();
    if (answer != QDialog::Accepted)
        return {};
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

} // namespace quillon

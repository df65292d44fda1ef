#include "app/file_dialogs.h"

#include "platform/translation.h"
#include "skin/frame/te_forms.h"
#include "skin/frame/te_message.h"
#include "skin/popups/te_menu.h"

#include <QDir>
#include <QHeaderView>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace quillon {

const FileFilter AddFileFilters[8] = {
    {QT_TRANSLATE_NOOP("Window", "Supported Files"),
     "*.rm;*.rmvb;*.avi;*.mpg;*.mpeg;*.vob;*.wmv;*.wma;*.asf;*.mov;*.qt;*.3gp;*.3g2;*.m2v;*m4v;*.mp4;"
     "*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv"},
    {QT_TRANSLATE_NOOP("Window", "Real Media Files(*.rm;*.rmvb)"), "*.rm;*.rmvb"},
    {QT_TRANSLATE_NOOP("Window", "AVI Files(*.avi)"), "*.avi"},
    {QT_TRANSLATE_NOOP("Window", "MPEG Files(*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4)"),
     "*.mpg;*.mpeg;*.vob;*.m2v;*m4v;*.mp4"},
    {QT_TRANSLATE_NOOP("Window", "Windows Media Files(*.wmv;*.wma;*.asf)"), "*.wmv;*.wma;*.asf"},
    {QT_TRANSLATE_NOOP("Window", "QuickTime Files(*.mov;*.qt)"), "*.mov;*.qt"},
    {QT_TRANSLATE_NOOP("Window", "3GP Files(*.3gp;*.3g2)"), "*.3gp;*.3g2"},
    {QT_TRANSLATE_NOOP("Window", "Matroska, WebM and other Files(*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv)"),
     "*.mkv;*.mka;*.webm;*.ts;*.m2ts;*.mts;*.flv;*.ogv"},
};

namespace {

// A file typed whole into the name box is taken whatever the filter shows
// (the toolkit's dialog looks for it among the files the filter lists, and
// says it is not found).
class TypedPathDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QString TypedFile;

    void accept() override
    {
        if (acceptMode() == AcceptOpen && fileMode() != Directory) {
            const auto *edit = findChild<QLineEdit *>("fileNameEdit");
            const QString typed = edit ? edit->text().trimmed() : QString();
            const QFileInfo file(QDir(directory()).absoluteFilePath(typed));
            if (!typed.isEmpty() && !typed.startsWith('"') && file.isFile()) {
                TypedFile = file.absoluteFilePath();
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

const char *const ListFileFilter = QT_TRANSLATE_NOOP("Window", "File List(*.lst)");

QString QtFilter(const FileFilter &f)
{
    return QTr("Window", f.Description) + " (" + QString(f.Patterns).replace(';', ' ') + ")";
}

QStringList AskForFiles(QWidget *parent, const char *name, const QString &title, QFileDialog::FileMode mode,
                        QFileDialog::AcceptMode accept, const QStringList &filters, const QString &proposed,
                        QString *chosenFilter, TteCustomThemeLink *themeLink)
{
    // The toolkit's dialog inside a window of our own: the skinned frame
    // draws it, moves and sizes it with or without a window manager, as
    // every other window of the program.
    TTeDialogForm window;
    window.setObjectName(QString(name) + "Window");
    window.setWindowTitle(title);
    auto *dialog = new TypedPathDialog(window.Client, title);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite); // the save dialog does not ask before replacing
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    dialog->setNameFilters(filters);
    // The first filter at first use; afterwards the one the user chose last.
    dialog->selectNameFilter(chosenFilter && !chosenFilter->isEmpty() ? *chosenFilter : filters.front());
    if (!proposed.isNull())
        dialog->selectFile(proposed);
    // The name whole, and the size, type and date columns as wide as they need.
    if (auto *details = dialog->findChild<QTreeView *>("treeView")) {
        QHeaderView *header = details->header();
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    auto *layout = new QVBoxLayout(window.Client);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(dialog);
    window.Client->resize(760, 460);
    QObject::connect(dialog, &QDialog::finished, &window, [&window](int result) { window.done(result); });
    window.AttachFrame(kbiClose | kbiSystemMenu | kbiMaximize, themeLink);
    // Sizeable, unlike a message box.
    window.Frame->BorderStyle = kbsStandard;
    window.Frame->Dragging.Sizeable = true;
    window.setMinimumSize(420, 300);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.Frame->RecalcFrame();
    EndPopupMenus(); // a menu open below would take the dialog's input
    dialog->show();
    const int answer = window.Run();
    // Without a window manager nobody else hands the keyboard back.
    if (parent)
        parent->activateWindow();
    if (answer != QDialog::Accepted)
        return {};
    if (chosenFilter)
        *chosenFilter = dialog->selectedNameFilter();
    if (!dialog->TypedFile.isEmpty())
        return {dialog->TypedFile};
    return dialog->selectedFiles();
}

} // namespace quillon

#pragma once
// The file list of the open and save dialogs. TTeShellItems is one
// folder's items as the dialogs show them: its subfolders, then the files
// that match the chosen patterns (without regard to case), each group by
// name in the file manager's order, with size, type and date.
// TTeShellListView is the skinned report list over it, with a picture per
// row; Enter and a double click open an item, Backspace goes up a folder.

#include "skin/controls/te_listview.h"

#include <QAbstractTableModel>
#include <QDateTime>

#include <functional>
#include <vector>

namespace quillon {

class TTeShellItems : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Item {
        QString Name, Path;
        bool Folder = false;
        qint64 Size = 0;
        QDateTime Modified;
    };
    enum Column { ColName, ColSize, ColType, ColModified, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    bool ShowHidden = false; // items whose names start with a dot

    // Shows the folder's items (a folder that cannot be read shows none).
    void SetFolder(const QString &path);
    QString Folder() const { return Folder_; }
    // Wildcard patterns ("*.mp4"); none shows every file.
    void SetPatterns(const QStringList &patterns);
    QStringList Patterns() const { return Patterns_; }
    // Reads the folder again.
    void Reload();

    const Item *ItemOf(const QModelIndex &index) const;
    QModelIndex IndexOfName(const QString &name) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString Folder_;
    QStringList Patterns_;
    std::vector<Item> Items;
};

class TTeShellListView : public TTeListView {
    Q_OBJECT
public:
    explicit TTeShellListView(QWidget *parent = nullptr);

    TTeShellItems &Items() { return *Model; }
    // An item opened (Enter, a double click), and Backspace.
    std::function<void(const TTeShellItems::Item &)> OnOpen;
    std::function<void()> OnUp;
    // The columns other than the name as wide as their texts need.
    void FitColumnsToTexts();

protected:
    int RowIndent(const QModelIndex &index) const override;
    void PaintBranch(TteCanvas &canvas, QRect area, const QModelIndex &index, QColor ink) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Open(const QModelIndex &index);

    TTeShellItems *Model;
};

} // namespace quillon

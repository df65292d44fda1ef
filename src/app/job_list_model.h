/*
 * Presents a JobList to Qt's views as a table of three columns. Cells are read straight from the
 * referenced list, and the list's observer calls bracket each of its own appends, removals and
 * clears with the model's begin/end notifications.
 */
#pragma once
// The job list as the list view shows it: three columns, one row per entry.

#include "joblist/job_list.h"

#include <QAbstractTableModel>

namespace quillon {

class JobListModel : public QAbstractTableModel, public JobListObserver {
public:
    explicit JobListModel(JobList &jobs, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void EntryAboutToBeAppended(int index) override;
    void EntryAppended(int index) override;
    void EntryChanged(int index) override;
    void EntriesAboutToBeRemoved(int first, int last) override;
    void EntriesRemoved(int first, int last) override;
    void ListAboutToBeCleared() override;
    void ListCleared() override;

private:
    // Held by reference, so the list must outlive the model, which the constructor registers as
    // the list's observer.
    JobList &Jobs;
};

} // namespace quillon

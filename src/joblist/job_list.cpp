/*
 * Keeps a batch's entries in one vector and tells the observer, if one is set, before and after
 * every append, removal or clear, and after each text change. Progress and reason writes share
 * SetText, which checks the index and sends EntryChanged. SetState and ClearProgressTexts set
 * their fields directly, then go through SetProgressText so the view still hears of them. The file
 * also formats an entry's information and sound-track texts.
 */
#include "joblist/job_list.h"

#include "platform/translation.h"

#include <QtGlobal>

#include <cstdio>

namespace quillon {

std::vector<std::string> JobList::SourcePaths() const
{
    std::vector<std::string> paths;
    paths.reserve(Entries.size());
    for (const JobEntry &e : Entries)
        paths.push_back(e.Source);
    return paths;
}

void JobList::Append(const std::string &source, const std::string &information, int32_t duration, int place)
{
    if (Observer)
        Observer->EntryAboutToBeAppended(Count());
    // A new entry starts Waiting and unselected, with empty progress and reason texts.
    Entries.push_back(JobEntry{source, information, "", "", EntryState::Waiting, false, duration, place});
    if (Observer)
        Observer->EntryAppended(Count() - 1);
}

int JobList::NumberOf(int index) const
{
    const int place = Entry(index).Place;
    // Entry uses at(), so an index out of range throws. For example, row 3 given at place 5 is
    // numbered 5, and row 3 with place -1 is numbered 3.
    return place >= 0 ? place : index;
}

void JobList::SetText(int index, std::string JobEntry::*field, const std::string &text)
{
    if (index < 0 || index >= Count())
        return;
    // The member pointer lets Progress and Reason share one bounds check and one notice; an index
    // out of range is ignored without a word.
    Entries[static_cast<size_t>(index)].*field = text;
    if (Observer)
        Observer->EntryChanged(index);
}

void JobList::SetProgressText(int index, const std::string &text) { SetText(index, &JobEntry::Progress, text); }
void JobList::SetReason(int index, const std::string &text) { SetText(index, &JobEntry::Reason, text); }

const char *EntryStateText(EntryState state)
{
    switch (state) {
    // Marked for translation, shown translated only by the window: scripts
    // read these words from quillon-cli.
    case EntryState::Done: return QT_TRANSLATE_NOOP("JobList", "Done");
    case EntryState::Error: return QT_TRANSLATE_NOOP("JobList", "Error");
    case EntryState::Abort: return QT_TRANSLATE_NOOP("JobList", "Abort");
    default: return "";
    }
}

void JobList::SetState(int index, EntryState state)
{
    if (index < 0 || index >= Count())
        return;
    Entries[static_cast<size_t>(index)].State = state;
    // State is stored before the text so that the EntryChanged sent from SetProgressText sees
    // both. Waiting and Running get no word from EntryStateText, which returns "" for them.
    SetProgressText(index, state == EntryState::Running ? "0%" : EntryStateText(state));
}

void JobList::ClearProgressTexts()
{
    for (int i = 0; i < Count(); ++i) {
        Entries[static_cast<size_t>(i)].Reason.clear();
        Entries[static_cast<size_t>(i)].State = EntryState::Waiting;
        // Reason and State are reset without notices of their own; the one EntryChanged per entry
        // comes from here.
        SetProgressText(i, "");
    }
}

void JobList::SetSelected(int index, bool selected)
{
    if (index >= 0 && index < Count())
        Entries[static_cast<size_t>(index)].Selected = selected;
}

void JobList::DeleteSelected()
{
    // Walking down keeps the indices still to visit valid after an erase. For example, with rows
    // 1, 2 and 4 selected, row 4 goes alone, then rows 1 and 2 go together with one pair of
    // notices.
    for (int last = Count() - 1; last >= 0; --last) {
        if (!Entries[static_cast<size_t>(last)].Selected)
            continue;
        int first = last;
        while (first > 0 && Entries[static_cast<size_t>(first - 1)].Selected)
            --first;
        if (Observer)
            Observer->EntriesAboutToBeRemoved(first, last);
        Entries.erase(Entries.begin() + first, Entries.begin() + last + 1);
        if (Observer)
            Observer->EntriesRemoved(first, last);
        // The loop's decrement then moves on to the row just before the removed run.
        last = first;
    }
}

void JobList::Clear()
{
    // An empty list sends no notices.
    if (Entries.empty())
        return;
    if (Observer)
        Observer->ListAboutToBeCleared();
    Entries.clear();
    if (Observer)
        Observer->ListCleared();
}

int JobList::FirstSelected() const
{
    for (int i = 0; i < Count(); ++i)
        if (Entries[static_cast<size_t>(i)].Selected)
            return i;
    return -1;
}

std::string InformationText(int width, int height, int durationSeconds)
{
    // A negative duration shows as zero. For example, 3725 s gives 01:02:05, and 90000 s gives
    // 25:00:00.
    const int d = durationSeconds < 0 ? 0 : durationSeconds;
    char text[96];
    std::snprintf(text, sizeof text, "%dX%d %.2d:%.2d:%.2d", width, height, d / 3600, (d % 3600) / 60, d % 60);
    return text;
}

std::string SoundTracksText(const std::vector<SoundTrack> &tracks)
{
    if (tracks.empty())
        return {};
    std::string text = tracks.front().Described;
    if (tracks.size() > 1)
        text += Arg(Tr("JobList", " (%1 tracks)"), {std::to_string(tracks.size())});
    return text;
}

} // namespace quillon

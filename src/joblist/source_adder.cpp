#include "joblist/source_adder.h"

#include "joblist/list_file.h"
#include "platform/app_errors.h"
#include "platform/file_system.h"
#include "platform/translation.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <memory>

namespace quillon {

SourceAdder::SourceAdder(JobList &jobs, ConverterPool &converters, MessageSink &messages)
    : Jobs(jobs), Converters(converters), Messages(messages)
{
}

bool SourceAdder::ConverterFree() const
{
    return !Adding && !Converters.AnyActive() && !(BatchRunning && BatchRunning());
}

bool SourceAdder::Offer(std::vector<AddItem> items)
{
    if (ConverterFree())
        DrainQueue(); // older requests first
    if (!ConverterFree()) {
        Queue.push_back(std::move(items));
        return false;
    }
    try {
        Process(items);
    } catch (...) {
        DrainQueueLater();
        throw;
    }
    DrainQueue(); // what arrived while this request was probing
    return true;
}

void SourceAdder::DrainQueue()
{
    while (!Queue.empty() && ConverterFree()) {
        std::vector<AddItem> items = std::move(Queue.front());
        Queue.pop_front();
        try {
            Process(items);
        } catch (...) {
            HandleApplicationError(std::current_exception());
        }
    }
}

void SourceAdder::DrainQueueLater()
{
    QMetaObject::invokeMethod(
        &Context, [this] { DrainQueue(); }, Qt::QueuedConnection);
}

void SourceAdder::Stop()
{
    Queue.clear();
    if (Adding)
        StopRequested = true;
}

void SourceAdder::Process(const std::vector<AddItem> &items)
{
    Adding = true;
    StopRequested = false;
    struct Done {
        SourceAdder &adder;
        ~Done()
        {
            adder.Adding = adder.StopRequested = false;
            if (adder.OnRequestDone)
                adder.OnRequestDone();
        }
    } done{*this};

    std::vector<Admission> admissions = AdmissionsOf(items);
    const int width = SimultaneousWithinRange(Simultaneous ? Simultaneous() : 1);
    const std::vector<std::vector<std::string>> runs = PlanRuns(admissions, width);
    // Shared with the runs' ends, which may come after this request is gone.
    const auto runEnded = std::make_shared<std::vector<char>>(runs.size(), 0);
    const auto laneBusy = [this](int lane) {
        return Converters.Probe(lane).Probing() || Converters.Session(lane).Runner().Active();
    };
    const auto freeLane = [&] {
        for (int lane = 0; lane < width; ++lane)
            if (!laneBusy(lane))
                return lane;
        return -1;
    };
    const auto anyLaneBusy = [&] {
        for (int lane = 0; lane < width; ++lane)
            if (laneBusy(lane))
                return true;
        return false;
    };
    const auto stopLanes = [&] {
        while (anyLaneBusy()) {
            for (int lane = 0; lane < width; ++lane)
                if (Converters.Session(lane).Runner().Active())
                    Converters.Session(lane).Runner().Terminate(0);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };
    const int total = static_cast<int>(admissions.size());
    if (OnProgress)
        OnProgress(0, total);
    size_t next = 0, nextRun = 0, concluded = 0;
    try {
        while (concluded < admissions.size() && !StopRequested) {
            // In the paths' order: what needs no converter, and the probes of
            // their own of sources whose run could not answer for them...
            while (next < admissions.size()) {
                Admission &admission = admissions[next];
                if (admission.Run >= 0 && !(*runEnded)[size_t(admission.Run)])
                    break;
                if (!Settle(admission)) {
                    const int lane = freeLane();
                    if (lane < 0)
                        break;
                    StartProbe(admission, lane);
                }
                ++next;
            }
            // ...then the next runs of several on the lanes left.
            for (int lane = freeLane(); lane >= 0 && nextRun < runs.size(); lane = freeLane()) {
                Converters.Probe(lane).StartProbeTogether(runs[nextRun],
                                                          [runEnded, run = nextRun] { (*runEnded)[run] = 1; });
                ++nextRun;
            }
            // Rows and messages in the order of the paths, whichever probe
            // ended first.
            const size_t before = concluded;
            while (concluded < admissions.size() && admissions[concluded].Finished)
                Conclude(admissions[concluded++]);
            if (concluded != before && OnProgress)
                OnProgress(static_cast<int>(concluded), total);
            if (concluded < admissions.size() && !StopRequested)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    } catch (...) {
        // The paths after the failed one are not added: their probes stop,
        // and are waited for, as they report into this request.
        stopLanes();
        throw;
    }
    // Stopped: the probes under way end, and what they learn is not used.
    stopLanes();
}

std::vector<std::vector<std::string>> SourceAdder::PlanRuns(std::vector<Admission> &admissions, int width) const
{
    std::vector<std::vector<std::string>> runs;
    if (!ProbeOnAdmission)
        return runs;
    std::vector<Admission *> probed;
    for (Admission &a : admissions)
        if (!a.Missing)
            probed.push_back(&a);
    if (probed.size() < 2)
        return runs;
    // As many runs as there are lanes, while each keeps to the most one run
    // takes: a few sources keep every lane busy, many make few starts.
    const size_t perRun =
        std::clamp<size_t>((probed.size() + size_t(width) - 1) / size_t(width), 2, MediaProbe::SourcesPerRun);
    runs.resize((probed.size() + perRun - 1) / perRun);
    for (size_t i = 0; i < probed.size(); ++i) {
        probed[i]->Run = static_cast<int>(i / perRun);
        runs[i / perRun].push_back(probed[i]->Path);
    }
    return runs;
}

std::vector<SourceAdder::Admission> SourceAdder::AdmissionsOf(const std::vector<AddItem> &items) const
{
    std::vector<Admission> admissions;
    for (const AddItem &item : items) {
        const bool isList = item.Kind == AddKind::ListFile ||
                            (item.Kind == AddKind::ByExtension && UpperExtension(item.Path) == ".LST");
        if (!isList) {
            admissions.emplace_back(item.Path, false, item.Place);
        } else if (const auto text = ReadListFile(item.Path)) {
            for (std::string &source : ListFileSources(*text))
                admissions.emplace_back(std::move(source));
        } else {
            admissions.emplace_back(item.Path, true);
        }
    }
    return admissions;
}

bool SourceAdder::Settle(Admission &admission)
{
    // A folder is there, but no file (FileExists takes no folder for one).
    if (admission.Missing || (!FileExists(admission.Path) && !DirectoryExists(admission.Path))) {
        admission.Missing = admission.Finished = true;
        return true;
    }
    // A named pipe would keep the converter waiting for ever.
    if (!RegularFileExists(admission.Path)) {
        admission.NotAFile = admission.Finished = true;
        return true;
    }
    if (!ProbeOnAdmission) {
        admission.Outcome.Passed = admission.Finished = true;
        return true;
    }
    // Every lane's probe shares its answers: the first one's will do.
    if (auto known = Converters.Probe(0).Known(admission.Path)) {
        admission.Outcome.Passed = known->first;
        admission.Facts = std::move(known->second);
        admission.Finished = true;
        return true;
    }
    return false;
}

void SourceAdder::StartProbe(Admission &admission, int lane)
{
    MediaProbe &probe = Converters.Probe(lane);
    try {
        probe.StartProbe(admission.Path, [this, &admission, &probe, lane](const MediaProbe::Outcome &outcome) {
            admission.Outcome = outcome;
            admission.Interrupted = probe.Interrupted();
            admission.Stalled = Converters.Session(lane).Stalled();
            admission.Signal = Converters.Session(lane).Runner().LastExitSignal();
            admission.Facts = Converters.Session(lane).Facts();
            admission.Finished = true;
        });
    } catch (...) {
        // Told when the paths before it are concluded.
        admission.Outcome.Error = std::current_exception();
        admission.Finished = true;
    }
}

void SourceAdder::Conclude(const Admission &admission)
{
    if (admission.Missing) {
        PassOver(admission.Path, PassedOver::Missing, Tr("Batch", "The file does not exist"));
        return;
    }
    if (admission.NotAFile) {
        // A folder dropped among files is passed over without a word, as
        // a missing file is; a pipe or a device is said.
        const std::string reason = Tr("Batch", "Not a regular file");
        if (!DirectoryExists(admission.Path))
            Messages.ShowMessage(Arg(Tr("Batch", "%1: %2"), {admission.Path, reason}));
        PassOver(admission.Path, PassedOver::NotAFile, reason);
        return;
    }
    if (admission.Outcome.Error)
        std::rethrow_exception(admission.Outcome.Error);
    if (!admission.Outcome.Passed) {
        // A probe that was stopped from outside says nothing about the file.
        if (admission.Interrupted)
            return;
        Messages.ShowMessage(Arg(Tr("Batch", "Unsupported or bad video file: %1!"), {admission.Path}));
        PassOver(admission.Path, PassedOver::Refused,
                 admission.Stalled  ? ConverterSession::StallReason()
                 : admission.Signal ? ConverterSession::SignalReason(admission.Signal)
                                    : MediaProbe::RefusalReason(admission.Path, admission.Facts));
        return;
    }
    const MediaFacts &facts = admission.Facts;
    std::string information = InformationText(facts.PictureWidth, facts.PictureHeight, facts.Duration);
    // First: it decides the output's type, and the column is narrow.
    if (const std::string tracks = SoundTracksText(facts.SoundTracks);
        !tracks.empty() && ShowSoundTracks && ShowSoundTracks())
        information = tracks + " " + information;
    Jobs.Append(admission.Path, information, facts.Duration, admission.Place);
}

void SourceAdder::PassOver(const std::string &path, PassedOver why, const std::string &reason)
{
    if (OnPassedOver)
        OnPassedOver(path, why, reason);
}

} // namespace quillon

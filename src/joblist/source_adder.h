#pragma once
// The one way into the job list. A dialog's selection, a drop, the command
// line and a list file each make one request; a request is handled at once
// when the converters are free, and otherwise waits in a first-in-first-out
// queue until they are (after the batch, after the add that is probing), so an
// add never disturbs a running extraction or another add's probe.
//
// A request's sources are probed in runs of several to one converter (FFmpeg
// describes every input it is given), up to Simultaneous runs at once, each
// on a converter lane of its own; a source a run could not answer for is
// probed alone. Its rows are still appended, and its messages shown, in the
// order of its paths, and the event loop turns meanwhile.
//
// Errors a caller can act on: the converter that cannot be started ("Error
// creating process : <errno>") ends the request at that path; the paths after
// it are not added. A missing file is skipped silently; a rejected one shows
// "Unsupported or bad video file: <path>!".

#include "extract/converter_pool.h"
#include "extract/output_options.h"
#include "joblist/job_list.h"
#include "platform/message_sink.h"

#include <QObject>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quillon {

enum class AddKind {
    Source,      // a video file
    ListFile,    // a list file
    ByExtension, // ".LST" in any letter case is a list file, anything else a source
};

struct AddItem {
    std::string Path;
    AddKind Kind = AddKind::ByExtension;
    int Place = -1; // where the user gave it, when that numbers its output
};

// Why a path did not enter the job list.
enum class PassedOver {
    Missing, // no file there (a source, or a list file)
    Refused, // the probe found no sound to extract ("Unsupported or bad video file")
    NotAFile, // a folder, a named pipe, a device: nothing a converter may open
};

class SourceAdder {
public:
    SourceAdder(JobList &jobs, ConverterPool &converters, MessageSink &messages);

    // Tells whether a batch runs; while it does, requests wait.
    std::function<bool()> BatchRunning;
    // Told of every path that did not enter the list, and why, in words.
    std::function<void(const std::string &path, PassedOver why, const std::string &reason)> OnPassedOver;
    // false: sources enter the list unprobed, for a batch that judges them
    // by their extraction; missing files are still passed over.
    bool ProbeOnAdmission = true;
    // Told how many of the request's sources have been read, of how many,
    // as they are (and 0 of them at its start).
    std::function<void(int read, int total)> OnProgress;
    // How many sources are probed at once; one when unset.
    std::function<int()> Simultaneous;
    // Whether a row's information names its sound track's codec (while the
    // track is copied as it is, the codec decides the output's type).
    std::function<bool()> ShowSoundTracks;
    // Called whenever a request has been handled (or has failed), from the
    // window's add or from the queue: a close that waited for it can go on.
    std::function<void()> OnRequestDone;

    // Handles the request now, or queues it when the converter is busy.
    // Returns true when it was handled now; errors of a request handled now
    // go to the caller.
    bool Offer(std::vector<AddItem> items);
    // Handles waiting requests while the converter is free; errors go to the
    // application's error handler. Safe to call at any time.
    void DrainQueue();
    // Asks for DrainQueue from the event loop (after a batch has ended).
    void DrainQueueLater();

    bool Busy() const { return Adding; } // an add's probe is under way
    // Ends the request under way, its probes stopped, and drops the waiting
    // ones: the sources not read yet do not enter the list, and nothing is
    // said of them. For a window that closes.
    void Stop();
    size_t QueuedRequests() const { return Queue.size(); }
    bool ConverterFree() const;

private:
    // One source of a request, in the request's order.
    struct Admission {
        explicit Admission(std::string path, bool missing = false, int place = -1)
            : Path(std::move(path)), Missing(missing), Place(place)
        {
        }
        std::string Path;
        bool Missing = false;     // no file (or no list file) there
        bool NotAFile = false;    // something that is no regular file
        bool Stalled = false;     // its probe hung and was stopped
        int Signal = 0;           // its probe's converter was ended by this signal
        int Place = -1;
        int Run = -1;             // the run of several it is probed in first, if any
        bool Finished = false;    // its probe has ended
        bool Interrupted = false; // stopped from outside: its answer says nothing
        MediaProbe::Outcome Outcome;
        MediaFacts Facts;
    };
    void Process(const std::vector<AddItem> &items);
    // The sources of the request: the paths themselves and the lines of the
    // list files among them.
    std::vector<Admission> AdmissionsOf(const std::vector<AddItem> &items) const;
    // Gives the admissions runs of several to probe them in first, as many
    // as keep width converters busy; returns each run's sources.
    std::vector<std::vector<std::string>> PlanRuns(std::vector<Admission> &admissions, int width) const;
    // Finishes the admission when that needs no converter: its file is
    // missing or no regular file, it is not to be probed, or its answer is
    // known. Returns whether it did.
    bool Settle(Admission &admission);
    // Starts the admission's probe on lane; it is Finished at once when its
    // probe could not start.
    void StartProbe(Admission &admission, int lane);
    // Appends the admitted source, or tells why it was not.
    void Conclude(const Admission &admission);
    void PassOver(const std::string &path, PassedOver why, const std::string &reason);

    JobList &Jobs;
    ConverterPool &Converters;
    MessageSink &Messages;
    std::deque<std::vector<AddItem>> Queue;
    bool Adding = false;
    bool StopRequested = false;
    QObject Context; // queued calls die with the adder
};

} // namespace quillon

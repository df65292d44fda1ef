#pragma once
// One extraction at a time on one converter lane: the entry's probe (an
// answer the probe already knows costs nothing), its output name, its
// converter run and its end. The batch driver keeps as many runners as
// extractions may run at once and hands each the next entry.

#include "batch/done_records.h"
#include "extract/converter_session.h"
#include "extract/extraction_command.h"
#include "extract/media_probe.h"
#include "extract/output_options.h"
#include "extract/progress_target.h"
#include "extract/sound_track.h"
#include "joblist/entry_state.h"
#include "joblist/job_list.h"
#include "platform/partial_files.h"

#include <exception>
#include <optional>
#include <functional>
#include <string>
#include <vector>

namespace quillon {

// A file an entry made: one per sound track taken, or per part of one.
struct MadeOutput {
    std::string Path;
    double Length = -1; // seconds of sound, when it is a part of the source; -1: the whole
};

class BatchRunner : public ProgressTarget {
public:
    // How the runner's entry ended.
    struct Ending {
        int Index = -1;
        // Done, Error or Abort; Waiting for a source that its probe (or, for
        // an extraction without one, the converter) found nothing in.
        EntryState State = EntryState::Waiting;
        // The files made, one per sound track taken: all of them for a Done
        // entry, those finished before the end for an Error or Abort.
        std::vector<MadeOutput> Outputs;
        // Why an Error or a rejected source is one; for a Done entry, a
        // choice that could not be followed (no track in the language).
        std::string Reason;
        bool Refused = false; // an extraction without probe found no sound
        // The converter or the wrapper script could not be had at all: every
        // later entry would fail the same way.
        std::exception_ptr Failure;
        // An Error's or Abort's tracks that never had their turn, by the
        // suffixes their outputs would have had.
        std::vector<std::string> NotTaken;
        // Done without making anything: every output was already there.
        bool AlreadyDone = false;
        // An Error of the run rather than of the source (the output folder,
        // a full disk, a converter that hung or was killed): another run
        // may well succeed.
        bool RunFailure = false;
    };

    BatchRunner(ConverterSession &session, MediaProbe &probe, JobList &jobs);

    // What runs made of their sources, in each output folder: read to know
    // whose a file is and what is already made, written for each output.
    DoneRecords *Records = nullptr;
    // The names no output may take, asked when the output is reserved; the
    // files of every entry's finished tracks among them.
    std::function<std::vector<std::string>()> Untouchable;
    // The entry's converter has started extracting.
    std::function<void(BatchRunner &)> OnStarted;
    // The entry's share extracted has grown; Fraction tells it.
    std::function<void(BatchRunner &)> OnProgress;
    // The entry is over; the runner is free again when this is called. Can
    // be called from inside Begin, when the probe's answer is known.
    std::function<void(BatchRunner &, const Ending &)> OnEnded;

    // Takes entry index. probeFirst false: the extraction runs at once and
    // its own output tells whether the source has sound.
    void Begin(int index, const OutputOptions &options, bool probeFirst);
    // Ends the entry's probe or extraction; its end reports Abort.
    void Stop();
    // Removes what a stopped extraction leaves: its wrapper script and its
    // reserved name, and what its converter was writing.
    void Abandon();

    bool Busy() const { return Index_ >= 0; }
    bool Extracting() const { return Extracting_; }
    int Index() const { return Index_; }
    double Fraction() const { return Fraction_; }
    ConverterSession &Session() { return Session_; }
    const std::string &OutputFile() const { return OutputFile_; }
    // The files of the entry's tracks finished so far.
    const std::vector<MadeOutput> &Made() const { return Made_; }
    const std::string &WrapperScript() const { return WrapperScript_; }

    // ProgressTarget: the parser's percentage goes to the job list; of an
    // entry with several tracks, the share of all of them.
    int Count() const override { return Jobs.Count(); }
    void SetProgressText(int index, const std::string &text) override;
    void ProgressMade(int index, double fraction) override;

private:
    void Probed(const MediaProbe::Outcome &outcome);
    // The tracks the entry's extractions take, from the probe's facts.
    void PlanTracks();
    void StartExtraction();
    // The loudness of the output under way is measured first, when asked.
    void StartMeasuring();
    void MeasuringEnded();
    void StartConverter(const std::string &commandLine, void (BatchRunner::*ended)());
    // The source, or the wrapper script written for it.
    std::string ConverterInput();
    // The entry's percentage is the runner's own (several outputs, two
    // passes, a chapter's part of the source), not the converter's.
    bool OwnProgressText() const;
    bool Normalizing() const { return Options.Normalize && !Options.Original(); }
    // One output's file is whole: the next output's extraction, or the end.
    void TrackDone();
    // The next output, or the end.
    void NextOutput();
    // Whether the output under way is already made (skipping done ones):
    // then it is passed over, otherwise extracted.
    void CheckDone();
    void SkipOutput(const std::string &made);
    // The output a record names changed since: decoded whole, or not.
    void DecodingEnded();
    // The record key of the output under way: its source's fingerprint and
    // its suffix; "" when the source cannot be read.
    const std::string &Key();
    // How the output is made, as its record keeps it.
    std::string OptionsText() const;
    double OutputLength() const;
    void ExtractionEnded();
    // A normalised output whose written true peak came out above the
    // ceiling (a lossy encoder raises peaks) is made again, a little
    // quieter; one whose limiter took more loudness than measured, a little
    // louder. False when there is nothing to mend or it was tried enough.
    bool RetryNearerTheTarget();
    // runFault: the extraction failed for the run's sake (RunFault).
    void JudgeByProbe(bool made, const std::string &extractionFailure, bool runFault);
    std::string RejectionReason() const;
    std::string FailureReason() const;
    // Whether the file under the output's name is the one the launcher put
    // there: only that one is ever removed.
    bool Ours() const;
    void DiscardOutput();
    // The entry's end: Done with its output; Error or Abort with why; passed
    // over (Waiting) with why; or the converter could not be had at all.
    // Said in the Done line: a choice not followed, or how it was followed.
    void AddNotice(const std::string &said);
    void EndDone();
    void EndAs(EntryState state, const std::string &reason = {}, bool runFailure = false);
    // The last converter run failed for the run's sake, not the source's.
    bool RunFault() const;
    void EndRejected(const std::string &reason, bool refused = false);
    void EndFailed(std::exception_ptr failure);
    void End(Ending ending);
    void DeleteWrapperScript();
    void ReleaseOutput();

    ConverterSession &Session_;
    MediaProbe &Probe;
    JobList &Jobs;

    int Index_ = -1; // the entry being worked on; -1 while free
    std::string Source;
    OutputOptions Options;
    bool ProbeFirst = true;
    bool StopRequested = false;
    bool Extracting_ = false;
    double Fraction_ = 0;
    // The files the entry makes, one extraction each: a sound track, or a
    // chapter of one.
    struct Output {
        TrackSelection::Taken Taken;
        std::optional<ExtractionPart> Part;
        std::string NameSuffix; // the track's, then the chapter's
        double Share = 1;       // of the entry's whole work
        double Before = 0;      // the shares of the outputs before it
        double Length = -1;     // its seconds of sound, for a part; -1: the whole track
        // What the converter's command takes: the track when the probe
        // told it, the chapter when there is one.
        const SoundTrack *ChosenTrack() const { return Taken.Track.StreamIndex >= 0 ? &Taken.Track : nullptr; }
        const ExtractionPart *ChosenPart() const { return Part ? &*Part : nullptr; }
    };
    std::vector<Output> Plan;
    bool Measuring = false;   // the loudness pass of the output under way
    bool Measured = false;    // its loudness is known: Gain holds what it asks for
    std::optional<LoudnessGain> Gain; // none for silence
    int Attempts = 0;         // of the output under way, under the peak ceiling
    int TargetAttempts = 0;   // of those, nearer the loudness target
    size_t Step = 0;          // the one under way
    size_t Reached = 0;                      // the last one whose turn came
    std::vector<MadeOutput> Made_;           // the finished ones' files
    ConverterOutputParser::InstalledFile Installed; // what the last extraction put under its name
    bool Checked = false;           // the output under way was looked for in the records
    std::string Replaceable;        // a file of the output's own that is no longer whole
    std::string CheckedFile;        // one that changed, decoded to know
    double CheckedLength = 0;       // how long it was made
    std::optional<std::string> Fingerprint_; // of the source, read once an entry
    std::string Key_;
    bool AllSkipped = true;         // every output so far was already made
    std::string Notice;
    std::string OutputFile_;
    std::string WrapperScript_;
    Reservation Reserved; // of OutputFile, while its extraction runs
};

} // namespace quillon

#include "batch/batch_runner.h"

#include "batch/done_records.h"
#include "extract/converter_output_parser.h"
#include "extract/extraction_command.h"
#include "extract/launcher_notes.h"
#include "platform/file_system.h"
#include "platform/quillon_error.h"
#include "platform/translation.h"
#include "runner/command_line.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace quillon {

namespace {

// How near the ceiling a normalised output's expected true peak may come
// before the written file is measured: lossy encoders lift peaks by a dB or
// two, lossless formats only by rounding.
constexpr double LossyPeakRoom = 3.0, LosslessPeakRoom = 0.5;
// How often an output is made again to bring it under the ceiling, and how
// often (of those) to bring it nearer the target. A step nearer the target
// may lift the peaks again, so the ceiling keeps attempts of its own.
constexpr int MaxPeakAttempts = 6, MaxTargetAttempts = 2;
// No gain lifts a recording more than this, however quiet it measures
// between its clicks.
constexpr double MaxLimitedGain = 40;


} // namespace

BatchRunner::BatchRunner(ConverterSession &session, MediaProbe &probe, JobList &jobs)
    : Session_(session), Probe(probe), Jobs(jobs)
{
}

void BatchRunner::Begin(int index, const OutputOptions &options, bool probeFirst)
{
    Index_ = index;
    Source = Jobs.SourcePath(index);
    Options = options;
    ProbeFirst = probeFirst;
    StopRequested = Extracting_ = false;
    Fraction_ = 0;
    Plan.clear();
    Step = Reached = 0;
    Measuring = Measured = false;
    Gain.reset();
    Attempts = TargetAttempts = 0;
    Checked = false;
    Replaceable.clear();
    Fingerprint_.reset();
    AllSkipped = true;
    Made_.clear();
    Notice.clear();
    if (!Options.TreeRoot.empty()) {
        // Under the output folder as the source lies under the tree's root.
        const std::string folder = DirectoryOf(Source) + "/";
        if (folder.rfind(Options.TreeRoot, 0) != 0) {
            EndAs(EntryState::Error,
                  Arg(Tr("Batch", "The source is not in the folder whose tree the outputs keep: %1"), {Options.TreeRoot}));
            return;
        }
        Options.OutputDir += folder.substr(Options.TreeRoot.size());
    }
    if (!ProbeFirst) {
        Session_.Facts() = MediaFacts{};
        PlanTracks();
        StartExtraction();
        return;
    }
    try {
        Probe.StartProbe(Source, [this](const MediaProbe::Outcome &outcome) { Probed(outcome); });
    } catch (...) {
        EndFailed(std::current_exception());
    }
}

void BatchRunner::Probed(const MediaProbe::Outcome &outcome)
{
    if (outcome.Error)
        EndFailed(outcome.Error);
    else if (!outcome.Passed || StopRequested)
        EndRejected(StopRequested ? "" : RejectionReason());
    else {
        PlanTracks();
        StartExtraction();
    }
}

void BatchRunner::PlanTracks()
{
    const MediaFacts &facts = Session_.Facts();
    TrackSelection selection = SelectSoundTracks(facts.SoundTracks, Options.Track);
    Notice = std::move(selection.Notice);
    if (selection.Tracks.empty()) // the converter chooses, as without a probe
        selection.Tracks.push_back({SoundTrack{}, ""});
    // Every track in the source's parts, when it has chapters and they are
    // wanted; each part's share of the work is its share of the length.
    ChapterParts parts;
    if (Options.SplitChapters && !facts.Chapters.empty())
        parts = PlanChapterParts(facts.Chapters, facts.Length);
    double whole = 0;
    for (const ExtractionPart &part : parts.Parts)
        whole += part.Length;
    const double trackShare = 1.0 / static_cast<double>(selection.Tracks.size());
    Plan.clear();
    double before = 0;
    for (const TrackSelection::Taken &taken : selection.Tracks) {
        if (parts.Parts.empty() || whole <= 0) {
            Plan.push_back({taken, std::nullopt, taken.NameSuffix, trackShare, before});
            before += trackShare;
            continue;
        }
        for (const ExtractionPart &part : parts.Parts) {
            const double share = trackShare * part.Length / whole;
            Plan.push_back({taken, part, taken.NameSuffix + ChapterNameSuffix(part), share, before, part.Length});
            before += share;
        }
    }
    if (Plan.front().Part) {
        for (const std::string &notice : parts.Notices)
            AddNotice(notice);
        if (Options.Original())
            AddNotice(Tr("Batch", "The chapters of a track copied as it is are cut at its packets"));
    }
    if (Options.Normalize && Options.Original())
        AddNotice(Tr("Batch", "A track copied as it is keeps its own loudness: it was not normalised"));
}

void BatchRunner::AddNotice(const std::string &said)
{
    if (Notice.find(said) == std::string::npos)
        Notice += (Notice.empty() ? "" : "; ") + said;
}

std::string BatchRunner::RejectionReason() const
{
    if (!FileExists(Source))
        return Tr("Batch", "The source file no longer exists");
    if (Probe.Interrupted())
        return {};
    if (Session_.Stalled())
        return ConverterSession::StallReason();
    const int sig = Session_.Runner().LastExitSignal();
    return sig ? ConverterSession::SignalReason(sig) : MediaProbe::RefusalReason(Source, Session_.Facts());
}

void BatchRunner::StartExtraction()
{
    Reached = Step;
    DeleteWrapperScript();
    const Output &output = Plan[Step];
    const TrackSelection::Taken &taken = output.Taken;
    if (!Checked) {
        CheckDone();
        return;
    }
    if (Normalizing() && !Measured) {
        StartMeasuring();
        return;
    }
    // The driver's names include this entry's finished tracks; the records
    // beside the outputs, those of other runs.
    const std::vector<std::string> untouchable = Untouchable ? Untouchable() : Jobs.SourcePaths();
    const OriginalPlan original = PlanOriginal(taken.Track);
    NameOwners owners;
    owners.Replaceable = Replaceable;
    if (Records && !Key().empty())
        owners.Another = [this](const std::string &candidate) {
            const std::string owner = Records->OwnerOf(DirectoryOf(candidate), FileNameOf(candidate));
            return !owner.empty() && owner != Key();
        };
    // The source's folder below the output folder, when the outputs keep the tree.
    if (!Options.TreeRoot.empty() && !DirectoryExists(Options.OutputDir))
        MakeDirectories(Options.OutputDir, 0777);
    ReservedOutput reserved = ReserveOutputFile(Source, Options, Jobs.NumberOf(Index_), untouchable, output.NameSuffix,
                                                Options.Original() ? original.Extension : std::string(), owners);
    if (Options.Original() && original.Decoded)
        AddNotice(Arg(Tr("Batch", "No file type keeps %1 sound as it is: it was written as lossless %2"),
                      {taken.Track.Codec, original.Extension}));
    OutputFile_ = reserved.Name.Path();
    Reserved = std::move(reserved.Name);
    if (OutputFile_.empty()) {
        EndAs(EntryState::Error, reserved.Error, true);
        return;
    }
    try {
        const std::string format = FileFormats[static_cast<size_t>(Options.FormatIndex)];
        // A format that takes no rate may have none chosen.
        std::string bitRate;
        const SoundShape shape = ShapeOf(format, Options, output.ChosenTrack());
        if (!shape.Note.empty())
            AddNotice(shape.Note);
        if (Options.UsesBitRate())
            bitRate = BitRates[static_cast<size_t>(Options.BitRateIndex)];
        // The gain comes after the conversion to what the format writes,
        // where it was measured. An encoder may lift the peaks it is given:
        // where they come near the ceiling, the written file is measured.
        // Held down by the limiter, loud clicks count for less in the
        // measurement: the written file shows whether the gain must grow.
        std::string filter;
        WrittenCheck check;
        if (Normalizing() && Gain) {
            filter = ConversionFilter(format, shape) + "," + Gain->Filter();
            // A lossy encoder moves the loudness too (a 5.1 Opus at a low
            // bit rate by more than a unit): its file is always measured.
            const bool lossy = LossyFormat(format);
            const double room = lossy ? LossyPeakRoom : LosslessPeakRoom;
            if (lossy || Gain->ExpectedPeak > LoudnessPeakCeiling - room)
                check.Ceiling = LoudnessPeakCeiling;
            if ((Gain->Limit || lossy) && TargetAttempts < MaxTargetAttempts)
                check.Target = Options.LoudnessTarget;
        }
        const std::string input = ConverterInput();
        const std::string commandLine = BuildExtractionCommandLine(
            Session_.ConverterProgram(), input, format, shape, bitRate, OutputFile_,
            output.ChosenTrack(), Reserved.Before().Inode != 0, output.ChosenPart(), filter, check);
        StartConverter(commandLine, &BatchRunner::ExtractionEnded);
    } catch (...) {
        Session_.Parser().ClearProgressTarget();
        DeleteWrapperScript();
        ReleaseOutput();
        EndFailed(std::current_exception());
        return;
    }
    Extracting_ = true;
    if (OnStarted && Step == 0 && !Normalizing() && Attempts == 0) // the entry's next outputs go on from its share
        OnStarted(*this);
}

std::string BatchRunner::ConverterInput()
{
    if (!Session_.Facts().UseWrapper)
        return Source;
    WrapperScript_ = MediaProbe::WriteWrapperScript(Source);
    return WrapperScript_;
}

void BatchRunner::StartConverter(const std::string &commandLine, void (BatchRunner::*ended)())
{
    Session_.Configure(commandLine, [this, ended](TRedirector &) { (this->*ended)(); });
    MediaFacts &facts = Session_.Facts();
    facts.Duration = facts.PictureWidth = facts.PictureHeight = 0;
    facts.Length = 0;
    facts.SoundTracks.clear();
    facts.Chapters.clear();
    Session_.Parser().SetProgressTarget(this, Index_);
    Session_.Start();
}

void BatchRunner::StartMeasuring()
{
    const Output &output = Plan[Step];
    try {
        const std::string format = FileFormats[static_cast<size_t>(Options.FormatIndex)];
        const std::string commandLine = BuildLoudnessCommandLine(
            Session_.ConverterProgram(), ConverterInput(), output.ChosenTrack(), output.ChosenPart(),
            ConversionFilter(format, ShapeOf(format, Options, output.ChosenTrack())));
        Measuring = true;
        StartConverter(commandLine, &BatchRunner::MeasuringEnded);
    } catch (...) {
        Measuring = false;
        Session_.Parser().ClearProgressTarget();
        DeleteWrapperScript();
        EndFailed(std::current_exception());
        return;
    }
    Extracting_ = true;
    if (OnStarted && Step == 0)
        OnStarted(*this);
}

void BatchRunner::MeasuringEnded()
{
    Extracting_ = false;
    Session_.Parser().ClearProgressTarget();
    DeleteWrapperScript();
    Measuring = false;
    const LoudnessMeasurement measured = Session_.Parser().Loudness();
    const bool ran = Session_.Runner().LastExitSucceeded() && !Session_.Stalled();
    if (StopRequested) {
        EndAs(EntryState::Abort);
        return;
    }
    if (!ran || !measured.Whole()) {
        std::string reason = Session_.Stalled() ? ConverterSession::StallReason() : FailureReason();
        if (ran || reason.empty())
            reason = Tr("Batch", "The loudness could not be measured");
        EndAs(EntryState::Error, reason, RunFault());
        return;
    }
    Gain = LoudnessGainFor(measured, Options.LoudnessTarget);
    Measured = true;
    Attempts = TargetAttempts = 0;
    if (!Gain) // silence: there is nothing to bring up
        AddNotice(Tr("Batch", "Silence has no loudness to normalise: left as it is"));
    StartExtraction();
}

bool BatchRunner::OwnProgressText() const
{
    return Plan.size() > 1 || Normalizing() || (!Plan.empty() && Plan[0].Part);
}

void BatchRunner::SetProgressText(int index, const std::string &text)
{
    if (!OwnProgressText())
        Jobs.SetProgressText(index, text);
}

void BatchRunner::ProgressMade(int index, double fraction)
{
    // The converter's position is of the whole source; a part's run starts
    // at the part. With loudness measured, the measuring pass is the first
    // half of each output's share.
    if (Step >= Plan.size())
        return;
    const Output &output = Plan[Step];
    double done = fraction;
    const MediaFacts &facts = Session_.Facts();
    const double length = facts.Length > 0 ? facts.Length : facts.Duration;
    if (output.Part && output.Part->Length > 0)
        done = std::clamp(fraction * length / output.Part->Length, 0.0, 1.0);
    if (Normalizing())
        done = (Measuring ? 0.0 : 0.5) + done / 2;
    Fraction_ = output.Before + output.Share * done;
    if (OwnProgressText()) {
        constexpr long long Parts = 1000; // a tenth of a per cent
        Jobs.SetProgressText(index, FormatProgress(std::llround(Fraction_ * Parts), Parts,
                                                   QLocale::system().decimalPoint().toStdString()));
    }
    if (OnProgress)
        OnProgress(*this);
}

bool BatchRunner::Ours() const
{
    // A file system whose inode numbers do not hold still (FUSE drivers
    // number a name afresh each time it is looked up) still keeps the
    // size and the time of the last write.
    const FileIdentity now = IdentityOf(OutputFile_);
    return Installed.Inode != 0 && now.Inode != 0 && static_cast<unsigned long long>(now.Device) == Installed.Device &&
           (static_cast<unsigned long long>(now.Inode) == Installed.Inode ||
            (static_cast<unsigned long long>(now.Size) == Installed.Size &&
             now.Modified.tv_sec == Installed.Seconds && now.Modified.tv_nsec == Installed.Nanoseconds));
}

void BatchRunner::ExtractionEnded()
{
    Extracting_ = false;
    Session_.Parser().ClearProgressTarget();
    DeleteWrapperScript();
    Installed = Session_.Parser().Installed();
    const MediaFacts &facts = Session_.Facts();
    const bool sound = facts.Duration > 0 && facts.HasAudio;
    // Success needs the converter's word and its own new file with content:
    // a file someone else put under the name meanwhile is none of ours, and
    // one that says it succeeded may have written nothing.
    const bool made = Session_.Runner().LastExitSucceeded() && Ours() && FileSizeOf(OutputFile_) > 0;
    if (Session_.Stalled() && !StopRequested) {
        DiscardOutput();
        EndAs(EntryState::Error, ConverterSession::StallReason(), true);
        return;
    }
    if (made && (ProbeFirst || sound)) {
        TrackDone();
    } else if (StopRequested) {
        DiscardOutput();
        EndAs(EntryState::Abort);
    } else if (ProbeFirst || sound) {
        const Output &output = Plan[Step];
        if (output.Part && Session_.Parser().PartWithoutSound()) {
            // A part past the end of the sound (the picture goes on): nothing
            // is missing from it.
            ReleaseOutput();
            AddNotice(Arg(Tr("Batch", "Part %1 holds no sound: the sound track ends before it"),
                          {PartNumberText(*output.Part)}));
            NextOutput();
            return;
        }
        if (RetryNearerTheTarget())
            return;
        const std::string reason = FailureReason();
        DiscardOutput();
        EndAs(EntryState::Error, reason, RunFault());
    } else if (!FileExists(Source)) {
        DiscardOutput();
        EndRejected(Tr("Batch", "The source file no longer exists"));
    } else if (const std::string launcher = Session_.CouldNotRun(); !launcher.empty()) {
        // Without FFmpeg no source can be judged: the batch ends, as a probe
        // ends an add.
        DiscardOutput();
        EndFailed(
            std::make_exception_ptr(QuillonError(Arg(Tr("Batch", "The converter could not be run: %1"), {launcher}))));
    } else {
        // The converter ended before it told of the source's sound: only a
        // probe can say whether the source has none (refused, as an add
        // refuses it) or the extraction failed on a good source. The probe
        // reuses the session: the extraction's reason is taken first.
        const std::string reason = made ? std::string() : FailureReason();
        if (!made)
            ReleaseOutput();
        JudgeByProbe(made, reason, !made && RunFault());
    }
}

bool BatchRunner::RetryNearerTheTarget()
{
    const LoudnessMeasurement &written = Session_.Parser().WrittenLoudness();
    if (!Gain || !written.Whole() || Attempts >= MaxPeakAttempts)
        return false;
    if (written.TruePeak > LoudnessPeakCeiling) {
        // Quieter by what the peak is over, and a little more each time: the
        // encoder rounds again, and a lossy one overshoots by chance.
        const double over = written.TruePeak - LoudnessPeakCeiling + 0.3 * (Attempts + 1);
        if (Gain->Limit)
            *Gain->Limit -= over;
        else
            Gain->Gain -= over;
    } else if ((Gain->Limit || LossyFormat(FileFormats[static_cast<size_t>(Options.FormatIndex)])) &&
               TargetAttempts < MaxTargetAttempts &&
               std::fabs(written.Integrated - Options.LoudnessTarget) > LoudnessTolerance) {
        // The peaks held down, or the encoder's loss, leave the file louder
        // or quieter than measured: the gain goes by the difference, the
        // limiter stays.
        Gain->Gain = std::min(Gain->Gain + Options.LoudnessTarget - written.Integrated, MaxLimitedGain);
        ++TargetAttempts;
    } else {
        return false;
    }
    ++Attempts;
    ReleaseOutput();
    StartExtraction();
    return true;
}

void BatchRunner::JudgeByProbe(bool made, const std::string &extractionFailure, bool runFault)
{
    try {
        Probe.StartProbe(Source, [this, made, extractionFailure, runFault](const MediaProbe::Outcome &outcome) {
            if (outcome.Error) {
                EndFailed(outcome.Error);
            } else if (StopRequested) {
                DiscardOutput();
                EndAs(EntryState::Abort);
            } else if (outcome.Passed && made) {
                TrackDone();
            } else if (outcome.Passed) {
                EndAs(EntryState::Error, extractionFailure, runFault);
            } else {
                DiscardOutput();
                EndRejected(RejectionReason(), true);
            }
        });
    } catch (...) {
        EndFailed(std::current_exception());
    }
}

void BatchRunner::DiscardOutput()
{
    // Only the file this run put under the name goes, never one another
    // program put there meanwhile; the claim on the name goes in any case.
    if (Ours())
        std::remove(OutputFile_.c_str());
    ReleaseOutput();
}

std::string BatchRunner::FailureReason() const
{
    TRedirector &runner = Session_.Runner();
    if (const int sig = runner.LastExitSignal())
        return ConverterSession::SignalReason(sig);
    if (const std::string why = Session_.CouldNotRun(); !why.empty())
        return Arg(Tr("Batch", "The converter could not be run: %1"), {why});
    const std::string said = NamePartialFilesAs(Session_.Parser().FailureText(), OutputFile_);
    if (!said.empty())
        return said;
    if (runner.LastExitCode() == 0)
        return Tr("Batch", "The converter made no output file");
    return Arg(Tr("Batch", "The converter failed with exit code %1"), {std::to_string(runner.LastExitCode())});
}

const std::string &BatchRunner::Key()
{
    if (!Fingerprint_)
        Fingerprint_ = SourceFingerprint(Source);
    static const std::string none;
    if (Fingerprint_->empty())
        return none;
    Key_ = DoneRecords::KeyOf(*Fingerprint_, Plan[Step].NameSuffix);
    return Key_;
}

std::string BatchRunner::OptionsText() const
{
    // What makes another file of the same source: the format and its rates,
    // the channels, the loudness.
    std::string text = FileFormats[static_cast<size_t>(Options.FormatIndex)];
    if (Options.Original())
        return text;
    if (Options.UsesSampleRate())
        text += Options.RateIndex() == SameAsSourceRate
                    ? std::string(" source rate")
                    : std::string(" ") + SampleRates[static_cast<size_t>(Options.RateIndex())] + " Hz";
    if (Options.UsesBitRate())
        text += std::string(" ") + BitRates[static_cast<size_t>(Options.BitRateIndex)] + " kbit/s";
    text += Options.Mono ? " mono" : Options.Surround() ? " source channels" : " stereo";
    if (Options.Normalize)
        text += " " + LoudnessTargetText(Options.LoudnessTarget) + " LUFS";
    return text;
}

double BatchRunner::OutputLength() const
{
    const MediaFacts &facts = Session_.Facts();
    return Plan[Step].Length >= 0 ? Plan[Step].Length : facts.Length > 0 ? facts.Length : facts.Duration;
}

void BatchRunner::CheckDone()
{
    Checked = true;
    if (!Options.SkipDone || !Records || Key().empty()) {
        StartExtraction();
        return;
    }
    const std::string folder = DirectoryOf(Options.OutputDir + "x");
    const std::optional<DoneRecord> record = Records->Find(folder, Key());
    if (!record || record->Options != OptionsText() || !PathTaken(folder + "/" + record->Output)) {
        StartExtraction();
        return;
    }
    const std::string made = folder + "/" + record->Output;
    if (DoneRecords::Unchanged(folder, *record)) {
        SkipOutput(made);
        return;
    }
    // Changed since: tagged anew (still whole), or cut. Its headers may
    // still say its whole length (an MP3's frame count): only decoding it
    // tells how much of it is left.
    CheckedFile = made;
    CheckedLength = record->Length;
    try {
        StartConverter(Session_.ConverterProgram() + " -vn -i " + QuoteCommandLineArgument(made) +
                           " -map 0:a:0 -f null -",
                       &BatchRunner::DecodingEnded);
    } catch (...) {
        Session_.Parser().ClearProgressTarget();
        EndFailed(std::current_exception());
    }
}

void BatchRunner::DecodingEnded()
{
    Session_.Parser().ClearProgressTarget();
    const double read = Session_.Parser().LastPosition();
    if (StopRequested) {
        EndAs(EntryState::Abort);
    } else if (Session_.Runner().LastExitSucceeded() && read >= CheckedLength - LengthTolerance(CheckedLength)) {
        SkipOutput(CheckedFile);
    } else {
        Replaceable = CheckedFile; // ours, and no longer whole: made again over it
        StartExtraction();
    }
}

void BatchRunner::SkipOutput(const std::string &made)
{
    AddNotice(Tr("Batch", "Already extracted: its file is there and whole"));
    Made_.push_back({made, Plan[Step].Length});
    NextOutput();
}

void BatchRunner::TrackDone()
{
    Reserved.Release();
    // The date is the file's last touch: a failure leaves a whole file with
    // today's date, which is no reason to call the entry failed.
    if (Options.KeepDates)
        CopyModificationTime(Source, OutputFile_);
    // After the date: the record holds the file as it stays.
    if (Records && !Key().empty())
        Records->Record(OutputFile_, Key(), OutputLength(), OptionsText());
    Made_.push_back({OutputFile_, Plan[Step].Length});
    AllSkipped = false;
    NextOutput();
}

void BatchRunner::NextOutput()
{
    Measured = false;
    Gain.reset();
    Attempts = TargetAttempts = 0;
    Checked = false;
    Replaceable.clear();
    if (++Step < Plan.size() && !StopRequested)
        StartExtraction();
    else if (Step < Plan.size())
        EndAs(EntryState::Abort);
    else if (Made_.empty()) // every part was past the end of the sound
        EndAs(EntryState::Error, Notice);
    else
        EndDone();
}

void BatchRunner::EndDone()
{
    Ending ending{Index_, EntryState::Done, Made_, Notice, false, nullptr, {}};
    ending.AlreadyDone = AllSkipped && !Made_.empty();
    End(std::move(ending));
}

void BatchRunner::EndAs(EntryState state, const std::string &reason, bool runFailure)
{
    Ending ending{Index_, state, Made_, reason, false, nullptr, {}};
    ending.RunFailure = runFailure;
    End(std::move(ending));
}

bool BatchRunner::RunFault() const
{
    // The converter hung or was killed from outside (the machine ran out of
    // memory), or the output's disk refused it: not the source's fault.
    if (Session_.Stalled() || Session_.Runner().LastExitSignal() != 0)
        return true;
    const std::string said = Session_.Parser().FailureText();
    for (const char *disk : {"No space left on device", "Disk quota exceeded", "Read-only file system",
                             "Permission denied", "Input/output error", "Stale file handle"})
        if (said.find(disk) != std::string::npos)
            return true;
    return false;
}

void BatchRunner::EndRejected(const std::string &reason, bool refused)
{
    End({Index_, EntryState::Waiting, {}, reason, refused, nullptr, {}});
}

void BatchRunner::EndFailed(std::exception_ptr failure)
{
    End({Index_, EntryState::Error, Made_, "", false, std::move(failure), {}});
}

void BatchRunner::End(Ending ending)
{
    if (ending.State == EntryState::Error || ending.State == EntryState::Abort)
        for (size_t k = Reached + 1; k < Plan.size(); ++k)
            ending.NotTaken.push_back(Plan[k].NameSuffix.empty() ? TrackPlaceSuffix(k + 1) : Plan[k].NameSuffix);
    Measuring = Measured = false;
    Gain.reset();
    if (const int32_t duration = Session_.Facts().Duration; duration > 0 && ending.Index >= 0)
        Jobs.SetDuration(ending.Index, duration);
    Index_ = -1;
    Extracting_ = false;
    if (OnEnded)
        OnEnded(*this, ending);
}

void BatchRunner::Stop()
{
    if (!Busy())
        return;
    StopRequested = true;
    if (Session_.Runner().Active())
        Session_.Runner().Terminate(0);
}

void BatchRunner::Abandon()
{
    DeleteWrapperScript();
    ReleaseOutput();
}

void BatchRunner::ReleaseOutput()
{
    // Only the claim on the name goes, never a finished output; and whatever
    // the stopped converter was writing beside it.
    Reserved.Release();
    if (!OutputFile_.empty())
        SweepStalePartialFiles(DirectoryOf(OutputFile_));
}

void BatchRunner::DeleteWrapperScript()
{
    if (!WrapperScript_.empty()) {
        MediaProbe::DeleteWrapperScript(WrapperScript_);
        WrapperScript_.clear();
    }
}

} // namespace quillon

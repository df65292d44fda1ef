#include "extract/media_probe.h"
#include "platform/translation.h"

#include "platform/file_system.h"
#include "platform/quillon_error.h"
#include "platform/temp_files.h"
#include "platform/text_case.h"
#include "runner/command_line.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon {

std::string UpperExtension(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return UpperCase(path.substr(dot));
}

std::string MediaProbe::RefusalReason(const std::string &source, const MediaFacts &facts)
{
    if (::access(source.c_str(), R_OK) != 0)
        return Arg(Tr("Probe", "The source file cannot be read: %1"), {std::strerror(errno)});
    if (facts.Duration > 0 && !facts.HasAudio)
        return Tr("Probe", "The source has no sound track");
    if (facts.HasAudio)
        return Tr("Probe", "The source is shorter than one second, or its length is unknown");
    return Tr("Probe", "The converter cannot read the source file");
}

bool MediaProbe::NeedsWrapper(const std::string &source)
{
    const std::string ext = UpperExtension(source);
    return ext == ".RM" || ext == ".RMVB" || ext == ".WMV" || ext == ".AVI" || ext == ".ASF";
}

std::string MediaProbe::ProbeCommandLine(const std::string &converter, const std::string &input)
{
    return converter + "  -i " + QuoteCommandLineArgument(input);
}

bool MediaProbe::StampOf(const std::string &path, FileStamp &stamp)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

MediaProbe::MediaProbe(ConverterSession &session, const MediaProbe *answersOf)
    : Session(session), Answers(answersOf ? answersOf->Answers : std::make_shared<std::map<std::string, Answer>>())
{
}

bool MediaProbe::KnownAnswer(const std::string &source, bool &passed)
{
    FileStamp now;
    if (!CacheAnswers || !StampOf(source, now))
        return false;
    const auto known = Answers->find(source);
    if (known == Answers->end() || !(known->second.stamp == now))
        return false;
    Session.Facts() = known->second.facts;
    passed = known->second.passed;
    return true;
}

bool MediaProbe::ProbeFile(const std::string &source)
{
    std::optional<Outcome> outcome;
    StartProbe(source, [&outcome](const Outcome &o) { outcome = o; });
    // Other handlers run meanwhile; the loop sleeps until the next event.
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (outcome->Error)
        std::rethrow_exception(outcome->Error);
    return outcome->Passed;
}

void MediaProbe::StartProbe(const std::string &source, Finished finished)
{
    // Callers admit a probe only while the session's runner is idle; a child
    // that still runs belongs to someone else and is never disturbed.
    if (Probing() || Session.Runner().Active())
        RaiseError(Tr("Extract", "The converter is busy"));
    Interrupted_ = Crashed_ = false;
    bool passed = false;
    if (KnownAnswer(source, passed)) {
        finished(Outcome{passed, nullptr});
        return;
    }
    PendingProbe pending{source, std::move(finished), {}, false};
    pending.stamped = CacheAnswers && StampOf(source, pending.before);
    Session.Facts().UseWrapper = false;
    // A double quote would end the script's string early: such a path is
    // only ever probed directly.
    if (!NeedsWrapper(source) || source.find('"') != std::string::npos) {
        Pending = std::move(pending);
        try {
            RunDirect();
        } catch (...) {
            Pending = {};
            throw;
        }
        return;
    }
    OpenScript = WriteWrapperScript(source);
    Pending = std::move(pending);
    try {
        StartRun(OpenScript, [this](bool passed) {
            DeleteOpenScript();
            if (passed) {
                Session.Facts().UseWrapper = true;
                Finish({true, nullptr});
            } else if (Interrupted_) {
                Finish({false, nullptr});
            } else {
                // Not from inside the runner's end: the direct run starts
                // from the event loop.
                QMetaObject::invokeMethod(
                    &Context,
                    [this] {
                        try {
                            RunDirect();
                        } catch (...) {
                            Finish({false, std::current_exception()});
                        }
                    },
                    Qt::QueuedConnection);
            }
        });
    } catch (...) {
        DeleteOpenScript();
        Pending = {};
        throw;
    }
}

namespace {

// The report of each input of a run given several, by its place: the lines
// from its "Input #k, ..." to the next input's, with its streams' and
// chapters' "#k:" made "#0:", as in a run of its own.
std::map<size_t, std::string> reportsByInput(const std::string &text)
{
    std::map<size_t, std::string> reports;
    std::string *current = nullptr;
    std::string tag;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.rfind("Input #", 0) == 0) {
            const size_t comma = line.find(',');
            const std::string digits = line.substr(7, comma == std::string::npos ? 0 : comma - 7);
            current = nullptr;
            if (!digits.empty() && digits.size() < 6 && digits.find_first_not_of("0123456789") == std::string::npos) {
                tag = "#" + digits + ":";
                current = &reports[std::stoul(digits)];
                line.replace(6, digits.size() + 1, "#0");
            }
        } else if (current) {
            const size_t first = line.find_first_not_of(' ');
            for (const char *head : {"Stream ", "Chapter "})
                if (first != std::string::npos && line.compare(first, std::strlen(head), head) == 0 &&
                    line.compare(first + std::strlen(head), tag.size(), tag) == 0)
                    line.replace(first + std::strlen(head), tag.size(), "#0:");
        }
        if (current)
            *current += line + "\n";
    }
    return reports;
}

} // namespace

void MediaProbe::StartProbeTogether(const std::vector<std::string> &sources, std::function<void()> done)
{
    if (Probing() || Session.Runner().Active())
        RaiseError(Tr("Extract", "The converter is busy"));
    Together = std::make_unique<TogetherProbe>();
    Together->Done = std::move(done);
    for (const std::string &source : sources) {
        struct stat st {};
        FileStamp before;
        // A pipe or a device would hold the run up; a name with a line
        // break could pass for another input's report; a double quote keeps
        // a source that needs its script from one (it is probed alone).
        if (!CacheAnswers || source.find_first_of("\r\n") != std::string::npos ||
            (NeedsWrapper(source) && source.find('"') != std::string::npos) || ::stat(source.c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode) || !StampOf(source, before))
            continue;
        const auto known = Answers->find(source);
        if (known == Answers->end() || !(known->second.stamp == before))
            Together->Taken.emplace_back(source, before);
    }
    // Never from inside the caller: done may start what the caller is about to.
    QMetaObject::invokeMethod(
        &Context, [this] { RunTogether(); }, Qt::QueuedConnection);
}

void MediaProbe::RunTogether()
{
    if (!Together)
        return;
    if (Together->Next >= Together->Taken.size()) {
        EndTogether();
        return;
    }
    const size_t end = std::min(Together->Next + SourcesPerRun, Together->Taken.size());
    std::string commandLine = Session.ConverterProgram();
    for (size_t i = Together->Next; i < end; ++i)
        commandLine += " -i " + QuoteCommandLineArgument(Together->Taken[i].first);
    Together->Text.clear();
    try {
        Session.Configure(commandLine, [this, end](TRedirector &) { TogetherRunEnded(end); });
        TRedirector &runner = Session.Runner();
        for (auto *notify : {&runner.OnData, &runner.OnErrorData})
            *notify = [this, parse = *notify](TRedirector &r, const char *data, int count) {
                if (Together)
                    Together->Text.append(data, static_cast<size_t>(count));
                if (parse)
                    parse(r, data, count);
            };
        Session.Parser().ClearProgressTarget();
        Session.Start();
    } catch (...) {
        EndTogether(); // the probes of their own start it again, and say why it fails
    }
}

void MediaProbe::TogetherRunEnded(size_t end)
{
    if (!Together)
        return;
    const TRedirector &runner = Session.Runner();
    if (Session.Stalled() || runner.LastTerminateCode() || runner.LastExitSignal() != 0 ||
        !Session.CouldNotRun().empty()) {
        EndTogether();
        return;
    }
    const std::map<size_t, std::string> reports = reportsByInput(Together->Text);
    const size_t first = Together->Next;
    size_t reached = first;
    for (size_t i = first; i < end; ++i) {
        const auto report = reports.find(i - first);
        if (report == reports.end())
            break; // the run stopped here: this one is probed alone
        reached = i + 1;
        MediaFacts facts;
        ConverterOutputParser parser(facts);
        parser.BeginRun();
        parser.ParseConverterOutput(ConverterOutputParser::Stream::Err, report->second.data(),
                                    static_cast<int>(report->second.size()));
        parser.EndRun();
        const bool passed = facts.Duration > 0 && facts.HasAudio;
        // Its own probe would have passed through its script, which hands
        // the launcher the very same file.
        facts.UseWrapper = passed && NeedsWrapper(Together->Taken[i].first);
        FileStamp after;
        if (StampOf(Together->Taken[i].first, after) && after == Together->Taken[i].second)
            (*Answers)[Together->Taken[i].first] = Answer{after, facts, passed};
    }
    Together->Next = reached == end ? end : reached + 1;
    // The next run starts from the event loop, not inside this one's end.
    QMetaObject::invokeMethod(
        &Context, [this] { RunTogether(); }, Qt::QueuedConnection);
}

void MediaProbe::EndTogether()
{
    std::function<void()> done = std::move(Together->Done);
    Together.reset();
    QMetaObject::invokeMethod(
        &Context,
        [done] {
            if (done)
                done();
        },
        Qt::QueuedConnection);
}

std::optional<std::pair<bool, MediaFacts>> MediaProbe::Known(const std::string &source) const
{
    FileStamp now;
    if (!CacheAnswers || !StampOf(source, now))
        return std::nullopt;
    const auto known = Answers->find(source);
    if (known == Answers->end() || !(known->second.stamp == now))
        return std::nullopt;
    return std::make_pair(known->second.passed, known->second.facts);
}

void MediaProbe::RunDirect()
{
    StartRun(Pending.source, [this](bool passed) { Finish({passed, nullptr}); });
}

void MediaProbe::StartRun(const std::string &input, std::function<void(bool passed)> then)
{
    Session.Configure(ProbeCommandLine(Session.ConverterProgram(), input), [this, then](TRedirector &runner) {
        // Stopped by us (Stop, the end of the program) says nothing about
        // the source; a converter that crashed on it does, but not for good.
        // One that hung and was stopped tells of the file, but not for good either.
        Interrupted_ = Interrupted_ || (runner.LastTerminateCode().has_value() && !Session.Stalled());
        Crashed_ = Crashed_ || Session.Stalled() || (!runner.LastTerminateCode() && runner.LastExitSignal() != 0);
        // Without FFmpeg every source would look bad: say what is wrong instead.
        if (const std::string why = Session.CouldNotRun(); !why.empty()) {
            DeleteOpenScript();
            Finish({false, std::make_exception_ptr(
                               QuillonError(Arg(Tr("Batch", "The converter could not be run: %1"), {why})))});
            return;
        }
        const MediaFacts &facts = Session.Facts();
        then(facts.Duration > 0 && facts.HasAudio);
    });
    MediaFacts &facts = Session.Facts();
    facts.Duration = facts.PictureWidth = facts.PictureHeight = 0;
    facts.Length = 0;
    facts.HasAudio = false;
    facts.SoundTracks.clear();
    facts.Chapters.clear();
    Session.Parser().ClearProgressTarget();
    Session.Start();
}

void MediaProbe::Finish(Outcome outcome)
{
    PendingProbe done = std::move(Pending);
    Pending = {};
    // Kept only when the converter read the file to its end and the file
    // stood still meanwhile.
    FileStamp after;
    if (!outcome.Error && done.stamped && !Interrupted_ && !Crashed_ && StampOf(done.source, after) &&
        after == done.before)
        (*Answers)[done.source] = Answer{done.before, Session.Facts(), outcome.Passed};
    else
        Answers->erase(done.source);
    if (done.finished)
        done.finished(outcome);
}

void MediaProbe::DeleteOpenScript()
{
    DeleteWrapperScript(OpenScript);
    OpenScript.clear();
}

std::string MediaProbe::WriteWrapperScript(const std::string &source)
{
    const std::string dir = TempPath();
    const std::string reservation = CreateTempFileName(dir, "tmp");
    if (reservation.empty()) {
        const int error = errno; // before anything else can change it
        RaiseError(Arg(Tr("Extract", "Cannot create file \"%1\". %2"), {dir + "/tmp*.tmp", std::strerror(error)}));
    }
    const std::string script = reservation + ".avs";
    const std::string text = "DirectShowSource(\"" + source + "\", fps=30, convertfps=true)\r\n";
    // Made new, never through whatever someone put at that name first (a
    // link into another user's files, in a shared temporary folder).
    if (!CreateNewFile(script, text)) {
        const int error = errno;
        std::remove(reservation.c_str());
        RaiseError(Arg(Tr("Extract", "Cannot create file \"%1\". %2"), {script, std::strerror(error)}));
    }
    return script;
}

void MediaProbe::DeleteWrapperScript(const std::string &script)
{
    if (script.empty())
        return;
    std::remove(script.c_str());
    static const std::string suffix = ".tmp.avs";
    if (script.size() > suffix.size() && script.compare(script.size() - suffix.size(), suffix.size(), suffix) == 0)
        std::remove(script.substr(0, script.size() - 4).c_str());
}

} // namespace quillon

/*
 * Runs the converter through a runner and watches it while it works. Each chunk of output from
 * either stream goes to the parser under its own stream and restarts a stall timer. The end of the
 * process stops the timer and flushes the parser before the caller's callback runs. Configure must
 * come before Start, which resets the parser and arms the timer. CouldNotRun and Start's error
 * handling turn a failed launch into text for the user.
 */
#include "extract/converter_session.h"

#include "platform/quillon_error.h"
#include "platform/translation.h"

#include <cstdlib>
#include <cstring>

namespace quillon {

ConverterSession::ConverterSession(std::string programDir)
    : ProgramDir_(std::move(programDir)), Layout(LayoutOf(ProgramDir_))
{
    Runner_.TerminateOnDestroy = true;
    StallTimer.setSingleShot(true);
    // Single shot: it fires only after StallLimitSeconds with no output, because every chunk heard
    // restarts it.
    QObject::connect(&StallTimer, &QTimer::timeout, [this] {
        if (Runner_.Active()) {
            Stalled_ = true;
            Runner_.Terminate(0);
        }
    });
}

void ConverterSession::Heard()
{
    // A limit of zero or less leaves the timer unarmed, so a silent converter is never stopped.
    if (StallLimitSeconds > 0)
        StallTimer.start(StallLimitSeconds * 1000);
}

std::string ConverterSession::StallReason()
{
    return Arg(Tr("Batch", "The converter said nothing for %1 s and was stopped"), {std::to_string(StallLimitSeconds)});
}

std::string ConverterSession::SignalReason(int sig)
{
    return Arg(Tr("Batch", "The converter was ended by signal %1 (%2)"), {std::to_string(sig), strsignal(sig)});
}

void ConverterSession::Configure(const std::string &commandLine, NotifyCallback onEnded)
{
    using Stream = ConverterOutputParser::Stream;
    Runner_.SetDefaultErrorMode(true);
    Runner_.OnData = [this](TRedirector &, const char *data, int count) {
        Heard();
        Parser_.ParseConverterOutput(Stream::Out, data, count);
    };
    Runner_.OnErrorData = [this](TRedirector &, const char *data, int count) {
        Heard();
        Parser_.ParseConverterOutput(Stream::Err, data, count);
    };
    Runner_.OnTerminated = [this, onEnded = std::move(onEnded)](TRedirector &runner) {
        StallTimer.stop();
        // Hands over both streams' unfinished last lines first, so the callback sees the parser's
        // final facts.
        Parser_.EndRun();
        if (onEnded)
            onEnded(runner);
    };
    Runner_.TerminateOnDestroy = true;
    Runner_.SetCommandline(commandLine);
}

std::string ConverterSession::CouldNotRun() const
{
    if (!Parser_.LauncherFailure().empty())
        return Parser_.LauncherFailure();
    const int code = Runner_.LastExitCode();
    // Only exit codes 126 and 127 without a signal count as not run; code 1 or a signal gives "".
    if (Runner_.LastExitSignal() != 0 || (code != 126 && code != 127))
        return {};
    const std::string said = Parser_.FailureText();
    return said.empty() ? Arg(Tr("Batch", "exit code %1"), {std::to_string(code)}) : said;
}

void ConverterSession::Start()
{
    Parser_.BeginRun();
    Stalled_ = false;
    Heard();
    try {
        Runner_.Start();
    } catch (const QuillonError &e) {
        // The runner's text stays as it is; the user also learns which
        // program could not be started, and why.
        static const std::string creating = "Error creating process : ";
        const std::string message = e.what();
        if (message.rfind(creating, 0) != 0)
            throw;
        // The number after the prefix is read as an errno value: "Error creating process : 2"
        // gives 2, and text that is not a number gives 0.
        const int code = std::atoi(message.c_str() + creating.size());
        RaiseError(
            message + "\n" +
            (Layout.Found ? ConverterProgram() + ": " + std::strerror(code) : LauncherMissingText(Layout, code)));
    }
}

} // namespace quillon

#pragma once
// The converter as the rest of the program sees it: the one process runner
// that every probe and every extraction shares, the output parser behind its
// callbacks, and the media facts that the parser fills.

#include "extract/converter_output_parser.h"
#include "extract/media_facts.h"
#include "platform/program_layout.h"
#include "runner/redirector.h"

#include <QTimer>

#include <string>

namespace quillon {

class ConverterSession {
public:
    // programDir ends in one path separator; "videoenc.dll" is found there,
    // or where an installed program's launcher is.
    explicit ConverterSession(std::string programDir);

    TRedirector &Runner() { return Runner_; }
    MediaFacts &Facts() { return Facts_; }
    ConverterOutputParser &Parser() { return Parser_; }
    const std::string &ProgramDir() const { return ProgramDir_; }
    // The start of every converter command line: the launcher's path.
    const std::string &ConverterProgram() const { return Layout.Launcher; }

    // Sets the runner up for one converter run: the parser on both streams,
    // the default error mode, termination on destroy, and onEnded as the end
    // notification (called after the parser has seen the last line).
    void Configure(const std::string &commandLine, NotifyCallback onEnded);
    // Starts the run configured last.
    void Start();
    // Why the last run's converter could not run at all, "" when it could:
    // the launcher's word that FFmpeg cannot be started, or a program that
    // ended as the system ends one it cannot start or load (126, 127).
    std::string CouldNotRun() const;

    // A converter that says nothing for this long hangs: it is stopped, and
    // Stalled tells so. FFmpeg reports twice a second while it works; what
    // may keep it quiet is opening a source (a slow network share), so the
    // limit is generous. 0: never.
    static inline int StallLimitSeconds = 600;
    bool Stalled() const { return Stalled_; }
    // "The converter said nothing for 600 s and was stopped"
    static std::string StallReason();
    // "The converter was ended by signal 11 (Segmentation fault)"
    static std::string SignalReason(int sig);

private:
    void Heard();

    std::string ProgramDir_;
    ProgramLayout Layout;
    MediaFacts Facts_;
    ConverterOutputParser Parser_{Facts_};
    TRedirector Runner_;
    QTimer StallTimer;
    bool Stalled_ = false;
};

} // namespace quillon

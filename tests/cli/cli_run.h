#pragma once
// Running quillon-cli as a user does, and looking at what it wrote.

#include <QProcess>
#include <QStringList>

#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace quillon::test {

struct CliRun {
    int exitCode = -1; // -1 when it did not end by itself
    std::string out, err;
};

// Runs quillon-cli with args; during runs while it does.
CliRun runCli(const QStringList &args, const std::function<void(QProcess &)> &during = nullptr,
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
QString q(const std::string &s);
// The environment with program as the FFmpeg the launcher runs.
QProcessEnvironment withFfmpeg(const std::string &program);
// Processes whose command line mentions text.
std::vector<pid_t> processesMentioning(const std::string &text);
// A one-second clip whose first sound track is made by encoderArgs.
bool makeClip(const std::string &path, const std::string &encoderArgs, const std::string &extra = {});
// The hash of the first sound track's packets, as they are in the file.
std::string packetHash(const std::string &path);
// The hash of the first sound track's samples, decoded.
std::string sampleHash(const std::string &path);
// How long the first sound track plays, decoded.
double playedSeconds(const std::string &path);
std::string lower(std::string s);
// The title and track tags of a file, as ffprobe shows them.
std::string tagsOf(const std::string &file);
// Integrated loudness (LUFS) and true peak (dBTP) as FFmpeg's own EBU R128
// filter measures them.
std::pair<double, double> loudnessOf(const std::string &file);

} // namespace quillon::test

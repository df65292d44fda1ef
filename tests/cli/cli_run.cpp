#include "cli/cli_run.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace quillon::test {

CliRun runCli(const QStringList &args, const std::function<void(QProcess &)> &during, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(ProgramDir() + "quillon-cli"), args);
    EXPECT_TRUE(p.waitForStarted());
    if (during)
        during(p);
    EXPECT_TRUE(p.waitForFinished(60000));
    CliRun run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput().toStdString();
    run.err = p.readAllStandardError().toStdString();
    return run;
}

QString q(const std::string &s) { return QString::fromStdString(s); }

// The environment with program as the FFmpeg the launcher runs.
QProcessEnvironment withFfmpeg(const std::string &program)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLON_FFMPEG", q(program));
    return env;
}

// Processes whose command line mentions text.
std::vector<pid_t> processesMentioning(const std::string &text)
{
    std::vector<pid_t> found;
    for (const auto &entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string cmdline = ReadFile(entry.path().string() + "/cmdline");
        if (cmdline.find(text) != std::string::npos)
            found.push_back(std::stoi(name));
    }
    return found;
}

// A one-second clip whose first sound track is made by encoderArgs.
bool makeClip(const std::string &path, const std::string &encoderArgs, const std::string &extra)
{
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=5:duration=1 "
                                "-f lavfi -i sine=duration=1 -c:v mpeg4 " +
                                encoderArgs + " " + extra + " " + shellWord(path) + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// The hash of the first sound track's packets, as they are in the file.
std::string packetHash(const std::string &path)
{
    return outputOf("ffmpeg -nostdin -v error -i " + shellWord("file:" + path) +
                    " -map 0:a:0 -c copy -f streamhash -hash sha256 -");
}

// The hash of the first sound track's samples, decoded.
std::string sampleHash(const std::string &path)
{
    return outputOf("ffmpeg -nostdin -v error -i " + shellWord("file:" + path) +
                    " -map 0:a:0 -c:a pcm_f64le -f streamhash -hash sha256 -");
}

// How long the first sound track plays, decoded.
double playedSeconds(const std::string &path)
{
    const std::string said = outputOf("ffmpeg -nostdin -i " + shellWord("file:" + path) +
                                      " -map 0:a:0 -f null - 2>&1 | tr '\\r' '\\n' | grep -o 'time=[0-9:.]*' | tail -1");
    int h = 0, m = 0;
    double sec = -1;
    std::sscanf(said.c_str(), "time=%d:%d:%lf", &h, &m, &sec);
    return h * 3600 + m * 60 + sec;
}

std::string lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string tagsOf(const std::string &file)
{
    return outputOf("ffprobe -v error -show_entries format_tags=title,track:stream_tags=title,track -of compact=p=0 " +
                    shellWord(file));
}

// Integrated loudness (LUFS) and true peak (dBTP) as FFmpeg's own EBU R128
// filter measures them.
std::pair<double, double> loudnessOf(const std::string &file)
{
    const std::string report =
        outputOf("ffmpeg -nostdin -hide_banner -i " + shellWord(file) + " -af ebur128=peak=true -f null - 2>&1");
    const size_t summary = report.rfind("Summary:");
    const auto number = [&](const char *label) {
        const size_t at = report.find(label, summary);
        return at == std::string::npos ? 99.0 : std::stod(report.substr(at + std::strlen(label)));
    };
    return {number("I:"), number("Peak:")};
}

} // namespace quillon::test

// The sound options against the converter alone, in one run: every figure is
// the median of five runs, taken in turns, printed as a ratio to its baseline.
//   - Original through quillon-cli against a bare loop of FFmpeg copies
//     (ffmpeg -i SRC -map 0:a:0 -c copy OUT), three 3-minute clips, and
//     thirty (links to them): the cost of the probes, one converter run for
//     up to 32 sources (target <= 1.15);
//   - FLAC and Opus through quillon-cli against a bare loop of the same
//     FFmpeg extractions, the same clips (target <= 1.05);
//   - MP3 with loudness normalisation against a plain MP3 extraction, both
//     through quillon-cli (two passes: the ratio is reported);
//   - a one-hour source cut into 12 chapters against extracting it whole,
//     both MP3 through quillon-cli (target <= 1.2: one pass over the source,
//     not twelve).
//
//   bench/bench_sound [--original | --formats | --normalize]   (the programs
//       beside the build's; an option: only those figures)

#include "support/shell_commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace quillon::bench;

namespace {

// Five timed runs of each variant, in turns, each into a fresh folder.
std::vector<double> medians(const fs::path &out, const std::vector<std::function<std::string()>> &variants)
{
    std::vector<std::vector<double>> times(variants.size());
    for (int repeat = 0; repeat < 6; ++repeat)
        for (size_t v = 0; v < variants.size(); ++v) {
            fs::remove_all(out);
            fs::create_directories(out);
            const std::string command = variants[v]();
            const auto t0 = Clock::now();
            if (run(command) != 0)
                std::exit(1);
            if (repeat > 0) // the first round warms the caches
                times[v].push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        }
    std::vector<double> result;
    for (const auto &t : times)
        result.push_back(median(t));
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    const std::string programDir = std::string(QUILLON_PROGRAM_DIR) + "/";
    const fs::path work = fs::temp_directory_path() / "quillon-bench-sound";
    fs::remove_all(work);
    // quillon-cli reads its settings beside itself: a folder of its own
    // without them, so that none of the build's settings changes what is
    // measured.
    const fs::path cliDir = work / "cli", out = work / "out", clips = work / "clips";
    fs::create_directories(cliDir);
    fs::create_directories(clips);
    fs::create_symlink(programDir + "videoenc.dll", cliDir / "videoenc.dll");
    fs::copy_file(programDir + "quillon-cli", cliDir / "quillon-cli");
    const std::string cli = shellQuoted((cliDir / "quillon-cli").string()) + " -q -j 1 -o " + shellQuoted(out.string());
    const std::string quiet = " >/dev/null";

    // Three 3-minute 640x480 H.264 clips with AAC sound.
    std::vector<std::string> sources;
    std::string sourceList;
    for (int i = 0; i < 3; ++i) {
        const std::string clip = (clips / ("clip" + std::to_string(i) + ".mp4")).string();
        if (i == 0 && run("ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
                          "testsrc=size=640x480:rate=25:duration=180 -f lavfi -i sine=f=440:duration=180 -c:v libx264 "
                          "-preset ultrafast -c:a aac -shortest " +
                          shellQuoted(clip)) != 0)
            return 1;
        if (i > 0)
            fs::copy_file(sources.front(), clip);
        sources.push_back(clip);
        sourceList += " " + shellQuoted(clip);
    }
    // Thirty sources: links to the three.
    std::vector<std::string> many;
    std::string manyList;
    for (int i = 0; i < 30; ++i) {
        const std::string link = (clips / ("many" + std::to_string(i) + ".mp4")).string();
        fs::create_hard_link(sources[size_t(i % 3)], link);
        many.push_back(link);
        manyList += ' ';
        manyList += shellQuoted(link);
    }
    const auto loopOver = [&](const std::vector<std::string> &files, const std::string &options,
                              const std::string &extension) {
        std::string script;
        for (size_t i = 0; i < files.size(); ++i)
            script += "ffmpeg -nostdin -v error -vn -i " + shellQuoted("file:" + files[i]) + " " + options + " " +
                      shellQuoted("file:" + (out / ("clip" + std::to_string(i) + extension)).string()) + "\n";
        return "sh -c " + shellQuoted(script);
    };
    const auto loop = [&](const std::string &options, const std::string &extension) {
        std::string script;
        for (size_t i = 0; i < sources.size(); ++i)
            script += "ffmpeg -nostdin -v error -vn -i " + shellQuoted("file:" + sources[i]) + " " + options + " " +
                      shellQuoted("file:" + (out / ("clip" + std::to_string(i) + extension)).string()) + "\n";
        return "sh -c " + shellQuoted(script);
    };

    std::printf("medians of 5, after a warming round\n");
    if (only.empty() || only == "--original") {
        const auto t = medians(out, {[&] { return loop("-map 0:a:0 -c copy", ".M4A"); },
                                     [&] { return cli + " -f original" + sourceList + quiet; },
                                     [&] { return loopOver(many, "-map 0:a:0 -c copy", ".M4A"); },
                                     [&] { return cli + " -f original" + manyList + quiet; }});
        std::printf("Original, 3 x 3 min: FFmpeg copy loop %.3f s, quillon-cli %.3f s, ratio %.3f (target <= 1.15)\n",
                    t[0], t[1], t[1] / t[0]);
        std::printf("Original, 30 x 3 min: FFmpeg copy loop %.3f s, quillon-cli %.3f s, ratio %.3f (target <= 1.15)\n",
                    t[2], t[3], t[3] / t[2]);
        std::fflush(stdout);
    }
    if (only.empty() || only == "--formats") {
        const auto t = medians(out, {[&] { return loop("-ac 2 -acodec flac -ar 44100", ".FLAC"); },
                                     [&] { return cli + " -f flac -r 44100" + sourceList + quiet; },
                                     [&] { return loop("-ac 2 -acodec libopus -ar 48000 -ab 128000", ".OPUS"); },
                                     [&] { return cli + " -f opus -b 128" + sourceList + quiet; }});
        std::printf("FLAC, 3 x 3 min: FFmpeg loop %.3f s, quillon-cli %.3f s, ratio %.3f (target <= 1.05)\n", t[0],
                    t[1], t[1] / t[0]);
        std::printf("Opus, 3 x 3 min: FFmpeg loop %.3f s, quillon-cli %.3f s, ratio %.3f (target <= 1.05)\n", t[2],
                    t[3], t[3] / t[2]);
    }
    if (only.empty() || only == "--normalize") {
        const auto t = medians(out, {[&] { return cli + " -f mp3 -r 44100 -b 128" + sourceList + quiet; },
                                     [&] { return cli + " -f mp3 -r 44100 -b 128 --normalize" + sourceList + quiet; }});
        std::printf("MP3, 3 x 3 min: plain %.3f s, normalised %.3f s, ratio %.3f (two passes)\n", t[0], t[1],
                    t[1] / t[0]);
    }
    if (!only.empty()) {
        fs::remove_all(work);
        return 0;
    }
    {
        // One hour of sound in twelve 5-minute chapters.
        const std::string hour = (clips / "hour.mka").string(), chapters = (clips / "chapters.txt").string();
        std::ofstream meta(chapters);
        meta << ";FFMETADATA1\n";
        for (int c = 0; c < 12; ++c)
            meta << "[CHAPTER]\nTIMEBASE=1/1000\nSTART=" << c * 300000 << "\nEND=" << (c + 1) * 300000
                 << "\ntitle=Part " << c + 1 << "\n";
        meta.close();
        if (run("ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i sine=f=440:duration=3600 -i " +
                shellQuoted(chapters) + " -map_metadata 1 -c:a aac -b:a 96k " + shellQuoted(hour)) != 0)
            return 1;
        const auto t = medians(out, {[&] { return cli + " -f mp3 -r 44100 -b 128 " + shellQuoted(hour) + quiet; },
                                     [&] { return cli + " -f mp3 -r 44100 -b 128 --split-chapters " + shellQuoted(hour) + quiet; }});
        std::printf("1 h in 12 chapters to MP3: whole %.3f s, split %.3f s, ratio %.3f (target <= 1.2)\n", t[0], t[1],
                    t[1] / t[0]);
    }
    fs::remove_all(work);
    return 0;
}

// A finished library run again with --skip-done, against its first run: a
// thousand two-second clips (links to ten recordings, under names of their
// own) in ten folders, extracted to MP3 with --keep-tree; then the same
// command again, which finds every output made and whole. Five rounds after a
// warming one, each into a fresh output folder; the medians are printed, and
// their ratio (target: a small fraction).
//   bench/bench_library [SOURCES]    (default 1000; the programs beside the build's)

#include "support/shell_commands.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace quillon::bench;

// head, n, tail as one text (appended: GCC 12 takes a literal + string for
// an overlapping copy and warns).
std::string numbered(const char *head, int n, const char *tail)
{
    return std::string(head).append(std::to_string(n)).append(tail);
}

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (count < 10) {
        std::fprintf(stderr, "usage: bench_library [SOURCES >= 10]\n");
        return 2;
    }
    const std::string programDir = std::string(QUILLON_PROGRAM_DIR) + "/";
    const fs::path work = fs::temp_directory_path() / "quillon-bench-library";
    fs::remove_all(work);
    const fs::path recordings = work / "recordings", library = work / "library", out = work / "out";
    fs::create_directories(recordings);
    for (int i = 0; i < 10; ++i) {
        const std::string clip = (recordings / numbered("r", i, ".mp4")).string();
        if (run(numbered("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=d=2:s=64x48:r=10 -f lavfi -i sine=f=",
                         300 + 40 * i, ":d=2 -c:v mpeg4 -c:a aac -shortest ") +
                shellQuoted(clip)) != 0)
            return 1;
    }
    const fs::path list = work / "list.txt";
    {
        std::ofstream names(list);
        for (int i = 0; i < count; ++i) {
            const fs::path folder = library / numbered("f", i % 10, "");
            fs::create_directories(folder);
            char name[32];
            std::snprintf(name, sizeof name, "IMG_%04d.mp4", i);
            fs::create_hard_link(recordings / numbered("r", i % 10, ".mp4"), folder / name);
            names << (folder / name).string() << '\n';
        }
    }
    const std::string command = shellQuoted(programDir + "quillon-cli") +
                                " --no-settings --skip-done -q -f MP3 -r 44100 -b 128 --from-file " +
                                shellQuoted(list.string()) + " --keep-tree " + shellQuoted(library.string()) +
                                " -o " + shellQuoted(out.string()) + " >/dev/null 2>&1";
    const auto timed = [&] {
        const auto t0 = Clock::now();
        if (run(command) != 0)
            std::exit(1);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    std::vector<double> first, again;
    for (int round = 0; round < 6; ++round) {
        fs::remove_all(out);
        fs::create_directories(out);
        const double a = timed(), b = timed();
        if (round > 0) { // the first round warms the caches
            first.push_back(a);
            again.push_back(b);
        }
    }
    const double f = median(first), g = median(again);
    std::printf("%d sources, medians of 5, after a warming round\n", count);
    std::printf("first run:               %8.2f s\n", f);
    std::printf("run again (--skip-done): %8.2f s   ratio %.3f\n", g, g / f);
    fs::remove_all(work);
    return 0;
}

/*
 * Works out how many processors this process may use. It starts from the system's count and lowers
 * it by each limit that applies: the affinity mask, the tightest cgroup v2 quota on the process's
 * cgroup path, and a Slurm task's allotment.
 */
#include "platform/processors.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace quillon {

namespace {

std::string firstLine(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The whole text must be a decimal number; empty text or trailing characters give nothing.
std::optional<long> number(const std::string &text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The tightest quota of the process's cgroup and those above it (cgroup v2).
std::optional<int> cgroupQuota()
{
    std::ifstream self("/proc/self/cgroup");
    std::string line, path;
    // The cgroup v2 entry is the "0::" line.
    while (std::getline(self, line))
        if (line.rfind("0::", 0) == 0)
            path = line.substr(3);
    if (path.empty() || path[0] != '/')
        return std::nullopt;
    std::optional<int> tightest;
    // "/a/b" is within "/a", within "/": each level may cap it.
    for (std::string at = path;; at = at.substr(0, at.find_last_of('/'))) {
        // "/a/b" is checked, then "/a", then "", which names the root's cpu.max; an unreadable
        // cpu.max gives nothing and sets no cap.
        if (const auto quota = ProcessorsOfQuota(firstLine("/sys/fs/cgroup" + at + "/cpu.max")))
            tightest = std::min(tightest.value_or(*quota), *quota);
        if (at.empty() || at == "/")
            break;
    }
    return tightest;
}

} // namespace

std::optional<int> ProcessorsOfQuota(const std::string &cpuMax)
{
    std::istringstream words(cpuMax);
    std::string quota, period;
    if (!(words >> quota >> period) || quota == "max")
        return std::nullopt;
    const auto q = number(quota), p = number(period);
    if (!q || !p || *q <= 0 || *p <= 0)
        return std::nullopt;
    // Rounded up and at least 1: "50000 100000" (half a processor) gives 1.
    return static_cast<int>(std::max(1L, (*q + *p - 1) / *p));
}

int UsableProcessors()
{
    // hardware_concurrency may be 0; the affinity count replaces it when it can be read, and the
    // result is never below 1.
    int n = static_cast<int>(std::thread::hardware_concurrency());
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        n = CPU_COUNT(&set);
    if (const auto quota = cgroupQuota())
        n = std::min(n, *quota);
    if (const char *slurm = std::getenv("SLURM_CPUS_PER_TASK"))
        if (const auto given = number(slurm); given && *given > 0)
            n = std::min(n, static_cast<int>(*given));
    return std::max(1, n);
}

} // namespace quillon

#pragma once
// How many processors this process may use: the ones its affinity allows
// (taskset, a batch system's binding), no more than its control group's CPU
// quota (a container, a systemd slice) grants, and no more than a Slurm task
// was given (SLURM_CPUS_PER_TASK). A machine's processor count says none of
// that.

#include <optional>
#include <string>

namespace quillon {

int UsableProcessors();

// The processors a cgroup v2 "cpu.max" text grants ("150000 100000" is 2,
// rounded up); nothing for "max" or what cannot be read.
std::optional<int> ProcessorsOfQuota(const std::string &cpuMax);

} // namespace quillon

#pragma once
// A helper program's answer: what it prints on its standard output (or error).

#include <string>
#include <vector>

namespace videoenc {

// Runs argv (argv[0] found on the PATH), its input and errors going to
// /dev/null and every signal unblocked, and answers what it printed; "" when
// it cannot be run, fails, or gives no answer within timeoutMs (it is then
// killed). At most a MiB of the answer is kept. fromErrors: what it prints on
// its standard error instead (FFmpeg's reports), whatever its exit status.
std::string ChildOutput(const std::vector<std::string> &argv, int timeoutMs, bool fromErrors = false);

} // namespace videoenc

#pragma once
// A helper program's answer: what it prints on its standard output.

#include <string>
#include <vector>

namespace videoenc {

// Runs argv (argv[0] found on the PATH), its input and errors going to
// /dev/null and every signal unblocked, and answers what it printed; "" when
// it cannot be run, fails, or gives no answer within timeoutMs (it is then
// killed). At most a MiB of the answer is kept.
std::string ChildOutput(const std::vector<std::string> &argv, int timeoutMs);

} // namespace videoenc

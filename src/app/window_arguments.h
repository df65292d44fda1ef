#pragma once
// The window program's command line: its own options, the files it opens,
// and the toolkit's standard options (-display, -platform, -style...), which
// are left for the toolkit to take.

#include <string>
#include <vector>

namespace quillon {

struct WindowArguments {
    enum class Action { Open, Help, Version, UsageError };
    Action What = Action::Open;
    std::vector<std::string> Files; // as given; "--" ends the options
    std::string Error;              // what was wrong, for a UsageError
    std::string Display;            // the value of -display, when given
    std::string Platform;           // the value of -platform, when given
};

// The arguments after the program's name. --help wins over everything else
// on the line; an option that is neither ours nor the toolkit's is a usage
// error.
WindowArguments ParseWindowArguments(const std::vector<std::string> &arguments);

// Why no window can be opened here ("" when one can): no display named, or
// the X display named cannot be reached. Asked before the toolkit starts,
// which would abort the program instead.
std::string NoDisplayReason(const WindowArguments &arguments);

} // namespace quillon

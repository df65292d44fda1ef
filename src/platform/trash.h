#pragma once
// The desktop's trash, by freedesktop.org's rules for it: a
// file or folder on the home's file system goes to the home trash
// ($XDG_DATA_HOME/Trash, made when missing), one on another file system to
// that volume's own ($topdir/.Trash/$uid where the administrator made it,
// else $topdir/.Trash-$uid), each with its .trashinfo record, so that file
// managers can restore it.

#include <string>

namespace quillon {

// Moves path into the trash. Returns "" when it is there, otherwise why not
// (the system's words); then path is left as it was.
std::string MoveToTrash(const std::string &path);

} // namespace quillon

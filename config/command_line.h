#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The program's commands for scripts, which need no display: --help, --version, --list, --get,
// --set. `args` are those after the program's name. Returns the exit status, or nothing when
// the arguments ask for the window: none, a configuration path, or "--" and a path.
std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err);

// Whether the arguments name a command, so that the window must not be opened.
bool IsCommand(const std::vector<std::string>& args);

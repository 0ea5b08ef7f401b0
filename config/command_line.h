#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The exit statuses of the commands, one a kind of outcome, so that a script can tell them apart.
enum CommandStatus : int
{
    COMMAND_DONE = 0,
    COMMAND_UNREADABLE = 1, // the file cannot be read, or is refused as damaged
    COMMAND_USAGE = 2,
    COMMAND_NO_OPTION = 3,
    COMMAND_BAD_VALUE = 4,  // one the option cannot take
    COMMAND_NOT_WRITTEN = 5 // the save or the output failed
};

// The program's commands for scripts, which need no display: --help, --version, --list, --get,
// --set, --non-default. `args` are those after the program's name. Returns the exit status, or
// nothing when the arguments ask for the window: none, a configuration path, or "--" and a path.
std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err);

// Whether the arguments name a command, or are a usage error, so that the window must not be
// opened: only those beginning with "--" (but "--" itself) and "-h". Any other argument, "-x.ini"
// too, is the window's file.
bool IsCommand(const std::vector<std::string>& args);

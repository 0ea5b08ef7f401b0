#include "command_line.h"

#include "atomic_file.h"
#include "config_record.h"
#include "file_lock.h"
#include "file_sync.h"
#include "ini_file.h"
#include "ini_text.h"
#include "named_options.h"
#include "text_conv.h"

#include <wx/log.h>

#include <algorithm>
#include <ostream>

namespace
{

constexpr const char* PROGRAM = "zidovade-config";

void Usage(std::ostream& out)
{
    out << "Usage: " << PROGRAM << " [--] [FILE]\n"
        << "       " << PROGRAM << " --list FILE\n"
        << "       " << PROGRAM << " --get FILE GROUP/KEY\n"
        << "       " << PROGRAM << " --set FILE GROUP/KEY=VALUE...\n"
        << "       " << PROGRAM << " --help | --version\n\n"
        << "Without a command, edits FILE in a window; its exit status is always 0.\n"
        << "--list prints every option as GROUP/KEY=VALUE; --get prints one value (the value a\n"
        << "missing key takes, when missing). --set changes options and saves the file as the\n"
        << "window's Save does, so generate becomes no unless it is set. Library paths are\n"
        << "Library_path/path<N> and library lines <library>/line<N>; one past the last adds.\n"
        << "Commands exit with 2 when they refuse or fail, and change nothing then.\n";
}

// The record as the window reads the file; a script reading it may ask for the generate flag.
bool Load(const std::string& file, ConfigRecord& record, bool withGenerate, std::ostream& err,
          std::string& bytes)
{
    wxString reason;
    const wxString path = PathToWx(file);
    if (ReadFileBytes(path, bytes, reason))
        reason = ReadIniBytes(bytes, record, withGenerate);
    if (!reason.empty())
    {
        err << PROGRAM << ": " << file << " could not be read: " << reason.utf8_string() << "\n";
        return false;
    }
    return true;
}

int Refuse(std::ostream& err, const std::string& what)
{
    err << PROGRAM << ": " << what << "\n";
    return 2;
}

} // namespace

bool IsCommand(const std::vector<std::string>& args)
{
    return !args.empty() && args[0].size() > 1 && args[0][0] == '-' && args[0] != "--";
}

std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err)
{
    if (!IsCommand(args))
        return std::nullopt;
    const std::string& command = args[0];
    if (command == "--help" || command == "-h")
    {
        Usage(out);
        return 0;
    }
    if (command == "--version")
    {
        out << PROGRAM << " " << RELEASE << "\n";
        return 0;
    }
    // The file may follow a "--", so that it can be named like an option.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (!rest.empty() && rest[0] == "--")
        rest.erase(rest.begin());
    const bool list = command == "--list", get = command == "--get", set = command == "--set";
    if (!(list || get || set))
        return Refuse(err, "unknown option " + command + "; --help tells the commands");
    if (rest.empty() || (list && rest.size() != 1) || (get && rest.size() != 2) ||
        (set && rest.size() < 2))
        return Refuse(err, command + " takes " +
                               (list  ? "FILE"
                                : get ? "FILE GROUP/KEY"
                                      : "FILE GROUP/KEY=VALUE..."));

    wxLogNull quiet;
    ConfigRecord record;
    // A setter holds the folder's lock from its read to its write: concurrent setters of one file
    // then each see the others' changes.
    FolderLock lock(PathToWx(rest[0]));
    if (set)
        lock.Lock();
    FileSnapshot loaded{true, rest[0], {}, {}};
    if (!Load(rest[0], record, !set, err, loaded.bytes))
        return 2;
    if (list || get)
    {
        const IniNameFold fold; // names match as in the file
        for (const NamedOption& option : ListOptions(record))
            if (list)
                out << option.name << "=" << option.value << "\n";
            else if (fold.Same(option.name, rest[1]))
            {
                out << option.value << "\n";
                return 0;
            }
        return list ? 0 : Refuse(err, rest[1] + " is no option of the tool");
    }

    loaded.record = record;
    for (auto assignment = rest.begin() + 1; assignment != rest.end(); ++assignment)
    {
        const size_t equals = assignment->find('=');
        const std::string name = assignment->substr(0, equals);
        if (equals == std::string::npos)
            return Refuse(err, *assignment + " is not GROUP/KEY=VALUE");
        const std::string why = SetOption(record, name, assignment->substr(equals + 1));
        if (!why.empty())
            return Refuse(err, name + " " + why);
    }
    // Only a writer that takes no lock can have changed the file since: the command's values win.
    const auto commandWins = [&](const std::vector<OptionConflict>& conflicts)
    {
        for (const OptionConflict& conflict : conflicts)
            err << PROGRAM << ": " << conflict.name << " was changed to " << conflict.disk
                << " meanwhile; set to " << conflict.mine << "\n";
        return ConflictAnswer::KeepMine;
    };
    const SaveOutcome saved = SaveConfigFile(PathToWx(rest[0]), record, loaded, commandWins, &lock);
    if (!saved.written)
        return Refuse(err, rest[0] + " could not be saved: " + saved.reason.utf8_string());
    return 0;
}

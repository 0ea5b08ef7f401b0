#include "command_line.h"

#include "atomic_file.h"
#include "config_record.h"
#include "ini_file.h"
#include "ini_text.h"
#include "named_options.h"
#include "option_rules.h"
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
        << "window's Save does, so generate becomes no unless it is set, and tells on standard\n"
        << "error what the rules that tie options corrected. Library paths are\n"
        << "Library_path/path<N> and library lines <library>/line<N>; one past the last adds.\n"
        << "Commands exit with 2 when they refuse or fail, and change nothing then.\n";
}

// The record as the window reads the file; a script reading it may ask for the generate flag.
bool Load(const std::string& file, ConfigRecord& record, bool withGenerate, std::ostream& err)
{
    std::string bytes;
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
    if (!Load(rest[0], record, !set, err))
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

    // As in the window: the rules run after the read and after the edits, and say what they
    // corrected.
    const auto applyRules = [&]
    {
        for (const RuleCorrection& correction : ApplyRules(record))
            err << PROGRAM << ": " << rest[0] << ": " << correction.text.utf8_string() << "\n";
    };
    applyRules();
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
    applyRules();
    wxString reason;
    if (!WriteFileAtomically(PathToWx(rest[0]), FormatIni(record), reason))
        return Refuse(err, rest[0] + " could not be saved: " + reason.utf8_string());
    return 0;
}

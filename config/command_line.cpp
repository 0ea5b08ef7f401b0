#include "command_line.h"

#include "atomic_file.h"
#include "config_record.h"
#include "file_lock.h"
#include "file_sync.h"
#include "ini_file.h"
#include "ini_text.h"
#include "named_options.h"
#include "option_rules.h"
#include "text_conv.h"

#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace
{

constexpr const char* PROGRAM = "zidovade-config";

void Usage(std::ostream& out)
{
    out << "Usage: " << PROGRAM << " [--] [FILE]\n"
        << "       " << PROGRAM << " --list [--json] FILE\n"
        << "       " << PROGRAM << " --get [--json] FILE GROUP/KEY\n"
        << "       " << PROGRAM << " --non-default [--json] FILE\n"
        << "       " << PROGRAM << " --set FILE GROUP/KEY=VALUE...\n"
        << "       " << PROGRAM << " --help | -h | --version\n\n"
        << "Without a command, edits FILE in a window; its exit status is always 0.\n"
        << "--list prints every option as GROUP/KEY=VALUE, one a line, a line end in a value as\n"
        << "\\n or \\r; --get prints one value (the value a missing key takes, when missing);\n"
        << "--non-default lists the options whose values differ from a new configuration's.\n"
        << "--json prints one JSON object of GROUP/KEY and value strings instead (--get: one\n"
        << "string). --set changes options and saves the file as the window's Save does, so\n"
        << "generate becomes no unless it is set; GROUP ends at the first '/', KEY at the next\n"
        << "'='. Library paths are Library_path/path<N> and library lines <library>/line<N>;\n"
        << "one past the last adds. --set tells on standard error what the rules that tie\n"
        << "options corrected, as the window does. A command that fails changes nothing.\n\n"
        << "Exit status of the commands:\n"
        << "  0  done\n"
        << "  1  FILE cannot be read, or is refused as damaged\n"
        << "  2  usage error\n"
        << "  3  no such option\n"
        << "  4  a value the option cannot take\n"
        << "  5  the save or the output failed\n";
}

// One line one option: only a hand-edited file holds a line end in a value.
std::string Escaped(const std::string& value)
{
    std::string text;
    for (const char c : value)
        text += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return text;
}

// A JSON string of the bytes as the window shows them.
std::string Json(const std::string& bytes)
{
    std::string text = "\"";
    for (const char c : FromWx(ToWx(bytes)))
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            text += std::string("\\") + c;
        else if (byte < 0x20)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            text += escape;
        }
        else
            text += c;
    }
    return text + "\"";
}

void Print(std::ostream& out, const std::vector<NamedOption>& options, bool json)
{
    if (!json)
    {
        for (const NamedOption& option : options)
            out << option.name << "=" << Escaped(option.value) << "\n";
        return;
    }
    out << "{";
    for (size_t i = 0; i < options.size(); ++i)
        out << (i ? ",\n " : "\n ") << Json(options[i].name) << ": " << Json(options[i].value);
    out << "\n}\n";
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

int Refuse(std::ostream& err, int status, const std::string& what)
{
    err << PROGRAM << ": " << what << "\n";
    return status;
}

// Runs the command on its file; the arguments have been checked.
int Run(const std::string& command, bool json, const std::vector<std::string>& rest,
        std::ostream& out, std::ostream& err)
{
    const bool set = command == "--set";
    ConfigRecord record;
    // A setter holds the folder's lock from its read to its write: concurrent setters of one file
    // then each see the others' changes.
    FolderLock lock(PathToWx(rest[0]));
    if (set)
        lock.Lock();
    FileSnapshot loaded{true, rest[0], {}, {}};
    if (!Load(rest[0], record, !set, err, loaded.bytes))
        return COMMAND_UNREADABLE;
    if (command == "--list" || command == "--non-default")
    {
        Print(out, command == "--list" ? ListOptions(record) : ListNonDefaultOptions(record), json);
        return COMMAND_DONE;
    }
    if (command == "--get")
    {
        const IniNameFold fold; // names match as in the file
        for (const NamedOption& option : ListOptions(record))
            if (fold.Same(option.name, rest[1]))
            {
                out << (json ? Json(option.value) : Escaped(option.value)) << "\n";
                return COMMAND_DONE;
            }
        return Refuse(err, COMMAND_NO_OPTION, rest[1] + " is no option of the tool");
    }

    loaded.record = record; // as read, before any rule: the baseline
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
        // A library name holds no "/", and every line that --list prints sets its option.
        const size_t slash = assignment->find('/');
        const size_t equals =
            slash == std::string::npos ? std::string::npos : assignment->find('=', slash);
        if (equals == std::string::npos)
            return Refuse(err, COMMAND_USAGE, *assignment + " is not GROUP/KEY=VALUE");
        const std::string name = assignment->substr(0, equals);
        const std::string value = assignment->substr(equals + 1);
        if (value.find_first_of("\n\r") != std::string::npos)
            return Refuse(err, COMMAND_BAD_VALUE, name + " cannot take a line end");
        const SetRefusal refusal = SetOption(record, name, value);
        if (refusal.kind != SetRefusal::None)
            return Refuse(
                err, refusal.kind == SetRefusal::NoOption ? COMMAND_NO_OPTION : COMMAND_BAD_VALUE,
                name + " " + refusal.why);
    }
    applyRules();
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
        return Refuse(err, COMMAND_NOT_WRITTEN,
                      rest[0] + " could not be saved: " + saved.reason.utf8_string());
    if (!saved.corrected.empty())
        err << PROGRAM << ": " << rest[0] << ": " << saved.corrected.utf8_string() << "\n";
    return COMMAND_DONE;
}

} // namespace

bool IsCommand(const std::vector<std::string>& args)
{
    return !args.empty() && ((args[0].rfind("--", 0) == 0 && args[0] != "--") || args[0] == "-h");
}

std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err)
{
    if (!IsCommand(args))
        return std::nullopt;
    UseWindowFileNames();
    const std::string& command = args[0];
    int status = COMMAND_DONE;
    if (command == "--help" || command == "-h")
        Usage(out);
    else if (command == "--version")
        out << PROGRAM << " " << RELEASE << "\n";
    else
    {
        const bool list = command == "--list", get = command == "--get", set = command == "--set",
                   nonDefault = command == "--non-default";
        if (!(list || get || set || nonDefault))
            return Refuse(err, COMMAND_USAGE,
                          "unknown option " + command + "; --help tells the commands");
        std::vector<std::string> rest(args.begin() + 1, args.end());
        const bool json = !rest.empty() && rest[0] == "--json";
        if (json)
            rest.erase(rest.begin());
        // The file may follow a "--", so that it can be named like an option.
        if (!rest.empty() && rest[0] == "--")
            rest.erase(rest.begin());
        if (rest.empty() || ((list || nonDefault) && rest.size() != 1) ||
            (get && rest.size() != 2) || (set && (json || rest.size() < 2)))
            return Refuse(err, COMMAND_USAGE,
                          command + " takes " +
                              (get   ? "[--json] FILE GROUP/KEY"
                               : set ? "FILE GROUP/KEY=VALUE..."
                                     : "[--json] FILE"));
        wxLogNull quiet;
        status = Run(command, json, rest, out, err);
    }
    // Nothing printed is no answer: a closed output or a full disk is a failure.
    errno = 0;
    if (!out.flush())
        return Refuse(err, COMMAND_NOT_WRITTEN,
                      std::string("the output could not be written") +
                          (errno ? std::string(": ") + std::strerror(errno) : ""));
    return status;
}

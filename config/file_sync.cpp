#include "file_sync.h"

#include "option_rules.h"

#include "atomic_file.h"
#include "file_lock.h"
#include "ini_document.h"
#include "ini_file.h"
#include "named_options.h"
#include "text_conv.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace
{

using Lines = std::optional<std::vector<std::string>>; // none: no such library

std::map<std::string, std::vector<std::string>> LibrariesOf(const ConfigRecord& record)
{
    std::map<std::string, std::vector<std::string>> libraries;
    for (const LibraryLine& entry : record.library_definitions)
        libraries[entry.name].push_back(entry.line);
    return libraries;
}

std::string Joined(const Lines& lines)
{
    if (!lines)
        return "";
    std::string text;
    for (const std::string& line : *lines)
        text += (text.empty() ? "" : "; ") + line;
    return text;
}

// Takes one option into `disk` from `mine` when mine changed it; a conflict when disk did too.
template <class T>
void MergeOne(const std::string& name, const T& baseline, const T& mine, T& disk, bool takeDisk,
              std::vector<OptionConflict>& conflicts, std::string (*text)(const T&))
{
    if (mine == baseline || mine == disk)
        return;
    if (disk != baseline)
    {
        conflicts.push_back({name, text(disk), text(mine)});
        if (takeDisk)
            return;
    }
    disk = mine;
}

bool IsGone(const wxString& path)
{
    struct stat info;
    const wxScopedCharBuffer native = path.fn_str();
    return stat(native.data(), &info) != 0 && errno == ENOENT;
}

} // namespace

std::vector<OptionConflict> MergeChanges(const ConfigRecord& baseline, const ConfigRecord& mine,
                                         ConfigRecord& disk, bool takeDisk)
{
    std::vector<OptionConflict> conflicts;
    for (const OptionKey& key : OptionKeys())
        std::visit(
            [&](auto member)
            {
                using Field = std::remove_reference_t<decltype(disk.*member)>;
                const std::string name = std::string(key.group) + "/" + key.key;
                if (!(mine.*member == baseline.*member || mine.*member == disk.*member) &&
                    disk.*member != baseline.*member)
                {
                    conflicts.push_back({name, FieldText(disk, member).value_or(""),
                                         FieldText(mine, member).value_or("")});
                    if (takeDisk)
                        return;
                }
                if (mine.*member != baseline.*member)
                    disk.*member = Field(mine.*member);
            },
            key.field);
    disk.generate = mine.generate; // the command's, not an option

    MergeOne<LibraryPathList>("Library_path", baseline.library_paths, mine.library_paths,
                              disk.library_paths, takeDisk, conflicts,
                              [](const LibraryPathList& paths) { return Joined(paths); });

    const auto before = LibrariesOf(baseline), now = LibrariesOf(mine);
    std::map<std::string, Lines> merged;
    for (auto& [name, lines] : LibrariesOf(disk))
        merged[name] = std::move(lines);
    const auto lookup = [](const auto& libraries, const std::string& name) -> Lines
    {
        const auto found = libraries.find(name);
        return found == libraries.end() ? Lines() : Lines(found->second);
    };
    std::set<std::string> names;
    for (const auto& libraries : {before, now})
        for (const auto& entry : libraries)
            names.insert(entry.first);
    for (const std::string& name : names)
        MergeOne<Lines>(name, lookup(before, name), lookup(now, name), merged[name], takeDisk,
                        conflicts, Joined);
    disk.library_definitions.clear();
    for (const auto& [name, lines] : merged)
        if (lines)
            for (const std::string& line : *lines)
                disk.library_definitions.push_back({name, line});
    return conflicts;
}

SaveOutcome
SaveConfigFile(const wxString& target, ConfigRecord& record, FileSnapshot& loaded,
               const std::function<ConflictAnswer(const std::vector<OptionConflict>&)>& ask,
               FolderLock* held)
{
    wxLogNull quiet;
    SaveOutcome outcome;
    FolderLock own(target);
    FolderLock& lock = held ? *held : own;
    std::optional<ConflictAnswer> answer;
    std::string answered; // the file's bytes the answer was given for
    for (;;)
    {
        lock.Lock();
        std::string bytes;
        // Read again only when another writer changed the file: a large record is costly to copy.
        std::optional<ConfigRecord> disk, merged;
        if (loaded.known)
        {
            const wxString source = PathToWx(loaded.path);
            wxString reason;
            outcome.recreated = !ReadFileBytes(source, bytes, reason) && IsGone(source);
            if (outcome.recreated)
                bytes = loaded.bytes;
            else if (!reason.empty())
            {
                outcome.reason = reason;
                return outcome;
            }
            outcome.merged = bytes != loaded.bytes;
        }
        if (outcome.merged)
        {
            disk.emplace();
            const wxString fault = ReadIniBytes(bytes, *disk);
            if (!fault.empty())
            {
                outcome.reason = wxString::Format(
                    _("another program left it unreadable (%s); Save As keeps your options"),
                    fault);
                return outcome;
            }
            merged = *disk;
            const auto conflicts =
                MergeChanges(loaded.record, record, *merged, answer == ConflictAnswer::TakeDisk);
            if (!conflicts.empty() && (!answer || answered != bytes))
            {
                lock.Unlock();
                answer = ask(conflicts);
                answered = bytes;
                if (answer == ConflictAnswer::Cancel)
                {
                    outcome.cancelled = true;
                    return outcome;
                }
                continue; // the file may have changed again meanwhile
            }
            merged->file_path = record.file_path;
            merged->config_name = record.config_name;
            merged->saved = record.saved;
            // Another writer's values next to ours may break what holds together.
            outcome.corrected = Describe(ApplyRules(*merged));
        }
        const ConfigRecord& written = merged ? *merged : record;
        std::string out = loaded.known ? WriteInPlace(bytes, disk ? *disk : loaded.record, written)
                                       : FormatIni(written);
        if (!WriteFileAtomically(target, out, outcome.reason))
            return outcome;
        lock.Unlock();
        if (merged)
            record = std::move(*merged);
        loaded.known = true;
        loaded.path = WxToPath(target);
        loaded.bytes = std::move(out);
        loaded.record = record;
        outcome.written = true;
        return outcome;
    }
}

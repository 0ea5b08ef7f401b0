#include "ini_document.h"

#include "config_record.h"
#include "ini_file.h"
#include "ini_text.h"
#include "named_options.h"

#include <wx/log.h>
#include <wx/string.h>

#include <unordered_map>
#include <unordered_set>

namespace
{

constexpr size_t NONE = size_t(-1);
constexpr const char* PATH_GROUP = "Library_path";

struct Line
{
    IniLine line;
    size_t group = NONE; // of a header or an entry of a top group
    size_t next = NONE;  // the group's next entry of the same name
    bool immutable = false;
};

// The entries of one name in a group, from the first to the last line.
struct Named
{
    size_t first = NONE;
    size_t last = NONE;
    bool kept = false; // the record still writes the name
};

struct Group
{
    std::string name;
    std::vector<size_t> lines; // headers and entries, in file order
    // Made only for the groups a save looks into: a list that did not change is never indexed.
    bool indexed = false;
    std::unordered_map<std::string, Named> entries; // by folded name
};

// An entry's name as the INI class matches it: escapes undone, without a leading "!", folded.
std::string KeyOf(const IniLine& line, const IniNameFold& fold, bool& immutable)
{
    const std::string name = UnescapeIniName(line.name);
    immutable = !name.empty() && name[0] == '!';
    return fold.Key(std::string_view(name).substr(immutable ? 1 : 0));
}

// The file's lines, each given the top group it belongs to as the INI class groups them.
struct Document
{
    Document(std::string_view text, const IniNameFold& fold)
    {
        IniLineReader reader(text);
        IniLine line;
        size_t current = NONE;
        while (reader.Next(line))
        {
            Line item;
            item.line = line;
            if (line.kind == IniLine::Kind::Header)
            {
                const std::string path = UnescapeIniName(line.name);
                std::string made;
                const std::string_view top = TopGroupOf(path, made);
                current = top.empty() ? NONE : Open(std::string(top), fold);
                item.group = current;
            }
            else if (line.kind == IniLine::Kind::Entry)
                item.group = current;
            if (item.group != NONE)
                groups[item.group].lines.push_back(lines.size());
            lines.push_back(item);
        }
    }

    size_t Open(const std::string& name, const IniNameFold& fold)
    {
        auto [at, added] = index.try_emplace(fold.Key(name), groups.size());
        if (added)
            groups.push_back(Group{name, {}, false, {}});
        return at->second;
    }

    Group* Find(const std::string& folded)
    {
        const auto found = index.find(folded);
        return found == index.end() ? nullptr : &groups[found->second];
    }

    Group& Indexed(Group& group, const IniNameFold& fold)
    {
        if (group.indexed)
            return group;
        group.indexed = true;
        group.entries.reserve(group.lines.size());
        for (const size_t i : group.lines)
        {
            Line& item = lines[i];
            if (item.line.kind != IniLine::Kind::Entry)
                continue;
            Named& named = group.entries[KeyOf(item.line, fold, item.immutable)];
            if (named.first == NONE)
                named.first = i;
            else
                lines[named.last].next = i;
            named.last = i;
        }
        return group;
    }

    // The line whose value the INI class reads: the first when it was marked unchangeable.
    size_t ValueLine(const Named& named) const
    {
        return lines[named.first].immutable ? named.first : named.last;
    }

    std::string ValueOf(size_t line) const { return UnescapeIniValue(lines[line].line.value); }

    std::vector<Line> lines;
    std::vector<Group> groups;
    std::unordered_map<std::string, size_t> index; // by folded name
};

// What the entry reads as, environment variables expanded.
bool ReadsAs(std::string_view raw, std::string_view meant)
{
    if (raw.find_first_of("\\\"$") == std::string_view::npos)
        return raw == meant;
    return ExpandIniValue(UnescapeIniValue(raw)) == meant;
}

// Each library's lines, by its folded name.
using LibraryIndex = std::unordered_map<std::string, std::vector<std::string_view>>;
LibraryIndex Libraries(const ConfigRecord& record, const IniNameFold& fold)
{
    LibraryIndex libraries;
    ForEachLibrary(record.library_definitions,
                   [&](const std::string& name, auto first, auto last)
                   {
                       std::vector<std::string_view>& lines = libraries[fold.Key(name)];
                       for (auto entry = first; entry != last; ++entry)
                           lines.push_back(entry->line);
                   });
    return libraries;
}

} // namespace

std::string WriteInPlace(std::string_view file, const ConfigRecord& fileRecord,
                         const ConfigRecord& record)
{
    wxLogNull quiet; // a variable's missing bracket is no news to the user
    const std::string fresh = FormatIni(record);
    std::string_view text = file;
    std::string converted;
    DecodeIniText(text, converted);
    const std::string_view prefix =
        converted.empty() ? file.substr(0, file.size() - text.size()) : std::string_view();
    const IniNameFold fold;
    Document old(text, fold);
    if (old.lines.empty())
        return fresh;
    Document want(fresh, fold);

    std::string_view lineEnd = "\n";
    for (const Line& line : old.lines)
        if (!line.line.end.empty())
        {
            lineEnd = line.line.end;
            break;
        }

    // What becomes of each old line, and what is written after it (slot i + 1; slot 0 is before
    // the first line).
    std::vector<const std::string_view*> replaced(old.lines.size(), nullptr);
    std::vector<bool> dropped(old.lines.size(), false);
    // A group's own new keys come before the new groups that follow it at the same place.
    std::vector<std::vector<std::string_view>> added(old.lines.size() + 1),
        addedGroups(old.lines.size() + 1);
    const auto dropAll = [&](const Named& named)
    {
        for (size_t line = named.first; line != NONE; line = old.lines[line].next)
            dropped[line] = true;
    };

    std::unordered_map<std::string, RecordField> fields; // of the groups of options, by group/key
    std::unordered_set<std::string> owned, fixedGroups;
    for (const OptionKey& key : OptionKeys())
    {
        fixedGroups.insert(fold.Key(key.group));
        const std::string name = fold.Key(key.group) + "/" + fold.Key(key.key);
        owned.insert(name);
        if (std::string_view(key.key) != "generate") // the command's, never read by the window
            fields.emplace(name, key.field);
    }
    owned.insert(fold.Key("Defaults") + "/" + fold.Key("release"));
    const LibraryIndex oldLibraries = Libraries(fileRecord, fold),
                       newLibraries = Libraries(record, fold);
    const std::string pathGroup = fold.Key(PATH_GROUP);

    const auto groupEnd = [&](const Group& group) { return group.lines.back() + 1; };
    size_t slot = NONE; // after the last group written
    for (const Group& wanted : want.groups)
    {
        const std::string folded = fold.Key(wanted.name);
        Group* const found = old.Find(folded);
        if (!found)
        {
            if (slot == NONE) // the first of the writer's groups goes before any the file has
            {
                slot = old.lines.size();
                for (const Group& next : want.groups)
                    if (const Group* there = old.Find(fold.Key(next.name)))
                    {
                        slot = std::min(slot, there->lines.front());
                        break;
                    }
            }
            for (const size_t line : wanted.lines)
                addedGroups[slot].push_back(want.lines[line].line.text);
            continue;
        }

        // A list's entries are the record's list in order; a list that did not change keeps its
        // lines whatever their keys.
        const bool fixed = fixedGroups.count(folded) != 0;
        std::vector<std::string_view> paths;
        const std::vector<std::string_view>* list = nullptr;
        if (!fixed)
        {
            bool same;
            if (folded == pathGroup)
            {
                same = fileRecord.library_paths == record.library_paths;
                if (!same)
                    paths.assign(record.library_paths.begin(), record.library_paths.end());
                list = &paths;
            }
            else
            {
                const auto before = oldLibraries.find(folded), now = newLibraries.find(folded);
                list = now == newLibraries.end() ? nullptr : &now->second;
                same = list && before != oldLibraries.end() && before->second == *list;
            }
            if (same)
            {
                slot = groupEnd(*found);
                continue;
            }
        }

        Group& group = old.Indexed(*found, fold);
        size_t at = groupEnd(group); // where a missing key goes: after the key it follows
        size_t k = 0;                // the entry's place in the list
        for (const size_t wantLine : wanted.lines)
        {
            const IniLine& line = want.lines[wantLine].line;
            if (line.kind != IniLine::Kind::Entry)
                continue;
            bool immutable;
            const std::string key = KeyOf(line, fold, immutable);
            const auto there = group.entries.find(key);
            if (there == group.entries.end())
            {
                added[at].push_back(line.text);
                ++k;
                continue;
            }
            Named& named = there->second;
            named.kept = true;
            const size_t valueLine = old.ValueLine(named);
            bool same;
            if (list)
                same = k < list->size() && ReadsAs(old.lines[valueLine].line.value, (*list)[k]);
            else if (const auto field = fields.find(folded + "/" + key); field != fields.end())
                same = std::visit([&](auto member) { return fileRecord.*member == record.*member; },
                                  field->second);
            else
                same = old.ValueOf(valueLine) == want.ValueOf(wantLine);
            ++k;
            at = named.last + 1;
            if (same)
                continue;
            dropAll(named);
            dropped[valueLine] = false;
            replaced[valueLine] = &line.text;
        }
        // What the record no longer has: in a list every entry is the record's.
        for (const auto& [key, named] : group.entries)
            if (!named.kept && (!fixed || owned.count(folded + "/" + key)))
                dropAll(named);
        slot = groupEnd(group);
    }

    // Groups the record no longer has: a library removed, the paths all gone, keys of a group
    // left empty.
    for (Group& group : old.groups)
    {
        const std::string folded = fold.Key(group.name);
        if (want.Find(folded))
            continue;
        const bool wasList = folded == pathGroup ? !fileRecord.library_paths.empty()
                                                 : oldLibraries.count(folded) != 0;
        if (wasList)
            for (const size_t line : group.lines)
                dropped[line] = true;
        else
            for (const auto& [key, named] : old.Indexed(group, fold).entries)
                if (owned.count(folded + "/" + key))
                    dropAll(named);
    }

    std::string out;
    out.reserve(text.size() + fresh.size() / 8);
    out.append(prefix);
    bool open = false; // the last line written lacks its end
    const auto write = [&](std::string_view line, std::string_view end)
    {
        if (open)
            out += lineEnd;
        out.append(line);
        out.append(end);
        open = end.empty();
    };
    for (size_t i = 0; i <= old.lines.size(); ++i)
    {
        if (i > 0 && !dropped[i - 1])
        {
            const IniLine& line = old.lines[i - 1].line;
            write(replaced[i - 1] ? *replaced[i - 1] : line.text, line.end);
        }
        for (const auto* more : {&added[i], &addedGroups[i]})
            for (const std::string_view text : *more)
                write(text, lineEnd);
    }
    // A line that comes first now (its group's header gone, or a UTF-16 file's text written as
    // UTF-8) must not read as a byte-order mark: the file would be taken for another encoding. A
    // blank line before it keeps its reading.
    const std::string_view body = std::string_view(out).substr(prefix.size());
    for (const std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (body.substr(0, mark.size()) == mark &&
            (!converted.empty() || text.substr(0, mark.size()) != mark))
        {
            out.insert(prefix.size(), lineEnd);
            break;
        }
    return out;
}

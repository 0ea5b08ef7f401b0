#include "ini_document.h"

#include "config_record.h"
#include "ini_file.h"
#include "ini_text.h"
#include "named_options.h"

#include <wx/log.h>
#include <wx/string.h>

#include <algorithm>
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
    std::string key;     // an entry's name, escapes undone, without its "!"
    bool immutable = false;
};

struct Group
{
    std::string name;
    std::vector<size_t> lines; // headers and entries, in file order
    std::unordered_map<std::string, std::vector<size_t>> entries; // by folded name
    std::vector<std::string> order;                               // folded names, as first seen
};

// The file's lines, each given the top group it belongs to as the INI class groups them.
struct Document
{
    explicit Document(std::string_view text, const IniNameFold& fold)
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
                const std::string_view top = TopGroupOf(path);
                current = top.empty() ? NONE : Open(std::string(top), fold);
                item.group = current;
            }
            else if (line.kind == IniLine::Kind::Entry && current != NONE)
            {
                item.group = current;
                item.key = UnescapeIniName(line.name);
                item.immutable = !item.key.empty() && item.key[0] == '!';
                if (item.immutable)
                    item.key.erase(0, 1);
                Group& group = groups[current];
                auto [at, added] = group.entries.try_emplace(fold.Key(item.key));
                if (added)
                    group.order.push_back(at->first);
                at->second.push_back(lines.size());
            }
            if (item.group != NONE)
                groups[item.group].lines.push_back(lines.size());
            lines.push_back(std::move(item));
        }
    }

    size_t Open(const std::string& name, const IniNameFold& fold)
    {
        auto [at, added] = index.try_emplace(fold.Key(name), groups.size());
        if (added)
            groups.push_back(Group{name, {}, {}, {}});
        return at->second;
    }

    const Group* Find(const std::string& folded) const
    {
        const auto found = index.find(folded);
        return found == index.end() ? nullptr : &groups[found->second];
    }

    std::vector<Line> lines;
    std::vector<Group> groups;
    std::unordered_map<std::string, size_t> index; // by folded name
};

// The line whose value the INI class reads: the first when it was marked unchangeable.
size_t ValueLine(const Document& doc, const std::vector<size_t>& lines)
{
    return doc.lines[lines.front()].immutable ? lines.front() : lines.back();
}

std::string ValueOf(const Document& doc, size_t line)
{
    return UnescapeIniValue(doc.lines[line].line.value);
}

// Each library's lines, by its folded name.
std::unordered_map<std::string, std::vector<std::string>> Libraries(const ConfigRecord& record,
                                                                    const IniNameFold& fold)
{
    std::unordered_map<std::string, std::vector<std::string>> libraries;
    for (const LibraryLine& entry : record.library_definitions)
        libraries[fold.Key(entry.name)].push_back(entry.line);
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
    const Document old(text, fold);
    if (old.lines.empty())
        return fresh;
    const Document want(fresh, fold);

    std::string lineEnd = "\n";
    for (const Line& line : old.lines)
        if (!line.line.end.empty())
        {
            lineEnd = std::string(line.line.end);
            break;
        }

    // What becomes of each old line, and what is written after it (slot i + 1; slot 0 is before
    // the first line).
    std::vector<const std::string_view*> replaced(old.lines.size(), nullptr);
    std::vector<bool> dropped(old.lines.size(), false);
    // A group's own new keys come before the new groups that follow it at the same place.
    std::vector<std::vector<std::string_view>> added(old.lines.size() + 1),
        addedGroups(old.lines.size() + 1);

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
    const auto oldLibraries = Libraries(fileRecord, fold), newLibraries = Libraries(record, fold);
    const std::string pathGroup = fold.Key(PATH_GROUP);

    const auto groupEnd = [&](const Group& group) { return group.lines.back() + 1; };
    size_t slot = NONE; // after the last group written
    for (const Group& wanted : want.groups)
    {
        const std::string folded = fold.Key(wanted.name);
        const Group* group = old.Find(folded);
        if (!group)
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
        const std::vector<std::string>* list = nullptr;
        if (!fixed)
        {
            const auto before = oldLibraries.find(folded), now = newLibraries.find(folded);
            list = folded == pathGroup         ? &record.library_paths
                   : now == newLibraries.end() ? nullptr
                                               : &now->second;
            const std::vector<std::string>* was = folded == pathGroup ? &fileRecord.library_paths
                                                  : before == oldLibraries.end() ? nullptr
                                                                                 : &before->second;
            if (was && list && *was == *list)
            {
                slot = groupEnd(*group);
                continue;
            }
        }

        size_t at = groupEnd(*group); // where a missing key goes: after the key it follows
        for (size_t k = 0; k < wanted.order.size(); ++k)
        {
            const std::string& key = wanted.order[k];
            const size_t wantLine = wanted.entries.at(key).front();
            const auto found = group->entries.find(key);
            if (found == group->entries.end())
            {
                added[at].push_back(want.lines[wantLine].line.text);
                continue;
            }
            const std::vector<size_t>& lines = found->second;
            const size_t valueLine = ValueLine(old, lines);
            bool same;
            if (list)
                same = k < list->size() && ExpandIniValue(ValueOf(old, valueLine)) == (*list)[k];
            else if (const auto field = fields.find(folded + "/" + key); field != fields.end())
                same = std::visit([&](auto member) { return fileRecord.*member == record.*member; },
                                  field->second);
            else
                same = ValueOf(old, valueLine) == ValueOf(want, wantLine);
            at = *std::max_element(lines.begin(), lines.end()) + 1;
            if (same)
                continue;
            for (const size_t line : lines)
                dropped[line] = line != valueLine;
            replaced[valueLine] = &want.lines[wantLine].line.text;
        }
        // What the record no longer has: in a list every entry is the record's.
        for (const std::string& key : group->order)
            if (!wanted.entries.count(key) && (!fixed || owned.count(folded + "/" + key)))
                for (const size_t line : group->entries.at(key))
                    dropped[line] = true;
        slot = groupEnd(*group);
    }

    // Groups the record no longer has: a library removed, the paths all gone, keys of a group
    // left empty.
    for (const Group& group : old.groups)
    {
        const std::string folded = fold.Key(group.name);
        if (want.Find(folded))
            continue;
        const bool wasList = folded == pathGroup ? !fileRecord.library_paths.empty()
                                                 : oldLibraries.count(folded) != 0;
        for (const std::string& key : group.order)
            if (wasList || owned.count(folded + "/" + key))
                for (const size_t line : group.entries.at(key))
                    dropped[line] = true;
        if (wasList)
            for (const size_t line : group.lines)
                dropped[line] = true;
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
    return out;
}

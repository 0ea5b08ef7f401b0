#include "options/record_changes.h"

#include "config/option_rules.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "options/option_catalogue.h"

#include <wx/translation.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace
{

// The window's options, each field with its row; node-less rows are the netlister's alone.
template <class Visit> void ForEachWindowField(Visit visit)
{
    for (const OptionRow& row : OptionRows())
        if (row.node != PAGE_ID_NONE)
            for (const OptionControl& control : row.controls)
                visit(row, control);
}

bool SameValue(const ConfigRecord& a, const ConfigRecord& b, RecordField field)
{
    return std::visit(
        [&](auto member)
        {
            using Field = std::decay_t<decltype(a.*member)>;
            if constexpr (std::is_same_v<Field, std::optional<std::string>>)
                return HasText(a.*member) == HasText(b.*member) &&
                       (!HasText(a.*member) || *(a.*member) == *(b.*member));
            else
                return a.*member == b.*member;
        },
        field);
}

void CopyField(ConfigRecord& to, const ConfigRecord& from, RecordField field)
{
    std::visit([&](auto member) { to.*member = from.*member; }, field);
}

using Libraries = std::map<std::string, std::vector<std::string>>;

Libraries LibrariesOf(const LibraryDefinitionList& lines)
{
    Libraries libraries;
    for (const LibraryLine& entry : lines)
        libraries[entry.name].push_back(entry.line);
    return libraries;
}

wxString Joined(const std::vector<std::string>& lines)
{
    wxString text;
    for (const std::string& line : lines)
        text << (text.empty() ? "" : "; ") << ToWx(line);
    return text;
}

// The option's name without its value: the label up to its "%s".
wxString NameOf(const OptionRow& row, const OptionControl& control)
{
    wxString name = wxGetTranslation(row.label);
    if (const int value = name.Find("%s"); value != wxNOT_FOUND)
        name = name.Left(value).Trim().BeforeLast(':');
    if (row.controls.size() > 1 && control.text)
        name << ": " << wxGetTranslation(control.text);
    return name;
}

// Why a rule would change the field back from the baseline's value, or nothing.
wxString RuleReason(const ConfigRecord& probe, const ConfigRecord& baseline, RecordField field)
{
    ConfigRecord tried = probe;
    CopyField(tried, baseline, field);
    for (const RuleCorrection& correction : ApplyRules(tried))
        if (correction.field == field)
            return correction.text;
    return {};
}

void ListPathChanges(const OptionRow& row, const LibraryPathList& before,
                     const LibraryPathList& now, std::vector<RecordChange>& changes)
{
    if (before == now)
        return;
    const wxString name = wxGetTranslation(row.label);
    const auto place = [](size_t index)
    { return wxString::Format("[%s] path%zu", LIBRARY_PATH_GROUP, index); };
    // The baseline's positions of each path, a list of them for a path listed twice.
    std::unordered_map<std::string_view, std::vector<size_t>> positions;
    for (size_t i = before.size(); i-- > 0;)
        positions[before[i]].push_back(i);
    std::vector<std::pair<size_t, size_t>> kept; // (position now, position before)
    std::vector<size_t> added;
    for (size_t i = 0; i < now.size(); ++i)
    {
        auto found = positions.find(now[i]);
        if (found == positions.end() || found->second.empty())
            added.push_back(i);
        else
        {
            kept.push_back({i, found->second.back()});
            found->second.pop_back();
        }
    }
    std::vector<size_t> removed;
    for (const auto& [path, left] : positions)
        removed.insert(removed.end(), left.begin(), left.end());
    std::sort(removed.begin(), removed.end());
    for (const size_t i : removed)
        changes.push_back({RecordChange::PathRemoved,
                           row.node,
                           {},
                           before[i],
                           name,
                           ToWx(before[i]),
                           _("not listed"),
                           place(i),
                           {}});
    for (const size_t i : added)
        changes.push_back({RecordChange::PathAdded,
                           row.node,
                           {},
                           now[i],
                           name,
                           _("not listed"),
                           ToWx(now[i]),
                           place(i),
                           {}});
    // The kept paths in their longest run of unchanged order stayed; the others moved.
    std::vector<size_t> tails, previous(kept.size(), SIZE_MAX);
    for (size_t k = 0; k < kept.size(); ++k)
    {
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), kept[k].second,
                             [&](size_t t, size_t pos) { return kept[t].second < pos; });
        if (at != tails.begin())
            previous[k] = *(at - 1);
        if (at == tails.end())
            tails.push_back(k);
        else
            *at = k;
    }
    std::vector<bool> stayed(kept.size(), false);
    for (size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = previous[k])
        stayed[k] = true;
    for (size_t k = 0; k < kept.size(); ++k)
        if (!stayed[k])
        {
            const auto [at, was] = kept[k];
            changes.push_back({RecordChange::PathMoved,
                               row.node,
                               {},
                               now[at],
                               name,
                               wxString::Format(_("%s, at %zu"), ToWx(now[at]), was + 1),
                               wxString::Format(_("%s, at %zu"), ToWx(now[at]), at + 1),
                               place(at),
                               {}});
        }
}

void ListLibraryChanges(const OptionRow& row, const LibraryDefinitionList& before,
                        const LibraryDefinitionList& now, std::vector<RecordChange>& changes)
{
    if (before == now)
        return;
    const Libraries was = LibrariesOf(before), is = LibrariesOf(now);
    std::set<std::string> names;
    for (const Libraries* libraries : {&was, &is})
        for (const auto& entry : *libraries)
            names.insert(entry.first);
    for (const std::string& library : names)
    {
        const auto old = was.find(library), current = is.find(library);
        const bool had = old != was.end(), has = current != is.end();
        if (had && has && old->second == current->second)
            continue;
        const RecordChange::Kind kind = !had   ? RecordChange::LibraryAdded
                                        : !has ? RecordChange::LibraryRemoved
                                               : RecordChange::LibraryEdited;
        changes.push_back({kind,
                           row.node,
                           {},
                           library,
                           wxString::Format("%s: %s", wxGetTranslation(row.label), ToWx(library)),
                           had ? Joined(old->second) : _("not defined"),
                           has ? Joined(current->second) : _("not defined"),
                           wxString::Format("[%s] line0, line1, ...", ToWx(library)),
                           {}});
    }
}

} // namespace

std::vector<RecordChange> ListChanges(const ConfigRecord& baseline, const ConfigRecord& record)
{
    std::vector<RecordChange> changes;
    std::optional<ConfigRecord> probe; // the record without its paths, which no rule reads
    for (const OptionRow& row : OptionRows())
    {
        if (row.file == OptionFile::LibraryPaths)
            ListPathChanges(row, baseline.library_paths, record.library_paths, changes);
        else if (row.file == OptionFile::LibraryLines)
            ListLibraryChanges(row, baseline.library_definitions, record.library_definitions,
                               changes);
        if (row.node == PAGE_ID_NONE)
            continue;
        for (const OptionControl& control : row.controls)
        {
            if (SameValue(baseline, record, control.field))
                continue;
            if (!probe)
            {
                probe.emplace();
                ForEachWindowField([&](const OptionRow&, const OptionControl& each)
                                   { CopyField(*probe, record, each.field); });
                probe->library_definitions = record.library_definitions;
            }
            const wxString reason = RuleReason(*probe, baseline, control.field);
            changes.push_back(
                {reason.empty() ? RecordChange::Option : RecordChange::Correction,
                 row.node,
                 control.field,
                 {},
                 NameOf(row, control),
                 row.ValueText(baseline, control.field),
                 row.ValueText(record, control.field),
                 wxString::Format("[%s] %s", GroupOf(control.field), KeyOf(control.field)),
                 reason});
        }
    }
    return changes;
}

bool SameOptions(const ConfigRecord& baseline, const ConfigRecord& record, bool lists)
{
    bool same = !lists || (baseline.library_paths == record.library_paths &&
                           baseline.library_definitions == record.library_definitions);
    ForEachWindowField([&](const OptionRow&, const OptionControl& control)
                       { same = same && SameValue(baseline, record, control.field); });
    return same;
}

bool RevertChange(ConfigRecord& record, const ConfigRecord& baseline, const RecordChange& change)
{
    LibraryPathList& paths = record.library_paths;
    // Back after the nearest path before it in the baseline that the list still holds.
    const auto baselineAt = [&]
    {
        const LibraryPathList& was = baseline.library_paths;
        const std::set<std::string_view> listed(paths.begin(), paths.end());
        auto at = std::find(was.begin(), was.end(), change.item);
        while (at != was.begin() && !listed.count(*(at - 1)))
            --at;
        return at == was.begin() ? paths.begin()
                                 : std::find(paths.begin(), paths.end(), *(at - 1)) + 1;
    };
    switch (change.kind)
    {
    case RecordChange::Correction:
        return false;
    case RecordChange::Option:
        CopyField(record, baseline, change.field);
        return true;
    case RecordChange::PathAdded:
        record.RemoveLibraryPath(change.item);
        return true;
    case RecordChange::PathMoved:
        paths.erase(std::find(paths.begin(), paths.end(), change.item));
        [[fallthrough]];
    case RecordChange::PathRemoved:
        paths.insert(baselineAt(), change.item);
        return true;
    case RecordChange::LibraryAdded:
    case RecordChange::LibraryEdited:
    case RecordChange::LibraryRemoved:
        record.RemoveLibrary(change.item);
        for (const LibraryLine& entry : baseline.library_definitions)
            if (entry.name == change.item)
                record.AddLibraryLine(entry.name, entry.line);
        return true;
    }
    return false;
}

wxString ChangeLine(const RecordChange& change)
{
    wxString line = wxString::Format(_("%s: %s -> %s"), change.name, Shortened(change.before),
                                     Shortened(change.now));
    if (!change.reason.empty())
        line << " (" << change.reason << ")";
    return line;
}

wxString ChangeSummary(const std::vector<RecordChange>& changes, size_t shown)
{
    wxString text;
    for (size_t i = 0; i < changes.size() && i < shown; ++i)
        text << (i ? "\n" : "") << ChangeLine(changes[i]);
    if (changes.size() > shown)
        text << "\n" << wxString::Format(_("and %zu more"), changes.size() - shown);
    return text;
}

RecordDelta DeltaOf(const ConfigRecord& from, const ConfigRecord& to, bool lists)
{
    RecordDelta delta;
    ForEachWindowField(
        [&](const OptionRow&, const OptionControl& control)
        {
            std::visit(
                [&](auto member)
                {
                    if (from.*member != to.*member)
                        delta.fields.push_back({control.field, from.*member, to.*member});
                },
                control.field);
        });
    if (!lists)
        return delta;
    if (from.library_paths != to.library_paths)
    {
        delta.pathsBefore = from.library_paths;
        delta.pathsAfter = to.library_paths;
    }
    if (from.library_definitions != to.library_definitions)
    {
        delta.librariesBefore = from.library_definitions;
        delta.librariesAfter = to.library_definitions;
    }
    return delta;
}

void ApplyDelta(ConfigRecord& record, const RecordDelta& delta, bool forward)
{
    for (const FieldEdit& edit : delta.fields)
        std::visit(
            [&](auto member)
            {
                using Field = std::remove_reference_t<decltype(record.*member)>;
                record.*member = std::get<Field>(forward ? edit.after : edit.before);
            },
            edit.field);
    if (delta.pathsAfter)
        record.library_paths = forward ? *delta.pathsAfter : *delta.pathsBefore;
    if (delta.librariesAfter)
        record.library_definitions = forward ? *delta.librariesAfter : *delta.librariesBefore;
}

int NodeOfDelta(const RecordDelta& delta)
{
    for (const FieldEdit& edit : delta.fields)
        if (const OptionRow* row = OptionRowOfField(edit.field))
            return row->node;
    if (delta.pathsAfter)
        return NODE_LIBRARIES;
    return delta.librariesAfter ? NODE_LIBRARY_DEFINITIONS : 0;
}

#pragma once

#include "config/config_record.h"
#include "config/named_options.h"

#include <wx/string.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

// One difference between the record as read (the baseline) and the record now, as the user reads
// it: the option as the tree names it, its two values and where the file holds it.
struct RecordChange
{
    enum Kind
    {
        Option,
        Correction, // an option a rule changed; reverting it would only see the rule apply again
        PathAdded,
        PathRemoved,
        PathMoved,
        LibraryAdded,
        LibraryEdited,
        LibraryRemoved
    } kind;
    int node;               // the tree node that shows it
    RecordField field = {}; // Option and Correction
    std::string item;       // the path or the library's name
    wxString name, before, now, place, reason;
};

// The changes from `baseline` to `record`, in the tree's order. A text that says nothing equals
// an absent one, as the window shows both alike. Only options of the window count.
std::vector<RecordChange> ListChanges(const ConfigRecord& baseline, const ConfigRecord& record);
// Whether ListChanges would find nothing, without building its texts; the lists of paths and
// libraries left out unless `lists`.
bool SameOptions(const ConfigRecord& baseline, const ConfigRecord& record, bool lists = true);
// Puts the one change back as the baseline holds it; false for a change that has no revert.
bool RevertChange(ConfigRecord& record, const ConfigRecord& baseline, const RecordChange& change);
// "Flatten busses: No -> Yes", one line of a list of changes.
wxString ChangeLine(const RecordChange& change);
// The first `shown` lines, then "and N more".
wxString ChangeSummary(const std::vector<RecordChange>& changes, size_t shown = 10);

// The parts one edit changed, exactly, both ways: what undo and redo put back.
using FieldValue = std::variant<bool, char, std::string, std::optional<std::string>>;
struct FieldEdit
{
    RecordField field;
    FieldValue before, after;
};
struct RecordDelta
{
    std::vector<FieldEdit> fields;
    std::optional<LibraryPathList> pathsBefore, pathsAfter;
    std::optional<LibraryDefinitionList> librariesBefore, librariesAfter;

    bool empty() const { return fields.empty() && !pathsAfter && !librariesAfter; }
};
// What differs, exactly, between two records in the options of the window; the lists of paths and
// libraries left out unless `lists`.
RecordDelta DeltaOf(const ConfigRecord& from, const ConfigRecord& to, bool lists = true);
// Puts the delta's after (forward) or before values into the record.
void ApplyDelta(ConfigRecord& record, const RecordDelta& delta, bool forward);
// The tree node of the first part the delta changed; 0 for an empty delta.
int NodeOfDelta(const RecordDelta& delta);

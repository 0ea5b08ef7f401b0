#pragma once

#include "config_record.h"

#include <string>
#include <variant>
#include <vector>

// The record's options under the names the file gives them, "group/key", for scripts. Library
// paths are "Library_path/path<N>" and library lines "<library>/line<N>", numbered from 0.
struct NamedOption
{
    std::string name;
    std::string value;
};

// Every option, in the order the file holds them.
std::vector<NamedOption> ListOptions(const ConfigRecord& record);

// Why an option could not be set: `why` follows the option's name; all empty when it was set.
struct SetRefusal
{
    enum Kind
    {
        None,
        NoOption, // no option of that name
        BadValue  // one the option cannot take
    } kind = None;
    std::string why;
};

// Sets one option from the text the file would hold. A path or line numbered one past the last
// is added.
SetRefusal SetOption(ConfigRecord& record, const std::string& name, const std::string& value);

// The options whose values differ from a new record's, as ListOptions gives them.
std::vector<NamedOption> ListNonDefaultOptions(const ConfigRecord& record);

// A field of the record that the file holds under one key.
using RecordField =
    std::variant<bool ConfigRecord::*, char ConfigRecord::*, std::string ConfigRecord::*,
                 std::optional<std::string> ConfigRecord::*>;

// A field and where the file holds it, for whatever must go over every option of a group.
struct OptionKey
{
    const char* group; // "Defaults"
    const char* key;
    RecordField field;
};
// In the order the file holds them; the library paths and lines are not among them.
std::vector<OptionKey> OptionKeys();
// The field's text as the file holds it ("yes", "A", the text); none for an absent text.
std::optional<std::string> FieldText(const ConfigRecord& record, RecordField field);

// The key the file holds the field under, without its group ("flat_busses"); nullptr for a field
// the file does not hold.
const char* KeyOf(RecordField field);
// What the field reads as when the file lacks its key; nullptr for a field never read.
const char* MissingValueOf(RecordField field);
// The group the file holds the field in ("Defaults"); nullptr for a field the file does not hold.
const char* GroupOf(RecordField field);
// The letters a code field may hold; nullptr for any other field.
const CodeTable* CodesOf(RecordField field);

// The group of the library paths, numbered keys "path0", "path1", ...; every other group that is
// not an option group holds one library definition, in keys "line0", "line1", ...
constexpr const char* LIBRARY_PATH_GROUP = "Library_path";
// Whether the field holds what a new record holds. A text that says nothing is as good as none,
// as the window shows both alike.
bool HoldsDefault(const ConfigRecord& record, RecordField field);
void ResetToDefault(ConfigRecord& record, RecordField field);

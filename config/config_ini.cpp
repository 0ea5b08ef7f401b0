// The mapping between the record and the INI file the netlister reads.
#include "config_record.h"

#include "ini_file.h"
#include "ini_text.h"
#include "named_options.h"
#include "text_conv.h"

#include <wx/confbase.h>
#include <wx/utils.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace
{

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

struct Key
{
    const char* name;
    RecordField field;
    const char* missing;              // stored when the file lacks the key; nullptr: never read
    const CodeTable* codes = nullptr; // a code letter's; one of no row reads as the missing one
};

struct Group
{
    const char* path;
    std::vector<Key> keys; // in the order they are written
};

// The load circuit setting is written under this name; see ReadLoadCircuit.
constexpr const char* LOAD_CIRCUIT_KEY = "show_in_orvik";

const std::vector<Group>& Groups()
{
    using R = ConfigRecord;
    static const std::vector<Group> groups = {
        {"/Defaults",
         {{"spice", &R::spice, "no"},
          {"verilog", &R::verilog, "no"},
          {"vhdl", &R::vhdl, "no"},
          {"default_orviktype", &R::default_orviktype, "D", &LANGUAGE_CODES},
          {"flat", &R::flat, "no"},
          {"flat_busses", &R::flat_busses, "no"},
          {"open_config_dialog", &R::open_config_dialog, "no"},
          {"backup_extension", &R::backup_extension, ".bak"},
          {LOAD_CIRCUIT_KEY, &R::load_circuit, "no"}, // and its other name: ReadLoadCircuit
          {"create_backup_file", &R::create_backup_file, "no"},
          {"add_global", &R::add_global, "no"},
          {"add_dc_sources", &R::add_dc_sources, "no"},
          {"generate", &R::generate, nullptr},
          {"show_nsx", &R::show_nsx, "no"},
          {"show_pat", &R::show_pat, "no"},
          {"run_orvik", &R::run_orvik, "no"}}},
        {"/Spice",
         {{"add_unit", &R::add_unit, "no"},
          {"add_mos_multi_prefix", &R::add_mos_multi_prefix, "no"},
          {"add_always_prefix", &R::add_always_prefix, "no"},
          {"use_spice_primitive", &R::use_spice_primitive, "no"}}},
        {"/Verilog",
         {{"use_named_port", &R::use_named_port, "yes"},
          {"case", &R::case_, "U", &CASE_CODES},
          {"global_net_as_supply", &R::global_net_as_supply, "no"},
          {"supply1", &R::supply1, ""},
          {"supply0", &R::supply0, ""},
          {"use_define_timescale", &R::use_define_timescale, "no"},
          {"timescale_unit", &R::timescale_unit, "1ns"},
          {"timescale_precision", &R::timescale_precision, "1ps"},
          {"use_define_capacitor", &R::use_define_capacitor, "no"},
          {"capacitor_scale", &R::capacitor_scale, ""},
          {"capacitor_delay_coefficient", &R::capacitor_delay_coefficient, ""}}},
        {"/VHDL",
         {{"net_type", &R::net_type, ""},
          {"bus_type", &R::bus_type, ""},
          {"archi_name", &R::archi_name, ""},
          {"config_prefix", &R::config_prefix, ""},
          {"use_lib_section", &R::use_lib_section, ""}}},
    };
    return groups;
}

constexpr const char* RESERVED_GROUPS[] = {"Defaults", "Spice", "Verilog", "VHDL",
                                           LIBRARY_PATH_GROUP};

bool IsReserved(const std::string& group, const IniNameFold& fold)
{
    return std::any_of(std::begin(RESERVED_GROUPS), std::end(RESERVED_GROUPS),
                       [&](const char* name) { return fold.Same(group, name); });
}

// No character outside ASCII lowers to an ASCII letter.
bool IsYes(const std::string& value)
{
    return value.size() == 3 && std::tolower(Byte(value[0])) == 'y' &&
           std::tolower(Byte(value[1])) == 'e' && std::tolower(Byte(value[2])) == 's';
}

// The first character, when it is one of the table's letters.
char CodeLetterOf(const std::string& value, const CodeTable& codes, char missing)
{
    return !value.empty() && codes.ItemOf(value[0]) >= 0 ? value[0] : missing;
}

// A value as the INI class reads it, environment variables expanded. Only a '$' or a backslash
// can change anything, and most values have neither.
std::string Expanded(std::string_view value)
{
    if (value.find('$') == std::string::npos && value.find('\\') == std::string::npos)
        return std::string(value);
    return ExpandEnvVars(value);
}

const std::string_view* ValueOf(const IniGroup* group, const char* key)
{
    const IniEntry* entry = group ? group->Find(key) : nullptr;
    return entry ? &entry->value : nullptr;
}

void ReadKey(const IniGroup* group, const Key& key, ConfigRecord& record)
{
    if (!key.missing)
        return;
    const std::string_view* stored = ValueOf(group, key.name);
    const std::string value = stored ? Expanded(*stored) : key.missing;
    std::visit(
        [&](auto member)
        {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Field, bool>)
                record.*member = IsYes(value);
            else if constexpr (std::is_same_v<Field, char>)
                record.*member = CodeLetterOf(value, *key.codes, key.missing[0]);
            else
                record.*member = value;
        },
        key.field);
}

// The text the file holds for the key; none for an absent text.
std::optional<std::string> KeyText(const Key& key, const ConfigRecord& record)
{
    return std::visit(
        [&](auto member) -> std::optional<std::string>
        {
            using Field = std::remove_cv_t<std::remove_reference_t<decltype(record.*member)>>;
            const Field& value = record.*member;
            if constexpr (std::is_same_v<Field, bool>)
                return value ? "yes" : "no";
            else if constexpr (std::is_same_v<Field, char>)
                return std::string(1, value);
            else
                return value;
        },
        key.field);
}

// Stores a value as the command line gives it; why it cannot be, or "".
SetRefusal SetKey(const Key& key, const std::string& value, ConfigRecord& record)
{
    return std::visit(
        [&](auto member) -> SetRefusal
        {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Field, bool>)
            {
                if (value != "yes" && value != "no")
                    return {SetRefusal::BadValue, "takes yes or no"};
                record.*member = value == "yes";
            }
            else if constexpr (std::is_same_v<Field, char>)
            {
                if (value.size() != 1 || key.codes->ItemOf(value[0]) < 0)
                {
                    std::string letters;
                    for (const CodeLetter& row : key.codes->rows)
                        letters += std::string(letters.empty() ? "" : ", ") + row.letter;
                    return {SetRefusal::BadValue, "takes one of " + letters};
                }
                record.*member = value[0];
            }
            else
                record.*member = value;
            return {};
        },
        key.field);
}

// The tool writes the setting as show_in_orvik; files of other origins may carry load_circuit.
bool ReadLoadCircuit(const IniGroup* group)
{
    const std::string_view* value = ValueOf(group, LOAD_CIRCUIT_KEY);
    if (!value)
        value = ValueOf(group, "load_circuit");
    return value && IsYes(Expanded(*value));
}

// The number of a key made of the prefix (in any case) and decimal digits, without its leading
// zeros; false for any other key.
bool KeyNumber(std::string_view key, const char* prefix, std::string& number)
{
    const size_t length = std::strlen(prefix);
    if (key.length() <= length)
        return false;
    number.clear();
    for (size_t i = 0; i < key.length(); ++i)
    {
        const char c = key[i];
        if (i < length)
        {
            if (std::tolower(Byte(c)) != prefix[i])
                return false;
        }
        else if (c < '0' || c > '9')
            return false;
        else if (c != '0' || !number.empty())
            number.push_back(c);
    }
    return true;
}

// Every value of the group, in the order the entries were written. The INI class enumerates keys
// in name order, which puts "path10" before "path2"; the order is the user's, so numbered keys
// come first, by number (of any length), and any others follow in the class's order.
std::vector<std::string> ReadValues(const IniText& ini, const IniGroup* group, const char* prefix)
{
    if (!group)
        return {};
    struct Entry
    {
        bool numbered;
        std::string number;
        const IniEntry* entry;
    };
    const std::vector<IniEntry>& entries = group->Entries();
    std::vector<Entry> order;
    order.reserve(entries.size());
    for (const IniEntry& entry : entries)
    {
        Entry item{false, {}, &entry};
        item.numbered = KeyNumber(entry.name, prefix, item.number);
        order.push_back(std::move(item));
    }
    const IniNameFold& fold = ini.Fold();
    const auto before = [&](const Entry& a, const Entry& b)
    {
        if (a.numbered != b.numbered)
            return a.numbered;
        if (a.numbered && a.number.length() != b.number.length())
            return a.number.length() < b.number.length();
        if (a.numbered && a.number != b.number)
            return a.number < b.number;
        return fold.Key(a.entry->name) < fold.Key(b.entry->name);
    };
    // The tool writes them in order.
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::sort(order.begin(), order.end(), before);

    std::vector<std::string> values;
    values.reserve(order.size());
    for (const Entry& item : order)
        values.push_back(Expanded(item.entry->value));
    return values;
}

// The number of a key "<prefix><digits>" as the tool writes it, without leading zeros.
std::optional<size_t> WrittenNumber(const std::string& key, const char* prefix)
{
    std::string digits;
    if (!KeyNumber(key, prefix, digits) || key.compare(0, std::strlen(prefix), prefix) != 0 ||
        key.size() - std::strlen(prefix) != std::max<size_t>(digits.size(), 1) || digits.size() > 9)
        return std::nullopt;
    return digits.empty() ? 0 : std::stoul(digits);
}

} // namespace

namespace
{

// The INI class as the writer sees it.
struct ClassSink
{
    wxConfigBase& ini;
    void SetGroup(const std::string& name) { ini.SetPath("/" + BytesToIni(name)); }
    bool HasEntry(const std::string& key) const
    {
        return ini.HasEntry(wxString::FromAscii(key.c_str()));
    }
    void Write(const std::string& key, const std::string& value)
    {
        ini.Write(wxString::FromAscii(key.c_str()), BytesToIni(value));
    }
};

template <class Sink> void WriteRecord(const ConfigRecord& record, Sink& ini)
{
    if (!record.library_paths.empty())
    {
        ini.SetGroup(LIBRARY_PATH_GROUP);
        for (size_t i = 0; i < record.library_paths.size(); ++i)
            ini.Write("path" + std::to_string(i), record.library_paths[i]);
    }

    for (const Group& group : Groups())
    {
        ini.SetGroup(group.path + 1);
        if (group.path == Groups().front().path)
            ini.Write("release", RELEASE);
        for (const Key& key : group.keys)
            if (const std::optional<std::string> text = KeyText(key, record))
                ini.Write(key.name, *text);
    }

    ForEachLibrary(record.library_definitions,
                   [&ini](const std::string& name, auto first, auto last)
                   {
                       ini.SetGroup(name);
                       // Group names match without case, so "IEEE" and "ieee" share a group: go
                       // on after the lines already there instead of overwriting them.
                       size_t number = 0;
                       while (ini.HasEntry("line" + std::to_string(number)))
                           ++number;
                       for (auto entry = first; entry != last; ++entry)
                           ini.Write("line" + std::to_string(number++), entry->line);
                   });
}

} // namespace

std::string ExpandIniValue(std::string_view value) { return Expanded(value); }

void ConfigRecord::WriteIni(wxConfigBase& ini) const
{
    ClassSink sink{ini};
    WriteRecord(*this, sink);
    ini.SetPath("/");
}

void ConfigRecord::WriteIni(IniWriter& ini) const { WriteRecord(*this, ini); }

void ConfigRecord::ReadIni(const IniText& ini, bool withGenerate)
{
    library_paths = ReadValues(ini, ini.Find(LIBRARY_PATH_GROUP), "path");

    for (const Group& group : Groups())
    {
        const IniGroup* found = ini.Find(group.path + 1);
        for (const Key& key : group.keys)
            ReadKey(found, key, *this);
        if (group.path == Groups().front().path)
        {
            load_circuit = ReadLoadCircuit(found);
            if (withGenerate)
            {
                const std::string_view* value = ValueOf(found, "generate");
                generate = value && IsYes(Expanded(*value));
            }
        }
    }

    // The groups come in the class's order, not the list's: one sort instead of an insertion
    // into the middle for each line.
    library_definitions.clear();
    for (const IniGroup& library : ini.Groups())
        if (!IsReserved(library.Name(), ini.Fold()))
            for (std::string& line : ReadValues(ini, &library, "line"))
                library_definitions.push_back({library.Name(), std::move(line)});
    std::stable_sort(library_definitions.begin(), library_definitions.end(),
                     [](const LibraryLine& a, const LibraryLine& b) { return a.name < b.name; });
}

LibraryNameFault CheckLibraryName(const ConfigRecord& record, const std::string& name)
{
    const IniNameFold fold;
    if (IsReserved(name, fold))
        return LibraryNameFault::Reserved;
    if (name.find('/') != std::string::npos)
        return LibraryNameFault::Slash;
    ConfigRecord trial; // every library with one line: lines that change on reading do not count
    trial.library_definitions.clear();
    bool twin = false;
    ForEachLibrary(record.library_definitions,
                   [&](const std::string& other, auto, auto)
                   {
                       twin = twin || (other != name && fold.Same(other, name));
                       if (other != name)
                           trial.AddLibraryLine(other, "-");
                   });
    if (twin)
        return LibraryNameFault::CaseTwin;
    trial.AddLibraryLine(name, "-");
    ConfigRecord read;
    ReadIniBytes(FormatIni(trial), read);
    return read.library_definitions == trial.library_definitions ? LibraryNameFault::None
                                                                 : LibraryNameFault::NotKept;
}

std::vector<NamedOption> ListOptions(const ConfigRecord& record)
{
    std::vector<NamedOption> options;
    for (size_t i = 0; i < record.library_paths.size(); ++i)
        options.push_back({std::string(LIBRARY_PATH_GROUP) + "/path" + std::to_string(i),
                           record.library_paths[i]});
    for (const Group& group : Groups())
        for (const Key& key : group.keys)
            if (const std::optional<std::string> text = KeyText(key, record))
                options.push_back({std::string(group.path + 1) + "/" + key.name, *text});
    ForEachLibrary(
        record.library_definitions,
        [&](const std::string& name, auto first, auto last)
        {
            for (auto entry = first; entry != last; ++entry)
                options.push_back({name + "/line" + std::to_string(entry - first), entry->line});
        });
    return options;
}

SetRefusal SetOption(ConfigRecord& record, const std::string& name, const std::string& value)
{
    const size_t slash = name.find('/');
    if (slash == std::string::npos)
        return {SetRefusal::NoOption, "is not group/key"};
    const std::string group = name.substr(0, slash), key = name.substr(slash + 1);
    const IniNameFold fold;

    if (fold.Same(group, LIBRARY_PATH_GROUP))
    {
        LibraryPathList& paths = record.library_paths;
        const std::optional<size_t> number = WrittenNumber(key, "path");
        if (!number || *number > paths.size())
            return {SetRefusal::NoOption,
                    "is no library path: path" + std::to_string(paths.size()) + " adds one"};
        if (value.empty())
            return {SetRefusal::BadValue, "cannot be empty"};
        if (std::find(paths.begin(), paths.end(), value) != paths.end())
            return {SetRefusal::BadValue, "is already in the list"};
        if (*number == paths.size())
            paths.push_back(value);
        else
            paths[*number] = value;
        return {};
    }

    for (const Group& option : Groups())
    {
        if (!fold.Same(group, option.path + 1))
            continue;
        for (const Key& known : option.keys)
            if (fold.Same(key, known.name))
                return SetKey(known, value, record);
        return {SetRefusal::NoOption, "is no option of the tool"};
    }

    // A library, named as in the file: without case.
    std::string library = group;
    size_t lines = 0;
    auto end = record.library_definitions.end();
    for (auto entry = record.library_definitions.begin(); entry != end; ++entry)
        if (fold.Same(entry->name, group))
        {
            library = entry->name;
            ++lines;
        }
    const std::optional<size_t> number = WrittenNumber(key, "line");
    if (!number || *number > lines)
        return {SetRefusal::NoOption,
                lines ? "is no line of the library: line" + std::to_string(lines) + " adds one"
                      : "is no option of the tool"};
    if (*number < lines)
    {
        size_t seen = 0;
        for (LibraryLine& entry : record.library_definitions)
            if (entry.name == library && seen++ == *number)
                entry.line = value;
        return {};
    }
    if (lines == 0 && CheckLibraryName(record, library) != LibraryNameFault::None)
        return {SetRefusal::NoOption, "is no option of the tool, nor a name a library can have"};
    record.AddLibraryLine(library, value);
    return {};
}

std::vector<OptionKey> OptionKeys()
{
    std::vector<OptionKey> keys;
    for (const Group& group : Groups())
        for (const Key& key : group.keys)
            keys.push_back({group.path + 1, key.name, key.field});
    return keys;
}

std::optional<std::string> FieldText(const ConfigRecord& record, RecordField field)
{
    return KeyText(Key{"", field, nullptr}, record);
}

namespace
{

const Key* KeyOfField(RecordField field)
{
    for (const Group& group : Groups())
        for (const Key& key : group.keys)
            if (key.field == field)
                return &key;
    return nullptr;
}

} // namespace

const char* KeyOf(RecordField field)
{
    const Key* key = KeyOfField(field);
    return key ? key->name : nullptr;
}

const char* MissingValueOf(RecordField field)
{
    const Key* key = KeyOfField(field);
    return key ? key->missing : nullptr;
}

const char* GroupOf(RecordField field)
{
    for (const Group& group : Groups())
        for (const Key& key : group.keys)
            if (key.field == field)
                return group.path + 1;
    return nullptr;
}

const CodeTable* CodesOf(RecordField field)
{
    const Key* key = KeyOfField(field);
    return key ? key->codes : nullptr;
}

namespace
{

const ConfigRecord& NewRecord()
{
    static const ConfigRecord record;
    return record;
}

} // namespace

bool HoldsDefault(const ConfigRecord& record, RecordField field)
{
    return std::visit(
        [&](auto member)
        {
            const auto& value = record.*member;
            const auto& initial = NewRecord().*member;
            using Field = std::remove_cv_t<std::remove_reference_t<decltype(value)>>;
            if constexpr (std::is_same_v<Field, std::optional<std::string>>)
                return HasText(value) ? value == initial : !HasText(initial);
            else
                return value == initial;
        },
        field);
}

void ResetToDefault(ConfigRecord& record, RecordField field)
{
    std::visit([&](auto member) { record.*member = NewRecord().*member; }, field);
}

std::vector<NamedOption> ListNonDefaultOptions(const ConfigRecord& record)
{
    // The table's options by the record's own test; paths and library lines by their text.
    std::set<std::string> same;
    for (const Group& group : Groups())
        for (const Key& key : group.keys)
            if (HoldsDefault(record, key.field))
                same.insert(std::string(group.path + 1) + "/" + key.name);
    for (const NamedOption& option : ListOptions(NewRecord()))
        same.insert(option.name + "=" + option.value);
    std::vector<NamedOption> options = ListOptions(record);
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&](const NamedOption& option) {
                                     return same.count(option.name) ||
                                            same.count(option.name + "=" + option.value);
                                 }),
                  options.end());
    return options;
}

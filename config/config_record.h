#pragma once

#include <optional>
#include <string>
#include <vector>

class wxConfigBase;
class IniText;
class IniWriter;

// Ordered library directories and files, in the user's order.
using LibraryPathList = std::vector<std::string>;

// One line of a named VHDL library definition. A definition is the run of consecutive
// entries sharing one name; the list stays in byte order of the names.
struct LibraryLine
{
    std::string name;
    std::string line;

    bool operator==(const LibraryLine& other) const
    {
        return name == other.name && line == other.line;
    }
};
using LibraryDefinitionList = std::vector<LibraryLine>;

// Calls visit(name, first, last) for each library in turn: the run [first, last) of the lines
// that share one name.
template <class Visit> void ForEachLibrary(const LibraryDefinitionList& lines, Visit visit)
{
    for (auto first = lines.begin(); first != lines.end();)
    {
        auto last = first;
        while (last != lines.end() && last->name == first->name)
            ++last;
        visit(first->name, first, last);
        first = last;
    }
}

// The release written as the file's version stamp and shown in the welcome text.
constexpr const char* RELEASE = "5.5.0";

// A text that is there and says something.
inline bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }

// The code letters a field may hold, one row per letter: its item in the page's radio box is the
// row's position, and its tree label the row's text.
struct CodeLetter
{
    char letter;
    const char* label;
};
struct CodeTable
{
    CodeLetter rows[3];
    int otherRow; // what a letter or an item of no row stands for

    // The radio item of a letter; -1 for a letter of no row.
    int ItemOf(char letter) const;
    char LetterOf(int item) const;
    const char* LabelOf(char letter) const;
};
extern const CodeTable LANGUAGE_CODES; // default_orviktype
extern const CodeTable CASE_CODES;     // case

// One netlister configuration. Texts are the file's bytes, whatever their encoding;
// an absent optional text is not written, a present empty one is.
struct ConfigRecord
{
    ConfigRecord();

    std::string file_path;
    std::string config_name = "Configuration";
    bool saved = true;
    bool open_config_dialog = false;
    bool create_backup_file = false;
    std::string backup_extension = ".bak";
    bool show_nsx = false;
    bool show_pat = false;
    bool run_orvik = true;
    bool load_circuit = true;
    bool generate = false;
    bool spice = true;
    bool verilog = false;
    bool vhdl = false;
    char default_orviktype = 'A'; // a letter of LANGUAGE_CODES
    bool flat = false;
    bool flat_busses = false;
    bool add_global = false;
    bool add_dc_sources = false;
    LibraryPathList library_paths;
    bool add_always_prefix = false;
    bool add_unit = false;
    bool add_mos_multi_prefix = false;
    bool use_spice_primitive = false;
    bool use_named_port = false;
    char case_ = 'A'; // a letter of CASE_CODES; the INI key is "case"
    bool global_net_as_supply = false;
    std::optional<std::string> supply1;
    std::optional<std::string> supply0;
    bool use_define_timescale = false;
    std::optional<std::string> timescale_unit;
    std::optional<std::string> timescale_precision;
    bool use_define_capacitor = false;
    std::optional<std::string> capacitor_scale;
    std::optional<std::string> capacitor_delay_coefficient;
    std::optional<std::string> net_type;
    std::optional<std::string> bus_type;
    std::optional<std::string> archi_name;
    std::optional<std::string> config_prefix;
    std::optional<std::string> use_lib_section;
    LibraryDefinitionList library_definitions;

    // Appends unless an entry with the same bytes exists.
    void AddLibraryPath(const std::string& path);
    // Removes the first entry with the same bytes, if any.
    void RemoveLibraryPath(const std::string& path);
    // Inserts after every entry whose name sorts before or equal to `name`.
    void AddLibraryLine(const std::string& name, std::string line);
    void RemoveLibrary(const std::string& name);

    // The generate flag is the tool's answer to the netlister: the window never reads it.
    void ReadIni(const IniText& ini, bool withGenerate = false);
    void WriteIni(wxConfigBase& ini) const;
    void WriteIni(IniWriter& ini) const; // the same bytes, in time linear in the record's size
};

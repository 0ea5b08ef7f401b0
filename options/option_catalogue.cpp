#include "options/option_catalogue.h"

#include "config/text_conv.h"
#include "options/ids.h"

#include <wx/translation.h>

#include <algorithm>
#include <type_traits>
#include <unordered_map>

const std::vector<OptionRow>& OptionRows()
{
    using R = ConfigRecord;
    // clang-format off
    static const std::vector<OptionRow> rows = {
        {NODE_NETLIST_TYPE, NODE_NETLIST, ID_PAGE_NETLIST_TYPE,
         {{ID_ALLOW_SPICE, &R::spice, wxTRANSLATE("SPICE"), wxTRANSLATE("Select SPICE as allowed netlisting language")},
          {ID_ALLOW_VERILOG, &R::verilog, wxTRANSLATE("Verilog"), wxTRANSLATE("Select Verilog as allowed netlisting language")},
          {ID_ALLOW_VHDL, &R::vhdl, wxTRANSLATE("VHDL / VHDL-AMS"), wxTRANSLATE("Select VHDL / VHDL-AMS as allowed netlisting language")}},
         wxTRANSLATE("Netlist type"),
         wxTRANSLATE("The languages the netlister may write: SPICE, Verilog and VHDL / VHDL-AMS."),
         wxTRANSLATE("Netlist type")},
        {NODE_DEFAULT_LANGUAGE, NODE_NETLIST, ID_PAGE_NETLIST_TYPE,
         {{ID_DEFAULT_LANGUAGE, &R::default_orviktype, wxTRANSLATE("Default language"), wxTRANSLATE("Select the default language used when the ORVIKTYPE  attribute is not specified on a model")}},
         wxTRANSLATE("Default language: %s"),
         wxTRANSLATE("The language of a model without the ORVIKTYPE attribute.")},
        {NODE_FLATTEN_NETLIST, NODE_NETLIST, ID_PAGE_NETLIST_TYPE,
         {{ID_FLATTEN_NETLIST, &R::flat, wxTRANSLATE("Flatten netlist (Verilog only)"), wxTRANSLATE("Netlist with no hierarchy and produce flat netlist")}},
         wxTRANSLATE("Flatten netlist: %s"),
         wxTRANSLATE("Write a netlist without hierarchy (Verilog only)."), wxTRANSLATE("Netlist options")},
        {NODE_FLATTEN_BUSSES, NODE_NETLIST, ID_PAGE_NETLIST_TYPE,
         {{ID_FLATTEN_BUSSES, &R::flat_busses, wxTRANSLATE("Flatten busses"), wxTRANSLATE("Expand busses without using parentheses in net names")}},
         wxTRANSLATE("Flatten busses: %s"),
         wxTRANSLATE("Expand busses without parentheses in net names."), wxTRANSLATE("Netlist options")},

        {NODE_ADD_GLOBAL, NODE_PATTERN, ID_PAGE_PATTERN,
         {{ID_ADD_GLOBAL, &R::add_global, wxTRANSLATE("Add .GLOBAL directive"), wxTRANSLATE("Add global nets in the .GLOBAL directive")}},
         wxTRANSLATE("Add .GLOBAL directive: %s"),
         wxTRANSLATE("Put the global nets in a .GLOBAL directive of the pattern."), wxTRANSLATE("Pattern Options")},
        {NODE_ADD_DC_SOURCES, NODE_PATTERN, ID_PAGE_PATTERN,
         {{ID_ADD_DC_SOURCES, &R::add_dc_sources, wxTRANSLATE("Add DC sources"), wxTRANSLATE("Add voltage DC sources on unconnected IO pins")}},
         wxTRANSLATE("Add DC sources: %s"),
         wxTRANSLATE("Add DC voltage sources on unconnected IO pins."), wxTRANSLATE("Pattern Options")},
        {NODE_LIBRARIES, NODE_PATTERN, ID_PAGE_PATTERN, {}, wxTRANSLATE("Libraries"),
         wxTRANSLATE("The process libraries, folders or files, searched in this order."), nullptr,
         false, nullptr, nullptr, OptionFile::LibraryPaths,
         {ID_LIBRARY_PATH_LIST, ID_ADD_LIBRARY_PATH, ID_ADD_LIBRARY_FILE, ID_REMOVE_LIBRARY_PATH,
          ID_MOVE_PATH_UP, ID_MOVE_PATH_DOWN}},

        {NODE_OPEN_CONFIG_DIALOG, NODE_COMMON, ID_PAGE_COMMON,
         {{ID_OPEN_CONFIG_DIALOG, &R::open_config_dialog, wxTRANSLATE("Open ZidovAde configuration"), wxTRANSLATE("Open this configuration manager before each netlist generation")}},
         wxTRANSLATE("Open configuration tool: %s"),
         wxTRANSLATE("Open this tool before each netlist generation."), wxTRANSLATE("Before netlisting")},
        {NODE_BACKUP_NETLIST, NODE_COMMON, ID_PAGE_COMMON,
         {{ID_BACKUP_NETLIST, &R::create_backup_file, wxTRANSLATE("Backup existing netlist"), wxTRANSLATE("Backup existing netlist & pattern files with the defined extension")}},
         wxTRANSLATE("Backup netlist: %s"),
         wxTRANSLATE("Back up the existing netlist and pattern files before writing them."), wxTRANSLATE("Before netlisting")},
        {NODE_BACKUP_EXTENSION, NODE_BACKUP_NETLIST, ID_PAGE_COMMON,
         {{ID_BACKUP_EXTENSION, &R::backup_extension, wxTRANSLATE("Defined extension"), nullptr}},
         wxTRANSLATE("Backup extention: \"%s\""),
         wxTRANSLATE("The extension given to the backups of the netlist and pattern files.")},
        {NODE_SHOW_NETLIST, NODE_COMMON, ID_PAGE_COMMON,
         {{ID_SHOW_NETLIST, &R::show_nsx, wxTRANSLATE("Show netlist file (.nsx) "), wxTRANSLATE("Open the netlist file with the default text editor after netlisting")}},
         wxTRANSLATE("Show netlist: %s"),
         wxTRANSLATE("Open the netlist file in the text editor after netlisting."), wxTRANSLATE("After netlisting")},
        {NODE_SHOW_PATTERN, NODE_COMMON, ID_PAGE_COMMON,
         {{ID_SHOW_PATTERN, &R::show_pat, wxTRANSLATE("Show pattern file (.pat)"), wxTRANSLATE("Open the pattern file with the default text editor after netlisting")}},
         wxTRANSLATE("Show pattern: %s"),
         wxTRANSLATE("Open the pattern file in the text editor after netlisting."), wxTRANSLATE("After netlisting")},
        {NODE_RUN_ORVIK, NODE_COMMON, ID_PAGE_COMMON,
         {{ID_RUN_ORVIK, &R::run_orvik, wxTRANSLATE("Run ORVIK"), wxTRANSLATE("Run ORVIK after netlisting")}},
         wxTRANSLATE("Run ORVIK: %s"),
         wxTRANSLATE("Run ORVIK after netlisting."), wxTRANSLATE("After netlisting")},
        {NODE_LOAD_CIRCUIT, NODE_RUN_ORVIK, ID_PAGE_COMMON,
         {{ID_LOAD_CIRCUIT, &R::load_circuit, wxTRANSLATE("Load circuit"), wxTRANSLATE("Load circuit and show netlist & pattern files")}},
         wxTRANSLATE("Load circuit: %s"),
         wxTRANSLATE("Load the circuit in ORVIK and show the netlist and pattern files.")},

        {NODE_SPICE_ADD_PREFIX, NODE_SPICE, ID_PAGE_SPICE,
         {{ID_SPICE_ADD_PREFIX, &R::add_always_prefix, wxTRANSLATE("Always add primitive prefix in front of instance name"), wxTRANSLATE("Add the primitive prefix even if the instance name  already starts with this prefix")}},
         wxTRANSLATE("Add prefix: %s"),
         wxTRANSLATE("Add the primitive prefix to an instance name even when the name starts with it."), wxTRANSLATE("Spice Options")},
        {NODE_SPICE_ADD_UNIT, NODE_SPICE, ID_PAGE_SPICE,
         {{ID_SPICE_ADD_UNIT, &R::add_unit, wxTRANSLATE("Add unit after primitive value"), wxTRANSLATE("Add unit for transistor parameters values (L, W, AS, AD, PS, PD)")}},
         wxTRANSLATE("Add units: %s"),
         wxTRANSLATE("Add units after the transistor parameter values (L, W, AS, AD, PS, PD)."), wxTRANSLATE("Spice Options")},
        {NODE_SPICE_ADD_MOS_FACTOR, NODE_SPICE, ID_PAGE_SPICE,
         {{ID_SPICE_ADD_MOS_FACTOR, &R::add_mos_multi_prefix, wxTRANSLATE("Add MOS multiplicator factor"), wxTRANSLATE("Indicate that transistors are connected in parallel so the effective  widths are multiplied by the multiplicity M")}},
         wxTRANSLATE("Add MOS factors: %s"),
         wxTRANSLATE("Add the MOS multiplicity factor M: parallel transistors, their widths times M."), wxTRANSLATE("Spice Options")},

        {NODE_CONNECTIVITY, NODE_VERILOG, ID_PAGE_VERILOG_OPTIONS,
         {{ID_VERILOG_CONNECTIVITY, &R::use_named_port, wxTRANSLATE("Connectivity"), wxTRANSLATE("Generate model instance with named port/ordered connection")}},
         wxTRANSLATE("Connectivity: %s"),
         wxTRANSLATE("Connect instances by port name, or else by port order."), nullptr, false,
         wxTRANSLATE("Named port"), wxTRANSLATE("Ordered port")},
        {NODE_LEXICAL, NODE_VERILOG, ID_PAGE_VERILOG_OPTIONS,
         {{ID_VERILOG_CASE, &R::case_, wxTRANSLATE("Lexical"), wxTRANSLATE("Generate identifier names in upper/lower/without change case (mandatory for mixed language interfaces nodes)")}},
         wxTRANSLATE("Lexical: %s"),
         wxTRANSLATE("The case of identifier names.")},
        {NODE_GLOBAL_NET, NODE_VERILOG, ID_PAGE_VERILOG_OPTIONS,
         {{ID_VERILOG_GLOBAL_NET, &R::global_net_as_supply, wxTRANSLATE("Generate global nets as supply"), wxTRANSLATE("Generate global nets as supplies in module descriptions if they match with the following names")}},
         wxTRANSLATE("Use global net: %s"),
         wxTRANSLATE("Declare the global nets named below as supplies; it holds only with both supply names."), wxTRANSLATE("Global net")},
        {NODE_SUPPLY1, NODE_GLOBAL_NET, ID_PAGE_VERILOG_OPTIONS,
         {{ID_VERILOG_SUPPLY1, &R::supply1, wxTRANSLATE("Supply 1 names"), wxTRANSLATE("List of global nets witch must be declared as supply 1")}},
         wxTRANSLATE("Supply 1: %s"),
         wxTRANSLATE("The global nets declared as supply1.")},
        {NODE_SUPPLY0, NODE_GLOBAL_NET, ID_PAGE_VERILOG_OPTIONS,
         {{ID_VERILOG_SUPPLY0, &R::supply0, wxTRANSLATE("Supply 0 names"), wxTRANSLATE("List of global nets witch must be declared as supply 0")}},
         wxTRANSLATE("Supply 0: %s"),
         wxTRANSLATE("The global nets declared as supply0.")},
        {NODE_TIMESCALE, NODE_VERILOG, ID_PAGE_VERILOG_DIRECTIVES,
         {{ID_TIMESCALE_DEFINE, &R::use_define_timescale, wxTRANSLATE("Time scale"), wxTRANSLATE("Add `timescale directive before module descriptions")}},
         wxTRANSLATE("Time scale: %s"),
         wxTRANSLATE("Write a `timescale directive before the module descriptions."), nullptr, false,
         wxTRANSLATE("Use defined"), wxTRANSLATE("Use default value")},
        {NODE_TIMESCALE_UNIT, NODE_TIMESCALE, ID_PAGE_VERILOG_DIRECTIVES,
         {{ID_TIMESCALE_UNIT, &R::timescale_unit, wxTRANSLATE("Unit"), wxTRANSLATE("Define the unit of the `timescale directive")}},
         wxTRANSLATE("Unit: %s"),
         wxTRANSLATE("The unit of the `timescale directive."), nullptr, true},
        {NODE_TIMESCALE_PRECISION, NODE_TIMESCALE, ID_PAGE_VERILOG_DIRECTIVES,
         {{ID_TIMESCALE_PRECISION, &R::timescale_precision, wxTRANSLATE("Precision"), wxTRANSLATE("Define the precision of the `timescale directive")}},
         wxTRANSLATE("Precision: %s"),
         wxTRANSLATE("The precision of the `timescale directive."), nullptr, true},
        {NODE_CAPACITOR, NODE_VERILOG, ID_PAGE_VERILOG_DIRECTIVES,
         {{ID_CAPACITOR_DEFINE, &R::use_define_capacitor, wxTRANSLATE("Capacitor"), wxTRANSLATE("Add the global directive when using capacitor")}},
         wxTRANSLATE("Capacitor: %s"),
         wxTRANSLATE("Write the capacitor directives."), nullptr, false,
         wxTRANSLATE("Use defined"), wxTRANSLATE("Use default value")},
        {NODE_CAPACITOR_SCALE, NODE_CAPACITOR, ID_PAGE_VERILOG_DIRECTIVES,
         {{ID_CAPACITOR_SCALE, &R::capacitor_scale, wxTRANSLATE("Scale"), wxTRANSLATE("Define the `scale_capacitor directive value")}},
         wxTRANSLATE("Scale: %s"),
         wxTRANSLATE("The value of the `scale_capacitor directive."), nullptr, true},
        {NODE_CAPACITOR_DELAY, NODE_CAPACITOR, ID_PAGE_VERILOG_DIRECTIVES,
         {{ID_CAPACITOR_DELAY, &R::capacitor_delay_coefficient, wxTRANSLATE("Delay coefficient"), wxTRANSLATE("Define the `scale_marginal_delay_coefficient directive value")}},
         wxTRANSLATE("Delais coefficient: %s"),
         wxTRANSLATE("The value of the `scale_marginal_delay_coefficient directive."), nullptr, true},

        {NODE_NET_TYPE, NODE_VHDL_OPTIONS, ID_PAGE_VHDL_OPTIONS,
         {{ID_NET_TYPE, &R::net_type, wxTRANSLATE("Net type"), wxTRANSLATE("Define the default signal declaration type")}},
         wxTRANSLATE("Net type: %s"),
         wxTRANSLATE("The default signal declaration type, such as std_logic.")},
        {NODE_BUS_TYPE, NODE_VHDL_OPTIONS, ID_PAGE_VHDL_OPTIONS,
         {{ID_BUS_TYPE, &R::bus_type, wxTRANSLATE("Bus type"), wxTRANSLATE("Define the default bus declaration type")}},
         wxTRANSLATE("Net bus: %s"),
         wxTRANSLATE("The default bus declaration type, such as std_logic_vector().")},
        {NODE_ARCHITECTURE_NAME, NODE_VHDL_OPTIONS, ID_PAGE_VHDL_OPTIONS,
         {{ID_ARCHITECTURE_NAME, &R::archi_name, wxTRANSLATE("Architecture name"), wxTRANSLATE("Define the default architecture name")}},
         wxTRANSLATE("Architecture name: %s"),
         wxTRANSLATE("The default architecture name.")},
        {NODE_CONFIGURATION_PREFIX, NODE_VHDL_OPTIONS, ID_PAGE_VHDL_OPTIONS,
         {{ID_CONFIGURATION_PREFIX, &R::config_prefix, wxTRANSLATE("Configuration prefix name"), wxTRANSLATE("Define the default configuration prefix")}},
         wxTRANSLATE("Configuration Prefix Name: %s"),
         wxTRANSLATE("The default configuration prefix.")},
        {NODE_ACTIVE_LIBRARY, NODE_VHDL_OPTIONS, ID_PAGE_VHDL_OPTIONS,
         {{ID_ACTIVE_LIBRARY, &R::use_lib_section, wxTRANSLATE("Select library definition"), wxTRANSLATE("Choose the library definition whose lines are the use clauses")}},
         wxTRANSLATE("Active Library: %s"),
         wxTRANSLATE("The library definition whose lines are the use clauses.")},
        {NODE_LIBRARY_DEFINITIONS, NODE_VHDL, ID_PAGE_LIBRARY_DEFINITIONS, {},
         wxTRANSLATE("Library Definitions"),
         wxTRANSLATE("The VHDL library definitions, each a name and its lines."), nullptr, false,
         nullptr, nullptr, OptionFile::LibraryLines,
         {ID_LIBRARY_NAME, ID_LIBRARY_GRID, ID_SAVE_LIBRARY, ID_REMOVE_LIBRARY}},

        // In the file for the netlister, not in the window.
        {PAGE_ID_NONE, PAGE_ID_NONE, 0, {{0, &R::generate, nullptr, nullptr}}, nullptr,
         wxTRANSLATE("Written yes by Generate the netlist and no by Save: whether the user asked for the netlist.")},
        {PAGE_ID_NONE, PAGE_ID_NONE, 0, {{0, &R::use_spice_primitive, nullptr, nullptr}}, nullptr,
         wxTRANSLATE("Kept as the file has it: no page edits it.")},
    };
    // clang-format on
    return rows;
}

const std::vector<OptionBranch>& OptionBranches()
{
    static const std::vector<OptionBranch> branches = {
        {NODE_NETLIST, 0, wxTRANSLATE("Netlist"), ID_PAGE_NETLIST_TYPE, false},
        {NODE_PATTERN, 0, wxTRANSLATE("Pattern"), ID_PAGE_PATTERN, false},
        {NODE_COMMON, 0, wxTRANSLATE("Common"), ID_PAGE_COMMON, false},
        {NODE_SPICE, 0, wxTRANSLATE("Spice"), ID_PAGE_SPICE, false},
        {NODE_VERILOG, 0, wxTRANSLATE("Verilog"), ID_PAGE_VERILOG_OPTIONS, false},
        {NODE_VHDL, 0, wxTRANSLATE("VHDL / VHDL-AMS"), ID_PAGE_VHDL_OPTIONS, false},
        {NODE_VHDL_OPTIONS, NODE_VHDL, wxTRANSLATE("Options"), ID_PAGE_VHDL_OPTIONS, true},
    };
    return branches;
}

const char* YesNoText(bool value) { return value ? wxTRANSLATE("Yes") : wxTRANSLATE("No"); }

wxString Shortened(const wxString& label)
{
    constexpr size_t LIMIT = 300;
    return label.length() <= LIMIT ? label : label.Left(LIMIT) + wxString::FromUTF8("\u2026");
}

std::vector<RecordField> OptionRow::Fields() const
{
    std::vector<RecordField> fields;
    for (const OptionControl& control : controls)
        fields.push_back(control.field);
    return fields;
}

bool OptionRow::HoldsDefaults(const ConfigRecord& record) const
{
    return std::all_of(controls.begin(), controls.end(),
                       [&](const OptionControl& control)
                       { return HoldsDefault(record, control.field); });
}

bool OptionRow::ShownIn(const ConfigRecord& record) const
{
    if (!whenSet)
        return true;
    const OptionRow* over = OptionRowOfNode(parent);
    const auto* flag =
        over ? std::get_if<bool ConfigRecord::*>(&over->controls.front().field) : nullptr;
    const auto* text =
        std::get_if<std::optional<std::string> ConfigRecord::*>(&controls.front().field);
    return flag && text && record.**flag && HasText(record.**text);
}

wxString OptionRow::ValueText(const ConfigRecord& record, RecordField field) const
{
    return std::visit(
        [&](auto member) -> wxString
        {
            const auto& held = record.*member;
            using Field = std::remove_cv_t<std::remove_reference_t<decltype(held)>>;
            if constexpr (std::is_same_v<Field, bool>)
                return wxGetTranslation(held ? (yes ? yes : YesNoText(true))
                                             : (no ? no : YesNoText(false)));
            else if constexpr (std::is_same_v<Field, char>)
                return wxGetTranslation(CodesOf(member)->LabelOf(held));
            else if constexpr (std::is_same_v<Field, std::string>)
                return ToWx(held);
            else // an empty name names nothing, as an absent one does
                return HasText(held) ? ToWx(*held) : _("Undefined");
        },
        field);
}

wxString OptionRow::Label(const ConfigRecord& record) const
{
    const wxString format = wxGetTranslation(label);
    if (!format.Contains("%s"))
        return format;
    // The value cut short first: formatting text of megabytes takes wx seconds.
    return wxString::Format(format, Shortened(ValueText(record, controls.front().field)));
}

wxString OptionRow::DefaultText() const
{
    if (file != OptionFile::Keys)
        return _("none");
    static const ConfigRecord initial;
    wxString text;
    for (const OptionControl& control : controls)
    {
        const std::optional<std::string> value = FieldText(initial, control.field);
        text += (text.empty() ? "" : ", ") + (value ? ToWx(*value) : _("empty"));
    }
    return text;
}

wxString OptionRow::FilePlace() const
{
    switch (file)
    {
    case OptionFile::LibraryPaths:
        return wxString::Format("[%s] path0, path1, ...", LIBRARY_PATH_GROUP);
    case OptionFile::LibraryLines:
        return _("[library name] line0, line1, ...");
    case OptionFile::Keys:
        break;
    }
    wxString keys;
    for (const OptionControl& control : controls)
        keys += (keys.empty() ? "" : ", ") + wxString(KeyOf(control.field));
    return wxString::Format("[%s] %s", GroupOf(controls.front().field), keys);
}

wxString OptionRow::Help() const
{
    return wxString::Format(_("%s Default: %s. File: %s"), wxGetTranslation(description),
                            DefaultText(), FilePlace());
}

namespace
{

using RowIndex = std::unordered_map<int, const OptionRow*>;

// keys(row) gives the ids a row is found by.
template <class Keys> RowIndex IndexRows(Keys keys)
{
    RowIndex index;
    for (const OptionRow& row : OptionRows())
        for (const int key : keys(row))
            if (key != 0)
                index.emplace(key, &row);
    return index;
}

const OptionRow* Find(const RowIndex& index, int key)
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

} // namespace

// Asked for every node the tree gets, thousands of paths and library lines among them.
const OptionRow* OptionRowOfNode(int node)
{
    static const RowIndex index =
        IndexRows([](const OptionRow& row) { return std::vector<int>{row.node}; });
    return Find(index, node);
}

const OptionRow* OptionRowOfControl(int control)
{
    static const RowIndex index = IndexRows(
        [](const OptionRow& row)
        {
            std::vector<int> ids = row.others;
            for (const OptionControl& each : row.controls)
                ids.push_back(each.id);
            return ids;
        });
    return Find(index, control);
}

const OptionControl* OptionControlOf(int control)
{
    const OptionRow* row = OptionRowOfControl(control);
    if (!row)
        return nullptr;
    for (const OptionControl& each : row->controls)
        if (each.id == control)
            return &each;
    return nullptr;
}

const OptionRow* OptionRowOfField(RecordField field)
{
    for (const OptionRow& row : OptionRows())
        for (const OptionControl& control : row.controls)
            if (control.field == field)
                return &row;
    return nullptr;
}

std::vector<const OptionRow*> OptionRowsUnder(int parent)
{
    std::vector<const OptionRow*> under;
    for (const OptionRow& row : OptionRows())
        if (parent != PAGE_ID_NONE && row.parent == parent)
            under.push_back(&row);
    return under;
}

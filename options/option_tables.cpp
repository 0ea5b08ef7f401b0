#include "options/option_tables.h"

#include "options/ids.h"

#include <wx/translation.h>

#include <algorithm>
#include <unordered_map>

const std::vector<YesNoOption>& YesNoOptions()
{
    using R = ConfigRecord;
    static const std::vector<YesNoOption> options = {
        {ID_ALLOW_SPICE, PAGE_ID_NONE, &R::spice},
        {ID_ALLOW_VERILOG, PAGE_ID_NONE, &R::verilog},
        {ID_ALLOW_VHDL, PAGE_ID_NONE, &R::vhdl},
        {ID_FLATTEN_NETLIST, NODE_FLATTEN_NETLIST, &R::flat, wxTRANSLATE("Flatten netlist: %s")},
        {ID_FLATTEN_BUSSES, NODE_FLATTEN_BUSSES, &R::flat_busses,
         wxTRANSLATE("Flatten busses: %s")},
        {ID_ADD_GLOBAL, NODE_ADD_GLOBAL, &R::add_global, wxTRANSLATE("Add .GLOBAL directive: %s")},
        {ID_ADD_DC_SOURCES, NODE_ADD_DC_SOURCES, &R::add_dc_sources,
         wxTRANSLATE("Add DC sources: %s")},
        {ID_OPEN_CONFIG_DIALOG, NODE_OPEN_CONFIG_DIALOG, &R::open_config_dialog,
         wxTRANSLATE("Open configuration tool: %s")},
        {ID_BACKUP_NETLIST, NODE_BACKUP_NETLIST, &R::create_backup_file,
         wxTRANSLATE("Backup netlist: %s")},
        {ID_SHOW_NETLIST, NODE_SHOW_NETLIST, &R::show_nsx, wxTRANSLATE("Show netlist: %s")},
        {ID_SHOW_PATTERN, NODE_SHOW_PATTERN, &R::show_pat, wxTRANSLATE("Show pattern: %s")},
        {ID_RUN_ORVIK, NODE_RUN_ORVIK, &R::run_orvik, wxTRANSLATE("Run ORVIK: %s")},
        {ID_LOAD_CIRCUIT, NODE_LOAD_CIRCUIT, &R::load_circuit, wxTRANSLATE("Load circuit: %s")},
        {ID_SPICE_ADD_PREFIX, NODE_SPICE_ADD_PREFIX, &R::add_always_prefix,
         wxTRANSLATE("Add prefix: %s")},
        {ID_SPICE_ADD_UNIT, NODE_SPICE_ADD_UNIT, &R::add_unit, wxTRANSLATE("Add units: %s")},
        {ID_SPICE_ADD_MOS_FACTOR, NODE_SPICE_ADD_MOS_FACTOR, &R::add_mos_multi_prefix,
         wxTRANSLATE("Add MOS factors: %s")},
        {ID_VERILOG_GLOBAL_NET, NODE_GLOBAL_NET, &R::global_net_as_supply,
         wxTRANSLATE("Use global net: %s")},
        {ID_TIMESCALE_DEFINE, NODE_TIMESCALE, &R::use_define_timescale,
         wxTRANSLATE("Time scale: %s"), wxTRANSLATE("Use defined"),
         wxTRANSLATE("Use default value")},
        {ID_CAPACITOR_DEFINE, NODE_CAPACITOR, &R::use_define_capacitor,
         wxTRANSLATE("Capacitor: %s"), wxTRANSLATE("Use defined"),
         wxTRANSLATE("Use default value")},
    };
    return options;
}

const std::vector<TextOption>& TextOptions()
{
    using R = ConfigRecord;
    static const std::vector<TextOption> options = {
        {ID_VERILOG_SUPPLY1, NODE_SUPPLY1, &R::supply1},
        {ID_VERILOG_SUPPLY0, NODE_SUPPLY0, &R::supply0},
        {ID_TIMESCALE_UNIT, NODE_TIMESCALE_UNIT, &R::timescale_unit},
        {ID_TIMESCALE_PRECISION, NODE_TIMESCALE_PRECISION, &R::timescale_precision},
        {ID_CAPACITOR_SCALE, NODE_CAPACITOR_SCALE, &R::capacitor_scale},
        {ID_CAPACITOR_DELAY, NODE_CAPACITOR_DELAY, &R::capacitor_delay_coefficient},
        {ID_NET_TYPE, NODE_NET_TYPE, &R::net_type},
        {ID_BUS_TYPE, NODE_BUS_TYPE, &R::bus_type},
        {ID_ARCHITECTURE_NAME, NODE_ARCHITECTURE_NAME, &R::archi_name},
        {ID_CONFIGURATION_PREFIX, NODE_CONFIGURATION_PREFIX, &R::config_prefix},
        {ID_ACTIVE_LIBRARY, NODE_ACTIVE_LIBRARY, &R::use_lib_section},
    };
    return options;
}

namespace
{

// The nodes of the two tables above, and those whose controls are not a check box or a text.
const std::vector<OptionNode>& OptionNodes()
{
    using R = ConfigRecord;
    static const std::vector<OptionNode> nodes = []
    {
        std::vector<OptionNode> rows = {
            {NODE_NETLIST_TYPE,
             {&R::spice, &R::verilog, &R::vhdl},
             {ID_ALLOW_SPICE, ID_ALLOW_VERILOG, ID_ALLOW_VHDL}},
            {NODE_DEFAULT_LANGUAGE, {&R::default_orviktype}, {ID_DEFAULT_LANGUAGE}},
            {NODE_BACKUP_EXTENSION, {&R::backup_extension}, {ID_BACKUP_EXTENSION}},
            {NODE_CONNECTIVITY, {&R::use_named_port}, {ID_VERILOG_CONNECTIVITY}},
            {NODE_LEXICAL, {&R::case_}, {ID_VERILOG_CASE}},
        };
        for (const YesNoOption& option : YesNoOptions())
            if (option.node != PAGE_ID_NONE)
                rows.push_back({option.node, {option.field}, {option.control}});
        for (const TextOption& option : TextOptions())
            if (option.node != PAGE_ID_NONE)
                rows.push_back({option.node, {option.field}, {option.control}});
        return rows;
    }();
    return nodes;
}

} // namespace

bool OptionNode::HoldsDefaults(const ConfigRecord& record) const
{
    return std::all_of(fields.begin(), fields.end(),
                       [&](const RecordField& field) { return HoldsDefault(record, field); });
}

const char* YesNoText(bool value) { return value ? wxTRANSLATE("Yes") : wxTRANSLATE("No"); }

const char* YesNoOption::Text(bool value) const
{
    if (!yes)
        return YesNoText(value);
    return value ? yes : no;
}

namespace
{

template <class Option, class Matches>
const Option* FindOption(const std::vector<Option>& options, Matches matches)
{
    const auto found = std::find_if(options.begin(), options.end(), matches);
    return found == options.end() ? nullptr : &*found;
}

} // namespace

const YesNoOption* YesNoOptionOfControl(int control)
{
    return FindOption(YesNoOptions(),
                      [control](const YesNoOption& option) { return option.control == control; });
}

const TextOption* TextOptionOfControl(int control)
{
    return FindOption(TextOptions(),
                      [control](const TextOption& option) { return option.control == control; });
}

const YesNoOption* YesNoOptionOfNode(int node)
{
    return FindOption(YesNoOptions(), [node](const YesNoOption& option)
                      { return node != PAGE_ID_NONE && option.node == node; });
}

// Asked for every node the tree gets, thousands of paths and library lines among them.
const OptionNode* OptionNodeOf(int node)
{
    static const std::unordered_map<int, const OptionNode*> index = []
    {
        std::unordered_map<int, const OptionNode*> nodes;
        for (const OptionNode& option : OptionNodes())
            nodes.emplace(option.node, &option);
        return nodes;
    }();
    const auto found = index.find(node);
    return found == index.end() ? nullptr : found->second;
}

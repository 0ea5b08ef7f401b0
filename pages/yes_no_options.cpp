#include "pages/yes_no_options.h"

#include "app/config_frame.h"
#include "app/ids.h"
#include "tree/option_tree.h"

#include <wx/checkbox.h>

#include <algorithm>

const std::vector<YesNoOption>& YesNoOptions()
{
    using R = ConfigRecord;
    static const std::vector<YesNoOption> options = {
        {ID_ALLOW_SPICE, PAGE_ID_NONE, &R::spice},
        {ID_ALLOW_VERILOG, PAGE_ID_NONE, &R::verilog},
        {ID_ALLOW_VHDL, PAGE_ID_NONE, &R::vhdl},
        {ID_FLATTEN_NETLIST, NODE_FLATTEN_NETLIST, &R::flat, "Flatten netlist: %s"},
        {ID_FLATTEN_BUSSES, NODE_FLATTEN_BUSSES, &R::flat_busses, "Flatten busses: %s"},
        {ID_ADD_GLOBAL, NODE_ADD_GLOBAL, &R::add_global, "Add .GLOBAL directive: %s"},
        {ID_ADD_DC_SOURCES, NODE_ADD_DC_SOURCES, &R::add_dc_sources, "Add DC sources: %s"},
        {ID_OPEN_CONFIG_DIALOG, NODE_OPEN_CONFIG_DIALOG, &R::open_config_dialog,
         "Open configuration tool: %s"},
        {ID_BACKUP_NETLIST, NODE_BACKUP_NETLIST, &R::create_backup_file, "Backup netlist: %s"},
        {ID_SHOW_NETLIST, NODE_SHOW_NETLIST, &R::show_nsx, "Show netlist: %s"},
        {ID_SHOW_PATTERN, NODE_SHOW_PATTERN, &R::show_pat, "Show pattern: %s"},
        {ID_RUN_ORVIK, NODE_RUN_ORVIK, &R::run_orvik, "Run ORVIK: %s"},
        {ID_LOAD_CIRCUIT, NODE_LOAD_CIRCUIT, &R::load_circuit, "Load circuit: %s"},
        {ID_SPICE_ADD_PREFIX, NODE_SPICE_ADD_PREFIX, &R::add_always_prefix, "Add prefix: %s"},
        {ID_SPICE_ADD_UNIT, NODE_SPICE_ADD_UNIT, &R::add_unit, "Add units: %s"},
        {ID_SPICE_ADD_MOS_FACTOR, NODE_SPICE_ADD_MOS_FACTOR, &R::add_mos_multi_prefix,
         "Add MOS factors: %s"},
        {ID_VERILOG_GLOBAL_NET, NODE_GLOBAL_NET, &R::global_net_as_supply, "Use global net: %s"},
        {ID_TIMESCALE_DEFINE, NODE_TIMESCALE, &R::use_define_timescale, "Time scale: %s",
         "Use defined", "Use default value"},
        {ID_CAPACITOR_DEFINE, NODE_CAPACITOR, &R::use_define_capacitor, "Capacitor: %s",
         "Use defined", "Use default value"},
    };
    return options;
}

const char* YesNoOption::Text(bool value) const
{
    if (!yes)
        return YesNoText(value);
    return value ? yes : no;
}

namespace
{

template <class Matches> const YesNoOption* FindOption(Matches matches)
{
    const auto& options = YesNoOptions();
    const auto found = std::find_if(options.begin(), options.end(), matches);
    return found == options.end() ? nullptr : &*found;
}

} // namespace

const YesNoOption* YesNoOptionOfControl(int control)
{
    return FindOption([control](const YesNoOption& option) { return option.control == control; });
}

const YesNoOption* YesNoOptionOfNode(int node)
{
    return FindOption([node](const YesNoOption& option)
                      { return node != PAGE_ID_NONE && option.node == node; });
}

void ConfigFrame::LoadYesNoBoxes(const wxWindow* page)
{
    for (const YesNoOption& option : YesNoOptions())
        if (auto* box = dynamic_cast<wxCheckBox*>(page->FindWindow(option.control)))
            box->SetValue((*m_config).*option.field); // raises no event
}

void ConfigFrame::StoreYesNo(const wxCommandEvent& event)
{
    const YesNoOption* option = YesNoOptionOfControl(event.GetId());
    if (!option)
        return;
    (*m_config).*option->field = event.IsChecked();
    m_config->saved = false;
    RefreshNodeLabel(option->node);
}

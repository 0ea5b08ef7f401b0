#include "tree/option_tree.h"

#include "app/config_frame.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "options/option_tables.h"

#include <wx/translation.h>
#include <wx/treectrl.h>

namespace
{

// An empty name names nothing, as an absent one does.
wxString TextOrUndefined(const std::optional<std::string>& text)
{
    return HasText(text) ? ToWx(*text) : _("Undefined");
}

// The tree measures every label it shows, so that a value of megabytes would hold the window up
// for seconds: it shows the beginning, the page the whole.
wxString Shortened(const wxString& label)
{
    constexpr size_t LIMIT = 300;
    return label.length() <= LIMIT ? label : label.Left(LIMIT) + wxString::FromUTF8("\u2026");
}

// The value cut short first: formatting text of megabytes takes wx seconds.
wxString Label(const wxString& format, const wxString& value)
{
    return wxString::Format(format, Shortened(value));
}

// A node of the tree for a page window found by the caller: finding it costs a walk of every
// window of the frame, too much once a node for each of thousands of paths.
wxTreeItemId AppendOptionNode(ConfigFrame& frame, wxTreeCtrl* tree, const wxTreeItemId& parent,
                              const wxString& text, wxWindow* page, int pageId)
{
    frame.ForgetNodeIndex();
    const wxTreeItemId node =
        tree->AppendItem(parent, Shortened(text), -1, -1, new OptionItemData(page, pageId));
    MarkIfChanged(tree, node, pageId, frame.Config());
    return node;
}

// A node of the tree; its page is the page window as it is found at this moment.
wxTreeItemId AppendOptionNode(ConfigFrame& frame, wxTreeCtrl* tree, const wxTreeItemId& parent,
                              const wxString& text, int page, int pageId)
{
    return AppendOptionNode(frame, tree, parent, text, frame.FindWindow(page), pageId);
}

// A node whose label shows a value of the record.
wxTreeItemId AppendValueNode(ConfigFrame& frame, wxTreeCtrl* tree, const wxTreeItemId& parent,
                             int page, int pageId)
{
    return AppendOptionNode(frame, tree, parent, frame.NodeLabel(pageId), page, pageId);
}

} // namespace

void MarkIfChanged(wxTreeCtrl* tree, const wxTreeItemId& node, int pageId,
                   const ConfigRecord& record)
{
    if (const OptionNode* option = OptionNodeOf(pageId))
        tree->SetItemBold(node, !option->HoldsDefaults(record));
}

OptionItemData* NodeData(const wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (!tree || !node.IsOk())
        return nullptr;
    return dynamic_cast<OptionItemData*>(tree->GetItemData(node));
}

wxString ConfigFrame::NodeLabel(int pageId) const
{
    const ConfigRecord& c = *m_config;
    if (const YesNoOption* option = YesNoOptionOfNode(pageId))
        return Label(wxGetTranslation(option->format),
                     wxGetTranslation(option->Text(c.*option->field)));
    switch (pageId)
    {
    case NODE_BACKUP_EXTENSION:
        return Label(_("Backup extention: \"%s\""), ToWx(c.backup_extension));
    case NODE_DEFAULT_LANGUAGE:
        return Label(_("Default language: %s"),
                     wxGetTranslation(LANGUAGE_CODES.LabelOf(c.default_orviktype)));
    case NODE_CONNECTIVITY:
        return Label(_("Connectivity: %s"), c.use_named_port ? _("Named port") : _("Ordered port"));
    case NODE_LEXICAL:
        return Label(_("Lexical: %s"), wxGetTranslation(CASE_CODES.LabelOf(c.case_)));
    case NODE_SUPPLY1:
        return Label(_("Supply 1: %s"), TextOrUndefined(c.supply1));
    case NODE_SUPPLY0:
        return Label(_("Supply 0: %s"), TextOrUndefined(c.supply0));
    case NODE_TIMESCALE_UNIT:
        return Label(_("Unit: %s"), ToWx(c.timescale_unit.value_or("")));
    case NODE_TIMESCALE_PRECISION:
        return Label(_("Precision: %s"), ToWx(c.timescale_precision.value_or("")));
    case NODE_CAPACITOR_SCALE:
        return Label(_("Scale: %s"), ToWx(c.capacitor_scale.value_or("")));
    case NODE_CAPACITOR_DELAY:
        return Label(_("Delais coefficient: %s"), ToWx(c.capacitor_delay_coefficient.value_or("")));
    case NODE_NET_TYPE:
        return Label(_("Net type: %s"), TextOrUndefined(c.net_type));
    case NODE_BUS_TYPE:
        return Label(_("Net bus: %s"), TextOrUndefined(c.bus_type));
    case NODE_ARCHITECTURE_NAME:
        return Label(_("Architecture name: %s"), TextOrUndefined(c.archi_name));
    case NODE_CONFIGURATION_PREFIX:
        return Label(_("Configuration Prefix Name: %s"), TextOrUndefined(c.config_prefix));
    case NODE_ACTIVE_LIBRARY:
        return Label(_("Active Library: %s"), TextOrUndefined(c.use_lib_section));
    default: // a node whose label is fixed, or no node at all
        return {};
    }
}

void ConfigFrame::RefreshNodeLabel(int pageId)
{
    wxTreeCtrl* tree = Tree();
    if (!tree || pageId == PAGE_ID_NONE)
        return;
    const wxTreeItemId node = NodeOf(pageId);
    if (!node.IsOk())
        return;
    if (const wxString label = NodeLabel(pageId); !label.empty())
        tree->SetItemText(node, Shortened(label));
    MarkIfChanged(tree, node, pageId, *m_config);
}

namespace
{

void IndexNodes(const wxTreeCtrl* tree, const wxTreeItemId& parent,
                std::unordered_map<int, wxTreeItemId>& index)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie))
    {
        if (const OptionItemData* data = NodeData(tree, child))
            index.emplace(data->pageId, child); // the first in pre-order stays
        IndexNodes(tree, child, index);
    }
}

} // namespace

void ConfigFrame::RefillNode(NodeFiller fill, int pageId)
{
    wxTreeCtrl* tree = Tree();
    if (!tree)
        return;
    const wxTreeItemId node = NodeOf(pageId);
    if (!node.IsOk())
        return;
    (this->*fill)(tree, node);
    tree->Expand(node);
}

wxTreeItemId ConfigFrame::NodeOf(int pageId)
{
    wxTreeCtrl* tree = Tree();
    if (!tree)
        return {};
    if (!m_nodeIndexBuilt)
    {
        if (const wxTreeItemId root = tree->GetRootItem(); root.IsOk())
            IndexNodes(tree, root, m_nodeIndex);
        m_nodeIndexBuilt = true;
    }
    const auto found = m_nodeIndex.find(pageId);
    return found == m_nodeIndex.end() ? wxTreeItemId() : found->second;
}

void ConfigFrame::ForgetNodeIndex()
{
    if (m_nodeIndexBuilt)
    {
        m_nodeIndex.clear();
        m_nodeIndexBuilt = false;
    }
}

wxTreeItemId ConfigFrame::FindNodeByPageId(wxTreeCtrl* tree, int pageId, const wxTreeItemId& parent)
{
    if (!tree || !parent.IsOk())
        return {};
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie))
    {
        if (const OptionItemData* data = NodeData(tree, child); data && data->pageId == pageId)
            return child;
        if (const wxTreeItemId found = FindNodeByPageId(tree, pageId, child); found.IsOk())
            return found;
    }
    return {};
}

void ConfigFrame::BuildOptionTree()
{
    wxTreeCtrl* tree = Tree();
    if (!tree)
        return;
    m_selection.KeepThrough(tree, wxTreeItemId());
    ForgetNodeIndex();
    tree->DeleteAllItems();

    const wxTreeItemId root =
        tree->AddRoot(ToWx(m_config->config_name), -1, -1,
                      new OptionItemData(FindWindow(ID_PAGE_WELCOME), PAGE_ID_NONE));
    // AddRoot selected the root without telling anyone, while another page may be shown.
    tree->Unselect();

    const wxTreeItemId netlister = tree->AppendItem(root, _("Netlister"));
    BuildNetlistBranch(tree, netlister);
    BuildPatternBranch(tree, netlister);
    BuildCommonBranch(tree, netlister);
    tree->Expand(netlister);

    const wxTreeItemId language = tree->AppendItem(root, _("Language"));
    BuildSpiceBranch(tree, language);
    BuildVerilogBranch(tree, language);
    BuildVhdlBranch(tree, language);
    tree->Expand(language);
    tree->Expand(root);
}

void ConfigFrame::BuildNetlistBranch(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    const wxTreeItemId netlist =
        AppendOptionNode(*this, tree, parent, _("Netlist"), ID_PAGE_NETLIST_TYPE, 0);
    const wxTreeItemId types = AppendOptionNode(*this, tree, netlist, _("Netlist type"),
                                                ID_PAGE_NETLIST_TYPE, NODE_NETLIST_TYPE);
    FillLanguageNodes(tree, types);
    tree->Expand(types);
    for (const int pageId : {NODE_DEFAULT_LANGUAGE, NODE_FLATTEN_NETLIST, NODE_FLATTEN_BUSSES})
        AppendValueNode(*this, tree, netlist, ID_PAGE_NETLIST_TYPE, pageId);
}

void ConfigFrame::BuildPatternBranch(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    const wxTreeItemId pattern =
        AppendOptionNode(*this, tree, parent, _("Pattern"), ID_PAGE_PATTERN, 0);
    AppendValueNode(*this, tree, pattern, ID_PAGE_PATTERN, NODE_ADD_GLOBAL);
    AppendValueNode(*this, tree, pattern, ID_PAGE_PATTERN, NODE_ADD_DC_SOURCES);
    const wxTreeItemId libraries =
        AppendOptionNode(*this, tree, pattern, _("Libraries"), ID_PAGE_PATTERN, NODE_LIBRARIES);
    FillLibraryPathNodes(tree, libraries);
    tree->Expand(libraries);
}

void ConfigFrame::BuildCommonBranch(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    const wxTreeItemId common =
        AppendOptionNode(*this, tree, parent, _("Common"), ID_PAGE_COMMON, 0);
    AppendValueNode(*this, tree, common, ID_PAGE_COMMON, NODE_OPEN_CONFIG_DIALOG);
    const wxTreeItemId backup =
        AppendValueNode(*this, tree, common, ID_PAGE_COMMON, NODE_BACKUP_NETLIST);
    AppendValueNode(*this, tree, backup, ID_PAGE_COMMON, NODE_BACKUP_EXTENSION);
    tree->Expand(backup);
    AppendValueNode(*this, tree, common, ID_PAGE_COMMON, NODE_SHOW_NETLIST);
    AppendValueNode(*this, tree, common, ID_PAGE_COMMON, NODE_SHOW_PATTERN);
    const wxTreeItemId run = AppendValueNode(*this, tree, common, ID_PAGE_COMMON, NODE_RUN_ORVIK);
    AppendValueNode(*this, tree, run, ID_PAGE_COMMON, NODE_LOAD_CIRCUIT);
    tree->Expand(run);
}

void ConfigFrame::BuildSpiceBranch(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    const wxTreeItemId spice = AppendOptionNode(*this, tree, parent, _("Spice"), ID_PAGE_SPICE, 0);
    for (const int pageId : {NODE_SPICE_ADD_PREFIX, NODE_SPICE_ADD_UNIT, NODE_SPICE_ADD_MOS_FACTOR})
        AppendValueNode(*this, tree, spice, ID_PAGE_SPICE, pageId);
}

void ConfigFrame::BuildVerilogBranch(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    const wxTreeItemId verilog =
        AppendOptionNode(*this, tree, parent, _("Verilog"), ID_PAGE_VERILOG_OPTIONS, 0);
    AppendValueNode(*this, tree, verilog, ID_PAGE_VERILOG_OPTIONS, NODE_CONNECTIVITY);
    AppendValueNode(*this, tree, verilog, ID_PAGE_VERILOG_OPTIONS, NODE_LEXICAL);
    const wxTreeItemId globalNet =
        AppendValueNode(*this, tree, verilog, ID_PAGE_VERILOG_OPTIONS, NODE_GLOBAL_NET);
    AppendValueNode(*this, tree, globalNet, ID_PAGE_VERILOG_OPTIONS, NODE_SUPPLY1);
    AppendValueNode(*this, tree, globalNet, ID_PAGE_VERILOG_OPTIONS, NODE_SUPPLY0);
    tree->Expand(globalNet);
    FillTimeScaleNodes(
        tree, AppendValueNode(*this, tree, verilog, ID_PAGE_VERILOG_DIRECTIVES, NODE_TIMESCALE));
    FillCapacitorNodes(
        tree, AppendValueNode(*this, tree, verilog, ID_PAGE_VERILOG_DIRECTIVES, NODE_CAPACITOR));
}

void ConfigFrame::BuildVhdlBranch(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    const wxTreeItemId vhdl =
        AppendOptionNode(*this, tree, parent, _("VHDL / VHDL-AMS"), ID_PAGE_VHDL_OPTIONS, 0);
    const wxTreeItemId options =
        AppendOptionNode(*this, tree, vhdl, _("Options"), ID_PAGE_VHDL_OPTIONS, 0);
    for (const int pageId : {NODE_NET_TYPE, NODE_BUS_TYPE, NODE_ARCHITECTURE_NAME,
                             NODE_CONFIGURATION_PREFIX, NODE_ACTIVE_LIBRARY})
        AppendValueNode(*this, tree, options, ID_PAGE_VHDL_OPTIONS, pageId);
    tree->Expand(options);
    FillLibraryDefinitionNodes(tree, AppendOptionNode(*this, tree, vhdl, _("Library Definitions"),
                                                      ID_PAGE_LIBRARY_DEFINITIONS,
                                                      NODE_LIBRARY_DEFINITIONS));
}

bool ConfigFrame::StartRefill(wxTreeCtrl* tree, const wxTreeItemId& node, bool collapse)
{
    if (!tree || !node.IsOk())
        return false;
    m_selection.KeepThrough(tree, node);
    ForgetNodeIndex();
    if (collapse)
        tree->CollapseAndReset(node);
    else
        tree->DeleteChildren(node);
    return true;
}

void ConfigFrame::FillLanguageNodes(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (!StartRefill(tree, node))
        return;
    MarkIfChanged(tree, node, NODE_NETLIST_TYPE, *m_config);
    if (m_config->spice)
        AppendOptionNode(*this, tree, node, _("Spice"), ID_PAGE_NETLIST_TYPE, NODE_LANGUAGE_SPICE);
    if (m_config->verilog)
        AppendOptionNode(*this, tree, node, _("Verilog"), ID_PAGE_NETLIST_TYPE,
                         NODE_LANGUAGE_VERILOG);
    if (m_config->vhdl)
        AppendOptionNode(*this, tree, node, _("VHDL"), ID_PAGE_NETLIST_TYPE, NODE_LANGUAGE_VHDL);
}

void ConfigFrame::FillLibraryPathNodes(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (!StartRefill(tree, node))
        return;
    wxWindow* page = FindWindow(ID_PAGE_PATTERN);
    for (const std::string& path : m_config->library_paths)
        AppendOptionNode(*this, tree, node, ToWx(path), page, 0);
}

namespace
{

// The children of a directive's node: one for each value that says something, none while the
// directive is off.
void AppendDirectiveValues(
    ConfigFrame& frame, wxTreeCtrl* tree, const wxTreeItemId& node, bool defined,
    std::initializer_list<std::pair<int, const std::optional<std::string>*>> values)
{
    if (!defined)
        return;
    for (const auto& [pageId, value] : values)
        if (HasText(*value))
            AppendValueNode(frame, tree, node, ID_PAGE_VERILOG_DIRECTIVES, pageId);
}

} // namespace

void ConfigFrame::FillTimeScaleNodes(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (StartRefill(tree, node))
        AppendDirectiveValues(*this, tree, node, m_config->use_define_timescale,
                              {{NODE_TIMESCALE_UNIT, &m_config->timescale_unit},
                               {NODE_TIMESCALE_PRECISION, &m_config->timescale_precision}});
}

void ConfigFrame::FillCapacitorNodes(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (StartRefill(tree, node))
        AppendDirectiveValues(*this, tree, node, m_config->use_define_capacitor,
                              {{NODE_CAPACITOR_SCALE, &m_config->capacitor_scale},
                               {NODE_CAPACITOR_DELAY, &m_config->capacitor_delay_coefficient}});
}

void ConfigFrame::FillLibraryDefinitionNodes(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (!StartRefill(tree, node, false))
        return;
    wxWindow* page = FindWindow(ID_PAGE_LIBRARY_DEFINITIONS);
    ForEachLibrary(
        m_config->library_definitions,
        [&](const std::string& name, auto first, auto last)
        {
            const wxTreeItemId library =
                AppendOptionNode(*this, tree, node, ToWx(name), page, NODE_LIBRARY_ENTRY);
            for (auto entry = first; entry != last; ++entry)
                AppendOptionNode(*this, tree, library, ToWx(entry->line), page, NODE_LIBRARY_ENTRY);
        });
    tree->Expand(node);
}

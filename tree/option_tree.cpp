#include "tree/option_tree.h"

#include "app/config_frame.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "options/option_catalogue.h"

#include <wx/translation.h>
#include <wx/treectrl.h>

namespace
{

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

// Whether a node's children come and go with the record, and must be built again after a change.
bool ChildrenFollowRecord(int pageId)
{
    const std::vector<const OptionRow*> rows = OptionRowsUnder(pageId);
    return pageId == NODE_NETLIST_TYPE ||
           std::any_of(rows.begin(), rows.end(), [](const OptionRow* row) { return row->whenSet; });
}

} // namespace

void MarkIfChanged(wxTreeCtrl* tree, const wxTreeItemId& node, int pageId,
                   const ConfigRecord& record)
{
    if (const OptionRow* row = OptionRowOfNode(pageId))
        tree->SetItemBold(node, !row->HoldsDefaults(record));
}

OptionItemData* NodeData(const wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (!tree || !node.IsOk())
        return nullptr;
    return dynamic_cast<OptionItemData*>(tree->GetItemData(node));
}

wxString ConfigFrame::NodeLabel(int pageId) const
{
    const OptionRow* row = OptionRowOfNode(pageId);
    return row ? row->Label(*m_config) : wxString();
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
    for (const int branch : {NODE_NETLIST, NODE_PATTERN, NODE_COMMON})
        AppendBranch(tree, netlister, branch);
    tree->Expand(netlister);
    const wxTreeItemId language = tree->AppendItem(root, _("Language"));
    for (const int branch : {NODE_SPICE, NODE_VERILOG, NODE_VHDL})
        AppendBranch(tree, language, branch);
    tree->Expand(language);
    tree->Expand(root);
    PruneUnchanged();
}

void ConfigFrame::AppendBranch(wxTreeCtrl* tree, const wxTreeItemId& parent, int pageId)
{
    for (const OptionBranch& branch : OptionBranches())
        if (branch.node == pageId)
        {
            const wxTreeItemId node = AppendOptionNode(
                *this, tree, parent, wxGetTranslation(branch.label), branch.page, branch.node);
            for (const OptionBranch& under : OptionBranches())
                if (under.parent == pageId)
                    AppendBranch(tree, node, under.node);
            AppendOptionRows(tree, node, pageId);
            if (branch.expanded)
                tree->Expand(node);
        }
}

void ConfigFrame::AppendOptionRows(wxTreeCtrl* tree, const wxTreeItemId& parent, int pageId)
{
    bool anyFixed = false;
    for (const OptionRow* row : OptionRowsUnder(pageId))
    {
        if (!row->ShownIn(*m_config))
            continue;
        anyFixed = anyFixed || !row->whenSet;
        const wxTreeItemId node =
            AppendOptionNode(*this, tree, parent, row->Label(*m_config), row->page, row->node);
        switch (row->node)
        {
        case NODE_NETLIST_TYPE:
            FillLanguageNodes(tree, node);
            tree->Expand(node);
            break;
        case NODE_LIBRARIES:
            FillLibraryPathNodes(tree, node);
            tree->Expand(node);
            break;
        case NODE_LIBRARY_DEFINITIONS:
            FillLibraryDefinitionNodes(tree, node);
            break;
        default:
            AppendOptionRows(tree, node, row->node);
        }
    }
    // A node's own options stay in sight; values shown only while set come out when asked.
    if (anyFixed && OptionRowOfNode(pageId))
        tree->Expand(parent);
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

void ConfigFrame::FillOptionNodes(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    if (const OptionItemData* data = NodeData(tree, node); data && StartRefill(tree, node))
        AppendOptionRows(tree, node, data->pageId);
}

void ConfigFrame::RefillChildren(int pageId)
{
    if (ChildrenFollowRecord(pageId))
        RefillNode(pageId == NODE_NETLIST_TYPE ? &ConfigFrame::FillLanguageNodes
                                               : &ConfigFrame::FillOptionNodes,
                   pageId);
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

// "Changed only": the tree shows the nodes of the options that differ from the baseline, with
// their parents; Find walks the tree, so it finds within what is shown.
#include "app/config_frame.h"

#include "options/ids.h"
#include "options/option_catalogue.h"
#include "options/record_changes.h"
#include "tree/option_tree.h"

#include <wx/treectrl.h>

#include <algorithm>
#include <utility>

namespace
{

bool IsBranch(int pageId)
{
    const auto& branches = OptionBranches();
    return std::any_of(branches.begin(), branches.end(),
                       [&](const OptionBranch& branch) { return branch.node == pageId; });
}

// Deletes what nothing changed under `node`; whether the node itself stays. A node of no option
// of its own (a path, a library's line, a language) is a value of its parent and stays with it.
bool Prune(wxTreeCtrl* tree, const wxTreeItemId& node, const std::set<int>& changed,
           bool parentChanged)
{
    const OptionItemData* data = NodeData(tree, node);
    const int pageId = data ? data->pageId : PAGE_ID_NONE;
    if (data && !OptionRowOfNode(pageId) && !IsBranch(pageId) && tree->GetRootItem() != node)
        return parentChanged;
    const bool own = changed.count(pageId) > 0;
    std::vector<wxTreeItemId> gone;
    bool anyKept = false;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
         child = tree->GetNextChild(node, cookie))
        if (Prune(tree, child, changed, own))
            anyKept = true;
        else
            gone.push_back(child);
    for (const wxTreeItemId& child : gone)
        tree->Delete(child);
    return own || anyKept;
}

} // namespace

std::set<int> ConfigFrame::ChangedNodes() const
{
    std::set<int> nodes;
    for (const RecordChange& change : ListChanges(Baseline(), *m_config))
        nodes.insert(change.node);
    return nodes;
}

void ConfigFrame::PruneUnchanged()
{
    if (m_changedOnly)
        PruneTo(ChangedNodes());
}

void ConfigFrame::PruneTo(std::set<int> changed)
{
    m_shownChanges = std::move(changed);
    wxTreeCtrl* tree = Tree();
    if (!tree || !tree->GetRootItem().IsOk())
        return;
    ForgetNodeIndex();
    Prune(tree, tree->GetRootItem(), m_shownChanges, false);
}

// Nodes come back only with the whole tree; a refill may have put back unchanged ones.
void ConfigFrame::FilterAfterEdit()
{
    if (!m_changedOnly)
        return;
    std::set<int> changed = ChangedNodes();
    if (changed != m_shownChanges)
        BuildOptionTree();
    else
        PruneTo(std::move(changed));
}

void ConfigFrame::OnChangedOnly(wxCommandEvent& event)
{
    m_changedOnly = event.IsChecked();
    BuildOptionTree();
}

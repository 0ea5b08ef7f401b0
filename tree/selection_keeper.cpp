#include "tree/selection_keeper.h"

#include "options/ids.h"
#include "tree/option_tree.h"

#include <wx/treectrl.h>

SelectionKeeper::Step SelectionKeeper::Step::Of(const wxTreeCtrl* tree, const wxTreeItemId& node)
{
    const OptionItemData* data = NodeData(tree, node);
    return {data ? data->page : nullptr, data ? data->pageId : 0, data != nullptr,
            tree->GetItemText(node)};
}

// Nodes with a PageId of their own are the same node whatever their label now says; the others
// are known by their text.
bool SelectionKeeper::Step::SameNode(const Step& other) const
{
    if (hasData != other.hasData || page != other.page || pageId != other.pageId)
        return false;
    const bool ownId = hasData && pageId != PAGE_ID_NONE && pageId != NODE_LIBRARY_ENTRY;
    return ownId || text == other.text;
}

void SelectionKeeper::KeepThrough(const wxTreeCtrl* tree, const wxTreeItemId& emptied)
{
    const wxTreeItemId selected = tree->GetSelection();
    if (!selected.IsOk())
    {
        // A whole rebuild with nothing to put back still ends with the root selected quietly,
        // not with the tree's own selection event that would bring back the welcome page.
        if (!emptied.IsOk() && !m_pending)
        {
            m_path.clear();
            m_pending = true;
        }
        return;
    }
    if (emptied.IsOk())
    {
        wxTreeItemId above = tree->GetItemParent(selected);
        while (above.IsOk() && above != emptied)
            above = tree->GetItemParent(above);
        if (!above.IsOk()) // the selection is not among the nodes that go
            return;
    }
    m_path.clear();
    for (wxTreeItemId node = selected; node.IsOk() && node != tree->GetRootItem();
         node = tree->GetItemParent(node))
        m_path.insert(m_path.begin(), Step::Of(tree, node));
    m_pending = true;
}

void SelectionKeeper::Restore(wxTreeCtrl* tree)
{
    if (!m_pending)
        return;
    m_pending = false;
    wxTreeItemId node = tree->GetRootItem();
    if (tree->GetSelection().IsOk() || !node.IsOk())
        return;
    for (const Step& step : m_path)
    {
        wxTreeItemIdValue cookie;
        wxTreeItemId child = tree->GetFirstChild(node, cookie);
        while (child.IsOk() && !Step::Of(tree, child).SameNode(step))
            child = tree->GetNextChild(node, cookie);
        if (!child.IsOk())
            break;
        node = child;
    }
    m_restoring = true;
    tree->SelectItem(node);
    m_restoring = false;
}

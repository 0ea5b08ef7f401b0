#include "app/config_frame.h"

#include "options/ids.h"
#include "tree/option_tree.h"

#include <wx/font.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{

// Where the labels of the node's children and their descendants end, as the tree lays them out
// with every node expanded: the level's indent, the spacing before the text, the text in the
// node's font and the margin after it. Library paths and library definitions are the user's
// lists, not options: their length is nobody's to foresee.
int LabelsEnd(const wxTreeCtrl* tree, const wxTreeItemId& parent, int level)
{
    int end = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie))
    {
        wxFont font = tree->GetFont();
        if (tree->IsBold(child))
            font.MakeBold();
        int width = 0, height = 0;
        tree->GetTextExtent(tree->GetItemText(child), &width, &height, nullptr, nullptr, &font);
        end = std::max(end, int((level + 1) * tree->GetIndent() + tree->GetSpacing()) + width + 2);
        const OptionItemData* data = NodeData(tree, child);
        if (!data || (data->pageId != NODE_LIBRARIES && data->pageId != NODE_LIBRARY_DEFINITIONS))
            end = std::max(end, LabelsEnd(tree, child, level + 1));
    }
    return end;
}

} // namespace

int ConfigFrame::OptionLabelsEnd() const
{
    const wxTreeCtrl* tree = Tree();
    if (!tree || !tree->GetRootItem().IsOk())
        return 0;
    // The root is a level of its own, as its children are.
    wxTreeItemId root = tree->GetRootItem();
    int width = 0, height = 0;
    tree->GetTextExtent(tree->GetItemText(root), &width, &height);
    return std::max(int(tree->GetIndent() + tree->GetSpacing()) + width + 2,
                    LabelsEnd(tree, root, 1));
}

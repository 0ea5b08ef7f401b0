// Finding an option node by what it says or stands for.
#include "app/config_frame.h"

#include "options/ids.h"
#include "options/option_catalogue.h"
#include "tree/option_tree.h"

#include <wx/textdlg.h>
#include <wx/treectrl.h>

namespace
{

// The node after this one in the order the tree is drawn, collapsed branches included; after the
// last node comes the root.
wxTreeItemId NextNode(const wxTreeCtrl* tree, const wxTreeItemId& node)
{
    wxTreeItemIdValue cookie;
    if (const wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk())
        return child;
    for (wxTreeItemId up = node; up.IsOk(); up = tree->GetItemParent(up))
        if (const wxTreeItemId next = tree->GetNextSibling(up); next.IsOk())
            return next;
    return tree->GetRootItem();
}

} // namespace

// Its keys in the file, its controls' tooltips and its description.
wxString ConfigFrame::NodeTexts(int pageId)
{
    const OptionRow* row = OptionRowOfNode(pageId);
    if (!row)
        return {};
    wxString texts = wxGetTranslation(row->description);
    for (const OptionControl& control : row->controls)
    {
        if (const char* key = KeyOf(control.field))
            texts += "\n" + wxString(key);
        if (control.tip)
            texts += "\n" + wxGetTranslation(control.tip);
    }
    return texts;
}

bool ConfigFrame::NodeMentions(const wxTreeCtrl* tree, const wxTreeItemId& node,
                               const wxString& lowered) const
{
    if (tree->GetItemText(node).Lower().Contains(lowered))
        return true;
    const OptionItemData* data = NodeData(tree, node);
    return data && NodeTexts(data->pageId).Lower().Contains(lowered);
}

void ConfigFrame::OnFindOption(wxCommandEvent&)
{
    wxTextEntryDialog dialog(this, _("Find an option by its label, its key or its tooltip:"),
                             _("Find option"), m_findText);
    if (dialog.ShowModal() != wxID_OK || dialog.GetValue().empty())
        return;
    m_findText = dialog.GetValue();
    FindNextOption();
}

void ConfigFrame::OnFindNext(wxCommandEvent& event)
{
    if (m_findText.empty())
        OnFindOption(event);
    else
        FindNextOption();
}

// From the node after the selected one round to the selected one itself.
void ConfigFrame::FindNextOption()
{
    wxTreeCtrl* tree = Tree();
    const wxTreeItemId root = tree ? tree->GetRootItem() : wxTreeItemId();
    if (!root.IsOk())
        return;
    const wxTreeItemId start = tree->GetSelection().IsOk() ? tree->GetSelection() : root;
    const wxString lowered = m_findText.Lower();
    wxTreeItemId node = start;
    do
    {
        node = NextNode(tree, node);
        if (NodeMentions(tree, node, lowered))
        {
            SetStatusText(wxEmptyString);
            tree->EnsureVisible(node);
            tree->SelectItem(node);
            tree->SetFocus();
            return;
        }
    } while (node != start);
    SetStatusText(wxString::Format(_("\"%s\" not found"), m_findText));
}

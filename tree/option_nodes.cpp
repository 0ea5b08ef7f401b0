// A node's menu, and putting the node's options back to what a new record holds.
#include "app/config_frame.h"

#include "options/ids.h"
#include "options/option_catalogue.h"
#include "tree/option_tree.h"

#include <wx/menu.h>
#include <wx/treectrl.h>

// A right click has selected the node already, and the menu key acts on the selected one.
void ConfigFrame::OnTreeItemMenu(wxTreeEvent& event)
{
    const OptionItemData* data = NodeData(Tree(), event.GetItem());
    const OptionRow* option = data ? OptionRowOfNode(data->pageId) : nullptr;
    if (!option || option->controls.empty())
        return;
    wxMenu menu;
    menu.Append(ID_RESET_TO_DEFAULT, _("Reset to default"));
    menu.Enable(ID_RESET_TO_DEFAULT, !option->HoldsDefaults(*m_config));
    Tree()->PopupMenu(&menu, event.GetPoint()); // its choice goes up to the frame
}

// GTK's key for a context menu, which the tree does not know; elsewhere a text box's own.
void ConfigFrame::OnCharHook(wxKeyEvent& event)
{
    wxTreeCtrl* tree = Tree();
    if (event.GetModifiers() == wxMOD_SHIFT && event.GetKeyCode() == WXK_F10 && tree &&
        wxWindow::FindFocus() == tree && tree->GetSelection().IsOk())
    {
        wxRect rect;
        tree->GetBoundingRect(tree->GetSelection(), rect, true);
        wxTreeEvent menu(wxEVT_TREE_ITEM_MENU, tree, tree->GetSelection());
        menu.SetPoint(rect.GetLeftBottom());
        OnTreeItemMenu(menu);
    }
    else if (!MovePathByKey(event))
        event.Skip();
}

void ConfigFrame::OnResetToDefault(wxCommandEvent&)
{
    wxTreeCtrl* tree = Tree();
    const OptionItemData* data = tree ? NodeData(tree, tree->GetSelection()) : nullptr;
    const OptionRow* option = data ? OptionRowOfNode(data->pageId) : nullptr;
    if (!option || option->HoldsDefaults(*m_config))
        return;
    for (const OptionControl& control : option->controls)
        ResetToDefault(*m_config, control.field);
    m_config->saved = false;
    ApplyRulesAfterEdit();
    // What the option's own controls would have changed with it.
    RefreshNodeLabel(option->node);
    RefillChildren(option->node);
    RefillChildren(option->parent);
    RefreshCurrentPage();
}

#include "app/config_frame.h"

#include "options/ids.h"
#include "tree/option_tree.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

void ConfigFrame::OnTreeSelChanged(wxTreeEvent& event)
{
    if (m_selection.Restoring())
        return;
    const wxTreeItemId node = event.GetItem();
    if (!node.IsOk())
        return;
    const OptionItemData* data = NodeData(Tree(), node);
    ShowPage(data ? data->page : nullptr, data ? data->pageId : PAGE_ID_NONE);
    ShowOptionHelp();
}

void ConfigFrame::ShowPage(wxWindow* page, int pageId)
{
    for (int id = ID_PAGE_FIRST; id <= ID_PAGE_LAST; ++id)
        if (wxWindow* shown = FindWindow(id))
        {
            shown->Show(false);
            m_pageSizer->Detach(shown);
        }
    if (page)
    {
        BuildPage(page);
        LoadPageControls(page, pageId);
        page->Show(true);
        m_pageSizer->Add(page, 1, wxGROW | wxALL, 0);
    }
    m_pageSizer->Layout();
}

// Loading never raises a control's change event: that would run its handler and clear 'saved'.
void ConfigFrame::LoadPageControls(wxWindow* page, int pageId)
{
    LoadOptionControls(page);
    switch (page->GetId())
    {
    case ID_PAGE_PATTERN:
        LoadPatternPage();
        break;
    case ID_PAGE_COMMON:
        LoadCommonPage();
        break;
    case ID_PAGE_VERILOG_OPTIONS:
        ShowGlobalNetBox();
        break;
    case ID_PAGE_VERILOG_DIRECTIVES:
        LoadVerilogDirectivesPage();
        break;
    case ID_PAGE_VHDL_OPTIONS:
        FillActiveLibraryChoice();
        break;
    case ID_PAGE_LIBRARY_DEFINITIONS:
        LoadLibraryDefinitionsPage(pageId);
        break;
    default: // nothing but the catalogue's options, or nothing of the record at all
        break;
    }
}

void ConfigFrame::RefreshCurrentPage()
{
    wxTreeCtrl* tree = Tree();
    if (!tree)
        return;
    m_selection.Restore(tree);
    const wxTreeItemId node = tree->GetSelection();
    if (!node.IsOk())
        return;
    const OptionItemData* data = NodeData(tree, node);
    ShowPage(data ? data->page : nullptr, data ? data->pageId : PAGE_ID_NONE);
}

void ConfigFrame::OnExpandNode(wxCommandEvent&)
{
    wxTreeCtrl* tree = Tree();
    if (const wxTreeItemId node = tree->GetSelection(); node.IsOk())
        tree->ExpandAllChildren(node);
    else
        SetStatusText(_("Select a node to expand it"), 0);
}

void ConfigFrame::OnCollapseNode(wxCommandEvent&)
{
    wxTreeCtrl* tree = Tree();
    if (const wxTreeItemId node = tree->GetSelection(); node.IsOk())
        tree->CollapseAllChildren(node);
    else
        SetStatusText(_("Select a node to collapse it"), 0);
}

// From the tree into the page shown, where its focus last was or else on its first control; from
// anywhere else back to the tree. A page with no control to focus leaves the focus where it is.
void ConfigFrame::OnSwitchPane(wxCommandEvent&)
{
    wxTreeCtrl* tree = Tree();
    if (!tree)
        return;
    if (wxWindow::FindFocus() != tree)
    {
        tree->SetFocus();
        return;
    }
    for (int id = ID_PAGE_FIRST; id <= ID_PAGE_LAST; ++id)
        if (wxWindow* page = FindWindow(id); page && page->IsShown())
        {
            if (wxWindow* last = m_pageFocus[id];
                last && last->IsShownOnScreen() && last->CanAcceptFocusFromKeyboard())
                last->SetFocus();
            else if (page->CanAcceptFocusFromKeyboard())
                page->SetFocus(); // its first control
            return;
        }
}

// GTK moves the focus itself, so wx's panels do not keep their last focused control: the frame
// keeps it for F6. A focus inside a control (the cells of the grid) counts for the control.
void ConfigFrame::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    for (wxWindow* control = event.GetWindow(); control && control->GetParent();
         control = control->GetParent())
        if (const int id = control->GetParent()->GetId(); id >= ID_PAGE_FIRST && id <= ID_PAGE_LAST)
        {
            m_pageFocus[id] = control;
            ShowOptionHelp(control->GetId());
            return;
        }
    ShowOptionHelp();
}

// Runs before the tree's own idle processing, which would otherwise select a node with an event.
void ConfigFrame::OnInternalIdle()
{
    wxFrame::OnInternalIdle();
    WrapOptionHelp();
    if (m_selection.Pending() && !IsBeingDeleted())
        if (wxTreeCtrl* tree = Tree())
            m_selection.Restore(tree);
}

#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

struct ConfigRecord;
class wxTreeCtrl;
class wxWindow;

// What a tree node stands for: the page shown when it is selected, and the id by which handlers
// find it to rewrite its label or children (0 for nodes nobody looks up).
class OptionItemData : public wxTreeItemData
{
  public:
    OptionItemData(wxWindow* page, int pageId) : page(page), pageId(pageId) {}

    wxWindow* page; // not owned
    int pageId;
};

// The item data of a node, or nullptr for an invalid node or one without data.
OptionItemData* NodeData(const wxTreeCtrl* tree, const wxTreeItemId& node);

// Shows in bold a node whose options do not hold what a new record holds.
void MarkIfChanged(wxTreeCtrl* tree, const wxTreeItemId& node, int pageId,
                   const ConfigRecord& record);

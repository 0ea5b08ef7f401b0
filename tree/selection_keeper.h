#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

#include <vector>

class wxTreeCtrl;
class wxWindow;

// Keeps a tree's selection through the deletion of the selected node, where wx 3.2 would move
// it itself. The generic tree never stays without a selection: it selects the root in AddRoot,
// and when the selected node is deleted it selects another at idle time, raising the selection
// event, which would switch or reload the page. Instead the keeper remembers where the selection
// was and puts it back on the same node (or the deepest one still there on the way to it),
// without the event reaching the tree's owner.
class SelectionKeeper
{
  public:
    // Before a refill empties `emptied`, or before the whole tree is rebuilt (an invalid id).
    void KeepThrough(const wxTreeCtrl* tree, const wxTreeItemId& emptied);
    // Puts the kept selection back, if one is kept and the tree has none; selection events that
    // this raises are Restoring(). Run it before the tree's own idle processing.
    void Restore(wxTreeCtrl* tree);
    bool Pending() const { return m_pending; }
    bool Restoring() const { return m_restoring; }

  private:
    // A node as the path to it remembers it.
    struct Step
    {
        const wxWindow* page;
        int pageId;
        bool hasData;
        wxString text;

        static Step Of(const wxTreeCtrl* tree, const wxTreeItemId& node);
        bool SameNode(const Step& other) const;
    };
    std::vector<Step> m_path; // from below the root to the node that was selected
    bool m_pending = false;
    bool m_restoring = false;
};

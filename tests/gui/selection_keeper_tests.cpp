#include "tests/gui/gui_test.h"

#include "tree/option_tree.h"
#include "tree/selection_keeper.h"

#include <wx/frame.h>
#include <wx/treectrl.h>

// The keeper on a tree of its own: "Libraries" (a PageId) with path nodes (known by their text),
// and "Flatten busses" (a PageId, whatever its label says).
TEST(SelectionKeeper, PutsTheSelectionBackQuietlyOnTheSameNodeOrTheDeepestLeft)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "keeper");
    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    frame->Show();
    const auto add = [frame, tree](const wxTreeItemId& parent, const char* text, int pageId)
    { return tree->AppendItem(parent, text, -1, -1, new OptionItemData(frame, pageId)); };
    const wxTreeItemId root =
        tree->AddRoot("root", -1, -1, new OptionItemData(frame, PAGE_ID_NONE));
    const wxTreeItemId libraries = add(root, "Libraries", NODE_LIBRARIES);
    const wxTreeItemId flatten = add(root, "Flatten busses: No", NODE_FLATTEN_BUSSES);
    SelectionKeeper keeper;
    // Refills "Libraries" as the program's refillers do.
    const auto fill = [&](std::initializer_list<const char*> paths)
    {
        keeper.KeepThrough(tree, libraries);
        tree->DeleteChildren(libraries);
        for (const char* path : paths)
            add(libraries, path, PAGE_ID_NONE);
    };
    // Where the selection is once the tree's own idle processing has run.
    const auto settled = [&]
    {
        keeper.Restore(tree);
        wxYield();
        return tree->GetItemText(tree->GetSelection()).utf8_string();
    };
    fill({"/a", "/b"});
    wxYield();
    int events = 0; // selection events from here on that the keeper did not raise
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent&) { events += keeper.Restoring() ? 0 : 1; });

    tree->SelectItem(tree->GetLastChild(libraries)); // "/b"
    fill({"/b", "/c"});
    EXPECT_EQ(settled(), "/b");
    fill({"/c"});
    EXPECT_EQ(settled(), "Libraries");
    tree->SelectItem(flatten);
    fill({"/x"}); // the selection is not among the nodes that go
    EXPECT_EQ(settled(), "Flatten busses: No");
    keeper.KeepThrough(tree, wxTreeItemId()); // a rebuild, with a new label
    tree->DeleteChildren(root);
    add(root, "Flatten busses: Yes", NODE_FLATTEN_BUSSES);
    EXPECT_EQ(settled(), "Flatten busses: Yes");
    EXPECT_EQ(events, 2); // the two selections made here
    frame->Destroy();
    wxYield(); // while the handler's keeper and count are still there
}

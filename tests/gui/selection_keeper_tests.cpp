#include "tests/gui/gui_test.h"

#include "tree/option_tree.h"
#include "tree/selection_keeper.h"

#include <wx/frame.h>
#include <wx/treectrl.h>

namespace
{

// A tree of its own: the root, "Libraries" (a PageId) with two path nodes (known by text), and
// "Flatten busses" (a PageId, whatever its label says).
class KeeperTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "keeper");
        m_tree = new wxTreeCtrl(m_frame, wxID_ANY);
        m_tree->Bind(wxEVT_TREE_SEL_CHANGED,
                     [this](wxTreeEvent&) { m_events += m_keeper.Restoring() ? 0 : 1; });
        m_frame->Show();
        m_root = m_tree->AddRoot("root", -1, -1, new OptionItemData(m_frame, PAGE_ID_NONE));
        m_libraries = Add(m_root, "Libraries", NODE_LIBRARIES);
        Fill({"/a", "/b"});
        m_flag = Add(m_root, "Flatten busses: No", NODE_FLATTEN_BUSSES);
        wxYield();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxYield();
    }
    wxTreeItemId Add(const wxTreeItemId& parent, const char* text, int pageId)
    {
        return m_tree->AppendItem(parent, text, -1, -1, new OptionItemData(m_frame, pageId));
    }
    // Refills "Libraries" as the program's refillers do.
    void Fill(std::initializer_list<const char*> paths)
    {
        m_keeper.KeepThrough(m_tree, m_libraries);
        m_tree->DeleteChildren(m_libraries);
        for (const char* path : paths)
            Add(m_libraries, path, PAGE_ID_NONE);
    }
    // Where the selection is once the tree's own idle processing has run.
    std::string Selected()
    {
        m_keeper.Restore(m_tree);
        wxYield();
        const wxTreeItemId node = m_tree->GetSelection();
        return node.IsOk() ? m_tree->GetItemText(node).utf8_string() : "";
    }
    wxTreeItemId Child(const wxTreeItemId& parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        auto child = m_tree->GetFirstChild(parent, cookie);
        while (child.IsOk() && m_tree->GetItemText(child) != text)
            child = m_tree->GetNextChild(parent, cookie);
        return child;
    }

    wxFrame* m_frame = nullptr;
    wxTreeCtrl* m_tree = nullptr;
    wxTreeItemId m_root, m_libraries, m_flag;
    SelectionKeeper m_keeper;
    int m_events = 0; // selection events that the keeper did not raise
};

TEST_F(KeeperTest, PutsTheSelectionBackOnTheSameNodeOrTheDeepestOneLeft)
{
    m_tree->SelectItem(Child(m_libraries, "/b"));
    m_events = 0;
    Fill({"/b", "/c"});
    EXPECT_EQ(Selected(), "/b");
    Fill({"/c"});
    EXPECT_EQ(Selected(), "Libraries");
    EXPECT_EQ(m_events, 0);
}

TEST_F(KeeperTest, KnowsANodeWithAPageIdByItsIdAndLeavesOtherSelectionsAlone)
{
    m_tree->SelectItem(m_flag);
    m_events = 0;
    Fill({"/x"}); // the selection is not among the nodes that go
    EXPECT_EQ(Selected(), "Flatten busses: No");
    m_keeper.KeepThrough(m_tree, wxTreeItemId());
    m_tree->Delete(m_flag);
    m_flag = Add(m_root, "Flatten busses: Yes", NODE_FLATTEN_BUSSES);
    EXPECT_EQ(Selected(), "Flatten busses: Yes");
    EXPECT_EQ(m_events, 0);
}

TEST_F(KeeperTest, GivesWayToTheUsersChoice)
{
    m_tree->SelectItem(Child(m_libraries, "/a"));
    Fill({"/c"});
    m_keeper.Forget();
    m_tree->SelectItem(m_flag);
    EXPECT_EQ(Selected(), "Flatten busses: No");
}

} // namespace

#include "tests/gui/gui_test.h"

#include "tree/option_tree.h"
#include "tree/selection_keeper.h"

#include <wx/frame.h>
#include <wx/treectrl.h>

namespace
{

// A tree of its own: "Libraries" (a PageId) with path nodes (known by their text), and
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
        Add(m_root, "Flatten busses: No", NODE_FLATTEN_BUSSES);
        wxYield();
        m_events = 0;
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
    void Select(const char* text)
    {
        for (auto node = m_root; node.IsOk(); node = m_tree->GetNext(node))
            if (m_tree->GetItemText(node) == text)
                m_tree->SelectItem(node);
    }
    // Where the selection is once the tree's own idle processing has run.
    std::string Settled()
    {
        m_keeper.Restore(m_tree);
        wxYield();
        return m_tree->GetItemText(m_tree->GetSelection()).utf8_string();
    }

    wxFrame* m_frame = nullptr;
    wxTreeCtrl* m_tree = nullptr;
    wxTreeItemId m_root, m_libraries;
    SelectionKeeper m_keeper;
    int m_events = 0; // selection events that the keeper did not raise
};

TEST_F(KeeperTest, PutsTheSelectionBackQuietlyOnTheSameNodeOrTheDeepestLeft)
{
    Select("/b");
    Fill({"/b", "/c"});
    EXPECT_EQ(Settled(), "/b");
    Fill({"/c"});
    EXPECT_EQ(Settled(), "Libraries");
    Select("Flatten busses: No");
    Fill({"/x"}); // the selection is not among the nodes that go
    EXPECT_EQ(Settled(), "Flatten busses: No");
    m_keeper.KeepThrough(m_tree, wxTreeItemId()); // a rebuild, with a new label
    m_tree->DeleteChildren(m_root);
    Add(m_root, "Flatten busses: Yes", NODE_FLATTEN_BUSSES);
    EXPECT_EQ(Settled(), "Flatten busses: Yes");
    EXPECT_EQ(m_events, 2); // the two selections made here
}

} // namespace

#include "tests/gui/gui_test.h"

#include "app/config_tool.h"
#include "app/layout.h"
#include "tests/test_files.h"
#include "tree/option_tree.h"

#include <wx/display.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

// The layout file of the scratch configuration folder that every test process gets.
class LayoutTest : public FrameTest
{
  protected:
    void SetUp() override
    {
        std::filesystem::remove(LayoutFilePath().utf8_string());
        FrameTest::SetUp(); // a window as tests open it: no layout of its own
    }
    // Ends the run as the program ends it, then starts the next one.
    void Reopen()
    {
        m_frame->Destroy();
        wxYield();
        SaveLayoutFile();
        m_frame = OpenMainWindow(true);
        wxYield();
    }
    wxSplitterWindow* Splitter() const { return m_frame->FindCtrl<wxSplitterWindow>(ID_SPLITTER); }
};

TEST_F(LayoutTest, FirstStartShowsEveryOptionLabelWholeAndKeepsThePagesWidth)
{
    const int pagesWidth = m_frame->FindWindow(ID_PAGE_HOST)->GetSize().x;
    Reopen();
    EXPECT_EQ(m_frame->FindWindow(ID_PAGE_HOST)->GetSize().x, pagesWidth);
    wxTreeCtrl* tree = m_frame->Tree();
    tree->ExpandAll();
    tree->GetBestSize(); // lays out the nodes just expanded
    for (wxTreeItemId node = tree->GetRootItem(); node.IsOk(); node = tree->GetNext(node))
    {
        const OptionItemData* parent = NodeData(tree, tree->GetItemParent(node));
        const int list[] = {NODE_LIBRARIES, NODE_LIBRARY_ENTRY, NODE_LIBRARY_DEFINITIONS};
        if (parent && std::count(std::begin(list), std::end(list), parent->pageId))
            continue; // the user's lists
        wxRect text;
        ASSERT_TRUE(tree->GetBoundingRect(node, text, true));
        EXPECT_LE(text.GetRight(), tree->GetClientSize().x) << tree->GetItemText(node);
    }
}

// A window that fits comes back where it was left; one larger than the screen comes back on it.
TEST_F(LayoutTest, ComesBackOnTheScreenAndNeverInTheEditedFile)
{
    const ScratchFolder dir;
    const std::string edited = dir / "edited.ini";
    for (const auto& [left, fits] : {std::pair{wxRect(100, 80, 1100, 700), true},
                                     std::pair{wxRect(-4000, -3000, 9000, 7000), false}})
    {
        SCOPED_TRACE(left.x);
        Reopen();
        m_frame->SetSize(left);
        Splitter()->SetSashPosition(700, true);
        m_frame->Config().file_path = edited;
        ASSERT_TRUE(m_frame->SaveConfig());
        const std::string saved = ReadFile(edited);
        Reopen();
        EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(m_frame->GetRect()))
            << m_frame->GetRect().width;
        EXPECT_TRUE(!fits || m_frame->GetRect() == left) << m_frame->GetRect().x;
        EXPECT_EQ(Splitter()->GetSashPosition(), 700);
        EXPECT_EQ(ReadFile(edited), saved);
        EXPECT_FALSE(
            ReadFile(std::string(getenv("XDG_CONFIG_HOME")) + "/zidovade-config/layout.ini")
                .empty());
        // A remembered window builds its pages when they are first shown.
        Show(NODE_BACKUP_EXTENSION);
        EXPECT_EQ(Shown(ID_BACKUP_EXTENSION), "~.bak");
    }
}

// The tests' log fails a test on any message the user would have seen.
TEST_F(LayoutTest, DamagedFileIsTakenForNoneWithoutAMessage)
{
    std::filesystem::create_directories(
        std::filesystem::path(LayoutFilePath().utf8_string()).parent_path());
    WriteFile(LayoutFilePath().utf8_string(),
              "[Persistent_Options/Window/frame]\nx=abc\ny=\x01\nw=100\n"
              "h=-7\n[broken\n[Persistent_Options/Splitter/"
              "splitter]\nPosition=-99999\n");
    Reopen();
    EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(m_frame->GetRect()));
    const wxSize size = m_frame->GetSize(); // the first window's, the least
    EXPECT_TRUE(size.x >= 520 && size.y >= 450 && Splitter()->GetSashPosition() >= 180) << size.x;
}

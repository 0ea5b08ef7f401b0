#include "tests/gui/gui_test.h"

#include "tree/option_tree.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textentry.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

namespace
{

class PageSelection : public FrameTest
{
  protected:
    // The selected node's menu opened with a key (the Menu key, or Shift+F10) and its first item
    // chosen: a real menu has its own loop, which runs the timer. Returns whether the item could be
    // chosen.
    bool ChooseFromNodeMenu(int key, int modifiers)
    {
        wxUIActionSimulator simulator;
        wxTimer keys;
        keys.Bind(wxEVT_TIMER,
                  [&](wxTimerEvent&)
                  {
                      for (const int key : {WXK_DOWN, WXK_RETURN, WXK_ESCAPE})
                          simulator.Char(key);
                  });
        bool enabled = false;
        const auto opened = [&](wxMenuEvent& event)
        {
            enabled = event.GetMenu() && event.GetMenu()->IsEnabled(ID_RESET_TO_DEFAULT);
            event.Skip();
        };
        m_frame->Tree()->Bind(wxEVT_MENU_OPEN, opened);
        keys.StartOnce(300);
        simulator.Char(key, modifiers);
        for (int i = 0; i < 20; ++i)
            wxYield();
        m_frame->Tree()->Unbind(wxEVT_MENU_OPEN, opened);
        return enabled;
    }
};

} // namespace

// Selecting a node shows its page alone, one of the page panels, and whole. The pages show the
// record as it is, and showing is no change.
TEST_F(PageSelection, EachNodeShowsItsOwnPageWholeAndTheRecordAsItIs)
{
    ConfigRecord& c = Rec();
    c.default_orviktype = 'D', c.run_orvik = false;
    c.supply1 = "vdd", c.global_net_as_supply = true; // no supply 0: shown, not corrected
    // An absent text shows as an empty box, not as what the box held before.
    m_frame->FindCtrl<wxTextEntry>(ID_VERILOG_SUPPLY0)->ChangeValue("stale");
    m_frame->BuildOptionTree();
    wxTreeCtrl* tree = m_frame->Tree();
    wxWindow* host = m_frame->FindWindow(ID_PAGE_HOST);
    for (auto node = tree->GetRootItem(); node.IsOk(); node = tree->GetNext(node))
    {
        SCOPED_TRACE(tree->GetItemText(node).utf8_string());
        tree->SelectItem(node);
        const OptionItemData* data = NodeData(tree, node);
        wxWindow* page = data ? data->page : nullptr;
        int panels = 0;
        for (int id = ID_PAGE_FIRST; id <= ID_PAGE_LAST; ++id)
        {
            wxWindow* panel = m_frame->FindWindow(id);
            panels += panel == page;
            EXPECT_EQ(panel->IsShown(), panel == page) << id;
            EXPECT_EQ(host->GetSizer()->GetItem(panel) != nullptr, panel == page) << id;
        }
        EXPECT_EQ(panels, page ? 1 : 0);
        EXPECT_TRUE(!page || (page->GetMinSize().x <= host->GetSize().x &&
                              page->GetMinSize().y <= host->GetSize().y))
            << "cut off";
    }
    EXPECT_EQ(Shown(ID_VERILOG_SUPPLY0), "");
    EXPECT_EQ(Shown(ID_VERILOG_GLOBAL_NET), "~1");
    EXPECT_EQ(Shown(ID_DEFAULT_LANGUAGE), "1");
    SelectNode("Netlist type");
    // Shown again, a code of no language leaves the radio box alone.
    c.default_orviktype = 'q';
    m_frame->RefreshCurrentPage();
    EXPECT_EQ(Shown(ID_DEFAULT_LANGUAGE), "1");
    // The tree selects the root by itself when rebuilt; the page shown must stay the page that
    // later refreshes reload, and a node with a PageId stays selected whatever its label now
    // says. Building the tree changes nothing.
    SelectNode("Run ORVIK: No");
    c.run_orvik = true;
    m_frame->BuildOptionTree();
    wxYield();
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetSelection()), "Run ORVIK: Yes");
    m_frame->RefreshCurrentPage(); // the common page, Run ORVIK's
    EXPECT_EQ(Shown(ID_LOAD_CIRCUIT), "1");
    EXPECT_EQ(m_frame->Tree()->GetItemText(Node(NODE_DEFAULT_LANGUAGE)), "Default language: Spice");
    EXPECT_EQ(c.default_orviktype, 'q');
    EXPECT_TRUE(c.saved);
    // A selected node that a refill takes away leaves the selection on the deepest node left.
    c.library_paths = {"/a"};
    m_frame->BuildOptionTree();
    SelectNode("/a");
    Use(ID_LIBRARY_PATH_LIST, "0");
    Use(ID_REMOVE_LIBRARY_PATH);
    wxYield();
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetSelection()), "Libraries");
}

// "Reset to default" gives the node's options a new record's values; the labels, the bold
// marks, the children, the page and `saved` follow as for the controls' own changes.
TEST_F(PageSelection, ResetToDefaultChangesWhatAnEditWould)
{
    ConfigRecord& c = Rec();
    c.verilog = true, c.global_net_as_supply = true, c.supply1 = "vdd", c.supply0 = "gnd";
    c.use_define_timescale = true, c.timescale_unit = "10ns", c.timescale_precision = "1ps";
    m_frame->BuildOptionTree();
    const struct
    {
        int node;
        const char* changes;
        int control;
        const char* shown;
        int key = WXK_MENU, modifiers = wxMOD_NONE;
    } resets[] = {
        {NODE_NETLIST_TYPE, "verilog=no; +Netlist type; -*Netlist type; -Verilog; unsaved",
         ID_ALLOW_VERILOG, "0"},
        {NODE_NETLIST_TYPE, "", ID_ALLOW_SPICE, "1"},
        {NODE_SUPPLY1,
         "global_net_as_supply=no; +Use global net: No; +Supply 1: Undefined; -*Use global net: "
         "Yes; -*Supply 1: vdd; unsaved",
         ID_VERILOG_SUPPLY1, "", WXK_F10, wxMOD_SHIFT},
        {NODE_TIMESCALE_UNIT, "-*Unit: 10ns; unsaved", ID_TIMESCALE_UNIT, ""},
        {NODE_TIMESCALE,
         "use_define_timescale=no; +Time scale: Use default value; -*Time scale: Use defined; "
         "-*Precision: 1ps; unsaved",
         ID_TIMESCALE_PRECISION, "~1ps", WXK_F10, wxMOD_SHIFT},
    };
    for (const auto& reset : resets)
    {
        SCOPED_TRACE(reset.changes);
        Show(reset.node);
        Focus(m_frame->Tree());
        c.saved = true;
        bool enabled = false;
        EXPECT_EQ(Changes([&] { enabled = ChooseFromNodeMenu(reset.key, reset.modifiers); }),
                  reset.changes);
        EXPECT_EQ(enabled, *reset.changes != 0) << "offered only where it changes something";
        EXPECT_EQ(Shown(reset.control), reset.shown);
    }
}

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
    // Selects each node as a click does, in tree order, and describes it in one line: indented
    // text, "| pageId page shown" ("-" without data, 0 for no page, -1 for a wrong layout), then
    // "+" or "-" for an expanded or collapsed node with children. No page may be cut off.
    std::string Walk(const wxTreeItemId& node, int depth = 0)
    {
        wxTreeCtrl* tree = m_frame->Tree();
        tree->SelectItem(node);
        const OptionItemData* data = NodeData(tree, node);
        wxString line = wxString(' ', 2 * depth) + tree->GetItemText(node) + " | ";
        line << (data ? wxString::Format("%d", data->pageId) : "-") << " " << ShownPage();
        if (tree->ItemHasChildren(node))
            line << (tree->IsExpanded(node) ? " +" : " -");
        const wxSize host = m_frame->FindWindow(ID_PAGE_HOST)->GetSize();
        EXPECT_TRUE(!data ||
                    (data->page->GetMinSize().x <= host.x && data->page->GetMinSize().y <= host.y))
            << line;
        std::string out = (line + "\n").utf8_string();
        wxTreeItemIdValue cookie;
        for (auto child = tree->GetFirstChild(node, cookie); child.IsOk();
             child = tree->GetNextChild(node, cookie))
            out += Walk(child, depth + 1);
        return out;
    }
    // The node's menu opened with a key (the Menu key, or Shift+F10) and its first item chosen: a
    // real menu has its own loop, which runs the timer. Returns whether the item could be chosen.
    bool ChooseFromNodeMenu(int pageId, int key, int modifiers)
    {
        m_frame->Tree()->SelectItem(Node(pageId));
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
    // The one page shown, which alone is in the page sizer; 0 for none, -1 for a wrong layout.
    int ShownPage() const
    {
        wxSizer* sizer = m_frame->FindWindow(ID_PAGE_HOST)->GetSizer();
        int shown = 0;
        for (int id = ID_PAGE_FIRST; id <= ID_PAGE_LAST; ++id)
            if (wxWindow* page = m_frame->FindWindow(id); page->IsShown() || sizer->GetItem(page))
                shown = shown || !page->IsShown() || !sizer->GetItem(page) ? -1 : id;
        return shown;
    }
};

} // namespace

TEST_F(PageSelection, DefaultRecordGivesTheWholeTreeAndEachNodeItsPage)
{
    SelectNode("Language"); // the root is selected already: a click on it would do nothing
    EXPECT_EQ(Walk(m_frame->Tree()->GetRootItem()), R"(Configuration | 0 5008 +
  Netlister | - 0 +
    Netlist | 0 5000 -
      Netlist type | 6007 5000 +
        Spice | 6008 5000
      Default language: Spice | 6011 5000
      Flatten netlist: No | 6012 5000
      Flatten busses: No | 6013 5000
    Pattern | 0 5001 -
      Add .GLOBAL directive: No | 6014 5001
      Add DC sources: No | 6015 5001
      Libraries | 6016 5001
    Common | 0 5002 -
      Open configuration tool: No | 6000 5002
      Backup netlist: No | 6001 5002 +
        Backup extention: ".bak" | 6002 5002
      Show netlist: No | 6003 5002
      Show pattern: No | 6004 5002
      Run ORVIK: Yes | 6005 5002 +
        Load circuit: Yes | 6006 5002
  Language | - 0 +
    Spice | 0 5003 -
      Add prefix: No | 6017 5003
      Add units: No | 6018 5003
      Add MOS factors: No | 6019 5003
    Verilog | 0 5005 -
      Connectivity: Ordered port | 6021 5005
      Lexical: No change case | 6022 5005
      Use global net: No | 6023 5005 +
        Supply 1: Undefined | 6024 5005
        Supply 0: Undefined | 6025 5005
      Time scale: Use default value | 6026 5006
      Capacitor: Use default value | 6029 5006
    VHDL / VHDL-AMS | 0 5004 -
      Options | 0 5004 +
        Net type: Undefined | 6032 5004
        Net bus: Undefined | 6033 5004
        Architecture name: Undefined | 6034 5004
        Configuration Prefix Name: Undefined | 6035 5004
        Active Library: Undefined | 6036 5004
      Library Definitions | 6037 5007 +
        Generic | 6038 5007 -
          LIBRARY ieee; | 6038 5007
          USE ieee.std_logic_1164.ALL; | 6038 5007
)");
}

TEST_F(PageSelection, LoadingShowsTheRecordAsItIsAndKeepsSaved)
{
    ConfigRecord& c = Rec();
    c.default_orviktype = 'D', c.run_orvik = false;
    c.supply1 = "vdd", c.global_net_as_supply = true; // no supply 0: shown, not corrected
    // An absent text shows as an empty box, not as what the box held before.
    m_frame->FindCtrl<wxTextEntry>(ID_VERILOG_SUPPLY0)->ChangeValue("stale");
    m_frame->BuildOptionTree();
    SelectNode("Verilog");
    EXPECT_EQ(Shown(ID_VERILOG_SUPPLY0), "");
    EXPECT_EQ(Shown(ID_VERILOG_GLOBAL_NET), "~1");
    SelectNode("Netlist type");
    EXPECT_EQ(Shown(ID_DEFAULT_LANGUAGE), "1");
    // Shown again, a code of no language leaves the radio box alone.
    c.default_orviktype = 'q';
    m_frame->RefreshCurrentPage();
    EXPECT_EQ(Shown(ID_DEFAULT_LANGUAGE), "1");
    // The tree selects the root by itself when rebuilt; the page shown must stay the page that
    // later refreshes reload, and a node with a PageId stays selected whatever its label now
    // says. The code of no language is shown as Spice and becomes Spice.
    SelectNode("Run ORVIK: No");
    c.run_orvik = true;
    m_frame->BuildOptionTree();
    wxYield();
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetSelection()), "Run ORVIK: Yes");
    m_frame->RefreshCurrentPage(); // the whole-tree test checks which page each node shows
    EXPECT_EQ(Shown(ID_LOAD_CIRCUIT), "1");
    EXPECT_EQ(m_frame->Tree()->GetItemText(Node(NODE_DEFAULT_LANGUAGE)), "Default language: Spice");
    EXPECT_EQ(c.default_orviktype, 'A');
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
        EXPECT_EQ(
            Changes([&] { enabled = ChooseFromNodeMenu(reset.node, reset.key, reset.modifiers); }),
            reset.changes);
        EXPECT_EQ(enabled, *reset.changes != 0) << "offered only where it changes something";
        EXPECT_EQ(Shown(reset.control), reset.shown);
    }
}

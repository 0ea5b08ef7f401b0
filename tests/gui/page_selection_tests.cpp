#include "tests/gui/gui_test.h"

#include "tree/option_tree.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textentry.h>
#include <wx/treectrl.h>

namespace
{

class PageSelection : public FrameTest
{
  protected:
    // The controls from `first` to `last` as the user sees them: a check box as 1 or 0, a radio
    // box as its item, a text as it is, a list as its rows; "~" marks a disabled one.
    std::string Values(int first, int last) const
    {
        wxString out;
        for (int id = first; id <= last; ++id)
        {
            wxWindow* w = m_frame->FindWindow(id);
            wxString value;
            if (auto* box = dynamic_cast<wxCheckBox*>(w))
                value = box->GetValue() ? "1" : "0";
            else if (auto* radio = dynamic_cast<wxRadioBox*>(w))
                value << radio->GetSelection();
            else if (auto* entry = dynamic_cast<wxTextEntry*>(w))
                value = entry->GetValue();
            else if (auto* list = dynamic_cast<wxListBox*>(w))
                value = wxJoin(list->GetStrings(), ',');
            else
                continue;
            out << (out.empty() ? "" : "|") << (w->IsEnabled() ? "" : "~") << value;
        }
        return out.utf8_string();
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

// Every node, as a click selects it, shows the page its data names (the tree tests check which),
// a node without data shows none, and no page is cut off in the window as it opens.
TEST_F(PageSelection, EachNodeShowsItsPageAloneAndWhole)
{
    wxTreeCtrl* tree = m_frame->Tree();
    const wxSize host = m_frame->FindWindow(ID_PAGE_HOST)->GetSize();
    SelectNode("Language"); // the root is selected already: a click on it would do nothing
    int count = 0;
    for (auto node = tree->GetRootItem(); node.IsOk(); node = tree->GetNext(node), ++count)
    {
        tree->SelectItem(node);
        const OptionItemData* data = NodeData(tree, node);
        EXPECT_EQ(ShownPage(), data ? data->page->GetId() : 0) << tree->GetItemText(node);
        if (data)
        {
            EXPECT_LE(data->page->GetMinSize().x, host.x) << data->page->GetId();
            EXPECT_LE(data->page->GetMinSize().y, host.y) << data->page->GetId();
        }
    }
    EXPECT_EQ(count, 44);
}

TEST_F(PageSelection, LoadingShowsTheRecordWithoutChangeEventsOrClearingSaved)
{
    int events = 0; // caught on their way up to the frame, before its handlers
    for (const auto type : {wxEVT_TEXT, wxEVT_CHECKBOX, wxEVT_RADIOBOX, wxEVT_LISTBOX})
        m_frame->Bind(type, [&events](wxEvent&) { ++events; });
    ConfigRecord& c = Rec();
    c.vhdl = true, c.flat_busses = true, c.default_orviktype = 'D';
    c.add_dc_sources = true, c.library_paths = {"/z", "/a", "/m"};
    c.backup_extension = ".old", c.show_pat = true, c.run_orvik = false;
    c.add_mos_multi_prefix = true, c.case_ = 'L';
    c.supply1 = "vdd", c.global_net_as_supply = true; // no supply 0: the flag cannot hold
    c.use_define_capacitor = true, c.capacitor_scale = "2", c.timescale_unit = "1ns";
    c.net_type = "bit", c.archi_name = "", c.config_prefix = "CFG", c.use_lib_section = "Work";
    c.AddLibraryLine("Work", "USE work.all;");
    // An absent text shows as an empty box, not as what the box held before.
    for (const int id : {ID_VERILOG_SUPPLY0, ID_TIMESCALE_PRECISION, ID_BUS_TYPE})
        m_frame->FindCtrl<wxTextEntry>(id)->ChangeValue("stale");
    m_frame->BuildOptionTree();
    const struct
    {
        const char* node;
        int first, last;
        const char* values;
    } pages[] = {
        {"Netlist", ID_ALLOW_SPICE, ID_FLATTEN_BUSSES, "1|0|1|1|0|1"},
        {"Pattern", ID_ADD_GLOBAL, ID_LIBRARY_PATH_LIST, "0|1|/z,/a,/m"},
        {"Common", ID_OPEN_CONFIG_DIALOG, ID_LOAD_CIRCUIT, "0|0|~.old|0|1|0|~1"},
        {"Add MOS factors: Yes", ID_SPICE_ADD_PREFIX, ID_SPICE_ADD_MOS_FACTOR, "0|0|1"},
        {"Verilog", ID_VERILOG_CONNECTIVITY, ID_VERILOG_SUPPLY0, "1|1|~0|vdd|"},
        {"Time scale: Use default value", ID_TIMESCALE_DEFINE, ID_CAPACITOR_DELAY, "0|~1ns|~|1|2|"},
        {"Options", ID_NET_TYPE, ID_ACTIVE_LIBRARY, "bit|||CFG|Work"},
    };
    for (const auto& page : pages)
    {
        SelectNode(page.node);
        EXPECT_EQ(Values(page.first, page.last), page.values) << page.node;
    }
    EXPECT_FALSE(c.global_net_as_supply);
    EXPECT_EQ(NodeText(NODE_GLOBAL_NET), "Use global net: No");
    // Shown again: lists are refilled, and a code of no language leaves the radio box alone.
    c.library_paths = {"/y"}, c.default_orviktype = 'q';
    SelectNode("/z");
    EXPECT_EQ(Values(ID_LIBRARY_PATH_LIST, ID_LIBRARY_PATH_LIST), "/y");
    SelectNode("Netlist type");
    EXPECT_EQ(Values(ID_DEFAULT_LANGUAGE, ID_DEFAULT_LANGUAGE), "1");
    // The tree selects the root by itself when rebuilt; the page shown must stay the page that
    // later refreshes reload.
    SelectNode("Common");
    c.run_orvik = true;
    m_frame->BuildOptionTree();
    wxYield();
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetSelection()), "Common");
    m_frame->RefreshCurrentPage();
    EXPECT_EQ(ShownPage(), ID_PAGE_COMMON);
    EXPECT_EQ(Values(ID_RUN_ORVIK, ID_LOAD_CIRCUIT), "1|1");
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(c.saved);
}

// The tools act on the whole subtree of the selection, and without one they only say so.
TEST_F(PageSelection, ExpandAndCollapseTheSelectedSubtree)
{
    wxTreeCtrl* tree = m_frame->Tree();
    const wxTreeItemId deep = Node(NODE_LIBRARY_ENTRY), netlistType = Node(NODE_NETLIST_TYPE);
    const auto use = [this](int tool)
    {
        wxCommandEvent event(wxEVT_TOOL, tool);
        m_frame->ProcessWindowEvent(event);
    };
    tree->SelectItem(tree->GetRootItem());
    use(ID_TOOL_COLLAPSE);
    EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()) || tree->IsExpanded(netlistType));
    use(ID_TOOL_EXPAND);
    EXPECT_TRUE(tree->IsExpanded(deep) && tree->IsExpanded(netlistType));
    tree->Unselect();
    use(ID_TOOL_COLLAPSE);
    EXPECT_EQ(StatusText(), "Select a node to collapse it");
    use(ID_TOOL_EXPAND);
    EXPECT_EQ(StatusText(), "Select a node to expand it");
    EXPECT_TRUE(tree->IsExpanded(deep));
}

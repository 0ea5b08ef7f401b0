#include "tests/gui/gui_test.h"

#include "tests/test_files.h"
#include "tree/option_tree.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stopwatch.h>
#include <wx/textentry.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>

namespace
{

// One edit of a user going through the pages, from a new configuration.
struct Edit
{
    int node;            // selected first, as a click does; 0: the page stays
    int id;              // the control, operated as FrameTest::Use does
    const char* value;   // given to it
    const char* changes; // as FrameTest::Changes reports them, without the "unsaved" every one has
    int dependent = 0;   // a control the edit enables or disables
    bool enabled = false;
};

// clang-format off
const Edit EDITS[] = {
    // The language boxes refill the children of the node of their page.
    {NODE_LANGUAGE_SPICE, ID_ALLOW_VHDL, "1", "vhdl=yes; +*Netlist type; +VHDL; -Netlist type"},
    {0, ID_ALLOW_VERILOG, "1", "verilog=yes; +Verilog"},
    {0, ID_ALLOW_SPICE, "0", "spice=no; -Spice"},
    {NODE_FLATTEN_NETLIST, ID_FLATTEN_NETLIST, "1", "flat=yes; +*Flatten netlist: Yes; -Flatten netlist: No"},
    {0, ID_FLATTEN_BUSSES, "1", "flat_busses=yes; +*Flatten busses: Yes; -Flatten busses: No"},
    {0, ID_DEFAULT_LANGUAGE, "2", "default_orviktype=V; +*Default language: VHDL; -Default language: Spice"},
    {0, ID_DEFAULT_LANGUAGE, "0", "default_orviktype=A; +Default language: Spice; -*Default language: VHDL"},
    {NODE_LIBRARIES, ID_ADD_GLOBAL, "1", "add_global=yes; +*Add .GLOBAL directive: Yes; -Add .GLOBAL directive: No"},
    {0, ID_ADD_DC_SOURCES, "1", "add_dc_sources=yes; +*Add DC sources: Yes; -Add DC sources: No"},
    {NODE_OPEN_CONFIG_DIALOG, ID_OPEN_CONFIG_DIALOG, "1", "open_config_dialog=yes; +*Open configuration tool: Yes; -Open configuration tool: No"},
    {0, ID_BACKUP_NETLIST, "1", "create_backup_file=yes; +*Backup netlist: Yes; -Backup netlist: No", ID_BACKUP_EXTENSION, true},
    {0, ID_BACKUP_EXTENSION, " sauv\xc3\xa9", "backup_extension=\" sauv\xc3\xa9\"; +*Backup extention: \" sauv\xc3\xa9\"; -Backup extention: \".bak\""},
    {0, ID_BACKUP_NETLIST, "0", "create_backup_file=no; +Backup netlist: No; -*Backup netlist: Yes", ID_BACKUP_EXTENSION, false},
    {0, ID_SHOW_NETLIST, "1", "show_nsx=yes; +*Show netlist: Yes; -Show netlist: No"},
    {0, ID_SHOW_PATTERN, "1", "show_pat=yes; +*Show pattern: Yes; -Show pattern: No"},
    {0, ID_LOAD_CIRCUIT, "0", "show_in_orvik=no; +*Load circuit: No; -Load circuit: Yes"},
    {0, ID_RUN_ORVIK, "0", "run_orvik=no; +*Run ORVIK: No; -Run ORVIK: Yes", ID_LOAD_CIRCUIT, false},
    {NODE_SPICE_ADD_PREFIX, ID_SPICE_ADD_PREFIX, "1", "add_always_prefix=yes; +*Add prefix: Yes; -Add prefix: No"},
    {0, ID_SPICE_ADD_UNIT, "1", "add_unit=yes; +*Add units: Yes; -Add units: No"},
    {0, ID_SPICE_ADD_MOS_FACTOR, "1", "add_mos_multi_prefix=yes; +*Add MOS factors: Yes; -Add MOS factors: No"},
    {NODE_CONNECTIVITY, ID_VERILOG_CONNECTIVITY, "0", "use_named_port=yes; +*Connectivity: Named port; -Connectivity: Ordered port"},
    {0, ID_VERILOG_CONNECTIVITY, "1", "use_named_port=no; +Connectivity: Ordered port; -*Connectivity: Named port"},
    {0, ID_VERILOG_CASE, "0", "case=U; +*Lexical: Upper case; -Lexical: No change case"},
    {0, ID_VERILOG_CASE, "1", "case=L; +*Lexical: Lower case; -*Lexical: Upper case"},
    {0, ID_VERILOG_CASE, "2", "case=A; +Lexical: No change case; -*Lexical: Lower case"},
    // Global nets can be supplies only under both names.
    {0, ID_VERILOG_SUPPLY1, "vdd", "supply1=vdd; +*Supply 1: vdd; -Supply 1: Undefined", ID_VERILOG_GLOBAL_NET, false},
    {0, ID_VERILOG_SUPPLY0, "gnd", "supply0=gnd; +*Supply 0: gnd; -Supply 0: Undefined", ID_VERILOG_GLOBAL_NET, true},
    {0, ID_VERILOG_GLOBAL_NET, "1", "global_net_as_supply=yes; +*Use global net: Yes; -Use global net: No"},
    {0, ID_VERILOG_SUPPLY0, "", "global_net_as_supply=no; supply0=; +Use global net: No; +Supply 0: Undefined; -*Use global net: Yes; -*Supply 0: gnd", ID_VERILOG_GLOBAL_NET, false},
    // A directive's node has a child for each value that says something, only while it is
    // defined; its fields are enabled only then and keep their texts meanwhile.
    {NODE_TIMESCALE, ID_TIMESCALE_DEFINE, "1", "use_define_timescale=yes; +*Time scale: Use defined; -Time scale: Use default value", ID_TIMESCALE_UNIT, true},
    {0, ID_TIMESCALE_UNIT, "", "timescale_unit="},
    {0, ID_TIMESCALE_PRECISION, "1ps", "timescale_precision=1ps; +*Precision: 1ps"},
    {0, ID_TIMESCALE_UNIT, "10 ns", "timescale_unit=10 ns; +*Unit: 10 ns"},
    {0, ID_TIMESCALE_DEFINE, "0", "use_define_timescale=no; +Time scale: Use default value; -*Time scale: Use defined; -*Unit: 10 ns; -*Precision: 1ps", ID_TIMESCALE_PRECISION, false},
    {0, ID_CAPACITOR_DEFINE, "1", "use_define_capacitor=yes; +*Capacitor: Use defined; -Capacitor: Use default value", ID_CAPACITOR_DELAY, true},
    {0, ID_CAPACITOR_SCALE, "2", "capacitor_scale=2; +*Scale: 2"},
    {0, ID_CAPACITOR_DELAY, "0.5", "capacitor_delay_coefficient=0.5; +*Delais coefficient: 0.5"},
    {0, ID_CAPACITOR_DEFINE, "0", "use_define_capacitor=no; +Capacitor: Use default value; -*Capacitor: Use defined; -*Scale: 2; -*Delais coefficient: 0.5", ID_CAPACITOR_SCALE, false},
    {NODE_NET_TYPE, ID_NET_TYPE, "bit", "[VHDL]; net_type=bit; +*Net type: bit; -Net type: Undefined"},
    {0, ID_BUS_TYPE, "bit_vector", "bus_type=bit_vector; +*Net bus: bit_vector; -Net bus: Undefined"},
    {0, ID_ARCHITECTURE_NAME, "RTL", "archi_name=RTL; +*Architecture name: RTL; -Architecture name: Undefined"},
    {0, ID_ARCHITECTURE_NAME, "", "archi_name=; +Architecture name: Undefined; -*Architecture name: RTL"},
    {0, ID_CONFIGURATION_PREFIX, "cfg_", "config_prefix=cfg_; +*Configuration Prefix Name: cfg_; -Configuration Prefix Name: Undefined"},
    {0, ID_ACTIVE_LIBRARY, "Generic", "use_lib_section=Generic; +*Active Library: Generic; -Active Library: Undefined"},
};
// clang-format on

// What a page loader must overwrite: the control made to show something else.
void Scramble(wxWindow* control)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        box->SetValue(!box->GetValue());
    else if (auto* radio = dynamic_cast<wxRadioBox*>(control))
        radio->SetSelection((radio->GetSelection() + 1) % radio->GetCount());
    else if (auto* entry = dynamic_cast<wxTextEntry*>(control))
        entry->ChangeValue(entry->GetValue() + "~");
}

} // namespace

// Each control writes its own key and rewrites only its own nodes, without showing the page
// again (which would take the focus); shown again, the page shows what was edited, whatever its
// controls held, and changes nothing, `saved` included.
TEST_F(FrameTest, EachEditWritesItsKeyAndItsNodesAndReadsBack)
{
    for (const Edit& edit : EDITS)
    {
        SCOPED_TRACE(edit.changes);
        if (edit.node)
            Show(edit.node);
        wxWindow* control = m_frame->FindWindow(edit.id);
        ASSERT_TRUE(control && control->IsShownOnScreen()) << "not on the page of its node";
        control->SetFocus();
        Rec().saved = true;
        EXPECT_EQ(Changes([&] { Use(edit.id, edit.value); }),
                  edit.changes + std::string("; unsaved"));
        EXPECT_EQ(wxWindow::FindFocus(), control);
        EXPECT_TRUE(!edit.dependent ||
                    m_frame->FindWindow(edit.dependent)->IsEnabled() == edit.enabled);
        Scramble(control);
        Rec().saved = true;
        EXPECT_EQ(Changes([&] { m_frame->RefreshCurrentPage(); }), "");
        EXPECT_EQ(Shown(edit.id), edit.value);
    }
}

// On GTK, wxDirDialog::SetPath only moves the native chooser; GetPath returns the path the user
// accepted, which the dialog keeps in its base class.
struct DirPath : wxDirDialog
{
    using wxDirDialog::m_path;
};

// Answers the folder chooser, leaving in it the path a user's choice would (also when cancelled,
// which must then be ignored); wx's test hook cannot answer it with a path. The file chooser adds
// its choice the same way.
struct Chosen : wxExpectModalBase<wxDirDialog, Chosen>
{
    Chosen(const char* path, int id) : path(wxString::FromUTF8(path)), id(id) {}
    int OnInvoked(wxDirDialog* dialog) const override
    {
        dialog->*(&DirPath::m_path) = path;
        return id;
    }
    wxString path;
    int id;
};

// Move up and down (the buttons, or Alt+Up and Alt+Down in the list alone) reorder the record, the
// list and the branch, the path staying selected; a path not on this machine is counted under the
// list and named in its tooltip, its text as it was, and a folder found missing answers for the
// paths under it only. A path is added once chosen and confirmed, unless the list shows it
// already; Remove takes the first entry shown as the selection, which a click also puts in the
// status bar. What changes the list is a change to save; a click, a cancelled choice or a press
// with nothing to do is none.
TEST_F(FrameTest, LibraryPathsMoveAndAreMarkedWhenMissingAddedOnceAndRemovedFirstFirst)
{
    const ScratchFolder scratch;
    const std::string here = scratch / "nothing", a = scratch / "no/a", b = scratch / "no/b";
    std::filesystem::create_directory(here);
    Rec().library_paths = {here, a, b};
    m_frame->BuildOptionTree();
    Show(NODE_LIBRARIES);
    auto* list = m_frame->FindCtrl<wxListBox>(ID_LIBRARY_PATH_LIST);
    wxWindow* missingLine = m_frame->FindWindow(ID_MISSING_PATHS);
    EXPECT_EQ(missingLine->GetLabel(), "2 paths do not exist on this machine");
    const auto tip = [&](const char* row)
    {
        Use(ID_LIBRARY_PATH_LIST, row);
        return list->GetToolTipText().utf8_string();
    };
    const auto unsaved = [&](const std::function<void()>& action)
    {
        Rec().saved = true;
        action();
        return !Rec().saved;
    };
    const auto choose = [&](const char* path, int answer = wxID_OK)
    { return unsaved([&] { wxTEST_DIALOG(Use(ID_ADD_LIBRARY_PATH), Chosen(path, answer)); }); };
    EXPECT_FALSE(unsaved([&] { EXPECT_EQ(tip("1"), a + " does not exist on this machine"); }));
    EXPECT_EQ(tip("0"), "");
    const auto order = [&] { return Children(NODE_LIBRARIES) + " " + Shown(ID_LIBRARY_PATH_LIST); };
    EXPECT_TRUE(unsaved([&] { Use(ID_MOVE_PATH_DOWN); }));
    EXPECT_EQ(Rec().library_paths, (LibraryPathList{a, here, b}));
    EXPECT_EQ(order(), a + "|" + here + "|" + b + " " + a + "|" + here + "|" + b + " 1");
    EXPECT_EQ(tip("1"), "") << "the marks follow the paths";
    // Real keys take effect some time later, in the order pressed; away from the list they move
    // nothing. The space ticks the box once the key before it is handled.
    Focus(m_frame->FindWindow(ID_ADD_GLOBAL));
    wxUIActionSimulator().Char(WXK_DOWN, wxMOD_ALT);
    wxUIActionSimulator().Char(' ');
    for (const wxStopWatch clock; !Rec().add_global && clock.Time() < 5000;)
        wxYield();
    Focus(list);
    wxUIActionSimulator().Char(WXK_UP, wxMOD_ALT);
    for (const wxStopWatch clock; Rec().library_paths[0] == a && clock.Time() < 5000;)
        wxYield();
    EXPECT_EQ(order(), here + "|" + a + "|" + b + " " + here + "|" + a + "|" + b + " 0");
    Rec().saved = true;
    EXPECT_EQ(Changes([&] { Use(ID_MOVE_PATH_UP); }), "") << "the first goes no higher";
    list->SetSelection(wxNOT_FOUND);
    EXPECT_EQ(Changes([&] { Use(ID_MOVE_PATH_DOWN); }), "") << "nothing selected";
    for (const char* row : {"2", "1"})
    {
        Use(ID_LIBRARY_PATH_LIST, row);
        Use(ID_REMOVE_LIBRARY_PATH);
    }
    EXPECT_EQ(missingLine->GetLabel(), " ") << "none missing any more";

    Rec().library_paths = {"/opt/biblioth\xe8que", "/dup", "/x", "/dup"}; // Latin-1; a file's
    m_frame->BuildOptionTree();
    m_frame->RefreshCurrentPage();
    EXPECT_TRUE(choose("/new/d\xf4\x80\x83\xa9"))
        << "a folder named in Latin-1, as the chooser gives it";
    EXPECT_FALSE(choose("/opt/biblioth\xc3\xa8que")) << "the same";
    for (const char* row : {"3", "0"})
    {
        Use(ID_LIBRARY_PATH_LIST, row);
        EXPECT_EQ(StatusText(), list->GetStringSelection().utf8_string());
        EXPECT_TRUE(unsaved([&] { Use(ID_REMOVE_LIBRARY_PATH); }));
    }
    EXPECT_TRUE(unsaved(
        [&]
        { wxTEST_DIALOG(Use(ID_ADD_LIBRARY_FILE), wxExpectModal<wxFileDialog>("/lib/m.lib")); }));
    EXPECT_FALSE(unsaved([&] { Use(ID_REMOVE_LIBRARY_PATH); })) << "nothing selected";
    list->SetSelection(1);
    EXPECT_FALSE(choose("/other", wxID_CANCEL));
    EXPECT_EQ(Rec().library_paths, (LibraryPathList{"/x", "/dup", "/new/d\xe9", "/lib/m.lib"}));
    EXPECT_EQ(order(), "/x|/dup|/new/d\xc3\xa9|/lib/m.lib /x|/dup|/new/d\xc3\xa9|/lib/m.lib 1");
    EXPECT_TRUE(m_frame->Tree()->IsExpanded(Node(NODE_LIBRARIES)));
}

// Tab goes from the tree through each control of the page shown that can take the focus, once and
// in reading order, and back to the tree. F6 goes from the tree to the page, to its first control
// or to the one last used there, and from there back.
TEST_F(FrameTest, TabAndF6GoThroughThePageInReadingOrderAndBackToTheTree)
{
    // Every control that follows another one enabled, so that Tab must reach it too.
    Rec().create_backup_file = Rec().use_define_timescale = Rec().use_define_capacitor = true;
    Rec().supply1 = "vdd", Rec().supply0 = "gnd";
    m_frame->BuildOptionTree();
    wxTreeCtrl* tree = m_frame->Tree();
    const auto ids = [](const std::vector<wxWindow*>& windows)
    {
        std::string out;
        for (const wxWindow* window : windows)
            out += " " + std::to_string(window ? window->GetId() : 0);
        return out;
    };
    for (const int node : std::initializer_list<int>{
             NODE_NETLIST_TYPE, NODE_LIBRARIES, NODE_OPEN_CONFIG_DIALOG, NODE_SPICE_ADD_PREFIX,
             NODE_NET_TYPE, NODE_CONNECTIVITY, NODE_TIMESCALE, NODE_LIBRARY_DEFINITIONS, 0})
    {
        SCOPED_TRACE(node);
        tree->SelectItem(node ? Node(node) : tree->GetRootItem());
        std::vector<wxWindow*> controls;
        for (wxWindow* child : NodeData(tree, tree->GetSelection())->page->GetChildren())
            if (child->IsShownOnScreen() && child->CanAcceptFocusFromKeyboard())
                controls.push_back(child);
        Focus(tree);
        wxWindow* const entered = Press(WXK_F6);
        EXPECT_EQ(Press(WXK_F6, wxMOD_SHIFT), tree);
        // GTK's combo box has a stop of its own on its drop-down button, which wx does not know.
        std::vector<wxWindow*> visited;
        for (wxWindow* at = Press(WXK_TAB); at != tree && visited.size() < 20; at = Press(WXK_TAB))
            if (at || visited.empty() || !dynamic_cast<wxComboBox*>(visited.back()))
                visited.push_back(at);
        const bool eachOnce =
            std::is_permutation(visited.begin(), visited.end(), controls.begin(), controls.end());
        EXPECT_TRUE(eachOnce) << "visited" << ids(visited) << ", not" << ids(controls);
        // Each above the next, or left of it on a row they share.
        for (size_t i = 1; eachOnce && i < visited.size(); ++i)
        {
            const wxRect a = visited[i - 1]->GetScreenRect(), b = visited[i]->GetScreenRect();
            EXPECT_TRUE(a.GetBottom() < b.GetTop() || (b.GetBottom() >= a.GetTop() && a.x < b.x))
                << "visited" << ids(visited);
        }
        EXPECT_EQ(ids({entered}), ids({visited.empty() ? tree : visited.front()}));
        EXPECT_EQ(ids({Press(WXK_F6)}), ids({visited.empty() ? tree : visited.back()}))
            << "the last one used";
        EXPECT_EQ(Press(WXK_F6), tree);
    }
}

#include "tests/gui/gui_test.h"

#include "options/option_catalogue.h"
#include "pages/path_list.h"
#include "tests/test_files.h"
#include "tree/option_tree.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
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

// The ties between options, which their catalogue rows do not tell.
// clang-format off
const Edit EDITS[] = {
    // The language boxes refill the children of the node of their page.
    {NODE_LANGUAGE_SPICE, ID_ALLOW_VHDL, "1", "vhdl=yes; +*Netlist type; +VHDL; -Netlist type"},
    {0, ID_ALLOW_SPICE, "0", "spice=no; -Spice"},
    {NODE_OPEN_CONFIG_DIALOG, ID_BACKUP_NETLIST, "1", "create_backup_file=yes; +*Backup netlist: Yes; -Backup netlist: No", ID_BACKUP_EXTENSION, true},
    {0, ID_BACKUP_EXTENSION, " sauv\xc3\xa9", "backup_extension=\" sauv\xc3\xa9\"; +*Backup extention: \" sauv\xc3\xa9\"; -Backup extention: \".bak\""},
    {0, ID_BACKUP_NETLIST, "0", "create_backup_file=no; +Backup netlist: No; -*Backup netlist: Yes", ID_BACKUP_EXTENSION, false},
    {0, ID_RUN_ORVIK, "0", "run_orvik=no; +*Run ORVIK: No; -Run ORVIK: Yes", ID_LOAD_CIRCUIT, false},
    // Global nets can be supplies only under both names.
    {NODE_CONNECTIVITY, ID_VERILOG_SUPPLY1, "vdd", "supply1=vdd; +*Supply 1: vdd; -Supply 1: Undefined", ID_VERILOG_GLOBAL_NET, false},
    {0, ID_VERILOG_SUPPLY0, "gnd", "supply0=gnd; +*Supply 0: gnd; -Supply 0: Undefined", ID_VERILOG_GLOBAL_NET, true},
    {0, ID_VERILOG_GLOBAL_NET, "1", "global_net_as_supply=yes; +*Use global net: Yes; -Use global net: No"},
    {0, ID_VERILOG_SUPPLY0, "", "global_net_as_supply=no; supply0=; +Use global net: No; +Supply 0: Undefined; -*Use global net: Yes; -*Supply 0: gnd", ID_VERILOG_GLOBAL_NET, false},
    // A directive's node has a child for each value that says something, only while it is
    // defined; its fields are enabled only then and keep their texts meanwhile.
    {NODE_TIMESCALE, ID_TIMESCALE_DEFINE, "1", "use_define_timescale=yes; +*Time scale: Use defined; -Time scale: Use default value", ID_TIMESCALE_UNIT, true},
    {0, ID_TIMESCALE_UNIT, "", "timescale_unit="},
    {0, ID_TIMESCALE_PRECISION, "1ps", "timescale_precision=1ps; +*Precision: 1ps"},
    {0, ID_TIMESCALE_DEFINE, "0", "use_define_timescale=no; +Time scale: Use default value; -*Time scale: Use defined; -*Precision: 1ps", ID_TIMESCALE_PRECISION, false},
    {0, ID_CAPACITOR_DEFINE, "1", "use_define_capacitor=yes; +*Capacitor: Use defined; -Capacitor: Use default value", ID_CAPACITOR_DELAY, true},
    {0, ID_CAPACITOR_DELAY, "0.5", "capacitor_delay_coefficient=0.5; +*Delais coefficient: 0.5"},
    {0, ID_CAPACITOR_DEFINE, "0", "use_define_capacitor=no; +Capacitor: Use default value; -*Capacitor: Use defined; -*Delais coefficient: 0.5", ID_CAPACITOR_SCALE, false},
    // An emptied name names nothing.
    {NODE_NET_TYPE, ID_ARCHITECTURE_NAME, "RTL", "[VHDL]; archi_name=RTL; +*Architecture name: RTL; -Architecture name: Undefined"},
    {0, ID_ARCHITECTURE_NAME, "", "archi_name=; +Architecture name: Undefined; -*Architecture name: RTL"},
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

// Every option's control, on the page of its node, and the help line tells what it does. It
// writes its own key and nothing else, shows
// the value in its node's label, bold once it is not a new record's, keeps the focus (the page is
// not shown again) and its tooltip; shown again, the page shows what was edited whatever the
// control held, and changes nothing, `saved` included.
TEST_F(FrameTest, EveryOptionControlWritesItsKeyAndItsNodeAndReadsBack)
{
    ConfigRecord start; // every control enabled, every node there
    start.create_backup_file = start.use_define_timescale = start.use_define_capacitor = true;
    start.supply1 = "vdd", start.supply0 = "gnd";
    start.timescale_unit = start.timescale_precision = "1";
    start.capacitor_scale = start.capacitor_delay_coefficient = "1";
    // The help line tells of the node selected, then of the control with the focus.
    const auto help = [&]
    {
        wxString text = m_frame->FindWindow(ID_HELP_LINE)->GetLabel();
        text.Replace("\n", " ");
        return text;
    };
    for (const OptionRow& row : OptionRows())
        for (const OptionControl& option : row.controls)
        {
            if (!row.node)
                continue;
            SCOPED_TRACE(option.text);
            Rec() = start;
            m_frame->BuildOptionTree();
            Show(row.node);
            EXPECT_EQ(help(), row.Help());
            wxWindow* control = m_frame->FindWindow(option.id);
            ASSERT_TRUE(control && control->IsShownOnScreen()) << "not on the page of its node";
            EXPECT_EQ(control->GetToolTipText(), option.tip ? wxGetTranslation(option.tip) : "");
            Focus(m_frame->Tree());
            Focus(control);
            EXPECT_EQ(help(), row.Help());
            const std::string before = Shown(option.id);
            auto* radio = dynamic_cast<wxRadioBox*>(control);
            const std::string value =
                dynamic_cast<wxCheckBox*>(control) ? (before == "1" ? "0" : "1")
                : radio ? std::to_string((std::stoi(before) + 1) % radio->GetCount())
                        : before + "x";
            const std::string changes = "; " + Changes([&] { Use(option.id, value); }) + ";";
            const std::string line = KeyOf(option.field) + ("=" + *FieldText(Rec(), option.field));
            EXPECT_NE(changes.find("; " + line + ";"), std::string::npos) << changes;
            EXPECT_EQ(std::count(changes.begin(), changes.end(), '='), 1) << changes;
            EXPECT_NE(changes.find("; unsaved;"), std::string::npos);
            const wxTreeItemId node = Node(row.node);
            EXPECT_EQ(m_frame->Tree()->GetItemText(node), row.Label(Rec()));
            EXPECT_EQ(m_frame->Tree()->IsBold(node), !row.HoldsDefaults(Rec()));
            EXPECT_EQ(wxWindow::FindFocus(), control);
            Scramble(control);
            Rec().saved = true;
            EXPECT_EQ(Changes([&] { m_frame->RefreshCurrentPage(); }), "");
            EXPECT_EQ(Shown(option.id), value);
        }
    Show(NODE_ADD_GLOBAL);
    Focus(m_frame->FindWindow(ID_LIBRARY_PATH_LIST));
    EXPECT_EQ(help(), OptionRowOfNode(NODE_LIBRARIES)->Help());
}

// What an edit changes beyond its own option: other nodes, and controls it enables or disables.
TEST_F(FrameTest, EditsChangeTheOptionsAndControlsTiedToThem)
{
    for (const Edit& edit : EDITS)
    {
        SCOPED_TRACE(edit.changes);
        if (edit.node)
            Show(edit.node);
        Rec().saved = true;
        EXPECT_EQ(Changes([&] { Use(edit.id, edit.value); }),
                  edit.changes + std::string("; unsaved"));
        EXPECT_TRUE(!edit.dependent ||
                    m_frame->FindWindow(edit.dependent)->IsEnabled() == edit.enabled);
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
    auto* list = m_frame->FindCtrl<PathList>(ID_LIBRARY_PATH_LIST);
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
        // The tree's filter box stands between the tree and the page.
        for (wxWindow* at = Press(WXK_TAB); at != tree && visited.size() < 20; at = Press(WXK_TAB))
            if ((at || visited.empty() || !dynamic_cast<wxComboBox*>(visited.back())) &&
                !(at && at->GetId() == ID_CHANGED_ONLY))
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

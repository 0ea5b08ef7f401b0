#include "tests/gui/gui_test.h"

#include "config/ini_file.h"
#include "config/text_conv.h"
#include "tests/test_files.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stopwatch.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <map>
#include <string>
#include <type_traits>

namespace
{

// Each node's label by its id: a node replaced by a new one counts as changed.
using Labels = std::map<void*, std::string>;

// On GTK, wxDirDialog::SetPath only moves the native chooser; GetPath returns the path the user
// accepted, which the dialog keeps in its base class.
struct DirPath : wxDirDialog
{
    using wxDirDialog::m_path;
};

// Answers a library chooser, leaving in it the path a user's choice would (also when cancelled,
// which must then be ignored); wx's test hook cannot answer either of them with a path.
template <class Dialog> struct Answer : wxExpectModalBase<Dialog, Answer<Dialog>>
{
    Answer(const std::string& path, int id) : path(wxString::FromUTF8(path)), id(id) {}
    int OnInvoked(Dialog* dialog) const override
    {
        if constexpr (std::is_same_v<Dialog, wxDirDialog>)
            dialog->*(&DirPath::m_path) = path;
        else
        {
            // GTK's file chooser takes a path only once it has read the folder, and an open
            // dialog only a file that exists: wxExpectModal<wxFileDialog> leaves GetPath empty.
            dialog->SetPath(path);
            for (const wxStopWatch clock; dialog->GetPath() != path && clock.Time() < 5000;)
                wxYield();
        }
        return id;
    }
    wxString path;
    int id;
};

class OptionPage : public FrameTest
{
  protected:
    // Leaves out the children of `refilled` (all leaves). GetNext is the generic tree control's
    // pre-order walk, which GTK builds use.
    Labels Tree(int refilled = PAGE_ID_NONE) const
    {
        Labels out;
        wxTreeCtrl* tree = m_frame->Tree();
        for (auto node = tree->GetRootItem(); node.IsOk(); node = tree->GetNext(node))
            if (!refilled || tree->GetItemParent(node) != Node(refilled))
                out[node.GetID()] = tree->GetItemText(node).utf8_string();
        return out;
    }
    // The labels of the node's children, "|" between them.
    std::string Children(int page) const
    {
        wxString texts;
        wxTreeItemIdValue cookie;
        for (auto child = m_frame->Tree()->GetFirstChild(Node(page), cookie); child.IsOk();
             child = m_frame->Tree()->GetNextChild(Node(page), cookie))
            texts << (texts.empty() ? "" : "|") << m_frame->Tree()->GetItemText(child);
        return texts.utf8_string();
    }

    void ShowPaths(const LibraryPathList& paths)
    {
        Rec().library_paths = paths;
        m_frame->BuildOptionTree();
        Show(NODE_LIBRARIES);
        Rec().saved = true;
    }
    // The record, the list box and node 6016 hold the same entries, and nothing is selected.
    void ExpectPaths(const LibraryPathList& expected)
    {
        EXPECT_EQ(Rec().library_paths, expected);
        EXPECT_FALSE(Rec().saved);
        wxString shown;
        for (const std::string& path : expected)
            shown << (shown.empty() ? "" : "|") << ToWx(path);
        auto* list = m_frame->FindCtrl<wxListBox>(ID_LIBRARY_PATH_LIST);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(wxJoin(list->GetStrings(), '|').utf8_string(), shown.utf8_string());
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(Children(NODE_LIBRARIES), shown.utf8_string());
        // wx cannot expand a node without children.
        EXPECT_EQ(m_frame->Tree()->IsExpanded(Node(NODE_LIBRARIES)), !expected.empty());
    }
    template <class Dialog> void Choose(int button, const std::string& path, int answer)
    {
        wxTEST_DIALOG(Press(button), Answer<Dialog>(path, answer));
    }
};

// The file's text with one key's value replaced.
std::string WithValue(std::string file, const std::string& key, const char* value)
{
    const size_t at = file.find("\n" + key + "=") + key.size() + 2;
    return file.replace(at, file.find('\n', at) - at, value);
}

// Each box writes the key it stands for and rewrites only its own node's label. A flag enables
// its dependent control at once, without re-showing the page (which would take the focus) or
// changing the dependent's value.
TEST_F(OptionPage, CheckBoxesWriteTheirKeyAndRewriteOnlyTheirNode)
{
    Rec().backup_extension = ".old"; // not the default, which a reset would bring back
    const struct
    {
        int id;
        const char* key;
        const char* label;
        int dependent; // the control the box enables; 0 for none
    } boxes[] = {{ID_FLATTEN_NETLIST, "flat", "Flatten netlist", 0},
                 {ID_FLATTEN_BUSSES, "flat_busses", "Flatten busses", 0},
                 {ID_ADD_GLOBAL, "add_global", "Add .GLOBAL directive", 0},
                 {ID_ADD_DC_SOURCES, "add_dc_sources", "Add DC sources", 0},
                 {ID_OPEN_CONFIG_DIALOG, "open_config_dialog", "Open configuration tool", 0},
                 {ID_BACKUP_NETLIST, "create_backup_file", "Backup netlist", ID_BACKUP_EXTENSION},
                 {ID_SHOW_NETLIST, "show_nsx", "Show netlist", 0},
                 {ID_SHOW_PATTERN, "show_pat", "Show pattern", 0},
                 {ID_RUN_ORVIK, "run_orvik", "Run ORVIK", ID_LOAD_CIRCUIT},
                 {ID_LOAD_CIRCUIT, "show_in_orvik", "Load circuit", 0},
                 {ID_SPICE_ADD_PREFIX, "add_always_prefix", "Add prefix", 0},
                 {ID_SPICE_ADD_UNIT, "add_unit", "Add units", 0},
                 {ID_SPICE_ADD_MOS_FACTOR, "add_mos_multi_prefix", "Add MOS factors", 0}};
    for (const auto& box : boxes)
    {
        SCOPED_TRACE(box.key);
        wxWindow* control = m_frame->FindWindow(box.id);
        const bool initial = m_frame->FindCtrl<wxCheckBox>(box.id)->GetValue();
        const std::string before = FormatIni(Rec());
        const Labels labels = Tree();
        wxTreeItemId node;
        for (const auto& [id, label] : labels)
            if (label == std::string(box.label) + (initial ? ": Yes" : ": No"))
                node = wxTreeItemId(id);
        ASSERT_TRUE(node.IsOk());
        m_frame->Tree()->SelectItem(node);
        ASSERT_TRUE(control->IsShownOnScreen()) << "not on the page of its node";
        control->SetFocus();
        wxYield();
        ASSERT_EQ(wxWindow::FindFocus(), control);
        for (const bool value : {!initial, initial})
        {
            Rec().saved = true;
            Click(box.id, value);
            wxYield();
            EXPECT_EQ(FormatIni(Rec()), WithValue(before, box.key, value ? "yes" : "no"));
            EXPECT_FALSE(Rec().saved);
            Labels expected = labels;
            expected[node.GetID()] = std::string(box.label) + (value ? ": Yes" : ": No");
            EXPECT_EQ(Tree(), expected);
            EXPECT_EQ(wxWindow::FindFocus(), control) << "re-showing the page took the focus";
            EXPECT_TRUE(!box.dependent || m_frame->FindWindow(box.dependent)->IsEnabled() == value);
        }
    }
    EXPECT_EQ(m_frame->FindCtrl<wxComboBox>(ID_BACKUP_EXTENSION)->GetValue(), ".old");
}

// The default language, from another item each time, rewrites only its own node. The boxes
// refill the children of the selected node: the selection moves to the parent only once that
// node is gone, and the page is neither reloaded nor hidden, nor loses the focus.
TEST_F(OptionPage, NetlistTypeControlsRelabelTheDefaultAndRefillTheLanguages)
{
    SelectNode("Spice");
    auto* flatten = m_frame->FindCtrl<wxCheckBox>(ID_FLATTEN_NETLIST);
    flatten->SetValue(true); // not the record's value: a reload would clear it
    wxWindow* verilog = m_frame->FindWindow(ID_ALLOW_VERILOG);
    verilog->SetFocus();
    wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), verilog);
    const struct
    {
        int item;
        char code;
        const char* label;
        bool allowed[3]; // Spice, Verilog, VHDL
        const char* children;
    } cases[] = {{1, 'D', "Verilog", {true, true, true}, "Spice|Verilog|VHDL"},
                 {2, 'V', "VHDL", {true, false, true}, "Spice|VHDL"},
                 {0, 'A', "Spice", {false, true, false}, "Verilog"},
                 {1, 'D', "Verilog", {false, false, false}, ""}};
    for (const auto& c : cases)
    {
        Rec().saved = true;
        Labels expected = Tree();
        ChooseRadio(ID_DEFAULT_LANGUAGE, c.item);
        EXPECT_EQ(Rec().default_orviktype, c.code);
        EXPECT_FALSE(Rec().saved);
        expected[Node(NODE_DEFAULT_LANGUAGE).GetID()] = std::string("Default language: ") + c.label;
        EXPECT_EQ(Tree(), expected);
        Rec().saved = true;
        const Labels others = Tree(NODE_NETLIST_TYPE);
        // Ticks first, then clears: every box (ids in a row) goes through its own handler.
        for (const bool pass : {true, false})
            for (int i = 0; i < 3; ++i)
                if (c.allowed[i] == pass)
                    Click(ID_ALLOW_SPICE + i, pass);
        wxYield();
        EXPECT_EQ(Rec().spice, c.allowed[0]);
        EXPECT_EQ(Rec().verilog, c.allowed[1]);
        EXPECT_EQ(Rec().vhdl, c.allowed[2]);
        EXPECT_FALSE(Rec().saved);
        EXPECT_EQ(Children(NODE_NETLIST_TYPE), c.children);
        // wx cannot expand a node without children.
        EXPECT_EQ(m_frame->Tree()->IsExpanded(Node(NODE_NETLIST_TYPE)), *c.children != 0);
        EXPECT_EQ(Tree(NODE_NETLIST_TYPE), others);
        EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetSelection()),
                  c.allowed[0] ? "Spice" : "Netlist type");
        EXPECT_TRUE(flatten->IsShownOnScreen() && flatten->GetValue());
        EXPECT_EQ(wxWindow::FindFocus(), verilog);
    }
}

// Real keystrokes into the focused box. A handler that reloaded the box would move the caret.
TEST_F(OptionPage, ExtensionBoxStoresEachKeystrokeAndKeepsFocusAndCaret)
{
    Rec().create_backup_file = true, Rec().backup_extension = "";
    Show(NODE_BACKUP_EXTENSION);
    auto* box = m_frame->FindCtrl<wxComboBox>(ID_BACKUP_EXTENSION);
    ASSERT_TRUE(box && box->IsEnabled());
    box->SetFocus();
    wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), box);
    Labels expected = Tree();
    wxUIActionSimulator keys;
    const std::string typed = ".bak";
    for (size_t i = 1; i <= typed.size(); ++i)
    {
        Rec().saved = true;
        keys.Char(typed[i - 1]);
        wxYield();
        EXPECT_EQ(Rec().backup_extension, typed.substr(0, i));
        EXPECT_FALSE(Rec().saved);
        EXPECT_EQ(box->GetInsertionPoint(), long(i));
        EXPECT_EQ(wxWindow::FindFocus(), box);
    }
    expected[Node(NODE_BACKUP_EXTENSION).GetID()] = "Backup extention: \".bak\"";
    EXPECT_EQ(Tree(), expected);
    // Stored as typed, an emptied box as empty text.
    for (const char* text : {" sauvegard\xc3\xa9", ""})
    {
        TypeText(ID_BACKUP_EXTENSION, wxString::FromUTF8(text));
        EXPECT_EQ(Rec().backup_extension, text);
        EXPECT_EQ(NodeText(NODE_BACKUP_EXTENSION),
                  std::string("Backup extention: \"") + text + "\"");
    }
}

TEST_F(OptionPage, ChoosersAddOnlyAConfirmedPathNotShownYet)
{
    const ScratchFolder dir; // the file chooser needs real files
    for (const char* name : {"cells.lib", "Cells.lib"})
        WriteFile(dir / name, "* library\n");
    const LibraryPathList listed = {"/opt/biblioth\xe8que", dir / "cells.lib"}; // Latin-1 bytes
    const struct
    {
        bool folder;
        std::string path;
        int answer;
        bool added;
    } cases[] = {{true, dir / "d\xc3\xa9", wxID_OK, true},
                 {true, dir / "other", wxID_CANCEL, false},
                 {true, "/opt/biblioth\xc3\xa8que", wxID_OK, false},
                 {false, dir / "Cells.lib", wxID_OK, true},
                 {false, dir / "Cells.lib", wxID_CANCEL, false},
                 {false, dir / "cells.lib", wxID_OK, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        ShowPaths(listed);
        const Labels before = Tree(NODE_LIBRARIES);
        c.folder ? Choose<wxDirDialog>(ID_ADD_LIBRARY_PATH, c.path, c.answer)
                 : Choose<wxFileDialog>(ID_ADD_LIBRARY_FILE, c.path, c.answer);
        LibraryPathList expected = listed;
        if (c.added)
            expected.push_back(c.path);
        ExpectPaths(expected);
        EXPECT_EQ(Tree(NODE_LIBRARIES), before);
    }
}

// A selected entry, as a click selects it, shows in the status bar and changes nothing else.
TEST_F(OptionPage, RemoveTakesTheFirstEntryShownAsTheSelection)
{
    const struct
    {
        LibraryPathList paths;
        int selected;
        LibraryPathList left;
    } cases[] = {{{"/a"}, 0, {}},
                 {{"/a", "/b"}, wxNOT_FOUND, {"/a", "/b"}},
                 // Two equal entries can only come from a file.
                 {{"/x", "/dup", "/y", "/dup"}, 3, {"/x", "/y", "/dup"}},
                 {{"/opt/biblioth\xe8que", "/opt/lib"}, 0, {"/opt/lib"}}};
    for (const auto& [paths, selected, left] : cases)
    {
        ShowPaths(paths);
        const Labels all = Tree(), others = Tree(NODE_LIBRARIES);
        auto* list = m_frame->FindCtrl<wxListBox>(ID_LIBRARY_PATH_LIST);
        list->SetSelection(selected);
        if (selected != wxNOT_FOUND)
        {
            wxCommandEvent event(wxEVT_LISTBOX, ID_LIBRARY_PATH_LIST);
            event.SetString(list->GetString(selected));
            list->HandleWindowEvent(event);
            EXPECT_EQ(StatusText(), ToWx(paths[selected]).utf8_string());
            EXPECT_FALSE(Rec().saved);
            EXPECT_EQ(Tree(), all);
            Rec().saved = true;
        }
        Press(ID_REMOVE_LIBRARY_PATH);
        ExpectPaths(left);
        EXPECT_EQ(Tree(NODE_LIBRARIES), others);
    }
}

} // namespace

namespace
{

// Each item writes its key and its node's label; shown again, the page selects the item.
TEST_F(OptionPage, VerilogRadiosMapItemsToLettersAndBack)
{
    const struct
    {
        int id, item;
        const char *key, *value, *label;
        int node;
    } choices[] = {
        {ID_VERILOG_CONNECTIVITY, 0, "use_named_port", "yes", "Connectivity: Named port",
         NODE_CONNECTIVITY},
        {ID_VERILOG_CONNECTIVITY, 1, "use_named_port", "no", "Connectivity: Ordered port",
         NODE_CONNECTIVITY},
        {ID_VERILOG_CASE, 0, "case", "U", "Lexical: Upper case", NODE_LEXICAL},
        {ID_VERILOG_CASE, 1, "case", "L", "Lexical: Lower case", NODE_LEXICAL},
        {ID_VERILOG_CASE, 2, "case", "A", "Lexical: No change case", NODE_LEXICAL},
    };
    for (const auto& choice : choices)
    {
        SCOPED_TRACE(choice.label);
        Show(NODE_CONNECTIVITY);
        const std::string before = FormatIni(Rec());
        Labels expected = Tree();
        Rec().saved = true;
        ChooseRadio(choice.id, choice.item);
        EXPECT_EQ(FormatIni(Rec()), WithValue(before, choice.key, choice.value));
        EXPECT_FALSE(Rec().saved);
        expected[Node(choice.node).GetID()] = choice.label;
        EXPECT_EQ(Tree(), expected);
        auto* radio = m_frame->FindCtrl<wxRadioBox>(choice.id);
        radio->SetSelection((choice.item + 1) % radio->GetCount());
        Show(NODE_SUPPLY1);
        EXPECT_EQ(radio->GetSelection(), choice.item);
    }
}

// Global nets can be supplies only under both names, on every load of the page and after each
// edit of a name, whatever the file said; loading marks nothing unsaved.
TEST_F(OptionPage, GlobalNetNeedsBothSupplyNames)
{
    const struct
    {
        std::optional<std::string> supply1, supply0;
        bool usable;
    } loads[] = {{"vdd", "gnd", true}, {"vdd", std::nullopt, false}, {"", "gnd", false}};
    auto* box = m_frame->FindCtrl<wxCheckBox>(ID_VERILOG_GLOBAL_NET);
    for (const auto& load : loads)
    {
        Rec().supply1 = load.supply1, Rec().supply0 = load.supply0;
        Rec().global_net_as_supply = true;
        m_frame->BuildOptionTree();
        Show(NODE_CONNECTIVITY);
        EXPECT_EQ(box->IsEnabled(), load.usable);
        EXPECT_EQ(box->GetValue(), load.usable);
        EXPECT_EQ(Rec().global_net_as_supply, load.usable);
        EXPECT_EQ(NodeText(NODE_GLOBAL_NET),
                  load.usable ? "Use global net: Yes" : "Use global net: No");
        EXPECT_TRUE(Rec().saved);
    }
    // From the last load: the missing name typed, the box ticked, a name emptied.
    TypeText(ID_VERILOG_SUPPLY1, "vcc");
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_FALSE(box->GetValue()); // the load cleared the flag
    EXPECT_EQ(NodeText(NODE_SUPPLY1), "Supply 1: vcc");
    Click(ID_VERILOG_GLOBAL_NET);
    EXPECT_TRUE(Rec().global_net_as_supply);
    Rec().saved = true;
    TypeText(ID_VERILOG_SUPPLY0, "");
    EXPECT_EQ(Rec().supply0, "");
    EXPECT_FALSE(Rec().saved);
    EXPECT_FALSE(box->IsEnabled() || box->GetValue() || Rec().global_net_as_supply);
    EXPECT_EQ(NodeText(NODE_SUPPLY0), "Supply 0: Undefined");
    EXPECT_EQ(NodeText(NODE_GLOBAL_NET), "Use global net: No");
}

// A directive's node has a child for each value that says something, only while it is defined;
// its fields are enabled only then and keep their texts meanwhile.
TEST_F(OptionPage, DirectivesShowTheirValuesOnlyWhileDefined)
{
    const struct
    {
        int define, first, second, node;
        const char *name, *firstLabel, *secondLabel;
    } directives[] = {
        {ID_TIMESCALE_DEFINE, ID_TIMESCALE_UNIT, ID_TIMESCALE_PRECISION, NODE_TIMESCALE,
         "Time scale: ", "Unit: ", "Precision: "},
        {ID_CAPACITOR_DEFINE, ID_CAPACITOR_SCALE, ID_CAPACITOR_DELAY, NODE_CAPACITOR,
         "Capacitor: ", "Scale: ", "Delais coefficient: "},
    };
    for (const auto& d : directives)
    {
        SCOPED_TRACE(d.name);
        Show(d.node);
        Rec().saved = true;
        TypeText(d.second, "1ps");
        EXPECT_EQ(Children(d.node), "");
        Click(d.define);
        EXPECT_EQ(NodeText(d.node), std::string(d.name) + "Use defined");
        EXPECT_EQ(Children(d.node), std::string(d.secondLabel) + "1ps");
        EXPECT_TRUE(m_frame->FindWindow(d.first)->IsEnabled());
        TypeText(d.first, "10 ns");
        EXPECT_EQ(Children(d.node), std::string(d.firstLabel) + "10 ns|" + d.secondLabel + "1ps");
        EXPECT_TRUE(m_frame->Tree()->IsExpanded(Node(d.node)));
        Click(d.define, false);
        EXPECT_EQ(NodeText(d.node), std::string(d.name) + "Use default value");
        EXPECT_EQ(Children(d.node), "");
        EXPECT_FALSE(m_frame->FindWindow(d.first)->IsEnabled() ||
                     m_frame->FindWindow(d.second)->IsEnabled());
        EXPECT_EQ(m_frame->FindCtrl<wxTextEntry>(d.first)->GetValue(), "10 ns");
        EXPECT_FALSE(Rec().saved);
    }
    EXPECT_EQ(Rec().timescale_unit, "10 ns");
    EXPECT_EQ(Rec().capacitor_delay_coefficient, "1ps");
}

// A name typed or chosen from the list is stored as it stands; an active library is kept only
// while a library of that name is defined.
TEST_F(OptionPage, VhdlNamesAreStoredAsTypedOrChosen)
{
    Rec().AddLibraryLine("Work", "USE work.all;");
    Rec().AddLibraryLine("Work", "USE work.pkg.all;");
    Show(NODE_NET_TYPE);
    auto* combo = m_frame->FindCtrl<wxComboBox>(ID_NET_TYPE);
    combo->SetFocus();
    wxYield();
    wxUIActionSimulator keys; // opens the list and takes its entry, as a user does
    keys.KeyDown(WXK_DOWN, wxMOD_ALT);
    keys.KeyUp(WXK_DOWN, wxMOD_ALT);
    for (const wxStopWatch clock; combo->GetValue().empty() && clock.Time() < 5000;)
    {
        keys.Char(WXK_RETURN);
        wxYield();
    }
    EXPECT_EQ(Rec().net_type, "std_logic");
    EXPECT_EQ(NodeText(NODE_NET_TYPE), "Net type: std_logic");
    TypeText(ID_ARCHITECTURE_NAME, "");
    EXPECT_EQ(Rec().archi_name, "");
    EXPECT_EQ(NodeText(NODE_ARCHITECTURE_NAME), "Architecture name: Undefined");

    auto* active = m_frame->FindCtrl<wxComboBox>(ID_ACTIVE_LIBRARY);
    EXPECT_EQ(wxJoin(active->GetStrings(), '|'), "Generic|Work");
    for (const char* name : {"Work", "work"})
    {
        TypeText(ID_ACTIVE_LIBRARY, name);
        EXPECT_EQ(NodeText(NODE_ACTIVE_LIBRARY), std::string("Active Library: ") + name);
        Rec().saved = true;
        m_frame->RefreshCurrentPage();
        const bool defined = name == std::string("Work");
        EXPECT_EQ(active->GetValue(), defined ? name : "");
        EXPECT_EQ(Rec().use_lib_section, defined ? std::optional<std::string>(name) : std::nullopt);
        EXPECT_EQ(NodeText(NODE_ACTIVE_LIBRARY),
                  defined ? "Active Library: Work" : "Active Library: Undefined");
        EXPECT_EQ(wxJoin(active->GetStrings(), '|'), "Generic|Work"); // each library once
        EXPECT_TRUE(Rec().saved);
    }
}

} // namespace

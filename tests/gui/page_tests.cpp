#include "tests/gui/gui_test.h"

#include "config/text_conv.h"
#include "tests/test_files.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/stopwatch.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <type_traits>

namespace
{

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
        else // GTK's chooser takes a path only once it has read the folder
            for (const wxStopWatch clock; dialog->GetPath() != path && clock.Time() < 5000;)
            {
                dialog->SetPath(path);
                wxYield();
            }
        return id;
    }
    wxString path;
    int id;
};

} // namespace

// Each box writes its own key and rewrites only its own node's label. A flag enables its
// dependent control at once, without re-showing the page (which would take the focus) or
// changing the dependent's value.
TEST_F(FrameTest, CheckBoxesWriteTheirKeyAndRewriteOnlyTheirNode)
{
    Rec().backup_extension = ".old"; // not the default, which a reset would bring back
    const struct
    {
        int id;
        const char *key, *label;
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
        const bool initial = m_frame->FindCtrl<wxCheckBox>(box.id)->GetValue();
        SelectNode(std::string(box.label) + (initial ? ": Yes" : ": No"));
        wxWindow* control = m_frame->FindWindow(box.id);
        ASSERT_TRUE(control->IsShownOnScreen()) << "not on the page of its node";
        control->SetFocus();
        for (const bool value : {!initial, initial})
        {
            Rec().saved = true;
            const char* text = value ? "yes" : "no";
            EXPECT_EQ(Changes([&] { Click(box.id, value); }),
                      std::string(box.key) + "=" + text + "; " + box.label +
                          (value ? ": Yes" : ": No") + "; unsaved");
            EXPECT_EQ(wxWindow::FindFocus(), control) << "re-showing the page took the focus";
            EXPECT_TRUE(!box.dependent || m_frame->FindWindow(box.dependent)->IsEnabled() == value);
        }
    }
    EXPECT_EQ(m_frame->FindCtrl<wxComboBox>(ID_BACKUP_EXTENSION)->GetValue(), ".old");
}

// The boxes refill the children of the selected node: the selection moves to the parent only
// once that node is gone, and the page is neither reloaded nor hidden.
TEST_F(FrameTest, NetlistTypeControlsRelabelTheDefaultAndRefillTheLanguages)
{
    SelectNode("Spice");
    auto* flatten = m_frame->FindCtrl<wxCheckBox>(ID_FLATTEN_NETLIST);
    flatten->SetValue(true); // not the record's value: a reload would clear it
    EXPECT_EQ(Changes([&] { ChooseRadio(ID_DEFAULT_LANGUAGE, 2); }),
              "default_orviktype=V; Default language: VHDL; unsaved");
    EXPECT_EQ(Changes([&] { ChooseRadio(ID_DEFAULT_LANGUAGE, 1); }),
              "default_orviktype=D; Default language: Verilog");
    EXPECT_EQ(Changes([&] { Click(ID_ALLOW_VHDL); }), "vhdl=yes; +VHDL");
    EXPECT_EQ(Changes([&] { Click(ID_ALLOW_VERILOG); }), "verilog=yes; +Verilog");
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetSelection()), "Spice");
    EXPECT_EQ(Changes([&] { Click(ID_ALLOW_SPICE, false); }), "spice=no; -Spice");
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetSelection()), "Netlist type");
    for (const int id : {ID_ALLOW_VERILOG, ID_ALLOW_VHDL})
        Click(id, false);
    EXPECT_EQ(Children(NODE_NETLIST_TYPE), "");
    EXPECT_TRUE(flatten->IsShownOnScreen() && flatten->GetValue());
}

// Real keystrokes into the focused box. A handler that reloaded the box would move the caret.
TEST_F(FrameTest, ExtensionBoxStoresEachKeystrokeAndKeepsTheCaret)
{
    Rec().create_backup_file = true, Rec().backup_extension = "";
    Show(NODE_BACKUP_EXTENSION);
    auto* box = m_frame->FindCtrl<wxComboBox>(ID_BACKUP_EXTENSION);
    box->SetFocus();
    wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), box);
    wxUIActionSimulator keys;
    for (const std::string typed : {".", ".b", ".ba", ".bak"})
    {
        Rec().saved = true;
        EXPECT_EQ(Changes([&] { keys.Char(typed.back()); }),
                  "backup_extension=" + typed + "; Backup extention: \"" + typed + "\"; unsaved");
        EXPECT_EQ(box->GetInsertionPoint(), long(typed.size()));
    }
    EXPECT_EQ(Changes([&] { TypeText(ID_BACKUP_EXTENSION, wxString::FromUTF8(" sauv\xc3\xa9")); }),
              "backup_extension=\" sauv\xc3\xa9\"; Backup extention: \" sauv\xc3\xa9\"");
    EXPECT_EQ(Changes([&] { TypeText(ID_BACKUP_EXTENSION, ""); }),
              "backup_extension=; Backup extention: \"\"");
}

// A path is added once chosen and confirmed, unless the list shows it already; Remove takes the
// first entry shown as the selection, which a click also puts in the status bar.
TEST_F(FrameTest, LibraryPathsAreAddedOnceAndRemovedFirstFirst)
{
    const ScratchFolder dir; // the file chooser needs real files
    WriteFile(dir / "cells.lib", "* library\n");
    const struct
    {
        bool folder;
        std::string path;
        int answer;
    } choices[] = {{true, dir / "d\xc3\xa9", wxID_OK},
                   {true, dir / "other", wxID_CANCEL},
                   {true, "/opt/biblioth\xc3\xa8que", wxID_OK}, // the same to the user
                   {false, dir / "cells.lib", wxID_OK},
                   {false, dir / "cells.lib", wxID_OK}};
    Rec().library_paths = {"/opt/biblioth\xe8que", "/dup", "/x", "/dup"}; // Latin-1; a file's
    m_frame->BuildOptionTree();
    Show(NODE_LIBRARIES);
    for (const auto& c : choices)
        if (c.folder)
        {
            wxTEST_DIALOG(Press(ID_ADD_LIBRARY_PATH), Answer<wxDirDialog>(c.path, c.answer));
        }
        else
        {
            wxTEST_DIALOG(Press(ID_ADD_LIBRARY_FILE), Answer<wxFileDialog>(c.path, c.answer));
        }
    const LibraryPathList listed = {"/opt/biblioth\xe8que", "/dup",           "/x", "/dup",
                                    dir / "d\xc3\xa9",      dir / "cells.lib"};
    EXPECT_EQ(Rec().library_paths, listed);
    auto* list = m_frame->FindCtrl<wxListBox>(ID_LIBRARY_PATH_LIST);
    for (const int selected : {3, 0, wxNOT_FOUND})
    {
        list->SetSelection(selected);
        if (selected != wxNOT_FOUND)
        {
            wxCommandEvent event(wxEVT_LISTBOX, ID_LIBRARY_PATH_LIST);
            event.SetString(list->GetString(selected));
            list->HandleWindowEvent(event);
            EXPECT_EQ(StatusText(), list->GetString(selected).utf8_string());
        }
        Press(ID_REMOVE_LIBRARY_PATH);
    }
    const LibraryPathList left = {"/x", "/dup", dir / "d\xc3\xa9", dir / "cells.lib"};
    EXPECT_EQ(Rec().library_paths, left);
    EXPECT_EQ(wxJoin(list->GetStrings(), '|').utf8_string(), Children(NODE_LIBRARIES));
    EXPECT_EQ(Children(NODE_LIBRARIES), "/x|/dup|" + left[2] + "|" + left[3]);
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(Rec().saved);
    EXPECT_TRUE(m_frame->Tree()->IsExpanded(Node(NODE_LIBRARIES)));
}

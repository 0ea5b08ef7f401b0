#include "gui_test.h"

#include "app/review_dialog.h"
#include "config/ini_file.h"
#include "config/option_rules.h"
#include "options/option_catalogue.h"
#include "options/record_changes.h"
#include "tests/test_files.h"

#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

namespace
{

// A value other than the record's, of any field type.
void Change(ConfigRecord& record, RecordField field)
{
    std::visit(
        [&](auto member)
        {
            auto& held = record.*member;
            using Field = std::remove_reference_t<decltype(held)>;
            if constexpr (std::is_same_v<Field, bool>)
                held = !held;
            else if constexpr (std::is_same_v<Field, char>)
                held = CodesOf(member)->rows[held == CodesOf(member)->rows[0].letter].letter;
            else if constexpr (std::is_same_v<Field, std::string>)
                held += "x";
            else
                held = held.value_or("") + "x";
        },
        field);
}

std::string Kinds(const std::vector<RecordChange>& changes)
{
    std::string kinds;
    for (const RecordChange& change : changes)
        kinds += std::to_string(int(change.kind)) + ":" + change.item + " ";
    return kinds;
}

// Reverts the first change with a revert until none is left; false when one does not go.
bool RevertAll(ConfigRecord& record, const ConfigRecord& baseline)
{
    for (auto changes = ListChanges(baseline, record); !changes.empty();)
    {
        const size_t before = changes.size();
        if (!RevertChange(record, baseline, changes.front()) ||
            (changes = ListChanges(baseline, record)).size() != before - 1)
            return false;
    }
    return SameOptions(baseline, record);
}

} // namespace

// Each option of the window is one change, named by its node and file key, and goes on revert.
TEST(ChangeList, EachOptionListedOnceAndReverted)
{
    const ConfigRecord baseline;
    for (const OptionRow& row : OptionRows())
        for (const OptionControl& control : row.node ? row.controls : std::vector<OptionControl>{})
        {
            ConfigRecord record = baseline;
            Change(record, control.field);
            const auto changes = ListChanges(baseline, record);
            ASSERT_EQ(changes.size(), 1u) << KeyOf(control.field);
            EXPECT_EQ(changes[0].node, row.node) << KeyOf(control.field);
            EXPECT_EQ(changes[0].place.utf8_string(),
                      std::string("[") + GroupOf(control.field) + "] " + KeyOf(control.field));
            EXPECT_TRUE(RevertAll(record, baseline)) << KeyOf(control.field);
        }
}

// Paths added, removed and moved, and libraries added, edited and removed, each listed once.
TEST(ChangeList, PathsAndLibrariesListedAndReverted)
{
    ConfigRecord baseline;
    baseline.library_paths = {"a", "b", "c", "d"};
    baseline.library_definitions = {{"edit", "x"}, {"gone", "y"}};
    baseline.supply0.reset();
    ConfigRecord record = baseline;
    record.library_paths = {"d", "a", "c", "e"};
    record.library_definitions = {{"edit", "z"}, {"new", "w"}};
    record.supply0 = ""; // no text is no change
    EXPECT_EQ(Kinds(ListChanges(baseline, record)), "3:b 2:e 4:d 6:edit 7:gone 5:new ");
    EXPECT_TRUE(RevertAll(record, baseline));
}

// A rule's correction says why and has no revert.
TEST(ChangeList, CorrectionHasReasonAndNoRevert)
{
    ConfigRecord baseline;
    baseline.global_net_as_supply = true;
    baseline.supply1 = baseline.supply0 = "vdd";
    ConfigRecord record = baseline;
    record.supply0.reset();
    ApplyRules(record);
    const auto changes = ListChanges(baseline, record);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, RecordChange::Correction);
    EXPECT_EQ(changes[0].reason, "Use global net turned off: Supply 0 is empty");
    EXPECT_FALSE(RevertChange(record, baseline, changes[0]));
    EXPECT_EQ(changes[1].kind, RecordChange::Option);
}

namespace
{

void Command(ConfigFrame* frame, wxEventType type, int id)
{
    wxCommandEvent event(type, id);
    frame->ProcessWindowEvent(event);
}

// Reverts the first row, then closes: the list loses that row.
struct RevertFirst : wxExpectModalBase<ReviewDialog, RevertFirst>
{
    int OnInvoked(ReviewDialog* dialog) const override
    {
        auto* list = dynamic_cast<wxListView*>(dialog->FindWindow(ID_CHANGE_LIST));
        const int rows = list->GetItemCount();
        wxCommandEvent press(wxEVT_BUTTON, ID_REVERT_CHANGE);
        dialog->FindWindow(ID_REVERT_CHANGE)->HandleWindowEvent(press);
        EXPECT_EQ(list->GetItemCount(), rows - 1);
        return wxID_CLOSE;
    }
};

// The question's extended message: the changes, ten at most, then how many more.
struct Question : wxExpectModalBase<wxMessageDialog, Question>
{
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        const wxString lines = dialog->GetExtendedMessage();
        EXPECT_EQ(lines.Freq('\n'), 10) << lines.utf8_string();
        EXPECT_TRUE(lines.EndsWith("\nand 2 more")) << lines.utf8_string();
        EXPECT_TRUE(lines.StartsWith("Netlist type: SPICE: Yes -> No\n")) << lines.utf8_string();
        return wxID_CANCEL;
    }
};

} // namespace

// Review changes follows the four file tools; with nothing changed it says so, and its Revert
// puts the record, and the tree, back. A box ticked and unticked by hand is no change: saved.
TEST_F(FrameTest, ReviewRevertsOneChange)
{
    EXPECT_EQ(m_frame->GetToolBar()->GetToolPos(ID_TOOL_REVIEW), 4);
    Command(m_frame, wxEVT_TOOL, ID_TOOL_REVIEW);
    EXPECT_EQ(StatusText(), "Nothing changed since the file was read");
    Use(ID_FLATTEN_BUSSES, "1");
    Use(ID_ADD_GLOBAL, "1");
    wxTEST_DIALOG(Command(m_frame, wxEVT_TOOL, ID_TOOL_REVIEW), RevertFirst());
    EXPECT_FALSE(Rec().flat_busses);
    EXPECT_EQ(m_frame->Tree()->GetItemText(Node(NODE_FLATTEN_BUSSES)), "Flatten busses: No");
    EXPECT_FALSE(Rec().saved);
    Use(ID_ADD_GLOBAL, "0");
    EXPECT_TRUE(Rec().saved);
    // A save tells how many options it changed, until the next edit.
    const ScratchFolder dir;
    Rec().file_path = dir / "c.ini";
    Use(ID_ADD_GLOBAL, "1"), Use(ID_FLATTEN_BUSSES, "1");
    ASSERT_TRUE(m_frame->SaveConfig());
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(1), "2 options changed");
    Use(ID_ADD_GLOBAL, "0");
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(1), "");
}

TEST_F(FrameTest, CloseQuestionListsChanges)
{
    int changed = 0;
    for (const OptionRow& row : OptionRows())
        for (const OptionControl& control : row.controls)
            if (changed < 12 && std::holds_alternative<bool ConfigRecord::*>(control.field))
                Change(Rec(), control.field), ++changed;
    Rec().saved = false;
    m_frame->NoteEdits();
    wxTEST_DIALOG(m_frame->Close(), Question());
    EXPECT_TRUE(m_frame->IsShown());
}

// Undo and redo over mixed steps put the record back exactly, keystrokes in one text being one
// step; undone to the baseline it is saved, and New starts the history anew.
TEST_F(FrameTest, UndoAndRedoRestoreEachStep)
{
    std::vector<std::string> files = {FormatIni(Rec())};
    const auto step = [&](const std::function<void()>& edit)
    {
        edit();
        files.push_back(FormatIni(Rec()));
    };
    const auto direct = [&](const std::function<void()>& edit)
    { edit(), Rec().saved = false, m_frame->NoteEdits(); };
    step([&] { Use(ID_BACKUP_NETLIST, "1"); }); // the extension is typed only then
    step([&] { Use(ID_BACKUP_EXTENSION, "a"), Use(ID_BACKUP_EXTENSION, "ab"); });
    step([&] { Use(ID_VERILOG_CASE, "1"); });
    step([&] { direct([&] { Rec().library_paths = {"/a", "/b"}; }); });
    step([&]
         { Show(NODE_LIBRARIES), Use(ID_LIBRARY_PATH_LIST, "0"), Use(ID_REMOVE_LIBRARY_PATH); });
    step([&] { direct([&] { Rec().AddLibraryLine("lib", "use x;"); }); });
    step([&] { Use(ID_BACKUP_EXTENSION, "abc"); });
    for (size_t i = files.size() - 1; i-- > 0;)
    {
        Command(m_frame, wxEVT_MENU, ID_UNDO);
        EXPECT_EQ(FormatIni(Rec()), files[i]) << "undo to " << i;
    }
    EXPECT_TRUE(Rec().saved);
    EXPECT_EQ(m_frame->Tree()->GetSelection(), Node(NODE_BACKUP_NETLIST));
    for (size_t i = 1; i < files.size(); ++i)
    {
        Command(m_frame, wxEVT_MENU, ID_REDO);
        EXPECT_EQ(FormatIni(Rec()), files[i]) << "redo to " << i;
    }
    EXPECT_EQ(m_frame->Tree()->GetItemText(Node(NODE_BACKUP_EXTENSION)),
              "Backup extention: \"abc\"");
    // The keys are the program's also in a text field, which has no undo of its own.
    Focus(m_frame->FindWindow(ID_BACKUP_EXTENSION));
    Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(FormatIni(Rec()), files[files.size() - 2]);
    Press('Z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(FormatIni(Rec()), files.back());
    wxTEST_DIALOG(Command(m_frame, wxEVT_TOOL, ID_TOOL_NEW),
                  wxExpectModal<wxMessageDialog>(wxID_NO));
    Command(m_frame, wxEVT_MENU, ID_UNDO);
    EXPECT_EQ(StatusText(), "Nothing to undo");
}

// "Changed only" keeps the changed options' nodes and their parents, follows the edits, and Find
// looks only there.
TEST_F(FrameTest, ChangedOnlyShowsChangedNodes)
{
    Use(ID_FLATTEN_BUSSES, "1");
    Use(ID_CHANGED_ONLY, "1");
    EXPECT_EQ(Children(NODE_NETLIST), "Flatten busses: Yes");
    EXPECT_FALSE(Node(NODE_COMMON).IsOk());
    Use(ID_SHOW_NETLIST, "1");
    EXPECT_EQ(Children(NODE_COMMON), "Show netlist: Yes");
    Use(ID_FLATTEN_BUSSES, "0");
    EXPECT_FALSE(Node(NODE_NETLIST).IsOk());
    struct Find : wxExpectModalBase<wxTextEntryDialog, Find>
    {
        int OnInvoked(wxTextEntryDialog* dialog) const override
        {
            dialog->SetValue("Run ORVIK");
            return wxID_OK;
        }
    };
    wxTEST_DIALOG(Command(m_frame, wxEVT_MENU, ID_FIND_OPTION), Find());
    EXPECT_EQ(StatusText(), "\"Run ORVIK\" not found");
    Use(ID_CHANGED_ONLY, "0");
    EXPECT_TRUE(Node(NODE_RUN_ORVIK).IsOk());
}

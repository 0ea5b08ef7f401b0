// The ways the record reaches a file or leaves the window: the program's dialogs answered in
// order through wx's modal test hook, then the files, the status bar and the window looked at.
#include "tests/gui/gui_test.h"

#include "app/config_tool.h"
#include "config/ini_file.h"
#include "tests/ini_class.h"
#include "tests/test_files.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace
{

// The program's questions, by the names the answers give them.
const std::map<std::string, wxString> QUESTIONS = {
    {"load", "Do you want save your configuration before load the new configuration?"},
    {"close", "Do you want save your configuration before close?"},
    {"generate", "Do you want save your new configuration before netlisting?"},
    {"merge", "Another program changed options in the file that you changed too."
              "Verilog/case: \"A\" in the file, \"U\" here\n"}};

// One dialog as the program must show it over the main window, and its answer: "load:yes",
// "close:no", "generate:cancel"... to that question (caption "Save"); "open:name" or "save:name"
// to a chooser, which then holds that file of the folder, or is cancelled when no name follows;
// "find:text" to the find dialog; "warn:why" to the library editor's warning giving that reason.
struct Dialog : wxModalExpectation
{
    Dialog(const char* answer, const std::string& folder) : answer(answer), folder(folder) {}
    int Invoke(wxDialog* dialog) const override
    {
        EXPECT_NE(dynamic_cast<ConfigFrame*>(dialog->GetParent()), nullptr);
        const std::string kind = answer.substr(0, answer.find(':'));
        const std::string reply = answer.substr(kind.size() + 1);
        const bool question = QUESTIONS.count(kind);
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog); box && (question || kind == "warn"))
        {
            const wxString text =
                box->GetCaption() + ": " + box->GetMessage() + box->GetExtendedMessage();
            EXPECT_TRUE(question ? text.StartsWith("Save: " + QUESTIONS.at(kind))
                                 : text.Contains(reply))
                << text;
            return reply == "yes" ? wxID_YES : reply == "no" ? wxID_NO : wxID_CANCEL;
        }
        if (auto* find = dynamic_cast<wxTextEntryDialog*>(dialog); find && kind == "find")
        {
            find->SetValue(reply);
            return wxID_OK;
        }
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files || question)
            return wxID_NONE;
        EXPECT_EQ(files->GetWildcard(), "INI files (*.ini)|*.ini");
        files->SetPath(folder + "/" + reply);
        return reply.empty() ? wxID_CANCEL : wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "dialog answered " + answer; }

    std::string answer; // as in the table
    std::string folder;
};

// A configuration as another program may have left it: comments, a key and a group the tool does
// not carry, no final line end. Any rewrite changes its bytes.
const std::string HAND_WRITTEN = "; kept by hand\r\n[Defaults]\r\nspice=yes\r\nflat_busses=no\r\n"
                                 "unknown_key=1\r\ngenerate=no\r\n[Foreign]\r\nx=1\r\n[Verilog]\r\n"
                                 "case=L";
const std::string SECOND = "[Defaults]\nflat=yes\n[Verilog]\ncase=U\n";

// What the window holds of a record, as far as a file command may change it.
std::string Held(const ConfigRecord& record)
{
    return record.config_name + " " + record.file_path + (record.saved ? " saved\n" : "\n") +
           FormatIni(record);
}

class FileTest : public FrameTest
{
  protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        WriteFile(m_dir / "plain", "a file, not a folder"); // no file can be written into it
        WriteFile(m_dir / "first.ini", HAND_WRITTEN);
        WriteFile(m_dir / "second.ini", SECOND);
        WriteFile(m_dir / "binary.ini", std::string("[Defaults]\nspice=no\n\0\177ELF", 25));
        // As start-up loads the file; only the action's own status text shows afterwards.
        ASSERT_TRUE(m_frame->LoadConfig(m_dir / "first.ini"));
        m_frame->GetToolBar()->EnableTool(ID_TOOL_GENERATE, true);
        m_frame->SetStatusText("-");
    }
    void TearDown() override
    {
        EXPECT_EQ(ReadFile(m_dir / "second.ini"), SECOND); // opening never writes
        FrameTest::TearDown(); // a closed window is on its way out already: this deletes it
    }

    // A tool pressed as the toolkit reports a click, 0 the window's close button, or a key
    // pressed for real (`act`), and its dialogs answered in order; on a full disk, every write
    // fails half way.
    void Run(int tool, const std::vector<const char*>& answers, bool fullDisk = false,
             const std::function<void()>& act = {})
    {
        const auto full = fullDisk ? std::make_optional<FailingWrites>() : std::nullopt;
        FailingModalHook hook(__FILE__, __LINE__, __func__);
        std::deque<Dialog> dialogs; // a deque: the hook keeps pointers to them
        for (const char* answer : answers)
            hook.AddExpectation(dialogs.emplace_back(answer, m_dir.Path().string()));
        if (act)
            act();
        else if (tool)
            m_frame->GetToolBar()->OnLeftClick(tool, false);
        else
            m_frame->Close();
        hook.CheckUnmetExpectations();
    }

    ScratchFolder m_dir;
};

// The record and its file before the action.
enum : int
{
    CHANGED = 1,     // an option changed since the file was loaded
    FLAG = 2,        // Generate set the flag earlier in the record's life
    GONE = 4,        // the file was removed after loading; the path is kept
    NO_PATH = 8,     // no file: a save asks for a name
    FULL_DISK = 16,  // every write fails half way
    UNREADABLE = 32, // the record's file exists and cannot be read, by root neither
    EDITOR = 64,     // a library's line typed in the editor, not stored
    UNNAMED = 128,   // the editor's definition has no name
    FOLDER = 256     // the file was replaced by a folder after loading
};

struct Case
{
    const char* name;
    int tool; // 0: the window's close button
    int state;
    std::vector<const char*> answers; // to the dialogs, in the order they must come
    const char* status;               // "%s": the scratch folder; "-": none written
    const char* file; // the file's generate and flat_busses afterwards; nullptr: not a byte changed
    const char* holds; // the configuration the window holds afterwards; nullptr: it closed
};

class Action : public FileTest, public testing::WithParamInterface<Case>
{
};

TEST_P(Action, LeavesTheFileTheNetlisterExpectsAndLosesNoChangeUntold)
{
    const Case& c = GetParam();
    ConfigRecord& record = Rec(); // New and Open replace it: looked up again afterwards
    record.flat_busses = c.state & CHANGED, record.saved = !(c.state & CHANGED);
    record.generate = c.state & FLAG;
    if (c.state & (GONE | FOLDER))
        std::filesystem::remove(m_dir / "first.ini");
    if (c.state & FOLDER)
        std::filesystem::create_directory(m_dir / "first.ini");
    if (c.state & NO_PATH)
        record.file_path.clear();
    if (c.state & UNREADABLE)
        record.file_path = "/proc/self/mem";
    if (c.state & EDITOR)
    {
        Show(NODE_LIBRARY_DEFINITIONS);
        Use(ID_LIBRARY_NAME, c.state & UNNAMED ? "" : "Work");
        m_frame->FindCtrl<wxGrid>(ID_LIBRARY_GRID)->SetCellValue(0, 0, "USE work.all;");
    }
    const ConfigRecord before = record;
    Run(c.tool, c.answers, (c.state & FULL_DISK) != 0);

    EXPECT_EQ(StatusText(), wxString::Format(c.status, m_dir.Path().string()).utf8_string());
    // A window that closes asks to be destroyed at the next idle time.
    EXPECT_EQ(wxPendingDelete.Member(m_frame), !c.holds);
    if (c.state & FOLDER)
        EXPECT_TRUE(std::filesystem::is_directory(m_dir / "first.ini"));
    else if (!c.file) // a removed file is not made again either
        EXPECT_EQ(ReadFile(m_dir / "first.ini"), c.state & GONE ? "" : HAND_WRITTEN);
    else // edited in place: with the change, or with the file's values after No
    {
        const std::string bytes = ReadFile(m_dir / "first.ini");
        const auto file = IniClass(bytes);
        EXPECT_EQ("generate=" + file->Read("/Defaults/generate", "-") +
                      " flat_busses=" + file->Read("/Defaults/flat_busses", "-"),
                  c.file);
        EXPECT_EQ(bytes.rfind("; kept by hand\r\n[Defaults]\r\nspice=yes\r\n", 0), 0u) << bytes;
        EXPECT_TRUE(file->HasEntry("/Defaults/unknown_key") && file->HasEntry("/Foreign/x"));
        EXPECT_EQ(file->Read("/Work/line0", "-"), c.state & EDITOR ? "USE work.all;" : "-");
    }
    if (!c.holds)
        return;
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetRootItem()), c.holds);
    // A file just read holds what the record holds: nothing is unsaved. No load reads
    // `generate`. Otherwise the changes stay for another try, or a new record.
    ConfigRecord held = c.holds == std::string("first.ini") ? before : ConfigRecord();
    if (c.holds == std::string("second.ini"))
        ReadIniBytes(SECOND, held), held.generate = c.state & FLAG, held.config_name = "second.ini",
                                    held.file_path = m_dir / "second.ini";
    held.saved = held.saved || c.file || c.holds == std::string("second.ini");
    EXPECT_EQ(Held(Rec()), Held(held));
}

constexpr int NEW = ID_TOOL_NEW, OPEN = ID_TOOL_OPEN, GENERATE = ID_TOOL_GENERATE, CLOSE = 0;
const char* const SAVED = "Configuration saved";
const char* const CANCELLED = "Load configuration cancelled";
const char* const NO_FILE = "The Configuration file does not exit";
const char* const NEW_FAILS = "Configuration %s/plain/new.ini could not be saved: Not a directory";
const char* const DISK_FULL = "Configuration %s/first.ini could not be saved: File too large";
const char* const LOADED = "Configuration second.ini loaded";

// clang-format off
const Case CASES[] = {
    // New and Open set the record aside: unsaved changes go only on No or once saved.
    {"NewYes", NEW, CHANGED, {"load:yes"}, SAVED, "generate=no flat_busses=yes", "Configuration"},
    {"NewYesSaveFails", NEW, CHANGED | NO_PATH, {"load:yes", "save:plain/new.ini"}, NEW_FAILS, nullptr, "first.ini"},
    {"OpenNo", OPEN, CHANGED | FLAG, {"load:no", "open:second.ini"}, LOADED, nullptr, "second.ini"},
    {"OpenYes", OPEN, CHANGED | FLAG, {"load:yes", "open:second.ini"}, LOADED, "generate=yes flat_busses=yes", "second.ini"},
    {"OpenCancel", OPEN, CHANGED, {"load:cancel"}, CANCELLED, nullptr, "first.ini"},
    {"OpenChooserCancelled", OPEN, 0, {"open:"}, CANCELLED, nullptr, "first.ini"},
    // Bytes that are no text would read as another configuration: the one held stays.
    {"OpenNotText", OPEN, 0, {"open:binary.ini"}, "Configuration %s/binary.ini could not be read: a NUL byte on line 3", nullptr, "first.ini"},
    {"OpenMissing", OPEN, 0, {"open:missing.ini"}, "Configuration %s/missing.ini not founded", nullptr, "first.ini"},
    // Generate hands over with `generate=yes`; closing leaves the flag as it was.
    {"GenerateFlagClear", GENERATE, 0, {}, SAVED, "generate=yes flat_busses=no", nullptr},
    {"GenerateFlagSet", GENERATE, FLAG, {}, "-", nullptr, nullptr},
    {"GenerateChangedYes", GENERATE, CHANGED, {"generate:yes"}, SAVED, "generate=yes flat_busses=yes", nullptr},
    {"GenerateChangedNo", GENERATE, CHANGED, {"generate:no"}, SAVED, "generate=yes flat_busses=no", nullptr},
    {"GenerateChangedCancel", GENERATE, CHANGED, {"generate:cancel"}, "Netlisting aborted", nullptr, "first.ini"},
    // Without its file Generate only closes the window, with the close button's question.
    {"GenerateNoFileCloseNo", GENERATE, CHANGED | GONE, {"close:no"}, NO_FILE, nullptr, nullptr},
    {"GenerateNoPath", GENERATE, CHANGED | NO_PATH, {}, NO_FILE, nullptr, "first.ini"},
    // A file removed meanwhile is written anew, with what was loaded of it; one replaced by a
    // folder is refused.
    {"SaveReplacedByFolder", ID_TOOL_SAVE, CHANGED | FOLDER, {}, "Configuration %s/first.ini could not be saved: Is a directory", nullptr, "first.ini"},
    {"SaveGone", ID_TOOL_SAVE, CHANGED | GONE, {}, "Configuration saved anew: the file had been removed", "generate=no flat_busses=yes", "first.ini"},
    {"CloseUnchanged", CLOSE, FLAG, {}, "-", nullptr, nullptr},
    {"CloseChangedYes", CLOSE, CHANGED, {"close:yes"}, SAVED, "generate=no flat_busses=yes", nullptr},
    {"CloseChangedYesFlagSet", CLOSE, CHANGED | FLAG, {"close:yes"}, SAVED, "generate=yes flat_busses=yes", nullptr},
    {"CloseChangedNo", CLOSE, CHANGED, {"close:no"}, "-", nullptr, nullptr},
    // Lines left in the library editor are changes too; Yes stores them as its Save would.
    {"CloseEditorYes", CLOSE, EDITOR, {"close:yes"}, SAVED, "generate=no flat_busses=no", nullptr},
    {"CloseEditorNo", CLOSE, EDITOR, {"close:no"}, "-", nullptr, nullptr},
    {"CloseEditorUnnamedYes", CLOSE, EDITOR | UNNAMED, {"close:yes", "warn:without name can't be saved"}, "-", nullptr, "first.ini"},
    {"OpenEditorYes", OPEN, EDITOR, {"load:yes", "open:second.ini"}, LOADED, "generate=no flat_busses=no", "second.ini"},
    // Quit has no control of its own: its command reaches the frame as a tool's does, and goes
    // the close button's way.
    {"QuitChangedCancel", ID_QUIT, CHANGED, {"close:cancel"}, "-", nullptr, "first.ini"},
    // A save that did not complete keeps the window: the netlister must not go on with a file
    // that was not written, nor the user lose the changes. A name that could not be written is
    // not kept.
    {"CloseYesNameCancelled", CLOSE, CHANGED | NO_PATH, {"close:yes", "save:"}, "Save not completed", nullptr, "first.ini"},
    {"SaveAsUnwritable", ID_TOOL_SAVE_AS, CHANGED, {"save:plain/new.ini"}, NEW_FAILS, nullptr, "first.ini"},
    {"GenerateSaveFails", GENERATE, FULL_DISK, {}, DISK_FULL, nullptr, "first.ini"},
    {"GenerateYesSaveFails", GENERATE, CHANGED | FULL_DISK, {"generate:yes"}, DISK_FULL, nullptr, "first.ini"},
    {"GenerateNoUnreadable", GENERATE, CHANGED | UNREADABLE, {"generate:no"},
     "Configuration /proc/self/mem could not be read: Input/output error", nullptr, "first.ini"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, Action, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// What Save writes depends on the file alone, never on the pages shown while it was open or while
// it was read. A file that the rules correct is read as unsaved, and the status bar says what
// changed and why.
TEST_F(FileTest, SaveWritesTheSameWhicheverPagesWereShown)
{
    const struct
    {
        std::string text;
        const char* corrected;
    } files[] = {
        {ReadFile(SAMPLE), ""},
        {HAND_WRITTEN, ""},
        {"[Verilog]\nglobal_net_as_supply=yes\nsupply1=vdd\n",
         "; Use global net turned off: Supply 0 is empty"},
        {"[VHDL]\nuse_lib_section=Missing\n",
         "; Active Library cleared: no library definition is named \"Missing\""},
        {"[VHDL]\nuse_lib_section=work\n[Work]\nline0=USE work.all;\n", ""},
        {"[Defaults]\ndefault_orviktype=Q\n[Verilog]\ncase=z\nuse_define_timescale=yes", ""},
    };
    const std::string path = m_dir / "visited.ini";
    wxTreeCtrl* tree = m_frame->Tree();
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.text);
        const auto save = [&](bool visit)
        {
            WriteFile(path, file.text);
            tree->SelectItem(visit ? Node(NODE_GLOBAL_NET) : tree->GetRootItem());
            m_frame->LoadConfig(path);
            EXPECT_EQ(StatusText(), "Configuration " + path + " loaded" + file.corrected);
            EXPECT_EQ(Rec().saved, !*file.corrected);
            for (auto node = tree->GetRootItem(); visit && node.IsOk(); node = tree->GetNext(node))
                tree->SelectItem(node);
            EXPECT_EQ(Rec().saved, !*file.corrected) << "showing is no change";
            Run(ID_TOOL_SAVE, {});
            return ReadFile(path);
        };
        EXPECT_EQ(save(true), save(false));
    }
}

// Save As names the file that Save writes from then on, without asking; the configuration's name
// changes only when a file is opened.
TEST_F(FileTest, SaveAsNamesTheFileThatSaveWrites)
{
    Run(ID_TOOL_SAVE_AS, {"save:new.ini"});
    Rec().flat = true, Rec().saved = false;
    Run(ID_TOOL_SAVE, {});
    const std::string written = ReadFile(m_dir / "new.ini"); // what Save keeps, with flat=yes
    EXPECT_EQ(written.substr(0, 16) + IniClass(written)->Read("/Defaults/flat", "-") +
                  ReadFile(m_dir / "first.ini") + Rec().config_name,
              "; kept by hand\r\nyes" + HAND_WRITTEN + "first.ini");
}

// Two windows on one file: each save keeps what the other saved; a window made active again reads
// a changed file again, or, holding unsaved changes, says that it will keep them; where both
// changed one option the question lists it, and No takes the file's value.
TEST_F(FileTest, TwoWindowsOnOneFileKeepEachOthersChanges)
{
    ConfigFrame* other = OpenMainWindow();
    ASSERT_TRUE(other->LoadConfig(m_dir / "first.ini"));
    Use(ID_FLATTEN_BUSSES, "1");
    Run(ID_TOOL_SAVE, {});
    EXPECT_EQ(StatusText(), SAVED);
    other->Config().flat = true, other->Config().saved = false;
    wxActivateEvent back(wxEVT_ACTIVATE, true, other->GetId());
    other->ProcessWindowEvent(back);
    const auto said = [other] { return other->GetStatusBar()->GetStatusText(); };
    EXPECT_EQ(said(),
              "The file was changed by another program: its changes will be kept at the next save");
    ASSERT_TRUE(other->SaveConfig());
    EXPECT_EQ(said(), "Configuration saved; the changes another program made to it were kept");
    EXPECT_TRUE(other->Config().flat_busses) << "the window shows what it saved";
    const auto file = IniClass(ReadFile(m_dir / "first.ini"));
    EXPECT_EQ(file->Read("/Defaults/flat", "-") + file->Read("/Defaults/flat_busses", "-"),
              "yesyes");

    m_frame->ProcessWindowEvent(back); // no unsaved change: read again
    EXPECT_EQ(StatusText(), "The file was changed by another program: read again");
    EXPECT_TRUE(Rec().flat);

    Rec().case_ = 'U', Rec().saved = false;
    other->Config().case_ = 'A';
    ASSERT_TRUE(other->SaveConfig());
    Run(ID_TOOL_SAVE, {"merge:no"});
    EXPECT_EQ(Rec().case_, 'A');

    other->Destroy();
}

// The file tools' keys reach the same commands, from wherever the focus is. Ctrl+F, and F3 before
// any text, ask for a text; each finds the next node, wrapping round, that mentions it in its
// label, its key or its control's tooltip, in any case. A text found nowhere says so.
TEST_F(FileTest, KeysRunTheFileToolsAndFind)
{
    const struct
    {
        int modifiers, key;
        std::vector<const char*> answers;
        const char* status;
        const char* selected = nullptr;
    } keys[] = {{0, WXK_F3, {"find:NEEDLE"}, "", "/x/Needle1"},
                {0, WXK_F3, {}, "", "/x/needle2"},
                {0, WXK_F3, {}, "", "/x/Needle1"},
                {wxMOD_CONTROL, 'F', {"find:Use_Named_Port"}, "", "Connectivity: Named port"},
                {wxMOD_CONTROL, 'F', {"find:parentheses"}, "", "Flatten busses: No"},
                {wxMOD_CONTROL, 'F', {"find:zzz"}, "\"zzz\" not found", "Flatten busses: No"},
                {wxMOD_CONTROL, 'S', {}, SAVED},
                {wxMOD_CONTROL | wxMOD_SHIFT, 'S', {"save:new.ini"}, SAVED},
                {wxMOD_CONTROL, 'O', {"open:second.ini"}, LOADED},
                {wxMOD_CONTROL, 'N', {}, "-"}};
    Rec().library_paths = {"/x/Needle1", "/x/needle2"};
    m_frame->BuildOptionTree();
    Show(NODE_BACKUP_EXTENSION);
    Focus(m_frame->FindWindow(ID_BACKUP_EXTENSION));
    wxUIActionSimulator simulator;
    for (const auto& key : keys)
    {
        m_frame->SetStatusText("-");
        Run(0, key.answers, false,
            [&]
            {
                simulator.Char(key.key, key.modifiers);
                for (int i = 0; i < 20 && StatusText() == "-"; ++i)
                    wxYield();
            });
        EXPECT_EQ(StatusText(), key.status) << key.key;
        wxTreeCtrl* tree = m_frame->Tree();
        EXPECT_TRUE(!key.selected || tree->GetItemText(tree->GetSelection()) == key.selected)
            << tree->GetItemText(tree->GetSelection());
    }
    EXPECT_EQ(ReadFile(m_dir / "first.ini"), ReadFile(m_dir / "new.ini")) << "both written";
    EXPECT_EQ(Rec().file_path, "") << "New gave a new record";
}

} // namespace

// The ways the record reaches a file or leaves the window: the program's dialogs answered in
// order through wx's modal test hook, then the files, the status bar and the window looked at.
#include "tests/gui/gui_test.h"

#include "config/ini_file.h"
#include "tests/test_files.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <optional>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// One dialog as the program must show it over the main window, and its answer: "yes", "no" or
// "cancel" to a question (caption "Save", Yes, No and Cancel, no icon asked for); "open:name" or
// "save:name" to a chooser (its title, the INI wildcard, exactly the style asked for), which then
// holds that file of the folder, or is cancelled when no name follows.
struct Dialog : wxModalExpectation
{
    Dialog(const std::string& answer, const wxString& question, const std::string& folder)
        : answer(answer), question(question), folder(folder)
    {
    }
    int Invoke(wxDialog* dialog) const override
    {
        EXPECT_NE(dynamic_cast<ConfigFrame*>(dialog->GetParent()), nullptr);
        const size_t colon = answer.find(':');
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog); box && colon == std::string::npos)
        {
            EXPECT_EQ(box->GetCaption() + ": " + box->GetMessage(), "Save: " + question);
            EXPECT_EQ(box->GetMessageDialogStyle(), wxYES_NO | wxCANCEL);
            return answer == "yes" ? wxID_YES : answer == "no" ? wxID_NO : wxID_CANCEL;
        }
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files || colon == std::string::npos)
            return wxID_NONE;
        const bool open = answer[0] == 'o';
        EXPECT_EQ(files->GetMessage(),
                  open ? "Open a Configuration File" : "Save a Configuration File");
        EXPECT_EQ(files->GetWildcard(), "INI files (*.ini)|*.ini");
        EXPECT_EQ(files->GetWindowStyle(), open ? wxFD_OPEN : wxFD_SAVE);
        const std::string name = answer.substr(colon + 1);
        files->SetPath(folder + "/" + name);
        return name.empty() ? wxID_CANCEL : wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "dialog answered " + answer; }

    std::string answer; // as in the table
    wxString question;
    std::string folder;
};

// A configuration as another program may have left it: comments, a key and a group the tool does
// not carry, no final line end. Any rewrite changes its bytes.
const std::string HAND_WRITTEN = "; kept by hand\r\n[Defaults]\r\nspice=yes\r\nflat_busses=no\r\n"
                                 "unknown_key=1\r\ngenerate=no\r\n[Foreign]\r\nx=1\r\n[Verilog]\r\n"
                                 "case=L";
const std::string SECOND = "[Defaults]\nflat=yes\n[Verilog]\ncase=U\n";

class FileTest : public FrameTest
{
  protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        WriteFile(m_dir / "plain", "a file, not a folder"); // no file can be written into it
        WriteFile(m_dir / "first.ini", HAND_WRITTEN);
        WriteFile(m_dir / "second.ini", SECOND);
        fs::create_directory(m_dir / "folder.ini");
        // As start-up loads the file; only the action's own status text shows afterwards.
        ASSERT_TRUE(m_frame->LoadConfig(m_dir / "first.ini"));
        m_frame->GetToolBar()->EnableTool(ID_TOOL_GENERATE, true);
        m_frame->SetStatusText("-");
    }
    void TearDown() override
    {
        EXPECT_EQ(ReadFile(m_dir / "second.ini"), SECOND); // opening never writes
        if (Closed())
            wxTheApp->ProcessIdle(); // deletes the destroyed window
        else
            FrameTest::TearDown();
    }

    // The window asked to be destroyed: it goes at the next idle time.
    bool Closed() const { return wxPendingDelete.Member(m_frame); }
    // A value as the netlister finds it in the file; "-" when the key is not there.
    std::string InFile(const char* key) const
    {
        return ParseIni(ReadFile(m_dir / "first.ini"))
            ->Read(wxString("/Defaults/") + key, "-")
            .ToStdString();
    }
    // A tool pressed as the toolkit reports a click, 0 the window's close button, and its dialogs
    // answered in order.
    void Run(int tool, const std::vector<const char*>& answers, const char* question = "")
    {
        FailingModalHook hook(__FILE__, __LINE__, __func__);
        std::vector<Dialog> dialogs;
        for (const char* answer : answers)
            dialogs.emplace_back(answer, question, m_dir.Path().string());
        for (const Dialog& dialog : dialogs)
            hook.AddExpectation(dialog);
        if (tool)
            m_frame->GetToolBar()->OnLeftClick(tool, false);
        else
            m_frame->Close();
        hook.CheckUnmetExpectations();
    }
    // A status text; "%s" stands for the scratch folder.
    std::string Status(const char* text) const
    {
        return wxString::Format(text, m_dir.Path().string()).utf8_string();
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
    BAD_PARENT = 16, // the record's file lies in a "folder" that is a regular file
    FULL_DISK = 32,  // every write fails half way
    UNREADABLE = 64  // the record's file exists and cannot be read, by root neither
};

struct Case
{
    const char* name;
    int tool; // 0: the window's close button
    int state;
    std::vector<const char*> answers; // to the dialogs, in the order they must come
    const char* status;               // "%s": the scratch folder; "-": none written
    const char* generate;             // in the file afterwards; nullptr: not a byte changed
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
    if (c.state & GONE)
        fs::remove(m_dir / "first.ini");
    if (c.state & NO_PATH)
        record.file_path.clear();
    if (c.state & BAD_PARENT)
        record.file_path = m_dir / "plain/first.ini";
    if (c.state & UNREADABLE)
        record.file_path = "/proc/self/mem";
    if ((c.state & UNREADABLE) && access("/proc/self/mem", R_OK) != 0)
        GTEST_SKIP() << "no /proc";
    const std::string before = FormatIni(record), path = record.file_path;
    // Generate asks its own question only about a file that is there.
    const char* question =
        c.tool == ID_TOOL_GENERATE && !(c.state & (GONE | NO_PATH))
            ? "Do you want save your new configuration before netlisting?"
        : c.tool == ID_TOOL_NEW || c.tool == ID_TOOL_OPEN
            ? "Do you want save your configuration before load the new configuration?"
            : "Do you want save your configuration before close?";
    {
        std::optional<FailingWrites> full;
        if (c.state & FULL_DISK)
            full.emplace();
        Run(c.tool, c.answers, question);
    }

    EXPECT_EQ(StatusText(), Status(c.status));
    EXPECT_EQ(Closed(), !c.holds);
    if (!c.generate)
    {
        const fs::path first = m_dir / "first.ini";
        EXPECT_EQ(fs::exists(first) ? ReadFile(first) : "gone",
                  c.state & GONE ? "gone" : HAND_WRITTEN);
    }
    else // rewritten from the record: with the change, or with the file's values after No
    {
        EXPECT_EQ(InFile("generate"), c.generate);
        const bool keptChange = (c.state & CHANGED) && c.answers[0] == std::string("yes");
        EXPECT_EQ(InFile("flat_busses"), keptChange ? "yes" : "no");
        EXPECT_EQ(InFile("unknown_key"), "-");
    }
    if (!c.holds)
        return;
    const std::string holds = c.holds;
    EXPECT_EQ(Rec().config_name, holds);
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetRootItem()), holds);
    if (holds == "first.ini") // the changes stay for another try
    {
        EXPECT_EQ(FormatIni(Rec()), before);
        EXPECT_EQ(Rec().file_path, path);
        EXPECT_EQ(Rec().saved, !(c.state & CHANGED));
    }
    else if (holds == "second.ini") // a load neither sets nor clears `saved`, nor reads `generate`
    {
        EXPECT_TRUE(Rec().flat && Rec().case_ == 'U' && Rec().generate == bool(c.state & FLAG));
        EXPECT_EQ(Rec().file_path, m_dir / "second.ini");
        EXPECT_EQ(Rec().saved, !(c.state & CHANGED) || c.generate);
    }
    else
    {
        EXPECT_EQ(FormatIni(Rec()), FormatIni(ConfigRecord()));
        EXPECT_EQ(Rec().file_path + (Rec().saved ? "saved" : ""), "saved");
    }
}

constexpr int NEW = ID_TOOL_NEW, OPEN = ID_TOOL_OPEN, GENERATE = ID_TOOL_GENERATE, CLOSE = 0;
const char* const SAVED = "Configuration saved";
const char* const CANCELLED = "Load configuration cancelled";
const char* const NO_FILE = "The Configuration file does not exit";
const char* const NOT_SAVED = "Save not completed";
const char* const NEW_FAILS = "Configuration %s/plain/new.ini could not be saved: Not a directory";
const char* const DISK_FULL = "Configuration %s/first.ini could not be saved: File too large";
const char* const LOADED = "Configuration second.ini loaded";
const char* const NEW_NAME = "Configuration"; // of a new record

// clang-format off
const Case CASES[] = {
    // New and Open set the record aside: unsaved changes go only on No or once saved.
    {"NewUnchanged", NEW, 0, {}, "-", nullptr, NEW_NAME},
    {"NewNo", NEW, CHANGED, {"no"}, "-", nullptr, NEW_NAME},
    {"NewYes", NEW, CHANGED, {"yes"}, SAVED, "no", NEW_NAME},
    {"NewYesSaveFails", NEW, CHANGED | NO_PATH, {"yes", "save:plain/new.ini"}, NEW_FAILS, nullptr, "first.ini"},
    {"OpenUnchanged", OPEN, FLAG, {"open:second.ini"}, LOADED, nullptr, "second.ini"},
    {"OpenNo", OPEN, CHANGED | FLAG, {"no", "open:second.ini"}, LOADED, nullptr, "second.ini"},
    {"OpenYes", OPEN, CHANGED | FLAG, {"yes", "open:second.ini"}, LOADED, "yes", "second.ini"},
    {"OpenCancel", OPEN, CHANGED, {"cancel"}, CANCELLED, nullptr, "first.ini"},
    {"OpenChooserCancelled", OPEN, 0, {"open:"}, CANCELLED, nullptr, "first.ini"},
    {"OpenFolder", OPEN, 0, {"open:folder.ini"}, "Configuration %s/folder.ini could not be read: Is a directory", nullptr, "first.ini"},
    {"OpenMissing", OPEN, 0, {"open:missing.ini"}, "Configuration %s/missing.ini not founded", nullptr, "first.ini"},
    // Generate hands over with `generate=yes`; closing leaves the flag as it was.
    {"GenerateFlagClear", GENERATE, 0, {}, SAVED, "yes", nullptr},
    {"GenerateFlagSet", GENERATE, FLAG, {}, "-", nullptr, nullptr},
    {"GenerateChangedYes", GENERATE, CHANGED, {"yes"}, SAVED, "yes", nullptr},
    {"GenerateChangedNo", GENERATE, CHANGED, {"no"}, SAVED, "yes", nullptr},
    {"GenerateChangedCancel", GENERATE, CHANGED, {"cancel"}, "Netlisting aborted", nullptr, "first.ini"},
    {"GenerateNoFileCloseYes", GENERATE, CHANGED | GONE, {"yes"}, SAVED, "no", nullptr},
    {"GenerateNoFileCloseNo", GENERATE, CHANGED | GONE, {"no"}, NO_FILE, nullptr, nullptr},
    {"GenerateNoPath", GENERATE, CHANGED | NO_PATH, {}, NO_FILE, nullptr, "first.ini"},
    {"CloseUnchanged", CLOSE, FLAG, {}, "-", nullptr, nullptr},
    {"CloseChangedYes", CLOSE, CHANGED, {"yes"}, SAVED, "no", nullptr},
    {"CloseChangedYesFlagSet", CLOSE, CHANGED | FLAG, {"yes"}, SAVED, "yes", nullptr},
    {"CloseChangedNo", CLOSE, CHANGED, {"no"}, "-", nullptr, nullptr},
    {"CloseChangedCancel", CLOSE, CHANGED, {"cancel"}, "-", nullptr, "first.ini"},
    // Quit has no control of its own: its command reaches the frame as a tool's does.
    {"QuitChangedCancel", ID_QUIT, CHANGED, {"cancel"}, "-", nullptr, "first.ini"},
    // A save that did not complete keeps the window: the netlister must not go on with a file
    // that was not written, nor the user lose the changes.
    {"CloseYesSaveFails", CLOSE, CHANGED | BAD_PARENT, {"yes"},
     "Configuration %s/plain/first.ini could not be saved: Not a directory", nullptr, "first.ini"},
    {"CloseYesNameCancelled", CLOSE, CHANGED | NO_PATH, {"yes", "save:"}, NOT_SAVED, nullptr, "first.ini"},
    {"GenerateSaveFails", GENERATE, FULL_DISK, {}, DISK_FULL, nullptr, "first.ini"},
    {"GenerateYesSaveFails", GENERATE, CHANGED | FULL_DISK, {"yes"}, DISK_FULL, nullptr, "first.ini"},
    {"GenerateNoUnreadable", GENERATE, CHANGED | UNREADABLE, {"no"},
     "Configuration /proc/self/mem could not be read: Input/output error", nullptr, "first.ini"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, Action, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Save As names the file that Save writes from then on, without asking; a name that could not
// be written is not kept, and the configuration's name changes only when a file is opened.
TEST_F(FileTest, SaveAsNamesTheFileThatSaveWrites)
{
    Rec().flat_busses = true, Rec().saved = false;
    Run(ID_TOOL_SAVE_AS, {"save:plain/new.ini"});
    EXPECT_EQ(StatusText(), Status(NEW_FAILS));
    Run(ID_TOOL_SAVE_AS, {"save:new.ini"});
    EXPECT_EQ(StatusText(), SAVED);
    EXPECT_EQ(ReadFile(m_dir / "new.ini"), FormatIni(Rec()));
    EXPECT_EQ(ReadFile(m_dir / "first.ini"), HAND_WRITTEN);
    Rec().flat = true, Rec().saved = false;
    Run(ID_TOOL_SAVE, {});
    EXPECT_NE(ReadFile(m_dir / "new.ini").find("\nflat=yes\n"), std::string::npos);
    EXPECT_TRUE(Rec().saved);
    EXPECT_EQ(Rec().config_name, "first.ini");
}

} // namespace

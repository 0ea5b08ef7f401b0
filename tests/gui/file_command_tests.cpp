#include "tests/gui/file_frame_test.h"

#include <wx/treectrl.h>

namespace
{

const char* const SAVED = "Configuration saved";
const char* const CANCELLED = "Load configuration cancelled";
const char* const LOADED = "Configuration second.ini loaded";
const char* const SAVE_FAILS = "Configuration %s/plain/new.ini could not be saved: Not a directory";
const char* const SECOND = "[Defaults]\nflat=yes\n[Verilog]\ncase=U\n";

// New and Open set the record aside: unsaved changes go only on No or once saved.
struct AsideCase
{
    const char* name;
    int tool;
    bool changed;
    int question;       // 0: not asked
    const char* saveAs; // the save chooser, asked when the record has no file: nullptr not
                        // shown, "" cancelled, else the name chosen
    const char* open;   // the open chooser, the same way
    const char* status; // "%s": the scratch folder
};

class SetAside : public FileFrameTest, public testing::WithParamInterface<AsideCase>
{
};

// A loaded file with an unsaved change and the flag that only New clears; a status bar that
// shows only what the action writes there.
TEST_P(SetAside, DropsChangesOnlyWhenToldOrSaved)
{
    const AsideCase& c = GetParam();
    LoadAndChange(Path("first.ini"), c.changed);
    Rec().generate = true;
    const std::string before = FormatIni(Rec());
    std::filesystem::create_directory(Path("folder.ini"));
    WriteFile(Path("second.ini"), SECOND);
    m_frame->SetStatusText("-");
    if (c.saveAs)
        Rec().file_path.clear();
    std::vector<Dialog> dialogs;
    if (c.question)
        dialogs.push_back(Question(OPEN_QUESTION, c.question));
    for (const auto& [name, open] : {std::pair{c.saveAs, false}, {c.open, true}})
        if (name)
            dialogs.push_back(Chooser(open, *name ? Path(name) : ""));
    WithDialogs(dialogs, [&] { Tool(c.tool); });

    EXPECT_EQ(StatusText(), Status(c.status));
    const bool savedFirst = c.question == wxID_YES && !c.saveAs;
    EXPECT_EQ(InFile(Path("first.ini"), "flat_busses"), savedFirst ? "yes" : "no");
    std::string file = before, path = c.saveAs ? "" : Path("first.ini"), name = "first.ini";
    bool saved = !c.changed;
    if (Status(c.status) == LOADED) // a load never sets nor clears `saved`, nor reads `generate`
    {
        file = "", path = Path("second.ini"), name = "second.ini", saved = saved || savedFirst;
        EXPECT_TRUE(Rec().flat && Rec().case_ == 'U' && Rec().generate);
    }
    else if (c.tool == ID_TOOL_NEW && c.question != wxID_CANCEL && !c.saveAs)
        file = FormatIni(ConfigRecord()), path = "", name = "Configuration", saved = true;
    if (!file.empty())
    {
        EXPECT_EQ(FormatIni(Rec()), file);
    }
    EXPECT_EQ(Rec().file_path, path);
    EXPECT_EQ(Rec().config_name, name);
    EXPECT_EQ(Rec().saved, saved);
    EXPECT_EQ(m_frame->Tree()->GetItemText(m_frame->Tree()->GetRootItem()), name);
    EXPECT_EQ(ReadFile(Path("second.ini")), SECOND);
}

const AsideCase ASIDE[] = {
    {"NewUnchanged", ID_TOOL_NEW, false, 0, nullptr, nullptr, "-"},
    {"NewNo", ID_TOOL_NEW, true, wxID_NO, nullptr, nullptr, "-"},
    {"NewCancel", ID_TOOL_NEW, true, wxID_CANCEL, nullptr, nullptr, "-"},
    {"NewYes", ID_TOOL_NEW, true, wxID_YES, nullptr, nullptr, SAVED},
    {"NewYesNameCancelled", ID_TOOL_NEW, true, wxID_YES, "", nullptr, "Save not completed"},
    {"NewYesSaveFails", ID_TOOL_NEW, true, wxID_YES, "plain/new.ini", nullptr, SAVE_FAILS},
    {"OpenUnchanged", ID_TOOL_OPEN, false, 0, nullptr, "second.ini", LOADED},
    {"OpenNo", ID_TOOL_OPEN, true, wxID_NO, nullptr, "second.ini", LOADED},
    {"OpenYes", ID_TOOL_OPEN, true, wxID_YES, nullptr, "second.ini", LOADED},
    {"OpenCancel", ID_TOOL_OPEN, true, wxID_CANCEL, nullptr, nullptr, CANCELLED},
    {"OpenYesNameCancelled", ID_TOOL_OPEN, true, wxID_YES, "", nullptr, CANCELLED},
    {"OpenYesSaveFails", ID_TOOL_OPEN, true, wxID_YES, "plain/new.ini", nullptr, CANCELLED},
    {"OpenChooserCancelled", ID_TOOL_OPEN, false, 0, nullptr, "", CANCELLED},
    {"OpenFolder", ID_TOOL_OPEN, false, 0, nullptr, "folder.ini",
     "Configuration %s/folder.ini could not be read: Is a directory"},
    {"OpenMissing", ID_TOOL_OPEN, false, 0, nullptr, "missing.ini",
     "Configuration %s/missing.ini not founded"},
};

INSTANTIATE_TEST_SUITE_P(Answers, SetAside, testing::ValuesIn(ASIDE),
                         [](const auto& info) { return std::string(info.param.name); });

// Save As names the file that Save writes from then on, without asking; a name that could not
// be written is not kept.
TEST_F(FileFrameTest, SaveAsNamesTheFileThatSaveWrites)
{
    LoadAndChange(Path("first.ini"));
    WithDialogs({Chooser(false, Path("plain/new.ini"))}, [&] { Tool(ID_TOOL_SAVE_AS); });
    EXPECT_EQ(StatusText(), Status(SAVE_FAILS));
    WithDialogs({Chooser(false, Path("second.ini"))}, [&] { Tool(ID_TOOL_SAVE_AS); });
    EXPECT_EQ(StatusText(), SAVED);
    EXPECT_EQ(ReadFile(Path("second.ini")), FormatIni(Rec()));
    EXPECT_EQ(ReadFile(Path("first.ini")), HAND_WRITTEN);
    Rec().flat = true, Rec().saved = false;
    WithDialogs({}, [&] { Tool(ID_TOOL_SAVE); });
    EXPECT_EQ(InFile(Path("second.ini"), "flat"), "yes");
    EXPECT_TRUE(Rec().saved);
    EXPECT_EQ(Rec().config_name, "first.ini"); // the name changes only when a file is opened
}

} // namespace

#include "tests/gui/gui_test.h"

#include "tests/config/library_print.h"

#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace
{

// The one warning the editor may show, with the reason it must give.
struct Warning : wxExpectModalBase<wxMessageDialog, Warning>
{
    explicit Warning(const char* why) : why(why) {}
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_NE(dialog->GetMessage().Find(wxString::FromUTF8(why)), wxNOT_FOUND)
            << dialog->GetMessage().utf8_string();
        return wxID_OK;
    }
    const char* why;
};

class LibraryEditor : public FrameTest
{
  protected:
    wxGrid* Grid() const { return m_frame->FindCtrl<wxGrid>(ID_LIBRARY_GRID); }
    // The name, then the rows, "|" between them.
    std::string Editor() const
    {
        std::string out = Shown(ID_LIBRARY_NAME) + ":";
        for (int row = 0; row < Grid()->GetNumberRows(); ++row)
            out += (row ? "|" : "") + Grid()->GetCellValue(row, 0).utf8_string();
        return out;
    }
    // A cell being typed into: its editor opened, its text replaced, and left open unless
    // committed.
    void Type(int row, const char* text, bool commit = false)
    {
        Grid()->SetGridCursor(row, 0);
        Grid()->EnableCellEditControl();
        const wxGridCellEditorPtr editor(Grid()->GetCellEditor(row, 0));
        auto* control = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
        ASSERT_NE(control, nullptr);
        control->SetValue(wxString::FromUTF8(text));
        if (commit)
            Grid()->DisableCellEditControl();
    }
    // The definition in the editor saved, with the given name and rows.
    std::string Save(const char* name, std::initializer_list<const char*> rows)
    {
        Use(ID_LIBRARY_NAME, name);
        Grid()->DeleteRows(0, Grid()->GetNumberRows());
        Grid()->AppendRows(int(rows.size()));
        int row = 0;
        for (const char* text : rows)
            Grid()->SetCellValue(row++, 0, text);
        return Changes([this] { Use(ID_SAVE_LIBRARY); });
    }
};

} // namespace

// Only Save and Remove change the record: loading and editing the grid never do. Save replaces
// the lines of the name typed, skipping empty rows; a definition without lines is none. The tree
// and the active-library list follow; the editor keeps what was typed.
TEST_F(LibraryEditor, LoadsADefinitionFromTheTreeAndSavesTheRowsUnderTheNameTyped)
{
    EXPECT_EQ(Changes([this] { SelectNode("USE ieee.std_logic_1164.ALL;"); }), "");
    EXPECT_EQ(Editor(), "Generic:LIBRARY ieee;|USE ieee.std_logic_1164.ALL;|");
    const struct
    {
        int row;
        const char* text;
        const char* editor; // afterwards, one empty row last
    } edits[] = {
        {2, "USE ieee.numeric_std.ALL;",
         "Generic:LIBRARY ieee;|USE ieee.std_logic_1164.ALL;|USE ieee.numeric_std.ALL;|"},
        {1, "", "Generic:LIBRARY ieee;|USE ieee.numeric_std.ALL;|"}, // the middle row goes
        {0, "", "Generic:|USE ieee.numeric_std.ALL;|"},              // row 0 stays
        {1, "", "Generic:|"},                                        // the last line goes
    };
    for (const auto& edit : edits)
    {
        EXPECT_EQ(Changes([&] { Type(edit.row, edit.text, true); }), "");
        EXPECT_EQ(Editor(), edit.editor);
    }

    EXPECT_EQ(Save("Work", {"", "LIBRARY work;", "", "USE work.all;"}),
              "[Work]; line0=LIBRARY work;; line1=USE work.all;; +Work; +LIBRARY work;; "
              "+USE work.all;; unsaved");
    EXPECT_EQ(Editor(), "Work:|LIBRARY work;||USE work.all;");
    EXPECT_EQ(Shown(ID_ACTIVE_LIBRARY), ""); // refilled, not set
    Rec().saved = true;
    EXPECT_EQ(Save("Work", {"LIBRARY work;", "USE work.all;"}), "");
    EXPECT_EQ(Save("Generic", {"", ""}),
              "-Generic; -LIBRARY ieee;; -USE ieee.std_logic_1164.ALL;; unsaved");

    // A definition read as Latin-1 keeps its bytes where the user changed nothing; a line still
    // being typed is saved too.
    Rec().AddLibraryLine("Caf\xe9", "-- d\xe9j\xe0");
    m_frame->BuildOptionTree();
    SelectNode(wxString::FromUTF8("Caf\u00e9"));
    Type(1, "-- \u00e9t\u00e9");
    Use(ID_SAVE_LIBRARY);
    EXPECT_EQ(Lines(Rec().library_definitions), "Caf\xe9:-- d\xe9j\xe0|Caf\xe9:-- \u00e9t\u00e9|"
                                                "Work:LIBRARY work;|Work:USE work.all;|");

    // The tree shows a long name's beginning, the editor the whole name.
    const std::string longName(1000, 'L');
    Rec().AddLibraryLine(longName, "x");
    m_frame->BuildOptionTree();
    SelectNode(std::string(300, 'L') + wxString::FromUTF8("\u2026"));
    EXPECT_EQ(Editor(), longName + ":x|");
}

// A name the file could not give back as the same library is refused, and nothing changes.
TEST_F(LibraryEditor, SaveRefusesNamesTheFileCannotKeep)
{
    const std::pair<const char*, const char*> names[] = {{"", "without name can't be saved"},
                                                         {"vhdl", "names a group of options"},
                                                         {"a/b", "can't contain \"/\""},
                                                         {"GENERIC", "in other letter case"},
                                                         {".", "can't keep the name"}};
    for (const auto& [name, why] : names)
        wxTEST_DIALOG(EXPECT_EQ(Save(name, {"USE work.all;"}), "") << name, Warning(why));
    // Blanks and brackets are escaped in the file, and read back.
    EXPECT_EQ(Save(" [Work 2.0]", {"USE work.all;"}),
              "[\\ \\[Work\\ 2.0\\]]; line0=USE work.all;; + [Work 2.0]; +USE work.all;; unsaved");
}

// A typed active library is kept as typed, however often the page is shown, until a library is
// saved or removed: it is then kept only while it names a library, matched without letter case as
// the file matches group names. The choice lists each library once. Remove deletes the definition
// named, drops it as the active library, and resets the editor.
TEST_F(LibraryEditor, RemoveDeletesTheNamedDefinition)
{
    Rec().AddLibraryLine("Work", "USE work.all;");
    m_frame->BuildOptionTree();
    Show(NODE_NET_TYPE);
    Use(ID_ACTIVE_LIBRARY, "Nowhere");
    Rec().saved = true;
    EXPECT_EQ(Changes([&] { m_frame->RefreshCurrentPage(); }), "");
    EXPECT_EQ(Shown(ID_ACTIVE_LIBRARY), "Nowhere");
    EXPECT_EQ(wxJoin(m_frame->FindCtrl<wxComboBox>(ID_ACTIVE_LIBRARY)->GetStrings(), '|'),
              "Generic|Work"); // each library once
    Use(ID_LIBRARY_NAME, "Nowhere");
    EXPECT_EQ(Changes([this] { Use(ID_REMOVE_LIBRARY); }),
              "+Active Library: Undefined; -*Active Library: Nowhere; unsaved");
    EXPECT_EQ(StatusText(), "Definition removed; Active Library cleared: no library definition is "
                            "named \"Nowhere\"");
    EXPECT_EQ(Shown(ID_ACTIVE_LIBRARY), "");
    Use(ID_ACTIVE_LIBRARY, "work");
    Rec().saved = true;
    SelectNode("Work");
    Type(0, "what was being typed goes too");
    Use(ID_LIBRARY_NAME, "Generic");
    EXPECT_EQ(Changes([this] { Use(ID_REMOVE_LIBRARY); }),
              "-Generic; -LIBRARY ieee;; -USE ieee.std_logic_1164.ALL;; unsaved");
    EXPECT_EQ(StatusText() + " " + Editor(), "Definition removed :");
    EXPECT_FALSE(Grid()->IsCellEditControlShown());
    Use(ID_LIBRARY_NAME, "Nowhere");
    Rec().saved = true;
    EXPECT_EQ(Changes([this] { Use(ID_REMOVE_LIBRARY); }), "");
    Use(ID_LIBRARY_NAME, "");
    wxTEST_DIALOG(Use(ID_REMOVE_LIBRARY), Warning("without name can't be removed"));
    SelectNode("Work");
    EXPECT_EQ(Changes([this] { Use(ID_REMOVE_LIBRARY); }),
              "+Active Library: Undefined; -*Active Library: work; -Work; -USE work.all;; unsaved");
}

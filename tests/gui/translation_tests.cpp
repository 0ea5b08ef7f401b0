// A translation changes what the user reads, never what the file holds.
#include "tests/gui/gui_test.h"

#include "app/config_tool.h"
#include "tests/test_files.h"

#include <wx/combobox.h>
#include <wx/translation.h>
#include <wx/treectrl.h>

namespace
{

// An edit through a page: the control and what it is given; "#0" is the first item its list
// offers, as choosing it gives.
struct Edit
{
    int node; // selected first; 0: the page stays
    int id;
    const char* value;
};

const Edit EDITS[] = {
    {NODE_FLATTEN_BUSSES, ID_FLATTEN_BUSSES, "1"},
    {0, ID_DEFAULT_LANGUAGE, "2"},
    {NODE_BACKUP_EXTENSION, ID_BACKUP_NETLIST, "1"},
    {0, ID_BACKUP_EXTENSION, "#0"},
    {NODE_CONNECTIVITY, ID_VERILOG_CASE, "1"},
    {0, ID_VERILOG_CONNECTIVITY, "1"},
    {NODE_NET_TYPE, ID_NET_TYPE, "#0"},
    {0, ID_BUS_TYPE, "#0"},
    {0, ID_ARCHITECTURE_NAME, "#0"},
    {0, ID_CONFIGURATION_PREFIX, "#0"},
    {0, ID_ACTIVE_LIBRARY, "#0"},
    {NODE_TIMESCALE, ID_TIMESCALE_DEFINE, "1"},
};

} // namespace

// The same edits, with every marked text in brackets and without, write the same bytes.
TEST_F(FrameTest, TranslationChangesNoByteOfTheFile)
{
    const ScratchFolder dir;
    const auto editAndSave = [&](const std::string& path)
    {
        Rec().file_path = path;
        for (const Edit& edit : EDITS)
        {
            if (edit.node)
                Show(edit.node);
            const auto* combo = m_frame->FindCtrl<wxComboBox>(edit.id);
            Use(edit.id,
                edit.value == std::string("#0") ? combo->GetString(0).utf8_string() : edit.value);
        }
        EXPECT_TRUE(m_frame->SaveConfig());
        return ReadFile(path);
    };
    const std::string untranslated = editAndSave(dir / "untranslated.ini");

    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(PSEUDO_CATALOGS);
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    const struct Restore
    {
        ~Restore() { wxTranslations::Set(nullptr); }
    } restore;
    translations->SetLanguage("xx");
    ASSERT_TRUE(translations->AddCatalog("zidovade-config"));
    m_frame->Destroy();
    m_frame = OpenMainWindow();
    wxYield();
    EXPECT_EQ(editAndSave(dir / "translated.ini"), untranslated);
    EXPECT_EQ(m_frame->Tree()->GetItemText(Node(NODE_FLATTEN_BUSSES)), "[Flatten busses: [Yes]]");
    EXPECT_EQ(StatusText(), "[Configuration saved]");
}

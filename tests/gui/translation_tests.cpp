// A translation changes what the user reads, never what the file holds.
#include "tests/gui/gui_test.h"

#include "tests/test_files.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/translation.h>
#include <wx/treectrl.h>

// The same edits, with every marked text in brackets and without, write the same bytes.
TEST_F(FrameTest, TranslationChangesNoByteOfTheFile)
{
    const ScratchFolder dir;
    // Every box ticked, every radio box at its last item, every list at the first text it offers.
    const auto editAndSave = [&](const std::string& path)
    {
        Rec().file_path = path;
        for (int page = ID_PAGE_FIRST; page <= ID_PAGE_LAST; ++page)
            for (wxWindow* control : m_frame->FindWindow(page)->GetChildren())
                if (auto* combo = dynamic_cast<wxComboBox*>(control); combo && combo->GetCount())
                    Use(control->GetId(), combo->GetString(0).utf8_string());
                else if (auto* radio = dynamic_cast<wxRadioBox*>(control))
                    Use(control->GetId(), std::to_string(radio->GetCount() - 1));
                else if (dynamic_cast<wxCheckBox*>(control))
                    Use(control->GetId(), "1");
        EXPECT_TRUE(m_frame->SaveConfig());
        return ReadFile(path);
    };
    const std::string untranslated = editAndSave(dir / "untranslated.ini");

    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(PSEUDO_CATALOGS);
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLanguage("xx");
    translations->AddCatalog("zidovade-config"); // if not found, the labels below say so
    TearDown();
    SetUp();
    EXPECT_EQ(editAndSave(dir / "translated.ini"), untranslated);
    EXPECT_EQ(m_frame->Tree()->GetItemText(Node(NODE_FLATTEN_BUSSES)), "[Flatten busses: [Yes]]");
    EXPECT_EQ(StatusText(), "[Configuration saved]");
    wxTranslations::Set(nullptr); // no assertion above ends the test early
}

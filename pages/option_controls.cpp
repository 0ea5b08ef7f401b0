#include "app/config_frame.h"

#include "config/text_conv.h"
#include "options/option_tables.h"

#include <wx/checkbox.h>
#include <wx/textentry.h>

// Neither SetValue of a check box nor ChangeValue of a text raises a change event.
void ConfigFrame::LoadOptionControls(const wxWindow* page)
{
    for (const YesNoOption& option : YesNoOptions())
        if (auto* box = dynamic_cast<wxCheckBox*>(page->FindWindow(option.control)))
            box->SetValue((*m_config).*option.field);
    for (const TextOption& option : TextOptions())
        if (auto* entry = dynamic_cast<wxTextEntry*>(page->FindWindow(option.control)))
            entry->ChangeValue(ToWx(((*m_config).*option.field).value_or("")));
}

void ConfigFrame::StoreYesNo(const wxCommandEvent& event)
{
    const YesNoOption* option = YesNoOptionOfControl(event.GetId());
    if (!option)
        return;
    (*m_config).*option->field = event.IsChecked();
    m_config->saved = false;
    RefreshNodeLabel(option->node);
}

// Every keystroke lands here, with the whole text; nothing may reload the box, which would put
// the caret back at the start while the user is typing.
void ConfigFrame::StoreText(const wxCommandEvent& event)
{
    const TextOption* option = TextOptionOfControl(event.GetId());
    if (!option)
        return;
    (*m_config).*option->field = FromWx(event.GetString()); // emptied is "", not absent
    m_config->saved = false;
    RefreshNodeLabel(option->node);
}

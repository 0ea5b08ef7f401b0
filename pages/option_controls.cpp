#include "app/config_frame.h"

#include "config/text_conv.h"
#include "options/option_catalogue.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/textentry.h>

#include <type_traits>

namespace
{

// A flag's radio box lists yes first.
int RadioItem(const ConfigRecord& record, RecordField field)
{
    if (const auto* flag = std::get_if<bool ConfigRecord::*>(&field))
        return record.**flag ? 0 : 1;
    const auto* code = std::get_if<char ConfigRecord::*>(&field);
    return code ? CodesOf(field)->ItemOf(record.**code) : -1;
}

// Neither SetValue of a check box nor ChangeValue of a text raises a change event. An item of no
// choice (-1, from a letter of no row) leaves the selection as it is.
void LoadControl(wxWindow* window, const ConfigRecord& record, RecordField field)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(window))
        box->SetValue(record.*std::get<bool ConfigRecord::*>(field));
    else if (auto* radio = dynamic_cast<wxRadioBox*>(window))
    {
        if (const int item = RadioItem(record, field);
            item >= 0 && unsigned(item) < radio->GetCount())
            radio->SetSelection(item);
    }
    else if (auto* entry = dynamic_cast<wxTextEntry*>(window))
        entry->ChangeValue(ToWx(FieldText(record, field).value_or("")));
}

} // namespace

void ConfigFrame::LoadOptionControls(const wxWindow* page)
{
    for (const OptionRow& row : OptionRows())
        if (row.page == page->GetId())
            for (const OptionControl& control : row.controls)
                LoadControl(page->FindWindow(control.id), *m_config, control.field);
}

// Every keystroke of a text lands here, with the whole text; nothing may reload the box, which
// would put the caret back at the start while the user is typing.
void ConfigFrame::StoreOption(const wxCommandEvent& event)
{
    const OptionControl* control = OptionControlOf(event.GetId());
    if (!control)
        return;
    ConfigRecord& record = *m_config;
    std::visit(
        [&](auto member)
        {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Field, bool>)
                record.*member = event.GetEventType() == wxEVT_RADIOBOX ? event.GetInt() == 0
                                                                        : event.IsChecked();
            else if constexpr (std::is_same_v<Field, char>)
                record.*member = CodesOf(member)->LetterOf(event.GetInt());
            else // emptied is "", not absent
                record.*member = FromWx(event.GetString());
        },
        control->field);
    m_config->saved = false;
    RefreshNodeLabel(OptionRowOfControl(event.GetId())->node);
}

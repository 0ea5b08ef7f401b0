#pragma once

#include "app/config_frame.h"
#include "options/ids.h"
#include "options/option_catalogue.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textentry.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

// The tooltip of an option's control, as the catalogue has it; none where it has none.
inline void SetOptionTip(wxWindow* control)
{
    if (const OptionControl* option = OptionControlOf(control->GetId()); option && option->tip)
        control->SetToolTip(wxGetTranslation(option->tip));
}

// An option's check box with its text and tooltip, created clear.
inline wxCheckBox* NewCheckBox(wxWindow* parent, int id)
{
    const OptionControl* option = OptionControlOf(id);
    auto* box = new wxCheckBox(parent, id, option ? wxGetTranslation(option->text) : wxString());
    SetOptionTip(box);
    return box;
}

// A titled group of options, stretched across the page.
inline wxStaticBoxSizer* AddOptionBox(wxSizer* top, wxWindow* parent, const wxString& title)
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, title), wxVERTICAL);
    top->Add(box, 0, wxGROW | wxALL, 5);
    return box;
}

// One option per row of a vertical static box sizer. Centring vertically means nothing in a
// vertical sizer, and wx asserts on flags it ignores.
inline void AddOptionRow(wxSizer* column, wxWindow* control) { column->Add(control, 0, wxALL, 5); }

// The label beside an option's entry.
inline wxStaticText* NewOptionLabel(wxWindow* parent, int id)
{
    const OptionControl* option = OptionControlOf(id);
    return new wxStaticText(parent, ID_LABEL, option ? wxGetTranslation(option->text) : wxString());
}

// An option's radio box, its items in one column, titled by the option's text.
inline wxRadioBox* NewRadioColumn(wxWindow* parent, int id, int count, const wxString choices[])
{
    const OptionControl* option = OptionControlOf(id);
    auto* radio =
        new wxRadioBox(parent, id, option ? wxGetTranslation(option->text) : wxString(),
                       wxDefaultPosition, wxDefaultSize, count, choices, 1, wxRA_SPECIFY_COLS);
    SetOptionTip(radio);
    return radio;
}

// A titled group with a check box for each flag the catalogue lists in it, in its order.
inline wxStaticBoxSizer* AddCheckBoxGroup(wxSizer* top, wxWindow* parent, const char* title)
{
    auto* group = AddOptionBox(top, parent, wxGetTranslation(title));
    for (const OptionRow& row : OptionRows())
        if (row.page == parent->GetId() && row.box && wxStrcmp(row.box, title) == 0)
            for (const OptionControl& control : row.controls)
                AddOptionRow(group, NewCheckBox(parent, control.id));
    return group;
}

// Loaders set controls without their change events, which would run the handlers and clear
// 'saved': a text entry through ChangeValue. Controls that are not found are skipped.
inline void LoadText(const ConfigFrame& frame, int id, const wxString& text)
{
    if (auto* entry = frame.FindCtrl<wxTextEntry>(id))
        entry->ChangeValue(text);
}

inline void EnableCtrl(const ConfigFrame& frame, int id, bool enable)
{
    if (wxWindow* control = frame.FindWindow(id))
        control->Enable(enable);
}

// Re-showing the page hides it for a moment, which takes the keyboard focus from the control the
// user has just used; the focus goes back to it so that Tab and Space go on from there.
inline void RefreshPageKeepingFocus(ConfigFrame& frame)
{
    const wxWeakRef<wxWindow> focus = wxWindow::FindFocus();
    frame.RefreshCurrentPage();
    if (focus && focus->IsShownOnScreen() && wxWindow::FindFocus() != focus)
        focus->SetFocus();
}

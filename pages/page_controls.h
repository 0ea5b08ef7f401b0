#pragma once

#include "app/config_frame.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textentry.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

// A check box with its tooltip, created clear, as the option pages make them.
inline wxCheckBox* NewCheckBox(wxWindow* parent, int id, const wxString& label, const wxString& tip)
{
    auto* box = new wxCheckBox(parent, id, label);
    box->SetToolTip(tip);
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

// Loaders set controls without their change events, which would run the handlers and clear
// 'saved': a text entry through ChangeValue. Controls that are not found are skipped.
inline void LoadText(const ConfigFrame& frame, int id, const wxString& text)
{
    if (auto* entry = frame.FindCtrl<wxTextEntry>(id))
        entry->ChangeValue(text);
}

// An item of no choice (-1, from a letter of no row) leaves the selection as it is.
inline void LoadRadio(const ConfigFrame& frame, int id, int item)
{
    if (auto* radio = frame.FindCtrl<wxRadioBox>(id))
        if (item >= 0 && unsigned(item) < radio->GetCount())
            radio->SetSelection(item);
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

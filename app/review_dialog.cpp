#include "app/review_dialog.h"

#include "app/config_frame.h"
#include "options/ids.h"
#include "options/option_catalogue.h"
#include "options/record_changes.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ReviewDialog, wxDialog)
    EVT_LIST_ITEM_SELECTED(ID_CHANGE_LIST, ReviewDialog::OnSelect)
    EVT_LIST_ITEM_DESELECTED(ID_CHANGE_LIST, ReviewDialog::OnSelect)
    EVT_BUTTON(ID_REVERT_CHANGE, ReviewDialog::OnRevert)
    EVT_BUTTON(ID_GO_TO_CHANGE, ReviewDialog::OnGoTo)
wxEND_EVENT_TABLE()
// clang-format on

ReviewDialog::ReviewDialog(ConfigFrame* frame)
    : wxDialog(frame, wxID_ANY, _("Review changes"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_frame(frame)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListView(this, ID_CHANGE_LIST, wxDefaultPosition, wxSize(640, 300),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->AppendColumn(_("Option"), wxLIST_FORMAT_LEFT, 180);
    m_list->AppendColumn(_("Loaded"), wxLIST_FORMAT_LEFT, 150);
    m_list->AppendColumn(_("Now"), wxLIST_FORMAT_LEFT, 150);
    m_list->AppendColumn(_("File"), wxLIST_FORMAT_LEFT, 160);
    top->Add(m_list, 1, wxGROW | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_REVERT_CHANGE, _("Revert")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_GO_TO_CHANGE, _("Go to")), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CLOSE, _("Close")), 0, wxALL, 5);
    top->Add(buttons, 0, wxGROW);
    SetEscapeId(wxID_CLOSE);
    SetSizerAndFit(top);
    Fill();
}

void ReviewDialog::Fill()
{
    m_changes = ListChanges(m_frame->Baseline(), m_frame->Config());
    m_list->DeleteAllItems();
    for (size_t i = 0; i < m_changes.size(); ++i)
    {
        const RecordChange& change = m_changes[i];
        m_list->InsertItem(long(i), change.name);
        m_list->SetItem(long(i), 1, Shortened(change.before));
        m_list->SetItem(long(i), 2,
                        change.reason.empty() ? Shortened(change.now)
                                              : Shortened(change.now) + " (" + change.reason + ")");
        m_list->SetItem(long(i), 3, change.place);
    }
    // Whole values and keys, never narrower than their headings.
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
    {
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        const int heading = m_list->GetColumnWidth(column);
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE);
        if (m_list->GetColumnWidth(column) < heading)
            m_list->SetColumnWidth(column, heading);
    }
    if (!m_changes.empty())
        m_list->Select(0);
    EnableButtons();
}

const RecordChange* ReviewDialog::Selected() const
{
    const long row = m_list->GetFirstSelected();
    return row >= 0 && size_t(row) < m_changes.size() ? &m_changes[size_t(row)] : nullptr;
}

// A rule's correction has no revert: the rule would only apply again.
void ReviewDialog::EnableButtons()
{
    const RecordChange* change = Selected();
    FindWindow(ID_REVERT_CHANGE)->Enable(change && change->kind != RecordChange::Correction);
    FindWindow(ID_GO_TO_CHANGE)->Enable(change != nullptr);
}

void ReviewDialog::OnSelect(wxListEvent&) { EnableButtons(); }

void ReviewDialog::OnRevert(wxCommandEvent&)
{
    const RecordChange* change = Selected();
    if (!change)
        return;
    const long row = m_list->GetFirstSelected();
    m_frame->RevertListedChange(*change);
    Fill();
    if (row >= 0 && row < m_list->GetItemCount())
        m_list->Select(row);
    else if (m_list->GetItemCount() > 0)
        m_list->Select(m_list->GetItemCount() - 1);
    EnableButtons();
}

void ReviewDialog::OnGoTo(wxCommandEvent&)
{
    if (const RecordChange* change = Selected())
    {
        m_chosen = change->node;
        EndModal(wxID_OK);
    }
}

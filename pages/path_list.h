#pragma once

#include "config/config_record.h"

#include <wx/ctrlsub.h>
#include <wx/listctrl.h>

#include <vector>

// The list box of library paths: one to the program (its selection, its wxEVT_LISTBOX events)
// and to the user, but it draws only the rows in view and holds no object per row, so that
// showing thousands of paths costs about what showing a few does.
class PathList : public wxListCtrl, public wxItemContainerImmutable
{
  public:
    PathList(wxWindow* parent, wxWindowID id, const wxSize& size);

    // Shows `rows` in their order, none selected, the first at the top; `missing` tells of each
    // row whether it names nothing on this machine.
    void SetRows(const LibraryPathList& rows, std::vector<bool> missing);
    const LibraryPathList& Rows() const { return m_rows; }
    bool IsMissing(size_t row) const { return row < m_missing.size() && m_missing[row]; }

    // As a list box's, which raise no event.
    unsigned int GetCount() const override { return unsigned(m_rows.size()); }
    wxString GetString(unsigned int n) const override;
    void SetString(unsigned int n, const wxString& text) override;
    int GetSelection() const override;
    void SetSelection(int n) override;

  private:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    void OnItemSelected(wxListEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void FitColumn();

    LibraryPathList m_rows;
    std::vector<bool> m_missing;
    int m_textWidth = 0;          // of the widest row
    mutable wxItemAttr m_rowAttr; // wx asks for it through a const member
    bool m_quiet = false;
};

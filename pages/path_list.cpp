#include "pages/path_list.h"

#include "config/text_conv.h"

#include <wx/settings.h>

#include <algorithm>
#include <array>
#include <utility>

namespace
{

// What wx's own autosize leaves beside the widest text.
constexpr int TEXT_MARGIN = 10;

bool IsPrintableAscii(const std::string& row)
{
    return std::all_of(row.begin(), row.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// The width of the widest row in the window's font. Laying out each of thousands of rows costs
// far more than the list's drawing; a row of printable ASCII is estimated from the advances of
// its characters instead, and the widest by that estimate are laid out for real, which settles
// the kerning the estimate leaves out.
int WidestRow(const wxWindow& window, const LibraryPathList& rows)
{
    constexpr int REPEAT = 16; // an advance to a sixteenth of a pixel
    constexpr size_t LAID_OUT = 16;
    std::array<int, 95> advance;
    advance.fill(-1);
    std::vector<std::pair<int, size_t>> estimates;
    estimates.reserve(rows.size());
    int widest = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (!IsPrintableAscii(rows[i]))
        {
            widest = std::max(widest, window.GetTextExtent(ToWx(rows[i])).x);
            continue;
        }
        int width = 0;
        for (const char c : rows[i])
        {
            int& a = advance[size_t(c - ' ')];
            if (a < 0)
                a = window.GetTextExtent(wxString(c, REPEAT)).x;
            width += a;
        }
        estimates.emplace_back(width, i);
    }
    const size_t laidOut = std::min(LAID_OUT, estimates.size());
    std::partial_sort(estimates.begin(), estimates.begin() + long(laidOut), estimates.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < laidOut; ++i)
        widest = std::max(widest, window.GetTextExtent(ToWx(rows[estimates[i].second])).x);
    return widest;
}

} // namespace

PathList::PathList(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxListCtrl(parent, id, wxDefaultPosition, size,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SIMPLE)
{
    AppendColumn(wxString());
    // The generic list draws no theme border on GTK. A simple border takes the window's own text
    // colour, made that of GTK's list frame; the rows are given the list's text colour.
    wxWindow::SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW));
    m_rowAttr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    // The control's own events, made those of a list box: the frame's table routes the rest.
    Bind(wxEVT_LIST_ITEM_SELECTED, &PathList::OnItemSelected, this);
    Bind(wxEVT_SET_FOCUS, &PathList::OnFocus, this);
    Bind(wxEVT_SIZE, &PathList::OnSize, this);
}

void PathList::SetRows(const LibraryPathList& rows, std::vector<bool> missing)
{
    m_quiet = true;
    // As a list box refilled: no row selected, and none at the cursor that the keys move from.
    const long current = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (current >= 0)
        SetItemState(current, 0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    SetSelection(wxNOT_FOUND);
    m_rows = rows;
    m_missing = std::move(missing);
    SetItemCount(long(m_rows.size()));
    m_textWidth = WidestRow(*this, m_rows) + TEXT_MARGIN;
    FitColumn();
    Scroll(0, 0);
    Refresh();
    m_quiet = false;
}

wxString PathList::GetString(unsigned int n) const
{
    return n < m_rows.size() ? ToWx(m_rows[n]) : wxString();
}

void PathList::SetString(unsigned int n, const wxString& text)
{
    if (n >= m_rows.size())
        return;
    m_rows[n] = FromWx(text);
    RefreshItem(n);
}

int PathList::GetSelection() const
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? wxNOT_FOUND : int(row);
}

void PathList::SetSelection(int n)
{
    const bool quiet = std::exchange(m_quiet, true);
    if (n == wxNOT_FOUND)
    {
        if (const int row = GetSelection(); row != wxNOT_FOUND)
            SetItemState(row, 0, wxLIST_STATE_SELECTED);
    }
    else if (size_t(n) < m_rows.size())
    {
        const long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
        SetItemState(n, both, both);
        EnsureVisible(n);
    }
    m_quiet = quiet;
}

wxString PathList::OnGetItemText(long item, long) const
{
    return size_t(item) < m_rows.size() ? ToWx(m_rows[size_t(item)]) : wxString();
}

wxItemAttr* PathList::OnGetItemAttr(long) const { return &m_rowAttr; }

void PathList::OnItemSelected(wxListEvent& event)
{
    if (m_quiet)
        return;
    wxCommandEvent selected(wxEVT_LISTBOX, GetId());
    selected.SetEventObject(this);
    selected.SetInt(int(event.GetIndex()));
    selected.SetString(GetString(unsigned(event.GetIndex())));
    ProcessWindowEvent(selected);
}

// As GTK's list box: the keyboard focus coming in selects the row at the cursor, the first when
// there is none.
void PathList::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    // The focus is in the control's inner window, which tells its parents nothing: the help line
    // and the page's last focus follow this event.
    wxChildFocusEvent childFocus(this);
    GetParent()->HandleWindowEvent(childFocus);
    if (m_rows.empty() || GetSelection() != wxNOT_FOUND)
        return;
    const long current = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    const long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    SetItemState(current < 0 ? 0 : current, both, both);
}

void PathList::OnSize(wxSizeEvent& event)
{
    event.Skip();
    FitColumn();
}

// As wide as the widest row, to scroll sideways to it, and never narrower than the list, whose
// selected row is marked across its whole width.
void PathList::FitColumn()
{
    const int width = std::max(m_textWidth, GetClientSize().x);
    if (GetColumnWidth(0) != width)
        SetColumnWidth(0, width);
}

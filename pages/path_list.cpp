#include "pages/path_list.h"

#include <wx/listbox.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace
{

// Rows are read in place as one character a unit.
static_assert(!wxUSE_UNICODE_UTF8);

// Text widths in Pango units, from the advance of each character and the kerning of each pair
// as the list's font lays them out: within a pixel of the laid-out text, at a fraction of the
// cost of a layout per row.
class AsciiWidths
{
  public:
    explicit AsciiWidths(GtkWidget* widget)
        : m_layout(gtk_widget_create_pango_layout(widget, nullptr))
    {
        m_advance.fill(INT_MIN);
        for (auto& row : m_kerning)
            row.fill(INT_MIN);
    }
    ~AsciiWidths() { g_object_unref(m_layout); }
    AsciiWidths(const AsciiWidths&) = delete;
    AsciiWidths& operator=(const AsciiWidths&) = delete;

    // Of a text of printable ASCII alone, read in place: a copy of each of thousands of rows
    // would cost more than measuring it.
    int Of(const wxString& text)
    {
        const wxStringCharType* c = text.wx_str();
        int width = 0;
        for (size_t i = 0, n = text.length(); i < n; ++i)
        {
            width += Advance(char(c[i]));
            if (i > 0)
                width += Kerning(char(c[i - 1]), char(c[i]));
        }
        return width;
    }

  private:
    int Measure(const char* text, int length)
    {
        pango_layout_set_text(m_layout, text, length);
        int width = 0, height = 0;
        pango_layout_get_size(m_layout, &width, &height);
        return width;
    }
    int Advance(char c)
    {
        int& advance = m_advance[c - ' '];
        if (advance == INT_MIN)
            advance = Measure(&c, 1);
        return advance;
    }
    int Kerning(char a, char b)
    {
        int& kerning = m_kerning[a - ' '][b - ' '];
        if (kerning == INT_MIN)
        {
            const char pair[] = {a, b};
            kerning = Measure(pair, 2) - Advance(a) - Advance(b);
        }
        return kerning;
    }

    PangoLayout* m_layout;
    std::array<int, 95> m_advance;
    std::array<std::array<int, 95>, 95> m_kerning;
};

bool IsPrintableAscii(const wxString& text)
{
    const wxStringCharType* c = text.wx_str();
    return std::all_of(c, c + text.length(),
                       [](wxStringCharType ch) { return ch >= ' ' && ch <= '~'; });
}

// The width GTK's grow-only column takes for the rows: the widest cell and the separator.
// The few widest by the estimate are laid out for real, which settles the common case exactly.
int ColumnWidth(GtkTreeView* view, GtkCellRenderer* cell, const wxArrayString& rows)
{
    AsciiWidths widths(GTK_WIDGET(view));
    std::vector<std::pair<int, size_t>> estimates;
    estimates.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        estimates.emplace_back(widths.Of(rows[i]), i);
    const size_t laidOut = std::min<size_t>(16, estimates.size());
    std::partial_sort(estimates.begin(), estimates.begin() + laidOut, estimates.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });

    int xpad = 0, ypad = 0, separator = 0;
    gtk_cell_renderer_get_padding(cell, &xpad, &ypad);
    gtk_widget_style_get(GTK_WIDGET(view), "horizontal-separator", &separator, nullptr);
    int widest = laidOut ? PANGO_PIXELS_CEIL(estimates.front().first) + 2 * xpad : 0;
    for (size_t i = 0; i < laidOut; ++i)
    {
        g_object_set(cell, "text", rows[estimates[i].second].utf8_str().data(), nullptr);
        int minimum = 0, natural = 0;
        gtk_cell_renderer_get_preferred_width(cell, GTK_WIDGET(view), &minimum, &natural);
        widest = std::max(widest, natural);
    }
    return widest + separator;
}

// Rows of one height and a column of the width GTK would reach; false when a row could be of
// another height (other scripts, marks, emoji): GTK then measures as it always did.
bool FixRowSizes(wxListBox* list, const wxArrayString& rows)
{
    GtkTreeView* view = list->m_treeview;
    GtkTreeViewColumn* column = view ? gtk_tree_view_get_column(view, 0) : nullptr;
    GList* cells = column ? gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column)) : nullptr;
    GtkCellRenderer* cell = cells ? GTK_CELL_RENDERER(cells->data) : nullptr;
    g_list_free(cells);
    if (!cell)
        return false;
    if (!std::all_of(rows.begin(), rows.end(), IsPrintableAscii))
    {
        gtk_tree_view_set_fixed_height_mode(view, FALSE);
        gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_GROW_ONLY);
        return false;
    }
    // Grow-only, as GTK's own column: a shorter list keeps the width a longer one had.
    const int width =
        std::max(ColumnWidth(view, cell, rows), gtk_tree_view_column_get_width(column));
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, width);
    gtk_tree_view_set_fixed_height_mode(view, TRUE);
    return true;
}

} // namespace

void FillPathList(wxListBox* list, const wxArrayString& rows)
{
    FixRowSizes(list, rows);
    // Out of its view while it is refilled: the view would otherwise follow each row that goes
    // and comes, a signal and a resize queued for every one of thousands.
    GtkTreeView* view = list->m_treeview;
    GtkTreeModel* model = view ? gtk_tree_view_get_model(view) : nullptr;
    if (model)
    {
        g_object_ref(model);
        gtk_tree_view_set_model(view, nullptr);
    }
    list->Set(rows);
    if (model)
    {
        gtk_tree_view_set_model(view, model);
        g_object_unref(model);
    }
}

#else

void FillPathList(wxListBox* list, const wxArrayString& rows) { list->Set(rows); }

#endif

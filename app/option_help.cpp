// The help line under the page host: what the option at hand does, its default and its place in
// the file.
#include "app/config_frame.h"

#include "options/ids.h"
#include "options/option_catalogue.h"
#include "tree/option_tree.h"

#include <wx/generic/stattextg.h>
#include <wx/treectrl.h>

// Drawn by wx: a GTK label that changes lays the whole window out again. Two lines high whatever
// it says, so that the page above never moves.
wxWindow* ConfigFrame::NewHelpLine(wxWindow* parent)
{
    auto* line = new wxGenericStaticText(parent, ID_HELP_LINE, wxEmptyString, wxDefaultPosition,
                                         wxDefaultSize, wxST_NO_AUTORESIZE);
    line->SetMinSize(wxSize(-1, 2 * line->GetCharHeight() + 2));
    return line;
}

void ConfigFrame::ShowOptionHelp(int control)
{
    const OptionRow* row = OptionRowOfControl(control);
    // A language, a path or a library line tells of the option it is part of.
    if (const wxTreeCtrl* tree = Tree())
        for (wxTreeItemId node = tree->GetSelection(); !row && node.IsOk();
             node = tree->GetItemParent(node))
            if (const OptionItemData* data = NodeData(tree, node))
                row = OptionRowOfNode(data->pageId);
    const wxString help = row ? row->Help() : wxString();
    if (help == m_help)
        return;
    m_help = help;
    m_helpWidth = -1;
    WrapOptionHelp();
}

void ConfigFrame::WrapOptionHelp()
{
    auto* line = FindCtrl<wxGenericStaticText>(ID_HELP_LINE);
    if (!line || line->GetClientSize().x == m_helpWidth)
        return;
    m_helpWidth = line->GetClientSize().x;
    line->SetLabel(m_help);
    line->Wrap(m_helpWidth);
}

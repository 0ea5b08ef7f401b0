// The editor of the VHDL library definitions: one definition at a time, its name in a field and
// its lines in a one-column grid. Only Save and Remove change the record.
#include "app/config_frame.h"

#include "app/page_layout.h"
#include "config/ini_file.h"
#include "config/option_rules.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/recguard.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

// The bytes the record holds for a shown text: those of the candidate the user sees as that text,
// so that a name or line read as Latin-1 is not saved anew as UTF-8.
template <class Texts> std::string StoredText(const wxString& shown, const Texts& candidates)
{
    for (const std::string& candidate : candidates)
        if (ToWx(candidate) == shown)
            return candidate;
    return FromWx(shown);
}

std::vector<std::string> LinesOf(const LibraryDefinitionList& definitions, const std::string& name)
{
    std::vector<std::string> lines;
    for (const LibraryLine& entry : definitions)
        if (entry.name == name)
            lines.push_back(entry.line);
    return lines;
}

std::vector<std::string> NamesOf(const LibraryDefinitionList& definitions)
{
    std::vector<std::string> names;
    ForEachLibrary(definitions,
                   [&](const std::string& name, auto, auto) { names.push_back(name); });
    return names;
}

void Warn(wxWindow* parent, const wxString& why)
{
    wxMessageDialog(parent, why, _("VHDL Library Definition"), wxOK | wxICON_EXCLAMATION)
        .ShowModal();
}

wxString Refusal(const ConfigRecord& record, LibraryNameFault fault, const std::string& stored,
                 const wxString& name)
{
    switch (fault)
    {
    case LibraryNameFault::Reserved:
        return wxString::Format(_("\"%s\" names a group of options in the configuration file: a "
                                  "VHDL library definition can't be saved under it."),
                                name);
    case LibraryNameFault::Slash:
        return _("A VHDL library definition name can't contain \"/\".");
    case LibraryNameFault::CaseTwin:
        return wxString::Format(_("Another VHDL library definition has the name \"%s\" in other "
                                  "letter case: the configuration file can't tell them apart."),
                                ToWx(*LibraryNamed(record, stored)));
    case LibraryNameFault::NotKept:
        return wxString::Format(
            _("The configuration file can't keep the name \"%s\": it would read back as another."),
            name);
    case LibraryNameFault::None:
        break;
    }
    return wxString();
}

} // namespace

wxSizer* ConfigFrame::BuildLibraryDefinitionsPage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxFlexGridSizer(1, 0, 1);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);

    auto* definition = new wxStaticBoxSizer(
        new wxStaticBox(parent, wxID_ANY, _("Library Definition")), wxVERTICAL);
    auto* inner = new wxFlexGridSizer(1, 0, 0);
    inner->AddGrowableCol(0);
    inner->AddGrowableRow(3);
    inner->Add(new wxStaticText(parent, ID_LABEL, _("Name")), 0, wxALIGN_CENTER_VERTICAL, 5);
    auto* name =
        new wxTextCtrl(parent, ID_LIBRARY_NAME, wxEmptyString, wxDefaultPosition, wxSize(120, -1));
    name->SetToolTip(_("Define a new <Library definition name>"));
    inner->Add(name, 0, wxALL, 5);
    inner->Add(20, 10, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    inner->Add(new wxStaticText(parent, ID_LABEL, _("Description")), 0, wxGROW, 5);
    auto* grid =
        new wxGrid(parent, ID_LIBRARY_GRID, wxDefaultPosition, wxSize(200, 160), wxWANTS_CHARS);
    grid->CreateGrid(1, 1, wxGrid::wxGridSelectRows);
    grid->SetToolTip(_("Library definition"));
    grid->GetGridWindow()->SetToolTip(
        _("Library definition"));             // the cells are a window of their own
    grid->SetTabBehaviour(wxGrid::Tab_Leave); // one column: Tab goes on to the buttons
    inner->Add(grid, 0, wxGROW | wxALL, 5);
    definition->Add(inner, 0, wxGROW | wxALL, 5);
    top->Add(definition, 0, wxGROW | wxALL, 5);

    auto* management = new wxStaticBoxSizer(
        new wxStaticBox(parent, wxID_ANY, _("Library Management")), wxHORIZONTAL);
    management->Add(new wxButton(parent, ID_SAVE_LIBRARY, _("Save")), 0, wxALIGN_CENTER | wxALL, 5);
    management->Add(new wxButton(parent, ID_REMOVE_LIBRARY, _("Remove")), 0, wxALIGN_CENTER | wxALL,
                    5);
    top->Add(management, 0, wxGROW | wxALL, 5);

    return InstallPageSizer(parent, top, callFit, setSizer);
}

void ConfigFrame::ResetLibraryEditor()
{
    LoadText(*this, ID_LIBRARY_NAME, wxString());
    auto* grid = FindCtrl<wxGrid>(ID_LIBRARY_GRID);
    if (!grid)
        return;
    grid->SetRowLabelSize(0);
    grid->SetColLabelSize(0);
    grid->SetColSize(0, grid->GetSize().x - 5);
    grid->HideCellEditControl(); // what was being typed belongs to the definition that goes
    grid->DeleteRows(0, grid->GetNumberRows());
    grid->AppendRows(1);
}

// The definition of the selected library node, or of the library of the selected line node.
void ConfigFrame::LoadLibraryDefinitionsPage(int pageId)
{
    ResetLibraryEditor();
    wxTreeCtrl* tree = Tree();
    auto* grid = FindCtrl<wxGrid>(ID_LIBRARY_GRID);
    if (pageId != NODE_LIBRARY_ENTRY || !tree || !grid || !tree->GetSelection().IsOk())
        return;
    wxTreeItemId node = tree->GetSelection();
    if (!tree->ItemHasChildren(node))
        node = tree->GetItemParent(node);
    // The library by its place among them: the tree cuts a long name short.
    size_t index = 0;
    wxTreeItemIdValue cookie;
    const wxTreeItemId libraries = tree->GetItemParent(node);
    for (wxTreeItemId other = tree->GetFirstChild(libraries, cookie); other.IsOk() && other != node;
         other = tree->GetNextChild(libraries, cookie))
        ++index;
    const std::vector<std::string> names = NamesOf(m_config->library_definitions);
    if (index >= names.size())
        return;
    const std::string& name = names[index];
    LoadText(*this, ID_LIBRARY_NAME, ToWx(name));
    const std::vector<std::string> lines = LinesOf(m_config->library_definitions, name);
    grid->InsertRows(0, int(lines.size()));
    for (size_t row = 0; row < lines.size(); ++row)
        grid->SetCellValue(int(row), 0, ToWx(lines[row]));
}

// Removing rows here, while the grid finishes the edit, is safe in wx 3.2; the guard keeps the
// rows that this changes from starting it again.
void ConfigFrame::OnLibraryCellChange(wxGridEvent&)
{
    static wxRecursionGuardFlag running;
    const wxRecursionGuard guard(running);
    auto* grid = FindCtrl<wxGrid>(ID_LIBRARY_GRID);
    if (guard.IsInside() || !grid)
        return;
    for (int row = grid->GetNumberRows() - 1; row >= 1; --row)
        if (grid->GetCellValue(row, 0).empty())
            grid->DeleteRows(row);
    grid->AppendRows(1);
}

std::optional<ConfigFrame::LibraryEdit> ConfigFrame::EditedLibrary()
{
    auto* field = FindCtrl<wxTextCtrl>(ID_LIBRARY_NAME);
    auto* grid = FindCtrl<wxGrid>(ID_LIBRARY_GRID);
    if (!field || !grid)
        return std::nullopt;
    LibraryEdit edit;
    edit.shown = field->GetValue();
    edit.name = StoredText(edit.shown, NamesOf(m_config->library_definitions));
    grid->SaveEditControlValue(); // a line still being typed counts too
    const std::vector<std::string> oldLines = LinesOf(m_config->library_definitions, edit.name);
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        if (const wxString line = grid->GetCellValue(row, 0); !line.empty())
            edit.lines.push_back(StoredText(line, oldLines));
    return edit;
}

bool ConfigFrame::LibraryEditPending()
{
    const std::optional<LibraryEdit> edit = EditedLibrary();
    if (!edit)
        return false;
    if (edit->shown.empty())
        return !edit->lines.empty(); // the editor's Save would refuse them
    return edit->lines != LinesOf(m_config->library_definitions, edit->name);
}

bool ConfigFrame::StoreLibraryEdit()
{
    const std::optional<LibraryEdit> edit = EditedLibrary();
    if (!edit)
        return true;
    const LibraryNameFault fault = CheckLibraryName(*m_config, edit->name);
    if (edit->shown.empty() || fault != LibraryNameFault::None)
    {
        Warn(this, edit->shown.empty() ? _("A VHDL library definition without name can't be saved.")
                                       : Refusal(*m_config, fault, edit->name, edit->shown));
        return false;
    }
    if (edit->lines != LinesOf(m_config->library_definitions, edit->name))
    {
        m_config->RemoveLibrary(edit->name);
        for (const std::string& line : edit->lines)
            m_config->AddLibraryLine(edit->name, line);
        m_config->saved = false;
    }
    RefillNode(&ConfigFrame::FillLibraryDefinitionNodes, NODE_LIBRARY_DEFINITIONS);
    ApplyRulesAfterEdit();
    FillActiveLibraryChoice();
    NoteEdits(); // also when stored on the way to a save, outside any event
    return true;
}

void ConfigFrame::OnSaveLibraryDefinition(wxCommandEvent&) { StoreLibraryEdit(); }

void ConfigFrame::OnRemoveLibraryDefinition(wxCommandEvent&)
{
    auto* field = FindCtrl<wxTextCtrl>(ID_LIBRARY_NAME);
    if (!field)
        return;
    const wxString shown = field->GetValue();
    if (shown.empty())
    {
        Warn(this, _("A VHDL library definition without name can't be removed."));
        return;
    }
    const size_t before = m_config->library_definitions.size();
    m_config->RemoveLibrary(StoredText(shown, NamesOf(m_config->library_definitions)));
    if (m_config->library_definitions.size() != before)
        m_config->saved = false;
    wxString status = _("Definition removed");
    if (const wxString corrected = ApplyOptionRules(); !corrected.empty())
        status << "; " << corrected;
    SetStatusText(status, 0);
    RefillNode(&ConfigFrame::FillLibraryDefinitionNodes, NODE_LIBRARY_DEFINITIONS);
    // Shown for its own node, the page is reset, also when that node was selected already.
    if (wxTreeCtrl* tree = Tree())
        if (const wxTreeItemId node = NodeOf(NODE_LIBRARY_DEFINITIONS); node.IsOk())
        {
            tree->SelectItem(node);
            RefreshCurrentPage();
        }
    FillActiveLibraryChoice();
}

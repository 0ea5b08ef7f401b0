#include "app/config_frame.h"

#include "app/file_chooser.h"
#include "app/page_layout.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "pages/page_controls.h"
#include "pages/path_list.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/generic/stattextg.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <filesystem>

namespace
{

// Entries are compared as the list box shows them (ToWx): a path read from a Latin-1 file and
// the same path chosen now differ in bytes but are one entry to the user.
const std::string* FindShownPath(const LibraryPathList& paths, const wxString& shown)
{
    const auto it = std::find_if(paths.begin(), paths.end(),
                                 [&shown](const std::string& path) { return ToWx(path) == shown; });
    return it == paths.end() ? nullptr : &*it;
}

void AddChosenPath(ConfigRecord& config, const wxString& chosen)
{
    const std::string path = WxToPath(chosen);
    if (path.empty() || FindShownPath(config.library_paths, ToWx(path))) // empty names nothing
        return;
    config.AddLibraryPath(path);
}

// Whether the path names something here; one that cannot be looked at is not called missing.
bool Exists(const std::string& path)
{
    std::error_code unknown;
    return std::filesystem::exists(path, unknown) || unknown;
}

// Which paths this machine does not have. The paths of a design kit share folders, and each
// folder found missing answers for the paths that follow under it without asking the file system
// again; so does a folder that is there but lacks the path before.
std::vector<bool> MissingPaths(const LibraryPathList& paths)
{
    std::string gone = "\n", present = "\n"; // no path lies under a newline
    const auto under = [](const std::string& path, const std::string& folder)
    {
        return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
               path[folder.size()] == '/';
    };
    std::vector<bool> missing;
    missing.reserve(paths.size());
    for (const std::string& path : paths)
    {
        if (under(path, gone))
        {
            missing.push_back(true);
            continue;
        }
        missing.push_back(!Exists(path));
        const size_t last = path.rfind('/');
        if (!missing.back() || last == std::string::npos || last == 0 ||
            path.compare(0, last, present) == 0)
            continue;
        for (size_t slash = path.find('/', 1); slash <= last; slash = path.find('/', slash + 1))
            if (!Exists(path.substr(0, slash)))
            {
                gone = path.substr(0, slash);
                break;
            }
        if (!under(path, gone))
            present = path.substr(0, last);
    }
    return missing;
}

} // namespace

wxSizer* ConfigFrame::BuildPatternPage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxFlexGridSizer(1, 0, 0);
    top->AddGrowableCol(0);
    // The list takes the height there is. At the window's first size GTK's taller buttons leave
    // less than the list's 160 pixels, and a list of fixed height pushes "Remove" off the page.
    top->AddGrowableRow(1);

    AddCheckBoxGroup(top, parent, wxTRANSLATE("Pattern Options"));

    auto* libraries = AddOptionBox(top, parent, _("Process Libraries Path / File"));
    auto* list = new PathList(parent, ID_LIBRARY_PATH_LIST, wxSize(80, 160));
    list->SetMinSize(wxSize(80, 80));
    libraries->Add(list, 1, wxGROW | wxALL, 5);
    // Drawn by wx, at a fixed size: a GTK label that changes lays the whole window out again.
    libraries->Add(new wxGenericStaticText(parent, ID_MISSING_PATHS, " ", wxDefaultPosition,
                                           wxDefaultSize, wxST_NO_AUTORESIZE),
                   0, wxGROW | wxLEFT | wxRIGHT, 5);

    auto* buttons = new wxFlexGridSizer(2, 0, 0);
    buttons->AddGrowableCol(0);
    buttons->AddGrowableRow(0);
    libraries->Add(buttons, 0, wxALL, 5);
    buttons->Add(new wxButton(parent, ID_ADD_LIBRARY_PATH, _("Add Path")), 0, wxGROW | wxALL, 5);
    buttons->Add(new wxButton(parent, ID_ADD_LIBRARY_FILE, _("Add File")), 0,
                 wxALIGN_CENTER | wxALL, 5);
    buttons->Add(new wxButton(parent, ID_REMOVE_LIBRARY_PATH, _("Remove")), 0,
                 wxALIGN_CENTER | wxALL, 5);
    buttons->AddStretchSpacer();
    auto* up = new wxButton(parent, ID_MOVE_PATH_UP, _("Move up"));
    up->SetToolTip(_("Search the selected path before the one above it (Alt+Up)"));
    buttons->Add(up, 0, wxGROW | wxALL, 5);
    auto* down = new wxButton(parent, ID_MOVE_PATH_DOWN, _("Move down"));
    down->SetToolTip(_("Search the selected path after the one below it (Alt+Down)"));
    buttons->Add(down, 0, wxGROW | wxALL, 5);

    return InstallPageSizer(parent, top, callFit, setSizer);
}

void ConfigFrame::LoadPatternPage()
{
    auto* list = FindCtrl<PathList>(ID_LIBRARY_PATH_LIST);
    if (!list)
        return;
    list->UnsetToolTip(); // nothing is selected
    const LibraryPathList& paths = m_config->library_paths;
    // The page is shown again far more often than the paths change: a list that holds them
    // already is left as a refill would leave it, with no row selected and the first at the top.
    if (paths == list->Rows())
    {
        list->SetSelection(wxNOT_FOUND);
        list->Scroll(0, 0);
        return;
    }
    std::vector<bool> missingPaths = MissingPaths(paths);
    const size_t missing = size_t(std::count(missingPaths.begin(), missingPaths.end(), true));
    list->SetRows(paths, std::move(missingPaths));
    if (auto* line = FindCtrl<wxGenericStaticText>(ID_MISSING_PATHS))
        line->SetLabel(
            missing ? wxString::Format(wxPLURAL("%zu path does not exist on this machine",
                                                "%zu paths do not exist on this machine", missing),
                                       missing)
                    : " "); // a blank keeps the line's height
}

void ConfigFrame::OnAddGlobalDirective(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnAddDcSources(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnLibraryPathSelected(wxCommandEvent& event)
{
    SetStatusText(event.GetString(), 0);
    // The status text shows the path alone; the list tells whether it is missing.
    auto* list = FindCtrl<PathList>(ID_LIBRARY_PATH_LIST);
    if (!list)
        return;
    if (list->IsMissing(size_t(list->GetSelection()))) // none: past every row
        list->SetToolTip(
            wxString::Format(_("%s does not exist on this machine"), event.GetString()));
    else
        list->UnsetToolTip();
}

void ConfigFrame::OnAddLibraryPath(wxCommandEvent&)
{
    const size_t before = m_config->library_paths.size();
    wxDirDialog dialog(this, _("Add a library path"), wxEmptyString, 0);
    if (dialog.ShowModal() == wxID_OK)
        AddChosenPath(*m_config, dialog.GetPath());
    PathListEdited(m_config->library_paths.size() != before);
}

void ConfigFrame::OnAddLibraryFile(wxCommandEvent&)
{
    const size_t before = m_config->library_paths.size();
    wxFileDialog dialog(this, _("Add a library file"), wxEmptyString, wxEmptyString,
                        _("All files (*.*)") + "|*.*", wxFD_OPEN);
    if (dialog.ShowModal() == wxID_OK)
        AddChosenPath(*m_config, ChosenPath(dialog));
    PathListEdited(m_config->library_paths.size() != before);
}

void ConfigFrame::OnRemoveLibraryPath(wxCommandEvent&)
{
    const size_t before = m_config->library_paths.size();
    if (auto* list = FindCtrl<PathList>(ID_LIBRARY_PATH_LIST))
    {
        const wxString selected = list->GetStringSelection();
        if (!selected.empty())
            if (const std::string* path = FindShownPath(m_config->library_paths, selected))
                m_config->RemoveLibraryPath(std::string(*path)); // a copy: the entry goes away
    }
    PathListEdited(m_config->library_paths.size() != before);
}

void ConfigFrame::OnMoveLibraryPath(wxCommandEvent& event)
{
    auto* list = FindCtrl<PathList>(ID_LIBRARY_PATH_LIST);
    LibraryPathList& paths = m_config->library_paths;
    const int from = list ? list->GetSelection() : wxNOT_FOUND;
    const int to = from + (event.GetId() == ID_MOVE_PATH_UP ? -1 : 1);
    if (from == wxNOT_FOUND || to < 0 || to >= int(paths.size()))
        return; // nothing moved, nothing changed
    std::swap(paths[size_t(from)], paths[size_t(to)]);
    PathListEdited(true);
    list->SetSelection(to);
}

bool ConfigFrame::MovePathByKey(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (event.GetModifiers() != wxMOD_ALT || (key != WXK_UP && key != WXK_DOWN) ||
        wxWindow::FindFocus() != FindWindow(ID_LIBRARY_PATH_LIST))
        return false;
    wxCommandEvent move(wxEVT_BUTTON, key == WXK_UP ? ID_MOVE_PATH_UP : ID_MOVE_PATH_DOWN);
    OnMoveLibraryPath(move);
    return true;
}

// A cancelled choice or a press that found nothing to do changes nothing, `saved` included; an
// add or a removal that did something changed the list's length.
void ConfigFrame::PathListEdited(bool changed)
{
    if (!changed)
        return;
    RefreshPageKeepingFocus(*this);
    m_config->saved = false;
    RefillNode(&ConfigFrame::FillLibraryPathNodes, NODE_LIBRARIES);
}

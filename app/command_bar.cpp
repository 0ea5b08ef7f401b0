// The command bar: the only source of the eight commands, there is no menu; the file tools and
// find have their keys, beside the pane key.
#include "app/config_frame.h"

#include "options/ids.h"
#include "resources/images.h"

#include <wx/accel.h>
#include <wx/toolbar.h>

#include <iterator>

void ConfigFrame::CreateCommandBar()
{
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxNO_BORDER, wxID_ANY);
    bar->SetToolBitmapSize(wxSize(24, 24));
    BuildCommandBar(bar);
    // The file tools' usual keys and find's, as there is no menu to carry them: the same
    // commands reach the same handlers. F6 is the usual key between the panes of a window, either
    // way.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'N', ID_TOOL_NEW},
        {wxACCEL_CTRL, 'O', ID_TOOL_OPEN},
        {wxACCEL_CTRL, 'S', ID_TOOL_SAVE},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'S', ID_TOOL_SAVE_AS},
        {wxACCEL_CTRL, 'D', ID_TOOL_REVIEW},
        {wxACCEL_CTRL, 'Z', ID_UNDO},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', ID_REDO},
        {wxACCEL_CTRL, 'Y', ID_REDO},
        {wxACCEL_CTRL, 'F', ID_FIND_OPTION},
        {wxACCEL_NORMAL, WXK_F3, ID_FIND_NEXT},
        {wxACCEL_NORMAL, WXK_F6, ID_SWITCH_PANE},
        {wxACCEL_SHIFT, WXK_F6, ID_SWITCH_PANE},
    };
    SetAcceleratorTable(wxAcceleratorTable(int(std::size(keys)), keys));
}

void ConfigFrame::BuildCommandBar(wxToolBar* toolBar)
{
    // GTK takes margins only before the first tool.
    toolBar->SetMargins(1, 1);
    // The tool tip and the status bar text are the same; the greyed picture is the toolkit's.
    const auto addTool = [toolBar](int id, int image, const wxString& help)
    {
        toolBar->AddTool(id, wxEmptyString, CommandBarBitmap(image), wxBitmapBundle(),
                         wxITEM_NORMAL, help, help);
    };
    addTool(ID_TOOL_NEW, 0, _("Create a new configuration file"));
    addTool(ID_TOOL_OPEN, 1, _("Open a configuration file"));
    addTool(ID_TOOL_SAVE, 2, _("Save the configuration file"));
    addTool(ID_TOOL_SAVE_AS, 3, _("Save the options in a new configuration file"));
    addTool(ID_TOOL_REVIEW, 7, _("Review the changes since the file was read"));
    toolBar->AddSeparator();
    addTool(ID_TOOL_EXPAND, 4, _("Expand a selected node"));
    addTool(ID_TOOL_COLLAPSE, 5, _("Collapse a selected node"));
    toolBar->AddSeparator();
    addTool(ID_TOOL_GENERATE, 6, _("Generate the netlist"));
    // Enabled by start-up only when the netlister passed a file.
    toolBar->EnableTool(ID_TOOL_GENERATE, false);
    toolBar->Realize();
}

#include "app/config_tool.h"

#include "app/config_frame.h"
#include "app/layout.h"
#include "config/text_conv.h"
#include "options/ids.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{

constexpr int FIRST_SASH = 180;
const wxSize FIRST_SIZE(520, 450);

// The tree pane as wide as its widest option label, at most half the screen, and the window
// wider by as much, so that the pages keep their width.
void FitOptionLabels(ConfigFrame* frame, wxSplitterWindow* splitter)
{
    const wxTreeCtrl* tree = frame->Tree();
    if (!tree)
        return;
    const int margin = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, tree);
    const int display = wxDisplay::GetFromWindow(frame);
    const int half =
        wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea().width / 2;
    const int wanted = std::min(frame->OptionLabelsEnd() + std::max(margin, 0), half);
    if (wanted <= FIRST_SASH)
        return;
    frame->SetSize(frame->GetSize() + wxSize(wanted - FIRST_SASH, 0));
    splitter->SetSashPosition(wanted, true);
}

} // namespace

ConfigFrame* OpenMainWindow(bool rememberLayout, const std::function<void(ConfigFrame&)>& load)
{
    auto* frame = new ConfigFrame(nullptr, wxID_ANY, _("ZIDOVADE Configuration Tool"),
                                  wxPoint(20, 20), FIRST_SIZE);
    auto* splitter = frame->FindCtrl<wxSplitterWindow>(ID_SPLITTER);
    if (splitter)
        splitter->SetSashPosition(FIRST_SASH, true);
    // A remembered window is as the user left it; its pages are built when first shown.
    const bool remembered = rememberLayout && RestoreLayout(frame, FIRST_SIZE, FIRST_SASH);
    // Before showing: the first paint shows the file, and the labels measured are its.
    if (load)
        load(*frame);
    if (!remembered)
    {
        frame->BuildAllPages();
        frame->GrowToShowPages();
        if (rememberLayout && splitter)
            FitOptionLabels(frame, splitter);
    }
    frame->Show(true);
    return frame;
}

bool ConfigTool::OnInit()
{
    // No base OnInit: it would parse the command line and refuse unexpected arguments, while the
    // netlister passes one path and anything after it is ignored.
    OpenMainWindow(true,
                   [](ConfigFrame& frame)
                   {
                       if (!s_pathArgument)
                           return;
                       frame.LoadConfig(PathToWx(*s_pathArgument));
                       if (wxWindow* welcome = frame.FindWindow(ID_PAGE_WELCOME))
                           welcome->Show();
                       if (wxToolBar* bar = frame.GetToolBar())
                           bar->EnableTool(ID_TOOL_GENERATE, true);
                   });
    return true;
}

std::vector<char*> ConfigTool::TakePathArgument(int argc, char** argv)
{
    std::vector<char*> toolkitArgs(argv, argv + argc);
    // "--" ends the options, so that a file named like one can be edited.
    const int taken = argc > 1 && std::string(argv[1]) == "--" ? 2 : 1;
    if (argc > taken)
    {
        s_pathArgument = argv[taken];
        toolkitArgs.erase(toolkitArgs.begin() + 1, toolkitArgs.begin() + 1 + taken);
    }
    toolkitArgs.push_back(nullptr);
    return toolkitArgs;
}

// After the toolkit has destroyed what windows were left, which saved their layout.
ConfigTool::~ConfigTool() { SaveLayoutFile(); }

int ConfigTool::OnExit()
{
    wxApp::OnExit();
    // The netlister reads the outcome from the file alone.
    return 0;
}

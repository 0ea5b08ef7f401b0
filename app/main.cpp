#include "app/config_tool.h"
#include "config/command_line.h"

#include <wx/init.h>

#include <iostream>

wxIMPLEMENT_APP_NO_MAIN(ConfigTool);

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (IsCommand(args))
    {
        // Scripts run where there is no display: the commands need wxBase alone.
        wxApp::SetInstance(new wxAppConsole);
        const wxInitializer wx;
        return RunCommand(args, std::cout, std::cerr).value_or(0);
    }

    std::vector<char*> toolkitArgs = ConfigTool::TakePathArgument(argc, argv);
    int toolkitCount = int(toolkitArgs.size()) - 1;
    // The netlister reads the outcome from the file alone: the status is 0 even when the toolkit
    // cannot start (no display).
    wxEntry(toolkitCount, toolkitArgs.data());
    return 0;
}

#include "app/config_tool.h"

wxIMPLEMENT_APP_NO_MAIN(ConfigTool);

int main(int argc, char** argv)
{
    std::vector<char*> toolkitArgs = ConfigTool::TakePathArgument(argc, argv);
    int toolkitCount = int(toolkitArgs.size()) - 1;
    // The netlister reads the outcome from the file alone: the status is 0 even when the toolkit
    // cannot start (no display).
    wxEntry(toolkitCount, toolkitArgs.data());
    return 0;
}

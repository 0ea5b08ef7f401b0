#include "app/config_tool.h"

#include <vector>

wxIMPLEMENT_APP_NO_MAIN(ConfigTool);

int main(int argc, char** argv)
{
    // A file name is bytes, and wx would drop one that the locale cannot decode: the path is
    // taken as it is, and the toolkit sees the other arguments only.
    std::vector<char*> toolkitArgs(argv, argv + argc);
    if (argc > 1)
    {
        ConfigTool::SetPathArgument(argv[1]);
        toolkitArgs.erase(toolkitArgs.begin() + 1);
    }
    int toolkitCount = int(toolkitArgs.size());
    toolkitArgs.push_back(nullptr);
    // The netlister reads the outcome from the file alone: the status is 0 even when the toolkit
    // cannot start (no display).
    wxEntry(toolkitCount, toolkitArgs.data());
    return 0;
}

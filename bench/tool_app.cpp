// The program as the netlister starts it (its own OnInit on the path given), gone once idle.
// A second argument "pattern" also selects the Pattern page first, as a user's click would.
#include "app/config_frame.h"
#include "app/config_tool.h"
#include "bench/exit_when_idle.h"
#include "options/ids.h"

#include <wx/treectrl.h>

namespace
{

class PatternShown : public ConfigTool
{
  public:
    bool OnInit() override
    {
        if (!ConfigTool::OnInit())
            return false;
        if (argc > 1 && argv[1] == "pattern")
            if (auto* frame = dynamic_cast<ConfigFrame*>(GetTopWindow()))
                if (wxTreeCtrl* tree = frame->Tree())
                {
                    const wxTreeItemId libraries =
                        ConfigFrame::FindNodeByPageId(tree, NODE_LIBRARIES, tree->GetRootItem());
                    if (libraries.IsOk())
                        tree->SelectItem(tree->GetItemParent(libraries));
                }
        return true;
    }
};

using BenchApp = ExitWhenIdle<PatternShown>;

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    std::vector<char*> toolkitArgs = ConfigTool::TakePathArgument(argc, argv);
    int toolkitCount = int(toolkitArgs.size()) - 1;
    wxEntry(toolkitCount, toolkitArgs.data());
    return 0;
}

#pragma once

#include <wx/app.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ConfigFrame;

// Builds the main window as start-up shows it: sash at 180, wide enough for every page. With
// rememberLayout, the layout of the user's last run comes back (app/layout.h); at the first
// start the tree is also made wide enough for its option labels. `load` fills the window
// before it is shown.
ConfigFrame* OpenMainWindow(bool rememberLayout = false,
                            const std::function<void(ConfigFrame&)>& load = {});

class ConfigTool : public wxApp
{
  public:
    ~ConfigTool() override;
    bool OnInit() override;
    int OnExit() override;

    // Keeps the configuration path of the command line as it is: a file name is bytes, and wx
    // would drop one that the locale cannot decode. Gives the arguments left for the toolkit,
    // ending in a null pointer.
    static std::vector<char*> TakePathArgument(int argc, char** argv);

  private:
    static inline std::optional<std::string> s_pathArgument;
};

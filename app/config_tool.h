#pragma once

#include <wx/app.h>

#include <optional>
#include <string>
#include <vector>

class ConfigFrame;

// Builds the main window as start-up shows it: sash at 180, wide enough for every page.
ConfigFrame* OpenMainWindow();

class ConfigTool : public wxApp
{
  public:
    bool OnInit() override;
    int OnExit() override;

    // Keeps the configuration path of the command line as it is: a file name is bytes, and wx
    // would drop one that the locale cannot decode. Gives the arguments left for the toolkit,
    // ending in a null pointer.
    static std::vector<char*> TakePathArgument(int argc, char** argv);

  private:
    static inline std::optional<std::string> s_pathArgument;
};

#pragma once

#include <wx/app.h>

#include <optional>
#include <string>

class ConfigFrame;

// Builds the main window as start-up shows it: sash at 180, wide enough for every page.
ConfigFrame* OpenMainWindow();

class ConfigTool : public wxApp
{
  public:
    bool OnInit() override;
    int OnExit() override;

    // The configuration file named on the command line, as the bytes of its name.
    static void SetPathArgument(const std::string& path) { s_pathArgument = path; }

  private:
    static inline std::optional<std::string> s_pathArgument;
};

#include "app/layout.h"

#include "app/config_frame.h"
#include "options/ids.h"

#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/persist.h>
#include <wx/persist/splitter.h>
#include <wx/persist/toplevel.h>
#include <wx/splitter.h>

#include <algorithm>
#include <memory>

namespace
{

// wx would keep the layout in ~/.zidovade-config, or in the configuration object of the
// application, which a later change could point at the edited file.
class LayoutManager : public wxPersistenceManager
{
  public:
    wxConfigBase* GetConfig() const override
    {
        if (!m_file)
        {
            const wxLogNull quiet; // a damaged layout is taken for none, with no message
            const wxString path = LayoutFilePath();
            m_file = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path,
                                                    wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
            m_file->DisableAutoSave(); // written by Save alone, never as the process ends
        }
        return m_file.get();
    }

    // The file as it is now: another run may have written it since.
    void Reload() { m_file.reset(); }

    void Save()
    {
        if (!m_file)
            return;
        // A layout that cannot be saved is not worth a message as the program ends.
        const wxLogNull quiet;
        wxFileName::Mkdir(wxFileName(LayoutFilePath()).GetPath(), wxS_DIR_DEFAULT,
                          wxPATH_MKDIR_FULL);
        m_file->Flush();
    }

  private:
    mutable std::unique_ptr<wxFileConfig> m_file;
};

LayoutManager& Manager()
{
    static LayoutManager manager;
    static const bool installed = (wxPersistenceManager::Set(manager), true);
    (void)installed;
    return manager;
}

// A window larger than its screen is made to fit it, and one off every screen is brought back
// onto the one it is nearest to or else the first.
void KeepOnScreen(wxWindow* window)
{
    const int found = wxDisplay::GetFromWindow(window);
    const wxRect area = wxDisplay(found == wxNOT_FOUND ? 0u : unsigned(found)).GetClientArea();
    wxRect rect = window->GetRect();
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.x = std::clamp(rect.x, area.x, area.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, area.y, area.GetBottom() + 1 - rect.height);
    if (rect != window->GetRect())
        window->SetSize(rect);
}

} // namespace

wxString LayoutFilePath()
{
    wxString folder;
    if (!wxGetEnv("XDG_CONFIG_HOME", &folder) || !wxIsAbsolutePath(folder))
        folder = wxFileName::GetHomeDir() + "/.config";
    return folder + "/zidovade-config/layout.ini";
}

bool RestoreLayout(ConfigFrame* frame, const wxSize& minimum, int minimumSash)
{
    LayoutManager& manager = Manager();
    manager.Reload();
    const bool placed = manager.RegisterAndRestore(frame);
    if (auto* splitter = frame->FindCtrl<wxSplitterWindow>(ID_SPLITTER))
        if (manager.RegisterAndRestore(splitter) && splitter->GetSashPosition() < minimumSash)
            splitter->SetSashPosition(minimumSash, true);
    if (placed)
    {
        if (!frame->IsMaximized())
        {
            wxSize size = frame->GetSize();
            size.IncTo(minimum);
            frame->SetSize(size);
        }
        KeepOnScreen(frame);
    }
    return placed;
}

void SaveLayoutFile() { Manager().Save(); }

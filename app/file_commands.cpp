// New, Open, load by path, Save and Save As: the record's way to and from the file.
#include "app/config_frame.h"

#include "app/file_chooser.h"
#include "config/atomic_file.h"
#include "config/ini_file.h"
#include "config/option_rules.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "options/record_changes.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace
{

// The pattern is the file system's, not a text to translate.
wxString IniWildcard() { return _("INI files (*.ini)") + "|*.ini"; }

} // namespace

wxString ChosenPath(const wxFileDialog& dialog)
{
    const wxString path = dialog.GetPath();
    if (!path.empty() || dialog.GetFilename().empty())
        return path;
    return wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
}

bool ConfigFrame::LoadConfig(const wxString& path, const wxString& shownName)
{
    const wxFileName name(path);
    if (!name.Exists())
    {
        SetStatusText(wxString::Format(_("Configuration %s not founded"), ShownPath(path)));
        return false;
    }
    // Read first: a file that cannot be read, or is no text of this format, leaves the record, its
    // path and the tree as they were, instead of turning every option into its missing-key value.
    std::string bytes;
    wxString reason;
    if (ReadFileBytes(path, bytes, reason))
        reason = ReadIniBytes(bytes, *m_config);
    if (!reason.empty())
    {
        SetStatusText(
            wxString::Format(_("Configuration %s could not be read: %s"), ShownPath(path), reason));
        return false;
    }
    m_loaded = FileSnapshot{true, WxToPath(name.GetFullPath()), std::move(bytes), *m_config};
    m_config->file_path = WxToPath(name.GetFullPath());
    m_config->config_name = WxToPath(name.GetFullName());
    // The record now holds what the file holds, unless a rule had to correct it.
    m_config->saved = true;
    const wxString corrected = ApplyOptionRules();
    RestartHistory();
    ResetLibraryEditor();
    RefreshCurrentPage();
    BuildOptionTree();
    wxString status = wxString::Format(_("Configuration %s loaded"),
                                       shownName.empty() ? ShownPath(path) : shownName);
    if (!corrected.empty())
        status << "; " << corrected;
    SetStatusText(status);
    return true;
}

wxString ConfigFrame::ApplyOptionRules()
{
    const std::vector<RuleCorrection> corrections = ApplyRules(*m_config);
    if (corrections.empty())
        return {};
    m_config->saved = false;
    RefreshNodeLabel(NODE_GLOBAL_NET);
    RefreshNodeLabel(NODE_ACTIVE_LIBRARY);
    ShowGlobalNetBox();
    FillActiveLibraryChoice();
    return Describe(corrections);
}

void ConfigFrame::ApplyRulesAfterEdit()
{
    if (const wxString corrected = ApplyOptionRules(); !corrected.empty())
        SetStatusText(corrected);
}

bool ConfigFrame::SaveConfig()
{
    const std::string previousPath = m_config->file_path;
    if (m_config->file_path.empty())
    {
        wxFileDialog dialog(this, _("Save a Configuration File"), "", "", IniWildcard(), wxFD_SAVE);
        const wxString chosen = dialog.ShowModal() == wxID_OK ? ChosenPath(dialog) : wxString();
        if (chosen.empty())
        {
            SetStatusText(_("Save not completed"));
            return false;
        }
        m_config->file_path = WxToPath(chosen);
    }

    const wxString path = PathToWx(m_config->file_path);
    const size_t changed = ListChanges(m_loaded.record, *m_config).size();
    const SaveOutcome outcome = SaveConfigFile(path, *m_config, m_loaded,
                                               [this](const std::vector<OptionConflict>& conflicts)
                                               { return AskAboutConflicts(conflicts); });
    if (!outcome.written)
    {
        // A name that could not be written is not kept: the next Save asks again.
        m_config->file_path = previousPath;
        SetStatusText(outcome.cancelled
                          ? _("Save cancelled")
                          : wxString::Format(_("Configuration %s could not be saved: %s"),
                                             ShownPath(path), outcome.reason));
        return false;
    }
    m_config->saved = true;
    SetStatusText(
        wxString::Format(wxPLURAL("%zu option changed", "%zu options changed", changed), changed),
        1);
    m_committed = *m_config; // what another program changed is no step of the user's
    m_listsAsBaseline = true;
    m_changeNoticed.clear();
    if (outcome.merged)
    {
        // The record now holds the other program's changes too.
        ResetLibraryEditor();
        RefreshCurrentPage();
        BuildOptionTree();
        wxString status =
            _("Configuration saved; the changes another program made to it were kept");
        if (!outcome.corrected.empty())
            status << "; " << outcome.corrected;
        SetStatusText(status);
    }
    else
        SetStatusText(outcome.recreated ? _("Configuration saved anew: the file had been removed")
                                        : _("Configuration saved"));
    return true;
}

ConflictAnswer ConfigFrame::AskAboutConflicts(const std::vector<OptionConflict>& conflicts)
{
    wxString list;
    for (const OptionConflict& conflict : conflicts)
        list += wxString::Format(_("%s: \"%s\" in the file, \"%s\" here"), ToWx(conflict.name),
                                 ToWx(conflict.disk), ToWx(conflict.mine)) +
                "\n";
    wxMessageDialog question(this,
                             _("Another program changed options in the file that you changed too."),
                             _("Save"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
    question.SetExtendedMessage(list);
    question.SetYesNoCancelLabels(_("Keep my values"), _("Take the file's values"), wxID_CANCEL);
    switch (question.ShowModal())
    {
    case wxID_YES:
        return ConflictAnswer::KeepMine;
    case wxID_NO:
        return ConflictAnswer::TakeDisk;
    default:
        return ConflictAnswer::Cancel;
    }
}

void ConfigFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive() || !m_loaded.known || m_loaded.path != m_config->file_path)
        return;
    const wxString path = PathToWx(m_loaded.path);
    std::string bytes;
    wxString reason;
    if (!ReadFileBytes(path, bytes, reason) || bytes == m_loaded.bytes || bytes == m_changeNoticed)
        return;
    if (m_config->saved)
    {
        if (LoadConfig(path))
            SetStatusText(_("The file was changed by another program: read again"));
        return;
    }
    m_changeNoticed = bytes;
    SetStatusText(
        _("The file was changed by another program: its changes will be kept at the next save"));
}

bool ConfigFrame::SaveConfigAs()
{
    wxFileDialog dialog(this, _("Save a Configuration File"), "", "", IniWildcard(), wxFD_SAVE);
    const wxString chosen = dialog.ShowModal() == wxID_OK ? ChosenPath(dialog) : wxString();
    if (chosen.empty())
        return false;
    const std::string previousPath = m_config->file_path;
    m_config->file_path = WxToPath(chosen);
    if (SaveConfig())
        return true;
    m_config->file_path = previousPath;
    return false;
}

// Before the record is replaced: unsaved changes are dropped only on No, or once a save has
// kept them.
bool ConfigFrame::MaySetConfigAside()
{
    if (!HasUnsavedChanges())
        return true;
    wxMessageDialog question(
        this, _("Do you want save your configuration before load the new configuration?"),
        _("Save"), wxYES_NO | wxCANCEL);
    question.SetExtendedMessage(ChangeSummary(ListChanges(m_loaded.record, *m_config)));
    const int answer = question.ShowModal();
    return answer == wxID_NO || (answer == wxID_YES && SaveWithLibraryEdit());
}

bool ConfigFrame::HasUnsavedChanges() { return !m_config->saved || LibraryEditPending(); }

bool ConfigFrame::SaveWithLibraryEdit()
{
    return (!LibraryEditPending() || StoreLibraryEdit()) && SaveConfig();
}

void ConfigFrame::OnNewConfig(wxCommandEvent&)
{
    if (!MaySetConfigAside())
        return;
    m_config = std::make_unique<ConfigRecord>();
    ApplyOptionRules();
    m_loaded = FileSnapshot();
    RestartHistory();
    ResetLibraryEditor();
    RefreshCurrentPage();
    BuildOptionTree();
}

void ConfigFrame::OnOpenConfig(wxCommandEvent&)
{
    if (!MaySetConfigAside())
    {
        SetStatusText(_("Load configuration cancelled"));
        return;
    }
    wxFileDialog dialog(this, _("Open a Configuration File"), "", "", IniWildcard(), wxFD_OPEN);
    const wxString chosen = dialog.ShowModal() == wxID_OK ? ChosenPath(dialog) : wxString();
    if (chosen.empty())
    {
        SetStatusText(_("Load configuration cancelled"));
        return;
    }
    // Loading by path fills the record, the page and the tree alike; Open names the file only.
    LoadConfig(chosen, ShownPath(wxFileName(chosen).GetFullName()));
}

void ConfigFrame::OnSaveConfig(wxCommandEvent&) { SaveConfig(); }

void ConfigFrame::OnSaveConfigAs(wxCommandEvent&) { SaveConfigAs(); }

#pragma once

#include <wx/dialog.h>

#include <vector>

class ConfigFrame;
class wxListEvent;
class wxListView;
struct RecordChange;

// The changes since the file was read, one row each: the option, its value as loaded and now,
// and where the file holds it. Revert puts the selected one back; Go to ends the dialog with its
// node.
class ReviewDialog : public wxDialog
{
  public:
    explicit ReviewDialog(ConfigFrame* frame);
    // The node Go to chose; 0 when the dialog was closed.
    int ChosenNode() const { return m_chosen; }

  private:
    void Fill();
    const RecordChange* Selected() const;
    void EnableButtons();
    void OnSelect(wxListEvent& event);
    void OnRevert(wxCommandEvent& event);
    void OnGoTo(wxCommandEvent& event);

    ConfigFrame* m_frame;
    wxListView* m_list;
    std::vector<RecordChange> m_changes;
    int m_chosen = 0;

    wxDECLARE_EVENT_TABLE();
};

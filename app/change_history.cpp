// What the user changed since the file was read: the unsaved mark follows the record back to the
// baseline, and each edit is a step that undo and redo go over.
#include "app/config_frame.h"

#include "app/review_dialog.h"
#include "options/ids.h"
#include "options/option_catalogue.h"
#include "options/record_changes.h"

#include <wx/cmdproc.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

namespace
{

// One edit as the record took it; its first Do is the edit itself, already made.
class RecordStep : public wxCommand
{
  public:
    RecordStep(ConfigFrame& frame, RecordDelta delta)
        : wxCommand(true), m_frame(frame), m_delta(std::move(delta))
    {
    }
    bool Do() override
    {
        if (m_done)
            m_frame.TakeStep(m_delta, true);
        m_done = true;
        return true;
    }
    bool Undo() override
    {
        m_frame.TakeStep(m_delta, false);
        return true;
    }
    RecordDelta& Delta() { return m_delta; }

  private:
    ConfigFrame& m_frame;
    RecordDelta m_delta;
    bool m_done = false;
};

bool IsText(RecordField field)
{
    return std::holds_alternative<std::string ConfigRecord::*>(field) ||
           std::holds_alternative<std::optional<std::string> ConfigRecord::*>(field);
}

// The field of a delta that changed one text and nothing else.
const RecordField* OnlyText(const RecordDelta& delta)
{
    return delta.fields.size() == 1 && !delta.pathsAfter && !delta.librariesAfter &&
                   IsText(delta.fields.front().field)
               ? &delta.fields.front().field
               : nullptr;
}

} // namespace

bool ConfigFrame::ProcessEvent(wxEvent& event)
{
    // A focus that moves ends the run of keystrokes that makes one step.
    if (event.GetEventType() == wxEVT_CHILD_FOCUS)
        m_typing = false;
    ++m_eventDepth;
    const bool handled = wxFrame::ProcessEvent(event);
    --m_eventDepth;
    // Every edit is a command or a key reaching the frame's table: noted once it has run.
    // Only the buttons of the path list and the library editor change the lists, and keys while
    // one of their controls has the focus (Alt+Up moves a path); selecting a path does not.
    const bool key = event.GetEventType() == wxEVT_CHAR_HOOK;
    if (m_eventDepth == 0 && m_config && !IsBeingDeleted() && (event.IsCommandEvent() || key))
    {
        const wxWindow* focus = key ? wxWindow::FindFocus() : nullptr;
        const OptionRow* row = OptionRowOfControl(focus ? focus->GetId() : event.GetId());
        NoteEdits((key || event.GetEventType() == wxEVT_BUTTON) && row &&
                  row->file != OptionFile::Keys);
    }
    return handled;
}

void ConfigFrame::RestartHistory()
{
    if (!m_history)
        m_history = std::make_unique<wxCommandProcessor>();
    m_history->ClearCommands();
    m_committed = *m_config;
    m_typing = false;
    m_listsAsBaseline = SameListsAsBaseline();
    ForgetSaveCount();
}

// What the last save changed is no news once the record changes again.
void ConfigFrame::ForgetSaveCount()
{
    if (wxStatusBar* bar = GetStatusBar(); bar && !bar->GetStatusText(1).empty())
        SetStatusText(wxString(), 1);
}

bool ConfigFrame::SameListsAsBaseline() const
{
    return m_loaded.record.library_paths == m_config->library_paths &&
           m_loaded.record.library_definitions == m_config->library_definitions;
}

bool ConfigFrame::SameAsBaseline() const
{
    return m_listsAsBaseline && SameOptions(m_loaded.record, *m_config, false);
}

void ConfigFrame::NoteEdits(bool lists)
{
    RecordDelta delta = DeltaOf(m_committed, *m_config, lists);
    if (delta.pathsAfter || delta.librariesAfter)
        m_listsAsBaseline = SameListsAsBaseline();
    if (!delta.empty())
    {
        ForgetSaveCount();
        ApplyDelta(m_committed, delta, true);
        auto* last = dynamic_cast<RecordStep*>(m_history->GetCurrentCommand());
        const RecordField* text = OnlyText(delta);
        const bool atEnd = m_history->GetCommands().GetLast() &&
                           m_history->GetCommands().GetLast()->GetData() == last;
        if (m_typing && text && last && atEnd && OnlyText(last->Delta()) &&
            *OnlyText(last->Delta()) == *text)
            last->Delta().fields.front().after = std::move(delta.fields.front().after);
        else
            m_history->Submit(new RecordStep(*this, std::move(delta)));
        m_typing = text != nullptr;
        FilterAfterEdit();
    }
    // The edit cleared `saved` itself; what holds the baseline's options again is saved.
    if (!m_config->saved && SameAsBaseline())
        m_config->saved = true;
}

void ConfigFrame::TakeStep(const RecordDelta& delta, bool forward)
{
    ApplyDelta(*m_config, delta, forward);
    ApplyDelta(m_committed, delta, forward);
    m_typing = false;
    if (delta.pathsAfter || delta.librariesAfter)
        m_listsAsBaseline = SameListsAsBaseline();
    m_config->saved = SameAsBaseline();
    ShowChanged(delta);
    FilterAfterEdit();
    SelectChanged(NodeOfDelta(delta), true);
}

void ConfigFrame::ShowChanged(const RecordDelta& delta)
{
    for (const FieldEdit& edit : delta.fields)
        if (const OptionRow* row = OptionRowOfField(edit.field))
        {
            RefreshNodeLabel(row->node);
            RefillChildren(row->node);
            RefillChildren(row->parent);
        }
    ShowGlobalNetBox();
    if (delta.pathsAfter)
        RefillNode(&ConfigFrame::FillLibraryPathNodes, NODE_LIBRARIES);
    if (delta.librariesAfter)
    {
        RefillNode(&ConfigFrame::FillLibraryDefinitionNodes, NODE_LIBRARY_DEFINITIONS);
        ResetLibraryEditor();
    }
    FillActiveLibraryChoice();
    RefreshCurrentPage();
}

void ConfigFrame::SelectChanged(int node, bool focus)
{
    wxTreeCtrl* tree = Tree();
    const OptionRow* row = OptionRowOfNode(node);
    if (!tree || !row)
        return;
    // A node the tree hides for now (a value whose flag is off) is edited on its parent's page.
    wxTreeItemId item = NodeOf(node);
    if (!item.IsOk())
        item = NodeOf(row->parent);
    if (!item.IsOk())
        return;
    tree->EnsureVisible(item);
    if (tree->GetSelection() != item)
        tree->SelectItem(item);
    else
        RefreshCurrentPage();
    if (!focus)
        return;
    const int control = !row->controls.empty() ? row->controls.front().id
                        : !row->others.empty() ? row->others.front()
                                               : 0;
    if (wxWindow* window = control ? FindWindow(control) : nullptr; window && window->IsShown())
        window->SetFocus();
}

void ConfigFrame::OnUndo(wxCommandEvent&)
{
    if (!m_history->CanUndo())
        SetStatusText(_("Nothing to undo"));
    else
        m_history->Undo();
}

void ConfigFrame::OnRedo(wxCommandEvent&)
{
    if (!m_history->CanRedo())
        SetStatusText(_("Nothing to redo"));
    else
        m_history->Redo();
}

bool ConfigFrame::RevertListedChange(const RecordChange& change)
{
    if (!RevertChange(*m_config, m_loaded.record, change))
        return false;
    ApplyRulesAfterEdit();
    ShowChanged(DeltaOf(m_committed, *m_config));
    SelectChanged(change.node, false);
    NoteEdits();
    return true;
}

void ConfigFrame::OnReviewChanges(wxCommandEvent&)
{
    if (SameOptions(m_loaded.record, *m_config))
    {
        SetStatusText(_("Nothing changed since the file was read"));
        return;
    }
    ReviewDialog dialog(this);
    if (dialog.ShowModal() == wxID_OK)
        SelectChanged(dialog.ChosenNode(), true);
}

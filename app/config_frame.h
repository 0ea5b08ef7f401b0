#pragma once

#include "config/config_record.h"
#include "config/file_sync.h"
#include "tree/selection_keeper.h"

#include <wx/frame.h>
#include <wx/treebase.h>
#include <wx/weakref.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class wxActivateEvent;
class wxChildFocusEvent;
class wxCommandProcessor;
class wxCloseEvent;
class wxFlexGridSizer;
class wxGridEvent;
class wxKeyEvent;
class wxSizer;
class wxToolBar;
class wxTreeCtrl;
class wxTreeEvent;
struct RecordChange;
struct RecordDelta;

// The main window. Every handler of the program is one of its members; they are defined
// where their subject lives (app/, tree/, pages/).
class ConfigFrame : public wxFrame
{
  public:
    ConfigFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style = wxDEFAULT_FRAME_STYLE);
    ~ConfigFrame() override;

    // Controls are looked up each time, never kept; nullptr means "skip the control".
    template <class T> T* FindCtrl(int id) const { return dynamic_cast<T*>(FindWindow(id)); }
    wxTreeCtrl* Tree() const;
    // Fills a page panel with its controls unless it has them: pages are built when first shown,
    // as nothing of them is seen before.
    void BuildPage(wxWindow* page);
    void BuildAllPages();
    // Widens (or heightens) the window where a built page would not fit in the page host.
    void GrowToShowPages();

    const ConfigRecord& Config() const { return *m_config; }
    ConfigRecord& Config() { return *m_config; }

    // File operations, used by start-up, Generate and close.
    // The status text names the file by its path, or by `shownName` when given.
    bool LoadConfig(const wxString& path, const wxString& shownName = wxString());
    bool SaveConfig();
    bool SaveConfigAs();

    // The option tree, a view of the record.
    void BuildOptionTree();
    // Where, from the tree's left edge, the widest option label would end with every node
    // expanded (tree/label_width.cpp).
    int OptionLabelsEnd() const;
    static wxTreeItemId FindNodeByPageId(wxTreeCtrl* tree, int pageId, const wxTreeItemId& parent);
    // The node FindNodeByPageId finds from the root, from an index of the tree: a label refresh
    // on every keystroke would otherwise walk every library path before the node it wants.
    wxTreeItemId NodeOf(int pageId);
    // Every change of the tree's nodes drops the index, before a stale node could be given out.
    void ForgetNodeIndex();
    // The label of a node with a value, filled from the record.
    wxString NodeLabel(int pageId) const;
    // Rewrites one node's label from the record; does nothing when the node is not in the tree.
    void RefreshNodeLabel(int pageId);
    // Refills the children of the node with the given PageId and opens it; a node that is not in
    // the tree is skipped. `fill` is one of the frame's refillers.
    using NodeFiller = void (ConfigFrame::*)(wxTreeCtrl*, const wxTreeItemId&);
    void RefillNode(NodeFiller fill, int pageId);
    // Builds again the children of a node that come and go with the record (the languages, a
    // directive's values); nothing for any other node.
    void RefillChildren(int pageId);

    // Page selection.
    void ShowPage(wxWindow* page, int pageId);
    void RefreshCurrentPage();
    // Lists the defined libraries in the VHDL options page, the active one in its text.
    void FillActiveLibraryChoice();

    // The help line tells of the option of the control, else of the node selected.
    void ShowOptionHelp(int control = 0);

    // The rules that tie options, run on the record after what can break them: a correction is
    // a change, shown in the tree and the pages and left unsaved. Returns what they corrected.
    wxString ApplyOptionRules();
    // After an edit, the status bar tells what the rules corrected.
    void ApplyRulesAfterEdit();

    // Changes since the file was read (app/change_history.cpp): the record as read, before the
    // rules; after a save, what was written.
    const ConfigRecord& Baseline() const { return m_loaded.record; }
    // Takes what the record's options became since the last step as a step of the history, and
    // marks the record saved when it holds the baseline's options again. Without `lists` the
    // paths and libraries are taken as unchanged: comparing them costs more than a keystroke.
    void NoteEdits(bool lists = true);
    // Undo (forward false) or redo of one step; the tree and the page follow.
    void TakeStep(const RecordDelta& delta, bool forward);
    // Puts one listed change back as the baseline holds it; false when it cannot be.
    bool RevertListedChange(const RecordChange& change);
    // Selects the node of an option (its parent when hidden), its control focused if asked.
    void SelectChanged(int node, bool focus);
    bool ProcessEvent(wxEvent& event) override;

  private:
    // Window tree (app/config_frame.cpp).
    wxSizer* BuildMainPanel(wxWindow* parent, bool callFit, bool setSizer);
    wxSizer* BuildTreePane(wxWindow* parent, bool callFit, bool setSizer);
    wxSizer* BuildPageHostPane(wxWindow* parent, bool callFit, bool setSizer);
    wxSizer* BuildWelcomePage(wxWindow* parent, bool callFit, bool setSizer);

    // Help line (app/option_help.cpp): wrapped again when its width has changed.
    wxWindow* NewHelpLine(wxWindow* parent);
    void WrapOptionHelp();
    wxString m_help;
    int m_helpWidth = -1;

    // Command bar (app/command_bar.cpp).
    void CreateCommandBar();
    void BuildCommandBar(wxToolBar* toolBar);

    // Generate and close (app/generate_close.cpp).
    void OnQuit(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnGenerate(wxCommandEvent& event);

    // File commands (app/file_commands.cpp).
    void OnNewConfig(wxCommandEvent& event);
    void OnOpenConfig(wxCommandEvent& event);
    void OnSaveConfig(wxCommandEvent& event);
    void OnSaveConfigAs(wxCommandEvent& event);
    bool MaySetConfigAside();
    // Unsaved changes, those still in the library definition editor included.
    bool HasUnsavedChanges();
    // Stores what the library definition editor holds, then saves; false when either is refused.
    bool SaveWithLibraryEdit();
    // Where the window and another writer changed an option to different values.
    ConflictAnswer AskAboutConflicts(const std::vector<OptionConflict>& conflicts);
    // Back in the window: a file changed on disk is read again, or merged at the next save.
    void OnActivate(wxActivateEvent& event);
    FileSnapshot m_loaded;       // the file as last read or written
    std::string m_changeNoticed; // the bytes on disk the status bar last told of

    // Change history (app/change_history.cpp). Opening, creating or reading a file again starts it
    // anew.
    void RestartHistory();
    bool SameListsAsBaseline() const;
    bool SameAsBaseline() const;
    void ForgetSaveCount();
    void ShowChanged(const RecordDelta& delta);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnReviewChanges(wxCommandEvent& event);
    std::unique_ptr<wxCommandProcessor> m_history;
    ConfigRecord m_committed;      // the record as the last step left it
    bool m_typing = false;         // the last step was keystrokes in one text, still going on
    bool m_listsAsBaseline = true; // the paths and libraries are the baseline's
    int m_eventDepth = 0;

    // "Changed only" (tree/changed_filter.cpp).
    std::set<int> ChangedNodes() const;
    void PruneUnchanged();
    void PruneTo(std::set<int> changed);
    void FilterAfterEdit();
    void OnChangedOnly(wxCommandEvent& event);
    std::set<int> m_shownChanges; // the changed nodes the filtered tree shows
    bool m_changedOnly = false;   // kept: every edit asks, and finding the box walks the windows

    // Option tree (tree/option_tree.cpp).
    void AppendBranch(wxTreeCtrl* tree, const wxTreeItemId& parent, int pageId);
    // The nodes of the catalogue's options under the node of `pageId`, each with its children.
    void AppendOptionRows(wxTreeCtrl* tree, const wxTreeItemId& parent, int pageId);
    // Empties the node for its refiller; false when there is no node to refill.
    bool StartRefill(wxTreeCtrl* tree, const wxTreeItemId& node, bool collapse = true);
    void FillLanguageNodes(wxTreeCtrl* tree, const wxTreeItemId& node);
    void FillLibraryPathNodes(wxTreeCtrl* tree, const wxTreeItemId& node);
    void FillOptionNodes(wxTreeCtrl* tree, const wxTreeItemId& node);
    void FillLibraryDefinitionNodes(wxTreeCtrl* tree, const wxTreeItemId& node);

    // Page selection (tree/page_selection.cpp); each page's own loader is in its source.
    void OnTreeSelChanged(wxTreeEvent& event);
    void LoadPageControls(wxWindow* page, int pageId);
    // The page's controls of the catalogue's options (pages/option_controls.cpp).
    void LoadOptionControls(const wxWindow* page);
    void OnExpandNode(wxCommandEvent& event);
    void OnCollapseNode(wxCommandEvent& event);
    // F6 and Shift+F6, between the tree and the page shown.
    void OnSwitchPane(wxCommandEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    std::unordered_map<int, wxWeakRef<wxWindow>> m_pageFocus; // of each page, its last focus
    void OnInternalIdle() override;

    // A node's options put back to a new record's (tree/option_nodes.cpp).
    void OnTreeItemMenu(wxTreeEvent& event);
    // Keys before the control with the focus sees them: Shift+F10 opens a node's menu, and the
    // path list's keys.
    void OnCharHook(wxKeyEvent& event);
    void OnResetToDefault(wxCommandEvent& event);

    // Finding a node by its label, its options' keys, its controls' tooltips or its description
    // (tree/find_option.cpp).
    static wxString NodeTexts(int pageId);
    // Takes the tree from its caller: looking it up costs a walk of the frame's windows, once for
    // each of thousands of nodes.
    bool NodeMentions(const wxTreeCtrl* tree, const wxTreeItemId& node,
                      const wxString& lowered) const;
    void OnFindOption(wxCommandEvent& event);
    void OnFindNext(wxCommandEvent& event);
    void FindNextOption();
    wxString m_findText;
    SelectionKeeper m_selection;
    std::unordered_map<int, wxTreeItemId> m_nodeIndex; // first node of each PageId, in pre-order
    bool m_nodeIndexBuilt = false;

    // The change a catalogue option's control makes: its field, the unsaved mark, its node's
    // label (pages/option_controls.cpp).
    void StoreOption(const wxCommandEvent& event);

    // Netlist type page (pages/netlist_type_page.cpp).
    wxSizer* BuildNetlistTypePage(wxWindow* parent, bool callFit, bool setSizer);
    void OnAllowSpice(wxCommandEvent& event);
    void OnAllowVerilog(wxCommandEvent& event);
    void OnAllowVhdl(wxCommandEvent& event);
    void OnDefaultLanguage(wxCommandEvent& event);
    void OnFlattenNetlist(wxCommandEvent& event);
    void OnFlattenBusses(wxCommandEvent& event);

    // Pattern and library path page (pages/pattern_page.cpp).
    wxSizer* BuildPatternPage(wxWindow* parent, bool callFit, bool setSizer);
    void LoadPatternPage();
    void OnAddGlobalDirective(wxCommandEvent& event);
    void OnAddDcSources(wxCommandEvent& event);
    void OnLibraryPathSelected(wxCommandEvent& event);
    void OnAddLibraryPath(wxCommandEvent& event);
    void OnAddLibraryFile(wxCommandEvent& event);
    void OnRemoveLibraryPath(wxCommandEvent& event);
    void OnMoveLibraryPath(wxCommandEvent& event);
    // Alt+Up and Alt+Down in the path list move the selected path; false for any other key.
    bool MovePathByKey(const wxKeyEvent& event);
    void PathListEdited(bool changed);

    // Common page (pages/common_page.cpp).
    wxSizer* BuildCommonPage(wxWindow* parent, bool callFit, bool setSizer);
    void LoadCommonPage();
    void OnOpenConfigDialog(wxCommandEvent& event);
    void OnBackupNetlist(wxCommandEvent& event);
    void OnBackupExtension(wxCommandEvent& event);
    void OnShowNetlist(wxCommandEvent& event);
    void OnShowPattern(wxCommandEvent& event);
    void OnRunOrvik(wxCommandEvent& event);
    void OnLoadCircuit(wxCommandEvent& event);

    // Spice page (pages/spice_page.cpp).
    wxSizer* BuildSpicePage(wxWindow* parent, bool callFit, bool setSizer);
    void OnSpiceAddPrefix(wxCommandEvent& event);
    void OnSpiceAddUnit(wxCommandEvent& event);
    void OnSpiceAddMosFactor(wxCommandEvent& event);

    // Verilog options page (pages/verilog_options_page.cpp).
    wxSizer* BuildVerilogOptionsPage(wxWindow* parent, bool callFit, bool setSizer);
    void ShowGlobalNetBox();
    void OnVerilogConnectivity(wxCommandEvent& event);
    void OnVerilogCase(wxCommandEvent& event);
    void OnVerilogGlobalNet(wxCommandEvent& event);
    void OnVerilogSupply1(wxCommandEvent& event);
    void OnVerilogSupply0(wxCommandEvent& event);

    // Verilog directives page (pages/verilog_directives_page.cpp).
    wxSizer* BuildVerilogDirectivesPage(wxWindow* parent, bool callFit, bool setSizer);
    void LoadVerilogDirectivesPage();
    void OnTimescaleDefine(wxCommandEvent& event);
    void OnTimescaleUnit(wxCommandEvent& event);
    void OnTimescalePrecision(wxCommandEvent& event);
    void OnCapacitorDefine(wxCommandEvent& event);
    void OnCapacitorScale(wxCommandEvent& event);
    void OnCapacitorDelay(wxCommandEvent& event);

    // VHDL options page (pages/vhdl_options_page.cpp).
    wxSizer* BuildVhdlOptionsPage(wxWindow* parent, bool callFit, bool setSizer);
    void OnNetType(wxCommandEvent& event);
    void OnBusType(wxCommandEvent& event);
    void OnArchitectureName(wxCommandEvent& event);
    void OnConfigurationPrefix(wxCommandEvent& event);
    void OnActiveLibrary(wxCommandEvent& event);

    // VHDL library definitions page (pages/library_definitions_page.cpp).
    wxSizer* BuildLibraryDefinitionsPage(wxWindow* parent, bool callFit, bool setSizer);
    void ResetLibraryEditor();
    void LoadLibraryDefinitionsPage(int pageId);
    void OnLibraryCellChange(wxGridEvent& event);
    // The definition the editor holds, as its Save button would store it; a line still being typed
    // is taken in. Nothing without the editor's controls.
    struct LibraryEdit
    {
        wxString shown;                 // the name field as it reads
        std::string name;               // the name it stands for in the record
        std::vector<std::string> lines; // the rows that say something
    };
    std::optional<LibraryEdit> EditedLibrary();
    // Whether the editor's Save would change the record (or refuse what it holds): edits that
    // closing, New or Open would otherwise drop unasked.
    bool LibraryEditPending();
    // Stores the edited definition as the editor's Save does; false when refused, as the user
    // is told.
    bool StoreLibraryEdit();
    void OnSaveLibraryDefinition(wxCommandEvent& event);
    void OnRemoveLibraryDefinition(wxCommandEvent& event);

    std::unique_ptr<ConfigRecord> m_config; // never null once the windows exist
    wxFlexGridSizer* m_pageSizer = nullptr; // owned by the page host

    wxDECLARE_EVENT_TABLE();
};

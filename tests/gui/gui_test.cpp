#include "tests/gui/gui_test.h"

#include "config/ini_file.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stopwatch.h>
#include <wx/textentry.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <sstream>

void FrameTest::Use(int id, const std::string& value)
{
    wxWindow* control = m_frame->FindWindow(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    if (auto* entry = dynamic_cast<wxTextEntry*>(control))
        return entry->SetValue(wxString::FromUTF8(value)); // raises the text event, as typing does
    // Else the control's own event, as the toolkit raises it.
    auto* box = dynamic_cast<wxCheckBox*>(control);
    auto* items = dynamic_cast<wxItemContainerImmutable*>(control);
    if (box)
        box->SetValue(value == "1");
    else if (items)
        items->SetSelection(std::stoi(value));
    wxCommandEvent event(box                                  ? wxEVT_CHECKBOX
                         : !items                             ? wxEVT_BUTTON
                         : dynamic_cast<wxRadioBox*>(control) ? wxEVT_RADIOBOX
                                                              : wxEVT_LISTBOX,
                         id);
    event.SetEventObject(control);
    event.SetInt(box ? box->GetValue() : items ? items->GetSelection() : 0);
    event.SetString(items ? items->GetStringSelection() : wxString());
    control->HandleWindowEvent(event);
}

std::string FrameTest::Shown(int id) const
{
    wxWindow* control = m_frame->FindWindow(id);
    wxString value;
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        value = box->GetValue() ? "1" : "0";
    else if (auto* radio = dynamic_cast<wxRadioBox*>(control))
        value << radio->GetSelection();
    else if (auto* entry = dynamic_cast<wxTextEntry*>(control))
        value = entry->GetValue();
    else if (auto* list = dynamic_cast<wxItemContainerImmutable*>(control))
        value << wxJoin(list->GetStrings(), '|') << " " << list->GetSelection();
    return ((control && control->IsEnabled() ? "" : "~") + value).utf8_string();
}

void FrameTest::Show(int pageId) { m_frame->Tree()->SelectItem(Node(pageId)); }

void FrameTest::SelectNode(const wxString& label)
{
    wxTreeCtrl* tree = m_frame->Tree();
    auto node = tree->GetRootItem();
    while (node.IsOk() && tree->GetItemText(node) != label)
        node = tree->GetNext(node);
    ASSERT_TRUE(node.IsOk()) << "no node " << label.utf8_str().data();
    tree->SelectItem(node);
}

wxTreeItemId FrameTest::Node(int pageId) const
{
    const wxTreeItemId node =
        ConfigFrame::FindNodeByPageId(m_frame->Tree(), pageId, m_frame->Tree()->GetRootItem());
    EXPECT_EQ(m_frame->NodeOf(pageId), node) << "the index lost the tree at " << pageId;
    return node;
}

std::string FrameTest::Children(int pageId) const
{
    wxTreeCtrl* tree = m_frame->Tree();
    wxString texts;
    wxTreeItemIdValue cookie;
    for (auto child = tree->GetFirstChild(Node(pageId), cookie); child.IsOk();
         child = tree->GetNextChild(Node(pageId), cookie))
        texts << (texts.empty() ? "" : "|") << tree->GetItemText(child);
    return texts.utf8_string();
}

std::string FrameTest::Changes(const std::function<void()>& action)
{
    const auto labels = [this]
    {
        std::vector<std::string> out;
        wxTreeCtrl* tree = m_frame->Tree();
        for (auto node = tree->GetRootItem(); node.IsOk(); node = tree->GetNext(node))
            out.push_back((tree->IsBold(node) ? "*" : "") + tree->GetItemText(node).utf8_string());
        return out;
    };
    const std::string fileBefore = "\n" + FormatIni(Rec());
    std::vector<std::string> gone = labels();
    const bool saved = Rec().saved;
    action();
    wxYield();
    for (int pageId = NODE_OPEN_CONFIG_DIALOG; pageId <= NODE_VHDL_OPTIONS; ++pageId)
        Node(pageId); // checks the frame's index of the tree, also for nodes that went

    std::string changes; // each with "; " before it
    std::istringstream file(FormatIni(Rec()));
    for (std::string line; std::getline(file, line);)
        if (fileBefore.find("\n" + line + "\n") == std::string::npos)
            changes += "; " + line;
    // A rewritten label is one that went and one that came.
    for (const std::string& label : labels())
        if (const auto old = std::find(gone.begin(), gone.end(), label); old != gone.end())
            gone.erase(old);
        else
            changes += "; +" + label;
    for (const std::string& label : gone)
        changes += "; -" + label;
    if (saved && !Rec().saved)
        changes += "; unsaved";
    return changes.erase(0, 2);
}

void FrameTest::Focus(wxWindow* window)
{
    window->SetFocus();
    for (const wxStopWatch clock; wxWindow::FindFocus() != window && clock.Time() < 5000;)
        wxYield();
}

wxWindow* FrameTest::Press(int key, int modifiers)
{
    wxWindow* const from = wxWindow::FindFocus();
    wxUIActionSimulator().Char(key, modifiers);
    for (const wxStopWatch clock; wxWindow::FindFocus() == from && clock.Time() < 1000;)
        wxYield();
    return wxWindow::FindFocus();
}

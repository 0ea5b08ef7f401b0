#pragma once

// Every GUI test includes this first: dialogs that a test did not expect, asserts and log
// messages fail the test instead of blocking the X server with a window nobody answers.
#include <gtest/gtest.h>

struct FailingModalHook;
#define wxTEST_DIALOG_HOOK_CLASS FailingModalHook

#include <wx/testing.h>

struct FailingModalHook : wxTestingModalHook
{
    using wxTestingModalHook::wxTestingModalHook;
    // A dialog nobody expected is cancelled after the failure is reported: shown for real, it
    // would wait for an answer that never comes.
    int Enter(wxDialog* dialog) override
    {
        const int answer = wxTestingModalHook::Enter(dialog);
        return answer == wxID_NONE ? wxID_CANCEL : answer;
    }

    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.utf8_str().data(); }
};

#include "app/config_frame.h"
#include "app/config_tool.h"
#include "options/ids.h"

#include <wx/statusbr.h>

// A fresh main window per test, built as start-up builds it, torn down afterwards.
struct FrameTest : testing::Test
{
    void SetUp() override
    {
        m_frame = OpenMainWindow();
        wxYield();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxYield();
    }

    ConfigRecord& Rec() { return m_frame->Config(); }
    // Operates a control through the real routing, as a click or keystrokes would: ticks ("1")
    // or clears a check box, chooses a radio box's or a list's item, types a text, presses a
    // button.
    void Use(int id, const std::string& value = "");
    // The control as the user sees it: a check box as 1 or 0, a radio box as its item, a text as
    // it is, a list as its rows and the selected row; "~" first when it is disabled.
    std::string Shown(int id) const;

    // Selects a node as a user's click would: by its PageId, or by its exact label.
    void Show(int pageId);
    void SelectNode(const wxString& label);
    wxTreeItemId Node(int pageId) const;
    auto StatusText() const { return m_frame->GetStatusBar()->GetStatusText().utf8_string(); }
    // Real keys reach a window only once it has the focus: gives it and waits for it.
    void Focus(wxWindow* window);
    // Presses a real key and gives the focus a second to move; returns where it is then.
    wxWindow* Press(int key, int modifiers = wxMOD_NONE);
    std::string Children(int pageId) const; // their labels, "|" between them
    // What an action changed, "; " between the parts: each line the record's file would hold
    // anew, each tree label that came as "+label" and went as "-label" (a rewritten node both;
    // "*" before a bold one), and "unsaved" when it cleared `saved`. "" when it changed none.
    std::string Changes(const std::function<void()>& action);

    ConfigFrame* m_frame = nullptr; // wx owns top-level windows
};

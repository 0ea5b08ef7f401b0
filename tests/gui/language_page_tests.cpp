#include "tests/gui/gui_test.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/stopwatch.h>
#include <wx/textentry.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

// Each item writes its letter and its node's label; shown again, the page selects the item.
TEST_F(FrameTest, VerilogRadiosMapItemsToLettersAndBack)
{
    const struct
    {
        int id, item;
        const char* changes;
    } choices[] = {
        {ID_VERILOG_CONNECTIVITY, 0, "use_named_port=yes; Connectivity: Named port; unsaved"},
        {ID_VERILOG_CONNECTIVITY, 1, "use_named_port=no; Connectivity: Ordered port; unsaved"},
        {ID_VERILOG_CASE, 0, "case=U; Lexical: Upper case; unsaved"},
        {ID_VERILOG_CASE, 1, "case=L; Lexical: Lower case; unsaved"},
        {ID_VERILOG_CASE, 2, "case=A; Lexical: No change case; unsaved"}};
    for (const auto& choice : choices)
    {
        Show(NODE_SUPPLY0);
        Rec().saved = true;
        EXPECT_EQ(Changes([&] { ChooseRadio(choice.id, choice.item); }), choice.changes);
        auto* radio = m_frame->FindCtrl<wxRadioBox>(choice.id);
        radio->SetSelection((choice.item + 1) % radio->GetCount());
        Show(NODE_SUPPLY1);
        EXPECT_EQ(radio->GetSelection(), choice.item) << choice.changes;
    }
}

// Global nets can be supplies only under both names, on every load of the page and after each
// edit of a name, whatever the file said; loading marks nothing unsaved.
TEST_F(FrameTest, GlobalNetNeedsBothSupplyNames)
{
    const struct
    {
        std::optional<std::string> supply1, supply0;
        bool usable;
    } loads[] = {{"vdd", "gnd", true}, {"vdd", std::nullopt, false}, {"", "gnd", false}};
    auto* box = m_frame->FindCtrl<wxCheckBox>(ID_VERILOG_GLOBAL_NET);
    for (const auto& load : loads)
    {
        Rec().supply1 = load.supply1, Rec().supply0 = load.supply0;
        Rec().global_net_as_supply = true;
        m_frame->BuildOptionTree();
        EXPECT_EQ(Changes([&] { Show(NODE_CONNECTIVITY); }),
                  load.usable ? "" : "global_net_as_supply=no; Use global net: No");
        EXPECT_EQ(box->IsEnabled(), load.usable);
        EXPECT_EQ(box->GetValue(), load.usable);
    }
    EXPECT_EQ(Changes([&] { TypeText(ID_VERILOG_SUPPLY1, "vcc"); }),
              "supply1=vcc; Supply 1: vcc; unsaved");
    EXPECT_TRUE(box->IsEnabled() && !box->GetValue()); // the load cleared the flag
    Click(ID_VERILOG_GLOBAL_NET);
    Rec().saved = true;
    EXPECT_EQ(
        Changes([&] { TypeText(ID_VERILOG_SUPPLY0, ""); }),
        "global_net_as_supply=no; supply0=; Use global net: No; Supply 0: Undefined; unsaved");
    EXPECT_FALSE(box->IsEnabled() || box->GetValue());
}

// A directive's node has a child for each value that says something, only while it is defined;
// its fields are enabled only then and keep their texts meanwhile.
TEST_F(FrameTest, DirectivesShowTheirValuesOnlyWhileDefined)
{
    const struct
    {
        int define, first, second, node;
        const char *defined, *typed, *undefined;
    } directives[] = {
        {ID_TIMESCALE_DEFINE, ID_TIMESCALE_UNIT, ID_TIMESCALE_PRECISION, NODE_TIMESCALE,
         "use_define_timescale=yes; Time scale: Use defined; +Precision: 1ps; unsaved",
         "timescale_unit=10 ns; +Unit: 10 ns",
         "use_define_timescale=no; Time scale: Use default value; -Unit: 10 ns; -Precision: 1ps"},
        {ID_CAPACITOR_DEFINE, ID_CAPACITOR_SCALE, ID_CAPACITOR_DELAY, NODE_CAPACITOR,
         "use_define_capacitor=yes; Capacitor: Use defined; +Delais coefficient: 1ps; unsaved",
         "capacitor_scale=10 ns; +Scale: 10 ns",
         "use_define_capacitor=no; Capacitor: Use default value; -Scale: 10 ns; "
         "-Delais coefficient: 1ps"}};
    for (const auto& d : directives)
    {
        Show(d.node);
        TypeText(d.first, "");
        TypeText(d.second, "1ps");
        Rec().saved = true;
        EXPECT_EQ(Changes([&] { Click(d.define); }), d.defined);
        EXPECT_TRUE(m_frame->FindWindow(d.first)->IsEnabled());
        EXPECT_EQ(Changes([&] { TypeText(d.first, "10 ns"); }), d.typed);
        EXPECT_TRUE(m_frame->Tree()->IsExpanded(Node(d.node)));
        EXPECT_EQ(Changes([&] { Click(d.define, false); }), d.undefined);
        EXPECT_FALSE(m_frame->FindWindow(d.first)->IsEnabled() ||
                     m_frame->FindWindow(d.second)->IsEnabled());
        EXPECT_EQ(m_frame->FindCtrl<wxTextEntry>(d.first)->GetValue(), "10 ns");
    }
}

// A name typed or chosen from the list is stored as it stands; an active library is kept only
// while a library of that name is defined, and showing the page drops one that is not.
TEST_F(FrameTest, VhdlNamesAreStoredAsTypedOrChosen)
{
    Rec().AddLibraryLine("Work", "USE work.all;");
    Show(NODE_NET_TYPE);
    auto* combo = m_frame->FindCtrl<wxComboBox>(ID_NET_TYPE);
    combo->SetFocus();
    wxYield();
    EXPECT_EQ(Changes(
                  [&]
                  {
                      wxUIActionSimulator keys; // opens the list and takes its entry
                      keys.KeyDown(WXK_DOWN, wxMOD_ALT);
                      keys.KeyUp(WXK_DOWN, wxMOD_ALT);
                      for (const wxStopWatch clock;
                           combo->GetValue().empty() && clock.Time() < 5000;)
                      {
                          keys.Char(WXK_RETURN);
                          wxYield();
                      }
                  }),
              "[VHDL]; net_type=std_logic; Net type: std_logic; unsaved");
    EXPECT_EQ(Changes([&] { TypeText(ID_ARCHITECTURE_NAME, "RTL"); }),
              "archi_name=RTL; Architecture name: RTL");
    EXPECT_EQ(Changes([&] { TypeText(ID_ARCHITECTURE_NAME, ""); }),
              "archi_name=; Architecture name: Undefined");
    auto* active = m_frame->FindCtrl<wxComboBox>(ID_ACTIVE_LIBRARY);
    EXPECT_EQ(wxJoin(active->GetStrings(), '|'), "Generic|Work"); // each library once
    for (const char* name : {"Work", "work"})
    {
        TypeText(ID_ACTIVE_LIBRARY, name);
        EXPECT_EQ(NodeText(NODE_ACTIVE_LIBRARY), std::string("Active Library: ") + name);
        Rec().saved = true;
        const bool defined = name == std::string("Work");
        EXPECT_EQ(Changes([&] { m_frame->RefreshCurrentPage(); }),
                  defined ? "" : "Active Library: Undefined");
        EXPECT_EQ(active->GetValue(), defined ? name : "");
        EXPECT_EQ(Rec().use_lib_section.has_value(), defined);
    }
}

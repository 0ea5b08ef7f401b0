#pragma once

#include "config/config_record.h"
#include "config/named_options.h"

#include <wx/string.h>

#include <vector>

// A control of an option's page and the field it edits: a check box or a two-item radio box for
// a flag, a radio box for a code letter, a text or combo box for a text.
struct OptionControl
{
    int id;
    RecordField field;
    const char* text; // a check box's or radio box's own text, or the label beside an entry
    const char* tip;
};

// Where an option lives in the file, when not under the keys of its fields.
enum class OptionFile
{
    Keys,         // the keys of its fields
    LibraryPaths, // the numbered keys of the library path group
    LibraryLines  // the numbered keys of a group of its own for each library
};

// One option as the tree, its page, the help line and the manual show it. Texts are marked for
// translation and translated where shown.
struct OptionRow
{
    int node;   // its node in the tree
    int parent; // the node it hangs under, after the rows before it
    int page;   // the page that edits it
    std::vector<OptionControl> controls;
    const char* label;         // the node's label; "%s" shows the first field's value
    const char* description;   // a sentence or two: what the netlister does with it
    const char* box = nullptr; // check boxes listed in the page's box of this title
    // Shown in the tree only while its parent's flag is on and its text says something.
    bool whenSet = false;
    const char* yes = nullptr; // a flag's value in the label; nullptr: YesNoText
    const char* no = nullptr;
    OptionFile file = OptionFile::Keys;
    std::vector<int> others = {}; // controls of the page that edit it without a field of their own

    std::vector<RecordField> Fields() const;
    bool HoldsDefaults(const ConfigRecord& record) const;
    // Whether the tree shows its node (see whenSet).
    bool ShownIn(const ConfigRecord& record) const;
    // A field's value as the label shows it, translated.
    wxString ValueText(const ConfigRecord& record, RecordField field) const;
    // The label as the tree shows it, translated.
    wxString Label(const ConfigRecord& record) const;
    // What a new record holds, as the file writes it.
    wxString DefaultText() const;
    // Where the file holds it: "[Defaults] show_pat".
    wxString FilePlace() const;
    // Its description, default and place, for the help line.
    wxString Help() const;
};

// A node of the tree that options hang under.
struct OptionBranch
{
    int node;
    int parent; // 0: under "Netlister" or "Language"
    const char* label;
    int page;
    bool expanded;
};
const std::vector<OptionBranch>& OptionBranches();

// Tree labels show flags as "Yes" / "No", not as the file's "yes" / "no".
const char* YesNoText(bool value);
// The tree measures every label it shows, so that a value of megabytes would hold the window up
// for seconds: it shows the beginning, the page the whole.
wxString Shortened(const wxString& label);

// In the order of the tree.
const std::vector<OptionRow>& OptionRows();
// nullptr when no row has it.
const OptionRow* OptionRowOfNode(int node);
const OptionRow* OptionRowOfControl(int control);
const OptionControl* OptionControlOf(int control);
const OptionRow* OptionRowOfField(RecordField field);
// The rows shown under a node, in order.
std::vector<const OptionRow*> OptionRowsUnder(int parent);

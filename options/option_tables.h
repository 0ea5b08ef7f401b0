#pragma once

#include "config/config_record.h"
#include "config/named_options.h"

#include <optional>
#include <string>
#include <vector>

// A yes/no option edited by a check box: the page loader sets the box from the field, the box's
// handler stores it, and the option's node shows it in its label.
struct YesNoOption
{
    int control;
    int node; // 0: no node shows the option
    bool ConfigRecord::*field;
    const char* format = nullptr; // the node's label, "%s" filled by Text
    const char* yes = nullptr;    // nullptr: YesNoText
    const char* no = nullptr;

    const char* Text(bool value) const;
};

// A text option edited by a text or combo box: the loader sets the box from the field (an
// absent text shows as an empty box, not as whatever the box last held), the box's handler
// stores each keystroke.
struct TextOption
{
    int control;
    int node; // whose label shows the text; 0: none
    std::optional<std::string> ConfigRecord::*field;
};

// A node of the tree that shows options: the fields it shows, and the controls that edit them,
// whose tooltips tell what the node is about.
struct OptionNode
{
    int node;
    std::vector<RecordField> fields;
    std::vector<int> controls;

    bool HoldsDefaults(const ConfigRecord& record) const;
};

// Tree labels show flags as "Yes" / "No", not as the file's "yes" / "no"; marked for translation
// and translated where shown.
const char* YesNoText(bool value);

const std::vector<YesNoOption>& YesNoOptions();
const std::vector<TextOption>& TextOptions();
// nullptr when no option has it.
const YesNoOption* YesNoOptionOfControl(int control);
const YesNoOption* YesNoOptionOfNode(int node);
const TextOption* TextOptionOfControl(int control);
const OptionNode* OptionNodeOf(int node);

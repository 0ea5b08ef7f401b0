#pragma once

#include "config/config_record.h"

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

const std::vector<YesNoOption>& YesNoOptions();
// nullptr when no option has it.
const YesNoOption* YesNoOptionOfControl(int control);
const YesNoOption* YesNoOptionOfNode(int node);

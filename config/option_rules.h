#pragma once

#include "config_record.h"
#include "named_options.h"

#include <wx/string.h>

#include <string>
#include <vector>

// What a rule put right in the record: the option it changed, and why, in the window's words.
struct RuleCorrection
{
    RecordField field;
    wxString text; // "Use global net turned off: Supply 0 is empty"
};

// Some options hold only together with others: global nets are declared as supplies only under
// both supply names, and an active library names a definition. Puts right what the record holds
// against them and tells what it changed; nothing when the record holds together. Runs wherever
// the record may have come to break a rule, never because the record is shown.
std::vector<RuleCorrection> ApplyRules(ConfigRecord& record);

// The corrections in one line, "; " between them.
wxString Describe(const std::vector<RuleCorrection>& corrections);

// The name of the library definition that `name` stands for in the file, whose group names match
// without letter case; nullptr when there is none.
const std::string* LibraryNamed(const ConfigRecord& record, const std::string& name);

#include "option_rules.h"

#include "ini_text.h"
#include "text_conv.h"

#include <wx/translation.h>

std::vector<RuleCorrection> ApplyRules(ConfigRecord& record)
{
    std::vector<RuleCorrection> corrections;
    const bool supply1 = HasText(record.supply1), supply0 = HasText(record.supply0);
    if (record.global_net_as_supply && !(supply1 && supply0))
    {
        record.global_net_as_supply = false;
        corrections.push_back({&ConfigRecord::global_net_as_supply,
                               !supply1 && !supply0
                                   ? _("Use global net turned off: Supply 1 and Supply 0 are empty")
                               : supply1 ? _("Use global net turned off: Supply 0 is empty")
                                         : _("Use global net turned off: Supply 1 is empty")});
    }
    // An empty name names no library, and says no more than an absent one.
    if (HasText(record.use_lib_section) && !LibraryNamed(record, *record.use_lib_section))
    {
        corrections.push_back(
            {&ConfigRecord::use_lib_section,
             wxString::Format(_("Active Library cleared: no library definition is named \"%s\""),
                              ToWx(*record.use_lib_section))});
        record.use_lib_section.reset();
    }
    return corrections;
}

wxString Describe(const std::vector<RuleCorrection>& corrections)
{
    wxString text;
    for (const RuleCorrection& correction : corrections)
        text << (text.empty() ? "" : "; ") << correction.text;
    return text;
}

const std::string* LibraryNamed(const ConfigRecord& record, const std::string& name)
{
    const IniNameFold fold;
    const std::string* found = nullptr;
    ForEachLibrary(record.library_definitions,
                   [&](const std::string& library, auto first, auto)
                   {
                       if (library == name || (!found && fold.Same(library, name)))
                           found = &first->name;
                   });
    return found;
}

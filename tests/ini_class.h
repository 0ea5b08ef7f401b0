#pragma once

// The INI class's own reading of a file, which the tool's reader must match and the netlister
// shares.
#include "config/ini_text.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <memory>
#include <string>

// One byte, one character, as the tool reads and writes its files.
inline std::unique_ptr<wxFileConfig> IniClass(const std::string& text)
{
    wxLogNull quiet;
    const wxAssertHandler_t previous = wxSetAssertHandler(nullptr); // it asserts on some junk
    wxMemoryInputStream in(text.data(), text.size());
    auto ini = std::make_unique<wxFileConfig>(in, wxConvISO8859_1);
    wxSetAssertHandler(previous);
    return ini;
}

// Every top group with the entries it holds itself, in the class's order: "[group]" then
// "name=value" lines, values unexpanded. A name with a '/' is a path to the class, so its value
// is not shown.
inline std::string ClassView(const std::string& text)
{
    const auto ini = IniClass(text);
    ini->SetExpandEnvVars(false);
    std::vector<wxString> groups;
    wxString name;
    long cookie = 0;
    for (bool more = ini->GetFirstGroup(name, cookie); more; more = ini->GetNextGroup(name, cookie))
        groups.push_back(name);
    std::string view;
    for (const wxString& group : groups)
    {
        ini->SetPath("/" + group);
        view += "[" + std::string(group.mb_str(wxConvISO8859_1)) + "]\n";
        for (bool more = ini->GetFirstEntry(name, cookie); more;
             more = ini->GetNextEntry(name, cookie))
            view += std::string(name.mb_str(wxConvISO8859_1)) + "=" +
                    (name.Contains("/") ? "(path)"
                                        : std::string(ini->Read(name).mb_str(wxConvISO8859_1))) +
                    "\n";
    }
    return view;
}

inline std::string TextView(const std::string& text)
{
    const IniText ini(text);
    std::string view;
    for (const IniGroup& group : ini.Groups())
    {
        view += "[" + group.Name() + "]\n";
        std::vector<const IniEntry*> entries;
        for (const IniEntry& entry : group.Entries())
            entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(),
                  [&](const IniEntry* a, const IniEntry* b)
                  { return ini.Fold().Key(a->name) < ini.Fold().Key(b->name); });
        for (const IniEntry* entry : entries)
            view +=
                std::string(entry->name) + "=" +
                std::string(entry->name.find('/') != std::string::npos ? "(path)" : entry->value) +
                "\n";
    }
    return view;
}

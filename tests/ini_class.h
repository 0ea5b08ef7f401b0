#pragma once

// The INI class's own reading of a file, which the tool's reader must match and the netlister
// shares.
#include "config/ini_text.h"
#include "config/text_conv.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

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

// One entry of a view; a name with a '/' is a path to the class, so its value is not shown.
inline std::string ViewLine(const std::string& name, const std::string& value)
{
    return name + "=" + (name.find('/') != std::string::npos ? "(path)" : value) + "\n";
}

// Every top group with the entries it holds itself, in the class's order: "[group]" then
// "name=value" lines, values unexpanded.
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
        view += "[" + IniToBytes(group) + "]\n";
        for (bool more = ini->GetFirstEntry(name, cookie); more;
             more = ini->GetNextEntry(name, cookie))
            view += ViewLine(IniToBytes(name), IniToBytes(ini->Read(name)));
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
        std::multimap<std::string, const IniEntry*> sorted;
        for (const IniEntry& entry : group.Entries())
            sorted.emplace(ini.Fold().Key(entry.name), &entry);
        for (const auto& [key, entry] : sorted)
            view += ViewLine(std::string(entry->name), std::string(entry->value));
    }
    return view;
}

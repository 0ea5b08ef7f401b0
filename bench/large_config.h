#pragma once

// The large configurations the benchmarks load and save: the sample's options with many library
// paths and many libraries of a few lines each.
#include "config/config_record.h"
#include "config/ini_file.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace bench
{

inline ConfigRecord LargeRecord(int paths, int libraries, int lines = 20)
{
    ConfigRecord record;
    record.create_backup_file = true; // the backup extension box is enabled, as it is typed in
    for (int i = 0; i < paths; ++i)
        record.library_paths.push_back("/opt/orvik/libraries/process_" + std::to_string(i) +
                                       "/models.lib");
    for (int library = 0; library < libraries; ++library)
        for (int line = 0; line < lines; ++line)
            record.AddLibraryLine("lib_" + std::to_string(library),
                                  "USE lib_" + std::to_string(library) + ".package_" +
                                      std::to_string(line) + ".ALL;");
    return record;
}

struct Group
{
    wxString path;
    std::vector<std::pair<wxString, wxString>> entries;
};

// Every entry of an INI object, group by group: what the INI class alone reads or writes.
inline std::vector<Group> ReadAll(wxFileConfig& ini)
{
    std::vector<Group> groups;
    wxString group, key;
    long groupCookie = 0, keyCookie = 0;
    ini.SetPath("/");
    for (bool g = ini.GetFirstGroup(group, groupCookie); g;
         g = ini.GetNextGroup(group, groupCookie))
    {
        groups.push_back({"/" + group, {}});
        ini.SetPath("/" + group);
        for (bool k = ini.GetFirstEntry(key, keyCookie); k; k = ini.GetNextEntry(key, keyCookie))
            groups.back().entries.emplace_back(key, ini.Read(key, wxString()));
        ini.SetPath("/");
    }
    return groups;
}

// The entries of a file the record wrote, in file order. The INI class enumerates entries in
// name order, and writing them in another order than the record's would make other bytes at
// another cost. The benchmark's files hold no quoted or escaped text, so lines split at '='.
inline std::vector<Group> EntriesInFileOrder(const std::string& bytes)
{
    std::vector<Group> groups;
    size_t at = 0;
    while (at < bytes.size())
    {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line[0] == '[')
            groups.push_back({"/" + wxString(line.substr(1, line.size() - 2)), {}});
        else if (const size_t equals = line.find('=');
                 equals != std::string::npos && !groups.empty())
            groups.back().entries.emplace_back(wxString(line.substr(0, equals)),
                                               wxString(line.substr(equals + 1)));
    }
    return groups;
}

// The INI class alone writing the same entries: one SetPath a group, as the record does.
inline std::string WriteAll(const std::vector<Group>& groups)
{
    wxMemoryInputStream empty("", 0);
    wxFileConfig ini(empty, wxConvISO8859_1);
    for (const Group& group : groups)
    {
        ini.SetPath(group.path);
        for (const auto& [key, value] : group.entries)
            ini.Write(key, value);
    }
    ini.SetPath("/");
    wxMemoryOutputStream out;
    ini.Save(out, wxConvISO8859_1);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace bench

// Any bytes as a load reads them, then what a save of that record writes, read again; and the
// tool's reader, expander and writer against the INI class's, which must see and make the same.
#include "config/config_record.h"
#include "config/ini_document.h"
#include "config/ini_file.h"
#include "config/ini_text.h"
#include "config/text_conv.h"
#include "tests/ini_class.h"

#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/string.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using R = ConfigRecord;

[[noreturn]] void Fail(const char* what, const std::string& detail = "")
{
    fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    abort();
}

// In the program an assert or a log message is a window the user never asked for.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    fprintf(stderr, "wx assert %s:%d in %s: %s %s\n", file.utf8_string().c_str(), line,
            func.utf8_string().c_str(), cond.utf8_string().c_str(), msg.utf8_string().c_str());
    abort();
}

class AbortingLog : public wxLog
{
  protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        fprintf(stderr, "wx log, level %lu: %s\n", level, msg.utf8_string().c_str());
        abort();
    }
};

// One entry of a view; a name with a '/' is a path to the class, so its value is not shown.
std::string ViewLine(const std::string& name, const std::string& value)
{
    return name + "=" + (name.find('/') != std::string::npos ? "(path)" : value) + "\n";
}

// Every top group with the entries it holds itself, in the class's order: "[group]" then
// "name=value" lines, values unexpanded.
std::string ClassView(const std::string& text)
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

std::string TextView(const std::string& text)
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

// The INI class expands environment variables in every value it reads, so a text with either
// may read back changed.
bool MayExpand(const std::string& text) { return text.find_first_of("$\\") != std::string::npos; }

// Where the first record's text may expand, the second takes it over: what is left to differ
// are real faults.
void Mask(const R& first, R& second)
{
    if (MayExpand(first.backup_extension))
        second.backup_extension = first.backup_extension;
    // Every optional text of the record.
    for (std::optional<std::string> R::*text :
         {&R::supply1, &R::supply0, &R::timescale_unit, &R::timescale_precision,
          &R::capacitor_scale, &R::capacitor_delay_coefficient, &R::net_type, &R::bus_type,
          &R::archi_name, &R::config_prefix, &R::use_lib_section})
        if (first.*text && second.*text && MayExpand(*(first.*text)))
            second.*text = first.*text;
    if (first.library_paths.size() == second.library_paths.size())
        for (size_t i = 0; i < first.library_paths.size(); ++i)
            if (MayExpand(first.library_paths[i]))
                second.library_paths[i] = first.library_paths[i];
    if (first.library_definitions.size() == second.library_definitions.size())
        for (size_t i = 0; i < first.library_definitions.size(); ++i)
            if (MayExpand(first.library_definitions[i].line))
                second.library_definitions[i].line = first.library_definitions[i].line;
}

// Whether a group holds two entries of one name, which only "!name" after "name" makes. The class
// keeps both in its sorted array, and which one a later line or a read finds depends on the path
// of its binary search: no reader can be compared with it there.
bool HasTwinNames(const std::string& text)
{
    const IniText ini(text);
    for (const IniGroup& group : ini.Groups())
    {
        std::set<std::string> keys;
        for (const IniEntry& entry : group.Entries())
            if (!keys.insert(ini.Fold().Key(entry.name)).second)
                return true;
    }
    return false;
}

// The class's expansion copies the rest of the value at every "$": long values would only time
// the class out.
void CompareExpansions(const std::string& text)
{
    const IniText ini(text);
    for (const IniGroup& group : ini.Groups())
        for (const IniEntry& entry : group.Entries())
            if (entry.value.size() <= 4096)
            {
                wxLogNull quiet; // the class tells of a missing bracket
                const std::string theirs =
                    IniToBytes(wxExpandEnvVars(BytesToIni(std::string(entry.value))));
                if (ExpandEnvVars(entry.value) != theirs)
                    Fail("the expansion differs from the INI class's", std::string(entry.value));
            }
}

bool IsUtf16(const std::string& bytes)
{
    const size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return bytes.compare(at, 2, "\xFF\xFE") == 0 || bytes.compare(at, 2, "\xFE\xFF") == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // wx sees none of libFuzzer's flags.
    static int wxArgc = 1;
    static char* wxArgv[] = {(*argv)[0], nullptr};
    static const wxInitializer wx(wxArgc, wxArgv);
    if (!wx.IsOk())
        Fail("cannot start wx");
    // Names match without case as the locale lowers letters: LC_ALL=C.UTF-8 tries a UTF-8 one.
    setlocale(LC_CTYPE, "");
    // Variables that short names reach, one of them outside ASCII.
    setenv("A", "a", 1);
    setenv("B_1", "\xC3\xA9$A", 1);
    wxSetAssertHandler(AbortOnAssert);
    delete wxLog::SetActiveTarget(new AbortingLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string untouched = FormatIni(R());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.find('\0') == std::string::npos && !HasTwinNames(bytes)) // where they can agree
    {
        const std::string ours = TextView(bytes), theirs = ClassView(bytes);
        if (ours != theirs)
            Fail("the reader and the INI class differ", ours + "\n----\n" + theirs);
        CompareExpansions(bytes);
    }
    R first;
    if (!ReadIniBytes(bytes, first).empty())
    {
        if (FormatIni(first) != untouched)
            Fail("a refused file changed the record");
        return 0;
    }
    if (!IsUtf16(bytes) && bytes.find('\0') != std::string::npos)
        Fail("a file with a NUL byte was read");

    const std::string written = FormatIni(first);
    if (written != FormatIniByClass(first))
        Fail("the writer and the INI class differ", written + "\n----\n" + FormatIniByClass(first));
    R second;
    const wxString reason = ReadIniBytes(written, second);
    if (!reason.empty())
        Fail("the saved file is refused", reason.utf8_string() + "\n" + written);
    Mask(first, second);
    // The lists are compared as lists, since a save merges libraries whose names differ only in
    // case; every other field has a line of its own in the file.
    if (second.library_paths != first.library_paths)
        Fail("library paths read back changed", written);
    if (second.library_definitions != first.library_definitions)
        Fail("library definitions read back changed", written);
    const std::string rewritten = FormatIni(second);
    if (rewritten != written)
        Fail("the saved file does not read back as itself", written + "\n----\n" + rewritten);

    // Saved in place after a change, the file reads as the record. Where a key stands twice, once
    // marked "!", which line is its value is the class's accident (see HasTwinNames), and an edit
    // of a list there is known to keep the wrong one.
    if (HasTwinNames(bytes))
        return 0;
    R changed = first;
    changed.flat = !changed.flat;
    changed.library_paths.push_back("/new");
    if (!changed.library_definitions.empty())
        changed.RemoveLibrary(changed.library_definitions.back().name);
    const std::string edited = WriteInPlace(bytes, first, changed);
    R inPlace;
    if (!ReadIniBytes(edited, inPlace).empty())
        Fail("the file saved in place is refused", edited);
    Mask(changed, inPlace);
    if (FormatIni(inPlace) != FormatIni(changed))
        Fail("the file saved in place does not read back as the record", edited);
    return 0;
}

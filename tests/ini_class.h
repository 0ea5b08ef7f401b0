#pragma once

// The INI class's own reading of a file, which the tool's reader must match and the netlister
// shares.
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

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

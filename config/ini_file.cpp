#include "ini_file.h"

#include "config_record.h"
#include "ini_text.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

namespace
{

bool StartsWith(const std::string& bytes, const char* prefix, size_t length)
{
    return bytes.compare(0, length, prefix, length) == 0;
}

// The line, counted from 1, on which the byte at `pos` lies; the line ends are those the INI
// class knows.
size_t LineOf(const std::string& text, size_t pos)
{
    size_t line = 1;
    for (size_t i = 0; i < pos; ++i)
        line += text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n');
    return line;
}

std::string Utf16ToUtf8(const std::string& units, bool little)
{
    const wxMBConvUTF16LE le;
    const wxMBConvUTF16BE be;
    const wxMBConv& conv = little ? static_cast<const wxMBConv&>(le) : be;
    return wxString(units.data(), conv, units.size()).utf8_string();
}

// The number of bytes of UTF-16 code units that decode, up to the first that does not: a
// surrogate without its pair, or a last byte alone.
size_t Utf16Valid(const std::string& units, bool little)
{
    const auto unit = [&](size_t at)
    {
        const unsigned first = static_cast<unsigned char>(units[at]);
        const unsigned second = static_cast<unsigned char>(units[at + 1]);
        return little ? first | second << 8 : first << 8 | second;
    };
    size_t at = 0;
    for (; at + 1 < units.size(); at += 2)
    {
        const unsigned code = unit(at);
        if (code >= 0xDC00 && code < 0xE000)
            break;
        if (code >= 0xD800 && code < 0xDC00)
        {
            if (at + 3 >= units.size() || unit(at + 2) < 0xDC00 || unit(at + 2) >= 0xE000)
                break;
            at += 2;
        }
    }
    return at;
}

// Decodes the bytes in place into what the INI class reads: those that follow a byte-order
// mark, as UTF-8 for a UTF-16 file. Everything else is kept byte for byte, so Latin-1 and UTF-8
// files alike are written back as they were. Returns why the bytes cannot be the text of a
// configuration, or "" when they can; what does not decode is then left out.
wxString DecodeText(std::string& bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        bytes.erase(0, 3);
    const bool little = StartsWith(bytes, "\xFF\xFE", 2);
    wxString fault;
    if (little || StartsWith(bytes, "\xFE\xFF", 2))
    {
        bytes.erase(0, 2);
        const size_t valid = Utf16Valid(bytes, little);
        const bool whole = valid == bytes.size();
        bytes = Utf16ToUtf8(bytes.substr(0, valid), little);
        if (!whole)
            fault = wxString::Format("text that is not UTF-16 on line %zu",
                                     LineOf(bytes, bytes.size()));
    }
    const size_t nul = bytes.find('\0');
    if (fault.empty() && nul != std::string::npos)
        fault = wxString::Format("a NUL byte on line %zu", LineOf(bytes, nul));
    return fault;
}

} // namespace

std::string FormatIni(const ConfigRecord& record)
{
    wxLogNull quiet;
    wxMemoryInputStream empty("", 0);
    wxFileConfig ini(empty, wxConvISO8859_1);
    record.WriteIni(ini);
    wxMemoryOutputStream out;
    ini.Save(out, wxConvISO8859_1);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

wxString ReadIniBytes(const std::string& bytes, ConfigRecord& record, bool withGenerate)
{
    std::string text = bytes;
    const wxString fault = DecodeText(text);
    if (!fault.empty())
        return fault;
    wxLogNull quiet; // a variable's missing bracket is no news to the user
    record.ReadIni(IniText(text), withGenerate);
    return fault;
}

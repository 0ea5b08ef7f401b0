#include "ini_file.h"

#include "config_record.h"
#include "ini_text.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/translation.h>

namespace
{

bool StartsWith(std::string_view bytes, const char* prefix, size_t length)
{
    return bytes.compare(0, length, prefix, length) == 0;
}

// The line, counted from 1, on which the byte at `pos` lies; the line ends are those the INI
// class knows.
size_t LineOf(std::string_view text, size_t pos)
{
    size_t line = 1;
    for (size_t i = 0; i < pos; ++i)
        line +=
            text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    return line;
}

std::string Utf16ToUtf8(std::string_view units, bool little)
{
    const wxMBConvUTF16LE le;
    const wxMBConvUTF16BE be;
    const wxMBConv& conv = little ? static_cast<const wxMBConv&>(le) : be;
    return wxString(units.data(), conv, units.size()).utf8_string();
}

// The number of bytes of UTF-16 code units that decode, up to the first that does not: a
// surrogate without its pair, or a last byte alone.
size_t Utf16Valid(std::string_view units, bool little)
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

// Narrows the bytes to what the INI class reads: those that follow a byte-order mark, and for a
// UTF-16 file its text as UTF-8, which `converted` then holds. Everything else is kept byte for
// byte, so Latin-1 and UTF-8 files alike are written back as they were. Returns why the bytes
// cannot be the text of a configuration, or "" when they can; what does not decode is then left
// out.
wxString DecodeText(std::string_view& text, std::string& converted)
{
    if (StartsWith(text, "\xEF\xBB\xBF", 3))
        text.remove_prefix(3);
    const bool little = StartsWith(text, "\xFF\xFE", 2);
    wxString fault;
    if (little || StartsWith(text, "\xFE\xFF", 2))
    {
        text.remove_prefix(2);
        const size_t valid = Utf16Valid(text, little);
        const bool whole = valid == text.size();
        converted = Utf16ToUtf8(text.substr(0, valid), little);
        text = converted;
        if (!whole)
            fault = wxString::Format(_("text that is not UTF-16 on line %zu"),
                                     LineOf(text, text.size()));
    }
    const size_t nul = text.find('\0');
    if (fault.empty() && nul != std::string::npos)
        fault = wxString::Format(_("a NUL byte on line %zu"), LineOf(text, nul));
    return fault;
}

} // namespace

std::string FormatIni(const ConfigRecord& record)
{
    IniWriter writer;
    record.WriteIni(writer);
    // Names that the class reads as paths: its own writer knows what it makes of them.
    return writer.Plain() ? writer.Text() : FormatIniByClass(record);
}

std::string FormatIniByClass(const ConfigRecord& record)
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
    std::string_view text = bytes;
    std::string converted;
    const wxString fault = DecodeText(text, converted);
    if (!fault.empty())
        return fault;
    const IniText ini(text);
    if (const size_t line = ini.UnclosedHeader())
        return wxString::Format(_("a group header without its ] on line %zu"), line);
    record.ReadIni(ini, withGenerate);
    return fault;
}

wxString DecodeIniText(std::string_view& text, std::string& converted)
{
    return DecodeText(text, converted);
}

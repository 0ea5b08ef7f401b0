#include "text_conv.h"

#include <wx/intl.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{

// wx's private-use character for byte 0: under GTK, with the usual UTF-8 file names, wx gives
// each byte of a name that is not UTF-8 as this plus the byte.
constexpr wxUint32 STRAY_BYTE = 0x100000;

// Each byte as the Latin-1 character of that code: a few times cheaper than wx's conversions.
wxString Widened(const std::string& bytes)
{
    std::wstring wide(bytes.size(), L'\0');
    std::transform(bytes.begin(), bytes.end(), wide.begin(),
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
    return wide;
}

} // namespace

wxString ToWx(const std::string& bytes)
{
    // Most texts are ASCII, the same in both.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return Widened(bytes);
    // wx takes sequences past U+10FFFF and surrogates for characters, which it cannot draw.
    const wxString utf8 = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!utf8.empty() && std::none_of(utf8.begin(), utf8.end(),
                                      [](wxUniChar c)
                                      {
                                          const wxUint32 code = c.GetValue();
                                          return code > 0x10FFFF ||
                                                 (code >= 0xD800 && code < 0xE000);
                                      }))
        return utf8;
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

std::string FromWx(const wxString& text) { return text.utf8_string(); }

wxString BytesToIni(const std::string& bytes) { return Widened(bytes); }

std::string IniToBytes(const wxString& text)
{
    const wxStringCharType* chars = text.wx_str();
    const size_t length = text.length();
    std::string bytes(length, '\0');
    size_t i = 0;
    for (; i < length && static_cast<wxUint32>(chars[i]) < 0x100; ++i)
        bytes[i] = static_cast<char>(chars[i]);
    if (i == length)
        return bytes;

    // Only text from outside the file, an expanded variable, gets here: its characters become
    // UTF-8, the file's own bytes stay as they were.
    bytes.resize(i);
    for (; i < length; ++i)
    {
        if (static_cast<wxUint32>(chars[i]) < 0x100)
            bytes.push_back(static_cast<char>(chars[i]));
        else
            bytes += wxString(chars[i]).utf8_string();
    }
    return bytes;
}

wxString PathToWx(const std::string& bytes)
{
    // The conversion wx's own file functions use, so that they find the same file.
    return wxString(bytes.data(), *wxConvFileName, bytes.size());
}

void UseWindowFileNames()
{
    // The encoding the toolkit names, else the locale's unless it is ASCII, else UTF-8.
    wxString encoding;
    wxGetEnv("G_FILENAME_ENCODING", &encoding);
    encoding = encoding.BeforeFirst(',').Upper();
    if (encoding == "@LOCALE")
        encoding.clear();
    if (encoding.empty())
    {
        encoding = wxLocale::GetSystemEncodingName().Upper();
        if (encoding == "US-ASCII" || encoding == "ANSI_X3.4-1968")
            encoding.clear();
    }
    if (encoding.empty())
        encoding = "UTF-8";
    static wxConvBrokenFileNames conversion(encoding);
    wxConvFileName = &conversion;
}

std::string WxToPath(const wxString& path)
{
    const wxScopedCharBuffer bytes = path.fn_str();
    return std::string(bytes.data(), bytes.length());
}

wxString ShownPath(const wxString& path)
{
    wxString shown;
    for (const wxUniChar c : path)
    {
        const wxUint32 code = c.GetValue();
        // GTK reads some bytes as no character at all (above U+10FFFF), which wx cannot draw.
        shown << (code >= STRAY_BYTE + 0x80 && code <= STRAY_BYTE + 0xFF
                      ? wxUniChar(code - STRAY_BYTE)
                  : code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ? wxUniChar(0xFFFD)
                                                                         : c);
    }
    return shown;
}

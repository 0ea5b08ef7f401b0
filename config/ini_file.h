#pragma once

#include <string>
#include <string_view>

class wxString;
struct ConfigRecord;

// The bytes of the file that the record writes.
std::string FormatIni(const ConfigRecord& record);
// The same bytes through the INI class's own writer, which takes time quadratic in a group's
// entries.
std::string FormatIniByClass(const ConfigRecord& record);

// Reads the file's bytes into the record and returns "": bytes as a text editor may have left
// them (a byte-order mark, Windows or old Mac line ends, UTF-16), junk lines skipped. Bytes that
// cannot be the text of a configuration (a NUL byte, a UTF-16 file that does not decode) would be
// taken in part for the whole: the record is then left as it was, and the return says why and
// where.
wxString ReadIniBytes(const std::string& bytes, ConfigRecord& record, bool withGenerate = false);

// Narrows the file's bytes to the text the INI class reads: after a byte-order mark, and a UTF-16
// file as UTF-8 in `converted`. Returns why the bytes cannot be a configuration, or "".
wxString DecodeIniText(std::string_view& text, std::string& converted);
// A value as the record reads it: environment variables expanded.
std::string ExpandIniValue(std::string_view value);

// Why a library could not be saved under `name` next to the record's other libraries and read
// back as the same library. Each library is an INI group named after it, and the INI class
// matches group names without case, reads "/" as a subgroup and changes some names on its own.
enum class LibraryNameFault
{
    None,
    Reserved, // a group of options, in some letter case
    Slash,
    CaseTwin, // another library's name in another letter case
    NotKept   // any other name that the file gives back changed, or not at all
};
LibraryNameFault CheckLibraryName(const ConfigRecord& record, const std::string& name);

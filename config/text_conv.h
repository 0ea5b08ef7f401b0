#pragma once

#include <wx/string.h>

#include <string>

// The record keeps the file's bytes; the screen shows text. These two are the only bridge:
// bytes that are valid UTF-8 are shown as UTF-8, any other bytes as Latin-1, and text the
// user typed is stored as UTF-8.
wxString ToWx(const std::string& bytes);
std::string FromWx(const wxString& text);

// The INI class sees every file byte as one Latin-1 character, so that bytes the user did not
// touch are written back exactly as they were read, whatever the file's encoding.
wxString BytesToIni(const std::string& bytes);
std::string IniToBytes(const wxString& text);

// File names are bytes, which the record keeps. wx holds a name as text; under GTK the bytes
// that are not UTF-8 become private-use characters, which convert back to the same bytes.
wxString PathToWx(const std::string& bytes);
// Makes wx read and write file names as its GTK start-up makes the window do: a program without
// a window would read the bytes of another encoding as Latin-1 and name another file.
void UseWindowFileNames();
std::string WxToPath(const wxString& path);
// A path as the user can read it: its stray bytes as the Latin-1 characters they most likely are.
wxString ShownPath(const wxString& path);

#pragma once

#include <string>

// The manual's list of the file's options, made from the catalogue and the INI mapping, in the
// file's order: the README's table (Markdown) and the man page's list (roff).
std::string OptionTableMarkdown();
std::string OptionListRoff();

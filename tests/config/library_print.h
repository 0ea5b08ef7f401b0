#pragma once

#include "config/config_record.h"

#include <ostream>

// Lets a failed comparison show the lines as text.
inline void PrintTo(const LibraryLine& entry, std::ostream* out)
{
    *out << '{' << entry.name << ", " << entry.line << '}';
}

#pragma once

#include "config/config_record.h"

#include <string>

// The lines as one text, so that a failed comparison shows them readably and short.
inline std::string Lines(const LibraryDefinitionList& lines)
{
    std::string text;
    for (const LibraryLine& entry : lines)
        text += entry.name + ":" + entry.line + "|";
    return text;
}

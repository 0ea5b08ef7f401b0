#pragma once

#include <string>
#include <string_view>

struct ConfigRecord;

// The bytes that save `record` over `file`, whose bytes read as `fileRecord`: only what changed is
// rewritten. Every line that carries no changed value stays byte for byte (comments, blank lines,
// unknown keys and groups, the order, the line ends, a UTF-8 byte-order mark); a changed value is
// rewritten on its own line; a key the record's writer writes and the file lacks is added after
// the key it follows there, a group where its order puts it; a key or library the record no
// longer has goes. A library or path list that did not change keeps its lines as they are, key
// names and all; one that did is written with the writer's numbering. Bytes that hold no line
// get what a file written from scratch holds.
std::string WriteInPlace(std::string_view file, const ConfigRecord& fileRecord,
                         const ConfigRecord& record);

#pragma once

#include <string>
#include <vector>

struct ConfigRecord;

// The record's options under the names the file gives them, "group/key", for scripts. Library
// paths are "Library_path/path<N>" and library lines "<library>/line<N>", numbered from 0.
struct NamedOption
{
    std::string name;
    std::string value;
};

// Every option, in the order the file holds them.
std::vector<NamedOption> ListOptions(const ConfigRecord& record);

// Sets one option from the text the file would hold. A path or line numbered one past the last
// is added. Returns why it cannot be set (an unknown name, a value the option cannot take), or
// "" when set.
std::string SetOption(ConfigRecord& record, const std::string& name, const std::string& value);

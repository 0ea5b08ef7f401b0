#include "options/option_catalogue.h"
#include "options/option_docs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace
{

// The document with what lies between its two marker lines made anew; with UPDATE_DOCS set in
// the environment, it is written back (scripts/docs.sh).
std::string Regenerated(const std::string& path, const std::string& begin, const std::string& end,
                        const std::string& made)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string document = text.str();
    const size_t from = document.find(begin), to = document.find(end);
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << path;
    if (from == std::string::npos || to == std::string::npos || from > to)
        return document;
    const size_t after = document.find('\n', from) + 1;
    std::string updated = document.substr(0, after) + made + document.substr(to);
    if (std::getenv("UPDATE_DOCS"))
        std::ofstream(path) << updated;
    return updated;
}

} // namespace

// Every key of the file is one catalogue row's, so that Reset, Find, the help line and the manual
// know it; a control or a node belongs to one row, and every row says what it does.
TEST(Catalogue, EveryKeyIsOneRowsAndEveryRowSaysWhatItDoes)
{
    std::map<std::string, int> rowsOfKey;
    std::map<int, int> rowsOfId;
    for (const OptionRow& row : OptionRows())
    {
        const std::string description = row.description;
        EXPECT_TRUE(description.size() > 20 && description.back() == '.') << description;
        for (const OptionControl& control : row.controls)
            ++rowsOfKey[KeyOf(control.field)], ++rowsOfId[control.id];
        for (const int id : row.others)
            ++rowsOfId[id];
        ++rowsOfId[row.node];
    }
    for (const OptionKey& key : OptionKeys())
        EXPECT_EQ(rowsOfKey[key.key], 1) << key.key;
    EXPECT_EQ(rowsOfKey.size(), OptionKeys().size());
    for (const auto& [id, rows] : rowsOfId)
        EXPECT_TRUE(id == 0 || rows == 1) << id;
}

// The README's table and the man page's list say what the catalogue says.
TEST(Catalogue, TheManualListsTheCatalogue)
{
    for (const auto& [path, begin, end, made] :
         {std::tuple{std::string(SOURCE_DIR "/README.md"), "<!-- options:", "<!-- end of options",
                     OptionTableMarkdown()},
          std::tuple{std::string(SOURCE_DIR "/data/zidovade-config.1"),
                     ".\\\" options:", ".\\\" end of options", OptionListRoff()}})
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), Regenerated(path, begin, end, made))
            << path << " differs from the catalogue: run scripts/docs.sh";
    }
}

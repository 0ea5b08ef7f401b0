#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Names as the INI class compares them: without case, each character lowered as the C library
// lowers it in the current locale. A name's key compares, byte for byte, as the class orders
// names.
class IniNameFold
{
  public:
    IniNameFold();
    std::string Key(std::string_view name) const;
    bool Same(std::string_view a, std::string_view b) const { return Key(a) == Key(b); }

  private:
    unsigned char m_rank[256];
};

// A name and its value as the file gives it, escapes undone; environment variables are not
// expanded.
struct IniEntry
{
    std::string name;
    std::string value;
    bool immutable = false; // the file named it "!name": later lines do not change it
};

// A group at the top of the file, with the entries it holds itself, in the order they first
// appear; those of its subgroups ("[group/sub]") are left out, as the record has none.
class IniGroup
{
  public:
    explicit IniGroup(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }
    const std::vector<IniEntry>& Entries() const { return m_entries; }
    const IniEntry* Find(std::string_view name, const IniNameFold& fold) const;

  private:
    friend class IniText;
    std::string m_name;
    std::vector<IniEntry> m_entries;
    std::unordered_map<std::string, size_t> m_index; // by name key
};

// INI text, one byte one character, read as the INI class reads it: the same lines, comments,
// escapes, quotes, group paths and names matched without case, each later value of a name
// replacing the earlier. It never fails: a line the class would skip is skipped.
//
// The class keeps every entry sorted by name, which makes reading a large file quadratic; this
// keeps them in file order and indexes them.
class IniText
{
  public:
    explicit IniText(std::string_view text);

    // In the class's order, by name.
    const std::vector<IniGroup>& Groups() const { return m_groups; }
    const IniGroup* Find(std::string_view name) const;
    const IniNameFold& Fold() const { return m_fold; }

  private:
    static constexpr size_t NONE = size_t(-1);
    size_t Open(std::string_view path);

    IniNameFold m_fold;
    std::vector<IniGroup> m_groups;
    std::unordered_map<std::string, size_t> m_index; // by name key
};

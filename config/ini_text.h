#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Names as the INI class compares them: without case, each character lowered as the C library
// lowers it in the current locale. A name's key compares, byte for byte, as the class orders
// names.
class IniNameFold
{
  public:
    IniNameFold();
    std::string Key(std::string_view name) const;
    bool Same(std::string_view a, std::string_view b) const;

    // For hash maps of names, which then need no key of their own.
    struct Hash
    {
        const IniNameFold* fold;
        size_t operator()(std::string_view name) const;
    };
    struct Equal
    {
        const IniNameFold* fold;
        bool operator()(std::string_view a, std::string_view b) const { return fold->Same(a, b); }
    };

  private:
    unsigned char m_rank[256];
};
using IniNameIndex =
    std::unordered_map<std::string_view, size_t, IniNameFold::Hash, IniNameFold::Equal>;

// One line of INI text as the INI class splits and sorts it.
struct IniLine
{
    enum class Kind
    {
        Other, // blank, comment, or a line the class skips
        Header,
        UnclosedHeader, // skipped by the class; a file that holds one is refused
        Entry
    };
    Kind kind = Kind::Other;
    std::string_view text;  // without its line end
    std::string_view end;   // "\n", "\r\n", "\r", or "" at the end of the text
    std::string_view name;  // a header's group path or an entry's name, escapes kept
    std::string_view value; // an entry's value, escapes and quotes kept
};

// Splits INI text into its lines; the text must outlive the reader.
class IniLineReader
{
  public:
    explicit IniLineReader(std::string_view text);
    bool Next(IniLine& line);

  private:
    std::string_view m_text;
    size_t m_start = 0;
    bool m_blank[256];
};

// A name or value as the file writes it, with its escapes undone.
std::string UnescapeIniName(std::string_view raw);
std::string UnescapeIniValue(std::string_view raw);
// The top group a header's path names, "" for a path of subgroups or of none; a view of the path,
// or of `made` where the class's splitting joins a "." to the part after it.
std::string_view TopGroupOf(std::string_view path, std::string& made);

// A name and its value as the file gives it, escapes undone; environment variables are not
// expanded. Both are views of the text or of the reader's own copies.
struct IniEntry
{
    std::string_view name;
    std::string_view value;
    bool immutable = false; // the file named it "!name": later lines do not change it
};

// A group at the top of the file, with the entries it holds itself, in the order they first
// appear; those of its subgroups ("[group/sub]") are left out, as the record has none.
class IniGroup
{
  public:
    IniGroup(std::string_view name, const IniNameFold& fold)
        : m_name(name), m_index(0, IniNameFold::Hash{&fold}, IniNameFold::Equal{&fold})
    {
    }
    const std::string& Name() const { return m_name; }
    const std::vector<IniEntry>& Entries() const { return m_entries; }
    const IniEntry* Find(std::string_view name) const;

  private:
    friend class IniText;
    std::string m_name;
    std::vector<IniEntry> m_entries;
    IniNameIndex m_index;
};

// INI text, one byte one character, read as the INI class reads it: the same lines, comments,
// escapes, quotes, group paths and names matched without case, each later value of a name
// replacing the earlier. It never fails: a line the class would skip is skipped.
//
// The class keeps every entry sorted by name, which makes reading a large file quadratic; this
// keeps them in file order and indexes them. It views the text, which must outlive it, and
// copies only what escapes change.
class IniText
{
  public:
    explicit IniText(std::string_view text);
    IniText(const IniText&) = delete; // its indexes refer to its own fold
    IniText& operator=(const IniText&) = delete;

    // In the class's order, by name.
    const std::vector<IniGroup>& Groups() const { return m_groups; }
    const IniGroup* Find(std::string_view name) const;
    const IniNameFold& Fold() const { return m_fold; }
    // The line, counted from 1, of the first group header without its "]", or 0. The class skips
    // such a line, so the entries below it would fall into the group before it.
    size_t UnclosedHeader() const { return m_unclosedHeader; }

  private:
    static constexpr size_t NONE = size_t(-1);
    size_t Open(std::string_view path);
    std::string_view Keep(std::string text);

    IniNameFold m_fold;
    std::vector<IniGroup> m_groups;
    IniNameIndex m_index;
    size_t m_unclosedHeader = 0;
    std::deque<std::string> m_copies; // of unescaped texts: a deque never moves them
};

// INI text as the INI class writes a new file, in one pass: the class keeps its lines in a list
// and its entries in sorted arrays, which makes writing many entries superlinear. Groups are
// written in the order of their first entry; a group opened again (names matched without case)
// goes on where it ended. The keys written in one visit of a group must differ. Only top-level
// groups are known: where the class would do something else (a group name that it takes for a
// path, a control character, an entry written twice), Plain() turns false and the text is not
// the class's.
class IniWriter
{
  public:
    // Opens the group; it appears in the file at its first entry.
    void SetGroup(std::string_view name);
    bool HasEntry(std::string_view key) const;
    void Write(std::string_view key, std::string_view value);
    bool Plain() const { return m_plain; }
    std::string Text() const;

  private:
    struct Group
    {
        std::string name; // as first opened
        std::string lines;
        std::vector<std::string> keys;         // folded
        std::unordered_set<std::string> index; // of the keys, once the group is opened again
    };
    IniNameFold m_fold;
    std::vector<Group> m_groups;
    std::vector<size_t> m_order;                     // the groups by their first entry
    std::unordered_map<std::string, size_t> m_index; // by folded name
    Group* m_current = nullptr;
    bool m_plain = true;
};

// A value with its environment variables expanded as the INI class expands them ($VAR, ${VAR},
// $(VAR); \$ for a "$"), in one pass: the class copies the rest of the value at every "$". The
// value is bytes, one a character; what a variable holds comes in as UTF-8.
std::string ExpandEnvVars(std::string_view value);

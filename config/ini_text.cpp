#include "ini_text.h"

#include "text_conv.h"

#include <wx/utils.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <optional>
#include <unordered_map>

namespace
{

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

bool NeedsUnescaping(std::string_view raw) { return raw.find('\\') != std::string_view::npos; }

} // namespace

// A name as the file writes it, its backslashes undone; one at the very end is dropped.
std::string UnescapeIniName(std::string_view raw)
{
    std::string name;
    name.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] == '\\' && ++i == raw.size())
            break;
        name += raw[i];
    }
    return name;
}

// A value as the file writes it: in quotes when it starts with a blank or a quote, with \n, \r,
// \t, \\ and \" for those characters. The class drops any other escape, backslash and all, and
// every quote of a quoted value.
std::string UnescapeIniValue(std::string_view raw)
{
    std::string value;
    value.reserve(raw.size());
    const bool quoted = !raw.empty() && raw[0] == '"';
    for (size_t i = quoted ? 1 : 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        if (c == '\\')
        {
            if (++i == raw.size())
                break;
            const size_t escape = std::string_view("nrt\\\"").find(raw[i]);
            if (escape != std::string_view::npos)
                value += "\n\r\t\\\""[escape];
        }
        else if (c != '"' || !quoted)
            value += c;
    }
    return value;
}

namespace
{

// A part of a group path, after a "." part when `dotted`.
struct PathPart
{
    std::string_view text;
    bool dotted;
};

// The parts of a group path as the INI class splits it: empty parts left out, ".." taking back the
// part before, and a "." part left out but its dot kept for the part that follows ("./c" is
// ".c", "./.." is "..").
std::vector<PathPart> PathParts(std::string_view path)
{
    std::vector<PathPart> parts;
    bool dot = false;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (part == (dot ? "" : "."))
            dot = true;
        else if (part == (dot ? "." : ".."))
        {
            if (!parts.empty())
                parts.pop_back();
            dot = false;
        }
        else if (!part.empty() || dot)
        {
            parts.push_back({part, dot});
            dot = false;
        }
    }
    return parts;
}

// A part's name: a view of the path, or for a dotted one `made`.
std::string_view NameOf(const PathPart& part, std::string& made)
{
    if (!part.dotted)
        return part.text;
    made = "." + std::string(part.text);
    return made;
}

} // namespace

std::string_view TopGroupOf(std::string_view path, std::string& made)
{
    const std::vector<PathPart> parts = PathParts(path);
    return parts.size() == 1 ? NameOf(parts[0], made) : std::string_view();
}

IniNameFold::IniNameFold()
{
    // Each byte's lowered character, ranked among all 256 of them: the ranks compare as the
    // characters do.
    wint_t lowered[256];
    for (unsigned c = 0; c < 256; ++c)
        lowered[c] = std::towlower(static_cast<wint_t>(c));
    std::vector<wint_t> order(std::begin(lowered), std::end(lowered));
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (unsigned c = 0; c < 256; ++c)
        m_rank[c] = static_cast<unsigned char>(
            std::lower_bound(order.begin(), order.end(), lowered[c]) - order.begin());
}

bool IniNameFold::Same(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (m_rank[Byte(a[i])] != m_rank[Byte(b[i])])
            return false;
    return true;
}

size_t IniNameFold::Hash::operator()(std::string_view name) const
{
    size_t hash = 14695981039346656037u; // FNV-1a
    for (const char c : name)
        hash = (hash ^ fold->m_rank[Byte(c)]) * 1099511628211u;
    return hash;
}

std::string IniNameFold::Key(std::string_view name) const
{
    std::string key(name.size(), '\0');
    for (size_t i = 0; i < name.size(); ++i)
        key[i] = static_cast<char>(m_rank[Byte(name[i])]);
    return key;
}

const IniEntry* IniGroup::Find(std::string_view name) const
{
    const auto found = m_index.find(name);
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

IniLineReader::IniLineReader(std::string_view text) : m_text(text)
{
    for (unsigned c = 0; c < 256; ++c)
        m_blank[c] = std::iswspace(static_cast<wint_t>(c)) != 0;
}

bool IniLineReader::Next(IniLine& out)
{
    const std::string_view text = m_text;
    if (m_start >= text.size())
        return false;
    const auto isBlank = [&](char c) { return m_blank[Byte(c)]; };
    const size_t start = m_start;
    size_t end = std::min(text.find('\n', start), text.size());
    if (const void* cr = std::memchr(text.data() + start, '\r', end - start))
        end = static_cast<const char*>(cr) - text.data();
    const std::string_view line = text.substr(start, end - start);
    m_start = std::min(text.size(), end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    out = IniLine{};
    out.text = line;
    out.end = text.substr(end, m_start - end);

    size_t p = 0;
    while (p < line.size() && isBlank(line[p]))
        ++p;
    if (p == line.size() || line[p] == ';' || line[p] == '#')
        return true;

    size_t q = p;
    if (line[p] == '[')
    {
        // A header without its "]" is skipped; what follows the "]" is ignored.
        while (++q < line.size() && line[q] != ']')
            q += line[q] == '\\';
        if (q < line.size())
        {
            out.kind = IniLine::Kind::Header;
            out.name = line.substr(p + 1, q - p - 1);
        }
        else
            out.kind = IniLine::Kind::UnclosedHeader;
        return true;
    }

    while (q < line.size() && line[q] != '=')
        q += line[q] == '\\' ? 2 : 1;
    if (q >= line.size())
        return true; // no "="
    size_t nameEnd = q;
    while (nameEnd > p && Byte(line[nameEnd - 1]) < 127 && isBlank(line[nameEnd - 1]))
        --nameEnd;
    size_t v = q + 1;
    while (v < line.size() && isBlank(line[v]))
        ++v;
    out.kind = IniLine::Kind::Entry;
    out.name = line.substr(p, nameEnd - p);
    out.value = line.substr(v);
    return true;
}

IniText::IniText(std::string_view text)
    : m_index(0, IniNameFold::Hash{&m_fold}, IniNameFold::Equal{&m_fold})
{
    IniLineReader reader(text);
    IniLine line;
    size_t current = NONE; // entries outside a top group are not kept
    size_t lineNumber = 0;
    while (reader.Next(line))
    {
        ++lineNumber;
        if (line.kind == IniLine::Kind::Header)
            current = Open(Keep(UnescapeIniName(line.name)));
        else if (line.kind == IniLine::Kind::UnclosedHeader && m_unclosedHeader == 0)
            m_unclosedHeader = lineNumber;
        if (line.kind != IniLine::Kind::Entry || current == NONE)
            continue; // nowhere the record reads
        const std::string_view rawName = line.name;
        const std::string_view name =
            NeedsUnescaping(rawName) ? Keep(UnescapeIniName(rawName)) : rawName;
        const std::string_view rawValue = line.value;
        const auto value = [&]
        {
            return NeedsUnescaping(rawValue) || (!rawValue.empty() && rawValue[0] == '"')
                       ? Keep(UnescapeIniValue(rawValue))
                       : rawValue;
        };

        IniGroup& group = m_groups[current];
        const auto found = group.m_index.find(name);
        if (found != group.m_index.end())
        {
            IniEntry& entry = group.m_entries[found->second];
            if (!entry.immutable)
                entry.value = value();
            continue;
        }
        IniEntry entry;
        entry.immutable = !name.empty() && name[0] == '!';
        entry.name = entry.immutable ? name.substr(1) : name;
        entry.value = value();
        group.m_index.emplace(entry.name, group.m_entries.size());
        group.m_entries.push_back(entry);
    }

    // In the class's order; the index follows.
    std::vector<std::pair<std::string, size_t>> order;
    order.reserve(m_groups.size());
    for (size_t i = 0; i < m_groups.size(); ++i)
        order.emplace_back(m_fold.Key(m_groups[i].m_name), i);
    std::sort(order.begin(), order.end());
    std::vector<IniGroup> groups;
    groups.reserve(order.size());
    m_index.clear();
    for (const auto& [key, index] : order)
        groups.push_back(std::move(m_groups[index]));
    m_groups = std::move(groups);
    for (size_t i = 0; i < m_groups.size(); ++i)
        m_index.emplace(m_groups[i].m_name, i);
}

std::string_view IniText::Keep(std::string text) { return m_copies.emplace_back(std::move(text)); }

size_t IniText::Open(std::string_view path)
{
    const std::vector<PathPart> parts = PathParts(path);
    if (parts.empty())
        return NONE;
    std::string made;
    std::string_view top = NameOf(parts[0], made);
    auto at = m_index.find(top);
    if (at == m_index.end())
    {
        if (!made.empty())
            top = Keep(std::move(made));
        m_groups.emplace_back(top, m_fold);
        at = m_index.emplace(top, m_groups.size() - 1).first; // a view of a kept copy
    }
    return parts.size() == 1 ? at->second : NONE;
}

const IniGroup* IniText::Find(std::string_view name) const
{
    const auto found = m_index.find(name);
    return found == m_index.end() ? nullptr : &m_groups[found->second];
}

std::string ExpandEnvVars(std::string_view value)
{
    // Variables are looked up as the class looks them up; each name once.
    std::unordered_map<std::string_view, std::optional<std::string>> known;
    const auto lookUp = [&](std::string_view name) -> const std::optional<std::string>&
    {
        auto found = known.find(name);
        if (found == known.end())
        {
            wxString text;
            std::optional<std::string> bytes;
            if (wxGetEnv(BytesToIni(std::string(name)), &text))
                bytes = IniToBytes(text);
            found = known.emplace(name, std::move(bytes)).first;
        }
        return found->second;
    };

    std::string expanded;
    expanded.reserve(value.size());
    const size_t size = value.size();
    for (size_t n = 0; n < size; ++n)
    {
        const char c = value[n];
        if (c == '\\' && n + 1 < size && (value[n + 1] == '$' || value[n + 1] == '%'))
        {
            expanded += value[++n];
            continue;
        }
        if (c != '$')
        {
            expanded += c;
            continue;
        }
        const size_t dollar = n;
        char close = 0;
        if (n + 1 < size && (value[n + 1] == '(' || value[n + 1] == '{'))
            close = value[++n] == '(' ? ')' : '}';
        size_t m = n + 1;
        while (m < size && (std::iswalnum(Byte(value[m])) || value[m] == '_'))
            ++m;
        const std::optional<std::string>& found = lookUp(value.substr(n + 1, m - n - 1));
        if (found)
            expanded += *found;
        else
            expanded.append(value.substr(dollar, m - dollar)); // unchanged
        // A missing closing bracket leaves what follows as it is.
        if (close && m < size && value[m] == close)
        {
            if (!found)
                expanded += close;
            ++m;
        }
        n = m - 1;
    }
    return expanded;
}

namespace
{

// A name as the class writes it: every character but letters and digits (as the locale has them)
// and a few signs behind a backslash.
void AppendName(std::string& out, std::string_view name)
{
    for (const char c : name)
    {
        if (!std::iswalnum(static_cast<wint_t>(Byte(c))) && !std::strchr("@_/-!.*%()", c))
            out += '\\';
        out += c;
    }
}

// A value as the class writes it: quoted when it starts with a blank or a quote, its line ends,
// tabs and backslashes (and quotes, when quoted) escaped.
void AppendValue(std::string& out, std::string_view value)
{
    const bool quoted =
        !value.empty() && (std::iswspace(static_cast<wint_t>(Byte(value[0]))) || value[0] == '"');
    if (quoted)
        out += '"';
    for (const char c : value)
    {
        const char* escape = c == '\n'            ? "\\n"
                             : c == '\r'          ? "\\r"
                             : c == '\t'          ? "\\t"
                             : c == '\\'          ? "\\\\"
                             : c == '"' && quoted ? "\\\""
                                                  : nullptr;
        if (escape)
            out += escape;
        else
            out += c;
    }
    if (quoted)
        out += '"';
}

} // namespace

void IniWriter::SetGroup(std::string_view name)
{
    // The class splits a path at "/" and takes "." and ".." as steps.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        std::any_of(name.begin(), name.end(), [](char c) { return Byte(c) < 0x20; }))
        m_plain = false;
    const auto [at, added] = m_index.emplace(m_fold.Key(name), m_groups.size());
    if (added)
        m_groups.push_back({std::string(name), {}, {}, {}});
    m_current = &m_groups[at->second];
    // Only a group opened again can be given a key it has.
    if (!m_current->keys.empty() && m_current->index.empty())
        m_current->index.insert(m_current->keys.begin(), m_current->keys.end());
}

bool IniWriter::HasEntry(std::string_view key) const
{
    if (!m_current)
        return false;
    const std::string folded = m_fold.Key(key);
    const auto& keys = m_current->keys;
    return m_current->index.empty() ? std::find(keys.begin(), keys.end(), folded) != keys.end()
                                    : m_current->index.count(folded) > 0;
}

void IniWriter::Write(std::string_view key, std::string_view value)
{
    if (!m_current || key.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos ||
        value.find('\0') != std::string_view::npos)
    {
        m_plain = false;
        return;
    }
    Group& group = *m_current;
    std::string folded = m_fold.Key(key);
    if (!group.index.empty() && !group.index.insert(folded).second)
        m_plain = false;
    if (group.lines.empty())
        m_order.push_back(size_t(&group - m_groups.data()));
    group.keys.push_back(std::move(folded));
    AppendName(group.lines, key);
    group.lines += '=';
    AppendValue(group.lines, value);
    group.lines += '\n';
}

std::string IniWriter::Text() const
{
    std::string text;
    for (const size_t index : m_order)
    {
        text += '[';
        AppendName(text, m_groups[index].name);
        text += "]\n";
        text += m_groups[index].lines;
    }
    return text;
}

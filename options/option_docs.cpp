#include "options/option_docs.h"

#include "options/option_catalogue.h"

#include <cstring>

namespace
{

// What the manual says of one key, or of one numbered list of keys.
struct KeyDoc
{
    std::string heading, group, key, values, missing, initial, place, description;
};

std::string Or(const char* text, const char* none) { return !text ? none : *text ? text : "empty"; }

std::string ValuesOf(RecordField field)
{
    if (std::holds_alternative<bool ConfigRecord::*>(field))
        return "yes/no";
    const CodeTable* codes = CodesOf(field);
    if (!codes)
        return "text";
    std::string values;
    for (const CodeLetter& row : codes->rows)
        values += (values.empty() ? "" : ", ") + std::string(1, row.letter) + " " + row.label;
    return values;
}

// The branches from the top of the tree down to the row's node, then what names it on its page.
std::string PlaceOf(const OptionRow& row, const char* control)
{
    std::string place;
    int node = row.parent;
    while (const OptionRow* over = OptionRowOfNode(node))
        node = over->parent;
    for (bool found = true; found;)
    {
        found = false;
        for (const OptionBranch& branch : OptionBranches())
            if (branch.node == node)
            {
                place = branch.label + (place.empty() ? "" : " > " + place);
                node = branch.parent;
                found = true;
            }
    }
    std::string name = control ? control : row.label;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return place.empty() ? "none" : place + ": " + name;
}

std::vector<KeyDoc> KeyDocs()
{
    std::vector<KeyDoc> docs;
    static const ConfigRecord initial;
    for (const OptionKey& key : OptionKeys())
        for (const OptionRow& row : OptionRows())
            for (const OptionControl& control : row.controls)
                if (control.field == key.field)
                {
                    const std::optional<std::string> text = FieldText(initial, key.field);
                    docs.push_back({"[" + std::string(key.group) + "]", key.group, key.key,
                                    ValuesOf(key.field), Or(MissingValueOf(key.field), "not read"),
                                    Or(text ? text->c_str() : "", ""),
                                    row.node ? PlaceOf(row, control.text) : "none",
                                    row.description});
                }
    for (const OptionRow& row : OptionRows())
        if (row.file == OptionFile::LibraryPaths)
            docs.push_back({"[" + std::string(LIBRARY_PATH_GROUP) + "]", LIBRARY_PATH_GROUP,
                            "path0, path1, ...", "folder or file", "none", "none",
                            PlaceOf(row, nullptr), row.description});
        else if (row.file == OptionFile::LibraryLines)
            docs.push_back({"Library definitions", "any other group (its name)",
                            "line0, line1, ...", "VHDL text", "none", "none", PlaceOf(row, nullptr),
                            row.description});
    return docs;
}

std::string Escaped(const std::string& text, const char* special, const char* escape)
{
    std::string out;
    for (const char c : text)
        out += std::string(strchr(special, c) ? escape : "") + c;
    return out;
}

std::string Markdown(const std::string& text) { return Escaped(text, "`|", "\\"); }

// A roff line may not start with a control character, and a backslash is an escape.
std::string Roff(const std::string& text)
{
    const std::string out = Escaped(text, "\\", "\\e");
    return (out[0] == '.' || out[0] == '\'' ? "\\&" : "") + out;
}

} // namespace

std::string OptionTableMarkdown()
{
    std::string table = "| group | key | values | when missing | new | in the window | what it "
                        "does |\n| --- | --- | --- | --- | --- | --- | --- |\n";
    for (const KeyDoc& doc : KeyDocs())
        table += "| " + doc.group + " | `" + doc.key + "` | " + Markdown(doc.values) + " | " +
                 Markdown(doc.missing) + " | " + Markdown(doc.initial) + " | " +
                 Markdown(doc.place) + " | " + Markdown(doc.description) + " |\n";
    return table;
}

std::string OptionListRoff()
{
    std::string list, group;
    for (const KeyDoc& doc : KeyDocs())
    {
        if (doc.heading != group)
            list += ".SS \"" + (group = doc.heading) + "\"\n";
        list += ".TP\n.B " + doc.key + "\n" +
                Roff(doc.values + "; missing: " + doc.missing + "; new: " + doc.initial + ".") +
                "\n" + Roff(doc.description) + "\n" + Roff("In the window: " + doc.place + ".") +
                "\n";
    }
    return list;
}

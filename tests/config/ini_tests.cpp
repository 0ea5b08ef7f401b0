#include "config/config_record.h"
#include "config/ini_document.h"
#include "config/ini_file.h"
#include "config/named_options.h"
#include "tests/config/library_print.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{

using R = ConfigRecord;

R Read(const std::string& file)
{
    R record;
    ReadIniBytes(file, record);
    return record;
}

// The lines of a file, sorted: what two files differ by, line for line, whatever their order.
std::vector<std::string> SortedLines(const std::string& file)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < file.size();)
    {
        const size_t end = std::min(file.find('\n', start), file.size());
        lines.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string Minus(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rest));
    std::string text;
    for (const std::string& line : rest)
        text += line + "|";
    return text;
}

const std::string RELEASE_LINE = std::string("release=") + RELEASE + "\n";

} // namespace

// Each option alone given a value unlike the one it has when its key is missing, in Latin-1 or
// UTF-8 for a text: written under its key, it reads back into its own field and no other; the
// tool's own flag is never read. All of them together read back too; read over that record, a file
// that lacks the keys gives every field its missing value again.
TEST(IniFormat, EveryOptionIsWrittenUnderItsKeyAndReadsBackIntoItsOwnFieldAlone)
{
    const R missing = Read("");
    R all = missing;
    for (const OptionKey& key : OptionKeys())
    {
        SCOPED_TRACE(key.key);
        R record = missing;
        const std::string name = std::string(key.group) + "/" + key.key;
        std::string value = "r\xE9v" + std::string(key.key);
        if (std::holds_alternative<bool R::*>(key.field))
            value = *FieldText(record, key.field) == "yes" ? "no" : "yes";
        else if (const CodeTable* codes = CodesOf(key.field))
        {
            const std::string first(1, codes->LetterOf(0)), second(1, codes->LetterOf(1));
            value = *FieldText(record, key.field) == first ? second : first;
        }
        else if (key.key[0] > 'm')
            value = "caf\xC3\xA9" + std::string(key.key);
        ASSERT_EQ(SetOption(record, name, value).kind, SetRefusal::None);
        if (MissingValueOf(key.field))
            SetOption(all, name, value);
        const std::string file = FormatIni(record);
        EXPECT_NE(file.find("[" + std::string(key.group) + "]\n"), std::string::npos);
        EXPECT_NE(file.find("\n" + std::string(key.key) + "=" + value + "\n"), std::string::npos);
        EXPECT_EQ(FormatIni(Read(file)), MissingValueOf(key.field) ? file : FormatIni(missing));
    }
    R read = Read(FormatIni(all));
    EXPECT_EQ(FormatIni(read), FormatIni(all)) << "all of them together";
    ReadIniBytes("", read);
    EXPECT_EQ(FormatIni(read), FormatIni(missing));
}

TEST(IniFormat, ValueFormsReadAsTheFormatSays)
{
    // Only "yes" in any case is yes; a code letter is the first character, with case, or the
    // fallback; load circuit is read from show_in_orvik, then from load_circuit. Environment
    // variables are expanded everywhere, as the INI class reads values. What editors add, a byte
    // order mark, other line ends, UTF-16, is read as the author meant. The second text is how
    // the record read from the first writes the value.
    setenv("ZIDOVADE_LIB", "/opt/l", 1);
    setenv("ZIDOVADE_YES", "yes", 1);
    unsetenv("ZIDOVADE_UNSET");
    using namespace std::string_literals;
    // clang-format off
    const std::pair<std::string, const char*> cases[] = {
        {"[Verilog]\nsupply1=$ZIDOVADE_LIB/v", "supply1=/opt/l/v"},
        {"[Spice]\nadd_unit=${ZIDOVADE_YES}", "add_unit=yes"},
        {"[Library_path]\npath0=$(ZIDOVADE_LIB) $ZIDOVADE_UNSET", "path0=/opt/l $ZIDOVADE_UNSET"},
        {"[Work]\nline0=\\\\$ZIDOVADE_LIB", "line0=$ZIDOVADE_LIB"},
        {"[Spice]\nadd_unit=yEs", "add_unit=yes"}, {"[Spice]\nadd_unit=1", "add_unit=no"},
        {"[Spice]\nadd_unit=y", "add_unit=no"}, {"[Spice]\nadd_unit=true", "add_unit=no"},
        {"[Spice]\nadd_unit=yes please", "add_unit=no"}, {"[Verilog]\ncase=Lower", "case=L"},
        {"[Verilog]\ncase=l", "case=U"}, {"[Verilog]\ncase=", "case=U"},
        {"[Defaults]\ndefault_orviktype=A", "default_orviktype=A"},
        {"[Defaults]\ndefault_orviktype=\xE9", "default_orviktype=D"},
        {"[Defaults]\nload_circuit=yes", "show_in_orvik=yes"},
        {"[Defaults]\nshow_in_orvik=no\nload_circuit=yes", "show_in_orvik=no"},
        {"\xEF\xBB\xBF[Verilog]\ncase=L", "case=L"}, {"[Spice]\radd_unit=yes\r", "add_unit=yes"},
        {"[Spice]\r\nadd_unit=yes\r\n", "add_unit=yes"},
        {"\xEF\xBB\xBF[Spice]\r\nadd_unit=yes\r\n", "add_unit=yes"},
        {"\xFF\xFE[\0V\0e\0r\0i\0l\0o\0g\0]\0\n\0c\0a\0s\0e\0=\0L\0"s, "case=L"},
        {"\xFE\xFF\0[\0V\0e\0r\0i\0l\0o\0g\0]\0\n\0c\0a\0s\0e\0=\0L"s, "case=L"}};
    // clang-format on
    for (const auto& [file, written] : cases)
        EXPECT_NE(FormatIni(Read(file)).find(std::string("\n") + written + "\n"), std::string::npos)
            << testing::PrintToString(file);
}

// Numbered keys come first by number (of any length, without leading zeros), then the other keys
// in the INI class's order.
TEST(IniFormat, GroupsButTheReservedOnesInAnyCaseAreLibrariesWithTheirKeysInNumberOrder)
{
    R record = Read(
        "[spice]\nline0=a\n[LIBRARY_PATH]\nzeta=Z\npath10=ten\nPATH2=two\npath007=seven\n"
        "alpha=A\npath99999999999999999999999999=huge\npath=bare\npath1x=mixed\n"
        "path1=one\npath01=one again\n[vHdL]\nnet_type=bit\n[defaults]\nspice=yes\n"
        "[My lib]\nfirst=USE a.b;\nline2=LIBRARY a;\nodd/key=USE c.d;\n[empty]\n[Zed]\nline0=z\n");
    const std::string libraries = "My lib:LIBRARY a;|My lib:USE a.b;|My lib:USE c.d;|Zed:z|";
    EXPECT_EQ(Lines(record.library_definitions), libraries); // a group with no entries is none
    EXPECT_EQ(record.library_paths, (LibraryPathList{"one again", "one", "two", "seven", "ten",
                                                     "huge", "A", "bare", "mixed", "Z"}));
    EXPECT_TRUE(record.net_type == "bit" && record.spice);
    // The INI class matches group names without case, so a library whose name differs only in
    // case shares Zed's group, after its lines.
    record.AddLibraryLine("zed", "y");
    EXPECT_EQ(Lines(Read(FormatIni(record)).library_definitions), libraries + "Zed:y|");
}

// Bytes that are no text lose what follows them, so the file is refused, with where; odd text is
// still read as the format says.
TEST(IniFormat, BytesThatCannotBeTextAreTold)
{
    const std::string le = "\xFF\xFE", be = "\xFE\xFF";
    const std::pair<std::string, const char*> files[] = {
        {std::string("[Defaults]\r\nspice=yes\r\n\0flat=yes", 31), "a NUL byte on line 3"},
        {std::string("\0\0\0\0[Defaults]\n", 16), "a NUL byte on line 1"},
        {"\xEF\xBB\xBF" + std::string("a\rb\r\0", 5), "a NUL byte on line 3"},
        {le + std::string("a\0\0\0", 4), "a NUL byte on line 1"},
        {le + std::string("a\0\n\0\0\xD8", 6), "text that is not UTF-16 on line 2"}, // no pair
        {be + std::string("\0a\xDC\0", 4), "text that is not UTF-16 on line 1"},     // a low half
        {le + std::string("a\0b", 3), "text that is not UTF-16 on line 1"},          // cut short
        {le + std::string("=\0\x3D\xD8\x00\xDE", 6), ""},                            // a whole pair
        {"[Defaults]\n" + std::string(10'000'000, 'x') + "\njunk\n[Unknown]\nr\xE9v=1\n", ""},
        {"[" + std::string(100'000, 'L') + "]\nline0=y\n", ""},
        // The class would put the keys below into the group before.
        {"[Library_path]\npath0=/a\n[Spice\nadd_unit=yes\n",
         "a group header without its ] on line 3"},
        {"[A]\r\nline0=x\r\n [B\\]", "a group header without its ] on line 3"}};
    for (const auto& [file, fault] : files)
    {
        R record;
        record.spice = true;
        EXPECT_EQ(ReadIniBytes(file, record), fault) << testing::PrintToString(file.substr(0, 20));
        EXPECT_EQ(record.spice, *fault != 0) << "only a refused file leaves it as it was";
    }
}

// A file as a person and other programs leave it: a byte-order mark, CRLF, comments of both kinds,
// a blank line, keys and a library the tool does not write, Latin-1 and UTF-8 bytes, a variable in
// a path, a library whose keys another program named; and keys the tool writes left out.
const std::string HAND =
    "\xEF\xBB\xBF; caf\xC3\xA9 settings\r\n[Library_path]\r\npath0=$ZIDOVADE_LIB/a"
    "\r\npath1=/opt/b\r\n\r\n[Defaults]\r\n# mine\r\nspice=yes\r\nnewer_key=1\r\n"
    "[Spice]\r\nadd_unit=yes\r\n[Verilog]\r\ncase=A\r\nsupply1=vdd\r\n[VHDL]\r\n"
    "archi_name=r\xE9v\r\n[Foreign]\r\nfirst=LIBRARY f;\r\n[Work]\r\n"
    "line0=LIBRARY work;\r\nline1=USE work.all;\r\n";

struct Change
{
    const char* name;
    std::function<void(R&)> change;
    const char* removed; // the lines that go, sorted, each followed by "|"
    const char* added;
};

// clang-format off
const Change CHANGES[] = {
    {"YesNo", [](R& r) { r.add_unit = false; }, "add_unit=yes\r|", "add_unit=no\r|"},
    {"Generate", [](R& r) { r.generate = true; }, "generate=no\r|", "generate=yes\r|"},
    {"CodeLetter", [](R& r) { r.case_ = 'L'; }, "case=A\r|", "case=L\r|"},
    {"TextMadeAbsent", [](R& r) { r.supply1.reset(); }, "supply1=vdd\r|", ""},
    {"PathAdded", [](R& r) { r.library_paths.push_back("/opt/c"); }, "", "path2=/opt/c\r|"},
    {"PathRemoved", [](R& r) { r.library_paths.pop_back(); }, "path1=/opt/b\r|", ""},
    {"PathMoved", [](R& r) { std::swap(r.library_paths[0], r.library_paths[1]); },
     "path0=$ZIDOVADE_LIB/a\r|path1=/opt/b\r|", "path0=/opt/b\r|path1=/lib/a\r|"},
    {"LibraryAdded", [](R& r) { r.AddLibraryLine("Aaa", "x"); }, "", "[Aaa]\r|line0=x\r|"},
    {"LibraryEdited", [](R& r) { r.library_definitions.back().line = "USE w.all;"; },
     "line1=USE work.all;\r|", "line1=USE w.all;\r|"},
    {"ForeignLibraryEdited", [](R& r) { r.library_definitions.front().line = "LIBRARY g;"; },
     "first=LIBRARY f;\r|", "line0=LIBRARY g;\r|"},
    {"LibraryRemoved", [](R& r) { r.RemoveLibrary("Work"); },
     "[Work]\r|line0=LIBRARY work;\r|line1=USE work.all;\r|", ""},
};
// clang-format on

class EditInPlace : public testing::TestWithParam<Change>
{
};

// A save rewrites only the lines whose values changed; the first save of a file adds the keys it
// lacks and loses none of its lines.
TEST_P(EditInPlace, RewritesOnlyTheLinesThatCarryTheChange)
{
    setenv("ZIDOVADE_LIB", "/lib", 1);
    const R hand = Read(HAND);
    const std::string file = WriteInPlace(HAND, hand, hand);
    EXPECT_EQ(Minus(SortedLines(HAND), SortedLines(file)), "");
    EXPECT_EQ(file.rfind("\xEF\xBB\xBF; caf\xC3\xA9 settings\r\n[Library_path]\r\n", 0), 0u);
    EXPECT_EQ(FormatIni(Read(file)), FormatIni(hand));
    EXPECT_EQ(WriteInPlace(file, hand, hand), file) << "a save without a change changes nothing";

    R changed = hand;
    GetParam().change(changed);
    const std::string saved = WriteInPlace(file, hand, changed);
    EXPECT_EQ(Minus(SortedLines(file), SortedLines(saved)), GetParam().removed);
    EXPECT_EQ(Minus(SortedLines(saved), SortedLines(file)), GetParam().added);
    R read, meant;
    ReadIniBytes(saved, read, true);
    ReadIniBytes(FormatIni(changed), meant, true);
    EXPECT_EQ(FormatIni(read), FormatIni(meant));
}

INSTANTIATE_TEST_SUITE_P(Changes, EditInPlace, testing::ValuesIn(CHANGES),
                         [](const auto& info) { return std::string(info.param.name); });

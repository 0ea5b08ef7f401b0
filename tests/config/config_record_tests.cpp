#include "config/config_record.h"
#include "config/option_rules.h"
#include "config/text_conv.h"
#include "tests/config/library_print.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(ConfigRecord, LibraryLinesKeepByteOrderOfNamesAndLineOrderWithin)
{
    ConfigRecord record;
    record.RemoveLibrary("Generic");
    const LibraryLine added[] = {{"work", "w1"}, {"Work", "W1"}, {"\xC3\xA9t\xC3\xA9", "accented"},
                                 {"work", "w2"}, {"Work", "W2"}, {"wor", "prefix"},
                                 {"work", "w1"}, {"zeta", "z"}};
    for (const LibraryLine& entry : added)
        record.AddLibraryLine(entry.name, entry.line);
    // Bytes above 0x7F sort last; the same line twice is allowed.
    EXPECT_EQ(Lines(record.library_definitions), "Work:W1|Work:W2|wor:prefix|work:w1|work:w2|"
                                                 "work:w1|zeta:z|\xC3\xA9t\xC3\xA9:accented|");
    // The name may be an entry's own, which the removal moves; names compare with case.
    record.RemoveLibrary(record.library_definitions[3].name);
    EXPECT_EQ(Lines(record.library_definitions),
              "Work:W1|Work:W2|wor:prefix|zeta:z|\xC3\xA9t\xC3\xA9:accented|");
}

// UTF-8 shown as UTF-8 and other bytes as Latin-1 are checked by the pages that show them.
TEST(TextConversion, ShowsEveryByteAndKeepsEveryByteOnTheIniSide)
{
    EXPECT_EQ(ToWx(std::string("a\0b", 3)), wxString(L"a\0b", 3));
    for (const char* bytes : {"\xF4\x90\x80\x80", "\xED\xA0\x80"}) // past U+10FFFF, a surrogate
        EXPECT_EQ(ToWx(bytes), wxString(bytes, wxConvISO8859_1));
    std::string all(255, '\0'); // every byte but the one that ends a C text
    std::iota(all.begin(), all.end(), '\1');
    EXPECT_EQ(IniToBytes(BytesToIni(all)), all);
    // A character from outside the file (an expanded variable) arrives as UTF-8.
    EXPECT_EQ(IniToBytes(wxString(L"\u00E9 \u03A9 \u00E9")), "\xE9 \xCE\xA9 \xE9");
    // A file name's stray bytes, as wx holds them, read as Latin-1, a code GTK reads past the
    // last character as none; real text stays as it is.
    const wxString e = wxUniChar(0xE9);
    EXPECT_EQ(ShownPath("/" + wxString(wxUniChar(0x1000E9)) + "/" + wxUniChar(0x110000) + "/" + e),
              "/" + e + "/" + wxUniChar(0xFFFD) + "/" + e);
}

// A rule corrects only the option that cannot hold, and says why; a record that holds together,
// an empty active library among them, is left as it is.
TEST(OptionRules, CorrectWhatCannotHoldAndSayWhy)
{
    struct Case // global net is on before; Generic is the one library
    {
        std::optional<std::string> supply1, supply0, active, activeAfter;
        bool globalNetAfter;
        const char* said;
    };
    const Case cases[] = {
        {std::nullopt, "gnd", "", "", false, "Use global net turned off: Supply 1 is empty"},
        {"", std::nullopt, std::nullopt, std::nullopt, false,
         "Use global net turned off: Supply 1 and Supply 0 are empty"},
        {"vdd", "gnd", "Genericity", std::nullopt, true,
         "Active Library cleared: no library definition is named \"Genericity\""},
        {"vdd", std::nullopt, "Other", std::nullopt, false,
         "Use global net turned off: Supply 0 is empty; Active Library cleared: no library "
         "definition is named \"Other\""},
    };
    for (const Case& c : cases)
    {
        ConfigRecord record;
        record.supply1 = c.supply1, record.supply0 = c.supply0;
        record.global_net_as_supply = true, record.use_lib_section = c.active;
        EXPECT_EQ(Describe(ApplyRules(record)), c.said);
        EXPECT_EQ(record.global_net_as_supply, c.globalNetAfter) << c.said;
        EXPECT_EQ(record.use_lib_section, c.activeAfter) << c.said;
        EXPECT_TRUE(ApplyRules(record).empty()) << "once is enough: " << c.said;
    }
}

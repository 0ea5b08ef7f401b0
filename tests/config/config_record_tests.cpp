#include "config/config_record.h"
#include "config/text_conv.h"
#include "tests/config/library_print.h"

#include <gtest/gtest.h>

TEST(ConfigRecord, LibraryPathsStayUniqueByExactBytesAndRemovalTakesTheFirst)
{
    ConfigRecord record;
    for (const char* path : {"/opt/lib", "/opt/Lib", "/opt/lib", "/opt/lib/"})
        record.AddLibraryPath(path);
    EXPECT_EQ(record.library_paths, (LibraryPathList{"/opt/lib", "/opt/Lib", "/opt/lib/"}));
    record.library_paths = {"a", "b", "a", "c"}; // a file may hold duplicates
    record.RemoveLibraryPath("/nowhere");
    record.RemoveLibraryPath("a");
    EXPECT_EQ(record.library_paths, (LibraryPathList{"b", "a", "c"}));
    record.RemoveLibraryPath(record.library_paths.front()); // the text may be the entry's own
    EXPECT_EQ(record.library_paths, (LibraryPathList{"a", "c"}));
}

TEST(ConfigRecord, LibraryLinesKeepByteOrderOfNamesAndLineOrderWithin)
{
    ConfigRecord record;
    record.RemoveLibrary("generic"); // names compare with case
    ASSERT_EQ(record.library_definitions.size(), 2u);
    record.RemoveLibrary("Generic");
    const LibraryLine added[] = {{"work", "w1"}, {"Work", "W1"}, {"\xC3\xA9t\xC3\xA9", "accented"},
                                 {"work", "w2"}, {"Work", "W2"}, {"wor", "prefix"},
                                 {"work", "w1"}, {"zeta", "z"}};
    for (const LibraryLine& entry : added)
        record.AddLibraryLine(entry.name, entry.line);
    // Bytes above 0x7F sort last; the same line twice is allowed.
    EXPECT_EQ(record.library_definitions,
              (LibraryDefinitionList{{"Work", "W1"},
                                     {"Work", "W2"},
                                     {"wor", "prefix"},
                                     {"work", "w1"},
                                     {"work", "w2"},
                                     {"work", "w1"},
                                     {"zeta", "z"},
                                     {"\xC3\xA9t\xC3\xA9", "accented"}}));
    record.RemoveLibrary(record.library_definitions[2].name); // the name may be an entry's own
    EXPECT_EQ(record.library_definitions,
              (LibraryDefinitionList{{"Work", "W1"},
                                     {"Work", "W2"},
                                     {"work", "w1"},
                                     {"work", "w2"},
                                     {"work", "w1"},
                                     {"zeta", "z"},
                                     {"\xC3\xA9t\xC3\xA9", "accented"}}));
}

TEST(TextConversion, ShowsUtf8AsUtf8AndOtherBytesAsLatin1)
{
    EXPECT_EQ(ToWx("caf\xC3\xA9"), wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(ToWx("caf\xE9"), wxString(L"caf\u00E9"));
    EXPECT_EQ(ToWx(std::string("a\0b", 3)), wxString(L"a\0b", 3));
    EXPECT_EQ(FromWx(wxString(L"caf\u00E9 \u03A9")), "caf\xC3\xA9 \xCE\xA9");
}

TEST(TextConversion, IniSideKeepsEveryByte)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(IniToBytes(BytesToIni(all)), all);
    // A character from outside the file (an expanded variable) arrives as UTF-8.
    EXPECT_EQ(IniToBytes(wxString(L"\u00E9 \u03A9 \u00E9")), "\xE9 \xCE\xA9 \xE9");
}

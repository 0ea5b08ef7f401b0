#include "config/config_record.h"
#include "config/ini_file.h"
#include "tests/config/library_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{

ConfigRecord Read(const std::string& file)
{
    ConfigRecord record;
    ReadIniBytes(file, record);
    return record;
}

const std::string RELEASE_LINE = std::string("release=") + RELEASE + "\n";

} // namespace

// Writing back hides a key bound to another field, so every field is compared on its own. Texts
// differ from each other and from their missing values, code letters from fallbacks and defaults.
// A flag is unlike its default, so that its own field shows a key that reads elsewhere; the few
// that cannot be (never read, read apart, or kept at their default) differ from every neighbour.
TEST(IniFormat, EveryKeyReadsIntoItsOwnFieldAndIsWrittenBackAsRead)
{
    const std::string file =
        "[Library_path]\npath0=/opt/b\npath1=/opt/a\n[Defaults]\n" + RELEASE_LINE +
        "spice=yes\nverilog=no\nvhdl=yes\ndefault_orviktype=V\nflat=yes\nflat_busses=yes\n"
        "open_config_dialog=yes\nbackup_extension=.old\nshow_in_orvik=yes\ncreate_backup_file=no\n"
        "add_global=yes\nadd_dc_sources=yes\ngenerate=no\nshow_nsx=yes\nshow_pat=yes\nrun_orvik="
        "no\n"
        "[Spice]\nadd_unit=yes\nadd_mos_multi_prefix=yes\nadd_always_prefix=yes\n"
        "use_spice_primitive=yes\n[Verilog]\nuse_named_port=yes\ncase=L\nglobal_net_as_supply=yes\n"
        "supply1=vdd\nsupply0=gnd\nuse_define_timescale=yes\ntimescale_unit=10ns\n"
        "timescale_precision=10ps\nuse_define_capacitor=yes\ncapacitor_scale=1e-15\n"
        "capacitor_delay_coefficient=0.5\n[VHDL]\nnet_type=std_ulogic\nbus_type=std_ulogic_vector\n"
        "archi_name=r\xE9v\nconfig_prefix=caf\xC3\xA9_\nuse_lib_section=Work\n[Work]\n"
        "line0=LIBRARY work;\nline1=USE work.all;\n";
    const ConfigRecord r = Read(file);
    EXPECT_EQ(r.library_paths, (LibraryPathList{"/opt/b", "/opt/a"}));
    EXPECT_TRUE(r.spice);
    EXPECT_FALSE(r.verilog);
    EXPECT_TRUE(r.vhdl);
    EXPECT_EQ(r.default_orviktype, 'V');
    EXPECT_TRUE(r.flat);
    EXPECT_TRUE(r.flat_busses);
    EXPECT_TRUE(r.open_config_dialog);
    EXPECT_EQ(r.backup_extension, ".old");
    EXPECT_TRUE(r.load_circuit);
    EXPECT_FALSE(r.create_backup_file);
    EXPECT_TRUE(r.add_global);
    EXPECT_TRUE(r.add_dc_sources);
    EXPECT_FALSE(r.generate);
    EXPECT_TRUE(r.show_nsx);
    EXPECT_TRUE(r.show_pat);
    EXPECT_FALSE(r.run_orvik);
    EXPECT_TRUE(r.add_unit);
    EXPECT_TRUE(r.add_mos_multi_prefix);
    EXPECT_TRUE(r.add_always_prefix);
    EXPECT_TRUE(r.use_spice_primitive);
    EXPECT_TRUE(r.use_named_port);
    EXPECT_EQ(r.case_, 'L');
    EXPECT_TRUE(r.global_net_as_supply);
    EXPECT_EQ(r.supply1, "vdd");
    EXPECT_EQ(r.supply0, "gnd");
    EXPECT_TRUE(r.use_define_timescale);
    EXPECT_EQ(r.timescale_unit, "10ns");
    EXPECT_EQ(r.timescale_precision, "10ps");
    EXPECT_TRUE(r.use_define_capacitor);
    EXPECT_EQ(r.capacitor_scale, "1e-15");
    EXPECT_EQ(r.capacitor_delay_coefficient, "0.5");
    EXPECT_EQ(r.net_type, "std_ulogic");
    EXPECT_EQ(r.bus_type, "std_ulogic_vector");
    EXPECT_EQ(r.archi_name, "r\xE9v"); // Latin-1 and UTF-8 bytes alike stay as they were
    EXPECT_EQ(r.config_prefix, "caf\xC3\xA9_");
    EXPECT_EQ(r.use_lib_section, "Work");
    EXPECT_EQ(r.library_definitions,
              (LibraryDefinitionList{{"Work", "LIBRARY work;"}, {"Work", "USE work.all;"}}));
    EXPECT_EQ(FormatIni(r), file);
}

TEST(IniFormat, MissingKeysTakeTheirMissingValuesAndAbsentTextsAreNotWritten)
{
    ConfigRecord record;
    record.library_paths = {"/old"};
    ReadIniBytes("[Defaults]\ngenerate=yes\n", record); // the tool's own flag is never read
    EXPECT_EQ(FormatIni(record),
              "[Defaults]\n" + RELEASE_LINE +
                  "spice=no\nverilog=no\nvhdl=no\ndefault_orviktype=D\nflat=no\nflat_busses=no\n"
                  "open_config_dialog=no\nbackup_extension=.bak\nshow_in_orvik=no\n"
                  "create_backup_file=no\nadd_global=no\nadd_dc_sources=no\ngenerate=no\n"
                  "show_nsx=no\nshow_pat=no\nrun_orvik=no\n[Spice]\nadd_unit=no\n"
                  "add_mos_multi_prefix=no\nadd_always_prefix=no\nuse_spice_primitive=no\n"
                  "[Verilog]\nuse_named_port=yes\ncase=U\nglobal_net_as_supply=no\nsupply1=\n"
                  "supply0=\nuse_define_timescale=no\ntimescale_unit=1ns\n"
                  "timescale_precision=1ps\nuse_define_capacitor=no\ncapacitor_scale=\n"
                  "capacitor_delay_coefficient=\n[VHDL]\nnet_type=\nbus_type=\narchi_name=\n"
                  "config_prefix=\nuse_lib_section=\n");
    EXPECT_EQ(FormatIni(ConfigRecord()).find("=\n"), std::string::npos);
}

TEST(IniFormat, ValueFormsReadAsTheFormatSays)
{
    struct Case
    {
        const char* lines;   // put in every group of options
        const char* written; // how the record read from them writes the value
    };
    // Only "yes" in any case is yes; a code letter is the first character, with case, or the
    // fallback; load circuit is read from show_in_orvik, then from load_circuit.
    // clang-format off
    const Case cases[] = {
        {"add_unit=yes", "add_unit=yes"},       {"add_unit=yEs", "add_unit=yes"},
        {"add_unit=1", "add_unit=no"},          {"add_unit=true", "add_unit=no"},
        {"add_unit=y", "add_unit=no"},          {"add_unit=yes please", "add_unit=no"},
        {"case=Lower", "case=L"},               {"case=l", "case=U"},
        {"case=", "case=U"},                    {"default_orviktype=A", "default_orviktype=A"},
        {"default_orviktype=VHDL-AMS", "default_orviktype=V"},
        {"default_orviktype=vhdl", "default_orviktype=D"},
        {"default_orviktype=\xE9", "default_orviktype=D"},
        {"show_in_orvik=yes", "show_in_orvik=yes"}, {"load_circuit=yes", "show_in_orvik=yes"},
        {"show_in_orvik=no\nload_circuit=yes", "show_in_orvik=no"},
        {"show_in_orvik=yes\nload_circuit=no", "show_in_orvik=yes"}};
    // clang-format on
    for (const Case& c : cases)
    {
        std::string file;
        for (const char* group : {"[Defaults]\n", "[Spice]\n", "[Verilog]\n"})
            file += group + std::string(c.lines) + "\n";
        EXPECT_NE(FormatIni(Read(file)).find(std::string("\n") + c.written + "\n"),
                  std::string::npos)
            << c.lines;
    }
}

TEST(IniFormat, GroupsButTheReservedOnesInAnyCaseAreLibraries)
{
    const ConfigRecord record =
        Read("[spice]\nline0=a\n[LIBRARY_PATH]\npath0=/p\n[vHdL]\nnet_type=bit\n[defaults]\n"
             "spice=yes\n[My lib]\nuse=USE a.b;\nfirst=LIBRARY a;\n[empty]\n[Zed]\nline0=z\n");
    // Lines under any key names come in the INI class's order; a group with no entries is none.
    EXPECT_EQ(
        record.library_definitions,
        (LibraryDefinitionList{{"My lib", "LIBRARY a;"}, {"My lib", "USE a.b;"}, {"Zed", "z"}}));
    EXPECT_EQ(record.library_paths, (LibraryPathList{"/p"}));
    EXPECT_EQ(record.net_type, "bit");
    EXPECT_TRUE(record.spice);
}

TEST(IniFormat, LibrariesWhoseNamesDifferOnlyInCaseLoseNoLine)
{
    // The INI class matches group names without case: both libraries share one group.
    ConfigRecord record;
    record.RemoveLibrary("Generic");
    record.AddLibraryLine("IEEE", "A");
    record.AddLibraryLine("IEEE", "B");
    record.AddLibraryLine("ieee", "c");
    EXPECT_EQ(Read(FormatIni(record)).library_definitions,
              (LibraryDefinitionList{{"IEEE", "A"}, {"IEEE", "B"}, {"IEEE", "c"}}));
}

TEST(IniFormat, NumberedKeysComeFirstByNumberThenOtherKeys)
{
    const ConfigRecord record =
        Read("[Library_path]\nzeta=Z\npath10=ten\nPATH2=two\npath007=seven\nalpha=A\n"
             "path99999999999999999999999999=huge\npath=bare\npath1x=mixed\npath1=one\n"
             "path01=one again\n");
    EXPECT_EQ(record.library_paths, (LibraryPathList{"one again", "one", "two", "seven", "ten",
                                                     "huge", "A", "bare", "mixed", "Z"}));
}

TEST(IniFormat, HundredThousandEntriesReadInOrder)
{
    std::string file = "[Library_path]\n";
    for (int i = 0; i < 50'000; ++i)
        file += "path" + std::to_string(i) + "=/lib/" + std::to_string(i) + "\nother" +
                std::to_string(50'000 + i) + "=" + std::to_string(i) + "\n";
    const ConfigRecord record = Read(file);
    ASSERT_EQ(record.library_paths.size(), 100'000u);
    EXPECT_EQ(record.library_paths[10], "/lib/10");
    EXPECT_EQ(record.library_paths[49'999], "/lib/49999");
    EXPECT_EQ(record.library_paths[50'000], "0"); // other keys keep the INI class's order
    EXPECT_EQ(record.library_paths[77'777], "27777");
    EXPECT_EQ(record.library_paths.back(), "49999");
}

TEST(IniFormat, RandomTextsPathsAndLibrariesSurviveWriteThenRead)
{
    std::mt19937 random(20261206);
    // No '$' or backslash, which the INI class's variable expansion may change.
    const auto text = [&](const std::string& alphabet = "abcXYZ019 _-.;=\"'#[]\t\xE9\xC3\xA9\xFF")
    {
        std::string text(random() % 13, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        ConfigRecord record = Read(""); // every text present, no library
        record.supply1 = text();
        for (int i = random() % 14; i > 0; --i)
            record.library_paths.push_back(text());
        for (int i = random() % 30; i > 0; --i)
            record.AddLibraryLine("lib " + text("abXY019_-.()\xE9").substr(0, 2), text());
        const std::string file = FormatIni(record);
        const ConfigRecord read = Read(file);
        ASSERT_EQ(read.supply1, record.supply1);
        ASSERT_EQ(read.library_paths, record.library_paths);
        ASSERT_EQ(read.library_definitions, record.library_definitions);
        ASSERT_EQ(FormatIni(read), file);
    }
}

TEST(IniFormat, EditorArtefactsReadAsTheAuthorMeant)
{
    const std::string plain = "[Defaults]\nspice=yes\nbackup_extension=.sav\n[Verilog]\n"
                              "supply1=vdd\n";
    const std::string bom = "\xEF\xBB\xBF";
    std::string crlf, cr, utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (const char c : plain)
    {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
        utf16le += {c, '\0'};
        utf16be += {'\0', c};
    }
    for (const std::string& file : {plain, bom + plain, crlf, bom + crlf, cr, utf16le, utf16be})
    {
        SCOPED_TRACE(testing::PrintToString(file));
        const ConfigRecord record = Read(file);
        EXPECT_TRUE(record.spice);
        EXPECT_EQ(record.backup_extension, ".sav");
        EXPECT_EQ(record.supply1, "vdd");
    }
}

TEST(IniFormat, HostileFilesNeverCrashAndYieldDefinedValues)
{
    // clang-format off
    std::vector<std::string> files = {"", std::string(1, '\0'), "[", "]", "=", "[]\n=\n==x\n",
        "[a/b]\nq=2\n[a]\nx=1\n[a/b]\nr=3\n", "[a/../Defaults]\nspice=yes\n[Defaults]\nflat=yes\n",
        "[..]\nline0=x\n[.]\n[/]\n[//]\n", "[Defaults\nspice=yes\n", "\xFF\xFE\x01", "\xFE\xFF",
        "[Library_path]\npath0=" + std::string(2'000'000, 'x') + "\n",
        "[" + std::string(100'000, 'L') + "]\nline0=y\n"};
    // The pieces INI syntax is made of, in any order; then plain random bytes.
    const std::string pieces[] = {"[", "]", "/", "=", "..", "\n", "\r", "\\", "\"", ";", "#", "$",
        "a", "B", " ", {"\0", 1}, "\xEF\xBB\xBF", "Defaults", "Library_path", "line0", "path1"};
    // clang-format on
    std::mt19937 random(4711);
    for (int i = 0; i < 3200; ++i)
    {
        std::string file;
        for (int n = random() % (i < 3000 ? 60 : 400); n > 0; --n)
            file +=
                i < 3000 ? pieces[random() % std::size(pieces)] : std::string(1, char(random()));
        files.push_back(file);
    }
    for (const std::string& file : files)
    {
        const ConfigRecord record = Read(file);
        ASSERT_NE(std::string("ADV").find(record.default_orviktype), std::string::npos);
        ASSERT_NE(std::string("ULA").find(record.case_), std::string::npos);
        ASSERT_TRUE(record.supply1 && record.use_lib_section && record.timescale_unit);
        const std::string written = FormatIni(record);
        ASSERT_EQ(FormatIni(Read(written)), written); // and reads back as it was
    }
}

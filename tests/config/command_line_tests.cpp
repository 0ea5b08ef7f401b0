#include "config/command_line.h"
#include "config/config_record.h"
#include "config/ini_file.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <sstream>

namespace
{

struct Outcome
{
    std::optional<int> status;
    std::string out, err;
};

Outcome Command(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const std::optional<int> status = RunCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// Why a command was refused, after its status; "(not refused)" when it was not.
std::string Refusal(const std::vector<std::string>& args)
{
    const Outcome outcome = Command(args);
    const std::string program = "zidovade-config: ";
    return outcome.status.value_or(0) != 0 && outcome.err.rfind(program, 0) == 0
               ? std::to_string(*outcome.status) + " " + outcome.err.substr(program.size())
               : "(not refused)";
}

} // namespace

// The window is for a path alone, "--" and a path, or nothing; anything else that begins with
// "--" is a command, or refused as a usage error.
TEST(CommandLine, OnlyOptionsAreCommandsAndAMiscountedOneIsRefused)
{
    for (const std::vector<std::string>& window :
         {std::vector<std::string>{}, {"netlist.ini"}, {"-"}, {"--", "--list"}, {"--"}, {"-x.ini"}})
        EXPECT_FALSE(Command(window).status) << testing::PrintToString(window);
    for (const char* info : {"--help", "-h", "--version"})
        EXPECT_EQ(Command({info}).status, 0) << info;
    EXPECT_EQ(Refusal({"--get", "a.ini"}), "2 --get takes [--json] FILE GROUP/KEY\n");
    EXPECT_EQ(Refusal({"--set", "--json", "a.ini", "a/b=c"}),
              "2 --set takes FILE GROUP/KEY=VALUE...\n");
}

// What a script reads is what the window shows: missing keys as they are missing, names in any
// case as the file matches them, and the generate flag that the window leaves alone. One line is
// one option, and each line that --list prints sets its option; JSON shows the text as the window
// does. Only what differs from a new configuration is not default.
TEST(CommandLine, ListAndGetShowTheRecordAsTheWindowReadsIt)
{
    const ScratchFolder dir;
    const std::string file = dir / "c.ini";
    WriteFile(file, "[Defaults]\ngenerate=yes\n[Library_path]\npath0=/a\n[Work]\nline0=USE x;\n");
    const Outcome list = Command({"--list", "--", file});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out.rfind("Library_path/path0=/a\nDefaults/spice=no\n", 0), 0u) << list.out;
    EXPECT_NE(list.out.find("\nDefaults/generate=yes\n"), std::string::npos);
    const std::string last = "\nVHDL/use_lib_section=\nWork/line0=USE x;\n";
    EXPECT_EQ(list.out.find(last), list.out.size() - last.size());
    EXPECT_EQ(Command({"--get", file, "verilog/TIMESCALE_unit"}).out, "1ns\n");
    WriteFile(dir / "no.ini", "[Defaults]\ngenerate=No\n");
    EXPECT_EQ(Command({"--get", dir / "no.ini", "Defaults/generate"}).out, "no\n");
    EXPECT_EQ(Refusal({"--get", file, "Defaults/release"}),
              "3 Defaults/release is no option of the tool\n");
    const std::string none = dir / "none.ini";
    EXPECT_EQ(Refusal({"--list", none}).find("1 " + none + " could not be read: "), 0u);
    WriteFile(dir / "bad.ini", "[Work]\nline0=x\n[Spice\n");
    EXPECT_EQ(Refusal({"--list", dir / "bad.ini"}),
              "1 " + dir / "bad.ini could not be read: a group header without its ] on line 3\n");

    ConfigRecord record;
    record.flat = true;
    record.backup_extension = "a\nb\r\\n \"\xE9";
    record.AddLibraryLine("a=b", "x");
    WriteFile(file, FormatIni(record));
    const std::string text = "Defaults/flat=yes\nDefaults/backup_extension=a\\nb\\r\\n \"\xE9\n"
                             "Verilog/timescale_unit=1ns\nVerilog/timescale_precision=1ps\n"
                             "a=b/line0=x\n";
    EXPECT_EQ(Command({"--non-default", file}).out, text);
    EXPECT_EQ(Command({"--non-default", "--json", "--", file}).out,
              "{\n \"Defaults/flat\": \"yes\",\n \"Defaults/backup_extension\": "
              "\"a\\u000ab\\u000d\\\\n \\\"\xC3\xA9\",\n \"Verilog/timescale_unit\": \"1ns\",\n "
              "\"Verilog/timescale_precision\": \"1ps\",\n \"a=b/line0\": \"x\"\n}\n");
    EXPECT_EQ(Command({"--get", "--json", file, "a=b/line0"}).out, "\"x\"\n");
    EXPECT_EQ(Command({"--set", file, "a=b/line0=y=z", "Defaults/flat=yes"}).status, 0);
    EXPECT_EQ(Command({"--get", file, "A=B/LINE0"}).out, "y=z\n");
    EXPECT_EQ(Command({"--get", file, "defaults/backup_extension"}).out, "a\\nb\\r\\n \"\xE9\n");
}

// A set goes through the record and is saved as the window saves it; one refused assignment
// refuses them all and leaves the file as it was.
TEST(CommandLine, SetSavesAsTheWindowDoesOrRefusesEverything)
{
    const ScratchFolder dir;
    const std::string file = dir / "c.ini";
    const std::string original = "[Defaults]\ngenerate=yes\nflat=no\n[Library_path]\npath0=/a\n"
                                 "[Work]\nline0=LIBRARY w;\n";
    WriteFile(file, original);
    const char* const refused[][2] = {
        {"Defaults/flat=on", "4 Defaults/flat takes yes or no"},
        {"Verilog/case=u", "4 Verilog/case takes one of U, L, A"},
        {"Verilog/supply1=v\rdd", "4 Verilog/supply1 cannot take a line end"},
        {"Defaults/release=1", "3 Defaults/release is no option of the tool"},
        {"Library_path/path2=/b", "3 Library_path/path2 is no library path: path1 adds one"},
        {"Library_path/path01=/b", "3 Library_path/path01 is no library path: path1 adds one"},
        {"Library_path/path1=/a", "4 Library_path/path1 is already in the list"},
        {"Work/line2=x", "3 Work/line2 is no line of the library: line1 adds one"},
        {"Spice/unknown=x", "3 Spice/unknown is no option of the tool"},
        {"Defaults=yes", "2 Defaults=yes is not GROUP/KEY=VALUE"}};
    for (const auto& [assignment, why] : refused)
    {
        EXPECT_EQ(Refusal({"--set", file, "Defaults/spice=yes", assignment}),
                  why + std::string("\n"));
        EXPECT_EQ(ReadFile(file), original);
    }

    EXPECT_EQ(Command({"--set", file, "defaults/FLAT=yes", "Verilog/supply1=v dd", "Verilog/case=L",
                       "Library_path/path0=/z", "Library_path/path1=/b", "WORK/line0=LIBRARY v;",
                       "Work/line1=USE v.all;", "New lib/line0=x"})
                  .status,
              0);
    ConfigRecord expected;
    ReadIniBytes(original, expected); // and generate=no, as the window's Save writes
    expected.flat = true;
    expected.supply1 = "v dd";
    expected.case_ = 'L';
    expected.library_paths = {"/z", "/b"};
    expected.library_definitions = {
        {"New lib", "x"}, {"Work", "LIBRARY v;"}, {"Work", "USE v.all;"}};
    ConfigRecord saved; // in place: the order is the file's
    ReadIniBytes(ReadFile(file), saved, true);
    EXPECT_EQ(FormatIni(saved), FormatIni(expected));

    // The rules run as in the window, after the read and after the edits, and say what they
    // corrected; --get reads the file as it is.
    WriteFile(file, "[Verilog]\nglobal_net_as_supply=yes\nsupply1=vdd\n");
    EXPECT_EQ(Command({"--get", file, "Verilog/global_net_as_supply"}).out, "yes\n");
    const Outcome corrected = Command({"--set", file, "Verilog/supply0=gnd"});
    EXPECT_EQ(corrected.err,
              "zidovade-config: " + file + ": Use global net turned off: Supply 0 is empty\n");
    EXPECT_EQ(Command({"--get", file, "Verilog/global_net_as_supply"}).out, "no\n");
    const FailingWrites full;
    EXPECT_EQ(Refusal({"--set", file, "Defaults/flat=no"})
                  .rfind("5 " + file + " could not be saved: ", 0),
              0u);
}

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

// Why a command was refused, as it tells it on status 2; "(not refused)" when it was not.
std::string Refusal(const std::vector<std::string>& args)
{
    const Outcome outcome = Command(args);
    const std::string program = "zidovade-config: ";
    return outcome.status == 2 && outcome.err.rfind(program, 0) == 0
               ? outcome.err.substr(program.size())
               : "(not refused)";
}

} // namespace

// The window is for a path alone, "--" and a path, or nothing; anything else that looks like an
// option is a command, or refused.
TEST(CommandLine, OnlyOptionsAreCommandsAndAnUnknownOneIsRefused)
{
    for (const std::vector<std::string>& window :
         {std::vector<std::string>{}, {"netlist.ini"}, {"-"}, {"--", "--list"}, {"--"}})
        EXPECT_FALSE(Command(window).status) << testing::PrintToString(window);
    const Outcome help = Command({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--set FILE GROUP/KEY=VALUE"), std::string::npos);
    EXPECT_EQ(Command({"--version"}).out, std::string("zidovade-config ") + RELEASE + "\n");
    EXPECT_EQ(Refusal({"--lsit", "a.ini"}), "unknown option --lsit; --help tells the commands\n");
    EXPECT_EQ(Refusal({"--get", "a.ini"}), "--get takes FILE GROUP/KEY\n");
}

// What a script reads is what the window shows: missing keys as they are missing, names in any
// case as the file matches them, and the generate flag that the window leaves alone.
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
              "Defaults/release is no option of the tool\n");
    EXPECT_EQ(Refusal({"--list", dir / "none.ini"}).find(dir / "none.ini could not be read: "), 0u);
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
        {"Defaults/flat=on", "Defaults/flat takes yes or no"},
        {"Verilog/case=u", "Verilog/case takes one of U, L, A"},
        {"Defaults/release=1", "Defaults/release is no option of the tool"},
        {"Library_path/path2=/b", "Library_path/path2 is no library path: path1 adds one"},
        {"Library_path/path01=/b", "Library_path/path01 is no library path: path1 adds one"},
        {"Library_path/path1=/a", "Library_path/path1 is already in the list"},
        {"Work/line2=x", "Work/line2 is no line of the library: line1 adds one"},
        {"Spice/unknown=x", "Spice/unknown is no option of the tool"},
        {"Defaults=yes", "Defaults is not group/key"},
        {"spice", "spice is not GROUP/KEY=VALUE"}};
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
}

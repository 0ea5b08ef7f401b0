#include "config/command_line.h"
#include "config/file_lock.h"
#include "config/file_sync.h"
#include "config/ini_file.h"
#include "config/named_options.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const std::string LOADED =
    "; mine\n[Defaults]\nflat=no\n[Spice]\nadd_unit=yes\n[Verilog]\ncase=A\n";

std::string Value(const std::string& file, const std::string& name)
{
    ConfigRecord record;
    ReadIniBytes(file, record);
    for (const NamedOption& option : ListOptions(record))
        if (option.name == name)
            return option.value;
    return "(none)";
}

struct Merge
{
    const char* name;
    const char* disk;                        // the file as another writer left it
    std::function<void(ConfigRecord&)> mine; // the window's change
    ConflictAnswer answer;                   // to the question, when it comes
    const char* asked;                       // "option:disk:mine|" of each conflict
    const char* flat;                        // Defaults/flat, Spice/add_unit, Verilog/case after
};

// clang-format off
const Merge MERGES[] = {
    {"OtherKeyKept", "; mine\n[Defaults]\nflat=no\n[Spice]\nadd_unit=no\n[Verilog]\ncase=A\n", [](ConfigRecord& r) { r.flat = true; }, ConflictAnswer::Cancel, "", "yes no A"},
    {"SameValueNoQuestion", "; mine\n[Defaults]\nflat=yes\n[Spice]\nadd_unit=yes\n[Verilog]\ncase=A\n", [](ConfigRecord& r) { r.flat = true; }, ConflictAnswer::Cancel, "", "yes yes A"},
    {"KeepMine", "; mine\n[Defaults]\nflat=no\n[Spice]\nadd_unit=yes\n[Verilog]\ncase=L\n", [](ConfigRecord& r) { r.case_ = 'U'; }, ConflictAnswer::KeepMine, "Verilog/case:L:U|", "no yes U"},
    {"TakeDisk", "; mine\n[Defaults]\nflat=no\n[Spice]\nadd_unit=yes\n[Verilog]\ncase=L\n", [](ConfigRecord& r) { r.case_ = 'U'; r.flat = true; }, ConflictAnswer::TakeDisk, "Verilog/case:L:U|", "yes yes L"},
    {"Cancel", "; mine\n[Defaults]\nflat=no\n[Spice]\nadd_unit=yes\n[Verilog]\ncase=L\n", [](ConfigRecord& r) { r.case_ = 'U'; }, ConflictAnswer::Cancel, "Verilog/case:L:U|", nullptr},
};
// clang-format on

} // namespace

class MergeOnSave : public testing::TestWithParam<Merge>
{
};

// A save over a file another program changed applies the window's changes onto it; where both
// changed one option it asks, and does as answered.
TEST_P(MergeOnSave, KeepsTheOtherWritersChangesAndAsksWhereBothChangedAnOption)
{
    const Merge& m = GetParam();
    const ScratchFolder dir;
    const std::string file = dir / "c.ini";
    FileSnapshot loaded{true, file, LOADED, {}};
    ReadIniBytes(LOADED, loaded.record);
    ConfigRecord record = loaded.record;
    m.mine(record);
    WriteFile(file, m.disk);

    std::string asked;
    const SaveOutcome outcome =
        SaveConfigFile(wxString::FromUTF8(file), record, loaded,
                       [&](const std::vector<OptionConflict>& conflicts)
                       {
                           for (const OptionConflict& c : conflicts)
                               asked += c.name + ":" + c.disk + ":" + c.mine + "|";
                           return m.answer;
                       });
    EXPECT_EQ(asked, m.asked);
    const std::string saved = ReadFile(file);
    if (!m.flat)
    {
        EXPECT_TRUE(outcome.cancelled && !outcome.written);
        EXPECT_EQ(saved, m.disk);
        return;
    }
    EXPECT_TRUE(outcome.written && outcome.merged);
    EXPECT_EQ(saved.rfind("; mine\n", 0), 0u);
    EXPECT_EQ(Value(saved, "Defaults/flat") + " " + Value(saved, "Spice/add_unit") + " " +
                  Value(saved, "Verilog/case"),
              m.flat);
    EXPECT_EQ(loaded.bytes, saved) << "what was written is what the next save compares with";
    EXPECT_EQ(FormatIni(record), FormatIni(loaded.record));
}

INSTANTIATE_TEST_SUITE_P(Table, MergeOnSave, testing::ValuesIn(MERGES),
                         [](const auto& info) { return std::string(info.param.name); });

// Setters started together each read, change and write the file: none may lose another's change,
// a save waits for the writer that holds the lock, one killed while it holds it holds up no other,
// and no file is left behind.
TEST(MergeOnSave, ConcurrentSettersLoseNoUpdate)
{
    const ScratchFolder dir;
    const std::string file = dir / "c.ini";
    const std::string start =
        "[Verilog]\nsupply1=vdd\nsupply0=gnd\n"; // global nets may be supplies
    WriteFile(file, start);
    std::vector<std::string> names;
    for (const OptionKey& key : OptionKeys())
        if (names.size() < 20 && Value("", std::string(key.group) + "/" + key.key) == "no" &&
            std::string(key.key) != "generate")
            names.push_back(std::string(key.group) + "/" + key.key);
    ASSERT_EQ(names.size(), 20u);

    // The holder writes only once the save has had time to read, had it not waited.
    const pid_t holder = fork();
    if (holder == 0)
    {
        FolderLock lock(wxString::FromUTF8(file));
        lock.Lock();
        usleep(200'000);
        WriteFile(file, start + "use_named_port=no\n");
        raise(SIGKILL);
    }
    usleep(100'000);
    FileSnapshot loaded{true, file, start, {}};
    ReadIniBytes(start, loaded.record);
    ConfigRecord mine = loaded.record;
    mine.flat = true;
    EXPECT_TRUE(SaveConfigFile(wxString::FromUTF8(file), mine, loaded, nullptr).written);
    EXPECT_EQ(Value(ReadFile(file), "Verilog/use_named_port") +
                  Value(ReadFile(file), "Defaults/flat"),
              "noyes");
    waitpid(holder, nullptr, 0);

    std::vector<pid_t> setters;
    for (const std::string& name : names)
        if (const pid_t pid = fork(); pid == 0)
        {
            std::ostringstream out, err;
            _exit(RunCommand({"--set", file, name + "=yes"}, out, err).value_or(3));
        }
        else
            setters.push_back(pid);
    for (const pid_t pid : setters)
    {
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const std::string& name : names)
        EXPECT_EQ(Value(ReadFile(file), name), "yes") << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

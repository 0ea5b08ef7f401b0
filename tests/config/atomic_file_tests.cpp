#include "config/atomic_file.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// While set, the calls below with the real path of their file, so a test sees their order.
using Calls = std::vector<std::pair<std::string, std::string>>;
std::optional<Calls> g_calls;
bool g_syncFails = false; // as on a disk that loses the written data

void Record(const char* call, const std::string& path)
{
    char real[PATH_MAX];
    if (g_calls && realpath(path.c_str(), real))
        g_calls->emplace_back(call, real);
}

} // namespace

extern "C" int fsync(int fd)
{
    Record("fsync", "/proc/self/fd/" + std::to_string(fd));
    if (g_syncFails)
    {
        errno = EIO;
        return -1;
    }
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    Record("rename", from);
    static const auto real =
        reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace
{

// Every entry below a folder with its kind and contents: what "untouched" is compared on.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        std::string& kind = entries[entry.path().lexically_relative(folder).string()];
        if (entry.is_symlink())
            kind = "link:" + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) // a pipe would block a read
            kind = ReadFile(entry.path()) + ":" + std::to_string(int(entry.status().permissions()));
    }
    return entries;
}

using namespace std::string_literals;
const std::string NEW_BYTES = "[Defaults]\0\r\n\xFF"
                              "generate=yes"s; // every byte counts

class AtomicFileTest : public testing::Test
{
  protected:
    bool Write(const char* name) { return WriteFileAtomically(m_dir / name, NEW_BYTES, m_reason); }

    ScratchFolder m_dir;
    const fs::path& m_path = m_dir.Path();
    wxString m_reason;
};

TEST_F(AtomicFileTest, ReplacesTheFileALinkNamesAndKeepsItsModeAndNothingElse)
{
    WriteFile(m_path / "config.ini", std::string(5000, 'x'));    // longer: nothing of it may remain
    ASSERT_EQ(chmod((m_path / "config.ini").c_str(), 04755), 0); // set-id bits survive the owner
    fs::create_directory(m_path / "store");
    WriteFile(m_path / "store/real.ini", "old");
    ASSERT_EQ(chmod((m_path / "store/real.ini").c_str(), 0600), 0);
    fs::create_symlink("real.ini", m_path / "store/middle.ini"); // relative to its own folder
    fs::create_symlink("store/middle.ini", m_path / "link.ini");
    fs::create_symlink("later.ini", m_path / "dangling.ini");
    auto expected = Snapshot(m_path);
    const mode_t mask = umask(0);
    umask(mask);

    for (const char* name : {"new.ini", "config.ini", "link.ini", "dangling.ini"})
        ASSERT_TRUE(Write(name)) << name << ": " << m_reason;
    expected["new.ini"] = NEW_BYTES + ":" + std::to_string(0666 & ~mask);
    expected["config.ini"] = NEW_BYTES + ":" + std::to_string(04755);
    expected["store/real.ini"] = NEW_BYTES + ":" + std::to_string(0600);
    expected["later.ini"] = expected["new.ini"];
    EXPECT_EQ(Snapshot(m_path), expected); // links stay links; no temporary file is left
}

TEST_F(AtomicFileTest, SyncsTheNewFileBeforeTheRenameAndTheFolderAfterIt)
{
    WriteFile(m_path / "config.ini", "old");
    g_calls.emplace();
    const bool written = Write("config.ini");
    const Calls calls = std::exchange(g_calls, std::nullopt).value();
    ASSERT_TRUE(written) << m_reason;
    const auto renamed = std::find_if(calls.begin(), calls.end(),
                                      [](const auto& call) { return call.first == "rename"; });
    ASSERT_NE(renamed, calls.end());
    EXPECT_NE(std::find(calls.begin(), renamed, Calls::value_type("fsync", renamed->second)),
              renamed);
    const Calls::value_type folderSync("fsync", fs::canonical(m_path).string());
    EXPECT_NE(std::find(renamed, calls.end(), folderSync), calls.end());
}

TEST_F(AtomicFileTest, FailuresReportWhyAndTouchNothing)
{
    WriteFile(m_path / "keep.ini", "old content\n");
    fs::create_directory(m_path / "sub");
    fs::create_symlink("loop2.ini", m_path / "loop.ini");
    fs::create_symlink("loop.ini", m_path / "loop2.ini");
    fs::create_symlink("sub", m_path / "tosub.ini");
    ASSERT_EQ(mkfifo((m_path / "fifo").c_str(), 0644), 0); // with no writer a read would block
    const auto before = Snapshot(m_path);
    struct Failure
    {
        const char* path;
        int error; // 0: not a regular file; the same for reading unless the disk fails
    };
    const Failure failures[] = {
        {"keep.ini/new.ini", ENOTDIR}, {"sub", EISDIR},  {"missing/new.ini", ENOENT},
        {"loop.ini", ELOOP},           {"fifo", 0},      {"keep.ini", EFBIG},
        {"tosub.ini", EISDIR},         {"keep.ini", EIO}};
    for (const Failure& failure : failures)
    {
        SCOPED_TRACE(failure.path);
        const wxString reason =
            failure.error ? wxSysErrorMsgStr(failure.error) : "not a regular file";
        std::optional<FailingWrites> full; // the write fails half way, as on a full disk
        if (failure.error == EFBIG)
            full.emplace();
        g_syncFails = failure.error == EIO;
        EXPECT_FALSE(Write(failure.path));
        full.reset();
        g_syncFails = false;
        EXPECT_EQ(m_reason, reason);
        EXPECT_EQ(Snapshot(m_path), before);
        if (failure.error == EFBIG || failure.error == EIO)
            continue; // the file itself reads
        std::string read = "unchanged";
        m_reason.clear();
        EXPECT_FALSE(ReadFileBytes(m_dir / failure.path, read, m_reason));
        EXPECT_EQ(read, "unchanged");
        EXPECT_EQ(m_reason, reason);
    }
}

// Root may write any file: the refusal is seen from a child that runs as nobody and owns the file
// and its folder, so that only the file's own mode forbids the write.
TEST_F(AtomicFileTest, WriteProtectedFileIsRefusedEvenToRoot)
{
    const uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    WriteFile(m_path / "keep.ini", "old");
    ASSERT_EQ(chmod((m_path / "keep.ini").c_str(), 0444), 0);
    ASSERT_TRUE(!root || (chown(m_path.c_str(), nobody, nobody) == 0 &&
                          chown((m_path / "keep.ini").c_str(), nobody, nobody) == 0));
    const auto before = Snapshot(m_path);
    const pid_t child = fork();
    if (child == 0)
    {
        if (root && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(3);
        const bool written = Write("keep.ini");
        _exit(written ? 1 : m_reason == wxSysErrorMsgStr(EACCES) ? 0 : 2);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "exit 1: replaced, 2: refused for another reason, 3: still root";
    EXPECT_EQ(Snapshot(m_path), before);
}

TEST_F(AtomicFileTest, ReadsEveryByteAndTellsAReadErrorFromTheEnd)
{
    const std::string bytes = std::string(100000, '\0') + std::string(100000, '\xFF'); // > a buffer
    WriteFile(m_path / "big", bytes);
    std::string read;
    ASSERT_TRUE(ReadFileBytes(m_dir / "big", read, m_reason)) << m_reason;
    EXPECT_EQ(read, bytes);
    // Reading this file fails at once; the process may not even open it.
    const int error = access("/proc/self/mem", R_OK) == 0 ? EIO : errno;
    EXPECT_FALSE(ReadFileBytes("/proc/self/mem", read, m_reason));
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(m_reason, wxSysErrorMsgStr(error));
}

} // namespace

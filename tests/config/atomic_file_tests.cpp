#include "config/atomic_file.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

// While set, the calls below with the real path of their file, one a line, so a test sees their
// order.
static std::optional<std::string> g_calls;
static bool g_syncFails = false; // as on a disk that loses the written data

static void Record(const char* call, const std::string& path)
{
    char real[PATH_MAX];
    if (g_calls && realpath(path.c_str(), real))
        *g_calls += call + (" " + std::string(real)) + "\n";
}

extern "C" int fsync(int fd)
{
    Record("fsync", "/proc/self/fd/" + std::to_string(fd));
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    errno = g_syncFails ? EIO : errno;
    return g_syncFails ? -1 : real(fd);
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

TEST_F(AtomicFileTest,
       ReplacesThroughLinksKeepingTheModeSyncingTheFileBeforeTheRenameAndTheFolderAfter)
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

    g_calls.emplace();
    for (const char* name : {"new.ini", "config.ini", "link.ini", "dangling.ini"})
        EXPECT_TRUE(Write(name)) << name << ": " << m_reason;
    const std::string calls = *std::exchange(g_calls, std::nullopt);
    expected["new.ini"] = NEW_BYTES + ":" + std::to_string(0666 & ~mask);
    expected["config.ini"] = NEW_BYTES + ":" + std::to_string(04755);
    expected["store/real.ini"] = NEW_BYTES + ":" + std::to_string(0600);
    expected["later.ini"] = expected["new.ini"];
    EXPECT_EQ(Snapshot(m_path), expected); // links stay links; no temporary file is left
    // Once a write: a file synced, then renamed, then its folder synced.
    const std::regex synced("fsync (.+)/([^/\n]+)\n(.*\n)*?rename \\1/\\2\n(.*\n)*?fsync \\1\n");
    const std::sregex_iterator first(calls.begin(), calls.end(), synced), end;
    EXPECT_EQ(std::distance(first, end), 4) << calls;
}

// Root may write any file: each write runs in a child that, under root, becomes nobody and owns
// the folder and its files, so that only a file's own mode forbids the write.
TEST_F(AtomicFileTest, FailuresReportWhyAndTouchNothingAndAWriteProtectedFileIsRefusedEvenToRoot)
{
    const uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    WriteFile(m_path / "keep.ini", "old content\n");
    WriteFile(m_path / "protected.ini", "old");
    ASSERT_EQ(chmod((m_path / "protected.ini").c_str(), 0444), 0);
    for (const char* owned : {"", "keep.ini", "protected.ini"})
        ASSERT_TRUE(!root || chown((m_path / owned).c_str(), nobody, nobody) == 0);
    fs::create_directory(m_path / "sub");
    fs::create_symlink("loop2.ini", m_path / "loop.ini");
    fs::create_symlink("loop.ini", m_path / "loop2.ini");
    fs::create_symlink("sub", m_path / "tosub.ini");
    ASSERT_EQ(mkfifo((m_path / "fifo").c_str(), 0644), 0); // with no writer a read would block
    const auto before = Snapshot(m_path);
    // Error 0: not a regular file. Reading fails the same way where the path is the fault.
    const std::pair<const char*, int> failures[] = {
        {"keep.ini/new.ini", ENOTDIR}, {"sub", EISDIR},   {"missing/new.ini", ENOENT},
        {"loop.ini", ELOOP},           {"fifo", 0},       {"tosub.ini", EISDIR},
        {"keep.ini", EFBIG},           {"keep.ini", EIO}, {"protected.ini", EACCES}};
    for (const auto& [path, error] : failures)
    {
        SCOPED_TRACE(path);
        const wxString reason = error ? wxSysErrorMsgStr(error) : "not a regular file";
        const pid_t child = fork();
        if (child == 0)
        {
            std::optional<FailingWrites> full; // the write fails half way, as on a full disk
            if (error == EFBIG)
                full.emplace();
            g_syncFails = error == EIO;
            if (root && (setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(3);
            _exit(Write(path) ? 1 : m_reason == reason ? 0 : 2);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(status, 0) << "exit 1: written, 2: refused for another reason, 3: still root";
        EXPECT_EQ(Snapshot(m_path), before);
        if (error == EFBIG || error == EIO || error == EACCES)
            continue; // the file itself reads
        std::string read = "unchanged";
        m_reason.clear();
        EXPECT_FALSE(ReadFileBytes(m_dir / path, read, m_reason));
        EXPECT_EQ(read, "unchanged");
        EXPECT_EQ(m_reason, reason);
    }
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

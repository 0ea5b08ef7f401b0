#include "config/atomic_file.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <grp.h>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

// While set, the calls below with the real path of their file, one a line, so a test sees their
// order.
static std::optional<std::string> g_calls;
static bool g_syncFails = false; // as on a disk that loses the written data
static int g_interruptions = 0;  // writes that a signal interrupts before they write anything

static void Record(const char* call, const std::string& path)
{
    char real[PATH_MAX];
    if (g_calls && realpath(path.c_str(), real))
        *g_calls += call + (" " + std::string(real)) + "\n";
}

extern "C" int fsync(int fd)
{
    Record("fsync", "/proc/self/fd/" + std::to_string(fd));
    static const auto real = reinterpret_cast<decltype(&fsync)>(dlsym(RTLD_NEXT, "fsync"));
    errno = g_syncFails ? EIO : errno;
    return g_syncFails ? -1 : real(fd);
}

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    static const auto real = reinterpret_cast<decltype(&write)>(dlsym(RTLD_NEXT, "write"));
    if (g_interruptions == 0)
        return real(fd, data, size);
    --g_interruptions;
    errno = EINTR;
    return -1;
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    Record("rename", "/proc/self/fd/" + std::to_string(fromFolder) + "/" + from);
    static const auto real = reinterpret_cast<decltype(&renameat)>(dlsym(RTLD_NEXT, "renameat"));
    return real(fromFolder, from, toFolder, to);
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
const std::string NEW_BYTES = "[Defaults]\0\r\n\377generate=yes"s; // every byte counts

TEST(AtomicFile, ReadsEveryByteAndReplacesThroughLinksKeepingTheModeSyncingFileThenFolder)
{
    const ScratchFolder dir;
    // More than a read buffer, and longer than the new bytes: nothing of it may remain.
    const std::string old = std::string(100000, '\0') + std::string(100000, '\xFF');
    WriteFile(dir / "config.ini", old);
    std::string read;
    wxString reason;
    EXPECT_TRUE(ReadFileBytes(dir / "config.ini", read, reason) && read == old) << reason;
    const uid_t owner = 12345, group = 23456; // kept, where the process may
    const bool root = geteuid() == 0 && chown((dir / "config.ini").c_str(), owner, group) == 0;
    ASSERT_EQ(chmod((dir / "config.ini").c_str(), 04755), 0); // set-id bits survive the owner
    fs::create_directory(dir / "store");
    WriteFile(dir / "store/real.ini", "old");
    // The mode a new file gets from any other program: 0666 less the umask.
    const int fresh = int(fs::status(dir / "store/real.ini").permissions());
    ASSERT_EQ(chmod((dir / "store/real.ini").c_str(), 0600), 0);
    fs::create_symlink("real.ini", dir / "store/middle.ini"); // relative to its own folder
    fs::create_symlink("store/middle.ini", dir / "link.ini");
    fs::create_symlink("later.ini", dir / "dangling.ini");
    WriteFile(dir / "linked.ini", old); // a file of two names: both see the new content
    fs::create_hard_link(dir / "linked.ini", dir / "other.ini");
    // A path of 4,094 bytes, whose temporary file's path would not fit.
    const ScratchFolder deep;
    std::string longName = deep.Path().string();
    while (longName.size() < 4094 - 256)
        longName += "/" + std::string(200, 'd');
    fs::create_directories(longName);
    longName += "/" + std::string(4094 - longName.size() - 1, 'n');
    auto expected = Snapshot(dir.Path());

    g_calls.emplace();
    for (const std::string& name : {dir / "new.ini", dir / "config.ini", dir / "link.ini",
                                    dir / "dangling.ini", dir / "linked.ini", longName})
    {
        g_interruptions = 2; // a signal's: the write is tried again
        EXPECT_TRUE(WriteFileAtomically(name, NEW_BYTES, reason)) << name << ": " << reason;
    }
    const std::string calls = *std::exchange(g_calls, std::nullopt);
    struct stat info = {};
    EXPECT_TRUE(stat((dir / "config.ini").c_str(), &info) == 0 &&
                (!root || (info.st_uid == owner && info.st_gid == group)));
    EXPECT_EQ(ReadFile(longName), NEW_BYTES);
    expected["new.ini"] = expected["later.ini"] = NEW_BYTES + ":" + std::to_string(fresh);
    expected["linked.ini"] = expected["other.ini"] = NEW_BYTES + ":" + std::to_string(fresh);
    expected["config.ini"] = NEW_BYTES + ":" + std::to_string(04755);
    expected["store/real.ini"] = NEW_BYTES + ":" + std::to_string(0600);
    EXPECT_EQ(Snapshot(dir.Path()), expected); // links stay links; no temporary file is left
    // Once a write: a file synced, then renamed, then its folder synced; but the file of two
    // names, which is written in place.
    const std::regex synced("fsync (.+)/([^/\n]+)\n(.*\n)*?rename \\1/\\2\n(.*\n)*?fsync \\1\n");
    const std::sregex_iterator first(calls.begin(), calls.end(), synced), end;
    EXPECT_EQ(std::distance(first, end), 5) << calls;
}

constexpr uid_t NOBODY = 65534;
constexpr gid_t MEMBER = 4242; // a group that nobody joins below

// Root may write any file: under root, `write` runs in a child that becomes nobody, a member of
// MEMBER too, so that only a file's own mode forbids the write. Gives the child's wait status.
template <class Write> int AsNobody(Write write)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(geteuid() == 0 && (setgroups(1, &MEMBER) || setgid(NOBODY) || setuid(NOBODY))
                  ? 3
                  : write());
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

// A saver who may not give another user's file away keeps its group when a member of it.
TEST(AtomicFile, FailuresReportWhyAndTouchNothingAndAWriteProtectedFileIsRefusedEvenToRoot)
{
    const bool root = geteuid() == 0;
    const ScratchFolder dir;
    WriteFile(dir / "keep.ini", "old content\n");
    WriteFile(dir / "protected.ini", "old");
    ASSERT_EQ(chmod((dir / "protected.ini").c_str(), 0444), 0);
    WriteFile(dir / "two.ini", "old");
    fs::create_hard_link(dir / "two.ini", dir / "two names.ini");
    for (const char* owned : {"", "keep.ini", "protected.ini", "two.ini"})
        ASSERT_TRUE(!root || chown((dir / owned).c_str(), NOBODY, NOBODY) == 0);
    const std::string shared = dir / "shared.ini";
    WriteFile(shared, "old");
    ASSERT_TRUE(!root ||
                (chown(shared.c_str(), 12345, MEMBER) == 0 && chmod(shared.c_str(), 0666) == 0));
    fs::create_directory(dir / "sub");
    fs::create_symlink("loop2.ini", dir / "loop.ini");
    fs::create_symlink("loop.ini", dir / "loop2.ini");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0); // with no writer a read would block
    const auto before = Snapshot(dir.Path());
    // Error 0: not a regular file. Reading fails the same way where the path is the fault; a
    // folder opens, so its read error is told from the end of a file.
    // clang-format off
    const std::pair<const char*, int> failures[] = {
        {"sub", EISDIR}, {"missing/new.ini", ENOENT}, {"loop.ini", ELOOP}, {"fifo", 0},
        {"keep.ini", EFBIG}, {"keep.ini", EIO}, {"protected.ini", EACCES}, {"two.ini", EFBIG}};
    // clang-format on
    for (const auto& [path, error] : failures)
    {
        SCOPED_TRACE(path);
        const wxString why = error ? wxSysErrorMsgStr(error) : "not a regular file";
        const auto write = [&]
        {
            // The write fails half way, as on a full disk.
            const auto full = error == EFBIG ? std::make_optional<FailingWrites>() : std::nullopt;
            g_syncFails = error == EIO;
            wxString reason;
            if (WriteFileAtomically(dir / path, NEW_BYTES, reason))
                return 1;
            return reason == why ? 0 : 2;
        };
        EXPECT_EQ(AsNobody(write), 0) << "exit 1: written, 2: refused for another reason, 3: root";
        EXPECT_EQ(Snapshot(dir.Path()), before);
        if (error == EFBIG || error == EIO || error == EACCES)
            continue; // the file itself reads
        std::string read = "unchanged";
        wxString reason;
        EXPECT_TRUE(!ReadFileBytes(dir / path, read, reason) && read == "unchanged" &&
                    reason == why)
            << reason;
    }
    wxString reason;
    EXPECT_EQ(AsNobody([&] { return WriteFileAtomically(shared, NEW_BYTES, reason) ? 0 : 1; }), 0);
    struct stat info = {};
    EXPECT_TRUE(stat(shared.c_str(), &info) == 0 &&
                (!root || (info.st_gid == MEMBER && info.st_uid == NOBODY)));
}

} // namespace

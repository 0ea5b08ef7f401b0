#pragma once

// Files as the tests make and read them: whole files of bytes, a scratch folder that goes with
// its test whatever the test's outcome, and writes that fail as on a full disk.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder under /tmp, removed with everything in it when the owner goes: held by a
// fixture, it is removed after TearDown even when an assertion failed.
class ScratchFolder
{
  public:
    ScratchFolder()
    {
        char pattern[] = "/tmp/zidovade_test.XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

  private:
    std::filesystem::path m_path;
};

// While it lives, every write past a few bytes fails as on a full disk ("File too large"); the
// limit binds root too.
class FailingWrites
{
  public:
    FailingWrites()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        const rlimit small = {16, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FailingWrites()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        signal(SIGXFSZ, m_handler);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

  private:
    void (*m_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    rlimit m_saved = {};
};

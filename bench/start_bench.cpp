// Start-up and peak memory of the program as processes, against the floor: a minimal wx program
// with one empty frame. Each process runs from its start until it is idle with its window shown
// (bench/exit_when_idle.h), under the X server of DISPLAY:
//   build-rel/bench/start_bench [ROUNDS]
// Linux keeps a process's peak memory across exec, and a process started by posix_spawn begins
// with its parent's: this launcher stays small, and its large file is written by a child.
// Both sides run in one environment with GTK's accessibility bridge off and no session bus to
// start: otherwise each start would try to launch D-Bus and the accessibility services, a cost
// of the desktop's that would hide the program's own. HOME and XDG_CONFIG_HOME are a scratch
// folder, so that no remembered layout of the user's comes in.
#include "bench/bench_harness.h"
#include "bench/large_config.h"

#include <wx/init.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

struct Run
{
    double ms;
    double peakMb;
};

// From the start to the moment the process reports itself idle; its peak memory.
Run RunProcess(std::vector<std::string> args, const std::vector<char*>& env)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return {0, 0};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const double start = bench::WallMs();
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string said;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, size_t(got));
    close(out[0]);
    if (!spawned)
        return {0, 0};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double idle = said.empty() ? bench::WallMs() : std::atof(said.c_str());
    return {idle - start, usage.ru_maxrss / 1024.0};
}

bool WriteLargeFile(const std::string& path)
{
    const pid_t child = fork();
    if (child == 0)
    {
        wxInitializer wx;
        std::ofstream(path, std::ios::binary) << FormatIni(bench::LargeRecord(30'000, 1'500));
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// This process's environment less what the fair environment sets.
std::vector<std::string> FairEnvironment(const std::string& home, const std::string& config)
{
    const std::vector<std::string> set = {"NO_AT_BRIDGE=1", "GTK_A11Y=none",
                                          "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent",
                                          "HOME=" + home, "XDG_CONFIG_HOME=" + config};
    std::vector<std::string> env;
    for (char** var = environ; *var; ++var)
    {
        const std::string entry = *var;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (name != "AT_SPI_BUS_ADDRESS=" &&
            std::none_of(set.begin(), set.end(),
                         [&name](const std::string& s) { return s.rfind(name, 0) == 0; }))
            env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    char folder[] = "/tmp/zidovade_start.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string large = std::string(folder) + "/large_30000.ini";
    if (!WriteLargeFile(large))
        return 1;

    // The program's layout of the run before is there, as for every start but a user's first;
    // the first start has a folder of its own, emptied before each.
    const std::string first = std::string(folder) + "/first";
    const auto environment = [](std::vector<std::string> fair)
    {
        std::vector<char*> env;
        for (std::string& entry : fair)
            env.push_back(strdup(entry.c_str())); // for the process's whole life
        env.push_back(nullptr);
        return env;
    };
    const std::vector<char*> env =
        environment(FairEnvironment(folder, std::string(folder) + "/config"));
    const std::vector<char*> firstEnv = environment(FairEnvironment(folder, first));

    std::vector<double> peaks[5];
    const auto run = [&peaks](int slot, std::vector<std::string> args,
                              const std::vector<char*>& env, const std::string& emptied = {})
    {
        return [&peaks, slot, args, &env, emptied]
        {
            if (!emptied.empty())
                std::filesystem::remove_all(emptied);
            const Run r = RunProcess(args, env);
            peaks[slot].push_back(r.peakMb);
            return r.ms;
        };
    };
    const auto figures = bench::Interleave(
        rounds, {run(0, {MINIMAL_APP}, env), run(1, {TOOL_APP, SAMPLE_INI}, env),
                 run(2, {TOOL_APP, large}, env), run(3, {TOOL_APP, large, "pattern"}, env),
                 run(4, {TOOL_APP, SAMPLE_INI}, firstEnv, first)});
    for (auto& p : peaks)
        p.erase(p.begin()); // the warm-up, as Interleave drops it
    std::filesystem::remove_all(folder);

    bench::Header();
    bench::Report("start-up, minimal wx program (floor)", "ms", figures[0], figures[0], 0);
    bool met =
        bench::Report("start-up, sample / minimal wx program", "ms", figures[1], figures[0], 1.3);
    bench::Report("start-up, first start, sample / minimal", "ms", figures[4], figures[0], 0);
    met &= bench::ReportAgainst("start-up, 30,000, to window shown", "ms", figures[2], 500);
    const bench::Figure floor = bench::FigureOf(peaks[0]);
    bench::Report("peak memory, minimal wx program (floor)", "MB", floor, floor, 0);
    met &=
        bench::Report("peak memory, sample / floor", "MB", bench::FigureOf(peaks[1]), floor, 1.3);
    met &= bench::ReportAgainst("peak memory, 30,000 + Pattern page", "MB",
                                bench::FigureOf(peaks[3]), 2 * floor.median + 20);
    return met ? 0 : 2;
}

// The hand-off as the netlister sees it: the built program started with a configuration file in
// its own process, driven by real X input, judged by its exit status and the file alone.
#include "config/ini_file.h"
#include "resources/image_data.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace
{

// Asks again until the answer comes; generous, as a loaded machine starts GTK slowly.
template <class Ask> auto Poll(Ask ask)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto answer = ask();
    for (; !answer && std::chrono::steady_clock::now() < end; answer = ask())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return answer;
}

constexpr const char* CONFIG = "; the netlister's configuration\n"
                               "[Defaults]\nspice=yes\nflat_busses=yes\ngenerate=no\n";

// The program started as the netlister starts it, with one argument, the configuration file;
// the raw wait status once it has ended by itself (0: exit status 0), or nothing.
class Program
{
  public:
    Program(const std::string& file, char** environment)
    {
        char* argv[] = {const_cast<char*>(PROGRAM), const_cast<char*>(file.c_str()), nullptr};
        posix_spawn(&m_pid, PROGRAM, nullptr, nullptr, argv, environment);
    }
    ~Program()
    {
        if (m_pid > 0 && kill(m_pid, SIGKILL) == 0)
            waitpid(m_pid, nullptr, 0);
    }
    std::optional<int> Ended()
    {
        int raw = 0;
        if (!Poll([&] { return waitpid(m_pid, &raw, WNOHANG) == m_pid; }))
            return std::nullopt;
        m_pid = -1;
        return raw;
    }
    pid_t Pid() const { return m_pid; }

  private:
    pid_t m_pid = -1;
};

// Without a display the toolkit cannot start; the netlister must still see status 0 and its
// file as it was.
TEST(HandOff, WithoutADisplayEndsWithStatusZeroAndLeavesTheFile)
{
    const ScratchFolder dir;
    WriteFile(dir / "netlist.ini", CONFIG);
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        if (strncmp(*variable, "DISPLAY=", 8) != 0 && strncmp(*variable, "WAYLAND_DISPLAY=", 16))
            environment.push_back(*variable);
    environment.push_back(nullptr);
    Program program(dir / "netlist.ini", environment.data());
    EXPECT_EQ(program.Ended(), 0) << "raw wait status; none: it did not end";
    EXPECT_EQ(ReadFile(dir / "netlist.ini"), CONFIG);
}

// Where a window of the process shows the picture unchanged, as "window x y" for xdotool. The
// command bar lies within the top left of the window; the toolkit greys a disabled tool, and
// only once start-up has loaded the file is Generate enabled.
std::optional<std::string> FindPicture(Display* display, pid_t pid, const unsigned char* picture)
{
    const std::string search = "xdotool search --onlyvisible --pid " + std::to_string(pid);
    const std::unique_ptr<FILE, int (*)(FILE*)> windows(popen(search.c_str(), "r"), pclose);
    for (unsigned long window = 0; windows && fscanf(windows.get(), "%lu", &window) == 1;)
    {
        const std::unique_ptr<XImage, int (*)(XImage*)> shot(
            XGetImage(display, window, 0, 0, 480, 100, AllPlanes, ZPixmap),
            [](XImage* image) { return XDestroyImage(image); });
        for (int top = 0; shot && top + 24 <= 100; ++top)
            for (int left = 0; left + 24 <= 480; ++left)
            {
                bool same = true;
                for (int i = 0; i < 24 * 24 && same; ++i)
                {
                    const unsigned char* p = picture + 3 * i;
                    const bool transparent = p[0] == 236 && p[1] == 233 && p[2] == 216;
                    // The display is 24 bits deep: a pixel is 0xRRGGBB.
                    same = transparent || XGetPixel(shot.get(), left + i % 24, top + i / 24) ==
                                              unsigned(p[0] << 16 | p[1] << 8 | p[2]);
                }
                if (same)
                    return std::to_string(window) + " " + std::to_string(left + 12) + " " +
                           std::to_string(top + 12);
            }
    }
    return std::nullopt;
}

TEST(HandOff, GenerateToolWritesYesAndEndsWithStatusZero)
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_NE(display, nullptr) << "no X display: run under xvfb-run";
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // a window may vanish meanwhile
    const ScratchFolder dir;
    WriteFile(dir / "netlist.ini", CONFIG);
    Program program(dir / "netlist.ini", environ);
    const auto tool =
        Poll([&] { return FindPicture(display.get(), program.Pid(), COMMAND_BAR_PIXELS[6]); });
    ASSERT_TRUE(tool) << "no window with an enabled Generate tool";
    // A real pointer: it enters the tool, rests, and clicks.
    const std::string click = "xdotool mousemove --window " + *tool + " sleep 0.3 click 1";
    ASSERT_EQ(std::system(click.c_str()), 0) << "xdotool failed";
    EXPECT_EQ(program.Ended(), 0) << "raw wait status; none: it did not end";
    EXPECT_EQ(ParseIni(ReadFile(dir / "netlist.ini"))->Read("/Defaults/generate", "-"), "yes");
}

} // namespace

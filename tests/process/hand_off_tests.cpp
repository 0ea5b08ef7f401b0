// The hand-off as the netlister sees it: the built program started with a configuration file in
// its own process, driven by real X input, judged by its exit status and the file alone.
#include "resources/image_data.h"
#include "tests/ini_class.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <thread>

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

constexpr const char* CONFIG = "; the netlister's\n[Defaults]\nspice=yes\ngenerate=no\n";

// Where a window of the program shows the picture of size x size pixels unchanged, as "window x
// y" for xdotool. The command bar lies within the top left of the window; the toolkit greys a
// disabled tool, and only once start-up has loaded the file is Generate enabled.
std::optional<std::string> FindPicture(Display* display, const unsigned char* picture, int size)
{
    const int width = 20 * size, height = 4 * size + 4;
    const std::unique_ptr<FILE, int (*)(FILE*)> windows(
        popen("xdotool search --onlyvisible --classname zidovade-config", "r"), pclose);
    for (unsigned long window = 0; windows && fscanf(windows.get(), "%lu", &window) == 1;)
    {
        const std::unique_ptr<XImage, int (*)(XImage*)> shot(
            XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap),
            [](XImage* image) { return XDestroyImage(image); });
        for (int top = 0; shot && top + size <= height; ++top)
            for (int left = 0; left + size <= width; ++left)
            {
                int i = 0; // the pixels that match so far
                for (const unsigned char* p = picture; i < size * size; ++i, p += 3)
                {
                    // 0xRRGGBB, as on the 24-bit display; 0xECE9D8 is the transparent colour.
                    const unsigned long rgb = p[0] << 16 | p[1] << 8 | p[2];
                    if (rgb != 0xECE9D8 &&
                        XGetPixel(shot.get(), left + i % size, top + i / size) != rgb)
                        break;
                }
                if (i == size * size)
                    return std::to_string(window) + " " + std::to_string(left + size / 2) + " " +
                           std::to_string(top + size / 2);
            }
    }
    return std::nullopt;
}

// Clicks the tool once a window of the program shows its picture: the pointer enters the tool,
// rests, and clicks.
void ClickTool(Display* display, const unsigned char* picture, int size)
{
    const auto tool = Poll([&] { return FindPicture(display, picture, size); });
    ASSERT_TRUE(tool) << "no window shows the enabled tool at " << size << " pixels";
    const std::string command = "xdotool mousemove --window " + *tool + " sleep 0.3 click 1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "xdotool failed";
}

// Without a display the toolkit cannot start; the netlister must still see status 0 and its file
// as it was. Scripts and CI have no display either: the commands run without one, a file named
// like an option is still a path after "--", and a name that is not UTF-8 names the same file as
// in the window. With a display, a real pointer clicks the Generate tool, which writes yes and
// ends the program with status 0; at doubled scale the tool shows the picture drawn at twice the
// size, not the small one blown up (their gradients and slopes differ).
TEST(HandOff, EndsWithStatusZeroWithoutADisplayAndWritesYesOnGenerate)
{
    const ScratchFolder dir;
    WriteFile(dir / "netlist\xe9.ini", CONFIG);     // a Latin-1 name: bytes no locale decodes
    WriteFile(dir / "netlist\xc3\xa9.ini", CONFIG); // the same name read as UTF-8
    WriteFile(dir / "-c.ini", CONFIG);
    const auto shell = [&](const std::string& args)
    {
        const std::string command = "cd '" + dir.Path().string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + PROGRAM +
                                    "' >out 2>&1 " + args + "; echo status $? >>out";
        return std::system(command.c_str()) == 0 ? ReadFile(dir / "out") : "(not run)";
    };
    // The toolkit's complaint aside, only the status is seen.
    EXPECT_EQ(shell("netlist\xe9.ini 2>/dev/null"), "status 0\n");
    EXPECT_EQ(ReadFile(dir / "netlist\xe9.ini"), CONFIG);
    EXPECT_EQ(shell("--set netlist\xe9.ini Spice/add_unit=yes"), "status 0\n");
    EXPECT_EQ(shell("--get netlist\xe9.ini Spice/add_unit") +
                  shell("--get netlist\xc3\xa9.ini Spice/add_unit"),
              "yes\nstatus 0\nno\nstatus 0\n");
    // A refusal or a failure reaches the caller as the command tells it.
    EXPECT_EQ(shell("--c.ini"),
              "zidovade-config: unknown option --c.ini; --help tells the commands\n"
              "status 2\n");
    EXPECT_EQ(shell("--list -- -c.ini >/dev/full"),
              "zidovade-config: the output could not be written: No space left on device\n"
              "status 5\n");

    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_NE(display, nullptr) << "no X display: run under xvfb-run";
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // a window may vanish meanwhile
    // Names that GTK reads as no character and a value whose expansion once took minutes: the
    // window opens all the same; after "--" the file is the argument that follows.
    struct Case
    {
        std::string name, content;
        int scale;
        bool afterDashes = false;
    };
    const std::string dollars = "[Defaults]\nbackup_extension=" + std::string(1 << 20, '$') + "\n";
    for (const Case& run :
         {Case{"netlist\xe9.ini", CONFIG, 1, true}, Case{"netlist\xe9.ini", CONFIG, 2},
          Case{"\xf4\x90\x80\x80.ini", CONFIG, 1}, Case{"\xf8\x88\x80\x80\x80.ini", CONFIG, 1},
          Case{"dollars.ini", dollars, 1}})
    {
        const std::string path = dir / run.name;
        WriteFile(path, run.content);
        // Killed when it does not end by itself in time.
        const std::string command =
            "timeout -s KILL 60 env GDK_SCALE=" + std::to_string(run.scale) + " '" + PROGRAM +
            "' " + (run.afterDashes ? "-- '" : "'") + path + "'";
        auto ended = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
        ClickTool(display.get(), run.scale == 1 ? COMMAND_BAR_PIXELS[6] : COMMAND_BAR_PIXELS_2X[6],
                  24 * run.scale);
        EXPECT_EQ(ended.get(), 0) << testing::PrintToString(command)
                                  << ": wait status; 137 << 8: hung";
        EXPECT_EQ(IniClass(ReadFile(path))->Read("/Defaults/generate", "-"), "yes")
            << testing::PrintToString(command);
    }
}

} // namespace

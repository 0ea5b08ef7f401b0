#pragma once

// A program of the start-up benchmark ends as soon as it is first idle after its window is shown:
// when the toolkit has no event left and no window asks for more idle time. It first prints that
// moment on the steady clock, which the launcher shares: tearing the windows down is no part of
// starting. The program itself keeps no such hook; the benchmark's programs add it around the
// application class.
#include <wx/app.h>

#include <chrono>
#include <cstdio>

template <class App> class ExitWhenIdle : public App
{
  public:
    bool ProcessIdle() override
    {
        const bool more = App::ProcessIdle();
        if (!more && !m_exiting && !App::Pending())
        {
            m_exiting = true;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%.3f\n", std::chrono::duration<double, std::milli>(now).count());
            std::fflush(stdout);
            App::ExitMainLoop();
        }
        return more;
    }

  private:
    bool m_exiting = false;
};

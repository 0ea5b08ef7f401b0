#pragma once

// A program of the start-up benchmark ends as soon as it is first idle after its window is shown:
// when the toolkit has no event left and no window asks for more idle time. The program itself
// keeps no such hook; the benchmark's programs add it around the application class.
#include <wx/app.h>

template <class App> class ExitWhenIdle : public App
{
  public:
    bool ProcessIdle() override
    {
        const bool more = App::ProcessIdle();
        if (!more && !m_exiting && !App::Pending())
        {
            m_exiting = true;
            App::ExitMainLoop();
        }
        return more;
    }

  private:
    bool m_exiting = false;
};

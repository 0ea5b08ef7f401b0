// The floor of the start-up benchmark: the toolkit with one empty frame of the program's size,
// shown, and gone once idle.
#include "bench/exit_when_idle.h"

#include <wx/frame.h>

namespace
{

class MinimalApp : public wxApp
{
  public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal", wxPoint(20, 20), wxSize(520, 450));
        frame->Show(true);
        return true;
    }
};

using BenchApp = ExitWhenIdle<MinimalApp>;

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }

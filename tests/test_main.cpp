// The main of every test program. In the program a wx assert or a logged warning is a message box
// the user never asked for; in the tests either one fails the test that caused it.
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // What the tests and the programs they start keep for the user goes to a scratch folder.
    const ScratchFolder home;
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // The toolkit alone (wxBase alone where wxUSE_GUI=0): each GUI test opens its own window.
    wxApp::SetInstance(new wxApp);
    const wxInitializer wx(argc, argv);
    if (!wx.IsOk())
        return 1; // the toolkit has said why
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond,
           const wxString& msg)
        {
            ADD_FAILURE() << "wx assert " << file << ":" << line << " in " << func << ": " << cond
                          << " " << msg;
        });
    struct FailingLog : wxLog
    {
        void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
        {
            if (level <= wxLOG_Warning)
                ADD_FAILURE() << "logged: " << msg.utf8_str().data();
        }
    };
    delete wxLog::SetActiveTarget(new FailingLog);
    return RUN_ALL_TESTS();
}

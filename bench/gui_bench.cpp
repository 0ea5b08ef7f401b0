// The program's own figures, measured side by side with what they are held against. Needs an X
// server (scripts/bench.sh runs it under Xvfb):
//   build-rel/bench/gui_bench [ROUNDS]
// Each line of the table is one figure: the program's min and median, the base's, their ratios
// and the goal for the median ratio.
#include "app/config_frame.h"
#include "app/config_tool.h"
#include "bench/bench_harness.h"
#include "bench/large_config.h"
#include "config/atomic_file.h"
#include "config/text_conv.h"
#include "options/ids.h"

#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>

#include <filesystem>
#include <fstream>

namespace
{

int g_rounds = 9;
bool g_met = true;
std::filesystem::path g_scratch;

void Check(bool met) { g_met = g_met && met; }

// Runs whatever the toolkit and the windows have to do until nothing is left, as the main loop
// would before it sleeps: drawing, GTK's own idle work, the windows' idle time.
void Settle()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int pass = 0; pass < 1000; ++pass)
    {
        while (loop->Pending())
            loop->Dispatch();
        if (!wxTheApp->ProcessIdle() && !loop->Pending())
            return;
    }
}

std::string WriteScratch(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = g_scratch / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

ConfigFrame* NewFrame(const std::string& path)
{
    ConfigFrame* frame = OpenMainWindow();
    Settle();
    frame->LoadConfig(path);
    Settle();
    return frame;
}

wxTreeItemId NodeOf(ConfigFrame* frame, int pageId)
{
    return ConfigFrame::FindNodeByPageId(frame->Tree(), pageId, frame->Tree()->GetRootItem());
}

void Select(ConfigFrame* frame, const wxTreeItemId& node)
{
    frame->Tree()->SelectItem(node);
    Settle();
}

template <class Work> std::function<double()> Timed(Work work)
{
    return [work]
    {
        const double start = bench::WallMs();
        work();
        return bench::WallMs() - start;
    };
}

// The INI class alone on the same file: parsed from the disk, every value read.
double ParseAndReadAll(const std::string& path)
{
    const double start = bench::WallMs();
    wxFileInputStream in(path);
    wxFileConfig ini(in, wxConvISO8859_1);
    bench::ReadAll(ini);
    return bench::WallMs() - start;
}

void LargeLoad(const std::string& sample, const std::string& small, const std::string& large)
{
    ConfigFrame* frame = NewFrame(sample);
    // Each load starts from the sample's small tree, as a load at start-up does from the empty one.
    const auto load = [&](const std::string& path)
    {
        return [frame, &sample, path]
        {
            frame->LoadConfig(sample);
            Settle();
            const double start = bench::WallMs();
            frame->LoadConfig(path);
            return bench::WallMs() - start;
        };
    };
    const auto figures =
        bench::Interleave(g_rounds, {load(small), [&] { return ParseAndReadAll(small); },
                                     load(large), [&] { return ParseAndReadAll(large); }});
    Check(bench::Report("load 10,000: LoadConfig / INI parse + read", "ms", figures[0], figures[1],
                        1.5));
    Check(bench::Report("load 30,000: LoadConfig / INI parse + read", "ms", figures[2], figures[3],
                        1.5));
    Check(bench::Report("load 30,000 / load 10,000", "ms", figures[2], figures[0], 3.3));
    frame->Destroy();
    Settle();
}

// From the key press that selects the Pattern page (Down from the node above it, the tree
// having the focus) until the program is idle: its CPU alone, the X server's drawing left out.
void PatternPage(const std::string& sample, const std::string& large)
{
    ConfigFrame* frame = NewFrame(sample);
    wxTreeCtrl* tree = frame->Tree();
    const auto patternNode = [frame, tree]
    { return tree->GetItemParent(NodeOf(frame, NODE_LIBRARIES)); };
    tree->SetFocus();
    for (int pass = 0; pass < 100 && wxWindow::FindFocus() != tree; ++pass)
        Settle();
    const auto pressed = [&]
    {
        Select(frame, tree->GetPrevVisible(patternNode()));
        const double start = bench::CpuMs();
        wxUIActionSimulator().Char(WXK_DOWN);
        // The key comes back from the X server as an event; the page follows it.
        for (int pass = 0; pass < 1000 && tree->GetSelection() != patternNode(); ++pass)
            Settle();
        Settle();
        return bench::CpuMs() - start;
    };
    const auto figures = bench::Interleave(g_rounds, {[&]
                                                      {
                                                          // The list holds the sample's paths
                                                          // when the large file comes in.
                                                          frame->LoadConfig(sample);
                                                          Select(frame, patternNode());
                                                          Select(frame, tree->GetRootItem());
                                                          frame->LoadConfig(large);
                                                          Settle();
                                                          return pressed();
                                                      },
                                                      pressed});
    if (tree->GetSelection() != patternNode())
        std::printf("(the key press did not reach the tree)\n");
    Check(bench::ReportAgainst("pattern page, 30,000, first (CPU)", "ms", figures[0], 50));
    Check(bench::ReportAgainst("pattern page, 30,000, again (CPU)", "ms", figures[1], 10));
    frame->Destroy();
    Settle();
}

void Keystroke(const std::string& sample, const std::string& large)
{
    ConfigFrame* big = NewFrame(large);
    ConfigFrame* small = NewFrame(sample);
    constexpr int KEYS = 50;
    const auto typing = [](ConfigFrame* frame)
    {
        Select(frame, NodeOf(frame, NODE_BACKUP_EXTENSION));
        auto* box = frame->FindCtrl<wxComboBox>(ID_BACKUP_EXTENSION);
        return [box]
        {
            // The mean of a burst of keystrokes: one alone is below the clock's grain.
            const double start = bench::WallMs();
            for (int key = 0; key < KEYS; ++key)
                box->SetValue(key % 2 ? ".bak" : ".ba");
            return (bench::WallMs() - start) / KEYS;
        };
    };
    const auto figures = bench::Interleave(g_rounds * 3, {typing(big), typing(small)});
    Check(bench::Report("keystroke: 30,000 / sample", "ms", figures[0], figures[1], 1.1));
    big->Destroy();
    small->Destroy();
    Settle();
}

void Save(const std::string& large)
{
    ConfigFrame* frame = NewFrame(large);
    const std::string bytes = FormatIni(frame->Config());
    const std::vector<bench::Group> entries = bench::EntriesInFileOrder(bytes);
    if (bench::WriteAll(entries) != bytes)
        std::printf("(the INI class alone does not write the record's bytes)\n");
    const wxString other = WriteScratch("other.ini", bytes);
    const auto figures = bench::Interleave(
        g_rounds, {Timed([frame] { frame->SaveConfig(); }),
                   Timed(
                       [&]
                       {
                           wxString reason;
                           WriteFileAtomically(other, bench::WriteAll(entries), reason);
                       })});
    Check(bench::Report("save 30,000: SaveConfig / INI write + save", "ms", figures[0], figures[1],
                        1.2));
    frame->Destroy();
    Settle();

    // One library of many lines.
    ConfigFrame* lines = NewFrame(large);
    const auto saving = [lines](int count)
    {
        ConfigRecord record = bench::LargeRecord(0, 1, count);
        record.file_path = WriteScratch("lines.ini", "");
        return [lines, record]
        {
            lines->Config() = record;
            return Timed([lines] { lines->SaveConfig(); })();
        };
    };
    const auto scaling = bench::Interleave(g_rounds, {saving(100'000), saving(10'000)});
    Check(bench::Report("save 100,000 lines / 10,000 lines", "ms", scaling[0], scaling[1], 12));
    lines->Destroy();
    Settle();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        g_rounds = std::max(1, std::atoi(argv[1]));
    wxApp::SetInstance(new wxApp);
    const wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
    {
        std::fprintf(stderr, "cannot start the GUI (is there a display?)\n");
        return 1;
    }
    wxGUIEventLoop loop;
    const wxEventLoopActivator active(&loop);
    wxLog::EnableLogging(false);

    char pattern[] = "/tmp/zidovade_bench.XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    g_scratch = pattern;
    const std::string sample =
        WriteScratch("example.ini",
                     []
                     {
                         std::ifstream in(SAMPLE_INI, std::ios::binary);
                         return std::string(std::istreambuf_iterator<char>(in), {});
                     }());
    const std::string small =
        WriteScratch("large_10000.ini", FormatIni(bench::LargeRecord(10'000, 500)));
    const std::string large =
        WriteScratch("large_30000.ini", FormatIni(bench::LargeRecord(30'000, 1'500)));

    std::printf("rounds: %d (min and median of each, variants in turns)\n", g_rounds);
    bench::Header();
    LargeLoad(sample, small, large);
    PatternPage(sample, large);
    Keystroke(sample, large);
    Save(large);

    std::filesystem::remove_all(g_scratch);
    return g_met ? 0 : 2;
}

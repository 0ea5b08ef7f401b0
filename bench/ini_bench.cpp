// What the record mapping adds to the INI class on a large configuration (10,000 library paths,
// 500 libraries of 20 lines), without a display. Each side does the whole work: reading parses
// and reads every value, writing sets the group once and writes every entry, then saves.
// Then how reading and saving grow: each at a size and at twice it, whose ratio is 2 where the
// work is linear; and what saving in place costs against writing the whole file from the record
// (30,000 paths).
//   build-rel/bench/ini_bench [ROUNDS]
#include "bench/bench_harness.h"
#include "bench/large_config.h"
#include "config/atomic_file.h"
#include "config/file_sync.h"
#include "config/text_conv.h"

#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <functional>

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    wxInitializer wx(argc, argv);
    wxLogNull quiet;
    const ConfigRecord record = bench::LargeRecord(10'000, 500);
    const std::string bytes = FormatIni(record);
    const std::vector<bench::Group> entries = bench::EntriesInFileOrder(bytes);
    if (bench::WriteAll(entries) != bytes)
    {
        std::fprintf(stderr, "the INI class alone does not write the record's bytes\n");
        return 1;
    }
    std::printf("file: %zu bytes, %zu groups\n", bytes.size(), entries.size());

    const auto timed = [](auto work)
    {
        return [work]
        {
            const double start = bench::WallMs();
            work();
            return bench::WallMs() - start;
        };
    };
    const auto figures = bench::Interleave(
        rounds, {timed(
                     [&]
                     {
                         ConfigRecord read;
                         ReadIniBytes(bytes, read);
                     }),
                 timed(
                     [&]
                     {
                         wxMemoryInputStream in(bytes.data(), bytes.size());
                         wxFileConfig ini(in, wxConvISO8859_1);
                         bench::ReadAll(ini);
                     }),
                 timed([&] { FormatIni(record); }), timed([&] { bench::WriteAll(entries); })});
    bench::Header();
    bool met =
        bench::Report("parse + ReadIni / parse + read all", "ms", figures[0], figures[1], 1.3);
    met &= bench::Report("WriteIni + save / write all + save", "ms", figures[2], figures[3], 1.3);

    // The file and the record that each size makes; the work is a read of the one or a save of
    // the other.
    struct Growth
    {
        const char* goal;
        size_t size;
        std::function<ConfigRecord(size_t)> record;
        bool read;
    };
    const auto dollars = [](size_t bytes)
    {
        ConfigRecord record;
        record.backup_extension = std::string(bytes, '$');
        return record;
    };
    const auto paths = [](size_t count) { return bench::LargeRecord(int(count), 0); };
    const auto groups = [](size_t count) { return bench::LargeRecord(0, int(count), 1); };
    for (const Growth& growth : {Growth{"read 1 MB of $ / 0.5 MB", 512 * 1024, dollars, true},
                                 Growth{"save 200,000 paths / 100,000", 100'000, paths, false},
                                 Growth{"read 200,000 paths / 100,000", 100'000, paths, true},
                                 Growth{"save 200,000 groups / 100,000", 100'000, groups, false},
                                 Growth{"read 200,000 groups / 100,000", 100'000, groups, true}})
    {
        const ConfigRecord small = growth.record(growth.size),
                           large = growth.record(2 * growth.size);
        const std::string smallFile = FormatIni(small), largeFile = FormatIni(large);
        const auto work = [&](const ConfigRecord& record, const std::string& file)
        {
            return timed(
                [&]
                {
                    ConfigRecord read;
                    if (growth.read)
                        ReadIniBytes(file, read);
                    else
                        FormatIni(record);
                });
        };
        const auto sizes = bench::Interleave(std::max(3, rounds / 3),
                                             {work(large, largeFile), work(small, smallFile)});
        met &= bench::Report(growth.goal, "ms", sizes[0], sizes[1], 2.5);
    }

    // Save of the 30,000-path file with one option changed: in place (read again, compared,
    // edited, written) against writing it whole from the record, each to its own file.
    char folder[] = "/tmp/zidovade_bench.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const ConfigRecord large = bench::LargeRecord(30'000, 1'500);
    const std::string largeBytes = FormatIni(large);
    const wxString inPlace = wxString(folder) + "/in_place.ini",
                   whole = wxString(folder) + "/whole.ini";
    wxString reason;
    const auto saves = bench::Interleave(
        rounds, {[&]
                 {
                     WriteFileAtomically(inPlace, largeBytes, reason);
                     FileSnapshot loaded{true, WxToPath(inPlace), largeBytes, large};
                     ConfigRecord changed = large;
                     changed.flat = !changed.flat;
                     const auto never = [](const std::vector<OptionConflict>&)
                     { return ConflictAnswer::Cancel; };
                     const double start = bench::WallMs();
                     SaveConfigFile(inPlace, changed, loaded, never);
                     return bench::WallMs() - start;
                 },
                 [&]
                 {
                     ConfigRecord changed = large;
                     changed.flat = !changed.flat;
                     const double start = bench::WallMs();
                     WriteFileAtomically(whole, FormatIni(changed), reason);
                     return bench::WallMs() - start;
                 }});
    met &=
        bench::Report("save 30,000: in place / whole from record", "ms", saves[0], saves[1], 1.2);
    for (const wxString& file : {inPlace, whole})
        wxRemoveFile(file);
    wxRmdir(folder);
    return met ? 0 : 2;
}

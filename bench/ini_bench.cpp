// What the record mapping adds to the INI class on a large configuration (10,000 library paths,
// 500 libraries of 20 lines), without a display. Each side does the whole work: reading parses
// and reads every value, writing sets the group once and writes every entry, then saves.
//   build-rel/bench/ini_bench [ROUNDS]
#include "bench/bench_harness.h"
#include "bench/large_config.h"
#include "config/text_conv.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>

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
    return met ? 0 : 2;
}

// The list of changes for the large configuration after one change, against its goal:
//   build-rel/bench/change_bench [ROUNDS]
#include "bench/bench_harness.h"
#include "bench/large_config.h"
#include "options/record_changes.h"

#include <wx/init.h>

#include <cstdlib>
#include <utility>

int main(int argc, char** argv)
{
    const wxInitializer init;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const ConfigRecord baseline = bench::LargeRecord(30'000, 1'500);
    ConfigRecord option = baseline, path = baseline;
    option.flat_busses = !option.flat_busses;
    std::swap(path.library_paths[100], path.library_paths[101]);
    const auto listing = [&](const ConfigRecord& record, size_t expected)
    {
        return [&record, &baseline, expected]
        {
            const double start = bench::WallMs();
            const size_t found = ListChanges(baseline, record).size();
            const double ms = bench::WallMs() - start;
            if (found != expected)
                std::printf("(found %zu changes, not %zu)\n", found, expected);
            return ms;
        };
    };
    const auto figures = bench::Interleave(rounds, {listing(option, 1), listing(path, 1)});
    std::printf("rounds: %d (min and median of each, variants in turns)\n", rounds);
    bench::Header();
    bool met = bench::ReportAgainst("change list, 30,000, an option changed", "ms", figures[0], 20);
    met = bench::ReportAgainst("change list, 30,000, a path moved", "ms", figures[1], 20) && met;
    return met ? 0 : 2;
}

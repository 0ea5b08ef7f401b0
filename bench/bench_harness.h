#pragma once

// What every timing program shares: variants measured in turns (A B A B ..., so that a slow
// moment of the machine falls on both), their fastest and median rounds, and the ratio of each
// to the other or to a limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace bench
{

inline double WallMs()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// This process's CPU time alone: an X server's drawing is another process's.
inline double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Figure
{
    double min = 0;
    double median = 0;
};

inline Figure FigureOf(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {samples.front(), median};
}

// Each variant returns the milliseconds of its own round, so that it may prepare untimed.
// Rounds go A B C A B C ...; the first of each is a warm-up and is dropped.
inline std::vector<Figure> Interleave(int rounds,
                                      const std::vector<std::function<double()>>& variants)
{
    std::vector<std::vector<double>> samples(variants.size());
    for (int round = 0; round <= rounds; ++round)
        for (size_t v = 0; v < variants.size(); ++v)
        {
            const double ms = variants[v]();
            if (round > 0)
                samples[v].push_back(ms);
        }
    std::vector<Figure> figures;
    for (auto& s : samples)
        figures.push_back(FigureOf(std::move(s)));
    return figures;
}

// One line of the results table. `limit` is the goal for the ratio (0: none, shown only).
inline bool Report(const std::string& goal, const std::string& unit, Figure measured, Figure base,
                   double limit)
{
    const double ratioMin = base.min > 0 ? measured.min / base.min : 0;
    const double ratioMedian = base.median > 0 ? measured.median / base.median : 0;
    const bool met = limit <= 0 || ratioMedian <= limit;
    std::printf("%-44s %9.2f %9.2f %-3s | %9.2f %9.2f | %6.2f %6.2f | %6s %s\n", goal.c_str(),
                measured.min, measured.median, unit.c_str(), base.min, base.median, ratioMin,
                ratioMedian, limit > 0 ? std::to_string(limit).substr(0, 4).c_str() : "-",
                limit <= 0 ? ""
                : met      ? "met"
                           : "MISSED");
    std::fflush(stdout);
    return met;
}

// A figure against an absolute limit: the "base" column holds the limit itself.
inline bool ReportAgainst(const std::string& goal, const std::string& unit, Figure measured,
                          double limitValue)
{
    return Report(goal, unit, measured, {limitValue, limitValue}, 1.0);
}

inline void Header()
{
    std::printf("%-44s %9s %9s %-3s | %9s %9s | %6s %6s | %6s\n", "figure", "min", "median", "",
                "base min", "median", "ratio", "median", "goal");
}

} // namespace bench

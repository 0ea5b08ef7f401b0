#pragma once

// What every timing program shares: variants measured in turns (A B B A A B ..., so that a slow
// moment of the machine falls on both and neither always runs first), their fastest and median
// rounds, and the median of the per-round ratios of each to the other, or its ratio to a limit.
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
    std::vector<double> rounds; // in the order measured; empty for a fixed limit
};

inline double MedianOf(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

inline Figure FigureOf(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    return {*std::min_element(samples.begin(), samples.end()), MedianOf(samples),
            std::move(samples)};
}

// The median of measured / base over the rounds both were measured in, side by side.
inline double MedianRatio(const Figure& measured, const Figure& base)
{
    if (base.rounds.empty() || base.rounds.size() != measured.rounds.size())
        return base.median > 0 ? measured.median / base.median : 0;
    std::vector<double> ratios;
    for (size_t i = 0; i < base.rounds.size(); ++i)
        if (base.rounds[i] > 0)
            ratios.push_back(measured.rounds[i] / base.rounds[i]);
    return MedianOf(std::move(ratios));
}

// Each variant returns the milliseconds of its own round, so that it may prepare untimed.
// Rounds go A B C, C B A, A B C ...; the first of each is a warm-up and is dropped.
inline std::vector<Figure> Interleave(int rounds,
                                      const std::vector<std::function<double()>>& variants)
{
    std::vector<std::vector<double>> samples(variants.size());
    for (int round = 0; round <= rounds; ++round)
        for (size_t turn = 0; turn < variants.size(); ++turn)
        {
            const size_t v = round % 2 ? variants.size() - 1 - turn : turn;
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
    const double ratioMedian = MedianRatio(measured, base);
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
    return Report(goal, unit, measured, {limitValue, limitValue, {}}, 1.0);
}

inline void Header()
{
    std::printf("%-44s %9s %9s %-3s | %9s %9s | %6s %6s | %6s\n", "figure", "min", "median", "",
                "base min", "median", "ratio", "median", "goal");
}

} // namespace bench

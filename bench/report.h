/*
 * Turns a bench's samples into a median with its lowest and highest value, or into a percentile,
 * formats them with a unit, and prints one Markdown table row per figure to standard output.
 * Benches pass their samples to spreadOf or percentile, give the Spread to describe, and hand the
 * resulting strings to row.
 */
#pragma once

// Figures as rows of the Markdown table in docs/benchmarks.md.

#include <QString>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <vector>

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

// Takes the vector by value so it can sort its own copy. An empty input gives all zeros. An even
// count averages the two middle values: {1, 2, 3, 10} gives median (2 + 3) / 2 = 2.5, low 1, high
// 10.
inline Spread spreadOf(std::vector<double> values)
{
    std::ranges::sort(values);
    if (values.empty())
        return {};
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

inline double percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    // The index is truncated, not rounded: 0.99 over 50 values gives 0.99 × 49 = 48.51, so index
    // 48, the second largest.
    return values.empty() ? 0 : values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

inline QString describe(const Spread& spread, const char* unit, int decimals = 1)
{
    return QStringLiteral("%1 %4 (%2–%3)")
        .arg(spread.median, 0, 'f', decimals)
        .arg(spread.low, 0, 'f', decimals)
        .arg(spread.high, 0, 'f', decimals)
        .arg(QLatin1String(unit));
}

// | figure | game | floor | target | met |; a figure without a target has no verdict.
inline void row(const QString& figure, const QString& game, const QString& floor, const QString& target,
                std::optional<bool> met)
{
    // An empty optional prints a dash.
    const char* verdict = !met ? "—" : *met ? "met" : "**not met**";
    QTextStream(stdout) << "| " << figure << " | " << game << " | " << floor << " | " << target << " | " << verdict
                        << " |\n";
}

/*
 * Draws a RunRecord as one SVG string. Each of the two curves gets its own LogAxis, scaled to its
 * largest sample, while both share the time axis that ends at the last sample. The grid goes in
 * first, then the curves, the milestones and the legend, because later SVG elements are painted
 * over earlier ones. Nothing is written to disk; the caller receives the text.
 */
#include "tools/simulator/ProgressPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "core/IntExtensions.h"
#include "core/NumberUtils.h"
#include "tools/simulator/RunRecord.h"

namespace {

constexpr double kWidth = 960;
constexpr double kHeight = 540;
// The margins leave a plot of 820 by 450 pixels, with room for value labels on both sides and for
// the time labels and legend below.
constexpr double kLeft = 70;
constexpr double kRight = 70;
constexpr double kTop = 40;
constexpr double kBottom = 50;
constexpr int kTicks = 6;

// Coordinates to a tenth of a pixel.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// Titles and building names become SVG text, where a bare < or & would break the markup. Going
// through the characters once keeps the ampersands added here from being escaped again.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '&':
                escaped += "&amp;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Maps a value onto the plot's height on a log10(1 + v) scale up to the largest value.
struct LogAxis {
    // The exponent at the upper edge, log10(1 + largest value), not the value itself.
    double top = 1;
    double Y(double value) const {
        // SVG's y grows downwards, hence the 1 minus. With top at 3, a value of 99 has the
        // logarithm 2 and lands at 40 + 450 / 3 = 190. Negative values are drawn as zero on the
        // bottom edge, which also keeps the logarithm defined.
        return kTop + (kHeight - kTop - kBottom) * (1 - std::log10(1 + std::max(value, 0.0)) / top);
    }
    // The inverse of Y, used for tick labels: with top at 3, two thirds of the height stands for
    // 10^2 - 1 = 99.
    double ValueAt(double fraction) const { return std::pow(10, top * fraction) - 1; }
};

LogAxis AxisFor(const RunRecord& record, const std::function<double(const TimelineSample&)>& value) {
    double largest = 1;
    for (const TimelineSample& sample : record.Samples()) largest = std::max(largest, value(sample));
    // The exponent is at least 1, so a run that earned nothing still gets an axis from 0 to 9 and
    // Y never divides by zero.
    return {std::max(std::log10(1 + largest), 1.0)};
}

std::string Polyline(const RunRecord& record, const LogAxis& axis, double lastSecond,
                     const std::function<double(const TimelineSample&)>& value, const std::string& colour) {
    std::string points;
    for (const TimelineSample& sample : record.Samples()) {
        // The widths are doubles, so no integer division takes place: second 1800 of 3600 lands at
        // 70 + 820 / 2 = 480.
        const double x = kLeft + (kWidth - kLeft - kRight) * sample.seconds / lastSecond;
        points += Number(x) + "," + Number(axis.Y(value(sample))) + " ";
    }
    return "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\" points=\"" + points +
           "\"/>\n";
}

}  // namespace

std::string ProgressPlotSvg(const RunRecord& record, const std::string& title) {
    const auto points = [](const TimelineSample& sample) { return sample.prestigePoints; };
    const auto income = [](const TimelineSample& sample) { return sample.incomePerSecond; };
    const LogAxis pointsAxis = AxisFor(record, points);
    const LogAxis incomeAxis = AxisFor(record, income);
    // At least one second, because every x position is divided by it; this covers both an empty
    // record and a run that stopped at once.
    const double lastSecond =
        record.Samples().empty() ? 1.0 : std::max(1.0, static_cast<double>(record.Samples().back().seconds));
    const double plotWidth = kWidth - kLeft - kRight;
    const double bottom = kHeight - kBottom;

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) + "\" height=\"" +
                      Number(kHeight) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + Number(kLeft) + "\" y=\"24\" font-size=\"16\">" + Escaped(title) + "</text>\n";
    // One loop serves three axes: each of the 7 ticks gives a horizontal line with a value at
    // either end, and a time label at the same fraction of the width. The lines are evenly spaced
    // in pixels, so their values grow by a constant factor, apart from the 1 in the scale.
    for (int tick = 0; tick <= kTicks; ++tick) {
        const double fraction = static_cast<double>(tick) / kTicks;
        const double y = kTop + (bottom - kTop) * (1 - fraction);
        const double x = kLeft + plotWidth * fraction;
        svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kWidth - kRight) + "\" y1=\"" + Number(y) +
               "\" y2=\"" + Number(y) + "\" stroke=\"#ddd\"/>\n";
        svg += "<text x=\"" + Number(kLeft - 6) + "\" y=\"" + Number(y + 4) +
               "\" text-anchor=\"end\" fill=\"#1f5fbf\">" +
               NumberUtils::Format(pointsAxis.ValueAt(fraction)) + "</text>\n";
        svg += "<text x=\"" + Number(kWidth - kRight + 6) + "\" y=\"" + Number(y + 4) +
               "\" fill=\"#2a9d3a\">" + NumberUtils::Format(incomeAxis.ValueAt(fraction)) + "/s</text>\n";
        svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(bottom + 18) + "\" text-anchor=\"middle\">" +
               IntExtensions::Time(static_cast<int>(lastSecond * fraction)) + "</text>\n";
    }
    svg += Polyline(record, pointsAxis, lastSecond, points, "#1f5fbf");
    svg += Polyline(record, incomeAxis, lastSecond, income, "#2a9d3a");
    // A prestige is a solid red line and a building purchase a thin dashed grey one, matching the
    // colours of the legend below.
    for (const Milestone& milestone : record.Milestones()) {
        const double x = kLeft + plotWidth * milestone.seconds / lastSecond;
        const bool prestige = milestone.kind == Milestone::Kind::Prestige;
        const std::string label = prestige ? "Prestige " + milestone.name : milestone.name;
        svg += "<line x1=\"" + Number(x) + "\" x2=\"" + Number(x) + "\" y1=\"" + Number(kTop) + "\" y2=\"" +
               Number(bottom) + "\" stroke=\"" + (prestige ? "#c0392b" : "#999") + "\" stroke-width=\"" +
               (prestige ? "2" : "1") + "\" stroke-dasharray=\"" + (prestige ? "none" : "4 4") + "\"/>\n";
        // Moving to the point before rotating turns the text about its own start, so it reads
        // upwards from just above the time axis, left of its line.
        svg += "<text transform=\"translate(" + Number(x - 4) + "," + Number(bottom - 6) +
               ") rotate(-90)\" font-size=\"11\" fill=\"" + (prestige ? "#c0392b" : "#555") + "\">" +
               Escaped(label) + " " + IntExtensions::Time(milestone.seconds) + "</text>\n";
    }
    // The legend sits at y 528, below the time labels at 508.
    svg += "<text x=\"" + Number(kLeft) + "\" y=\"" + Number(kHeight - 12) +
           "\" fill=\"#1f5fbf\">prestige points</text>\n";
    svg += "<text x=\"" + Number(kLeft + 130) + "\" y=\"" + Number(kHeight - 12) +
           "\" fill=\"#2a9d3a\">income per second</text>\n";
    svg += "<text x=\"" + Number(kLeft + 280) + "\" y=\"" + Number(kHeight - 12) +
           "\" fill=\"#c0392b\">| prestige</text>\n";
    svg += "<text x=\"" + Number(kLeft + 360) + "\" y=\"" + Number(kHeight - 12) +
           "\" fill=\"#888\">| building bought</text>\n";
    svg += "</svg>\n";
    return svg;
}

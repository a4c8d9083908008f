#pragma once

#include <string>

class RunRecord;

// An SVG picture of a run for designers: prestige points and income per second over simulated time (both on
// a logarithmic scale), each building purchase and prestige marked where it happened.
std::string ProgressPlotSvg(const RunRecord& record, const std::string& title);

#pragma once

#include <cstdint>
#include <vector>

// What one building made over a stretch of time, by its configuration id.
struct BuildingIncome {
    uint64_t building = 0;
    double amount = 0;
};

// The sum of the parts, added in their order.
double TotalOf(const std::vector<BuildingIncome>& parts);

// Whole amounts, one per part and in the same order, that add up exactly to `whole`, each as near its share
// of it as whole numbers allow (the largest remainders take the units left over). A part that shares nothing
// stays 0. Past 2^53, where a double no longer holds every whole number, the shares are given unrounded.
std::vector<BuildingIncome> WholeShares(const std::vector<BuildingIncome>& parts, double whole);

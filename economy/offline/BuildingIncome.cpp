/*
 * Adds up per-building amounts and splits a whole total among them in proportion. The split floors
 * each exact share, then corrects the sum one unit at a time until it meets the target.
 */
#include "economy/offline/BuildingIncome.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double TotalOf(const std::vector<BuildingIncome>& parts) {
    double total = 0;
    for (const BuildingIncome& part : parts) total += part.amount;
    return total;
}

std::vector<BuildingIncome> WholeShares(const std::vector<BuildingIncome>& parts, double whole) {
    constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53
    std::vector<BuildingIncome> shares = parts;
    double positive = 0;
    for (const BuildingIncome& part : parts) positive += std::max(part.amount, 0.0);
    // The negated comparisons also catch NaN, which would fail a plain "<= 0" test. Past this
    // point at least one part is positive, so the loop handing out units finds a taker.
    if (!(positive > 0) || !std::isfinite(positive) || !(whole > 0)) {
        for (BuildingIncome& share : shares) share.amount = 0;
        return shares;
    }
    const double target = std::floor(whole);
    std::vector<double> remainders(shares.size(), 0);
    double given = 0;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        const double exact = std::max(parts[index].amount, 0.0) / positive * target;
        if (whole >= kLargestExactWhole) {
            shares[index].amount = exact;
            continue;
        }
        shares[index].amount = std::floor(exact);
        remainders[index] = exact - shares[index].amount;
        given += shares[index].amount;
    }
    if (whole >= kLargestExactWhole) return shares;
    std::vector<std::size_t> order(shares.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal remainders keep the order of the parts. Three parts of 1 sharing 10 floor to 3 each,
    // and the unit left over goes to the first: 4, 3, 3.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // The floors leave fewer units than there are parts; a share rounded too low by the division also
    // takes one, so the sum is exact.
    for (std::size_t next = 0; given < target; next = (next + 1) % order.size()) {
        if (parts[order[next]].amount <= 0) continue;
        shares[order[next]].amount += 1;
        given += 1;
    }
    // Rounding in the division can also push a floor too high. Units are then taken back from the
    // smallest remainder upward, skipping shares below 1 so that none turns negative.
    for (std::size_t next = 0; given > target; next = (next + 1) % order.size()) {
        BuildingIncome& share = shares[order[order.size() - 1 - next]];
        if (share.amount < 1) continue;
        share.amount -= 1;
        given -= 1;
    }
    return shares;
}

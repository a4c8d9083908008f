#pragma once

// The island's income as the screens and the income-scaled rewards read it.
class Economy {
public:
    // Income per second of every bought building. With removeTradeDeal, an estimate without the profit
    // boost: while the boost runs the sum is halved, whatever the boost's factor.
    static double EarningPerSecond(bool removeTradeDeal);
};

#pragma once

#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"

// What the shop sells for hard currency (a time skip) and the free hard currency a day of rewarded videos
// hands out, one amount per video in order.
class ShopConfig : public ScriptableConfig {
public:
    // Hard-currency price of the time skip.
    double skipOnePrice = 0;
    // Hours of production the time skip grants.
    int skipOneHours = 0;
    // The free amounts, one per video in a day.
    std::vector<double> freeGemAmounts;

    void DescribeFields(FieldVisitor& fields) override;
    // Refuses a shop that cannot run: an empty or unpayable free-gem ladder, a skip without hours or with a
    // price below zero.
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

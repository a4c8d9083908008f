/*
 * Lists the shop's settings for the field visitor and checks them, reporting the first problem
 * found.
 */
#include "economy/shop/ShopConfig.h"

#include <cmath>

#include "core/config/Fields.h"

void ShopConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("skipOnePrice", skipOnePrice);
    fields("skipOneHours", skipOneHours);
    fields("freeGemAmounts", freeGemAmounts);
}

bool ShopConfig::Validate(const MasterConfig&, std::string& error) const {
    if (!std::isfinite(skipOnePrice) || skipOnePrice < 0) {
        error = "skipOnePrice: must be a number of at least 0";
    } else if (skipOneHours <= 0) {
        error = "skipOneHours: a time skip must grant at least one hour";
    } else if (freeGemAmounts.empty()) {
        error = "freeGemAmounts: the free-gem ladder needs at least one step";
    } else {
        for (std::size_t i = 0; i < freeGemAmounts.size(); ++i) {
            // The index names the first bad step: amounts 5, 0, -1 are reported as
            // freeGemAmounts[1].
            if (!std::isfinite(freeGemAmounts[i]) || freeGemAmounts[i] <= 0) {
                error = "freeGemAmounts[" + std::to_string(i) + "]: every step must pay more than 0";
                break;
            }
        }
    }
    // The error text doubles as the verdict, so the caller must pass it in empty or a valid shop
    // is refused.
    return error.empty();
}

/*
 * Holds the timing, pricing and saved fields of a single expedition run. The end moment drives
 * both the seconds left and the skip price, so moving it earlier makes a skip cheaper as well.
 */
#include "activities/expeditions/Expedition.h"

#include <algorithm>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/GM.h"
#include "core/items/ItemConfig.h"
#include "core/items/Rounding.h"
#include "economy/balance/BalanceConfig.h"

std::string_view ExpeditionStateName(ExpeditionState state) {
    switch (state) {
        case ExpeditionState::NotStarted:
            return "NotStarted";
        case ExpeditionState::InProgress:
            return "InProgress";
        case ExpeditionState::ReadyForClaim:
            return "ReadyForClaim";
        case ExpeditionState::Completed:
            return "Completed";
    }
    return "Unknown";
}

int Expedition::SecondsLeft() const {
    return Epoch::Duration(timestampEnd);
}

// Currency and amount are filled separately, each when its source exists. A caller has to check
// the currency before spending.
Price Expedition::SkipPrice() const {
    Price price;
    if (GM* hub = GM::Instance()) price.currency = hub->HardCurrencyConfig();
    if (App::balance) {
        const auto& balance = App::balance->expeditions;
        price.amount = SkipPriceAmount(SecondsLeft(), balance.hcMinutePrice, balance.hcSkipMaxPrice);
    }
    return price;
}

void Expedition::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("timestampStart", timestampStart);
    fields("timestampEnd", timestampEnd);
    fields("globalResetTimestamp", globalResetTimestamp);
    fields("duration", duration);
    // The state is saved as a bare number, so a loaded one may lie outside the enum.
    fields("state", state);
    fields("shipID", shipID);
}

double SkipPriceAmount(int secondsLeft, double minutePrice, double maxPrice) {
    // At 2 per minute, 30 seconds count as a full minute and cost 2, while 75 seconds are 1.25
    // minutes, or 2.5, which rounds to 2. The ceiling is applied after the rounding.
    const float minutes = std::max(1.0f, static_cast<float>(secondsLeft) / 60.0f);
    return std::min(RoundHalfToEven(minutePrice * static_cast<double>(minutes)), maxPrice);
}

#include "core/rewards/ShipReward.h"

#include <string>

#include "core/Log.h"
#include "core/rewards/PlayerProgress.h"

void ShipReward::Claim() const {
    Log::Wrn("[Rewards] The reward popup is not in the game yet: the ship " + std::to_string(config.id) +
             " is not granted");
}

void ShipReward::Execute() const {
    if (!config) {
        Log::Wrn("[Rewards] A reward names ship " + std::to_string(config.id) +
                 ", which does not exist; nothing is granted");
        return;
    }
    if (!PlayerProgress::Current().AddNewShip(config.id)) {
        Log::Wrn("[Rewards] The player has no fleet yet: the ship '" + config->name + "' is not granted");
    }
}

void ShipReward::DescribeFields(FieldVisitor& fields) {
    fields("config", config);
}

/*
 * Claims a ship by handing the reward to the installed presenter's popup, or else by running
 * Execute at once, which adds the ship to the player's fleet by its id.
 */
#include "core/rewards/ShipReward.h"

#include <memory>
#include <string>

#include "core/Log.h"
#include "core/rewards/PlayerProgress.h"
#include "core/rewards/RewardPresenter.h"

void ShipReward::Claim() const {
    RewardPresenter* presenter = RewardPresenter::Current();
    // The popup gets its own copy, so the queued reward doesn't depend on how long this object
    // lives.
    if (presenter && presenter->QueueInPopup(std::make_shared<ShipReward>(*this))) return;
    Execute();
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

/*
 * Describes and checks the game-wide settings: Validate rejects a too short autosave interval,
 * while AutosaveInterval raises whatever value is held when it is called.
 */
#include "core/config/GameConfig.h"

#include <algorithm>
#include <string>

std::vector<ScriptableConfig::IdentityField> GameConfig::Identity() const {
    std::vector<IdentityField> identity = ScriptableConfig::Identity();
    identity.push_back({"softCurrency", softCurrency.id});
    identity.push_back({"hardCurrency", hardCurrency.id});
    return identity;
}

// ReadJsonTextDirectly refuses members that come in another order than listed here, base fields
// first.
void GameConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("softCurrency", softCurrency);
    fields("hardCurrency", hardCurrency);
    fields("startingItems", startingItems);
    fields("autosaveSeconds", autosaveSeconds);
}

bool GameConfig::Validate(const MasterConfig&, std::string& error) const {
    // NaN compares false, so it is rejected too.
    if (autosaveSeconds >= MIN_AUTOSAVE_SECONDS) return true;
    // The cast drops the decimals: the message ends in 5, not 5.000000.
    error = "autosaveSeconds must be at least " + std::to_string(static_cast<int>(MIN_AUTOSAVE_SECONDS));
    return false;
}

float GameConfig::AutosaveInterval() const {
    // Written so that NaN also falls back to the minimum.
    return autosaveSeconds >= MIN_AUTOSAVE_SECONDS ? autosaveSeconds : MIN_AUTOSAVE_SECONDS;
}

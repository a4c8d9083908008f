/*
 * Reads and checks the settings that mini-game configurations share.
 */
#include "activities/minigames/MiniGamesConfig.h"

void MiniGamesConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("isEnabled", isEnabled);
    fields("spawnChance", spawnChance);
    fields("minDelayBetweenGames", minDelayBetweenGames);
}

bool MiniGamesConfig::Validate(const MasterConfig&, std::string& error) const {
    // The negated test also rejects NaN, which a plain spawnChance < 0 would let through.
    if (!(spawnChance >= 0)) {
        error = "spawnChance: must be a percentage of 0 or more";
    } else if (minDelayBetweenGames < 0) {
        error = "minDelayBetweenGames: cannot be negative";
    }
    // error must come in empty, since the result is read from it.
    return error.empty();
}

#pragma once

#include <string>

#include "core/config/ScriptableConfig.h"

// What every mini-game shares in content: whether it is offered, how likely each second, and how long after
// a game it rests. Its id names the game everywhere (buttons, events, timers, analytics).
class MiniGamesConfig : public ScriptableConfig {
public:
    bool isEnabled = true;
    // Percent chance per second of being offered, before the spawn-ratio modifiers.
    float spawnChance = 0;
    // Least seconds after this game ended before it is offered again.
    int minDelayBetweenGames = 60;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;

protected:
    MiniGamesConfig() = default;
};

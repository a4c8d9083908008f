#pragma once

#include "core/Epoch.h"
#include "core/MonoBase.h"

class MiniGamesConfig;

// One mini-game on the island, below the mini-games manager: knows its configuration and when it last
// ended, and opens its start popup when chosen.
class MiniGame : public MonoBase {
public:
    // When this game last ended; 0 until it has been played in this run.
    Timestamp lastPlayTimestamp = 0;

    // The game's configuration; nullptr when the content lacks it.
    virtual const MiniGamesConfig* Config() const = 0;
    // Opens the game's start popup.
    virtual void Play() = 0;
};

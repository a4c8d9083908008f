#pragma once

#include <optional>

#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/items/ItemDatabase.h"
#include "tests/support/HeadlessEngine.h"

// A running game on the shipped content with a new player who holds the starting items: the configurations,
// the timers, the item database, the balance and the player are in place as the game sets them at start-up.
// The economy's inputs are left to the test (the game's own through InstallPlayerEconomy, or a test source).
class ShippedContentTest : public HeadlessEngineTest {
protected:
    ShippedContentTest();
    ~ShippedContentTest() override;

    TimersManager timers;
    std::optional<ItemDatabase> database;
    std::optional<Player> player;
};

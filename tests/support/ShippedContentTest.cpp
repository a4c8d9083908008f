/*
 * Puts the game's globals in place on the shipped content and takes them away again. The
 * configurations come first, since the item database, the balance and the starting items are all
 * taken from App::Configs. The rewards run last, when the player they are meant for is in
 * App::Player.
 */
#include "tests/support/ShippedContentTest.h"

#include <memory>

#include "core/App.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/config/GameConfig.h"
#include "core/rewards/PlayerProgress.h"
#include "core/rewards/Reward.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Scene.h"

ShippedContentTest::ShippedContentTest() {
    RegisterContentTypes();
    ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    EXPECT_EQ(content.error, "");
    // The scene object holds the manager; App::Configs only points at it.
    App::Configs =
        &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(content.master));
    App::Timers = &timers;
    database.emplace(App::Configs);
    App::Items = &*database;
    App::balance = App::Configs->Get<BalanceConfig>();
    player.emplace();
    App::Player = &*player;
    for (const auto& reward : App::Configs->Get<GameConfig>()->startingItems) reward->Execute();
}

ShippedContentTest::~ShippedContentTest() {
    // A test may have installed economy inputs of its own, so they are removed here before the
    // objects they could read from.
    EconomyInputs::Install(nullptr);
    PlayerProgress::Install(nullptr);
    App::Player = nullptr;
    player.reset();
    App::balance = nullptr;
    App::Items = nullptr;
    App::Timers = nullptr;
    App::Configs = nullptr;
}

/*
 * Runs the headless game for the save tests and turns a number into player state whose saved text
 * can be written again for comparison. StartGame has to come first, since CurrentPlayer and
 * TextOfState dereference App::Player, which is checked only there, after the scene has loaded.
 */
#include "tests/save/SaveGameTest.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/config/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "presentation/scenes/GameplayScene.h"

SaveGameTest::~SaveGameTest() {
    // The flag is static, so a test that leaves it set would hand it on to the next one.
    SaveManager::isClearingData = false;
}

void SaveGameTest::StartGame() {
    ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    ASSERT_TRUE(content.master) << content.error;
    GameplayScene::Register(std::move(content.master));
    engine::SceneManager::Load(GameplayScene::kName);
    ASSERT_NE(App::Player, nullptr);
}

void SaveGameTest::RestartGame() {
    engine->Shutdown();
    // The old engine is destroyed before the new one is built, so the two never exist together.
    engine.reset();
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
    StartGame();
}

Player& SaveGameTest::CurrentPlayer() {
    return *App::Player;
}

void GiveState(Player& player, int state) {
    player.adsWatched = state;
    int bit = 0;
    for (auto& [id, avatar] : player.avatars.data) {
        avatar.isBought = (state >> bit++) & 1;
        // bit has already moved on, so bit - 1 is this avatar's index. State 5 buys the avatars at
        // indices 0 and 2.
        if (state % static_cast<int>(player.avatars.data.Size()) == bit - 1)
            player.avatars.selectedAvatarID = id;
    }
    // The list's length makes the file's size differ from one state to the next.
    player.tutorial.completedTutorials.clear();
    // State 40 gives 40 % 23 = 17 entries: types 0 to 10, then 0 to 5.
    for (int step = 0; step < state % 23; ++step) {
        player.tutorial.completedTutorials.push_back(static_cast<TutorialManager::Type>(step % 11));
    }
}

std::string SaveGameTest::TextOfState(int state) {
    GiveState(CurrentPlayer(), state);
    return SaveManager::WritePlayer(CurrentPlayer());
}

std::optional<std::string> SaveGameTest::FileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

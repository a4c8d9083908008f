// A save file can be damaged by a disk, a tool or a curious player: whatever it holds, loading it must never
// crash, hang or leak. A file that loads must also write a save that loads back to the very same text, so no
// value read from a strange file can make the next save unreadable.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/config/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "presentation/PresentationContentTypes.h"
#include "presentation/scenes/GameplayScene.h"

namespace {

std::string& DataFolder() {
    static std::string folder;
    return folder;
}

[[noreturn]] void Fail(const std::string& why, std::string_view text) {
    engine::log::SetSink({});
    engine::log::Error(why + ": " + std::string(text));
    std::abort();
}

// The game as it runs, on the shipped content, in a data folder of its own.
void StartGame() {
    DataFolder() = (std::filesystem::temp_directory_path() / "pelloran-fuzz-save-XXXXXX").string();
    if (!::mkdtemp(DataFolder().data())) std::abort();
    ::setenv("PELLORAN_DATA_DIR", DataFolder().c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(DataFolder()); });

    InstallGameContentTypes();
    ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    if (!content.master) Fail("The shipped content doesn't load", content.error);
    static auto* running = new engine::Engine(std::make_unique<engine::HeadlessBackend>());
    GameplayScene::Register(std::move(content.master));
    engine::SceneManager::Load(GameplayScene::kName);
    running->Step();
    if (!App::Player) Fail("The game has no player", "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Thousands of refused files a second would drown the fuzzer's own report.
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    StartGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::string error;
    const std::unique_ptr<Player> loaded = SaveManager::ReadPlayer(input, error);
    if (!loaded) return 0;

    const std::string written = SaveManager::WritePlayer(*loaded);
    const std::unique_ptr<Player> reloaded = SaveManager::ReadPlayer(written, error);
    if (!reloaded) Fail("A save written from a loaded file doesn't load (" + error + ")", written);
    if (SaveManager::WritePlayer(*reloaded) != written)
        Fail("A save doesn't load back to the text it was written as", written);
    return 0;
}

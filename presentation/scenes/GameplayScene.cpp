/*
 * Registers the gameplay scene with its content and assembles it when the scene is built. Build
 * creates the interface root first, then the application managers and the scene hub, then the
 * services, the world, the mini-games, the treasures and the villagers, and last the main screen
 * and what goes with it. Later steps hang their objects on the interface built at the start or
 * reach earlier ones through the hub, so the order matters. The content passes through Build into
 * the ConfigManager, which takes over its ownership.
 */
#include "presentation/scenes/GameplayScene.h"

#include <memory>

#include "activities/minirewards/MiniRewardsSpawner.h"
#include "core/App.h"
#include "core/GM.h"
#include "core/InputManager.h"
#include "core/Log.h"
#include "core/PoolManager.h"
#include "core/SaveManager.h"
#include "core/ThreadDispatcher.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioWrapper.h"
#include "presentation/effects/RewardPresentation.h"
#include "presentation/mainscreen/MainScreen.h"
#include "presentation/mainscreen/SaveProblemNotice.h"
#include "presentation/minigames/MiniGamesBuilder.h"
#include "presentation/minirewards/TreasurePresentation.h"
#include "presentation/scenes/StartupScenes.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/villagers/VillagersBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/world/GameplayWorld.h"
#include "presentation/world/IslandScenes.h"
#include "presentation/world/WorldManager.h"
#include "services/ads/AdWrapper.h"
#include "services/ads/ServicesBuilder.h"
#include "tutorial/TutorialScreen.h"

namespace {

constexpr engine::Color kPopupDim{0, 0, 0, 0.55f};

// The interface root: the whole screen, faded as one; windows live below it.
struct Interface {
    engine::SceneObject& root;
    engine::SceneObject& windows;
    engine::SceneObject& popupBackground;
};

Interface BuildInterface(engine::Scene& scene) {
    auto& root = scene.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    // Windows are children of the root, so the root's canvas group fades them together with the
    // rest of the interface.
    auto& windows = root.CreateChild("Windows");
    auto& popupBackground = windows.CreateChild("PopupBackground");
    popupBackground.AddComponent<engine::Image>().color = kPopupDim;
    popupBackground.AddComponent<engine::Button>();
    // The dim starts hidden; it is handed to the window manager as its popup background.
    popupBackground.SetActive(false);
    return {root, windows, popupBackground};
}

SaveManager& BuildApplication(engine::Scene& scene, const Interface& interface,
                              std::unique_ptr<MasterConfig> content) {
    auto& app = scene.CreateObject("App");
    app.AddComponent<App>();
    auto& saves = app.AddComponent<SaveManager>();
    // Ownership of the content ends here for the builder; pointers into it stay good because the
    // object itself does not move, only its owner changes.
    app.CreateChild("ConfigManager").AddComponent<ConfigManager>(std::move(content));
    app.CreateChild("InputManager").AddComponent<InputManager>();
    app.CreateChild("PoolManager").AddComponent<PoolManager>();
    app.CreateChild("ThreadDispatcher").AddComponent<ThreadDispatcher>();
    auto& audio = app.CreateChild("AudioManager");
    audio.AddComponent<AudioWrapper>();
    audio.AddComponent<AudioManager>();
    auto& windows = app.CreateChild("WindowManager").AddComponent<WindowManager>();
    // The window manager gets its parent, fade group, canvas and dim from outside, so the
    // interface must be built before the application.
    windows.parent = &interface.windows;
    windows.canvasGroup = interface.root.GetComponent<engine::CanvasGroup>();
    windows.mainCanvas = interface.root.GetComponent<engine::Canvas>();
    windows.popupBG = &interface.popupBackground;
    return saves;
}

// The scene hub learns which items are the currencies from the game configuration.
void BuildSceneHub(engine::Scene& scene, const GameConfig* game) {
    GM& hub = scene.CreateObject("GM").AddComponent<GM>();
    hub.worldManager = &scene.CreateObject("WorldManager").AddComponent<WorldManager>();
    // The hub and its world manager exist even without a game config; just the two currencies stay
    // unset.
    if (!game) {
        Log::Wrn("[GM] The content has no GameConfig: there are no currencies");
        return;
    }
    hub.softCurrencyConfig = game->softCurrency.Get();
    hub.hardCurrencyConfig = game->hardCurrency.Get();
}

// The buildings' bubbles, buttons and panels lie under the main screen and show only clear of its pieces
// (the top bar, the menu and what stands beside them) and of the upgrade mode's bar.
void KeepOverlaysClearOfTheBars(const MainScreen& screen) {
    UIOverlayManager* overlay = GM::Instance() ? GM::Instance()->UIOverlay() : nullptr;
    // Without a hub, an overlay or a main screen HUD there is nothing to keep apart, and the
    // overlay is left where it is.
    if (!overlay || !screen.hud) return;
    // Siblings are drawn in order, so the first place puts the overlay beneath the main screen.
    overlay->Owner().SetAsFirstSibling();
    // Each direct child of the HUD counts as a bar of its own. This reads the children once, so a
    // piece added to the HUD later has to be added to the bars as well.
    for (const auto& piece : screen.hud->Children()) overlay->bars.emplace_back(piece.get());
    overlay->bars.emplace_back(screen.upgradeModeBar);
}

const GameConfig* FindGameConfig(const MasterConfig* content) {
    if (!content) return nullptr;
    for (ScriptableConfig* config : content->configs) {
        // The first GameConfig in the list wins; entries of other types, and null ones, fail the
        // cast and are passed over.
        if (auto* game = dynamic_cast<const GameConfig*>(config)) return game;
    }
    return nullptr;
}

}  // namespace

void GameplayScene::Register(std::unique_ptr<MasterConfig> content) {
    // A lambda that holds a unique_ptr cannot be copied. The shared pointer around it keeps the
    // lambda copyable while the content still has a single owner, and lets the build move the
    // content out.
    auto shared = std::make_shared<std::unique_ptr<MasterConfig>>(std::move(content));
    engine::SceneManager::Register(std::string(kName),
                                   [shared](engine::Scene& scene) { Build(scene, std::move(*shared)); });
}

void GameplayScene::Build(engine::Scene& scene, std::unique_ptr<MasterConfig> content) {
    // Applied before the first interface object is made, so that what is built below starts with
    // the player's text size.
    accessibility::ApplyStoredTextSize();
    const Interface interface = BuildInterface(scene);
    // Looked up before the next line moves the content away, after which this pointer would be
    // empty. The result is used again for the hub and the main screen.
    const GameConfig* game = FindGameConfig(content.get());
    SaveManager& saves = BuildApplication(scene, interface, std::move(content));
    BuildSceneHub(scene, game);
    BuildServices(scene);
    MButton::IsVideoReady = &AdWrapper::IsAdReady;
    // An optional hook: when it is not set, the scene is built without the developer tools.
    if (addDeveloperTools) addDeveloperTools(scene, interface.root);
    BuildGameplayWorld(scene, interface.root);
    RegisterIslandScenes();
    startup_scenes::Register();
    BuildMiniGames(scene, interface.windows);
    BuildTreasurePresentation(scene);
    BuildMiniRewards(scene);
    BuildVillagers(scene, interface.windows);
    // The overlay is found through the hub, so this has to come after the hub is built, and it
    // needs the finished main screen to read its pieces.
    KeepOverlaysClearOfTheBars(BuildMainScreen(interface.root, interface.windows, game));
    BuildRewardPresentation(interface.windows);
    // The notice gets the save manager directly, which is why BuildApplication returns it.
    BuildSaveProblemNotice(interface.root, saves);
    BuildTutorial(interface.root);
}

/*
 * Swaps the island scene and runs the timed sequence around each swap. Startup and prestige both
 * go through LoadLevelCoroutine and then OnLevelLoaded, which starts the intro. The routines share
 * levelAnimationPlying: a prestige or a load raises it, the end of the intro lowers it, and
 * Prestige refuses requests while it is up. Any path that raises the flag must therefore reach the
 * intro, even when nothing new was loaded.
 */
#include "presentation/world/WorldManager.h"

#include <algorithm>
#include <limits>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/items/ItemConfig.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/prestige/IslandReset.h"
#include "engine/Scene.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/windows/WindowManager.h"

namespace {

constexpr std::string_view kLevelScenePrefix = "level_";

// The island scene loaded last, or empty.
std::string FindLoadedLevel() {
    // With several matching scenes loaded, the last one in the manager's order wins.
    std::string found;
    for (engine::Scene* scene : engine::SceneManager::Loaded()) {
        if (scene->Name().find(kLevelScenePrefix) != std::string::npos) found = scene->Name();
    }
    return found;
}

// Only checks the balance and takes nothing. A missing hub, currency config or balance config
// counts as unable to pay.
bool CanPaySuperPrestige(Player& player) {
    const ItemConfig* hardCurrency = GM::Instance() ? GM::Instance()->HardCurrencyConfig() : nullptr;
    return App::balance && hardCurrency &&
           player.inventory.HasEnough(hardCurrency->id, App::balance->prestige.superPrestigePrice);
}

}  // namespace

engine::Routine WorldManager::LoadLevelCoroutine(std::function<void()> onComplete) {
    levelAnimationPlying = true;
    loadedLevel = FindLoadedLevel();
    if (!loadedLevel.empty()) {
        engine::SceneManager::Unload(loadedLevel);
        // The wait reads loadedLevel on each check, so the name is cleared only after the old
        // scene has gone. Loading starts after that, which keeps two islands from being loaded
        // together, even when the same scene is loaded again.
        co_await engine::WaitWhile{[this] { return engine::SceneManager::IsLoaded(loadedLevel); }};
        loadedLevel.clear();
    }
    const std::string sceneName = GetCurrentLevelSceneName();
    if (engine::Scene* scene = engine::SceneManager::Load(sceneName)) {
        engine::SceneManager::SetActive(*scene);
        loadedLevel = sceneName;
        Events::OnLevelLoaded.Raise();
        // One more frame passes between the announcement and onComplete, so the intro does not
        // start in the frame of the load.
        co_await engine::NextFrame{};
    } else {
        Log::Err("[World] There is no island scene '" + sceneName + "'; the sea stays empty");
    }
    // Runs after a failed load too. Both callers start the intro from here, and without it the
    // interface would stay hidden and levelAnimationPlying would stay true.
    if (onComplete) onComplete();
}

void WorldManager::OnLevelLoaded() {
    engine::StartRoutine(*this, IntroRoutine());
}

std::string WorldManager::GetCurrentLevelSceneName() const {
    return GetLevelSceneName(App::Player ? App::Player->PrestigeLevel() : 1);
}

std::string WorldManager::GetLevelSceneName(int level) {
    // Level 0 becomes 1 and gives "level_01"; a level above kIslandScenes gives the last island's
    // name.
    const int island = std::clamp(level, 1, kIslandScenes);
    return std::string(kLevelScenePrefix) + (island < 10 ? "0" : "") + std::to_string(island);
}

void WorldManager::Prestige(bool superPrestige) {
    if (levelAnimationPlying) return;
    if (!App::Player) {
        Log::Wrn("[World] No player is loaded; there is nobody to prestige");
        return;
    }
    if (superPrestige && !CanPaySuperPrestige(*App::Player)) {
        if (App::Windows) App::Windows->Open(WindowID::NoCurrency);
        return;
    }
    isSuperPrestige = superPrestige;
    // Raised here and not in the routine, so a second request is refused from this moment on.
    levelAnimationPlying = true;
    engine::StartRoutine(*this, PrestigeRoutine());
}

void WorldManager::Start() {
    if (GM::IsLoadingPanelSkipped) engine::StartRoutine(*this, StartupRoutine());
}

engine::Routine WorldManager::IntroRoutine() {
    if (App::Audio) App::Audio->Play("worldIntro");
    co_await engine::WaitSeconds{kIntroSeconds};
    // Lowered before the completion event, so a listener of that event can already ask for a
    // prestige.
    levelAnimationPlying = false;
    if (App::Audio) {
        App::Audio->PlayMusic("musicTrack_01", kIntroMusicFadeSeconds);
        // The sea under the island's music: what the settings' Ambience slider turns up and down.
        App::Audio->PlayAmbient("musicOceanAmbience", kIntroMusicFadeSeconds);
    }
    if (App::Windows) App::Windows->ShowUI();
    Events::OnLevelAnimationComplete.Raise();
}

engine::Routine WorldManager::PrestigeRoutine() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->FadeOutMusicAndPause(kPrestigeMusicFadeSeconds);
    if (App::Windows) App::Windows->Close(WindowID::Prestige, true);
    // The order is fixed: the prestige window closes, 0.35 seconds later the interface hides and
    // the start is announced, and 3 seconds after that the progress is reset. The reset and the
    // scene change thus come 3.35 seconds in, once the time for the clouds to close has passed.
    co_await engine::WaitSeconds{kInterfaceHideDelaySeconds};
    if (App::Windows) App::Windows->HideUI();
    Events::OnLevelAnimationStarted.Raise();
    co_await engine::WaitSeconds{kCloudsCloseSeconds};
    // The player is looked up again because seconds have passed since Prestige checked it.
    if (App::Player && PrestigeAndResetIsland(*App::Player, isSuperPrestige)) {
        if (GM* hub = GM::Instance(); hub && hub->UIOverlay()) hub->UIOverlay()->ClearAll();
        co_await LoadLevelCoroutine([this] { OnLevelLoaded(); });
        co_return;
    }
    // A prestige that could not be booked (the gems for a super prestige went meanwhile) keeps the island as
    // it was. The island is announced as arrived all the same, so that the clouds clear over it and the intro
    // brings the interface back.
    Log::Wrn("[World] The prestige could not be booked; the island stays as it was");
    Events::OnLevelLoaded.Raise();
    OnLevelLoaded();
}

// Nothing is heard while the island loads; the sound comes back with its intro.
engine::Routine WorldManager::StartupRoutine() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Mute(true);
    if (App::Windows) App::Windows->HideUI();
    co_await LoadLevelCoroutine([this] {
        // The callback also runs when the island scene is missing, so the sound does not stay
        // muted after a failed load.
        OnLevelLoaded();
        if (AudioManager* audio = AudioManager::Instance()) audio->Mute(false);
    });
}

#include "core/App.h"

#include "core/Epoch.h"
#include "core/NumberUtils.h"
#include "core/Events.h"
#include "core/InputManager.h"
#include "core/Player.h"
#include "core/PoolManager.h"
#include "core/SaveManager.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemDatabase.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/Application.h"
#include "services/analytics/AnalConsts.h"
#include "services/analytics/Analytics.h"

App::App() = default;
App::~App() = default;

// The services are created in a fixed order: the timer registry and the configuration registry must exist
// before the player record is built, because its parts register timers and read configurations.
void App::Awake() {
    gameStartedTimestamp = Epoch::Timestamp();
    analytics_ = std::make_unique<::Analytics>();
    Analytics = analytics_.get();
    Configs = GameObject().GetComponentInChildren<ConfigManager>(true);
    balance = Configs ? Configs->Get<BalanceConfig>() : nullptr;
    timers_ = std::make_unique<TimersManager>();
    Timers = timers_.get();
    items_ = std::make_unique<ItemDatabase>(Configs);
    Items = items_.get();
    Input = GameObject().GetComponentInChildren<InputManager>(true);
    Pool = GameObject().GetComponentInChildren<PoolManager>(true);
    Windows = GameObject().GetComponentInChildren<WindowControl>(true);
    SaveManager = GetComponent<::SaveManager>();
    Audio = GameObject().GetComponentInChildren<SoundPlayer>(true);
    engine::Application::SetScreenNeverSleeps(true);
    engine::Application::SetTargetFrameRate(60);
    if (SaveManager) SaveManager->Load();
    NumberUtils::LoadNotation();
    AnalConsts::AppStarted();
}

void App::Update() {
    if (Timers) Timers->Update();
}

void App::Save() {
    if (SaveManager) SaveManager->Save();
}

void App::UpdatePlayerResetTime() {
    if (Player) Player->globalResetTime = 0;
    Epoch::ForceUpdateGlobalResetTime();
}

void App::OnApplicationPause(bool isPaused) {
    paused_ = isPaused;
    Events::OnAppPaused.Raise(isPaused);
    if (isPaused) Save();
}

void App::OnApplicationQuit() {
    // What listens for the background (the offline mark, rewards still waiting for their popup, the
    // reminder) hears of the quit the same way, so a closed window is no different from a phone's exit.
    if (paused_) {
        Save();
    } else {
        OnApplicationPause(true);
    }
    Singleton::OnApplicationQuit();
}

void App::OnDestroy() {
    if (Timers == timers_.get()) Timers = nullptr;
    if (Analytics == analytics_.get()) Analytics = nullptr;
    if (Items == items_.get()) Items = nullptr;
    Configs = nullptr;
    balance = nullptr;
    Input = nullptr;
    Pool = nullptr;
    Windows = nullptr;
    SaveManager = nullptr;
    Audio = nullptr;
    Singleton::OnDestroy();
}

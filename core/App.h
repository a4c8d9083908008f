#pragma once

#include <memory>

#include "core/Epoch.h"
#include "core/Singleton.h"
#include "core/SoundPlayer.h"
#include "core/WindowControl.h"

class Analytics;
class BalanceConfig;
class ConfigManager;
class InputManager;
class ItemDatabase;
class NotificationManager;
class Player;
class PoolManager;
class SaveManager;
class TimersManager;

// The root of the game: creates the global services in a fixed order when first activated, ticks the timer
// registry every frame, saves when the game goes to the background and when it quits. Quitting from the
// foreground is announced as going to the background first, as it is on a phone.
class App : public Singleton<App> {
public:
    static inline ::SaveManager* SaveManager = nullptr;
    static inline ConfigManager* Configs = nullptr;
    static inline ItemDatabase* Items = nullptr;
    static inline InputManager* Input = nullptr;
    static inline PoolManager* Pool = nullptr;
    static inline WindowControl* Windows = nullptr;
    static inline TimersManager* Timers = nullptr;
    static inline ::Analytics* Analytics = nullptr;
    static inline SoundPlayer* Audio = nullptr;
    static inline NotificationManager* Notifications = nullptr;
    static inline Timestamp gameStartedTimestamp = 0;
    static inline ::Player* Player = nullptr;
    static inline BalanceConfig* balance = nullptr;

    // Seconds added to the daily reset moment, set by the designers on the scene.
    int globalRestTimestampOffset = 0;

    App();
    ~App() override;

    static void Save();
    // Forgets the player's daily reset moment, so that the next read takes a new one (after the offset
    // changed).
    static void UpdatePlayerResetTime();

    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<TimersManager> timers_;
    std::unique_ptr<ItemDatabase> items_;
    std::unique_ptr<::Analytics> analytics_;
    bool paused_ = false;
};

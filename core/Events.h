#pragma once

#include <cstdint>

#include "core/Event.h"
#include "engine/Math.h"

namespace engine {
struct FingerGesture;
struct RaycastHit;
}  // namespace engine

enum class WindowID : int32_t;
enum class MiniRewardType : int32_t;

// The game's event bus: every change of player state and every moment the screens care about is announced
// here. Ids are the configuration ids of the things concerned.
class Events {
public:
    // Touch and world input.
    static inline Event<const engine::FingerGesture&> OnInputTap;
    // The first report of a swipe: the finger has just gone beyond the swipe distance.
    static inline Event<const engine::FingerGesture&> OnSwipe;
    // A tap hit the world and nothing on it took the tap.
    static inline Event<const engine::RaycastHit&> OnMapTapped;

    // Application and clock.
    static inline Event<> OnEverySecond;
    static inline Event<bool> OnAppPaused;
    static inline Event<> OnGlobalReset;
    // Remote values changed configurations: whatever copied values out of one reads them again.
    static inline Event<> OnConfigsUpdated;
    // The player chose another notation: every amount on screen is written again.
    static inline Event<> OnNotationChanged;

    // Inventory (item id).
    static inline Event<uint64_t> OnItemChanged;
    static inline Event<uint64_t> OnNewItemAdded;
    static inline Event<uint64_t> OnItemUpgraded;

    // Buildings (generator id). OnGeneratorChanged comes before the specific event.
    static inline Event<uint64_t> OnGeneratorBought;
    static inline Event<uint64_t> OnGeneratorUpgraded;
    static inline Event<uint64_t> OnGeneratorChanged;
    static inline Event<uint64_t> OnGeneratorSubLevelIncreased;
    static inline Event<uint64_t> OnGeneratorClaimed;

    // Long progressions.
    static inline Event<uint64_t> OnResearchComplete;
    static inline Event<> OnSkillChanged;
    static inline Event<uint64_t> OnSkillUnlocked;
    static inline Event<> OnPrestigeUpgraded;
    static inline Event<> OnDoubleProfitsChanged;
    static inline Event<> OnOfflineIncomeChanged;
    // A paid time skip of that many hours went through.
    static inline Event<int> OnTimeSkipped;

    // Ships and expeditions (expedition id).
    static inline Event<> OnShipsChanged;
    static inline Event<uint64_t> OnExpeditionStarted;
    static inline Event<uint64_t> OnExpeditionEnded;
    static inline Event<uint64_t> OnExpeditionCompleted;
    static inline Event<uint64_t> OnExpeditionSkipped;
    static inline Event<> OnDockUpgraded;

    // Quests and achievements.
    static inline Event<> OnQuestsUpdated;
    static inline Event<uint64_t> OnQuestCompleted;
    static inline Event<> OnAchivementChanged;

    // Mini rewards and mini-games (mini-game id).
    static inline Event<MiniRewardType> OnMiniRewardFound;
    static inline Event<uint64_t> OnMiniGameAvailable;
    static inline Event<> OnMiniGamesUnavailable;
    static inline Event<uint64_t> OnMiniGameStarted;
    static inline Event<uint64_t> OnMiniGameEnded;
    static inline Event<> OnMiniGameCancelled;
    static inline Event<double> OnMiniGameAmountChanged;
    static inline Event<> OnMonsterKilled;
    static inline Event<engine::Vec3> OnCocoSliceHit;

    // Villagers and the island scenes.
    static inline Event<> OnNPCIdeaClaimed;
    static inline Event<> OnLevelLoaded;
    static inline Event<> OnLevelAnimationStarted;
    static inline Event<> OnLevelAnimationComplete;

    // Windows.
    static inline Event<WindowID> OnWindowOpen;
    static inline Event<WindowID> OnWindowClosed;

    // Rewarded videos.
    static inline Event<> OnAdStatusChanged;
    static inline Event<> OnAdCompleted;
};

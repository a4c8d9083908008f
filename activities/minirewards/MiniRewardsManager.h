#pragma once

#include <vector>

#include "activities/minirewards/MiniRewardComponent.h"
#include "activities/minirewards/MiniRewardsConfig.h"
#include "core/Epoch.h"
#include "core/Singleton.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {
struct RaycastHit;
}

// Shows a treasure now and then on one of the island's spots, at most one at a time, and pays it out when
// tapped. Treasures wait for the tutorial's end, a quiet time after the start and after every treasure, and
// for the island's level animation. Nothing of it is saved.
class MiniRewardsManager : public Singleton<MiniRewardsManager> {
public:
    // The spots active in the scene.
    std::vector<engine::Ref<MiniRewardComponent>> miniRewards;
    const MiniRewardsConfig* config = nullptr;
    // The spot whose treasure is shown; empty when none is.
    engine::Ref<MiniRewardComponent> currentReward;
    // Seconds counted since the treasure showed up.
    int timer = 0;
    bool gameVisible = false;
    bool levelAnimationRunning = false;
    // When the last treasure was collected, went away or was hidden; 0 at program start.
    Timestamp lastRewardTimestamp = 0;

    bool IsAnyRewardActive() const { return currentReward.Get() != nullptr; }
    void Add(MiniRewardComponent& spot);
    void Remove(MiniRewardComponent& spot);

    // Once a second: maybe shows a treasure, and takes away one that stayed its time.
    void OnEverySecond();
    // Every gate is open: tutorial done, quiet times over, no level animation, nothing shown.
    bool CanBeShown() const;
    void TryShow();
    // Pays the treasure that is shown, whichever spot was tapped.
    void RewardFound();
    void ForceHideCurrent();

    // Puts the spots of the loaded island into the active scene.
    void PlaceSpots();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMapTapped(const engine::RaycastHit& hit);
    void HideCurrent();

    std::vector<engine::Subscription> subscriptions_;
};

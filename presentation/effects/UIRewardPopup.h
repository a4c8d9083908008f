#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/routine/Routine.h"
#include "presentation/windows/UIWindow.h"

class Reward;
class UIIcon;

// The popup that lists what the player received and grants it as it shows it. Rewards wait in one queue for
// the whole game; each is granted exactly once: when the popup shows it, straight away when it comes while
// the popup is open, or when the popup opens again by itself for rewards that came while it was closing.
class UIRewardPopup : public UIWindow {
public:
    // The icon slots; rewards beyond their number are granted without being shown.
    std::vector<engine::Ref<UIIcon>> icons;

    // Queues the rewards after those still waiting; the caller then opens the popup.
    static void AddRewards(const std::vector<std::shared_ptr<const Reward>>& rewards);
    static void AddReward(std::shared_ptr<const Reward> reward);
    // A reward authored in a configuration, which lives for the whole run.
    static void AddReward(const Reward& authored);
    // Rewards queued and not yet granted.
    static std::size_t WaitingCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowAfterOpening();
    // Shows the waiting rewards after those already on the icons and grants them, the last first.
    void GrantWaiting();

    std::size_t iconsUsed_ = 0;
    bool shown_ = false;
    engine::Subscription queued_;
};

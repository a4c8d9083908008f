#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"
#include "presentation/windows/UIWindow.h"

class MButton;
class Reward;
class UIIcon;
namespace engine {
class SceneObject;
}

// The popup that lists what the player received and grants it as it shows it. Rewards wait in one queue for
// the whole game; each is granted exactly once: when the popup shows it, straight away when it comes while
// the popup is open, when the popup opens again by itself for rewards that came while it was closing, or
// without a show when no popup can open (the interface is hidden, or the popup is gone).
class UIRewardPopup : public UIWindow {
public:
    // The icon slots; rewards beyond their number are granted without being shown.
    std::vector<engine::Ref<UIIcon>> icons;
    engine::Ref<MButton> btnOk;

    // Queues the rewards after those still waiting; the caller then opens the popup.
    static void AddRewards(const std::vector<std::shared_ptr<const Reward>>& rewards);
    static void AddReward(std::shared_ptr<const Reward> reward);
    // A reward authored in a configuration, which lives for the whole run.
    static void AddReward(const Reward& authored);
    // Rewards queued and not yet granted.
    static std::size_t WaitingCount();
    // Grants every waiting reward now, unshown: for when no popup is going to show them.
    static void GrantWithoutShowing();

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
    engine::Subscription ok_;
};

// The reward popup under the windows node, closed until a claim opens it: a row of icons and an OK button.
UIRewardPopup& BuildRewardPopup(engine::SceneObject& windows);

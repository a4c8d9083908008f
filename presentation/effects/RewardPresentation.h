#pragma once

#include <memory>
#include <optional>

#include "core/MonoBase.h"
#include "core/rewards/RewardPresenter.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {
class SceneObject;
}

// How the game shows the rewards the rules grant: while it is active it is the installed presenter, flying
// tokens from the point the player pressed to claim (a claim button) and queueing popup rewards in the
// reward popup, and granting whatever still waits for the popup when the game goes to the background.
class RewardPresentation : public MonoBase, public RewardPresenter {
public:
    void ShowCredited(const ItemConfig& item, double amount, int tokens) override;
    bool QueueInPopup(std::shared_ptr<const Reward> reward) override;

    // Where the finger that is pressing the interface went down; nothing between presses.
    std::optional<engine::Vec2> ClaimPoint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        int fingerId = 0;
        engine::Vec2 screenPoint;
    };
    std::optional<Press> press_;
    engine::Subscription fingerDown_;
    engine::Subscription fingerUp_;
    engine::Subscription paused_;
};

// The reward popup under the windows node and the presentation beside it.
RewardPresentation& BuildRewardPresentation(engine::SceneObject& windows);

#include "presentation/effects/RewardPresentation.h"

#include <utility>

#include "core/App.h"
#include "core/Events.h"
#include "engine/SceneObject.h"
#include "engine/input/Gestures.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/effects/UIRewardPopup.h"
#include "presentation/windows/WindowManager.h"

void RewardPresentation::OnEnable() {
    RewardPresenter::Install(*this);
    // A button claims when the finger that pressed it is lifted, before the lift is reported: during the
    // claim the press is still remembered.
    fingerDown_ = engine::Gestures::OnFingerDown(
        [this](const engine::FingerGesture& finger) {
            if (finger.startedOverInterface) press_ = Press{finger.fingerId, finger.screenPosition};
        },
        engine::FingerFilter::All);
    fingerUp_ = engine::Gestures::OnFingerUp(
        [this](const engine::FingerGesture& finger) {
            if (press_ && press_->fingerId == finger.fingerId) press_.reset();
        },
        engine::FingerFilter::All);
    // The game saves as it goes to the background, and may never come back: what waits for the popup is
    // granted first, so the save holds it.
    paused_ = Events::OnAppPaused.Add([](bool paused) {
        if (paused) UIRewardPopup::GrantWithoutShowing();
    });
}

void RewardPresentation::OnDisable() {
    RewardPresenter::Remove(*this);
    fingerDown_ = {};
    fingerUp_ = {};
    paused_ = {};
    press_.reset();
}

std::optional<engine::Vec2> RewardPresentation::ClaimPoint() const {
    if (!press_) return std::nullopt;
    return press_->screenPoint;
}

void RewardPresentation::ShowCredited(const ItemConfig& item, double amount, int tokens) {
    ParticleToTarget::FlyCurrency(item, amount, tokens, 1, ClaimPoint());
}

bool RewardPresentation::QueueInPopup(std::shared_ptr<const Reward> reward) {
    const UIWindow* popup = App::Windows ? App::Windows->Get(WindowID::RewardPopup) : nullptr;
    if (!popup) return false;
    UIRewardPopup::AddReward(std::move(reward));
    App::Windows->Open(WindowID::RewardPopup);
    // An active popup shows the reward (now, once it has opened, or again after closing); a closed one that
    // the interface refused to open never would.
    if (!popup->Owner().ActiveSelf()) UIRewardPopup::GrantWithoutShowing();
    return true;
}

RewardPresentation& BuildRewardPresentation(engine::SceneObject& windows) {
    BuildRewardPopup(windows);
    return windows.CreateChild("RewardPresentation").AddComponent<RewardPresentation>();
}

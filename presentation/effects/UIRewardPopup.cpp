#include "presentation/effects/UIRewardPopup.h"

#include <ranges>
#include <utility>

#include "core/App.h"
#include "core/rewards/Reward.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/windows/WindowManager.h"

namespace {

std::vector<std::shared_ptr<const Reward>>& Waiting() {
    static std::vector<std::shared_ptr<const Reward>> waiting;
    return waiting;
}

engine::Signal<>& Queued() {
    static engine::Signal<> queued;
    return queued;
}

}  // namespace

void UIRewardPopup::AddRewards(const std::vector<std::shared_ptr<const Reward>>& rewards) {
    Waiting().insert(Waiting().end(), rewards.begin(), rewards.end());
    Queued().Raise();
}

void UIRewardPopup::AddReward(std::shared_ptr<const Reward> reward) {
    Waiting().push_back(std::move(reward));
    Queued().Raise();
}

void UIRewardPopup::AddReward(const Reward& authored) {
    // Configurations own their rewards for the whole run; the queue only points at it.
    AddReward(std::shared_ptr<const Reward>(std::shared_ptr<const Reward>{}, &authored));
}

std::size_t UIRewardPopup::WaitingCount() {
    return Waiting().size();
}

void UIRewardPopup::OnEnable() {
    UIWindow::OnEnable();
    shown_ = false;
    iconsUsed_ = 0;
    for (const auto& icon : icons) {
        if (icon) icon->Owner().SetActive(false);
    }
    queued_ = Queued().Add([this] {
        if (shown_ && App::Windows && App::Windows->IsOpened(id)) GrantWaiting();
    });
    engine::StartRoutine(*this, ShowAfterOpening());
}

void UIRewardPopup::OnDisable() {
    UIWindow::OnDisable();
    queued_ = {};
    if (Waiting().empty()) return;
    // Rewards that came while the popup was closing get a popup of their own, opened once this one is gone.
    const WindowID popup = id;
    engine::tween::DelayedCall(0, [popup] {
        if (App::Windows) App::Windows->Open(popup);
    }).SetUnscaledTime();
}

engine::Routine UIRewardPopup::ShowAfterOpening() {
    co_await engine::WaitRealSeconds{0.05f};
    shown_ = true;
    if (App::Audio) App::Audio->Play("rewardPopup");
    GrantWaiting();
}

void UIRewardPopup::GrantWaiting() {
    const std::vector<std::shared_ptr<const Reward>> granted = std::exchange(Waiting(), {});
    for (const auto& reward : granted) {
        if (iconsUsed_ < icons.size() && icons[iconsUsed_]) icons[iconsUsed_++]->Set(reward.get());
    }
    for (const auto& reward : std::views::reverse(granted)) {
        if (reward) reward->Execute();
    }
}

/*
 * Keeps the queue of rewards waiting to be granted and runs the popup that shows them. Adding to
 * the queue raises a signal, which a fully opened popup answers by granting at once; otherwise the
 * rewards wait for the routine started on enabling or the check made after disabling. The queue
 * and the signal are static, so they outlive a single opening of the popup.
 */
#include "presentation/effects/UIRewardPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/App.h"
#include "core/rewards/Reward.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

constexpr int kIconSlots = 3;
constexpr engine::Vec2 kPopupSize{860, 640};
constexpr engine::Vec2 kIconSize{250, 140};

std::vector<std::shared_ptr<const Reward>>& Waiting() {
    static std::vector<std::shared_ptr<const Reward>> waiting;
    return waiting;
}

engine::Signal<>& Queued() {
    static engine::Signal<> queued;
    return queued;
}

// Runs from the back, so of A, B and C it is C that executes first; null entries are skipped.
void Grant(const std::vector<std::shared_ptr<const Reward>>& rewards) {
    std::for_each(rewards.rbegin(), rewards.rend(), [](const auto& reward) {
        if (reward) reward->Execute();
    });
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

// The pointer made here shares ownership with nothing and never deletes the reward, so the
// referenced object has to live until its entry is granted.
void UIRewardPopup::AddReward(const Reward& authored) {
    // Configurations own their rewards for the whole run; the queue only points at it.
    AddReward(std::shared_ptr<const Reward>(std::shared_ptr<const Reward>{}, &authored));
}

std::size_t UIRewardPopup::WaitingCount() {
    return Waiting().size();
}

void UIRewardPopup::GrantWithoutShowing() {
    // The queue is emptied before anything executes, so a reward that queues another adds to the
    // new queue and not to the list being walked.
    Grant(std::exchange(Waiting(), {}));
}

void UIRewardPopup::OnEnable() {
    UIWindow::OnEnable();
    // Each opening starts with free icons and shown_ off, which keeps rewards added during the
    // opening in the queue for ShowAfterOpening.
    shown_ = false;
    iconsUsed_ = 0;
    for (const auto& icon : icons) {
        if (icon) icon->Owner().SetActive(false);
    }
    queued_ = Queued().Add([this] {
        if (shown_ && App::Windows && App::Windows->IsOpened(id)) GrantWaiting();
    });
    if (btnOk) ok_ = btnOk->onClick.Add([this] { OnClickClose(); });
    engine::StartRoutine(*this, ShowAfterOpening());
}

void UIRewardPopup::OnDisable() {
    UIWindow::OnDisable();
    queued_ = {};
    ok_ = {};
    if (Waiting().empty()) return;
    // Rewards that came while the popup was closing get a popup of their own, opened once this one is gone.
    // A popup still open under a switched-off interface shows them when the interface comes back; when no
    // popup can open (the interface is hidden, or this popup is gone) they are granted without a show.
    engine::tween::DelayedCall(0, [popup = engine::Ref<UIRewardPopup>(this)] {
        // Both are checked again here, since the queue may have been emptied or the popup reopened
        // before this call runs.
        if (Waiting().empty() || (popup && popup->Owner().ActiveSelf())) return;
        if (popup && App::Windows && App::Windows->Open(popup->id)) return;
        GrantWithoutShowing();
    }).SetUnscaledTime();
}

engine::Routine UIRewardPopup::ShowAfterOpening() {
    // Real time passes even when game time is stopped. Rewards added during the wait are shown
    // together with the first ones.
    co_await engine::WaitRealSeconds{0.05f};
    shown_ = true;
    // The sound depends on the queue, so it is decided before GrantWaiting empties it.
    if (App::Audio && !Waiting().empty()) App::Audio->Play("rewardPopup");
    GrantWaiting();
}

// Takes the whole queue, fills icons in queue order, then executes the rewards. iconsUsed_ carries
// over between calls: with three slots, a first batch of two leaves one icon for the next batch,
// and what comes after is granted without an icon.
void UIRewardPopup::GrantWaiting() {
    const std::vector<std::shared_ptr<const Reward>> granted = std::exchange(Waiting(), {});
    for (const auto& reward : granted) {
        if (iconsUsed_ < icons.size() && icons[iconsUsed_]) icons[iconsUsed_++]->Set(reward.get());
    }
    Grant(granted);
}

UIRewardPopup& BuildRewardPopup(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "RewardPopup", kPopupSize);
    auto& popup = frame.root.AddComponent<UIRewardPopup>();
    popup.id = WindowID::RewardPopup;
    popup.type = WindowType::Popup;
    // A tap beside it closes it too: everything on it is already granted.
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "You received";
    auto& row =
        ui::Node(frame.body, "Icons", ui::Pinned({0.5f, 1}, {0, -60}, {kPopupSize.x - 60, kIconSize.y}));
    // The row is 800 wide, so a step is about 266.7 and each icon is centred in its step: slot 0
    // gets x = 133.3 - 125 = 8.3, slot 1 gets 275.
    const float step = (kPopupSize.x - 60) / kIconSlots;
    for (int slot = 0; slot < kIconSlots; ++slot) {
        const float x = step * (static_cast<float>(slot) + 0.5f) - kIconSize.x / 2;
        UIIcon& icon =
            AddItemIcon(row, "Icon" + std::to_string(slot), ui::Pinned({0, 0.5f}, {x, 0}, kIconSize));
        icon.Owner().SetActive(false);
        popup.icons.emplace_back(&icon);
    }
    popup.btnOk = &ui::Button(frame.body, "Ok", ui::Pinned({0.5f, 0}, {0, 50}, {600, 140}), ButtonType::Green,
                              "Great!");
    return popup;
}

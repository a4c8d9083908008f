/*
 * Fills the rows for ships that are away and keeps each row's time, bar and buttons current. The
 * list takes its ships from the player and is rebuilt on four expedition events. A row draws its
 * fixed parts in Set, its texts on the once-a-second event and its bar on each frame. It stores no
 * pointer to the expedition but looks it up through the ship's expeditionID whenever it is needed.
 * The buttons only pass that ID to the expeditions manager and change nothing in the row
 * themselves.
 */
#include "presentation/screens/ShipsOutList.h"

#include <algorithm>

#include "activities/expeditions/ExpeditionScreenState.h"
#include "activities/expeditions/ExpeditionsManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/rewards/ItemReward.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ItemArt.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/ui/MButton.h"

namespace {

// Null while there is no player, so callers test the result before they use it.
ExpeditionsManager* Expeditions() {
    return App::Player ? &App::Player->expeditions : nullptr;
}

}  // namespace

// An expeditionID of 0 counts as no expedition and gives null without a lookup. Set, EverySecond
// and Update each test for null before they read the run.
Expedition* UIShipOnExpeditionSlot::Run() const {
    ExpeditionsManager* expeditions = Expeditions();
    return expeditions && data && data->expeditionID ? expeditions->data.Find(data->expeditionID) : nullptr;
}

void UIShipOnExpeditionSlot::OnEnable() {
    subscriptions_.push_back(Events::OnEverySecond.Add([this] { EverySecond(); }));
    if (btnVideoSkip) subscriptions_.push_back(btnVideoSkip->onClick.Add([this] { SkipForAd(); }));
    if (btnGemSkip) subscriptions_.push_back(btnGemSkip->onClick.Add([this] { SkipForCurrency(); }));
    if (btnClaim) subscriptions_.push_back(btnClaim->onClick.Add([this] { ClaimRewards(); }));
}

// Dropping the handles keeps a row that is enabled again from answering each click twice. With
// secondsToEnd_ at 0, Update leaves the bar alone until Set has run again.
void UIShipOnExpeditionSlot::OnDisable() {
    subscriptions_.clear();
    secondsToEnd_ = 0;
}

void UIShipOnExpeditionSlot::Set() {
    ExpeditionsManager* expeditions = Expeditions();
    const Expedition* run = Run();
    if (!expeditions || !data || !run) return;
    const ShipOutState out = DescribeShipOut(*expeditions, *data);
    if (txtTitle) txtTitle->text = out.title;
    if (imgIcon) {
        if (const ShipConfig* ship = data->Config()) imgIcon->sprite = IconArt(ship->icon);
    }
    if (objComplete) objComplete->SetActive(out.readyForClaim);
    if (btnVideoSkip) {
        btnVideoSkip->Owner().SetActive(!out.readyForClaim);
        btnVideoSkip->Set(out.videoSkipCaption);
    }
    if (btnGemSkip) btnGemSkip->Owner().SetActive(!out.readyForClaim);
    if (btnClaim) btnClaim->Owner().SetActive(out.readyForClaim);
    // secondsToEnd_ holds the whole duration, not the time left, and progressTimer_ the time
    // already sailed. With a duration of 600 and 450 seconds left they become 600 and 150, so the
    // bar starts at 0.25. The plain assignment, unlike the max in EverySecond, lets a row that
    // gets another ship start lower.
    secondsToEnd_ = static_cast<float>(run->duration);
    progressTimer_ = static_cast<float>(run->duration - run->SecondsLeft());
    const ExpeditionConfig* config = run->Config();
    for (std::size_t index = 0; index < rewardIcons.size(); ++index) {
        if (!rewardIcons[index]) continue;
        // An icon past the last reward, or a reward that isn't an ItemReward, gets null: with two
        // rewards and three icons, the third icon is set to null.
        const auto* reward = config && index < config->rewards.size()
                                 ? dynamic_cast<const ItemReward*>(config->rewards[index].get())
                                 : nullptr;
        rewardIcons[index]->Set(reward);
    }
    EverySecond();
}

// The larger of the frame count and the clock wins: a count of 160 stays when the clock says 150,
// but jumps to 250 when the clock says 250.
void UIShipOnExpeditionSlot::EverySecond() {
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions || !data || !Run()) return;
    const ShipOutState out = DescribeShipOut(*expeditions, *data);
    if (txtTime) txtTime->text = out.timeText;
    // Frames stop while the game is away; the bar catches up with the clock, never stepping back.
    if (const Expedition* run = Run())
        progressTimer_ = std::max(progressTimer_, static_cast<float>(run->duration - run->SecondsLeft()));
    if (out.readyForClaim) {
        if (barFill) ShowProgress(*barFill, 1);
        return;
    }
    if (btnGemSkip) btnGemSkip->Set(out.gemSkipCaption);
}

void UIShipOnExpeditionSlot::Update() {
    const Expedition* run = Run();
    // This test also keeps the division below from running with a duration of 0.
    if (secondsToEnd_ <= 0 || !run || run->state != ExpeditionState::InProgress) return;
    if (barFill) ShowProgress(*barFill, progressTimer_ / secondsToEnd_);
    progressTimer_ += engine::Time::DeltaTime();
}

void UIShipOnExpeditionSlot::SkipForAd() {
    if (ExpeditionsManager* expeditions = Expeditions(); expeditions && data)
        expeditions->SkipWithVideo(data->expeditionID);
}

void UIShipOnExpeditionSlot::SkipForCurrency() {
    if (ExpeditionsManager* expeditions = Expeditions(); expeditions && data)
        expeditions->Skip(data->expeditionID, true);
}

void UIShipOnExpeditionSlot::ClaimRewards() {
    if (ExpeditionsManager* expeditions = Expeditions(); expeditions && data)
        expeditions->ClaimRewards(data->expeditionID);
}

std::vector<Ship*> UIShipOnExpeditionList::GetItems() {
    return App::Player ? App::Player->ships.GetOnExpedition() : std::vector<Ship*>{};
}

// The content is made as tall as its rows: four rows with a rowStep of 200 give 800.
void UIShipOnExpeditionList::OnComplete() {
    StackRows(slots, rowStep);
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = rowStep * static_cast<float>(slots.size());
    if (objNoExpedition) objNoExpedition->SetActive(slots.empty());
}

void UIShipOnExpeditionList::OnEnable() {
    UITList::OnEnable();
    // The expedition's ID is ignored, since the whole list is built again whichever ship changed.
    auto rebuild = [this](uint64_t) { SetupList(); };
    subscriptions_.push_back(Events::OnExpeditionStarted.Add(rebuild));
    subscriptions_.push_back(Events::OnExpeditionEnded.Add(rebuild));
    subscriptions_.push_back(Events::OnExpeditionCompleted.Add(rebuild));
    subscriptions_.push_back(Events::OnExpeditionSkipped.Add(rebuild));
}

void UIShipOnExpeditionList::OnDisable() {
    subscriptions_.clear();
}

/*
 * Lists the expeditions that can be started and offers a reset of the completed ones.
 * UIExpeditionList supplies the items in GetItems and settles the layout and the reset controls in
 * OnComplete, while a slot fills itself in Set from the config of its data. Choosing a slot stores
 * its id in the expeditions manager and opens the ship list. Start, completion and global reset
 * events build the list again; the event of every second rewrites just the timer text.
 */
#include "presentation/screens/ExpeditionList.h"

#include <string>

#include "activities/expeditions/ExpeditionScreenState.h"
#include "activities/expeditions/ExpeditionsManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Player.h"
#include "core/rewards/ItemReward.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ItemArt.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/ui/InfoBox.h"
#include "presentation/ui/MButton.h"
#include "presentation/windows/WindowManager.h"
#include "tutorial/TutorialConfig.h"

namespace {

// Gives null while there is no player, so callers test the result before using it.
ExpeditionsManager* Expeditions() {
    return App::Player ? &App::Player->expeditions : nullptr;
}

constexpr std::string_view kNoShipInPort = "All ships are on expeditions!";

}  // namespace

void UIExpeditionSlot::OnEnable() {
    if (btnSelect) select_ = btnSelect->onClick.Add([this] { OnClickSelect(); });
}

void UIExpeditionSlot::OnDisable() {
    select_ = {};
}

void UIExpeditionSlot::OnClickSelect() {
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions || !data) return;
    // Checked before the selection is stored, so a refused tap leaves the earlier selection as it
    // was.
    if (App::Player->ships.GetAvailable().empty()) {
        InfoBox::Show(kNoShipInPort);
        return;
    }
    // Stored before the window opens, so the choice is already in place when the ship list comes
    // up.
    expeditions->selectedExpeditionID = itemID;
    if (App::Windows) App::Windows->Open(WindowID::ShipListPopup);
}

void UIExpeditionSlot::Set() {
    const ExpeditionConfig* config = data ? data->Config() : nullptr;
    // Without data or a config the slot keeps whatever it showed before.
    if (!config) return;
    if (txtTitle) txtTitle->text = config->title;
    if (txtTime) txtTime->text = IntExtensions::Time(config->duration);
    if (imgIcon) imgIcon->sprite = IconArt(config->icon);
    // Expedition rewards are items: icon i shows reward i, the icons past the last reward are hidden.
    for (std::size_t index = 0; index < rewardIcons.size(); ++index) {
        if (!rewardIcons[index]) continue;
        // The cast also gives null for a reward that is not an ItemReward, so its icon is treated
        // like one past the end. With two rewards and three icons, icon 2 gets null.
        const auto* reward = index < config->rewards.size()
                                 ? dynamic_cast<const ItemReward*>(config->rewards[index].get())
                                 : nullptr;
        rewardIcons[index]->Set(reward);
    }
}

std::vector<Expedition*> UIExpeditionList::GetItems() {
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions) return {};
    std::vector<Expedition*> items = StartableExpeditions(*expeditions);
    // Until the tutorial has sent its ship, its expedition is the only one offered.
    if (const ExpeditionConfig* tutorial = TutorialConfig::ExpeditionShownAlone())
        std::erase_if(items,
                      [tutorial](const Expedition* expedition) { return expedition->id != tutorial->id; });
    return items;
}

void UIExpeditionList::OnComplete() {
    StackRows(slots, rowStep);
    // The scrolled height is one step per slot: four slots with a step of 150 give 600, and no
    // slots give 0.
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = rowStep * static_cast<float>(slots.size());
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions) return;
    // One description drives the button, its group and the note below, so the three agree with
    // each other.
    const ExpeditionResetState reset = DescribeExpeditionReset(*expeditions);
    if (btnReset) {
        btnReset->SetInteractable(reset.offered);
        btnReset->Set(reset.caption);
    }
    if (objResetGroup) objResetGroup->SetActive(reset.offered);
    // Needs both conditions: an empty list alone may also mean that the reset is on offer.
    if (objAllUnderWay) objAllUnderWay->SetActive(!reset.offered && slots.empty());
    ShowResetTimer();
}

void UIExpeditionList::ShowResetTimer() {
    ExpeditionsManager* expeditions = Expeditions();
    // Describes the reset afresh on each tick to get the current text; the button's caption and
    // state wait for the next OnComplete.
    if (txtResetTimer && expeditions) txtResetTimer->text = DescribeExpeditionReset(*expeditions).timerText;
}

void UIExpeditionList::OnClickReset() {
    if (ExpeditionsManager* expeditions = Expeditions()) expeditions->ResetCompletedForHC();
}

void UIExpeditionList::OnEnable() {
    UITList::OnEnable();
    // The start and completion events pass a number that is not needed here, so one lambda that
    // ignores it serves both.
    auto rebuild = [this](uint64_t) { SetupList(); };
    subscriptions_.push_back(Events::OnExpeditionStarted.Add(rebuild));
    subscriptions_.push_back(Events::OnExpeditionCompleted.Add(rebuild));
    subscriptions_.push_back(Events::OnGlobalReset.Add([this] { SetupList(); }));
    subscriptions_.push_back(Events::OnEverySecond.Add([this] { ShowResetTimer(); }));
    if (btnReset) subscriptions_.push_back(btnReset->onClick.Add([this] { OnClickReset(); }));
}

void UIExpeditionList::OnDisable() {
    // Destroys the subscriptions, whose callbacks capture this. OnEnable appends to the vector, so
    // leftovers would make one event rebuild the list several times.
    subscriptions_.clear();
}

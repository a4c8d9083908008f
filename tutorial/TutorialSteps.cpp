/*
 * Works out, for each kind of step, where the pointer stands and, for some kinds, whether the task
 * bar may show. Steps that react to events subscribe in Begin and re-evaluate in Set; Tick repeats
 * the evaluation so that the pointer keeps up with moving cameras, animated panels and changing
 * lists. A point travels as an optional, and an empty one hides the pointer through SetTarget. The
 * steps read game state but don't complete themselves here; their handlers capture this, so they
 * must not outlive the step's time on the screen.
 */
#include "tutorial/TutorialSteps.h"

#include <optional>
#include <vector>

#include "activities/expeditions/ExpeditionConfig.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/config/Fields.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/research/ResearchConfig.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/world/Collider.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/screens/DockPanel.h"
#include "presentation/screens/ExpeditionList.h"
#include "presentation/screens/ResearchPanel.h"
#include "presentation/screens/ShipListPopup.h"
#include "presentation/screens/ShipsOutList.h"
#include "presentation/ui/MButton.h"
#include "presentation/windows/WindowManager.h"
#include "tutorial/TutorialComponent.h"

namespace {

bool IsOpened(WindowID id) {
    return App::Windows && App::Windows->IsOpened(id);
}

bool IsAnyOpened(const std::vector<WindowID>& ids) {
    return App::Windows && App::Windows->IsAnyOpened(ids);
}

// The middle of what a finger can hit of the building, moved by the offset, on the screen.
std::optional<engine::Vec2> BuildingPoint(const TutorialComponent& driver, const BuildingComponent& building,
                                          engine::Vec2 offset) {
    const auto* collider = building.GetComponent<engine::Collider>();
    // Without a collider the building's own origin is used.
    const engine::Vec2 local = collider ? collider->offset : engine::Vec2{};
    const engine::Vec3 world = building.GetTransform().TransformPoint({local.x, local.y, 0});
    // The offset is added after the transform, so it is in world units and the building's own
    // scale or rotation doesn't alter it.
    return driver.WorldToScreen(engine::Vec2{world.x, world.y} + offset);
}

// The first slot of the window's list that meets the condition, or nullptr.
template <class TSlot, class Condition>
TSlot* FirstSlot(WindowID window, Condition meets) {
    // A window that can't be found simply has no slots, so callers treat it like a list without a
    // match.
    UIWindow* shown = App::Windows ? App::Windows->Get(window) : nullptr;
    if (!shown) return nullptr;
    std::vector<TSlot*> slots;
    shown->Owner().GetComponentsInChildren(slots);
    for (TSlot* slot : slots) {
        if (meets(*slot)) return slot;
    }
    return nullptr;
}

// A slot of the window's list showing the record, or nullptr.
template <class TSlot>
TSlot* SlotShowing(WindowID window, uint64_t recordID) {
    // Zero stands for no record. Without this test a slot whose itemID is still 0 would count as a
    // match.
    if (recordID == 0) return nullptr;
    return FirstSlot<TSlot>(window, [recordID](const TSlot& slot) { return slot.itemID == recordID; });
}

engine::SceneObject* OwnerOf(MButton* button) {
    return button ? &button->Owner() : nullptr;
}

}  // namespace

void PointerOffset::DescribeFields(FieldVisitor& fields) {
    fields("x", x);
    fields("y", y);
}

void BuildStep::DescribeFields(FieldVisitor& fields) {
    TutorialStep::DescribeFields(fields);
    fields("generator", generator);
    fields("offset", offset);
}

// The pointer follows the building while the camera moves, on its buy button when that shows.
void BuildStep::Tick(float /*deltaTime*/) {
    const BuildingComponent* building = TutorialComponent::Building(generator.id);
    // Covers a building that isn't there, one without a generator and one already bought; in each
    // case the pointer is taken away, not left where it last stood.
    if (!building || !building->generator || building->generator->isBought) {
        Driver().SetTarget(false, {});
        return;
    }
    std::optional<engine::Vec2> point;
    if (building->uiBuy) point = Driver().ScreenPointOf(building->uiBuy->Owner());
    // The offset applies to this fallback alone; a point on the buy button is used as it is.
    if (!point) point = BuildingPoint(Driver(), *building, offset.Get());
    Driver().SetTarget(point.has_value(), point.value_or(engine::Vec2{}));
}

void SwipeCollectStep::DescribeFields(FieldVisitor& fields) {
    TutorialStep::DescribeFields(fields);
    fields("generator", generator);
    fields("offset", offset);
    fields("targetTimer", targetTimer);
}

void SwipeCollectStep::Begin() {
    timer_ = 0;
    // A claim from whichever generator restarts the wait, not just from the one pointed at. With
    // targetTimer at 3, a claim 2 seconds in hides the pointer until second 5.
    subscriptions_.push_back(Events::OnGeneratorClaimed.Add([this](uint64_t) {
        timer_ = 0;
        Set();
    }));
    Set();
}

void SwipeCollectStep::Tick(float deltaTime) {
    timer_ += deltaTime;
    // Once the wait is over this runs every frame, which keeps the pointer on the building while
    // the camera moves. Before that there is nothing to update, as Begin and each claim have
    // already hidden it.
    if (timer_ >= targetTimer) Set();
}

void SwipeCollectStep::Set() {
    const BuildingComponent* building = TutorialComponent::Building(generator.id);
    const bool bought = building && building->generator && building->generator->isBought;
    // The building is dereferenced only when bought is true, which includes the null check.
    const std::optional<engine::Vec2> point =
        bought && timer_ >= targetTimer ? BuildingPoint(Driver(), *building, offset.Get()) : std::nullopt;
    Driver().SetTarget(point.has_value(), point.value_or(engine::Vec2{}));
}

void UpgradeGeneratorStep::DescribeFields(FieldVisitor& fields) {
    TutorialStep::DescribeFields(fields);
    fields("generator", generator);
    fields("btnOffset", btnOffset);
    fields("uiUpgradeOffset", uiUpgradeOffset);
    fields("targetTimer", targetTimer);
}

void UpgradeGeneratorStep::Begin() {
    timer_ = 0;
    // An upgrade of whichever generator restarts the wait, so the pointer steps aside for
    // targetTimer seconds after each one.
    subscriptions_.push_back(Events::OnGeneratorUpgraded.Add([this](uint64_t) {
        timer_ = 0;
        Set();
    }));
    subscriptions_.push_back(Events::OnWindowOpen.Add([this](WindowID) { Set(); }));
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID) { Set(); }));
    // Item changes matter because they can make the upgrade affordable or put it out of reach.
    // They don't restart the wait.
    subscriptions_.push_back(Events::OnItemChanged.Add([this](uint64_t) { Set(); }));
    Set();
}

void UpgradeGeneratorStep::Tick(float deltaTime) {
    timer_ += deltaTime;
    if (timer_ >= targetTimer) Set();
}

// In the upgrade mode the pointer stands on the building's panel (a tag until it is focused), otherwise on
// the menu button that turns the mode on.
void UpgradeGeneratorStep::Set() {
    const BuildingComponent* building = TutorialComponent::Building(generator.id);
    // Evaluated anew on each call, since the price and the inventory both change during the step.
    const bool affordable = building && building->generator && App::Player &&
                            App::Player->inventory.HasEnough(building->generator->GetUpgradePrice());
    std::optional<engine::Vec2> point;
    if (affordable && timer_ >= targetTimer) {
        if (IsOpened(WindowID::Upgrades)) {
            // The panel is tried first and the building itself stands in when the panel gives no
            // point.
            if (building->uiUpgrade) point = Driver().ScreenPointOf(building->uiUpgrade->Owner());
            if (!point) point = BuildingPoint(Driver(), *building, {});
            // Applied to whichever of the two points was found, on the screen and not in the
            // world.
            if (point) point = Driver().ShiftOnScreen(*point, uiUpgradeOffset.Get());
        } else if (const engine::SceneObject* button = Driver().MenuButton(WindowID::Upgrades)) {
            point = Driver().ScreenPointOf(*button);
            if (point) point = Driver().ShiftOnScreen(*point, btnOffset.Get());
        }
    }
    Driver().SetTarget(point.has_value(), point.value_or(engine::Vec2{}));
}

void CompleteExpeditionStep::DescribeFields(FieldVisitor& fields) {
    TutorialStep::DescribeFields(fields);
    fields("expeditionConfig", expeditionConfig);
}

// The handlers only refresh target_ and the task bar; the pointer itself moves in the next Tick.
void CompleteExpeditionStep::Begin() {
    subscriptions_.push_back(Events::OnWindowOpen.Add([this](WindowID) { Set(); }));
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID) { Set(); }));
    Set();
}

// The expedition's Send button, then the ship in the ship list, then the ship's skip and its claim; once it
// is claimed the way out of the panel is the menu button that opened it.
void CompleteExpeditionStep::Set() {
    const bool panelOpen = IsOpened(WindowID::Expeditions);
    // The bar gives way while either window is open and returns when both are closed.
    Driver().SetTaskVisibility(!panelOpen && !IsOpened(WindowID::ShipListPopup));
    const Expedition* record =
        App::Player && expeditionConfig.id ? App::Player->expeditions.GetData(expeditionConfig.id) : nullptr;
    engine::SceneObject* menu = Driver().MenuButton(WindowID::Expeditions);
    // With no config set or no record yet, the menu button is the one sensible place to point at.
    if (!record) {
        target_ = menu;
        return;
    }
    // Decided before the windows are looked at: a claimed expedition needs no ship or slot, just
    // the way out, and nothing at all when the panel is already closed.
    if (record->state == ExpeditionState::Completed) {
        target_ = panelOpen ? menu : nullptr;
    } else if (IsOpened(WindowID::ShipListPopup)) {
        // The first ship the free crew can sail.
        const UIShipSlot* ship = FirstSlot<UIShipSlot>(WindowID::ShipListPopup, [](const UIShipSlot& slot) {
            const MButton* button = slot.btnSelect.Get();
            // Null, disabled and hidden buttons are passed over, as a tap on them would lead
            // nowhere.
            return button && button->Interactable() && button->Owner().ActiveInHierarchy();
        });
        target_ = ship ? OwnerOf(ship->btnSelect.Get()) : nullptr;
    } else if (panelOpen && record->state == ExpeditionState::NotStarted) {
        auto* slot = SlotShowing<UIExpeditionSlot>(WindowID::Expeditions, expeditionConfig.id);
        target_ = slot ? OwnerOf(slot->btnSelect.Get()) : nullptr;
    } else if (panelOpen) {
        const uint64_t expeditionID = expeditionConfig.id;
        const UIShipOnExpeditionSlot* ship = FirstSlot<UIShipOnExpeditionSlot>(
            WindowID::Expeditions, [expeditionID](const UIShipOnExpeditionSlot& slot) {
                // A ship's slot is matched by the expedition it sails on, since the slots belong
                // to ships and not to expeditions.
                return slot.data && slot.data->expeditionID == expeditionID;
            });
        // NotStarted and Completed were handled above, so what isn't InProgress here is a ship
        // waiting for its claim. A missing slot gives a null button, which OwnerOf turns into no
        // target.
        MButton* button = !ship                                          ? nullptr
                          : record->state == ExpeditionState::InProgress ? ship->btnGemSkip.Get()
                                                                         : ship->btnClaim.Get();
        target_ = OwnerOf(button);
    } else {
        target_ = menu;
    }
}

void CompleteExpeditionStep::Tick(float /*deltaTime*/) {
    // Repeated every frame because buttons can become usable and slots can appear without a window
    // opening or closing.
    Set();
    const std::optional<engine::Vec2> point =
        target_ ? Driver().ScreenPointOf(*target_) : std::optional<engine::Vec2>{};
    Driver().SetTarget(point.has_value(), point.value_or(engine::Vec2{}));
}

void BuyResearchStep::DescribeFields(FieldVisitor& fields) {
    TutorialStep::DescribeFields(fields);
    fields("researchConfig", researchConfig);
}

void BuyResearchStep::Begin() {
    subscriptions_.push_back(Events::OnWindowOpen.Add([this](WindowID) { Set(); }));
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID) { Set(); }));
    Set();
}

// Once the research has its level the pointer leaves the buy button for the menu button that closes the
// panel.
void BuyResearchStep::Set() {
    const bool panelOpen = IsOpened(WindowID::ResearchPanel);
    // The expedition windows are included, so the bar also stays away when the player wanders into
    // them during this step.
    Driver().SetTaskVisibility(
        !IsAnyOpened({WindowID::Expeditions, WindowID::ShipListPopup, WindowID::ResearchPanel}));
    // The default target. It serves for opening the panel, for leaving it after the purchase, and
    // when no buy button is found below.
    target_ = Driver().MenuButton(WindowID::ResearchPanel);
    // The task's own completion is asked, not the player's record, because the record gets this
    // step only when the step ends.
    if (!panelOpen || (task && task->IsCompleted())) return;
    if (auto* slot = SlotShowing<UIResearchSlot>(WindowID::ResearchPanel, researchConfig.id))
        if (engine::SceneObject* button = OwnerOf(slot->btnBuy.Get())) target_ = button;
}

void BuyResearchStep::Tick(float /*deltaTime*/) {
    Set();
    const std::optional<engine::Vec2> point =
        target_ ? Driver().ScreenPointOf(*target_) : std::optional<engine::Vec2>{};
    Driver().SetTarget(point.has_value(), point.value_or(engine::Vec2{}));
}

void ShowWindowStep::DescribeFields(FieldVisitor& fields) {
    TutorialStep::DescribeFields(fields);
    fields("windowID", windowID);
    fields("offset", offset);
    fields("isInWorldPos", isInWorldPos);
    fields("targetTransform", targetTransform);
    fields("disabletTargetWhenThoseAreOpened", disabletTargetWhenThoseAreOpened);
}

void ShowWindowStep::Begin() {
    if (isInWorldPos) {
        // Only the top level of each loaded scene is searched. If several roots bear the name, the
        // last one found is kept.
        for (engine::Scene* scene : engine::SceneManager::Loaded()) {
            for (const auto& root : scene->Roots()) {
                if (root->Name() == targetTransform) target_ = root.get();
            }
        }
    } else {
        target_ = Driver().FindInterfaceObject(targetTransform);
    }
    // Reported once per showing, because the search is made in Begin and not repeated.
    if (!target_) Log::Wrn("[Tutorial] There is no '" + targetTransform + "' to point at");
    subscriptions_.push_back(Events::OnWindowOpen.Add([this](WindowID) { Set(); }));
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID) { Set(); }));
    Set();
}

void ShowWindowStep::Tick(float /*deltaTime*/) {
    Set();
}

void ShowWindowStep::Set() {
    std::optional<engine::Vec2> point;
    // Being inside the goal window counts like the listed ones: the player has arrived and needs
    // no pointer.
    if (target_ && !IsAnyOpened(disabletTargetWhenThoseAreOpened) && !IsOpened(windowID)) {
        if (isInWorldPos) {
            // World objects are projected through the camera, while interface objects already have
            // a place on the screen.
            const engine::Vec3 world = target_->GetTransform().WorldPosition();
            point = Driver().WorldToScreen({world.x, world.y});
        } else {
            point = Driver().ScreenPointOf(*target_);
        }
    }
    // Applied after projection, so the offset has the same meaning for world and interface
    // targets.
    if (point) point = Driver().ShiftOnScreen(*point, offset.Get());
    Driver().SetTarget(point.has_value(), point.value_or(engine::Vec2{}));
    Driver().SetTaskVisibility(point.has_value());
}

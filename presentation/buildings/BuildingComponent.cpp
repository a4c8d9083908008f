/*
 * Keeps one building's model, markers and widgets in step with the player's Generator record.
 * OnEnable subscribes to the game's events, fetches the record, finds or makes the parts and
 * refreshes the display; later refreshes come from those events. TryBuy and TryUpgrade only ask
 * the player's generators for a change, and the display follows when OnGeneratorChanged reports
 * it. The display functions read isBuild, which TryBuild sets once the record is bought and
 * nothing here sets back.
 */
#include "presentation/buildings/BuildingComponent.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/WindowID.h"
#include "economy/generators/GeneratorComponent.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/buildings/BuildingClaimAnimation.h"
#include "presentation/buildings/BuildingElement.h"
#include "presentation/buildings/BuildingTweenTarget.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/buildings/UIClaimGenerator.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/windows/WindowManager.h"

namespace {

bool UpgradeModeOpen() {
    return App::Windows && App::Windows->IsOpened(WindowID::BuildingUpgrade);
}

void Show(engine::SceneObject* object, bool shown) {
    // Accepts null, as markers and model may be unset, and calls SetActive only on a change, so
    // repeated refreshes leave the object alone.
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

int BuildingComponent::VisualStageFor(int level, int stages, const std::vector<LevelThreshold>& thresholds) {
    // The last stage needs no threshold of its own, hence i + 1 < stages. With 3 stages and
    // thresholds 10 and 25, level 9 gives 0, level 10 gives 1 and level 25 falls through to 2.
    // With no thresholds the last stage shows from the start.
    for (int i = 0; i + 1 < stages && i < static_cast<int>(thresholds.size()); ++i) {
        const int from = i > 0 ? thresholds[i - 1].level : 0;
        if (from <= level && level < thresholds[i].level) return i;
    }
    return stages - 1;
}

// Reads the active flags of the stage objects, not the level; -1 means that no stage is switched
// on.
int BuildingComponent::ShownStage() const {
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        if (const BuildingElement* element = elements[i].Get(); element && element->Owner().ActiveSelf())
            return i;
    }
    return -1;
}

void BuildingComponent::OnEnable() {
    GeneratorConfig* generatorConfig = config.Get();
    // Returns before anything is subscribed, so no later event fills this building; it has to be
    // enabled again.
    if (!generatorConfig || !App::Player) {
        Log::Wrn("[Buildings] " + Owner().Name() +
                 " has no building configuration or player; it stays empty");
        return;
    }
    subscriptions_.push_back(Events::OnGeneratorChanged.Add([this](uint64_t id) {
        if (!config || id != config->id) return;
        TryBuild();
        UpdateVisualStages();
    }));
    subscriptions_.push_back(Events::OnItemChanged.Add([this](uint64_t id) {
        if (id == currencyID) UpdateBuyMarkers();
    }));
    subscriptions_.push_back(Events::OnWindowOpen.Add([this](WindowID id) {
        if (id == WindowID::BuildingUpgrade) UpdateWidgets();
    }));
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID id) {
        if (id == WindowID::BuildingUpgrade) UpdateWidgets();
    }));

    generator = App::Player->generators.GetData(generatorConfig->id);
    // Made once: enabling the building again must not add a second onCollected callback, which
    // would answer each collect twice.
    if (!generatorComponent) {
        GeneratorComponent& production = Owner().AddComponent<GeneratorComponent>();
        production.Initialize(*generatorConfig);
        production.onCollected.push_back([this](double value) { OnCollected(value); });
        generatorComponent = &production;
    }
    // Production stays off until UpdateBuyMarkers finds the building built and turns it on.
    generatorComponent->SetEnabled(false);
    currencyID = generator ? generator->GetUpgradePrice().currency.id : 0;
    GM::Buildings().Add(this);
    // The order matters from here: wasBuild must be read before TryBuild decides on the animation,
    // CollectParts must fill elements before UpdateVisualStages uses them, and the widgets must
    // exist before the updates show or hide them.
    wasBuild = generator && generator->isBought;
    CollectParts();
    CreateWidgets();
    TryBuild();
    UpdateVisualStages();
    // Needed besides the call inside TryBuild, which returns early when the building is not bought
    // or was already built.
    UpdateBuyMarkers();
}

void BuildingComponent::OnDisable() {
    GM::Buildings().Remove(this);
    // OnEnable adds the callbacks afresh, so without this they would pile up each time the
    // building is enabled again.
    subscriptions_.clear();
}

void BuildingComponent::OnDestroy() {
    // The widgets come from the interface overlay and not from this object, so they are destroyed
    // explicitly.
    if (uiClaim) uiClaim->Owner().Destroy();
    if (uiBuy) uiBuy->Owner().Destroy();
    if (uiUpgrade) uiUpgrade->Owner().Destroy();
}

void BuildingComponent::CollectParts() {
    // A filled list means an earlier OnEnable did the work; going on would list each part twice.
    if (!view || !elements.empty()) return;
    std::vector<BuildingElement*> stages;
    view->GetComponentsInChildren(stages, true);
    for (BuildingElement* stage : stages) elements.emplace_back(stage);
    std::vector<BuildingTweenTarget*> targets;
    view->GetComponentsInChildren(targets, true);
    for (BuildingTweenTarget* target : targets) {
        auto* animation = target->GetComponent<BuildingClaimAnimation>();
        // Added only where the part has none, so an animation placed in the scene keeps its own
        // settings.
        if (!animation) animation = &target->Owner().AddComponent<BuildingClaimAnimation>();
        claimAnimations.emplace_back(animation);
    }
}

void BuildingComponent::CreateWidgets() {
    // Only missing widgets are registered, but Init below runs on each enabling. Without an
    // overlay they stay null, which the code that uses them checks for.
    if (UIOverlayManager* overlay = GM::Instance() ? GM::Instance()->UIOverlay() : nullptr) {
        if (!uiClaim) uiClaim = overlay->RegisterClaim();
        if (!uiBuy) uiBuy = overlay->RegisterBuy();
        if (!uiUpgrade) uiUpgrade = overlay->RegisterUpgrade();
    }
    if (uiClaim && generatorComponent) uiClaim->Init(*config, *generatorComponent, *this);
    if (uiBuy) uiBuy->Init(*this, *config);
    if (uiUpgrade) uiUpgrade->Init(*config, *this);
}

void BuildingComponent::TryCollect() {
    if (generatorComponent) generatorComponent->TryCollect();
}

void BuildingComponent::TryBuy() {
    // isBuild is left alone here: TryBuild sets it from the record, so a refused purchase changes
    // nothing on show.
    if (!isBuild && config && App::Player) App::Player->generators.Buy(config->id, false);
}

void BuildingComponent::TryUpgrade(int levels) {
    if (isBuild && config && App::Player) App::Player->generators.UpgradeLevels(config->id, levels);
}

void BuildingComponent::TryBuild() {
    if (isBuild || !generator || !generator->isBought) return;
    isBuild = true;
    if (!wasBuild && view) {
        engine::Transform& model = view->GetTransform();
        // Saved before the model shrinks to zero, as it is the size the tween grows back to.
        const engine::Vec3 ownScale = model.localScale;
        model.localScale = {0, 0, 0};
        engine::tween::Scale(model, ownScale, kBuildSeconds).SetEase(engine::Ease::OutBack);
        CameraShake::ShakeMain(0.1f, 0.5f);
    }
    // The generator event does not refresh the markers itself, so the switch from marker to model,
    // and the start of production, happen here.
    UpdateBuyMarkers();
    UpdateWidgets();
}

void BuildingComponent::UpdateVisualStages() {
    if (!isBuild || !generator || elements.empty() || !App::balance) return;
    // As elements is not empty, the result is a valid index, and the loop below also switches off
    // the stage shown before.
    const int shown = VisualStageFor(generator->level, static_cast<int>(elements.size()),
                                     App::balance->generatorThresholds);
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        if (BuildingElement* element = elements[i].Get()) Show(&element->Owner(), i == shown);
    }
}

void BuildingComponent::UpdateBuyMarkers() {
    // A missing record or player counts as not affordable, so an unbuilt building then shows the
    // inactive marker.
    const bool affordable =
        generator && App::Player && App::Player->inventory.HasEnough(generator->GetBuyPrice());
    Show(view.Get(), isBuild);
    Show(buyActive.Get(), !isBuild && affordable);
    Show(buyInactive.Get(), !isBuild && !affordable);
    if (uiBuy) Show(&uiBuy->Owner(), !isBuild);
    if (generatorComponent) generatorComponent->SetEnabled(isBuild);
}

void BuildingComponent::UpdateWidgets() {
    // The upgrade window decides between claim bubble and upgrade panel, so they never show
    // together; an unbuilt building shows neither.
    const bool upgrading = UpgradeModeOpen();
    if (uiClaim) Show(&uiClaim->Owner(), isBuild && !upgrading);
    if (uiUpgrade) Show(&uiUpgrade->Owner(), isBuild && upgrading);
}

void BuildingComponent::OnCollected(double value) {
    if (!engine::Application::HasDisplay()) return;
    for (int i = 0; i < static_cast<int>(claimAnimations.size()); ++i) {
        BuildingClaimAnimation* animation = claimAnimations[i].Get();
        // The list holds parts from every stage, so those of hidden stages are passed over.
        if (animation && animation->Owner().ActiveInHierarchy()) animation->Play(i);
    }
    if (App::Audio) App::Audio->Play("buildingCollect");
    if (uiClaim) {
        // The claim widget handles the collect when there is one; the currency flies from here
        // only without it.
        uiClaim->OnCollected(value);
    } else if (config) {
        if (const ItemConfig* item = config->producedItem.Get())
            ParticleToTarget::FlyCurrency(*item, value, 1, 0.75f);
    }
}

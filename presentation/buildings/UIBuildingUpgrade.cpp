#include "presentation/buildings/UIBuildingUpgrade.h"

#include <algorithm>

#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/rewards/ItemReward.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/BuildingPalette.h"
#include "presentation/buildings/OverlayParts.h"
#include "presentation/camera/CameraShake.h"

namespace {

constexpr engine::Vec2 kPanelSize{440, 300};
constexpr engine::Vec3 kOverTheBuilding{0, 0.4f, 0};
constexpr engine::Vec2 kSliderSize{260, 22};
constexpr char kActiveArt[] = "overlays/upgrade_panel";
constexpr char kInactiveArt[] = "overlays/upgrade_panel_inactive";

void Punch(engine::Transform& transform, float strength, float seconds) {
    engine::tween::KillTweensOf(transform);
    transform.localScale = {1, 1, 1};
    engine::tween::PunchScale(transform, {strength, strength, 0}, seconds, 10, 1).OnComplete([&transform] {
        transform.localScale = {1, 1, 1};
    });
}

}  // namespace

UIBuildingUpgrade* UIBuildingUpgrade::Create(engine::SceneObject& parent) {
    engine::SceneObject& root = parent.CreateChild("Upgrade");
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kPanelSize;
    rect.pivot = {0.5f, 0};
    auto& panel = root.AddComponent<UIBuildingUpgrade>();
    panel.worldOffset = kOverTheBuilding;
    auto& background = root.AddComponent<engine::Image>();
    background.sprite = kActiveArt;
    panel.background = &background;

    using namespace overlay_parts;
    panel.nameText = &Label(root, "Name", {30, 108}, {340, 50}, 38, building_palette::kInk);
    Picture(root, "Level Badge", "overlays/level_badge", {-170, 104}, {84, 84});
    panel.levelText = &Label(root, "Level", {-170, 104}, {84, 50}, 34, building_palette::kWhite);
    Picture(root, "Star", "overlays/star", {-150, 44}, {44, 44});
    panel.subLevelText = &Label(root, "Sub Level", {-115, 44}, {40, 40}, 28, building_palette::kInk);
    auto& track = Child(root, "Slider", {40, 44}, kSliderSize);
    track.AddComponent<engine::Image>().color = building_palette::kTrack;
    track.GetComponent<engine::Image>()->cornerRadius = kSliderSize.y / 2;
    track.GetComponent<engine::Image>()->raycastTarget = false;
    auto& fill = track.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.StretchToParent();
    fillRect.pivot = {0, 0.5f};
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = building_palette::kGold;
    fillImage.cornerRadius = kSliderSize.y / 2;
    fillImage.raycastTarget = false;
    panel.sliderFill = &fill;
    panel.incomeText = &Label(root, "Income", {0, -6}, {380, 40}, 30, building_palette::kInk);
    panel.priceText = &Label(root, "Price", {0, -92}, {360, 60}, 40, building_palette::kWhite);
    panel.priceText->richText = true;
    root.SetActive(false);
    return &panel;
}

void UIBuildingUpgrade::Init(GeneratorConfig& generatorConfig, BuildingComponent& owner) {
    config = &generatorConfig;
    building = &owner;
    Owner().SetName("Upgrade " + owner.Owner().Name());
    Set();
}

bool UIBuildingUpgrade::CanAfford() const {
    const BuildingComponent* owner = building.Get();
    return owner && owner->generator && App::Player &&
           App::Player->inventory.HasEnough(owner->generator->GetUpgradePrice());
}

void UIBuildingUpgrade::Set() {
    const BuildingComponent* owner = building.Get();
    const Generator* record = owner ? owner->generator : nullptr;
    if (!record) return;
    if (priceText)
        priceText->text =
            "<size=130%><sprite=0></size> " + NumberUtils::Format(record->GetUpgradePrice().amount);
    if (levelText) levelText->text = std::to_string(record->level);
    if (nameText && config) nameText->text = config->title;
    const Generator::SubLevelInfo info = record->GetSubLevelInfo();
    if (subLevelText) subLevelText->text = std::to_string(info.index);
    if (sliderFill) sliderFill->GetTransform().localScale = {std::clamp(info.progress, 0.f, 1.f), 1, 1};
    if (incomeText && owner->generatorComponent)
        incomeText->text = "+" + NumberUtils::Format(owner->generatorComponent->GetIncomePerSecond()) + "/s";
    subLevel_ = record->GetSubLevel();
    RefreshBackground();
}

void UIBuildingUpgrade::RefreshBackground() {
    if (background) background->sprite = CanAfford() ? kActiveArt : kInactiveArt;
}

void UIBuildingUpgrade::OnEnable() {
    Place();
    Set();
    generatorChanged_ = Events::OnGeneratorChanged.Add([this](uint64_t id) { OnGeneratorChanged(id); });
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t id) {
        const BuildingComponent* owner = building.Get();
        if (owner && owner->generator && owner->generator->isBought && id == owner->currencyID)
            RefreshBackground();
    });
    GetTransform().localScale = {0, 0, 1};
    engine::tween::Scale(GetTransform(), 1, 0.4f).SetEase(engine::Ease::OutBack);
}

void UIBuildingUpgrade::OnDisable() {
    generatorChanged_.Reset();
    itemChanged_.Reset();
    held_ = false;
}

// A threshold is crossed when the number of thresholds reached grows: the sub-level index of
// GetSubLevelInfo stops at the second-last threshold and would miss the last two.
void UIBuildingUpgrade::OnGeneratorChanged(uint64_t id) {
    const BuildingComponent* owner = building.Get();
    if (!config || id != config->id || !owner || !owner->generator) return;
    const int reached = owner->generator->GetSubLevel();
    if (reached > subLevel_) {
        Punch(GetTransform(), 0.3f, 0.5f);
        CameraShake::ShakeMain(0.5f, 1);
        if (config->upgradeReward) config->upgradeReward->Claim();
    } else {
        Punch(GetTransform(), 0.1f, 0.3f);
    }
    Set();
}

void UIBuildingUpgrade::OnPointerDown(const engine::PointerEvent& /*event*/) {
    held_ = true;
    holding_.Stop();
    holding_ = engine::StartRoutine(*this, HoldRoutine());
}

void UIBuildingUpgrade::OnPointerUp(const engine::PointerEvent& /*event*/) {
    held_ = false;
}

engine::Routine UIBuildingUpgrade::HoldRoutine() {
    for (int upgrades = 0; held_ && upgrades < kMostUpgradesPerPress && CanAfford(); ++upgrades) {
        if (BuildingComponent* owner = building.Get()) owner->TryUpgrade();
        co_await engine::WaitSeconds{kRepeatSeconds};
    }
}

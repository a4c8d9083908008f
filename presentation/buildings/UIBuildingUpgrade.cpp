/*
 * Builds and runs the upgrade panel of a built building, which is either a full panel or a small
 * level tag. Create wires the parts, Init names the building, and OnEnable settles the focus,
 * picks the look and subscribes to changes. A press on the tag asks for the focus; a press on the
 * full panel starts HoldRoutine, which buys through the building until the finger lifts, the money
 * runs out or the cap is reached. Changes to the generator come back through OnGeneratorChanged,
 * which compares the thresholds reached with subLevel_, plays the effects and pays rewards, then
 * calls Set to redraw.
 */
#include "presentation/buildings/UIBuildingUpgrade.h"

#include <algorithm>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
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
#include "presentation/buildings/UpgradeAmountChoice.h"
#include "presentation/buildings/UpgradePanelFocus.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/effects/UISparkBurst.h"

namespace {

constexpr engine::Vec2 kPanelSize{440, 300};
// A new sub-level bursts stars past the panel's edges.
constexpr int kSubLevelSparks = 14;
constexpr float kSubLevelSparkReach = 300;
// A fingertip square, like the buy buttons are tall.
constexpr engine::Vec2 kTagSize{132, 132};
// With these sizes kArrowX is 220 + 55 - 8 = 267, and the full width is 2 * 267 + 110 = 644.
constexpr engine::Vec2 kArrowSize{110, 128};
// The arrows overlap the panel's sides a little.
constexpr float kArrowX = kPanelSize.x / 2 + kArrowSize.x / 2 - 8;
// What the focused building shows: the panel with its arrows.
constexpr engine::Vec2 kFullSize{2 * kArrowX + kArrowSize.x, kPanelSize.y};
constexpr engine::Vec3 kOverTheBuilding{0, 0.4f, 0};
constexpr engine::Vec2 kSliderSize{260, 22};
constexpr char kActiveArt[] = "overlays/upgrade_panel";
constexpr char kInactiveArt[] = "overlays/upgrade_panel_inactive";

// Running tweens are killed and the scale reset first, because a punch begun in the middle of
// another would take a half-way scale as its rest. This also cuts short the opening tween from
// OnEnable, leaving the panel at full size.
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
    rect.sizeDelta = kTagSize;
    rect.pivot = {0.5f, 0};
    auto& panel = root.AddComponent<UIBuildingUpgrade>();
    panel.worldOffset = kOverTheBuilding;

    using namespace overlay_parts;
    engine::SceneObject& tag = root.CreateChild("Tag");
    tag.AddComponent<engine::RectTransform>().StretchToParent();
    panel.tagBadge = &Picture(tag, "Badge", "overlays/level_badge", {0, 0}, kTagSize);
    // Picture turns this off, but the badge has to receive the tap that focuses its building.
    panel.tagBadge->raycastTarget = true;
    panel.tagLevelText = &Label(tag, "Level", {0, 0}, {kTagSize.x, 60}, 44, building_palette::kWhite);
    panel.tag = &tag;

    engine::SceneObject& full = root.CreateChild("Panel");
    full.AddComponent<engine::RectTransform>().sizeDelta = kPanelSize;
    auto& background = full.AddComponent<engine::Image>();
    background.sprite = kActiveArt;
    panel.background = &background;
    panel.nameText = &Label(full, "Name", {30, 108}, {340, 50}, 38, building_palette::kInk);
    Picture(full, "Level Badge", "overlays/level_badge", {-170, 104}, {84, 84});
    panel.levelText = &Label(full, "Level", {-170, 104}, {84, 50}, 34, building_palette::kWhite);
    Picture(full, "Star", "overlays/star", {-150, 44}, {44, 44});
    panel.subLevelText = &Label(full, "Sub Level", {-115, 44}, {40, 40}, 28, building_palette::kInk);
    auto& track = Child(full, "Slider", {40, 44}, kSliderSize);
    track.AddComponent<engine::Image>().color = building_palette::kTrack;
    // Half the height, 11 units, which rounds the ends of the bar completely.
    track.GetComponent<engine::Image>()->cornerRadius = kSliderSize.y / 2;
    track.GetComponent<engine::Image>()->raycastTarget = false;
    auto& fill = track.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.StretchToParent();
    // Scaling happens around the left edge, so the bar fills from the left: progress 0.25 shows
    // the first 65 of its 260 units.
    fillRect.pivot = {0, 0.5f};
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = building_palette::kGold;
    fillImage.cornerRadius = kSliderSize.y / 2;
    fillImage.raycastTarget = false;
    panel.sliderFill = &fill;
    panel.incomeText = &Label(full, "Income", {0, -6}, {380, 40}, 30, building_palette::kInk);
    panel.priceText = &Label(full, "Price", {0, -92}, {360, 60}, 40, building_palette::kWhite);
    panel.priceText->richText = true;
    // Either side of the panel, clear of the price the finger holds.
    panel.btnPrevious = &ui::Button(full, "Previous", ui::Centered(kArrowSize, {-kArrowX, -20}),
                                    ButtonType::Blue, "<b>‹</b>");
    panel.btnNext =
        &ui::Button(full, "Next", ui::Centered(kArrowSize, {kArrowX, -20}), ButtonType::Blue, "<b>›</b>");
    panel.previous_ = panel.btnPrevious->onClick.Add([&panel] { panel.StepFocus(-1); });
    panel.next_ = panel.btnNext->onClick.Add([&panel] { panel.StepFocus(1); });
    panel.full = &full;
    panel.ShowInFull(false);
    // OnEnable reads the building to settle the focus, so Init should run before the panel is
    // activated.
    root.SetActive(false);
    return &panel;
}

void UIBuildingUpgrade::Init(GeneratorConfig& generatorConfig, BuildingComponent& owner) {
    config = &generatorConfig;
    building = &owner;
    Owner().SetName("Upgrade " + owner.Owner().Name());
    Set();
}

// Gives 0 without a building or its record. The budget is what the player holds of the building's
// currency, or 0 without a player.
int UIBuildingUpgrade::LevelsToBuy() const {
    const BuildingComponent* owner = building.Get();
    if (!owner || !owner->generator) return 0;
    const double budget = App::Player ? App::Player->inventory.GetAmount(owner->currencyID) : 0;
    return owner->generator->LevelsToBuy(UpgradeAmountChoice::Current(), budget);
}

bool UIBuildingUpgrade::CanAfford() const {
    const BuildingComponent* owner = building.Get();
    const int levels = LevelsToBuy();
    // The count is tested first, so no price is asked for zero levels. The price is for the whole
    // batch: with ten levels chosen, the player must have enough for all ten.
    return levels > 0 && owner && owner->generator && App::Player &&
           App::Player->inventory.HasEnough(owner->generator->GetUpgradePrice(levels));
}

// Safe to call again at any time: it rebuilds the texts from the record and does nothing without
// one. It also moves subLevel_ up to date, so code that needs the old count must read it before
// calling this.
void UIBuildingUpgrade::Set() {
    const BuildingComponent* owner = building.Get();
    const Generator* record = owner ? owner->generator : nullptr;
    if (!record) return;
    if (priceText) {
        const int levels = LevelsToBuy();
        priceText->text = levels > 0 ? "<size=130%><sprite=0></size> " +
                                           NumberUtils::Format(record->GetUpgradePrice(levels).amount)
                                     : std::string("Top level");
        // A batch of ten adds a smaller "+10" after the price; a single level adds nothing.
        if (levels > 1) priceText->text += " <size=75%>+" + std::to_string(levels) + "</size>";
    }
    if (levelText) levelText->text = std::to_string(record->level);
    if (tagLevelText) tagLevelText->text = std::to_string(record->level);
    if (nameText && config) nameText->text = config->title;
    const Generator::SubLevelInfo info = record->GetSubLevelInfo();
    if (subLevelText) subLevelText->text = std::to_string(info.index);
    // Clamped so that the fill cannot run past its track or turn over.
    if (sliderFill) sliderFill->GetTransform().localScale = {std::clamp(info.progress, 0.f, 1.f), 1, 1};
    if (incomeText && owner->generatorComponent)
        incomeText->text = "+" + NumberUtils::Format(owner->generatorComponent->GetIncomePerSecond()) + "/s";
    subLevel_ = record->GetSubLevel();
    RefreshBackground();
}

// The cheap part of Set, enough when the coins changed but the texts did not.
void UIBuildingUpgrade::RefreshBackground() {
    const bool affordable = CanAfford();
    if (background) background->sprite = affordable ? kActiveArt : kInactiveArt;
    if (tagBadge) tagBadge->color = affordable ? building_palette::kWhite : building_palette::kDimmed;
}

// Looked up afresh on each call and null when the game manager, the overlay manager or the focus
// is absent, so callers check the result.
UpgradePanelFocus* UIBuildingUpgrade::Focus() {
    const UIOverlayManager* overlay = GM::Instance() ? GM::Instance()->UIOverlay() : nullptr;
    return overlay ? overlay->upgradeFocus.Get() : nullptr;
}

void UIBuildingUpgrade::ShowInFull(bool shown) {
    inFull_ = shown;
    if (tag) tag->SetActive(!shown);
    if (full) full->SetActive(shown);
    // Resized before Place, so the check against the bars that ends Place comes after the change
    // of size.
    if (engine::RectTransform* rect = Rect()) rect->sizeDelta = shown ? kFullSize : kTagSize;
    // Shrinking to the tag ends a hold in progress: HoldRoutine sees the flag after its wait and
    // stops.
    if (!shown) held_ = false;
    // An inactive panel is left alone here; OnEnable places it when it appears.
    if (Owner().ActiveInHierarchy()) Place();
}

void UIBuildingUpgrade::StepFocus(int direction) {
    if (UpgradePanelFocus* focus = Focus()) focus->Step(direction);
}

void UIBuildingUpgrade::OnEnable() {
    UpgradePanelFocus* focus = Focus();
    // The first panel to appear while nothing is focused claims the focus, and those after it find
    // it taken and show their tags. With no focus object at all, the panel shows in full.
    if (focus && !focus->Focused()) focus->Focus(building.Get());
    ShowInFull(!focus || focus->Focused() == building.Get());
    Place();
    Set();
    generatorChanged_ = Events::OnGeneratorChanged.Add([this](uint64_t id) { OnGeneratorChanged(id); });
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t id) {
        const BuildingComponent* owner = building.Get();
        // Ignores other currencies and buildings not bought yet.
        if (!owner || !owner->generator || !owner->generator->isBought || id != owner->currencyID) return;
        // How many levels Max buys follows the coins.
        if (UpgradeAmountChoice::Current() == UpgradeAmount::Max) {
            Set();
        } else {
            // With a fixed amount the coins do not change the price, just whether it can be paid.
            RefreshBackground();
        }
    });
    amountChanged_ = UpgradeAmountChoice::Changed().Add([this] { Set(); });
    notationChanged_ = Events::OnNotationChanged.Add([this] { Set(); });
    // Starts from nothing and grows to full size, overshooting a little on the way.
    GetTransform().localScale = {0, 0, 1};
    engine::tween::Scale(GetTransform(), 1, 0.4f).SetEase(engine::Ease::OutBack);
}

void UIBuildingUpgrade::OnDisable() {
    generatorChanged_.Reset();
    itemChanged_.Reset();
    amountChanged_.Reset();
    notationChanged_.Reset();
    // Without this a hold would go on buying for a panel that is no longer shown.
    held_ = false;
}

// A threshold is crossed when the number of thresholds reached grows: the sub-level index of
// GetSubLevelInfo stops at the second-last threshold and would miss the last two.
void UIBuildingUpgrade::OnGeneratorChanged(uint64_t id) {
    const BuildingComponent* owner = building.Get();
    if (!config || id != config->id || !owner || !owner->generator) return;
    const int reached = owner->generator->GetSubLevel();
    // With subLevel_ at 2 and 4 thresholds reached, the loop below runs for 2 and 3 and claims the
    // reward twice, while the punch, sparks and shake play once.
    if (reached > subLevel_) {
        Punch(GetTransform(), 0.3f, 0.5f);
        UISparkBurst::Play(Owner(), kSubLevelSparks, kSubLevelSparkReach);
        CameraShake::ShakeMain(0.5f, 1);
        // Several levels bought at once may cross more than one threshold: each pays its reward.
        for (int crossed = subLevel_; crossed < reached && config->upgradeReward; ++crossed)
            config->upgradeReward->Claim();
    } else {
        Punch(GetTransform(), 0.1f, 0.3f);
    }
    // Comes last because it overwrites subLevel_; called earlier, it would hide the crossing from
    // the comparison above.
    Set();
}

void UIBuildingUpgrade::OnPointerDown(const engine::PointerEvent& /*event*/) {
    // A tap on the tag moves the focus and buys nothing, as it returns before the hold begins.
    if (!inFull_) {
        if (UpgradePanelFocus* focus = Focus()) focus->Focus(building.Get());
        return;
    }
    held_ = true;
    // Lifting and pressing again within one wait would set held_ before the old routine looked at
    // it, and two loops would then buy side by side.
    holding_.Stop();
    holding_ = engine::StartRoutine(*this, HoldRoutine());
}

void UIBuildingUpgrade::OnPointerUp(const engine::PointerEvent& /*event*/) {
    // The routine is not stopped here; it finds the flag down after its current wait and ends
    // without another purchase.
    held_ = false;
}

engine::Routine UIBuildingUpgrade::HoldRoutine() {
    // The cap counts purchases, not levels: 100 of them take about ten seconds, and with ten
    // levels chosen that can be up to 1000 levels. The price is checked again before each one.
    for (int upgrades = 0; held_ && upgrades < kMostUpgradesPerPress && CanAfford(); ++upgrades) {
        // The amount is worked out anew for each purchase, so Max follows the coins left after the
        // last one.
        if (BuildingComponent* owner = building.Get()) owner->TryUpgrade(LevelsToBuy());
        co_await engine::WaitSeconds{kRepeatSeconds};
    }
}

/*
 * Runs the claim bubble of one building. Create assembles it inactive, Init ties it to a building
 * and its generator, and Update then copies the production progress into the ring and the stored
 * amount into the text. The icon and the amount stay at scale 0 while nothing is stored, grow in
 * with the first positive amount and drop back to 0 in OnCollected. shownAmount_ remembers the
 * last amount written, so the text is formatted again only when it has really changed.
 */
#include "presentation/buildings/UIClaimGenerator.h"

#include <cmath>

#include "core/GM.h"
#include "core/NumberUtils.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/BuildingPalette.h"
#include "presentation/buildings/OverlayParts.h"
#include "presentation/buildings/ProgressRing.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/ui/UIOverlayManager.h"

namespace {

constexpr engine::Vec2 kBubbleSize{150, 172};
// Above the roof of a building of the usual size.
constexpr engine::Vec3 kAboveTheRoof{0, 1.75f, 0};
// The icon counts as hidden below this scale. A grow-in passes it early, so later amount changes
// do not start the animation again.
constexpr float kHidden = 0.01f;
constexpr engine::Vec2 kIconCenter{0, 24};
// How far under the coin icon the collected amount's token starts, in canvas units.
constexpr float kTokenDrop = 50;

void ScaleTo(engine::SceneObject* object, float scale, float seconds) {
    if (!object) return;
    engine::tween::KillTweensOf(object->GetTransform());
    engine::tween::Scale(object->GetTransform(), scale, seconds).SetEase(engine::Ease::OutBack);
}

// Sets the scale at once. The tweens must go first: the icon's punch loops without end and would
// otherwise keep writing over the 0.
void SetScale(engine::SceneObject* object, float scale) {
    if (!object) return;
    engine::tween::KillTweensOf(object->GetTransform());
    object->GetTransform().localScale = {scale, scale, 1};
}

}  // namespace

UIClaimGenerator* UIClaimGenerator::Create(engine::SceneObject& parent) {
    engine::SceneObject& root = parent.CreateChild("Claim");
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kBubbleSize;
    // The pivot is the middle of the lower edge, so the bubble stands on its anchored point.
    // IconPosition relies on this when it adds half the height.
    rect.pivot = {0.5f, 0};
    auto& bubble = root.AddComponent<engine::Image>();
    bubble.sprite = "overlays/claim_bubble";
    auto& claim = root.AddComponent<UIClaimGenerator>();
    claim.worldOffset = kAboveTheRoof;
    // The handler captures the component by reference, and the component itself keeps the
    // subscription.
    claim.click_ = root.AddComponent<engine::Button>().onClick.Add([&claim] { claim.Claim(); });

    auto& ring = overlay_parts::Child(root, "Ring", {0, 14}, {128, 128}).AddComponent<ProgressRing>();
    ring.color = building_palette::kGold;
    ring.trackColor = building_palette::kTrack;
    claim.ring_ = &ring;
    claim.icon = &overlay_parts::Picture(root, "Icon", "buildings/claim_coin", kIconCenter, {72, 72}).Owner();
    claim.amountText = &overlay_parts::Label(root, "Amount", {0, -16}, {140, 36}, 28, building_palette::kInk);
    claim.amountText->richText = false;
    // Nothing made yet: the coin and its amount grow in with the first stored production.
    SetScale(claim.icon.Get(), 0);
    SetScale(&claim.amountText->Owner(), 0);
    root.SetActive(false);
    return &claim;
}

void UIClaimGenerator::Init(GeneratorConfig& generatorConfig, GeneratorComponent& production,
                            BuildingComponent& owner) {
    config = &generatorConfig;
    generator = &production;
    building = &owner;
    Owner().SetName("Claim " + owner.Owner().Name());
    Place();
}

engine::Vec2 UIClaimGenerator::IconPosition() const {
    const engine::RectTransform* rect = Rect();
    const engine::Vec2 foot = rect ? rect->AnchoredPosition() : engine::Vec2{};
    // With the foot at {300, 400} the icon is at {300, 510}: half the bubble's height is 86 and
    // the icon sits 24 above its middle.
    return foot + engine::Vec2{0, kBubbleSize.y / 2} + kIconCenter;
}

// Empty when the icon is gone. At 2 pixels per unit the token starts 50 * 2 = 100 pixels below the
// icon's middle.
std::optional<engine::Vec2> UIClaimGenerator::TokenStart() const {
    if (!icon) return std::nullopt;
    const engine::ScreenPlacement placement = engine::RectTransform::PlacementOf(*icon);
    // The screen's y points down: the token rises from just under the bubble's coin.
    return placement.rect.Center() + engine::Vec2{0, kTokenDrop * placement.pixelsPerUnit};
}

bool UIClaimGenerator::IconShown() const {
    return icon && icon->GetTransform().localScale.x >= kHidden;
}

void UIClaimGenerator::OnEnable() {
    if (!engine::Application::HasDisplay()) return;
    Place();
    // Each enabling replays the pop from nothing. This is the bubble's own scale; IconShown reads
    // the icon's local scale, which stays as it was.
    GetTransform().localScale = {0, 0, 1};
    engine::tween::Scale(GetTransform(), 1, 0.4f).SetEase(engine::Ease::OutBack);
}

// Changes nothing in the bubble itself; the icon and amount are cleared in OnCollected.
void UIClaimGenerator::Claim() {
    if (BuildingComponent* owner = building.Get()) owner->TryCollect();
}

// The token's start is read from the icon before the icon is scaled to 0. Without a config or a
// produced item no token flies, but the bubble is still reset.
void UIClaimGenerator::OnCollected(double value) {
    const GeneratorConfig* generatorConfig = config.Get();
    if (const ItemConfig* item = generatorConfig ? generatorConfig->producedItem.Get() : nullptr)
        ParticleToTarget::FlyCurrency(*item, value, 1, 0.75f, TokenStart());
    SetScale(icon.Get(), 0);
    SetScale(amountText ? &amountText->Owner() : nullptr, 0);
    if (UIOverlayManager* overlay = GM::Instance() ? GM::Instance()->UIOverlay() : nullptr)
        overlay->PlayClaimTweens(IconPosition(), value);
    // Stored amounts of 0 or more differ from -1 by more than the tolerance in Update, so the next
    // pass rewrites the text even if the amount is 0.
    shownAmount_ = -1;
}

void UIClaimGenerator::Update() {
    // Without a display the bubble has nothing to show: it leaves the engine's update pass for good.
    if (!engine::Application::HasDisplay()) return BuildingOverlay::Update();
    const BuildingComponent* owner = building.Get();
    GeneratorComponent* production = generator.Get();
    if (!owner || !owner->IsBuild() || !production) return;
    ringProgress_ = production->ProductionTime() <= kFullRingCycleSeconds ? 1.f : production->Progress();
    if (ring_) ring_->progress = ringProgress_;
    const double stored = production->ProducedAmount();
    // Compares with the amount last shown, not with the last frame's, so slow growth adds up:
    // after 5 is shown, 5.006 is skipped and 5.012 is written.
    if (std::abs(stored - shownAmount_) <= 0.01) return;
    shownAmount_ = stored;
    if (amountText) amountText->text = NumberUtils::Format(stored);
    // After a collect the text may already read 0 while both parts are hidden; they grow in only
    // once something is stored.
    if (!IconShown() && stored > 0) {
        ScaleTo(icon.Get(), 1, 0.5f);
        ScaleTo(amountText ? &amountText->Owner() : nullptr, 1, 0.5f);
        if (icon) {
            // Must come after ScaleTo, which kills the icon's tweens. The delay of 2 seconds
            // leaves the half-second grow-in time to finish first.
            engine::tween::PunchScale(icon->GetTransform(), {0.1f, 0.1f, 0}, 1, 4, 1)
                .SetEase(engine::Ease::InOutBack)
                .SetDelay(2)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

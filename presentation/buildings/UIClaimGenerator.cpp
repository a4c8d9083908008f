#include "presentation/buildings/UIClaimGenerator.h"

#include <cmath>

#include "core/NumberUtils.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/BuildingPalette.h"
#include "presentation/buildings/OverlayParts.h"
#include "presentation/buildings/ProgressRing.h"
#include "presentation/buildings/UIClaimCoinBounceTween.h"
#include "presentation/buildings/UIClaimValueTextTween.h"
#include "presentation/effects/ParticleToTarget.h"

namespace {

constexpr engine::Vec2 kBubbleSize{150, 172};
// Above the roof of a building of the usual size.
constexpr engine::Vec3 kAboveTheRoof{0, 1.75f, 0};
constexpr float kHidden = 0.01f;
constexpr engine::Vec2 kIconCenter{0, 24};

UIClaimCoinBounceTween& MakeCoinBounce(engine::SceneObject& bubble) {
    engine::SceneObject& coin =
        overlay_parts::Picture(bubble, "Claim Coin", "buildings/claim_coin", kIconCenter, {72, 72}).Owner();
    auto& bounce = coin.AddComponent<UIClaimCoinBounceTween>();
    bounce.xOffsetUp = 70;
    bounce.xOffsetDown = 25;
    bounce.height = 110;
    bounce.heightOffset = 25;
    bounce.durationUp = 0.3f;
    bounce.durationDown = 0.3f;
    bounce.durationScaleDown = 0.2f;
    bounce.easeUp = engine::Ease::OutQuad;
    bounce.easeDown = engine::Ease::InQuad;
    bounce.easeScaleDown = engine::Ease::InBack;
    coin.SetActive(false);
    return bounce;
}

UIClaimValueTextTween& MakeValueText(engine::SceneObject& bubble) {
    engine::Text& label =
        overlay_parts::Label(bubble, "Claim Value", kIconCenter, {260, 52}, 40, building_palette::kWhite);
    label.richText = false;
    engine::SceneObject& object = label.Owner();
    object.AddComponent<engine::CanvasGroup>();
    auto& rise = object.AddComponent<UIClaimValueTextTween>();
    rise.text = &label;
    rise.offset = {0, 70};
    object.SetActive(false);
    return rise;
}

void ScaleTo(engine::SceneObject* object, float scale, float seconds) {
    if (!object) return;
    engine::tween::KillTweensOf(object->GetTransform());
    engine::tween::Scale(object->GetTransform(), scale, seconds).SetEase(engine::Ease::OutBack);
}

void SetScale(engine::SceneObject* object, float scale) {
    if (!object) return;
    engine::tween::KillTweensOf(object->GetTransform());
    object->GetTransform().localScale = {scale, scale, 1};
}

}  // namespace

UIClaimGenerator* UIClaimGenerator::Create(BuildingComponent& owner) {
    engine::SceneObject* parent = BuildingOverlay::Parent(Layer::ClaimBubbles);
    if (!parent) return nullptr;
    engine::SceneObject& root = parent->CreateChild("Claim " + owner.Owner().Name());
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kBubbleSize;
    rect.pivot = {0.5f, 0};
    auto& bubble = root.AddComponent<engine::Image>();
    bubble.sprite = "overlays/claim_bubble";
    auto& claim = root.AddComponent<UIClaimGenerator>();
    claim.building = &owner;
    claim.worldOffset = kAboveTheRoof;
    claim.click_ = root.AddComponent<engine::Button>().onClick.Add([&claim] { claim.Claim(); });

    auto& ring = overlay_parts::Child(root, "Ring", {0, 14}, {128, 128}).AddComponent<ProgressRing>();
    ring.color = building_palette::kGold;
    ring.trackColor = building_palette::kTrack;
    claim.ring_ = &ring;
    claim.icon = &overlay_parts::Picture(root, "Icon", "buildings/claim_coin", {0, 24}, {72, 72}).Owner();
    claim.amountText = &overlay_parts::Label(root, "Amount", {0, -16}, {140, 36}, 28, building_palette::kInk);
    claim.amountText->richText = false;
    // Nothing made yet: the coin and its amount grow in with the first stored production.
    SetScale(claim.icon.Get(), 0);
    SetScale(&claim.amountText->Owner(), 0);
    claim.coinBounce = &MakeCoinBounce(root);
    claim.valueText = &MakeValueText(root);
    root.SetActive(false);
    return &claim;
}

void UIClaimGenerator::Init(GeneratorConfig& generatorConfig, GeneratorComponent& production,
                            BuildingComponent& owner) {
    config = &generatorConfig;
    generator = &production;
    building = &owner;
    Place();
}

bool UIClaimGenerator::IconShown() const {
    return icon && icon->GetTransform().localScale.x >= kHidden;
}

void UIClaimGenerator::OnEnable() {
    Place();
    GetTransform().localScale = {0, 0, 1};
    engine::tween::Scale(GetTransform(), 1, 0.4f).SetEase(engine::Ease::OutBack);
}

void UIClaimGenerator::Claim() {
    if (BuildingComponent* owner = building.Get()) owner->TryCollect();
}

void UIClaimGenerator::OnCollected(double value) {
    const GeneratorConfig* generatorConfig = config.Get();
    ParticleToTarget::PlayCurrency(generatorConfig ? generatorConfig->producedItem.Get() : nullptr, value, 1,
                                   0.75f);
    SetScale(icon.Get(), 0);
    SetScale(amountText ? &amountText->Owner() : nullptr, 0);
    if (coinBounce) coinBounce->Play(kIconCenter, nullptr);
    if (valueText) valueText->Play(kIconCenter, value, nullptr);
    shownAmount_ = -1;
}

void UIClaimGenerator::Update() {
    const BuildingComponent* owner = building.Get();
    GeneratorComponent* production = generator.Get();
    if (!owner || !owner->IsBuild() || !production) return;
    ringProgress_ = production->ProductionTime() <= kFullRingCycleSeconds ? 1.f : production->Progress();
    if (ring_) ring_->progress = ringProgress_;
    const double stored = production->ProducedAmount();
    if (std::abs(stored - shownAmount_) <= 0.01) return;
    shownAmount_ = stored;
    if (amountText) amountText->text = NumberUtils::Format(stored);
    if (!IconShown() && stored > 0) {
        ScaleTo(icon.Get(), 1, 0.5f);
        ScaleTo(amountText ? &amountText->Owner() : nullptr, 1, 0.5f);
        if (icon) {
            engine::tween::PunchScale(icon->GetTransform(), {0.1f, 0.1f, 0}, 1, 4, 1)
                .SetEase(engine::Ease::InOutBack)
                .SetDelay(2)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

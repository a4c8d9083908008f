/*
 * Sends reward tokens across the screen to a counter. FlyCurrency picks the counter of the
 * currency, while Play takes any target and adds the amount to the inventory first; both end in
 * Launch. Launch creates one child object per token, which shows itself, flies to the target and
 * reports to a Flight shared by the whole run. The last arrival there runs onComplete. The static
 * entries find the enabled instance through current.
 */
#include "presentation/effects/ParticleToTarget.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/App.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/items/CurrencyTokens.h"
#include "core/items/ItemConfig.h"
#include "engine/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/effects/EffectRandom.h"
#include "presentation/effects/RewardTweenComponent.h"
#include "presentation/ui/Accessibility.h"

namespace {

ParticleToTarget* current = nullptr;

// Size of a token at scale 1, in canvas units.
constexpr float kTokenSize = 72;

// A screen point as an offset from the middle of the node, in its canvas units (y up).
engine::Vec2 ToLocal(const engine::SceneObject& node, engine::Vec2 screenPoint) {
    // For a node at x 100, 400 wide, with 2 pixels per unit, screen x 500 becomes (500 - 100 -
    // 200) / 2 = 100 units right of the middle. The y terms are swapped because screen y grows
    // downwards.
    const engine::ScreenPlacement placement = engine::RectTransform::PlacementOf(node);
    const engine::Rect& rect = placement.rect;
    return {(screenPoint.x - rect.x - rect.width / 2) / placement.pixelsPerUnit,
            (rect.y + rect.height / 2 - screenPoint.y) / placement.pixelsPerUnit};
}

engine::Vec2 CentreOf(const engine::SceneObject& node) {
    const engine::Rect rect = engine::RectTransform::PlacementOf(node).rect;
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// A random point of the disc of that radius.
engine::Vec2 Scatter(int maxRadius) {
    const double angle = effect_random::Uniform01() * 2 * 3.14159265358979;
    // Both arguments are ints, so Range returns a whole number from 1 to maxRadius. The root is
    // below 1, which keeps the point within that radius.
    const double distance = std::sqrt(effect_random::Uniform01()) * effect_random::Range(1, maxRadius);
    return {static_cast<float>(std::cos(angle) * distance), static_cast<float>(std::sin(angle) * distance)};
}

}  // namespace

// One run of the effect: its tokens count their arrivals here.
struct ParticleToTarget::Flight {
    int count = 0;
    int finishCounter = 0;
    engine::Ref<engine::SceneObject> target;
    std::function<void()> onComplete;

    void Arrived() {
        ++finishCounter;
        // An arrival counts even with no target left to pulse, otherwise onComplete would never
        // run.
        if (target) {
            // Tokens can land less than half a second apart. Finishing the running punch first
            // makes each new one start from the resting scale instead of adding to it.
            engine::tween::KillTweensOf(target->GetTransform(), true);
            engine::tween::PunchScale(target->GetTransform(), {0.1f, 0.1f, 0.1f}, 0.5f);
        }
        if (App::Audio) App::Audio->Play("currencyAddedToTopbar");
        if (finishCounter == count && onComplete) onComplete();
    }
};

ParticleToTarget* ParticleToTarget::Current() {
    return current;
}

void ParticleToTarget::Fly(const ItemConfig& item, double amount, int tokens, float scale,
                           std::optional<engine::Vec2> fromScreenPoint, std::function<void()> onComplete) {
    FlyCurrency(item, amount, tokens, scale, fromScreenPoint, std::move(onComplete));
}

void ParticleToTarget::OnEnable() {
    current = this;
    CurrencyTokens::Install(*this);
}

void ParticleToTarget::OnDisable() {
    // Another instance may have been enabled since and taken over; it has to stay registered.
    if (current == this) current = nullptr;
    CurrencyTokens::Remove(*this);
}

int ParticleToTarget::FlyingTokens() const {
    int flying = 0;
    for (const auto& child : Owner().Children())
        flying += child->GetComponent<RewardTweenComponent>() ? 1 : 0;
    return flying;
}

void ParticleToTarget::PlayCurrency(const ItemConfig* item, double amount, int tokens, float scale,
                                    std::optional<engine::Vec2> fromScreenPoint,
                                    std::function<void()> onComplete) {
    CurrencyTokens::Credit(item, amount, tokens, scale, fromScreenPoint, std::move(onComplete));
}

void ParticleToTarget::FlyCurrency(const ItemConfig& item, double amount, int tokens, float scale,
                                   std::optional<engine::Vec2> fromScreenPoint,
                                   std::function<void()> onComplete) {
    ParticleToTarget* effect = engine::Application::HasDisplay() ? Current() : nullptr;
    engine::SceneObject* target = nullptr;
    if (effect) {
        const GM* hub = GM::Instance();
        // Compared by address, so the item must be the hub's own config object. Anything else goes
        // to the hard currency counter, as does every item while there is no hub.
        const bool soft = hub && hub->SoftCurrencyConfig() == &item;
        target = (soft ? effect->softCurrencyTarget : effect->hardCurrencyTarget).Get();
    }
    // Without an effect the target is null too, so past this check effect can be used directly.
    if (!target) {
        if (onComplete) onComplete();
        return;
    }
    if (tokens > 4 && App::Audio) App::Audio->Play("rewardTweenerShow");
    effect->Launch(tokens, *target, item, amount, scale, fromScreenPoint, std::move(onComplete));
}

void ParticleToTarget::Play(int tokens, engine::SceneObject& target, const ItemConfig* item, double amount,
                            std::function<void()> onComplete) {
    // When this returns false, neither tokens nor onComplete follow. The dereference of item below
    // relies on null being refused here.
    if (!CurrencyTokens::AddToInventory(item, amount)) return;
    if (ParticleToTarget* effect = Current()) {
        effect->Launch(tokens, target, *item, amount, 1, {}, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void ParticleToTarget::Launch(int tokens, engine::SceneObject& target, const ItemConfig& item, double amount,
                              float scale, std::optional<engine::Vec2> fromScreenPoint,
                              std::function<void()> onComplete) {
    // Shared because the tokens finish at different times: each callback holds a share, which
    // keeps the count alive after Launch has returned.
    auto flight = std::make_shared<Flight>();
    flight->count = std::max(1, tokens);
    flight->target = &target;
    flight->onComplete = std::move(onComplete);
    // Below one whole unit, or with reduced motion chosen, nothing flies; the caller still hears that the
    // effect is over.
    if (std::abs(amount) < 1 || accessibility::ReducedMotion()) {
        if (flight->onComplete) flight->onComplete();
        return;
    }
    // Too small an amount drops to a single token, not to one per unit: 5 tokens for an amount of
    // 3 become 1, while for 5 they stay 5. A negative amount of at least one unit also flies one
    // token.
    if (amount < flight->count) flight->count = 1;

    const engine::Vec2 start = fromScreenPoint ? ToLocal(Owner(), *fromScreenPoint) : engine::Vec2{};
    // In canvas units: a tight cluster around a given point, a wide one around the middle of this
    // node.
    const int spread = fromScreenPoint ? 49 : 299;
    for (int index = 0; index < flight->count; ++index) {
        auto& token = Owner().CreateChild("Token");
        // Kept inactive until its parts are in place, then activated before PlayShow starts its
        // animation.
        token.SetActive(false);
        auto& rect = token.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {kTokenSize, kTokenSize};
        rect.SetAnchoredPosition(start + Scatter(spread));
        auto& image = token.AddComponent<engine::Image>();
        // Keeps the flying tokens from taking touches meant for the interface beneath them.
        image.raycastTarget = false;
        auto& component = token.AddComponent<RewardTweenComponent>();
        component.icon = &image;
        token.SetActive(true);
        component.PlayShow(index, scale, item, [this, flight](RewardTweenComponent& shown) {
            // Worked out once the token has been shown, not at launch, so a counter that moved
            // meanwhile is still met. With the target gone the token heads for the middle of this
            // node and still arrives.
            const engine::Vec2 goal =
                flight->target ? ToLocal(Owner(), CentreOf(*flight->target)) : engine::Vec2{};
            shown.PlayHide(goal, [flight] { flight->Arrived(); });
        });
    }
}

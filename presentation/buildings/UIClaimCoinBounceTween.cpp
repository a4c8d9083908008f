/*
 * Pops a coin out from a point, lets it fall part of the way back, shrinks it to nothing, then
 * hides it and calls back. Create builds the coin inactive with its distances and times filled in.
 * Play can be run again on the same object, because it resets position and scale before it starts.
 * The side, height and drift are drawn anew on each run, so repeated coins take different arcs.
 */
#include "presentation/buildings/UIClaimCoinBounceTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/buildings/OverlayParts.h"
#include "presentation/effects/EffectRandom.h"
#include "presentation/ui/Accessibility.h"

namespace {

// A uniform offset in -range … range; none for a range of 0.
float Spread(float range) {
    return range > 0 ? static_cast<float>(
                           effect_random::Range(static_cast<double>(-range), static_cast<double>(range)))
                     : 0;
}

}  // namespace

UIClaimCoinBounceTween* UIClaimCoinBounceTween::Create(engine::SceneObject& parent) {
    engine::Image& picture =
        overlay_parts::Picture(parent, "Claim Coin", "buildings/claim_coin", {}, {72, 72});
    engine::SceneObject& coin = picture.Owner();
    auto* rect = coin.GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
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
    return &bounce;
}

void UIClaimCoinBounceTween::Play(engine::Vec2 position, std::function<void()> onEnd) {
    engine::Transform& transform = Transform();
    // Stops moves still running on this transform; otherwise they would pull against the position
    // and scale set below.
    engine::tween::KillTweensOf(transform);
    GameObject().SetActive(true);
    transform.localPosition = {position.x, position.y, 0};
    transform.localScale = {1, 1, 1};

    // Hides the coin before onEnd runs, so an onEnd that plays this coin again does not have it
    // hidden afterwards.
    auto finish = [this, onEnd = std::move(onEnd)] {
        GameObject().SetActive(false);
        if (onEnd) onEnd();
    };
    if (accessibility::ReducedMotion()) {
        // The coin shows where it popped up for as long as its bounce would take, without moving.
        engine::Sequence::Create()
            .AppendInterval(durationUp + durationDown + durationScaleDown)
            .AppendCallback(std::move(finish))
            .SetLink(transform.Owner());
        return;
    }

    // From {100, 200} with draws of 40 and 10, the top is {140, 320}: 100 + 40 across and 200 +
    // 110 + 10 up.
    const engine::Vec3 top{position.x + Spread(xOffsetUp), position.y + height + Spread(heightOffset), 0};
    // The fall drifts back toward where the coin started, by up to xOffsetDown and never past it.
    const float back = top.x > position.x ? -1.f : 1.f;
    // A top 40 to the right gives a reach of min(25, 40) = 25; a top only 10 away cuts it to 10.
    const float reach = std::min(xOffsetDown, std::abs(top.x - position.x));
    const float drift =
        reach > 0 ? static_cast<float>(effect_random::Range(0.0, static_cast<double>(reach))) : 0;
    // The fall draws its own height spread, so the coin may land up to twice heightOffset above or
    // below its start.
    const engine::Vec3 bottom{top.x + back * drift, top.y - (height + Spread(heightOffset)), 0};

    engine::Sequence::Create()
        .Append(engine::tween::LocalMove(transform, top, durationUp).SetEase(easeUp))
        .Append(engine::tween::LocalMove(transform, bottom, durationDown).SetEase(easeDown))
        .Append(engine::tween::Scale(transform, 0, durationScaleDown).SetEase(easeScaleDown))
        .AppendCallback(std::move(finish))
        .SetLink(transform.Owner());
}

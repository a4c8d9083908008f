/*
 * Plays the last moments of a treasure on a copy of its picture, so the original can be hidden or
 * destroyed meanwhile. A new root object stands at the picture's world position, with the copy
 * and, for a collected treasure, the stars as separate children. The tweens run side by side, and
 * a delayed call destroys the root after the time the chosen variant lasts.
 */
#include "presentation/minirewards/TreasureFarewell.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kCollectSeconds = 0.45f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kCollectedGrowth = 1.35f;
constexpr float kCollectedRise = 0.35f;
constexpr int kStars = 6;
constexpr float kStarSize = 0.26f;
constexpr float kStarReach = 0.8f;
// The stars burst in front of the picture they leave.
constexpr float kStarsInFront = 1;

engine::Sprite& CopyOf(const engine::Sprite& picture, engine::SceneObject& object) {
    auto& copy = object.AddComponent<engine::Sprite>();
    copy.image = picture.image;
    copy.size = picture.size;
    copy.pivot = picture.pivot;
    copy.tint = picture.tint;
    copy.sortOffset = picture.sortOffset;
    return copy;
}

// The lambdas hold a reference to the sprite, so the tween is linked to the sprite's object and
// ends with it.
void FadeOut(engine::Sprite& sprite, float delay, float seconds) {
    engine::tween::To([&sprite] { return sprite.tint.a; }, [&sprite](float alpha) { sprite.tint.a = alpha; },
                      0, seconds)
        .SetDelay(delay)
        .SetLink(sprite.Owner());
}

void BurstStars(engine::SceneObject& farewell, const engine::Sprite& picture) {
    // From the middle of the picture, which stands on its pivot.
    const engine::Vec3 middle{(0.5f - picture.pivot.x) * picture.size.x,
                              (picture.pivot.y - 0.5f) * picture.size.y, 0};
    for (int star = 0; star < kStars; ++star) {
        // The half step turns the ring so that no star flies straight along the x axis: six stars
        // leave at 30, 90, 150, 210, 270 and 330 degrees.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(star) + 0.5f) / kStars;
        engine::SceneObject& object = farewell.CreateChild("Star " + std::to_string(star));
        object.GetTransform().localPosition = middle;
        auto& sprite = object.AddComponent<engine::Sprite>();
        sprite.image = "overlays/star";
        sprite.size = {kStarSize, kStarSize};
        sprite.pivot = {0.5f, 0.5f};
        sprite.sortOffset = picture.sortOffset + kStarsInFront;
        const engine::Vec3 reach{std::cos(angle) * kStarReach, std::sin(angle) * kStarReach, 0};
        engine::tween::LocalMove(object.GetTransform(), middle + reach, kCollectSeconds)
            .SetEase(engine::Ease::OutCubic);
        // Each star shrinks to nothing over the same time as it flies, so none is left when the
        // root is destroyed.
        engine::tween::Scale(object.GetTransform(), 0, kCollectSeconds).SetEase(engine::Ease::InQuad);
    }
}

}  // namespace

void PlayTreasureFarewell(const engine::Sprite& picture, bool collected) {
    const engine::Transform& from = picture.GetTransform();
    engine::SceneObject& farewell = engine::SceneManager::CreateObject("Treasure Farewell");
    // The root has no parent, so its local position is the world position. The scale goes on the
    // picture's child instead, which keeps the picture's growth from stretching the stars.
    farewell.GetTransform().localPosition = from.WorldPosition();
    engine::SceneObject& object = farewell.CreateChild("Picture");
    object.GetTransform().localScale = from.LossyScale();
    engine::Sprite& copy = CopyOf(picture, object);
    engine::Transform& transform = object.GetTransform();
    float seconds = kShrinkSeconds;
    if (collected) {
        seconds = kCollectSeconds;
        engine::tween::Scale(transform, kCollectedGrowth, seconds * 0.4f).SetEase(engine::Ease::OutBack);
        engine::tween::LocalMove(transform, {0, kCollectedRise, 0}, seconds).SetEase(engine::Ease::OutCubic);
        // Of the 0.45 seconds, growing takes the first 0.18; the fade starts at 0.135 and lasts
        // 0.315, so it ends together with the rise.
        FadeOut(copy, seconds * 0.3f, seconds * 0.7f);
        BurstStars(farewell, picture);
    } else {
        engine::tween::Scale(transform, 0, seconds).SetEase(engine::Ease::InBack);
    }
    // The link drops this call if the root is destroyed earlier, for example with its scene; the
    // captured reference would otherwise dangle.
    engine::tween::DelayedCall(seconds, [&farewell] { farewell.Destroy(); }).SetLink(farewell);
}

/*
 * Draws a short burst from a single age instead of keeping a state for each spark. Play creates a
 * child stretched over the element, Update advances the age and destroys that child at the end,
 * and Draw works out each spark's place, size and fade from the age.
 */
#include "presentation/ui/effects/UISparkBurst.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kStarSize = 46;
constexpr engine::Color kSpeck = engine::Color::FromRgb(0xfff3b0);

}  // namespace

UISparkBurst& UISparkBurst::Play(engine::SceneObject& over, int sparks, float reach) {
    static int bursts = 0;
    engine::SceneObject& object = over.CreateChild("Spark Burst");
    object.AddComponent<engine::RectTransform>().StretchToParent();
    auto& burst = object.AddComponent<UISparkBurst>();
    burst.sparks = sparks;
    burst.reach = reach;
    // The turn steps through seven values, 0.45 for the first burst up to 2.7, then 0, and
    // repeats.
    burst.turn = static_cast<float>(++bursts % 7) * 0.45f;
    return burst;
}

void UISparkBurst::Update() {
    // Unscaled time keeps the burst running when the game's time scale is zero.
    age_ += engine::Time::UnscaledDeltaTime();
    if (age_ >= kLifetime) Owner().Destroy();
}

void UISparkBurst::Draw(engine::Renderer& renderer) const {
    const engine::ScreenPlacement placement = engine::RectTransform::PlacementOf(Owner());
    const engine::Vec2 center = placement.rect.Center();
    const float unit = placement.pixelsPerUnit;
    const float t = age_ / kLifetime;
    const float out = engine::EaseValue(engine::Ease::OutCubic, t);
    for (int spark = 0; spark < sparks; ++spark) {
        const float angle = turn + kTau * static_cast<float>(spark) / static_cast<float>(sparks);
        // Even sparks stop at three quarters of the reach: with 120 units, stars fly 90 and specks
        // 120.
        const float distance = reach * unit * out * (0.75f + 0.25f * static_cast<float>(spark % 2));
        const engine::Vec2 at = center + engine::Vec2{std::cos(angle), std::sin(angle)} * distance;
        if (spark % 2 == 0) {
            const float size = kStarSize * unit * (1 - 0.7f * t);
            renderer.DrawImage("effects/star", {at.x - size / 2, at.y - size / 2, size, size},
                               {1, 1, 1, 1 - t * t}, 300 * t + angle * 57.3f);
        } else {
            engine::Color speck = kSpeck;
            speck.a = 1 - t;
            renderer.FillCircle(at, 8 * unit * (1 - t) + 1, speck);
        }
    }
}

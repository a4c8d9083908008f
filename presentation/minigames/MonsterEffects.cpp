/*
 * Draws two short bursts that need no stored particles. Update only adds up the age and destroys
 * the object at the end of its life; Draw works out each piece's place, size and fade from that
 * age, its index and the object's world position. Positions and sizes are computed in world units
 * and turned into pixels by the main camera's view, and without a view nothing is drawn.
 */
#include "presentation/minigames/MonsterEffects.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "presentation/island/WorldView.h"

namespace {

constexpr float kTau = 6.2831853f;
constexpr int kSparks = 9;
constexpr int kPuffs = 8;
constexpr engine::Color kSpeck = engine::Color::FromRgb(0xfff3b0);

engine::Rect Around(engine::Vec2 center, float size) {
    return {center.x - size / 2, center.y - size / 2, size, size};
}

engine::Vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void MonsterHitSparks::Update() {
    age_ += engine::Time::DeltaTime();
    if (age_ >= kLifetime) Owner().Destroy();
}

void MonsterHitSparks::Draw(engine::Renderer& renderer) const {
    const auto view = WorldView::OfMainCamera();
    if (!view) return;
    const float t = age_ / kLifetime;
    const float out = engine::EaseValue(engine::Ease::OutCubic, t);
    const engine::Vec2 center = GetTransform().WorldPosition().XY();
    for (int spark = 0; spark < kSparks; ++spark) {
        const float angle = turn + kTau * static_cast<float>(spark) / kSparks;
        // The index gives three reaches, 0.35, 0.6 and 0.85 world units at full spread, so the
        // burst does not look like one even ring.
        const float reach = (0.35f + 0.25f * static_cast<float>(spark % 3)) * out;
        // The sparks fly out and drop a little as they go.
        const engine::Vec2 at = center + Direction(angle) * reach + engine::Vec2{0, -0.3f * t * t};
        // Sparks 0, 3 and 6 are stars and have the shortest reach; the other six are specks.
        if (spark % 3 == 0) {
            // Shrinks from 0.27 world units to 0.05. The rotation below is in degrees, hence the
            // factor 57.3 on the angle in radians.
            const float size = view->Pixels(0.22f * (1 - t) + 0.05f);
            renderer.DrawImage("effects/star", Around(view->ToScreen(at), size), {1, 1, 1, 1 - t * t},
                               360 * t + angle * 57.3f);
        } else {
            engine::Color speck = kSpeck;
            speck.a = 1 - t;
            // The 1 is added in pixels, after the conversion, so a speck keeps some radius while
            // its world size shrinks to nothing.
            renderer.FillCircle(view->ToScreen(at), view->Pixels(0.05f * (1 - t)) + 1, speck);
        }
    }
}

void MonsterDeathPuff::Update() {
    age_ += engine::Time::DeltaTime();
    if (age_ >= kLifetime) Owner().Destroy();
}

void MonsterDeathPuff::Draw(engine::Renderer& renderer) const {
    const auto view = WorldView::OfMainCamera();
    if (!view) return;
    const float t = age_ / kLifetime;
    // The growth is done at t = 0.625, about 0.56 of the 0.9 seconds, and fmin holds it there.
    // OutBack goes a little past full size before settling.
    const float swell = engine::EaseValue(engine::Ease::OutBack, std::fmin(t * 1.6f, 1.f));
    // Opaque up to t = 0.6, then falling evenly to 0; at t = 0.8 it is 0.5.
    const float fade = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
    const engine::Vec2 center = GetTransform().WorldPosition().XY();
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float angle = kTau * static_cast<float>(puff) / kPuffs;
        const engine::Vec2 at = center + Direction(angle) * (size * 0.3f * swell) + engine::Vec2{0, 0.4f * t};
        const float width = view->Pixels(size * 0.42f * swell);
        renderer.DrawImage("effects/puff", Around(view->ToScreen(at), width), {1, 1, 1, fade}, angle * 20);
    }
    renderer.DrawImage("effects/puff", Around(view->ToScreen(center), view->Pixels(size * 0.6f * swell)),
                       {1, 1, 1, fade});
    for (int star = 0; star < 5; ++star) {
        // The stars circle by 2 radians over the whole life while moving outwards, to 1.32 world
        // units at the default size.
        const float angle = kTau * static_cast<float>(star) / 5 + t * 2;
        const engine::Vec2 at = center + Direction(angle) * (size * 0.55f * t);
        renderer.DrawImage("effects/star", Around(view->ToScreen(at), view->Pixels(0.3f)), {1, 1, 1, fade},
                           t * 540);
    }
}

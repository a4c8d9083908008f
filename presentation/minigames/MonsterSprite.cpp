/*
 * Shows the monster and its reactions to the fight's events. Subscriptions last only while the
 * sprite is enabled; a hit stores its time and count, and Draw derives the wince from the time
 * passed since. Sparks and smoke are separate objects that draw and remove themselves.
 */
#include "presentation/minigames/MonsterSprite.h"

#include <cmath>

#include "core/Events.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "presentation/island/WorldView.h"
#include "presentation/minigames/MonsterEffects.h"

namespace {

// The art's body spans this share of its picture's width.
constexpr float kBodyShare = 0.8f;

}  // namespace

void MonsterSprite::OnEnable() {
    // The amount is ignored: each change counts as one hit.
    hit_ = Events::OnMiniGameAmountChanged.Add([this](double) { OnHit(); });
    killed_ = Events::OnMonsterKilled.Add([this] { OnKilled(); });
}

void MonsterSprite::OnDisable() {
    hit_ = {};
    killed_ = {};
}

void MonsterSprite::OnHit() {
    hitAt_ = engine::Time::GameTime();
    ++hits_;
    if (!anchor) return;
    // A child of the anchor, not of the sprite, so switching the sprite off does not cut the burst
    // short.
    engine::SceneObject& sparks = anchor->CreateChild("Hit Sparks");
    sparks.GetTransform().SetWorldPosition(anchor->GetTransform().WorldPosition() +
                                           engine::Vec3{0, radius * 0.3f, 0});
    // Each hit turns the burst 0.7 radians further: 0.7 for the first, 1.4 for the second.
    sparks.AddComponent<MonsterHitSparks>().turn = static_cast<float>(hits_) * 0.7f;
}

void MonsterSprite::OnKilled() {
    if (!anchor) return;
    engine::SceneObject& puff = anchor->CreateChild("Death Puff");
    puff.GetTransform().SetWorldPosition(anchor->GetTransform().WorldPosition());
    // Scales the cloud with the monster: a radius of 0.7 gives 2.38.
    puff.AddComponent<MonsterDeathPuff>().size = radius * 3.4f;
}

void MonsterSprite::Draw(engine::Renderer& renderer) const {
    const auto view = WorldView::OfMainCamera();
    if (!view || !anchor) return;
    const engine::Vec2 center = view->ToScreen(anchor->GetTransform().WorldPosition().XY());
    const float sinceHit = static_cast<float>(engine::Time::GameTime() - hitAt_);
    const bool wincing = sinceHit < kWinceSeconds;
    // A hit squashes it flat and wide; it springs back as the wince ends.
    const float squash = wincing ? 0.18f * (1 - sinceHit / kWinceSeconds) : 0;
    // The picture must be wider than the body: a radius of 0.7 needs 1.4 / 0.8 = 1.75 world units.
    const float size = view->Pixels(radius * 2 / kBodyShare);
    const engine::Vec2 box{size * (1 + squash), size * (1 - squash)};
    // The edge at center.y + size / 2 stays fixed, so a squash moves only the opposite one. For
    // size 100 at the moment of a hit the box is 118 by 82, from 32 before the centre to 50 past
    // it.
    renderer.DrawImage(wincing ? "minigames/monster_hurt" : "minigames/monster",
                       {center.x - box.x / 2, center.y + size / 2 - box.y, box.x, box.y});
}

void TapRing::Update() {
    age_ += engine::Time::DeltaTime();
    if (age_ >= kLifetime) Owner().Destroy();
}

void TapRing::Draw(engine::Renderer& renderer) const {
    const auto view = WorldView::OfMainCamera();
    if (!view) return;
    const float progress = age_ / kLifetime;
    const engine::Vec2 center = view->ToScreen(GetTransform().WorldPosition().XY());
    const float radius = view->Pixels(0.15f + 0.45f * progress);
    const auto ring = engine::Color{1, 0.95f, 0.6f, 1 - progress};
    const int corners = 24;
    engine::Vec2 previous = center + engine::Vec2{radius, 0};
    // Twenty-four chords of 15 degrees; the last ends at the full turn, where the first began, and
    // closes the ring.
    for (int i = 1; i <= corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / corners;
        const engine::Vec2 next = center + engine::Vec2{radius * std::cos(angle), radius * std::sin(angle)};
        renderer.DrawLine(previous, next, 4, ring);
        previous = next;
    }
}

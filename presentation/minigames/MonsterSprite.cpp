#include "presentation/minigames/MonsterSprite.h"

#include <array>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "presentation/island/WorldView.h"

namespace {

constexpr engine::Color kBody = engine::Color::FromRgb(0x7b3fa0);
constexpr engine::Color kHorn = engine::Color::FromRgb(0xf2e8c9);
constexpr engine::Color kEyeWhite = engine::Color::FromRgb(0xffffff);
constexpr engine::Color kPupil = engine::Color::FromRgb(0x1d1030);

}  // namespace

void MonsterSprite::Draw(engine::Renderer& renderer) const {
    const auto view = WorldView::OfMainCamera();
    if (!view || !anchor) return;
    const engine::Vec2 center = anchor->GetTransform().WorldPosition().XY();
    const float r = radius;
    for (const float side : {-1.f, 1.f}) {
        const std::array<engine::Vec2, 3> horn{engine::Vec2{side * r * 0.35f, r * 0.7f},
                                               engine::Vec2{side * r * 0.75f, r * 1.35f},
                                               engine::Vec2{side * r * 0.7f, r * 0.45f}};
        renderer.FillPolygon(view->ToScreen(center, horn), kHorn);
    }
    renderer.FillCircle(view->ToScreen(center), view->Pixels(r), kBody);
    for (const float side : {-1.f, 1.f}) {
        const engine::Vec2 eye = center + engine::Vec2{side * r * 0.35f, r * 0.2f};
        renderer.FillCircle(view->ToScreen(eye), view->Pixels(r * 0.22f), kEyeWhite);
        renderer.FillCircle(view->ToScreen(eye), view->Pixels(r * 0.1f), kPupil);
    }
    const engine::Vec2 mouthLeft = view->ToScreen(center + engine::Vec2{-r * 0.45f, -r * 0.35f});
    const engine::Vec2 mouthRight = view->ToScreen(center + engine::Vec2{r * 0.45f, -r * 0.35f});
    renderer.DrawLine(mouthLeft, mouthRight, view->Pixels(r * 0.08f), kPupil);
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
    for (int i = 1; i <= corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / corners;
        const engine::Vec2 next = center + engine::Vec2{radius * std::cos(angle), radius * std::sin(angle)};
        renderer.DrawLine(previous, next, 4, ring);
        previous = next;
    }
}

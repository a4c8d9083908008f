#include "presentation/minigames/CocoSliceView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "activities/minigames/CocoSliceComponent.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/tween/Ease.h"
#include "presentation/minigames/MiniGamePalette.h"

namespace {

constexpr engine::Color kSky = engine::Color::FromRgb(0x1f6f5c);
constexpr engine::Color kJungle = engine::Color::FromRgb(0x14503f);
constexpr engine::Color kShell = engine::Color::FromRgb(0x7a4a26);
constexpr engine::Color kShellDark = engine::Color::FromRgb(0x4b2a12);
constexpr engine::Color kFlesh = engine::Color::FromRgb(0xfdf6e3);
constexpr engine::Color kBlade = engine::Color::FromRgb(0xe8fbff);
constexpr float kPopupGrowSeconds = 0.5f;
constexpr float kComboGrowSeconds = 0.2f;

engine::Vec2 Rotated(engine::Vec2 v, float degrees) {
    const auto radians = static_cast<float>(degrees * std::numbers::pi / 180);
    return {v.x * std::cos(radians) - v.y * std::sin(radians),
            v.x * std::sin(radians) + v.y * std::cos(radians)};
}

float Grown(double since, float seconds) {
    return engine::EaseValue(engine::Ease::OutBack,
                             std::clamp(static_cast<float>(since) / seconds, 0.f, 1.f));
}

void DrawCoconut(engine::Renderer& renderer, const CocoSliceComponent& game, const Coconut& coconut,
                 double now) {
    const engine::Vec2 center = game.ToScreen(coconut.PositionAt(now));
    const float radius = coconut.radius * game.PixelsPerUnit();
    renderer.FillCircle(center, radius, kShell);
    const float turn = coconut.spin * static_cast<float>(now - coconut.launchTime);
    for (int eye = 0; eye < 3; ++eye) {
        const engine::Vec2 offset = Rotated({0, radius * 0.45f}, turn + static_cast<float>(eye) * 120);
        renderer.FillCircle(center + engine::Vec2{offset.x, -offset.y}, radius * 0.14f, kShellDark);
    }
}

void DrawHalf(engine::Renderer& renderer, const CocoSliceComponent& game,
              const CocoSliceComponent::Half& half, double now) {
    const engine::Vec2 center = game.ToScreen(half.flight.PositionAt(now));
    const float radius = half.flight.radius * game.PixelsPerUnit();
    // A half disc on the side of the cut it belongs to, its flat edge along the cut.
    const float facing = half.cutAngle + (half.side > 0 ? -90.f : 90.f);
    std::vector<engine::Vec2> outline;
    for (int step = 0; step <= 12; ++step) {
        const float angle = facing - 90 + 180 * static_cast<float>(step) / 12;
        const engine::Vec2 point = Rotated({radius, 0}, angle);
        outline.push_back(center + engine::Vec2{point.x, -point.y});
    }
    renderer.FillPolygon(outline, kShell);
    std::vector<engine::Vec2> flesh;
    for (const engine::Vec2& point : outline) flesh.push_back(center + (point - center) * 0.8f);
    renderer.FillPolygon(flesh, kFlesh);
}

void DrawTrail(engine::Renderer& renderer, const CocoSliceComponent& game, double now) {
    const auto& trail = game.Trail();
    for (size_t i = 1; i < trail.size(); ++i) {
        const float freshness =
            1 - std::clamp(static_cast<float>((now - trail[i].second) / CocoSliceComponent::kTrailSeconds),
                           0.f, 1.f);
        engine::Color color = kBlade;
        color.a = freshness;
        renderer.DrawLine(game.ToScreen(trail[i - 1].first), game.ToScreen(trail[i].first),
                          4 + 14 * freshness, color);
    }
}

}  // namespace

void CocoSliceView::Draw(engine::Renderer& renderer) const {
    const auto* game = GetComponent<CocoSliceComponent>();
    if (!game) return;
    const double now = engine::Time::GameTime();
    const engine::Vec2 screen = renderer.ScreenSize();
    const float unit = game->PixelsPerUnit();
    renderer.FillRect({0, 0, screen.x, screen.y}, kSky);
    renderer.FillRect({0, screen.y * 0.7f, screen.x, screen.y * 0.3f}, kJungle);

    for (const auto& half : game->Halves()) DrawHalf(renderer, *game, half, now);
    for (const Coconut& coconut : game->Coconuts()) DrawCoconut(renderer, *game, coconut, now);
    DrawTrail(renderer, *game, now);

    for (const auto& popup : game->Popups()) {
        const float size =
            minigame_palette::kHeadingSize * unit * Grown(now - popup.shownAt, kPopupGrowSeconds);
        const engine::Vec2 at = game->ToScreen(popup.position + engine::Vec2{0, 90});
        renderer.DrawText("+" + std::to_string(popup.points), at, size, minigame_palette::kCoin,
                          engine::TextAlign::Center);
    }
    if (game->ComboShown()) {
        const float grown = Grown(now - game->ComboShownAt(), kComboGrowSeconds);
        const engine::Vec2 at = game->ToScreen(game->ComboPosition() + engine::Vec2{0, 200});
        renderer.DrawText("COMBO", at, minigame_palette::kCaptionSize * unit * grown,
                          minigame_palette::kWhite, engine::TextAlign::Center);
        renderer.DrawText("X" + std::to_string(game->Score().comboCounter),
                          at + engine::Vec2{0, minigame_palette::kCaptionSize * unit},
                          minigame_palette::kTitleSize * unit * grown, minigame_palette::kCoin,
                          engine::TextAlign::Center);
    }

    renderer.DrawText(std::to_string(game->Points()), game->ToScreen({80, 1860}),
                      minigame_palette::kTitleSize * unit, minigame_palette::kWhite);
    renderer.DrawText(game->TimerText(), game->ToScreen({540, 1860}), minigame_palette::kTitleSize * unit,
                      minigame_palette::kWhite, engine::TextAlign::Center);
}

/*
 * Paints one frame of the coconut game from the controller's state and changes nothing in it.
 * Positions and sizes are in the game's own units, with y pointing up, and become pixels through
 * ToScreen and PixelsPerUnit. Movement, fading and growth are worked out from the current game
 * time and the start times the controller keeps, so the view holds no state of its own.
 */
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

constexpr engine::Color kSplash = engine::Color::FromRgb(0xf4fbff);
// The art's circle fills 52 of its 60 half-width units: drawn this much larger it is as big as the coconut.
constexpr float kArtOverhang = 60.f / 52.f;
constexpr float kSplashSeconds = 0.35f;
constexpr int kSplashDrops = 7;
constexpr engine::Color kBlade = engine::Color::FromRgb(0xe8fbff);
constexpr float kPopupGrowSeconds = 0.5f;
constexpr float kComboGrowSeconds = 0.2f;

// Turns counter-clockwise in the game's units: {1, 0} by 90 degrees becomes {0, 1}.
engine::Vec2 Rotated(engine::Vec2 v, float degrees) {
    const auto radians = static_cast<float>(degrees * std::numbers::pi / 180);
    return {v.x * std::cos(radians) - v.y * std::sin(radians),
            v.x * std::sin(radians) + v.y * std::cos(radians)};
}

// Scale of a text that pops up: 0 at the start, a little over 1 on the way, then 1. The clamp
// holds it at 1 once the time is over.
float Grown(double since, float seconds) {
    return engine::EaseValue(engine::Ease::OutBack,
                             std::clamp(static_cast<float>(since) / seconds, 0.f, 1.f));
}

engine::Rect Square(engine::Vec2 center, float radius) {
    return {center.x - radius, center.y - radius, radius * 2, radius * 2};
}

void DrawCoconut(engine::Renderer& renderer, const CocoSliceComponent& game, const Coconut& coconut,
                 double now) {
    const engine::Vec2 center = game.ToScreen(coconut.PositionAt(now));
    const float radius = coconut.radius * game.PixelsPerUnit();
    const float turn = coconut.spin * static_cast<float>(now - coconut.launchTime);
    // The game's angles turn counter-clockwise; the screen's go clockwise.
    renderer.DrawImage("minigames/coconut", Square(center, radius * kArtOverhang), {}, -turn);
}

// The coconut water that bursts from a fresh cut: drops flying off to the half's side and fading.
void DrawSplash(engine::Renderer& renderer, const CocoSliceComponent& game,
                const CocoSliceComponent::Half& half, double now) {
    const float age = static_cast<float>(now - half.flight.launchTime);
    // The half's flight starts at the cut, so its launch time is also the age of the splash.
    if (age < 0 || age > kSplashSeconds) return;
    const float fade = 1 - age / kSplashSeconds;
    const engine::Vec2 cut = half.flight.PositionAt(half.flight.launchTime);
    // The two halves face opposite ways across the cut: at a cut angle of 0, one faces down (-90)
    // and the other up (90).
    const float facing = half.cutAngle + (half.side > 0 ? -90.f : 90.f);
    for (int drop = 0; drop < kSplashDrops; ++drop) {
        // Fans the drops over 100 degrees around the facing: the first at -50, the fourth at 0,
        // the seventh at 50.
        const float spread = -50 + 100 * static_cast<float>(drop) / (kSplashDrops - 1);
        // Three speeds keep the drops from forming an even arc: they end 160, 220 or 280 units
        // from the cut.
        const float reach = (160 + 60 * static_cast<float>(drop % 3)) * age / kSplashSeconds;
        const engine::Vec2 at = cut + Rotated({reach, 0}, facing + spread);
        engine::Color water = kSplash;
        water.a = fade;
        // Drops of 10, 8 or 6 units shrink as they fade; the 2 pixels added keep the last ones
        // from shrinking to nothing.
        renderer.FillCircle(game.ToScreen(at), (10 - drop % 3 * 2) * game.PixelsPerUnit() * fade + 2, water);
    }
}

void DrawHalf(engine::Renderer& renderer, const CocoSliceComponent& game,
              const CocoSliceComponent::Half& half, double now) {
    const engine::Vec2 center = game.ToScreen(half.flight.PositionAt(now));
    const float radius = half.flight.radius * game.PixelsPerUnit();
    // The art's round side points down (−90°); it turns to the side of the cut the half belongs to, and on
    // with the spin the cut gave it.
    const float facing = half.cutAngle + (half.side > 0 ? -90.f : 90.f);
    const float spin = half.flight.spin * static_cast<float>(now - half.flight.launchTime);
    // Adding 90 makes up for the art already facing down: a half facing -90 without spin is drawn
    // unturned. The sign flips because the screen turns clockwise.
    renderer.DrawImage("minigames/coconut_half", Square(center, radius * kArtOverhang), {},
                       -(facing + 90 + spin));
}

void DrawTrail(engine::Renderer& renderer, const CocoSliceComponent& game, double now) {
    const auto& trail = game.Trail();
    // Each segment joins a point to the one before it, so fewer than two points draw nothing. Its
    // later point sets the age: a new segment is 18 pixels wide, one halfway through its time 11.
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
    // The backdrop is drawn for the portrait screen and centred: a narrower window cuts off its sides.
    const float backdropWidth = std::max(screen.x, screen.y * 1080 / 1920);
    // A 900 by 1920 window gives a width of 1080 and a left edge at -90. On a window wider than
    // that shape the left edge is 0.
    renderer.DrawImage("minigames/coco_slice_scene",
                       {(screen.x - backdropWidth) / 2, 0, backdropWidth, screen.y});

    for (const auto& half : game->Halves()) DrawHalf(renderer, *game, half, now);
    // A second pass, so that no half covers another half's splash.
    for (const auto& half : game->Halves()) DrawSplash(renderer, *game, half, now);
    for (const Coconut& coconut : game->Coconuts()) DrawCoconut(renderer, *game, coconut, now);
    DrawTrail(renderer, *game, now);

    for (const auto& popup : game->Popups()) {
        const float size =
            minigame_palette::kHeadingSize * unit * Grown(now - popup.shownAt, kPopupGrowSeconds);
        // The offset is added before ToScreen, so it is in game units and lifts the text above the
        // cut.
        const engine::Vec2 at = game->ToScreen(popup.position + engine::Vec2{0, 90});
        renderer.DrawText("+" + std::to_string(popup.points), at, size, minigame_palette::kCoin,
                          engine::TextAlign::Center);
    }
    if (game->ComboShown()) {
        const float grown = Grown(now - game->ComboShownAt(), kComboGrowSeconds);
        const engine::Vec2 at = game->ToScreen(game->ComboPosition() + engine::Vec2{0, 200});
        renderer.DrawText("COMBO", at, minigame_palette::kCaptionSize * unit * grown,
                          minigame_palette::kWhite, engine::TextAlign::Center);
        // Here the offset is added after ToScreen, in pixels with y pointing down, so the count
        // lands under the word.
        renderer.DrawText("X" + std::to_string(game->Score().comboCounter),
                          at + engine::Vec2{0, minigame_palette::kCaptionSize * unit},
                          minigame_palette::kTitleSize * unit * grown, minigame_palette::kCoin,
                          engine::TextAlign::Center);
    }

    renderer.DrawText(std::to_string(game->Points()), game->ToScreen({80, 1860}),
                      minigame_palette::kTitleSize * unit, minigame_palette::kWhite);
    // 540 is the middle of the 1080 units across, and the text is centred on it.
    renderer.DrawText(game->TimerText(), game->ToScreen({540, 1860}), minigame_palette::kTitleSize * unit,
                      minigame_palette::kWhite, engine::TextAlign::Center);
}

/*
 * Draws three icons from plain shapes and registers each under its number with the inline icons.
 * The drawing functions measure everything as a fraction of the square's width, so the pictures
 * scale with it. Later shapes cover earlier ones, so the order of the calls is part of each
 * picture.
 */
#include "presentation/mainscreen/OpenerIconArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/ui/InlineIcons.h"
#include "presentation/ui/UiPalette.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Renderer;
using engine::Vec2;

// Takes only the alpha of the tint, so an icon keeps its own colours but fades with its
// surroundings: alpha 1 under a tint of alpha 0.5 gives 0.5.
Color Faded(Color color, Color tint) {
    return {color.r, color.g, color.b, color.a * tint.a};
}

void Ship(Renderer& renderer, Rect square, Color tint) {
    const float w = square.width;
    const float x = square.x;
    const float y = square.y;
    renderer.FillRect({x + w * 0.47f, y + w * 0.05f, w * 0.07f, w * 0.65f}, Faded(ui_palette::kInk, tint));
    renderer.FillPolygon(
        std::array<Vec2, 3>{Vec2{x + w * 0.57f, y + w * 0.08f}, Vec2{x + w * 0.92f, y + w * 0.58f},
                            Vec2{x + w * 0.57f, y + w * 0.58f}},
        Faded(ui_palette::kWhite, tint));
    renderer.FillPolygon(
        std::array<Vec2, 3>{Vec2{x + w * 0.43f, y + w * 0.2f}, Vec2{x + w * 0.43f, y + w * 0.58f},
                            Vec2{x + w * 0.14f, y + w * 0.58f}},
        Faded(ui_palette::kPanel, tint));
    // The hull comes last to cover the foot of the mast: at width 100 the mast reaches down to 70
    // and the hull starts at 66.
    renderer.FillPolygon(
        std::array<Vec2, 4>{Vec2{x, y + w * 0.66f}, Vec2{x + w, y + w * 0.66f},
                            Vec2{x + w * 0.8f, y + w * 0.92f}, Vec2{x + w * 0.2f, y + w * 0.92f}},
        Faded(ui_palette::kPanelEdge, tint));
}

void Gear(Renderer& renderer, Rect square, Color tint) {
    const Vec2 centre{square.x + square.width / 2, square.y + square.height / 2};
    const float radius = square.width / 2;
    constexpr int kTeeth = 8;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const float angle = static_cast<float>(tooth) * 2 * std::numbers::pi_v<float> / kTeeth;
        const Vec2 along{std::cos(angle), std::sin(angle)};
        // A quarter turn from the tooth's direction, used to give the tooth its width.
        const Vec2 across{-along.y, along.x};
        const float halfWidth = radius * 0.16f;
        renderer.FillPolygon(
            std::array<Vec2, 4>{centre + across * halfWidth, centre + along * radius + across * halfWidth,
                                centre + along * radius - across * halfWidth, centre - across * halfWidth},
            Faded(ui_palette::kWhite, tint));
    }
    // Covers the inner ends of the teeth. At width 100 the teeth reach 50 from the centre and the
    // disc 37, so 13 of each stays visible.
    renderer.FillCircle(centre, radius * 0.74f, Faded(ui_palette::kWhite, tint));
    // The hole is painted, not cut out, so it looks like one only on a background of this colour.
    renderer.FillCircle(centre, radius * 0.3f, Faded(ui_palette::kPanelHeader, tint));
}

void Chest(Renderer& renderer, Rect square, Color tint) {
    const float w = square.width;
    const float x = square.x;
    const float y = square.y;
    renderer.FillRoundedRect({x, y + w * 0.12f, w, w * 0.36f}, w * 0.16f, Faded(ui_palette::kCoinEdge, tint));
    renderer.FillRect({x, y + w * 0.42f, w, w * 0.46f}, Faded(ui_palette::kPanelEdge, tint));
    // Hides the seam where the body overlaps the lid.
    renderer.FillRect({x, y + w * 0.4f, w, w * 0.08f}, Faded(ui_palette::kInk, tint));
    renderer.FillRoundedRect({x + w * 0.4f, y + w * 0.34f, w * 0.2f, w * 0.24f}, w * 0.04f,
                             Faded(ui_palette::kCoin, tint));
}

}  // namespace

void RegisterOpenerIconArt() {
    engine::InlineIcons::Register(kShipIcon, Ship);
    engine::InlineIcons::Register(kGearIcon, Gear);
    engine::InlineIcons::Register(kChestIcon, Chest);
}

/*
 * Draws a ring from short straight lines: first the full track, then the filled part over it, both
 * through DrawArc.
 */
#include "presentation/buildings/ProgressRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace {

// Enough for a smooth ring at bubble size; each segment is one quad.
constexpr int kSegments = 28;

void DrawArc(engine::Renderer& renderer, engine::Rect rect, float part, float width, engine::Color color) {
    const engine::Vec2 center = rect.Center();
    // Half the line width is taken off so the stroke stays inside the rectangle: side 100 and
    // width 9 give radius 45.5, a stroke from 41 to 50.
    const float radius = std::min(rect.width, rect.height) / 2 - width / 2;
    // Rounded up, so a sliver still gets one segment: part 0.25 gives 7, part 0.01 gives 1.
    const int segments = static_cast<int>(std::ceil(kSegments * part));
    const auto pointAt = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        return center + engine::Vec2{std::sin(angle), -std::cos(angle)} * radius;
    };
    for (int i = 0; i < segments; ++i) {
        const float from = part * static_cast<float>(i) / static_cast<float>(segments);
        const float to = part * static_cast<float>(i + 1) / static_cast<float>(segments);
        renderer.DrawLine(pointAt(from), pointAt(to), width, color);
    }
}

}  // namespace

void ProgressRing::Draw(engine::Renderer& renderer) const {
    const engine::Color shown = DisplayColor();
    if (shown.a <= 0 || !IsShown()) return;
    const engine::Rect rect = Placement().rect;
    const float width = std::min(rect.width, rect.height) * thickness;
    engine::Color track = trackColor;
    // The track fades together with the ring.
    track.a *= shown.a;
    DrawArc(renderer, rect, 1, width, track);
    const float part = std::clamp(progress, 0.f, 1.f);
    if (part > 0) DrawArc(renderer, rect, part, width, shown);
}

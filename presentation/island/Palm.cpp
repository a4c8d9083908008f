#include "presentation/island/Palm.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "presentation/island/IslandPalette.h"
#include "presentation/island/WorldView.h"

namespace {

// One leaf from the crown, in world units around the crown: a pointed blade that droops towards its tip.
std::vector<engine::Vec2> Leaf(float angle, float length) {
    constexpr int kSteps = 8;
    const engine::Vec2 along{std::cos(angle), std::sin(angle)};
    const engine::Vec2 across{-along.y, along.x};
    std::vector<engine::Vec2> upper;
    std::vector<engine::Vec2> lower;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float halfWidth = std::sin(std::numbers::pi_v<float> * t) * length * 0.16f;
        const engine::Vec2 spine = along * (t * length) + engine::Vec2{0, -t * t * length * 0.35f};
        upper.push_back(spine + across * halfWidth);
        lower.push_back(spine - across * halfWidth);
    }
    upper.insert(upper.end(), lower.rbegin() + 1, lower.rend() - 1);
    return upper;
}

}  // namespace

float Palm::DrawDepth() const {
    return -GetTransform().WorldPosition().y;
}

void Palm::Draw(engine::Renderer& renderer) const {
    const std::optional<WorldView> view = WorldView::OfMainCamera();
    if (!view) return;
    const engine::Vec2 base = GetTransform().WorldPosition().XY();
    renderer.FillPolygon(view->Ellipse(base + engine::Vec2{lean * 0.6f, -0.05f}, {0.9f, 0.3f}),
                         island_palette::kShadow);

    // The trunk bends a little more towards the top, drawn as short bands that narrow as they rise.
    constexpr int kTrunkSegments = 6;
    engine::Vec2 previous = base;
    for (int i = 1; i <= kTrunkSegments; ++i) {
        const float t = static_cast<float>(i) / kTrunkSegments;
        const engine::Vec2 point = base + engine::Vec2{lean * t * t, height * t};
        const float width = view->Pixels(0.26f - 0.1f * t);
        renderer.DrawLine(view->ToScreen(previous), view->ToScreen(point), width, island_palette::kTrunk);
        renderer.FillCircle(view->ToScreen(point), width / 2, island_palette::kTrunk);
        previous = point;
    }

    const engine::Vec2 crown = previous;
    // The leaves fan out over the upper half of the crown and droop at the sides.
    constexpr int kLeaves = 7;
    constexpr float kFirstAngle = -0.35f;
    constexpr float kSpread = std::numbers::pi_v<float> + 0.7f;
    for (int i = 0; i < kLeaves; ++i) {
        const float angle = kFirstAngle + kSpread * static_cast<float>(i) / (kLeaves - 1);
        const engine::Color color = i % 2 == 0 ? island_palette::kLeaf : island_palette::kLeafLight;
        renderer.FillPolygon(view->ToScreen(crown, Leaf(angle, 1.2f)), color);
    }
    for (const engine::Vec2 offset : {engine::Vec2{-0.12f, -0.12f}, {0.12f, -0.1f}, {0, -0.22f}}) {
        renderer.FillCircle(view->ToScreen(crown + offset), view->Pixels(0.12f), island_palette::kCoconut);
    }
}

#include "presentation/mainscreen/InlineIconArt.h"

#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/InlineIcons.h"
#include "presentation/ui/UiPalette.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Renderer;
using engine::Vec2;

Color Faded(Color color, Color tint) {
    return {color.r, color.g, color.b, color.a * tint.a};
}

Vec2 Centre(Rect square) {
    return {square.x + square.width / 2, square.y + square.height / 2};
}

void Coin(Renderer& renderer, Rect square, Color tint) {
    const float radius = square.width / 2;
    renderer.FillCircle(Centre(square), radius, Faded(ui_palette::kCoinEdge, tint));
    renderer.FillCircle(Centre(square), radius * 0.8f, Faded(ui_palette::kCoin, tint));
    renderer.FillCircle(Centre(square) - Vec2{radius * 0.25f, radius * 0.25f}, radius * 0.2f,
                        Faded(Color{1, 1, 1, 0.6f}, tint));
}

void Gem(Renderer& renderer, Rect square, Color tint) {
    const float w = square.width;
    const std::array<Vec2, 5> outline{
        Vec2{square.x + w * 0.2f, square.y + w * 0.12f}, Vec2{square.x + w * 0.8f, square.y + w * 0.12f},
        Vec2{square.x + w, square.y + w * 0.38f}, Vec2{square.x + w / 2, square.y + w},
        Vec2{square.x, square.y + w * 0.38f}};
    renderer.FillPolygon(outline, Faded(ui_palette::kGemEdge, tint));
    const std::array<Vec2, 4> facet{
        Vec2{square.x + w * 0.3f, square.y + w * 0.2f}, Vec2{square.x + w * 0.7f, square.y + w * 0.2f},
        Vec2{square.x + w * 0.82f, square.y + w * 0.38f}, Vec2{square.x + w / 2, square.y + w * 0.85f}};
    renderer.FillPolygon(facet, Faded(ui_palette::kGem, tint));
}

void Video(Renderer& renderer, Rect square, Color tint) {
    renderer.FillRoundedRect({square.x, square.y + square.height * 0.15f, square.width, square.height * 0.7f},
                             square.width * 0.18f, Faded(ui_palette::kWhite, tint));
    const float w = square.width;
    const std::array<Vec2, 3> play{Vec2{square.x + w * 0.38f, square.y + w * 0.3f},
                                   Vec2{square.x + w * 0.7f, square.y + w * 0.5f},
                                   Vec2{square.x + w * 0.38f, square.y + w * 0.7f}};
    renderer.FillPolygon(play, Faded(ui_palette::kPurple, tint));
}

void Gift(Renderer& renderer, Rect square, Color tint) {
    const float w = square.width;
    renderer.FillRoundedRect({square.x, square.y + w * 0.3f, w, w * 0.7f}, w * 0.1f,
                             Faded(ui_palette::kBadge, tint));
    renderer.FillRect({square.x + w * 0.42f, square.y + w * 0.2f, w * 0.16f, w * 0.8f},
                      Faded(ui_palette::kCoin, tint));
    renderer.FillCircle({square.x + w * 0.35f, square.y + w * 0.2f}, w * 0.14f,
                        Faded(ui_palette::kCoin, tint));
    renderer.FillCircle({square.x + w * 0.65f, square.y + w * 0.2f}, w * 0.14f,
                        Faded(ui_palette::kCoin, tint));
}

void Upgrade(Renderer& renderer, Rect square, Color tint) {
    const float w = square.width;
    const std::array<Vec2, 7> arrow{Vec2{square.x + w / 2, square.y},
                                    Vec2{square.x + w, square.y + w * 0.5f},
                                    Vec2{square.x + w * 0.68f, square.y + w * 0.5f},
                                    Vec2{square.x + w * 0.68f, square.y + w},
                                    Vec2{square.x + w * 0.32f, square.y + w},
                                    Vec2{square.x + w * 0.32f, square.y + w * 0.5f},
                                    Vec2{square.x, square.y + w * 0.5f}};
    // The arrow is not convex: draw its head and its shaft.
    renderer.FillPolygon(std::array<Vec2, 3>{arrow[0], arrow[1], arrow[6]}, Faded(ui_palette::kGreen, tint));
    renderer.FillRect({arrow[5].x, arrow[5].y, w * 0.36f, w * 0.5f}, Faded(ui_palette::kGreen, tint));
}

void Flask(Renderer& renderer, Rect square, Color tint) {
    const float w = square.width;
    renderer.FillRect({square.x + w * 0.4f, square.y, w * 0.2f, w * 0.45f}, Faded(ui_palette::kWhite, tint));
    renderer.FillCircle({square.x + w / 2, square.y + w * 0.65f}, w * 0.35f, Faded(ui_palette::kWhite, tint));
    renderer.FillCircle({square.x + w / 2, square.y + w * 0.68f}, w * 0.27f, Faded(ui_palette::kGem, tint));
}

void Star(Renderer& renderer, Rect square, Color tint) {
    const Vec2 centre = Centre(square);
    const float outer = square.width / 2;
    for (int point = 0; point < 5; ++point) {
        const float angle = -1.5707963f + static_cast<float>(point) * 1.2566371f;
        const Vec2 tip{centre.x + outer * std::cos(angle), centre.y + outer * std::sin(angle)};
        const Vec2 left{centre.x + outer * 0.4f * std::cos(angle - 0.6283185f),
                        centre.y + outer * 0.4f * std::sin(angle - 0.6283185f)};
        const Vec2 right{centre.x + outer * 0.4f * std::cos(angle + 0.6283185f),
                         centre.y + outer * 0.4f * std::sin(angle + 0.6283185f)};
        renderer.FillPolygon(std::array<Vec2, 4>{centre, left, tip, right}, Faded(ui_palette::kCoin, tint));
    }
}

void Scroll(Renderer& renderer, Rect square, Color tint) {
    const float w = square.width;
    renderer.FillRoundedRect({square.x + w * 0.1f, square.y, w * 0.8f, w}, w * 0.1f,
                             Faded(ui_palette::kPanel, tint));
    for (int line = 0; line < 3; ++line) {
        renderer.FillRect({square.x + w * 0.22f, square.y + w * (0.25f + 0.2f * static_cast<float>(line)),
                           w * 0.56f, w * 0.07f},
                          Faded(ui_palette::kInkSoft, tint));
    }
}

}  // namespace

void RegisterInlineIconArt() {
    engine::InlineIcons::Register(kUpgradeIcon, Upgrade);
    engine::InlineIcons::Register(kResearchIcon, Flask);
    engine::InlineIcons::Register(kSkillsIcon, Star);
    engine::InlineIcons::Register(kQuestsIcon, Scroll);
    engine::InlineIcons::Register(0, Coin);
    engine::InlineIcons::Register(2, Gem);
    engine::InlineIcons::Register(3, Video);
    engine::InlineIcons::Register(4, Gift);
}

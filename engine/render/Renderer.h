#pragma once

#include <span>
#include <string_view>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// What components draw with, in screen pixels (origin top-left, y down). The window back end implements it;
// a headless run draws nothing at all.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vec2 ScreenSize() const = 0;
    virtual void FillRect(Rect rect, Color color) = 0;
    virtual void FillRoundedRect(Rect rect, float radius, Color color) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
    virtual void FillPolygon(std::span<const Vec2> points, Color color) = 0;
    virtual void DrawLine(Vec2 from, Vec2 to, float width, Color color) = 0;
    // Draws one line of plain text with its top edge at position.y, aligned on position.x.
    virtual void DrawText(std::string_view text, Vec2 position, float pixelSize, Color color,
                          TextAlign align = TextAlign::Left) = 0;
    virtual Vec2 MeasureText(std::string_view text, float pixelSize) = 0;
};

}  // namespace engine

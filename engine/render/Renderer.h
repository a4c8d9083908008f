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
    // The same in the bold face; a renderer without one draws and measures bold letters as regular ones.
    virtual void DrawBoldText(std::string_view text, Vec2 position, float pixelSize, Color color,
                              TextAlign align = TextAlign::Left) {
        DrawText(text, position, pixelSize, color, align);
    }
    virtual Vec2 MeasureBoldText(std::string_view text, float pixelSize) {
        return MeasureText(text, pixelSize);
    }

    // Draws the art named by its path under art/ without ".svg" ("buildings/fishing_hut_1"), stretched over
    // dest, multiplied by tint and turned by rotationDegrees (clockwise on screen) about dest's centre.
    // A renderer without art draws nothing.
    virtual void DrawImage(std::string_view /*name*/, Rect /*dest*/, Color /*tint*/ = {},
                           float /*rotationDegrees*/ = 0) {}
    // The art's own width and height in its drawing units, to keep its proportions; zero when the art is
    // missing or the renderer has none.
    virtual Vec2 ImageSize(std::string_view /*name*/) { return {}; }
};

}  // namespace engine

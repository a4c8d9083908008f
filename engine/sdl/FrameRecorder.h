#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine::sdl {

class SdlRenderer;

// The window's renderer as the game's drawing sees it: every call is written into a draw list instead of
// drawn, with the pixels of each text and picture found by the SDL renderer that will draw them later.
class FrameRecorder final : public Renderer {
public:
    FrameRecorder(SdlRenderer& drawing, DrawList& list) : drawing_(drawing), list_(list) {}

    Vec2 ScreenSize() const override;
    void FillRect(Rect rect, Color color) override;
    void FillRoundedRect(Rect rect, float radius, Color color) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void FillPolygon(std::span<const Vec2> points, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, float width, Color color) override;
    void DrawText(std::string_view text, Vec2 position, float pixelSize, Color color,
                  TextAlign align = TextAlign::Left) override;
    Vec2 MeasureText(std::string_view text, float pixelSize) override;
    void DrawBoldText(std::string_view text, Vec2 position, float pixelSize, Color color,
                      TextAlign align = TextAlign::Left) override;
    Vec2 MeasureBoldText(std::string_view text, float pixelSize) override;
    void DrawImage(std::string_view name, Rect dest, Color tint = {}, float rotationDegrees = 0) override;
    Vec2 ImageSize(std::string_view name) override;

private:
    SdlRenderer& drawing_;
    DrawList& list_;
};

}  // namespace engine::sdl

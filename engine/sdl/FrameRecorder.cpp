/*
 * Splits the drawing interface in two: calls that draw become entries in the draw list, while
 * questions about sizes go straight to the SDL renderer, because the caller needs the answer now.
 * Shapes are recorded from their arguments alone; texts and pictures first need their area from
 * the SDL renderer. Both objects are held by reference and must outlive the recorder.
 */
#include "engine/sdl/FrameRecorder.h"

#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

Vec2 FrameRecorder::ScreenSize() const {
    return drawing_.ScreenSize();
}

void FrameRecorder::FillRect(Rect rect, Color color) {
    list_.AddRect(rect, color);
}

void FrameRecorder::FillRoundedRect(Rect rect, float radius, Color color) {
    list_.AddRoundedRect(rect, radius, color);
}

void FrameRecorder::FillCircle(Vec2 center, float radius, Color color) {
    list_.AddCircle(center, radius, color);
}

void FrameRecorder::FillPolygon(std::span<const Vec2> points, Color color) {
    list_.AddPolygon(points, color);
}

void FrameRecorder::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    list_.AddLine(from, to, width, color);
}

void FrameRecorder::DrawText(std::string_view text, Vec2 position, float pixelSize, Color color,
                             TextAlign align) {
    // When the renderer gives no area, nothing is recorded, so the list holds no text without
    // known bounds.
    if (const auto area = drawing_.TextArea(text, position, pixelSize, align))
        list_.AddText(text, position, pixelSize, color, align, *area);
}

Vec2 FrameRecorder::MeasureText(std::string_view text, float pixelSize) {
    return drawing_.MeasureText(text, pixelSize);
}

void FrameRecorder::DrawBoldText(std::string_view text, Vec2 position, float pixelSize, Color color,
                                 TextAlign align) {
    // The area is asked for with the bold face, and the final true marks the entry bold; the two
    // must agree, or the recorded area would belong to different glyphs.
    if (const auto area = drawing_.TextArea(text, position, pixelSize, align, FontFace::Bold))
        list_.AddText(text, position, pixelSize, color, align, *area, true);
}

Vec2 FrameRecorder::MeasureBoldText(std::string_view text, float pixelSize) {
    return drawing_.MeasureBoldText(text, pixelSize);
}

void FrameRecorder::DrawImage(std::string_view name, Rect dest, Color tint, float rotationDegrees) {
    // The tint takes part in finding the area, and a picture without one leaves no entry.
    if (const auto area = drawing_.ImageArea(name, dest, tint))
        list_.AddImage(name, dest, tint, rotationDegrees, *area);
}

Vec2 FrameRecorder::ImageSize(std::string_view name) {
    return drawing_.ImageSize(name);
}

}  // namespace engine::sdl

#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/sdl/ConvexFill.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/ShapeCache.h"
#include "engine/sdl/SvgArt.h"
#include "engine/sdl/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;

namespace engine::sdl {

// The engine's drawing on an SDL renderer: rectangles and straight lines along the axes directly, rounded
// rectangles and circles from tinted copies of the shape cache's, small convex shapes through ConvexFill and
// only larger ones as SDL's triangles, text through the text cache, art through the image cache. Colours
// are blended by their alpha.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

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

    // The pixels DrawText puts this line on; nothing when it draws nothing.
    std::optional<Rect> TextArea(std::string_view text, Vec2 position, float pixelSize, TextAlign align,
                                 FontFace face = FontFace::Regular);
    // The pixels DrawImage copies the picture to before turning it; nothing when it draws nothing.
    std::optional<Rect> ImageArea(std::string_view name, Rect dest, Color tint);

    // Sets the target's pixels to one colour, within the clip rectangle when one is set.
    void Clear(Color color);
    // Called after each frame's drawing.
    void EndFrame() {
        text_.EndFrame();
        images_.EndFrame();
        shapes_.EndFrame();
    }
    TextCache& Texts() { return text_; }
    ImageCache& Images() { return images_; }

private:
    // Fills a convex outline given from origin, a whole pixel; a large one as a fan of triangles around its
    // first point.
    void FillConvex(std::span<const Vec2> points, Color color, Vec2 origin);
    void DrawTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color, Vec2 origin);
    void DrawTextIn(FontFace face, std::string_view text, Vec2 position, float pixelSize, Color color,
                    TextAlign align);
    // Copies part of a white shape, tinted and unscaled, with its top-left corner at the pixel left, top.
    void CopyTinted(SDL_Texture* shape, SDL_Rect part, int left, int top, Color color);

    SDL_Renderer* renderer_;
    TextCache text_;
    SvgArt art_;
    ImageCache images_;
    ShapeCache shapes_;
    ConvexFill convex_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl

#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Shapes.h"

namespace engine::sdl {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

int PixelSize(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(renderer), images_(renderer, art_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() = default;

Vec2 SdlRenderer::ScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::FillRect(Rect rect, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &area);
}

void SdlRenderer::FillRoundedRect(Rect rect, float radius, Color color) {
    if (radius <= 0) {
        FillRect(rect, color);
        return;
    }
    FillConvex(shapes::RoundedRect(rect, radius), color);
}

void SdlRenderer::FillCircle(Vec2 center, float radius, Color color) {
    if (radius <= 0) return;
    FillConvex(shapes::Circle(center, radius), color);
}

void SdlRenderer::FillPolygon(std::span<const Vec2> points, Color color) {
    const std::vector<int> triangles = shapes::Triangulate(points);
    DrawTriangles(points, triangles, color);
}

void SdlRenderer::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    FillConvex(shapes::ThickLine(from, to, std::max(width, 1.f)), color);
}

void SdlRenderer::FillConvex(std::span<const Vec2> points, Color color) {
    indices_.clear();
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    DrawTriangles(points, indices_, color);
}

void SdlRenderer::DrawTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color) {
    if (indices.empty()) return;
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    for (const Vec2 point : points) vertices_.push_back({{point.x, point.y}, c, {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::DrawText(std::string_view text, Vec2 position, float pixelSize, Color color,
                           TextAlign align) {
    DrawTextIn(FontFace::Regular, text, position, pixelSize, color, align);
}

void SdlRenderer::DrawBoldText(std::string_view text, Vec2 position, float pixelSize, Color color,
                               TextAlign align) {
    DrawTextIn(FontFace::Bold, text, position, pixelSize, color, align);
}

void SdlRenderer::DrawTextIn(FontFace face, std::string_view text, Vec2 position, float pixelSize,
                             Color color, TextAlign align) {
    const TextCache::Line* line = text_.Get(text, PixelSize(pixelSize), face);
    if (!line) return;
    const auto width = static_cast<float>(line->width);
    float left = position.x;
    if (align == TextAlign::Center) left -= width / 2;
    if (align == TextAlign::Right) left -= width;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(line->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(line->texture, c.a);
    const SDL_FRect area{std::round(left), std::round(position.y), width, static_cast<float>(line->height)};
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &area);
}

Vec2 SdlRenderer::MeasureText(std::string_view text, float pixelSize) {
    return text_.Measure(text, PixelSize(pixelSize));
}

Vec2 SdlRenderer::MeasureBoldText(std::string_view text, float pixelSize) {
    return text_.Measure(text, PixelSize(pixelSize), FontFace::Bold);
}

void SdlRenderer::DrawImage(std::string_view name, Rect dest, Color tint, float rotationDegrees) {
    if (tint.a <= 0) return;
    SDL_Texture* texture = images_.Get(name, dest.width, dest.height);
    if (!texture) return;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Drawn at the raster's own size, a few percent off at most, around the same centre and on whole pixels:
    // an unscaled copy is much cheaper than a stretched one, above all for the software renderer.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const Vec2 center = dest.Center();
    const SDL_FRect area{std::round(center.x - static_cast<float>(width) / 2),
                         std::round(center.y - static_cast<float>(height) / 2), static_cast<float>(width),
                         static_cast<float>(height)};
    if (rotationDegrees == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &area);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &area, rotationDegrees, nullptr, SDL_FLIP_NONE);
    }
}

Vec2 SdlRenderer::ImageSize(std::string_view name) {
    return art_.Size(name);
}

}  // namespace engine::sdl

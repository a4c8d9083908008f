/*
 * Draws shapes, text and images through an SDL_Renderer, preferring unscaled copies of cached
 * textures and plain rectangle fills over triangles. Convex shapes go to convex_ first and fall
 * back to SDL_RenderGeometry when it declines. Shapes without a cached texture are worked out
 * relative to a whole-pixel origin that is added back on drawing, while cached ones are placed on
 * whole pixels. TextArea and ImageArea decide where text and images land, and the drawing methods
 * use those same answers. Between calls the renderer's draw blend mode stays at blending, so a
 * method that switches it must switch it back.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"

namespace engine::sdl {
namespace {

// Clamped first, as a value above 1 would otherwise wrap around in eight bits; 0.5 gives 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Radii on quarter pixels: a corner that grows in an animation makes a new shape only every quarter pixel.
float QuarterPixels(float radius) {
    // A radius of 3.1 becomes 3 and 3.2 becomes 3.25.
    return std::round(radius * 4) / 4;
}

// Rounds to the nearest whole pixel, halves up, so that a shape moved by whole pixels lands on pixels moved
// by exactly as many.
float NearestPixel(float value) {
    // std::round would take halves away from zero, so -0.5 would go to -1 while 0.5 goes to 1;
    // here they give 0 and 1, one pixel apart as before.
    return std::floor(value + 0.5f);
}

// A whole pixel near the points, from which shapes are worked out: relative to it, the same shape moved by
// whole pixels has exactly the same coordinates.
Vec2 Anchor(std::span<const Vec2> points) {
    // A first point at (10.7, 4.2) gives (10, 4). No points give the zero origin, so the caller
    // needs no check of its own.
    return points.empty() ? Vec2{} : Vec2{std::floor(points.front().x), std::floor(points.front().y)};
}

std::vector<Vec2> From(Vec2 origin, std::span<const Vec2> points) {
    std::vector<Vec2> relative;
    relative.reserve(points.size());
    for (const Vec2 point : points) relative.push_back(point - origin);
    return relative;
}

// At least one pixel, so that tiny text never asks the cache for size 0. Drawing and measuring
// both go through here and therefore agree on the size.
int PixelSize(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

// The draw list counts on the shapes it takes as moved with the picture being filled here.
static_assert(DrawList::kLargestMovedShape <= ConvexFill::kLargestSide);

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(renderer), images_(renderer, art_), shapes_(renderer), convex_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() = default;

// Measured in output pixels, which on a high-DPI screen are more than the window's size in points.
Vec2 SdlRenderer::ScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A fill rather than SDL_RenderClear, which would ignore the clip rectangle.
void SdlRenderer::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Without blending a translucent colour replaces the old pixels instead of mixing with them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillRect(Rect rect, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    // An opaque colour covers what is below whatever the blending, and a plain fill is several times cheaper.
    if (c.a == SDL_ALPHA_OPAQUE) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &area);
    if (c.a == SDL_ALPHA_OPAQUE) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Rounded rectangles and circles stand on whole pixels. A rounded rectangle is its four corners, copied from
// one rounded square per radius, and the three rectangles between them, so that a bar that grows makes no
// new texture.
void SdlRenderer::FillRoundedRect(Rect rect, float radius, Color color) {
    // The edges are rounded, not the size, so neighbours that share an edge still meet: x 10.4
    // with width 5.3 runs from 10 to 16 and is 6 wide. A rectangle whose edges round to the same
    // pixel isn't drawn.
    const int left = static_cast<int>(NearestPixel(rect.x));
    const int top = static_cast<int>(NearestPixel(rect.y));
    const int width = static_cast<int>(NearestPixel(rect.x + rect.width)) - left;
    const int height = static_cast<int>(NearestPixel(rect.y + rect.height)) - top;
    if (width <= 0 || height <= 0) return;
    // At most half the shorter side, so opposite corners can't run into each other: a height of 7
    // allows 3.5. That rounds up to corners of 4 pixels, cut from a square of 8.
    radius = QuarterPixels(std::min(radius, static_cast<float>(std::min(width, height)) / 2));
    const int corner = static_cast<int>(std::ceil(radius));
    SDL_Texture* square = corner > 0 ? shapes_.RoundedRect(2 * corner, 2 * corner, radius) : nullptr;
    if (!square) {
        FillRect(rect, color);
        return;
    }
    // On an odd side the rounded-up corner is trimmed: with height 7 and corner 4 it is 3 high,
    // leaving one row between top and bottom. Untrimmed corners would overlap there, and a
    // translucent colour would show twice as strong.
    const int cornerWidth = std::min(corner, width / 2);
    const int cornerHeight = std::min(corner, height / 2);
    const int right = left + width - cornerWidth;
    const int bottom = top + height - cornerHeight;
    // The right and bottom corners are taken from the square's far edges, so trimming cuts away
    // the inner pixels and keeps the outer curve whole.
    const int far = 2 * corner;
    CopyTinted(square, {0, 0, cornerWidth, cornerHeight}, left, top, color);
    CopyTinted(square, {far - cornerWidth, 0, cornerWidth, cornerHeight}, right, top, color);
    CopyTinted(square, {0, far - cornerHeight, cornerWidth, cornerHeight}, left, bottom, color);
    CopyTinted(square, {far - cornerWidth, far - cornerHeight, cornerWidth, cornerHeight}, right, bottom,
               color);
    const auto fill = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0)
            FillRect(
                {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
                color);
    };
    // The middle column takes the full height and the two side strips only the rows between the
    // corners, so no pixel is filled twice. Strips without width or height are skipped.
    fill(left + cornerWidth, top, width - 2 * cornerWidth, height);
    fill(left, top + cornerHeight, cornerWidth, height - 2 * cornerHeight);
    fill(right, top + cornerHeight, cornerWidth, height - 2 * cornerHeight);
}

void SdlRenderer::FillCircle(Vec2 center, float radius, Color color) {
    radius = QuarterPixels(radius);
    if (radius <= 0) return;
    // The two extra pixels leave a margin around the circle: radius 5.25 needs 11 and gets a side
    // of 13.
    const int side = static_cast<int>(std::ceil(radius * 2)) + 2;
    const int left = static_cast<int>(NearestPixel(center.x - static_cast<float>(side) / 2));
    const int top = static_cast<int>(NearestPixel(center.y - static_cast<float>(side) / 2));
    if (SDL_Texture* shape = shapes_.Circle(side, radius)) {
        CopyTinted(shape, {0, 0, side, side}, left, top, color);
    } else {
        // Without a cached texture the circle is filled as a polygon, which keeps the centre's
        // fraction of a pixel instead of rounding it.
        const Vec2 origin{std::floor(center.x), std::floor(center.y)};
        FillConvex(shapes::Circle(center - origin, radius), color, origin);
    }
}

// Multiplies the texture by the colour, so one cached shape serves all colours. Both modulations
// are set on every copy, because the texture still holds those of its last use. The target has the
// part's own size, so nothing is scaled.
void SdlRenderer::CopyTinted(SDL_Texture* shape, SDL_Rect part, int left, int top, Color color) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(shape, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(shape, c.a);
    const SDL_Rect area{left, top, part.w, part.h};
    SDL_RenderCopy(renderer_, shape, &part, &area);
}

void SdlRenderer::FillPolygon(std::span<const Vec2> points, Color color) {
    const Vec2 origin = Anchor(points);
    const std::vector<Vec2> relative = From(origin, points);
    const std::vector<int> triangles = shapes::Triangulate(relative);
    // Indices come in threes; adding on the left keeps the test right for an empty list, where
    // subtracting from the unsigned size would wrap around.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::span<const int> corners = std::span(triangles).subspan(i, 3);
        const Vec2 triangle[] = {relative[corners[0]], relative[corners[1]], relative[corners[2]]};
        // The indices count into the whole relative list, so that list is passed on rather than
        // the three copied corners.
        if (!convex_.Fill(triangle, color, origin)) DrawTriangles(relative, corners, color, origin);
    }
}

void SdlRenderer::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    // Thinner lines are widened to one pixel so that they don't vanish.
    width = std::max(width, 1.f);
    // Along an axis the line is a rectangle, which the software renderer fills without triangles.
    if (from.y == to.y) {
        // The width is centred on the line: y 10 with width 4 covers 8 to 12. The ends may come in
        // either order.
        FillRect({std::min(from.x, to.x), from.y - width / 2, std::abs(to.x - from.x), width}, color);
    } else if (from.x == to.x) {
        FillRect({from.x - width / 2, std::min(from.y, to.y), width, std::abs(to.y - from.y)}, color);
    } else {
        const Vec2 origin{std::floor(from.x), std::floor(from.y)};
        FillConvex(shapes::ThickLine(from - origin, to - origin, width), color, origin);
    }
}

void SdlRenderer::FillConvex(std::span<const Vec2> points, Color color, Vec2 origin) {
    if (convex_.Fill(points, color, origin)) return;
    indices_.clear();
    // A fan around the first point, which is right only for convex outlines: five points give
    // 0-1-2, 0-2-3 and 0-3-4. Fewer than three give no indices, and DrawTriangles then returns at
    // once.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    DrawTriangles(points, indices_, color, origin);
}

// Takes points relative to origin and moves them back to the screen here. All points become
// vertices, but only those named by the indices are drawn; vertices_ is a member so its memory is
// reused.
void SdlRenderer::DrawTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color,
                                Vec2 origin) {
    if (indices.empty()) return;
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    for (const Vec2 point : points)
        vertices_.push_back({{point.x + origin.x, point.y + origin.y}, c, {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

std::optional<Rect> SdlRenderer::TextArea(std::string_view text, Vec2 position, float pixelSize,
                                          TextAlign align, FontFace face) {
    const TextCache::Line* line = text_.Get(text, PixelSize(pixelSize), face);
    if (!line) return std::nullopt;
    const auto width = static_cast<float>(line->width);
    // position.x is the left edge, the middle or the right edge of the text, depending on align.
    // Rounding comes last: text 35 wide centred on 100 starts at 82.5 and is put at 83.
    float left = position.x;
    if (align == TextAlign::Center) left -= width / 2;
    if (align == TextAlign::Right) left -= width;
    return Rect{NearestPixel(left), NearestPixel(position.y), width, static_cast<float>(line->height)};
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
    const std::optional<Rect> area = TextArea(text, position, pixelSize, align, face);
    if (!area) return;
    // Asks with the same text, size and face for which TextArea has just found a line, hence no
    // second check.
    SDL_Texture* texture = text_.Get(text, PixelSize(pixelSize), face)->texture;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect target{area->x, area->y, area->width, area->height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

Vec2 SdlRenderer::MeasureText(std::string_view text, float pixelSize) {
    return text_.Measure(text, PixelSize(pixelSize));
}

Vec2 SdlRenderer::MeasureBoldText(std::string_view text, float pixelSize) {
    return text_.Measure(text, PixelSize(pixelSize), FontFace::Bold);
}

std::optional<Rect> SdlRenderer::ImageArea(std::string_view name, Rect dest, Color tint) {
    // Tested before the cache is asked, so an invisible image doesn't cause a raster to be made.
    if (tint.a <= 0) return std::nullopt;
    SDL_Texture* texture = images_.Get(name, dest.width, dest.height);
    if (!texture) return std::nullopt;
    // Drawn at the raster's own size, a few percent off at most, around the same centre and on whole pixels:
    // an unscaled copy is much cheaper than a stretched one, above all for the software renderer.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const Vec2 center = dest.Center();
    // A raster 33 wide around a centre at 50 starts at 33.5 and is put at 34. The area is that of
    // the upright image and takes no account of rotation.
    return Rect{NearestPixel(center.x - static_cast<float>(width) / 2),
                NearestPixel(center.y - static_cast<float>(height) / 2), static_cast<float>(width),
                static_cast<float>(height)};
}

void SdlRenderer::DrawImage(std::string_view name, Rect dest, Color tint, float rotationDegrees) {
    const std::optional<Rect> area = ImageArea(name, dest, tint);
    if (!area) return;
    SDL_Texture* texture = images_.Get(name, dest.width, dest.height);
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect target{area->x, area->y, area->width, area->height};
    if (rotationDegrees == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &target);
    } else {
        // With no pivot given SDL turns the image around the middle of the target, so its centre
        // stays where ImageArea put it.
        SDL_RenderCopyExF(renderer_, texture, nullptr, &target, rotationDegrees, nullptr, SDL_FLIP_NONE);
    }
}

// Comes from the art itself, not from a raster made for some drawn size.
Vec2 SdlRenderer::ImageSize(std::string_view name) {
    return art_.Size(name);
}

}  // namespace engine::sdl

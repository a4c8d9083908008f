/*
 * Reads SVG files by name, keeps their text and size in memory, and turns them into ARGB pixels at
 * a requested size. Size and Rasterise both start from Find, which touches the disk only the first
 * time it sees a name. Rasterise then parses the kept text afresh, stretches the parsed shapes to
 * the requested box, has nanosvg draw them and repacks its bytes.
 */
#include "engine/sdl/SvgArt.h"

#include <cmath>

#include "engine/FileReading.h"
#include "engine/Log.h"

// This copy of nanosvg leaves the C library to the file that builds it, and sorts with SDL's calling
// convention.
#include <SDL_stdinc.h>
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define NANOSVG_IMPLEMENTATION
#include <nanosvg.h>
#define NANOSVGRAST_IMPLEMENTATION
#include <nanosvgrast.h>

namespace engine::sdl {
namespace {

// A parsed picture, released with it.
using Image = std::unique_ptr<NSVGimage, decltype(&nsvgDelete)>;

// nanosvg edits the text while it parses, so every parse gets a copy of its own.
Image Parse(std::string text) {
    return Image(nsvgParse(text.data(), "px", 96.0f), &nsvgDelete);
}

// Only the two gradient types have a valid gradient pointer; for other paints the same union holds
// a colour.
void StretchGradient(NSVGpaint& paint, float sx, float sy) {
    if (paint.type != NSVG_PAINT_LINEAR_GRADIENT && paint.type != NSVG_PAINT_RADIAL_GRADIENT) return;
    // The gradient's transform maps picture points into gradient space; stretched points map back first.
    float* xform = paint.gradient->xform;
    // Elements 0 and 1 multiply x, 2 and 3 multiply y. Dividing them undoes the stretch, so a
    // point moved from x = 10 to 20 by sx = 2 still gets its old colour. The offsets in 4 and 5
    // are added afterwards and stay as they are.
    xform[0] /= sx;
    xform[1] /= sx;
    xform[2] /= sy;
    xform[3] /= sy;
}

// Stretches the picture's shapes by sx across and sy down, so it fills a box of another shape than its own.
void Stretch(NSVGimage& image, float sx, float sy) {
    // A stroke has a single width, so it grows by the geometric mean: sx = 4 and sy = 1 double it.
    const float strokeScale = std::sqrt(sx * sy);
    for (NSVGshape* shape = image.shapes; shape; shape = shape->next) {
        for (NSVGpath* path = shape->paths; path; path = path->next) {
            // The points include the Bézier control points; scaling them all scales the curve
            // exactly.
            for (int i = 0; i < path->npts; ++i) {
                path->pts[2 * i] *= sx;
                path->pts[2 * i + 1] *= sy;
            }
            for (int i = 0; i < 4; i += 2) {
                path->bounds[i] *= sx;
                path->bounds[i + 1] *= sy;
            }
        }
        for (int i = 0; i < 4; i += 2) {
            shape->bounds[i] *= sx;
            shape->bounds[i + 1] *= sy;
        }
        shape->strokeWidth *= strokeScale;
        shape->strokeDashOffset *= strokeScale;
        for (int i = 0; i < shape->strokeDashCount; ++i) shape->strokeDashArray[i] *= strokeScale;
        StretchGradient(shape->fill, sx, sy);
        StretchGradient(shape->stroke, sx, sy);
    }
}

}  // namespace

struct SvgArt::Document {
    std::string text;
    Vec2 size;
};

SvgArt::SvgArt(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Defined here because destroying the map's unique_ptrs needs the complete Document, which the
// header only declares.
SvgArt::~SvgArt() = default;

SvgArt::Document* SvgArt::Find(std::string_view name) {
    if (auto found = documents_.find(name); found != documents_.end()) return found->second.get();
    // The empty slot goes in before anything can fail, so each early return below leaves a null
    // that the lookup above finds next time, without another read or warning.
    std::unique_ptr<Document>& slot = documents_[std::string(name)];
    const std::filesystem::path file = folder_ / (std::string(name) + ".svg");
    FileText read = ReadRegularFile(file);
    if (!read.Ok()) {
        log::Warning("[Art] Can't read " + file.string() + ": " + read.error);
        return nullptr;
    }
    const Image image = Parse(read.text);
    if (!image || image->width <= 0 || image->height <= 0) {
        log::Warning("[Art] " + file.string() + " gives no width and height in pixels; it will not show");
        return nullptr;
    }
    slot = std::make_unique<Document>(Document{std::move(read.text), {image->width, image->height}});
    return slot.get();
}

Vec2 SvgArt::Size(std::string_view name) {
    const Document* document = Find(name);
    return document ? document->size : Vec2{};
}

Raster SvgArt::Rasterise(std::string_view name, int width, int height) {
    const Document* document = Find(name);
    if (!document || width <= 0 || height <= 0) return {};
    const Image image = Parse(document->text);
    if (!image) return {};
    // nsvgRasterize takes one scale for both axes, so the shapes are stretched beforehand and
    // drawn at scale 1. Find has already refused sizes of zero or less, which keeps these
    // divisions valid.
    Stretch(*image, width / document->size.x, height / document->size.y);

    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    const std::unique_ptr<NSVGrasterizer, decltype(&nsvgDeleteRasterizer)> rasterizer(nsvgCreateRasterizer(),
                                                                                      &nsvgDeleteRasterizer);
    if (!rasterizer) return {};
    nsvgRasterize(rasterizer.get(), image.get(), 0, 0, 1, rgba.data(), width, height, width * 4);

    Raster raster{width, height, std::vector<uint32_t>(static_cast<std::size_t>(width) * height)};
    for (std::size_t i = 0; i < raster.pixels.size(); ++i) {
        const unsigned char* pixel = &rgba[4 * i];
        // nanosvg writes R, G, B, A bytes; 255, 128, 0, 255 become 0xFFFF8000. The casts keep the
        // shift by 24 out of signed int.
        raster.pixels[i] = static_cast<uint32_t>(pixel[3]) << 24 | static_cast<uint32_t>(pixel[0]) << 16 |
                           static_cast<uint32_t>(pixel[1]) << 8 | pixel[2];
    }
    return raster;
}

}  // namespace engine::sdl

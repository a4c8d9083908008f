#include "engine/sdl/SvgArt.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

// Cairo keeps colours multiplied by their alpha; SDL blends straight colours.
uint32_t Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0 || alpha == 255) return argb;
    const auto channel = [alpha](uint32_t value) {
        return std::min(255u, (value * 255 + alpha / 2) / alpha);
    };
    return alpha << 24 | channel((argb >> 16) & 0xff) << 16 | channel((argb >> 8) & 0xff) << 8 |
           channel(argb & 0xff);
}

}  // namespace

struct SvgArt::Document {
    RsvgHandle* handle = nullptr;
    Vec2 size;

    ~Document() {
        if (handle) g_object_unref(handle);
    }
};

SvgArt::SvgArt(std::filesystem::path folder) : folder_(std::move(folder)) {}

SvgArt::~SvgArt() = default;

SvgArt::Document* SvgArt::Find(std::string_view name) {
    if (auto found = documents_.find(name); found != documents_.end()) return found->second.get();
    std::unique_ptr<Document>& slot = documents_[std::string(name)];
    const std::filesystem::path file = folder_ / (std::string(name) + ".svg");
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        log::Warning("[Art] Can't read " + file.string() + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return nullptr;
    }
    auto document = std::make_unique<Document>();
    document->handle = handle;
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        log::Warning("[Art] " + file.string() + " gives no width and height in pixels; it will not show");
        return nullptr;
    }
    document->size = {static_cast<float>(width), static_cast<float>(height)};
    slot = std::move(document);
    return slot.get();
}

Vec2 SvgArt::Size(std::string_view name) {
    const Document* document = Find(name);
    return document ? document->size : Vec2{};
}

Raster SvgArt::Rasterise(std::string_view name, int width, int height) {
    Document* document = Find(name);
    if (!document || width <= 0 || height <= 0) return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    // Scaled by cairo rather than through the viewport, which would keep the picture's proportions.
    cairo_scale(cairo, width / document->size.x, height / document->size.y);
    const RsvgRectangle viewport{0, 0, document->size.x, document->size.y};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(document->handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    Raster raster;
    if (drawn) {
        cairo_surface_flush(surface);
        raster.width = width;
        raster.height = height;
        raster.pixels.resize(static_cast<std::size_t>(width) * height);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x)
                raster.pixels[static_cast<std::size_t>(y) * width + x] = Unpremultiply(row[x]);
        }
    } else {
        log::Warning("[Art] Can't draw " + std::string(name) + ": " +
                     (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
    cairo_surface_destroy(surface);
    return raster;
}

}  // namespace engine::sdl

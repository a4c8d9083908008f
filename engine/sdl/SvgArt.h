#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ArtFolder.h"
#include "engine/Math.h"

namespace engine::sdl {

// Pixels of one rasterised picture: width × height colours packed as 0xAARRGGBB, alpha not premultiplied.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// The game's SVG art, read once per name from the art folder ("buildings/fishing_hut_1" is
// buildings/fishing_hut_1.svg) and rasterised with nanosvg at whatever size it is asked for, so it stays
// crisp at any window size. A missing or broken file is warned about once and then reads as nothing.
class SvgArt {
public:
    explicit SvgArt(std::filesystem::path folder = ArtFolder());
    ~SvgArt();
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    // The picture's own width and height in its units; zero when it can't be read.
    Vec2 Size(std::string_view name);
    // The picture stretched over width × height pixels; empty when it can't be read or the size is not
    // positive.
    Raster Rasterise(std::string_view name, int width, int height);

private:
    struct Document;
    Document* Find(std::string_view name);

    std::filesystem::path folder_;
    // Null for names already found missing or broken.
    std::map<std::string, std::unique_ptr<Document>, std::less<>> documents_;
};

}  // namespace engine::sdl

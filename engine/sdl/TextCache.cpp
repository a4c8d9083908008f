#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/sdl/FontFile.h"

namespace engine::sdl {
namespace {
// Two seconds at 60 frames per second: long enough for texts that blink or alternate.
constexpr int64_t kUnusedFramesBeforeRelease = 120;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        log::Warning(std::string("[Window] Text can't be drawn: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    fontFile_ = FindFontFile("DejaVu Sans");
    if (fontFile_.empty()) log::Warning("[Window] No font found through fontconfig; texts will not show");
}

TextCache::~TextCache() {
    Clear();
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (!ttfReady_ || fontFile_.empty()) return nullptr;
    auto [it, added] = fonts_.try_emplace(pixelSize, nullptr);
    if (added) {
        it->second = TTF_OpenFont(fontFile_.c_str(), pixelSize);
        if (!it->second) log::Warning("[Window] Can't open " + fontFile_ + ": " + TTF_GetError());
    }
    return it->second;
}

const TextCache::Line* TextCache::Get(std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    auto& ofSize = lines_[pixelSize];
    if (auto found = ofSize.find(text); found != ofSize.end()) {
        found->second.lastUsedFrame = frame_;
        return found->second.texture ? &found->second : nullptr;
    }
    Line& line = ofSize[std::string(text)];
    line.lastUsedFrame = frame_;
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    const std::string zeroTerminated(text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, zeroTerminated.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    if (!line.texture) return nullptr;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    return &line;
}

Vec2 TextCache::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    int width = 0;
    int height = 0;
    const std::string zeroTerminated(text);
    if (TTF_SizeUTF8(font, zeroTerminated.c_str(), &width, &height) != 0) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

void TextCache::Release(Line& line) {
    if (line.texture) SDL_DestroyTexture(line.texture);
    line.texture = nullptr;
}

void TextCache::EndFrame() {
    for (auto& [size, ofSize] : lines_) {
        for (auto it = ofSize.begin(); it != ofSize.end();) {
            if (frame_ - it->second.lastUsedFrame > kUnusedFramesBeforeRelease) {
                Release(it->second);
                it = ofSize.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::erase_if(lines_, [](const auto& entry) { return entry.second.empty(); });
    ++frame_;
}

void TextCache::Clear() {
    for (auto& [size, ofSize] : lines_) {
        for (auto& [text, line] : ofSize) Release(line);
    }
    lines_.clear();
}

std::size_t TextCache::Size() const {
    std::size_t count = 0;
    for (const auto& [size, ofSize] : lines_) count += ofSize.size();
    return count;
}

}  // namespace engine::sdl

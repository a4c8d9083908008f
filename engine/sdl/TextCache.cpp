/*
 * Turns strings into white textures through SDL_ttf and keeps both the textures and the opened
 * fonts for reuse. Get looks for a finished line first and goes to Font only when it must
 * rasterise; Measure goes straight to Font. Each use stamps its entry with the current frame, and
 * EndFrame releases what has gone unstamped too long before it advances the counter.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/sdl/FontFile.h"

namespace engine::sdl {
namespace {
// Two seconds at 60 frames per second: long enough for texts that blink or alternate.
constexpr int64_t kUnusedFramesBeforeRelease = 120;
}  // namespace

// Each early return leaves the file names empty, which is what makes Font return nullptr later.
TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        log::Warning(std::string("[Window] Text can't be drawn: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    regularFile_ = FindFontFile("DejaVu Sans");
    if (regularFile_.empty()) {
        log::Warning("[Window] No font found through fontconfig; texts will not show");
        return;
    }
    boldFile_ = FindFontFile("DejaVu Sans:bold");
    if (boldFile_.empty() || boldFile_ == regularFile_) {
        log::Warning("[Window] No bold face found through fontconfig; bold letters are emboldened from " +
                     regularFile_);
        boldFile_ = regularFile_;
        syntheticBold_ = true;
    }
}

TextCache::~TextCache() {
    Clear();
    for (auto& [key, open] : fonts_) {
        if (open.font) TTF_CloseFont(open.font);
    }
    // TTF_Quit comes after the fonts are closed, and only pairs with a TTF_Init that succeeded.
    if (ttfReady_) TTF_Quit();
}

const std::string& TextCache::FontFile(FontFace face) const {
    return face == FontFace::Bold ? boldFile_ : regularFile_;
}

TTF_Font* TextCache::Font(FontFace face, int pixelSize) {
    const std::string& file = FontFile(face);
    if (!ttfReady_ || file.empty()) return nullptr;
    // Regular and bold have separate entries even when they share a file, so the bold style set
    // below never reaches the regular font.
    auto [it, added] = fonts_.try_emplace({face, pixelSize});
    OpenFont& open = it->second;
    open.lastUsedFrame = frame_;
    if (added) {
        open.font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!open.font) log::Warning("[Window] Can't open " + file + ": " + TTF_GetError());
        if (open.font && face == FontFace::Bold && syntheticBold_)
            TTF_SetFontStyle(open.font, TTF_STYLE_BOLD);
    }
    return open.font;
}

// The pointer stays valid until the line is dropped, which a later Get for a new text can do once
// the cache is full, as can EndFrame or Clear.
const TextCache::Line* TextCache::Get(std::string_view text, int pixelSize, FontFace face) {
    if (text.empty()) return nullptr;
    // Looks up with a tuple of references, so a hit builds no std::string. It doesn't stamp the
    // font either: a font may be closed while its lines live on, and a new line reopens it.
    if (auto found = lines_.find(std::forward_as_tuple(face, pixelSize, text)); found != lines_.end()) {
        found->second.lastUsedFrame = frame_;
        return found->second.texture ? &found->second : nullptr;
    }
    // Making room before inserting keeps the count within kMaxLines and can't pick the new line
    // itself.
    if (lines_.size() >= kMaxLines) DropLongestUnusedLine();
    // The entry exists before rasterising, so a failure is remembered as a line without a texture
    // and isn't retried while the text keeps being asked for.
    Line& line = lines_[LineKey(face, pixelSize, text)];
    line.lastUsedFrame = frame_;
    TTF_Font* font = Font(face, pixelSize);
    if (!font) return nullptr;
    // SDL_ttf expects a terminated string, which a string_view doesn't promise.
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

Vec2 TextCache::Measure(std::string_view text, int pixelSize, FontFace face) {
    TTF_Font* font = Font(face, pixelSize);
    if (!font) return {};
    int width = 0;
    int height = 0;
    const std::string zeroTerminated(text);
    if (TTF_SizeUTF8(font, zeroTerminated.c_str(), &width, &height) != 0) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

void TextCache::DropLongestUnusedLine() {
    const auto oldest = std::min_element(lines_.begin(), lines_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsedFrame < b.second.lastUsedFrame;
    });
    if (oldest == lines_.end()) return;
    Release(oldest->second);
    lines_.erase(oldest);
}

void TextCache::Release(const Line& line) {
    if (line.texture) SDL_DestroyTexture(line.texture);
}

void TextCache::EndFrame() {
    const auto unused = [this](int64_t lastUsedFrame) {
        return frame_ - lastUsedFrame > kUnusedFramesBeforeRelease;
    };
    // The predicate releases the texture just before its entry is erased, as the entry holds
    // nothing but a raw pointer.
    std::erase_if(lines_, [&](const auto& entry) {
        if (!unused(entry.second.lastUsedFrame)) return false;
        Release(entry.second);
        return true;
    });
    std::erase_if(fonts_, [&](const auto& entry) {
        // A font that failed to open stays failed rather than being warned about again.
        if (!entry.second.font || !unused(entry.second.lastUsedFrame)) return false;
        TTF_CloseFont(entry.second.font);
        return true;
    });
    ++frame_;
}

// Fonts stay open, since they don't belong to the renderer.
void TextCache::Clear() {
    for (auto& [key, line] : lines_) Release(line);
    lines_.clear();
}

}  // namespace engine::sdl

/*
 * Asks fontconfig for the font closest to a family name and returns its file path, loading the
 * configuration anew on each call and returning an empty string if a step fails.
 */
#include "engine/sdl/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine::sdl {
namespace {
struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
}  // namespace

std::string FindFontFile(std::string_view family) {
    const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    // Copied because a string_view need not end in the null that FcNameParse relies on.
    const std::string name(family);
    const std::unique_ptr<FcPattern, PatternDeleter> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!pattern) return {};
    // Both substitutions must come before the match, which expects a completed pattern.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The path belongs to match, so it is copied into the result before match is destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace engine::sdl

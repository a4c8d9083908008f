#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/FileReading.h"

namespace engine {

// How much JSON the game agrees to read from outside. Every reader of a file, a remote value or an imported
// text checks its text against these before parsing, so no text can nest deep enough to exhaust the stack of
// the parser or of the code that walks the result, and none is large enough to exhaust memory.
struct JsonLimits {
    std::size_t maxBytes = 16u << 20;
    // The game's own documents nest fewer than 16 levels.
    int maxDepth = 64;
};

// Empty when the text is within the limits; otherwise why it is refused. A cheap scan, not a parse: arrays
// and objects are counted outside strings, so a text that passes may still be invalid JSON.
std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits = {});

// Reads a regular file (ReadRegularFile) whose text is within the limits; a text beyond them is Refused.
FileText ReadJsonFile(const std::filesystem::path& file, const JsonLimits& limits = {});

}  // namespace engine

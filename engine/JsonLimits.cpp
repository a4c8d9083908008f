/*
 * Scans JSON text in one pass, tracking only the nesting depth and whether it is inside a string,
 * and applies the same scan to files after their size-limited read.
 */
#include "engine/JsonLimits.h"

namespace engine {

std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return "the text is " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(limits.maxBytes) + " allowed";
    }
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so \" doesn't end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[1]]" passes and the third bracket of "[[[" is refused.
            if (++depth > limits.maxDepth) {
                return "the text nests deeper than " + std::to_string(limits.maxDepth) + " levels";
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets can't push the depth below zero, which would let later ones
            // nest past the limit.
            --depth;
        }
    }
    return {};
}

FileText ReadJsonFile(const std::filesystem::path& file, const JsonLimits& limits) {
    FileText read = ReadRegularFile(file, limits.maxBytes);
    if (!read.Ok()) return read;
    if (std::string refused = CheckJsonLimits(read.text, limits); !refused.empty()) {
        return {FileReadStatus::Refused, {}, file.string() + ": " + refused};
    }
    return read;
}

}  // namespace engine

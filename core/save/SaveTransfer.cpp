/*
 * Packs a save into one line of text and unpacks it again. Encode joins the prefix, the base64 of
 * the save, a dot and the checksum in hex. Decode takes these apart in the same order and computes
 * the checksum anew from the decoded bytes, so a save text is returned only when every part fits;
 * otherwise the player gets a message for the first check that failed.
 */
#include "core/save/SaveTransfer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace save_transfer {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The table holds the effect of each possible byte and is built once, on the first call. The text
// 123456789 gives cbf43926, and an empty text gives 0.
uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Hex(uint32_t value) {
    // Eight digits and the terminator. Leading zeros are kept, because Decode compares this text
    // character by character.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// Three bytes form a 24-bit group that is cut into four 6-bit indexes. The single byte M (0x4D)
// gives indexes 19 and 16, so the result is TQ==.
std::string Base64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        // Without the cast, a byte above 0x7F would be negative where char is signed, and its sign
        // bits would overwrite the byte before it.
        if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
        // n bytes of the group make n + 1 characters; '=' pads the rest.
        const std::size_t characters = std::min<std::size_t>(bytes.size() - i, 3) + 1;
        for (std::size_t sextet = 0; sextet < 4; ++sextet)
            text += sextet < characters ? kAlphabet[(group >> (18 - 6 * sextet)) & 0x3F] : '=';
    }
    return text;
}

// Accepts nothing but complete groups of four: a wrong length, a foreign character or misplaced
// padding gives nullopt. An empty text decodes to an empty string.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Padding counts only in the last two places of the last group. Anywhere else '='
            // falls through to the alphabet search, which doesn't find it.
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                ++padding;
                // The shift keeps the group 24 bits wide, so the bytes below are taken from the
                // same positions with or without padding.
                group <<= 6;
                continue;
            }
            const std::size_t value = kAlphabet.find(c);
            // The padding test refuses a character after '=', as in TQ=A.
            if (value == std::string_view::npos || padding > 0) return std::nullopt;
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        bytes += static_cast<char>((group >> 16) & 0xFF);
        // Each '=' stands for one byte less: TQ== gives one byte, and one '=' gives two.
        if (padding < 2) bytes += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1) bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string Encode(std::string_view saveText) {
    return std::string(kPrefix) + Base64(saveText) + "." + Hex(Crc32(saveText));
}

Decoded Decode(std::string_view line) {
    line = Trimmed(line);
    if (line.empty()) return {std::nullopt, "There is no text to import: paste the exported save first."};
    if (!line.starts_with(kPrefix)) return {std::nullopt, "This text is not an exported Pelloran save."};
    line.remove_prefix(kPrefix.size());
    // The prefix with its own dot is already removed and base64 has no dot, so the last one
    // separates the checksum.
    const auto dot = line.rfind('.');
    if (dot == std::string_view::npos)
        return {std::nullopt, "The save text is incomplete: copy the whole line again."};
    std::optional<std::string> saveText = FromBase64(line.substr(0, dot));
    // The first test must come first, since there is nothing to take a checksum of when decoding
    // failed. The hex digits must be lower case, as Hex writes them.
    if (!saveText || Hex(Crc32(*saveText)) != line.substr(dot + 1))
        return {std::nullopt, "The save text is incomplete or was changed: copy the whole line again."};
    return {std::move(saveText), {}};
}

}  // namespace save_transfer

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The save as one line of text a player can copy to another device or keep: a prefix naming the game and the
// form, the save in base64, and a CRC-32 of the save, so that a truncated, changed or foreign text is told
// apart from a save before anything is read.
namespace save_transfer {

inline constexpr std::string_view kPrefix = "PELLORAN-SAVE-1.";

std::string Encode(std::string_view saveText);

struct Decoded {
    std::optional<std::string> saveText;
    // What the player is told when there is no save text.
    std::string problem;
};
// Leading and trailing white space (a pasted line break) is ignored.
Decoded Decode(std::string_view line);

}  // namespace save_transfer

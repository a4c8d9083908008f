#pragma once

#include <array>

#include "engine/Math.h"

enum class ButtonType { Blue = 0, Green = 1, Purple = 2 };
enum class ButtonState { Normal = 0, Pressed = 1, Disabled = 2 };

// How a button looks in one state: the tint of its background and the colour of its caption.
struct MButtonStateStyle {
    engine::Color spriteColor;
    engine::Color textColor;
};

// The looks of one button colour in its three states.
struct MButtonStateStyleConfig {
    ButtonType type = ButtonType::Blue;
    std::array<MButtonStateStyle, 3> styles{};

    const MButtonStateStyle& Get(ButtonState state) const { return styles[static_cast<std::size_t>(state)]; }
};

// The game's button colours, from the interface palette.
class MButtonTypeConfig {
public:
    // The looks of the colour; nullptr for a value outside the three colours.
    static const MButtonStateStyleConfig* Get(ButtonType type);
};

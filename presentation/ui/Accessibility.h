#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/Signal.h"

// The player's accessibility choices, kept in the settings store between sessions: the size of every text,
// a palette that tells states apart without red against green (with a mark beside the colour), and motion
// kept small. Every choice changes only how the game looks; no rule reads them.
namespace accessibility {

enum class TextSize { Normal, Large, Largest };

inline constexpr std::string_view kTextSizeKey = "textSize";
inline constexpr std::string_view kColourSafeKey = "colourSafePalette";
inline constexpr std::string_view kReducedMotionKey = "reducedMotion";

TextSize CurrentTextSize();
// Stores the size and applies it to every label at once.
void SetTextSize(TextSize size);
// What each size multiplies the letters by.
float TextScale(TextSize size);
const char* TextSizeName(TextSize size);
TextSize NextTextSize(TextSize size);
// Applies the stored size to every label; the game does this as its interface is built.
void ApplyStoredTextSize();

bool ColourSafe();
void SetColourSafe(bool on);
bool ReducedMotion();
void SetReducedMotion(bool on);

// Raised after any choice changes, for the views whose look follows the palette.
engine::Signal<>& OnChanged();

// The colours of the states that colour tells, in the palette chosen: a price or amount the player can pay
// or holds, one that is short, the dot of something waiting, and the fill of a progress bar.
engine::Color Enough();
engine::Color Short();
engine::Color Badge();
engine::Color Progress();
// The mark that goes with the colour in the colour-safe palette (empty otherwise): a tick for enough, a
// cross for short.
std::string_view EnoughMark();
std::string_view ShortMark();

}  // namespace accessibility

/*
 * Keeps the accessibility choices in the key-value store and turns them into text scales, colours
 * and marks. Getters read the store on each call, so there is no cached copy to keep in step.
 * Setters write, save and then raise OnChanged(), and views that asked for a colour earlier must
 * ask again on that signal.
 */
#include "presentation/ui/Accessibility.h"

#include <iterator>

#include "engine/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UiPalette.h"

namespace accessibility {
namespace {

// Blue against vermilion and orange: the pairs of the Okabe-Ito palette that every common kind of colour
// blindness still tells apart, also by their lightness.
constexpr engine::Color kSafeEnough = engine::Color::FromRgb(0x0072b2);
constexpr engine::Color kSafeShort = engine::Color::FromRgb(0xd55e00);
constexpr engine::Color kSafeBadge = engine::Color::FromRgb(0xe69f00);

// Each text size in the order of TextSize, with its name and what it multiplies the letters by.
struct TextSizeChoice {
    const char* name;
    float scale;
};
// Indexed by the enum's value, so a new size needs its entry at the same position here.
constexpr TextSizeChoice kTextSizes[] = {{"Normal", 1}, {"Large", 1.2f}, {"Largest", 1.45f}};
constexpr int kTextSizeCount = static_cast<int>(std::size(kTextSizes));

bool Flag(std::string_view key) {
    // A key not stored yet reads as 0, so both flags start switched off.
    return engine::KeyValueStore::GetInt(key, 0) != 0;
}

void SetFlag(std::string_view key, bool on) {
    // Setting the value it already has neither saves nor wakes the listeners.
    if (Flag(key) == on) return;
    engine::KeyValueStore::SetInt(key, on ? 1 : 0);
    engine::KeyValueStore::Save();
    OnChanged().Raise();
}

}  // namespace

TextSize CurrentTextSize() {
    const int stored = engine::KeyValueStore::GetInt(kTextSizeKey, 0);
    // A stored number outside the table, such as 3 or -1, falls back to Normal instead of indexing
    // past its end.
    return stored >= 0 && stored < kTextSizeCount ? static_cast<TextSize>(stored) : TextSize::Normal;
}

void SetTextSize(TextSize size) {
    engine::KeyValueStore::SetInt(kTextSizeKey, static_cast<int>(size));
    engine::KeyValueStore::Save();
    // The scale is applied before the signal, so listeners that lay out text already work with the
    // new size.
    ApplyStoredTextSize();
    OnChanged().Raise();
}

float TextScale(TextSize size) {
    return kTextSizes[static_cast<int>(size)].scale;
}

const char* TextSizeName(TextSize size) {
    return kTextSizes[static_cast<int>(size)].name;
}

TextSize NextTextSize(TextSize size) {
    // Wraps round: Largest is 2, and (2 + 1) % 3 gives 0, Normal.
    return static_cast<TextSize>((static_cast<int>(size) + 1) % kTextSizeCount);
}

void ApplyStoredTextSize() {
    engine::Text::SetSizeScale(TextScale(CurrentTextSize()));
}

bool ColourSafe() {
    return Flag(kColourSafeKey);
}

void SetColourSafe(bool on) {
    SetFlag(kColourSafeKey, on);
}

bool ReducedMotion() {
    return Flag(kReducedMotionKey);
}

void SetReducedMotion(bool on) {
    SetFlag(kReducedMotionKey, on);
}

engine::Signal<>& OnChanged() {
    // Created on the first call, so it is ready for whichever listener comes first.
    static engine::Signal<> changed;
    return changed;
}

engine::Color Enough() {
    return ColourSafe() ? kSafeEnough : ui_palette::kGood;
}

engine::Color Short() {
    return ColourSafe() ? kSafeShort : ui_palette::kBad;
}

engine::Color Badge() {
    return ColourSafe() ? kSafeBadge : ui_palette::kBadge;
}

engine::Color Progress() {
    // Progress shares its colour with Enough() in both palettes.
    return ColourSafe() ? kSafeEnough : ui_palette::kGood;
}

std::string_view EnoughMark() {
    return ColourSafe() ? "\u2713" : "";
}

std::string_view ShortMark() {
    return ColourSafe() ? "\u2717" : "";
}

}  // namespace accessibility

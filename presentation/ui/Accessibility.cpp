#include "presentation/ui/Accessibility.h"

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

bool Flag(std::string_view key) {
    return engine::KeyValueStore::GetInt(key, 0) != 0;
}

void SetFlag(std::string_view key, bool on) {
    if (Flag(key) == on) return;
    engine::KeyValueStore::SetInt(key, on ? 1 : 0);
    engine::KeyValueStore::Save();
    OnChanged().Raise();
}

}  // namespace

TextSize CurrentTextSize() {
    const int stored = engine::KeyValueStore::GetInt(kTextSizeKey, 0);
    return stored == 1 ? TextSize::Large : stored == 2 ? TextSize::Largest : TextSize::Normal;
}

void SetTextSize(TextSize size) {
    engine::KeyValueStore::SetInt(kTextSizeKey, static_cast<int>(size));
    engine::KeyValueStore::Save();
    ApplyStoredTextSize();
    OnChanged().Raise();
}

float TextScale(TextSize size) {
    switch (size) {
        case TextSize::Normal:
            return 1;
        case TextSize::Large:
            return 1.2f;
        case TextSize::Largest:
            return 1.45f;
    }
    return 1;
}

const char* TextSizeName(TextSize size) {
    switch (size) {
        case TextSize::Normal:
            return "Normal";
        case TextSize::Large:
            return "Large";
        case TextSize::Largest:
            return "Largest";
    }
    return "Normal";
}

TextSize NextTextSize(TextSize size) {
    switch (size) {
        case TextSize::Normal:
            return TextSize::Large;
        case TextSize::Large:
            return TextSize::Largest;
        case TextSize::Largest:
            return TextSize::Normal;
    }
    return TextSize::Normal;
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
    return ColourSafe() ? kSafeEnough : ui_palette::kGood;
}

std::string_view EnoughMark() {
    return ColourSafe() ? "\u2713" : "";
}

std::string_view ShortMark() {
    return ColourSafe() ? "\u2717" : "";
}

}  // namespace accessibility

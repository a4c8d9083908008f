#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

// The kinds of input the monkey sends, in the order its report counts them.
enum class MonkeyGesture { Tap, Swipe, Hold, Pinch, Back };
inline constexpr std::array kMonkeyGestures{MonkeyGesture::Tap, MonkeyGesture::Swipe, MonkeyGesture::Hold,
                                            MonkeyGesture::Pinch, MonkeyGesture::Back};

// What sends a one-finger gesture: the mouse's left button or a touch. Pinches always come as touches.
enum class MonkeyDevice { Mouse, Touch };

// The keys a back action presses: a desktop's Escape or a phone's back button.
enum class MonkeyBackKey { Escape, PhoneBack };

// One input of a monkey run. Positions are shares of the window (0 to 1 across and down), so a plan fits
// every window size.
struct MonkeyAction {
    MonkeyGesture gesture = MonkeyGesture::Tap;
    MonkeyDevice device = MonkeyDevice::Mouse;
    MonkeyBackKey key = MonkeyBackKey::Escape;
    // Where the (first) finger goes down and where it is lifted; the same point for a tap and a hold.
    engine::Vec2 from;
    engine::Vec2 to;
    // A pinch's second finger.
    engine::Vec2 secondFrom;
    engine::Vec2 secondTo;
    // Frames the fingers stay down (moving from `from` to `to` meanwhile); 0 for a back action.
    int frames = 0;
    // Frames of rest after it, before the next input.
    int restFrames = 0;

    int TotalFrames() const { return frames + 1 + restFrames; }
};

// How much a run may send: it stops before the input that would not fit in either bound.
struct MonkeyBounds {
    int64_t frames = 0;
    int64_t inputs = 0;
};

// Bands of the window a player's finger often goes to, as shares of its height.
inline constexpr float kMonkeyTopBarEnd = 0.17f;
inline constexpr float kMonkeyMenuStart = 0.88f;

// The inputs of a monkey run for a seed: always the same for the same seed and bounds. Mostly taps, anywhere
// but more often on the top bar, the menu and the middle where windows keep their buttons; swipes and holds
// across the island, some pinches, and back actions often enough to leave the windows the taps open.
std::vector<MonkeyAction> PlanMonkeyRun(uint64_t seed, MonkeyBounds bounds);

std::string_view MonkeyGestureName(MonkeyGesture gesture);

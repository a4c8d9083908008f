#include "app/MonkeyPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// A gesture and how often a player makes it, against the others.
struct Weighted {
    MonkeyGesture gesture;
    int weight;
};
constexpr std::array kGestureWeights{
    Weighted{MonkeyGesture::Tap, 45},  Weighted{MonkeyGesture::Swipe, 20}, Weighted{MonkeyGesture::Hold, 10},
    Weighted{MonkeyGesture::Pinch, 8}, Weighted{MonkeyGesture::Back, 17},
};

// Fingers stay this far inside the window's edges.
constexpr float kEdge = 0.005f;
// The island's part of the window: below the top bar, above the menu.
constexpr float kIslandTop = 0.2f;
constexpr float kIslandBottom = 0.85f;

// The standard fixes mt19937_64's numbers, but not those of its distributions: the conversions below are
// ours, so a seed plays the same run whatever library the game is built with.
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : engine_(seed) {}

    // From 0 up to, not including, 1.
    float Share() { return static_cast<float>(engine_() >> 40) / static_cast<float>(1 << 24); }
    float Between(float low, float high) { return low + (high - low) * Share(); }
    // From low to high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<uint64_t>(high - low + 1));
    }
    bool Chance(float share) { return Share() < share; }

private:
    std::mt19937_64 engine_;
};

engine::Vec2 Inside(engine::Vec2 point) {
    return {std::clamp(point.x, kEdge, 1 - kEdge), std::clamp(point.y, kEdge, 1 - kEdge)};
}

MonkeyGesture PickGesture(MonkeyRandom& random) {
    int total = 0;
    for (const Weighted& entry : kGestureWeights) total += entry.weight;
    int roll = random.Between(0, total - 1);
    for (const Weighted& entry : kGestureWeights) {
        if (roll < entry.weight) return entry.gesture;
        roll -= entry.weight;
    }
    return MonkeyGesture::Tap;
}

// Anywhere, or on the top bar, the menu or the middle of the window where windows keep their buttons.
engine::Vec2 TapPoint(MonkeyRandom& random) {
    const float across = random.Between(kEdge, 1 - kEdge);
    const float band = random.Share();
    if (band < 0.35f) return {across, random.Between(kEdge, 1 - kEdge)};
    if (band < 0.55f) return {across, random.Between(kEdge, kMonkeyTopBarEnd)};
    if (band < 0.8f) return {across, random.Between(kMonkeyMenuStart, 1 - kEdge)};
    return {random.Between(0.15f, 0.85f), random.Between(0.3f, 0.8f)};
}

engine::Vec2 IslandPoint(MonkeyRandom& random) {
    return {random.Between(0.08f, 0.92f), random.Between(kIslandTop, kIslandBottom)};
}

engine::Vec2 Direction(MonkeyRandom& random) {
    const float angle = random.Between(0.f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

MonkeyAction Plan(MonkeyGesture gesture, MonkeyRandom& random) {
    MonkeyAction action;
    action.gesture = gesture;
    action.device = random.Chance(0.5f) ? MonkeyDevice::Mouse : MonkeyDevice::Touch;
    switch (gesture) {
        case MonkeyGesture::Tap:
            action.from = action.to = TapPoint(random);
            action.frames = random.Between(1, 4);
            break;
        case MonkeyGesture::Swipe:
            action.from = IslandPoint(random);
            action.to = Inside(action.from + Direction(random) * random.Between(0.1f, 0.7f));
            action.frames = random.Between(6, 40);
            break;
        case MonkeyGesture::Hold:
            action.from = action.to = random.Chance(0.7f) ? IslandPoint(random) : TapPoint(random);
            action.frames = random.Between(30, 150);
            break;
        case MonkeyGesture::Pinch: {
            action.device = MonkeyDevice::Touch;
            const engine::Vec2 middle{random.Between(0.3f, 0.7f), random.Between(0.35f, 0.7f)};
            const engine::Vec2 spread = Direction(random);
            const float startReach = random.Between(0.05f, 0.3f);
            const float endReach = random.Between(0.05f, 0.3f);
            action.from = Inside(middle + spread * startReach);
            action.to = Inside(middle + spread * endReach);
            action.secondFrom = Inside(middle - spread * startReach);
            action.secondTo = Inside(middle - spread * endReach);
            action.frames = random.Between(15, 45);
            break;
        }
        case MonkeyGesture::Back:
            action.key = random.Chance(0.5f) ? MonkeyBackKey::Escape : MonkeyBackKey::PhoneBack;
            break;
    }
    // Mostly a quick next touch, now and then the pause of a player reading a window.
    action.restFrames = random.Chance(0.88f) ? random.Between(4, 24) : random.Between(45, 150);
    return action;
}

}  // namespace

std::vector<MonkeyAction> PlanMonkeyRun(uint64_t seed, MonkeyBounds bounds) {
    MonkeyRandom random(seed);
    std::vector<MonkeyAction> plan;
    int64_t frames = 0;
    while (static_cast<int64_t>(plan.size()) < bounds.inputs) {
        MonkeyAction action = Plan(PickGesture(random), random);
        frames += action.TotalFrames();
        if (frames > bounds.frames) break;
        plan.push_back(action);
    }
    return plan;
}

std::string_view MonkeyGestureName(MonkeyGesture gesture) {
    switch (gesture) {
        case MonkeyGesture::Tap:
            return "taps";
        case MonkeyGesture::Swipe:
            return "swipes";
        case MonkeyGesture::Hold:
            return "holds";
        case MonkeyGesture::Pinch:
            return "pinches";
        case MonkeyGesture::Back:
            return "back actions";
    }
    return "";
}

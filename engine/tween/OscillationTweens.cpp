/*
 * Turns a tween's progress into an offset around its start value: a damped sine wave for punches,
 * a random zigzag for shakes. A punch is computed from progress alone, while a shake draws its
 * offsets in Begin and ValueAt blends between them, so a shake stays at its start value until
 * Begin has run. The overloads of Mix and ShakeOffsets let one template body serve both float and
 * Vec3.
 */
#include "engine/tween/OscillationTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/TweenRegistry.h"

namespace engine::tween_detail {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each swing is half a sine wave, and elasticity scales only the negative halves. With swings 2
// and elasticity 0.5, progress 0.25 gives 1 * 0.75 = 0.75 and progress 0.75 gives -0.5 * 0.25 =
// -0.125.
float Swing(float progress, int swings, float elasticity) {
    const float wave = std::sin(kPi * static_cast<float>(swings) * progress);
    return (wave < 0 ? wave * elasticity : wave) * (1 - progress);
}

float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// How much of the full strength a jump keeps: `randomness` of 180 degrees lets it shrink to nothing.
float RandomReach(float randomness) {
    return 1 - std::clamp(randomness, 0.f, 180.f) / 180.f * RandomUnit();
}

// Divides by jumps - 1, so a fading shake needs at least 2 jumps, which the ShakeTween constructor
// ensures. With 5 jumps, the first four keep 1, 0.75, 0.5 and 0.25.
float Fade(bool fadeOut, int jump, int jumps) {
    return fadeOut ? 1 - static_cast<float>(jump) / static_cast<float>(jumps - 1) : 1;
}

// Rotation swings to alternate sides, each jump reaching a random part of the strength.
std::vector<float> ShakeOffsets(float strength, int jumps, float randomness, bool fadeOut) {
    std::vector<float> offsets(static_cast<std::size_t>(jumps), 0.f);
    float side = RandomUnit() < 0.5f ? -1.f : 1.f;
    // Stops one short, so the last offset stays zero and the shake glides back to its start.
    for (int i = 0; i + 1 < jumps; ++i) {
        offsets[static_cast<std::size_t>(i)] =
            side * strength * Fade(fadeOut, i, jumps) * RandomReach(randomness);
        side = -side;
    }
    return offsets;
}

// Positions and scales jump across the start in the screen plane, each jump heading roughly back the
// way the last one came, turned by up to the randomness.
std::vector<Vec3> ShakeOffsets(Vec3 strength, int jumps, float randomness, bool fadeOut) {
    std::vector<Vec3> offsets(static_cast<std::size_t>(jumps), Vec3{});
    const float turn = std::clamp(randomness, 0.f, 180.f) / 180.f * kPi;
    float angle = RandomUnit() * 2 * kPi;
    for (int i = 0; i + 1 < jumps; ++i) {
        offsets[static_cast<std::size_t>(i)] =
            Vec3{std::cos(angle) * strength.x, std::sin(angle) * strength.y, 0} * Fade(fadeOut, i, jumps);
        // Half a turn reverses the direction; a randomness of 0 therefore keeps every jump on one
        // line.
        angle += kPi + (RandomUnit() * 2 - 1) * turn;
    }
    return offsets;
}

}  // namespace

template <class T>
PunchTween<T>::PunchTween(std::function<T()> getter, std::function<void(T)> setter, T punch, float seconds,
                          int vibrato, float elasticity)
    : PropertyTween<T>(std::move(getter), std::move(setter), seconds),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.f, 1.f)) {
    this->ease = Ease::Linear;
}

template <class T>
T PunchTween<T>::ValueAt(float progress, int) const {
    if (progress >= 1 || progress <= 0) return this->StartValue();
    return Add(this->StartValue(), Scale(punch_, Swing(progress, vibrato_, elasticity_)));
}

template <class T>
void ShakeTween<T>::Begin() {
    PropertyTween<T>::Begin();
    offsets_ = ShakeOffsets(strength_, jumps_, randomness_, fadeOut_);
}

// The jump count is vibrato per second times the duration: 10 over 0.5 seconds gives 5. The
// minimum of 2 leaves one real jump before the closing zero offset.
template <class T>
ShakeTween<T>::ShakeTween(std::function<T()> getter, std::function<void(T)> setter, T strength, float seconds,
                          int vibrato, float randomness, bool fadeOut)
    : PropertyTween<T>(std::move(getter), std::move(setter), seconds),
      strength_(strength),
      jumps_(std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)))),
      randomness_(randomness),
      fadeOut_(fadeOut) {
    this->ease = Ease::Linear;
}

template <class T>
T ShakeTween<T>::ValueAt(float progress, int) const {
    if (progress >= 1 || progress <= 0 || offsets_.empty()) return this->StartValue();
    const float segment = progress * static_cast<float>(jumps_);
    // With 4 jumps, progress 0.375 gives segment 1.5: index 1, halfway from offsets_[0] to
    // offsets_[1]. The cap keeps the index valid if the product rounds up to jumps_.
    const auto index = std::min(static_cast<std::size_t>(segment), offsets_.size() - 1);
    const T from = index == 0 ? T{} : offsets_[index - 1];
    const T offset = Mix(from, offsets_[index], segment - static_cast<float>(index));
    return Add(this->StartValue(), offset);
}

template class PunchTween<float>;
template class PunchTween<Vec3>;
template class ShakeTween<float>;
template class ShakeTween<Vec3>;

}  // namespace engine::tween_detail

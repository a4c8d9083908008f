#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/tween/PropertyTween.h"

namespace engine::tween_detail {

// Swings around the start value by a damped push, back at the start exactly when it ends.
template <class T>
class PunchTween final : public PropertyTween<T> {
public:
    PunchTween(std::function<T()> getter, std::function<void(T)> setter, T punch, float seconds, int vibrato,
               float elasticity);

protected:
    T ValueAt(float progress, int loop) const override;

private:
    T punch_;
    int vibrato_;
    float elasticity_;
};

// Jumps between random points around the start value, back at the start exactly when it ends.
template <class T>
class ShakeTween final : public PropertyTween<T> {
public:
    ShakeTween(std::function<T()> getter, std::function<void(T)> setter, T strength, float seconds,
               int vibrato, float randomness, bool fadeOut);

protected:
    void Begin() override;
    T ValueAt(float progress, int loop) const override;

private:
    T strength_;
    int jumps_;
    float randomness_;
    bool fadeOut_;
    // Offsets from the start, reached at equal steps of the tween; the last is always no offset at all.
    std::vector<T> offsets_;
};

extern template class PunchTween<float>;
extern template class PunchTween<Vec3>;
extern template class ShakeTween<float>;
extern template class ShakeTween<Vec3>;

}  // namespace engine::tween_detail

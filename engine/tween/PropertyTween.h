#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueMath.h"

namespace engine::tween_detail {

// A tween that writes one value through a setter, starting from the value it reads when it begins (or a
// fixed start). A guard, when set, is the lifetime of what the getter and setter touch: once it has gone
// they are never called again.
template <class T>
class PropertyTween : public TweenCore {
public:
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), seconds_(seconds) {}

    float LoopDuration() const override { return seconds_; }
    void SetFixedStart(T start) {
        start_ = start;
        fixedStart_ = true;
    }
    void SetGuard(std::weak_ptr<const void> guard) {
        guard_ = std::move(guard);
        guarded_ = true;
    }

protected:
    // The value at a point of one loop.
    virtual T ValueAt(float progress, int loop) const = 0;
    const T& StartValue() const { return start_; }

    void Begin() override {
        if (!fixedStart_ && getter_ && Reachable()) start_ = getter_();
    }
    void Apply(float progress, int loop) override {
        if (setter_ && Reachable()) setter_(ValueAt(progress, loop));
    }
    void ApplyStart() override {
        if (setter_ && Reachable()) setter_(start_);
    }

private:
    bool Reachable() const { return !guarded_ || !guard_.expired(); }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    float seconds_;
    T start_{};
    bool fixedStart_ = false;
    std::weak_ptr<const void> guard_;
    bool guarded_ = false;
};

// From the start value to an end value along the tween's ease.
template <class T>
class ToTween final : public PropertyTween<T> {
public:
    ToTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : PropertyTween<T>(std::move(getter), std::move(setter), seconds), end_(end) {}

protected:
    T ValueAt(float progress, int loop) const override {
        const bool incremental = this->loopType == LoopType::Incremental;
        // The ends are given exactly, free of rounding.
        if (progress <= 0 && !incremental) return this->StartValue();
        if (progress >= 1 && !incremental) return end_;
        const T change = Sub(end_, this->StartValue());
        T value = Add(this->StartValue(), Scale(change, EaseValue(this->ease, progress)));
        if (this->loopType == LoopType::Incremental)
            value = Add(value, Scale(change, static_cast<float>(loop)));
        return value;
    }

private:
    T end_;
};

}  // namespace engine::tween_detail

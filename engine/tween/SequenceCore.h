#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween_detail {

// A timeline of tweens and callbacks placed at fixed times. It has no ease of its own: its playhead moves
// in step with time and carries the tweens placed in it.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    float LoopDuration() const override { return duration_; }

    // False (after a warning) when the tween cannot join this timeline.
    bool CanTake(const TweenCore& tween) const;
    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(float at, std::function<void()> action);
    // At the very start, ahead of everything else placed there.
    void PrependCallback(std::function<void()> action);
    // Makes the timeline last at least until `end`, as an interval does.
    void ExtendTo(float end);
    // Moves everything later by `seconds` to make room at the start.
    void ShiftAll(float seconds);
    float End() const { return duration_; }
    float LastAppendedStart() const { return lastAppendedStart_; }
    void SetLastAppendedStart(float at) { lastAppendedStart_ = at; }
    // How many tweens, this one included, live in this timeline.
    int CountTweens() const;

protected:
    void Apply(float progress, int loop) override;
    void ApplyStart() override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void Place(Item item);
    void PlayForward(float from, float to);
    void PlayBackward(float to);

    std::vector<Item> items_;
    float duration_ = 0;
    float lastAppendedStart_ = 0;
    // Where the playhead was applied within the current loop; below 0 before the loop's first point.
    float lastTime_ = -1;
    int currentLoop_ = -1;
};

}  // namespace engine::tween_detail

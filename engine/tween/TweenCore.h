#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine::tween_detail {

class SequenceCore;

// The playhead and lifecycle every tween shares: delay, loops, callbacks, play state and the link to an
// object. Subclasses say what a point of one loop looks like.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // One loop, delay excluded.
    virtual float LoopDuration() const = 0;
    // Every loop, delay excluded; negative for endless loops.
    float PlayDuration() const;
    // Delay and every loop; negative for endless loops.
    float TotalDuration() const;

    // Root tweens move by a frame's time; tweens inside a sequence are moved by it.
    void Advance(double seconds);
    // Puts the playhead at `seconds` since play began (delay included) and applies that point.
    void MoveTo(double seconds);

    void Play();
    void Pause() { playing = false; }
    void Restart();
    void Complete();
    void Rewind();
    // `seconds` into the play, delay excluded.
    void Goto(double seconds);
    void Kill(bool complete);

    bool LinkLost() const { return linked && link.expired(); }
    bool IsNested() const { return parent != nullptr; }

    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool autoKill = true;
    bool linked = false;
    const void* linkId = nullptr;
    std::weak_ptr<const void> link;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    const SequenceCore* parent = nullptr;
    // Kept in double precision: it sums many short frames.
    double elapsed = 0;
    // Changes whenever the playhead is sent back or the tween dies, so a pass interrupted by a callback
    // can tell it must stop.
    uint64_t generation = 0;

protected:
    // Reads whatever the tween starts from, when it begins.
    virtual void Begin() {}
    // progress 0..1 within loop number `loop`, already reversed for the backward half of a yoyo.
    virtual void Apply(float progress, int loop) = 0;
    // Puts back what the tween changed, as it was when it began.
    virtual void ApplyStart() = 0;
};

}  // namespace engine::tween_detail

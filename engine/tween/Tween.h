#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace tween_detail {
class TweenCore;
class SequenceCore;
}  // namespace tween_detail

// How a looping tween begins its next loop: from the start again, back the way it came, or onwards by the
// same change.
enum class LoopType { Restart, Yoyo, Incremental };

// Settings and control shared by tweens and sequences. A handle never owns its tween: once the tween has
// been killed every call does nothing and the queries read false.
// Settings are meant for a tween that has not started yet; setters return the handle for chaining.
template <class Self>
class TweenControls {
public:
    // Seconds to wait after playing starts (and again after every Restart) before the tween begins.
    Self& SetDelay(float seconds);
    // Tweens ease out quadratically unless told otherwise; sequences keep their own time and ignore it.
    Self& SetEase(Ease ease);
    // count 1 plays once, -1 loops for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens ignore the game's time scale.
    Self& SetUnscaledTime(bool unscaled = true);
    // Killed on completion (the default). A tween that is kept can be replayed with Restart.
    Self& SetAutoKill(bool autoKill);
    // Killed when the object is destroyed, and found by KillTweensOf(object).
    Self& SetLink(const Object& object);
    // Runs when the tween begins, after its delay, each time it plays from the beginning.
    Self& OnStart(std::function<void()> action);
    // Runs after every frame that moved the tween.
    Self& OnUpdate(std::function<void()> action);
    // Runs when the last loop ends.
    Self& OnComplete(std::function<void()> action);
    // Runs once when the tween is killed, whatever killed it.
    Self& OnKill(std::function<void()> action);

    void Play();
    void Pause();
    // Back to the very beginning, delay included, and playing.
    void Restart();
    // Jumps to the end, running the callbacks on the way and OnComplete. Endless loops cannot complete.
    void Complete();
    // Back to the start values, paused.
    void Rewind();
    // Puts the playhead `seconds` into the play (delay excluded, loops included) and applies that point; a
    // playing tween plays on from there, a paused one stays paused. Forward, the callbacks on the way run;
    // back, the play is replayed from its beginning, so what the callbacks set is as it was at that point.
    // Past the end the tween completes.
    void Goto(float seconds);
    void Kill(bool complete = false);

    // Playing and not finished.
    bool IsPlaying() const;
    // Not killed yet.
    bool IsActive() const;
    bool IsComplete() const;
    // One loop, delay excluded, in seconds.
    float Duration() const;

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<tween_detail::TweenCore> core) : core_(core) {}
    std::shared_ptr<tween_detail::TweenCore> Lock() const { return core_.lock(); }

    std::weak_ptr<tween_detail::TweenCore> core_;

private:
    Self& Chain() { return static_cast<Self&>(*this); }
};

class Sequence;

// A handle to one tween: a value changing over time, a punch or shake, or a delayed call.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween_detail::TweenCore> core) : TweenControls(std::move(core)) {}

private:
    friend class Sequence;
};

// A handle to a timeline of tweens and callbacks. Tweens placed in a sequence belong to it: they play
// only as its playhead passes them.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    // A new empty sequence; like every tween it plays from the next frame unless paused.
    static Sequence Create();

    // After everything already in the timeline.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // At the start of the last appended item.
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Insert(float atSeconds, const Sequence& sequence);
    // At the start, pushing everything else later.
    Sequence& Prepend(const Tween& tween);
    Sequence& Prepend(const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& PrependCallback(std::function<void()> action);
    Sequence& InsertCallback(float atSeconds, std::function<void()> action);

    // The sequence as a tween, for placing it inside another sequence.
    Tween AsTween() const { return Tween(core_.lock()); }

private:
    enum class Placement { Append, Join, Insert, Prepend };
    explicit Sequence(std::shared_ptr<tween_detail::TweenCore> core) : TweenControls(std::move(core)) {}
    Sequence& Place(const Tween& tween, Placement placement, float at = 0);
    std::shared_ptr<tween_detail::SequenceCore> LockSequence() const;
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace engine

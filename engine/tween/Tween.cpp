/*
 * Implements the handles through which callers configure, control and assemble tweens. Each call
 * locks the weak reference for its own duration, so an expired handle falls through harmlessly and
 * a live core cannot vanish midway. Settings are written straight into the core, while play
 * controls first pass Controllable. Sequence building goes through Place for tweens and Editable
 * for intervals and callbacks, with positions worked out from the timeline's current end and the
 * start of its last appended item.
 */
#include "engine/tween/Tween.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {
namespace {

using tween_detail::TweenCore;

// Play state belongs to the sequence a tween was placed in.
bool Controllable(const std::shared_ptr<TweenCore>& core) {
    // A dead handle is refused silently; only a nested tween earns a warning.
    if (!core || core->killed) return false;
    if (core->IsNested()) {
        log::Warning("A tween inside a sequence plays with the sequence and cannot be controlled alone");
        return false;
    }
    return true;
}

// A sequence takes content only until it starts playing.
bool Editable(const std::shared_ptr<tween_detail::SequenceCore>& sequence) {
    if (!sequence) return false;
    if (sequence->started) log::Warning("A sequence that has started cannot take more tweens");
    return !sequence->started;
}

}  // namespace

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto core = Lock()) core->delay = std::max(seconds, 0.f);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    // The check is on the core's real type, so a sequence keeps its linear ease even when reached
    // through the Tween handle that AsTween returns.
    if (auto core = Lock(); core && !dynamic_cast<tween_detail::SequenceCore*>(core.get())) core->ease = ease;
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (auto core = Lock()) {
        // Any negative count becomes -1, the endless value that CanTake refuses, and 0 becomes 1.
        core->loops = count < 0 ? -1 : std::max(count, 1);
        core->loopType = type;
    }
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetUnscaledTime(bool unscaled) {
    if (auto core = Lock()) core->unscaled = unscaled;
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (auto core = Lock()) core->autoKill = autoKill;
    return Chain();
}

// The address records which object the tween is linked to, while the lifetime is held separately
// because an address alone cannot tell whether the object still exists.
template <class Self>
Self& TweenControls<Self>::SetLink(const Object& object) {
    if (auto core = Lock()) {
        core->linked = true;
        core->linkId = &object;
        core->link = object.Lifetime();
    }
    return Chain();
}

// Each of the callback setters replaces the action set before; actions do not add up.
template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> action) {
    if (auto core = Lock()) core->onStart = std::move(action);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> action) {
    if (auto core = Lock()) core->onUpdate = std::move(action);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> action) {
    if (auto core = Lock()) core->onComplete = std::move(action);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> action) {
    if (auto core = Lock()) core->onKill = std::move(action);
    return Chain();
}

template <class Self>
void TweenControls<Self>::Play() {
    if (auto core = Lock(); Controllable(core)) core->Play();
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (auto core = Lock(); Controllable(core)) core->Pause();
}

template <class Self>
void TweenControls<Self>::Restart() {
    if (auto core = Lock(); Controllable(core)) core->Restart();
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (auto core = Lock(); Controllable(core)) core->Complete();
}

template <class Self>
void TweenControls<Self>::Rewind() {
    if (auto core = Lock(); Controllable(core)) core->Rewind();
}

template <class Self>
void TweenControls<Self>::Goto(float seconds) {
    if (auto core = Lock(); Controllable(core)) core->Goto(seconds);
}

// A nested tween cannot be killed through its own handle, with or without completing, because
// Controllable refuses it.
template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (auto core = Lock(); Controllable(core)) core->Kill(complete);
}

// The queries skip Controllable, so asking about a nested tween logs nothing.
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const auto core = Lock();
    return core && !core->killed && core->playing && !core->complete;
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    const auto core = Lock();
    return core && !core->killed;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    const auto core = Lock();
    return core && !core->killed && core->complete;
}

// For a sequence this is the current length of the timeline, which grows as items are added. A
// dead handle gives 0.
template <class Self>
float TweenControls<Self>::Duration() const {
    const auto core = Lock();
    return core && !core->killed ? core->LoopDuration() : 0.f;
}

// The member definitions are in this source file and the header declares these instantiations
// extern, so another handle type would need its own line here to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Sequence Sequence::Create() {
    auto core = std::make_shared<tween_detail::SequenceCore>();
    // The returned handle holds only a weak reference, so the core outlives this function only
    // through what Register keeps.
    tween_detail::Register(core);
    return Sequence(core);
}

std::shared_ptr<tween_detail::SequenceCore> Sequence::LockSequence() const {
    // The unchecked cast holds because the constructor taking a core is private and Create passes
    // it a SequenceCore. An expired handle gives null.
    auto core = std::static_pointer_cast<tween_detail::SequenceCore>(core_.lock());
    if (core && core->killed) return nullptr;
    return core;
}

// Nothing changes unless both handles are live and CanTake agrees. In a sequence 2 seconds long,
// appending a 1 second tween starts it at 2 and moves the end to 3; a Join after that also starts
// at 2.
Sequence& Sequence::Place(const Tween& tween, Placement placement, float at) {
    const auto sequence = LockSequence();
    const auto placed = tween.Lock();
    if (!sequence || !placed || !sequence->CanTake(*placed)) return *this;
    switch (placement) {
        case Placement::Append:
            // Must come before Insert, which may move End() past the new tween's start.
            sequence->SetLastAppendedStart(sequence->End());
            sequence->Insert(sequence->End(), placed);
            break;
        case Placement::Join:
            sequence->Insert(sequence->LastAppendedStart(), placed);
            break;
        case Placement::Insert:
            sequence->Insert(at, placed);
            break;
        case Placement::Prepend:
            // Shifting first leaves the new tween at 0; the other way round it would be pushed
            // along with the rest. The last appended start shifts too, so a later Join still lines
            // up.
            sequence->ShiftAll(placed->TotalDuration());
            sequence->Insert(0, placed);
            break;
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Place(tween, Placement::Append);
}
// An expired sequence becomes an empty Tween handle, which Place ignores; the other Sequence
// overloads work the same way.
Sequence& Sequence::Append(const Sequence& sequence) {
    return Place(sequence.AsTween(), Placement::Append);
}
Sequence& Sequence::Join(const Tween& tween) {
    return Place(tween, Placement::Join);
}
Sequence& Sequence::Join(const Sequence& sequence) {
    return Place(sequence.AsTween(), Placement::Join);
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return Place(tween, Placement::Insert, atSeconds);
}
Sequence& Sequence::Insert(float atSeconds, const Sequence& sequence) {
    return Place(sequence.AsTween(), Placement::Insert, atSeconds);
}
Sequence& Sequence::Prepend(const Tween& tween) {
    return Place(tween, Placement::Prepend);
}
Sequence& Sequence::Prepend(const Sequence& sequence) {
    return Place(sequence.AsTween(), Placement::Prepend);
}

// The gap counts as the last appended item, so a Join after it starts where the gap starts. A
// negative length adds no time.
Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = LockSequence(); Editable(sequence)) {
        const float start = sequence->End();
        sequence->SetLastAppendedStart(start);
        sequence->ExtendTo(start + std::max(seconds, 0.f));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (const auto sequence = LockSequence(); Editable(sequence)) sequence->ShiftAll(std::max(seconds, 0.f));
    return *this;
}

// Leaves the last appended start alone, so a following Join still lines up with the tween or
// interval before the callback.
Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (const auto sequence = LockSequence(); Editable(sequence)) {
        sequence->InsertCallback(sequence->End(), std::move(action));
    }
    return *this;
}

// Nothing is shifted, since a callback takes no time. Of several prepended callbacks, the one
// added last runs first.
Sequence& Sequence::PrependCallback(std::function<void()> action) {
    if (const auto sequence = LockSequence(); Editable(sequence))
        sequence->PrependCallback(std::move(action));
    return *this;
}

// A negative time is raised to 0, and a time past the end lengthens the sequence to reach the
// callback.
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> action) {
    if (const auto sequence = LockSequence(); Editable(sequence)) {
        sequence->InsertCallback(atSeconds, std::move(action));
    }
    return *this;
}

}  // namespace engine

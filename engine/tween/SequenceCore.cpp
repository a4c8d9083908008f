/*
 * Keeps tweens and callbacks sorted by start time and moves a playhead over them. Apply turns
 * progress into a time, closes the previous loop when the loop number changes, then plays forward
 * or backward from lastTime_. Placed tweens are driven through MoveTo with times relative to their
 * own start, while callbacks fire only on the way forward.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine::tween_detail {

bool SequenceCore::CanTake(const TweenCore& tween) const {
    if (started) {
        log::Warning("A sequence that has started cannot take more tweens");
    } else if (tween.killed) {
        log::Warning("A killed tween cannot join a sequence");
    } else if (tween.IsNested()) {
        log::Warning("A tween already belongs to a sequence");
    } else if (tween.started) {
        log::Warning("A tween that has started cannot join a sequence");
    } else if (tween.loops < 0) {
        log::Warning("A tween that loops for ever cannot join a sequence");
    } else if (&tween == this) {
        log::Warning("A sequence cannot contain itself");
    } else {
        return true;
    }
    return false;
}

// The item shares ownership of the tween. Clearing playing leaves its movement to this timeline's
// MoveTo calls.
void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    tween->parent = this;
    tween->playing = false;
    Place(Item{std::max(at, 0.f), std::move(tween), {}});
}

void SequenceCore::InsertCallback(float at, std::function<void()> action) {
    Place(Item{std::max(at, 0.f), nullptr, std::move(action)});
}

// Bypasses Place, which would put the callback behind other items that start at 0.
void SequenceCore::PrependCallback(std::function<void()> action) {
    items_.insert(items_.begin(), Item{0, nullptr, std::move(action)});
}

// Items with equal starts keep the order they were added in. The tween's length is read once,
// here, so later changes to its settings do not alter duration_.
void SequenceCore::Place(Item item) {
    const float end = item.start + (item.tween ? item.tween->TotalDuration() : 0.f);
    duration_ = std::max(duration_, end);
    const auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                        [](float start, const Item& other) { return start < other.start; });
    items_.insert(after, std::move(item));
}

void SequenceCore::ExtendTo(float end) {
    duration_ = std::max(duration_, end);
}

void SequenceCore::ShiftAll(float seconds) {
    for (Item& item : items_) item.start += seconds;
    duration_ += seconds;
    lastAppendedStart_ += seconds;
}

// Two plain tweens plus a nested sequence of three count as 1 + 2 + (1 + 3) = 7; callbacks count
// for nothing.
int SequenceCore::CountTweens() const {
    int count = 1;
    for (const Item& item : items_) {
        if (!item.tween) continue;
        const auto* nested = dynamic_cast<const SequenceCore*>(item.tween.get());
        count += nested ? nested->CountTweens() : 1;
    }
    return count;
}

void SequenceCore::Apply(float progress, int loop) {
    const float time = progress * duration_;
    if (loop != currentLoop_) {
        if (currentLoop_ >= 0) {
            // The frame crossed into the next loop: finish the last one first. A restarting loop plays the
            // timeline again from its start; a yoyo turns round where it is.
            const uint64_t pass = generation;
            const bool wasBackward = loopType == LoopType::Yoyo && currentLoop_ % 2 == 1;
            if (wasBackward) {
                PlayBackward(0);
            } else {
                PlayForward(lastTime_, duration_);
            }
            // A changed generation means something run during the pass has reset the play, so the
            // rest of this call would act on stale state.
            if (generation != pass) return;
            if (loopType != LoopType::Yoyo) ApplyStart();
        }
        currentLoop_ = loop;
    }
    if (time >= lastTime_) {
        PlayForward(lastTime_, time);
    } else {
        PlayBackward(time);
    }
}

// Callbacks fire for starts after `from` and up to `to` inclusive, so adjoining steps never fire
// one twice. The initial lastTime_ of -1 lets a callback at 0 fire.
void SequenceCore::PlayForward(float from, float to) {
    const uint64_t pass = generation;
    // Stored before any callback runs, so a reset made by a callback is not overwritten.
    lastTime_ = to;
    for (Item& item : items_) {
        if (item.callback) {
            if (from < item.start && item.start <= to) item.callback();
        } else if (to >= item.start || item.tween->started) {
            item.tween->MoveTo(to - item.start);
        }
        if (generation != pass) return;
    }
}

// Goes from last to first, so where tweens write the same value the earliest placed has the final
// word. Times before a tween's start are held at 0.
void SequenceCore::PlayBackward(float to) {
    const uint64_t pass = generation;
    lastTime_ = to;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->started) it->tween->MoveTo(std::max(to - it->start, 0.f));
        if (generation != pass) return;
    }
}

void SequenceCore::ApplyStart() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
    }
    lastTime_ = -1;
    currentLoop_ = -1;
}

}  // namespace engine::tween_detail

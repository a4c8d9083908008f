/*
 * Moves a tween's playhead through its delay and loops and runs its callbacks on the way. Advance,
 * Goto and Complete all go through MoveTo, which turns a time into a loop number and a progress
 * and hands both to the subclass through Apply. Rewind and Kill raise generation, and MoveTo
 * compares it after each step that may run a callback, so a callback can restart or kill its own
 * tween without the old pass carrying on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::tween_detail {
namespace {

// Frame times are sums of rounded frame lengths; this lets a tween of exactly n frames end on its n-th.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

float TweenCore::PlayDuration() const {
    return loops < 0 ? -1.f : LoopDuration() * static_cast<float>(loops);
}

float TweenCore::TotalDuration() const {
    return loops < 0 ? -1.f : delay + PlayDuration();
}

void TweenCore::Advance(double seconds) {
    if (!playing || complete || killed) return;
    MoveTo(elapsed + seconds);
    if (complete && !killed && autoKill) Kill(false);
}

void TweenCore::MoveTo(double seconds) {
    if (killed) return;
    if (LinkLost()) {
        // A nested tween is not killed here; it only stops being applied.
        if (!parent) Kill(false);
        return;
    }
    const float playDuration = PlayDuration();
    const bool endless = playDuration < 0;
    // Times at or past the end are ignored once complete, so onUpdate and onComplete do not run
    // again.
    if (complete && !endless && seconds >= delay + playDuration) return;
    elapsed = seconds;
    if (seconds < delay) {
        if (started && seconds <= 0) ApplyStart();
        return;
    }
    const uint64_t pass = generation;
    if (!started) {
        started = true;
        Begin();
        if (onStart) onStart();
        if (generation != pass) return;
    }
    const double position = seconds - delay;
    const bool reachesEnd = !endless && position >= playDuration - kEndTolerance;
    const float loopDuration = LoopDuration();
    int loop = 0;
    float progress = 1;
    if (reachesEnd || loopDuration <= 0) {
        // The end is the last loop at progress 1, not the next loop at 0. Three loops of 2 s
        // without delay give loop 2, progress 1 at 6 s, and loop 2, progress 0.5 at 5 s. A loop of
        // no length also comes here, which avoids dividing by zero.
        loop = std::max(loops, 1) - 1;
    } else {
        loop = static_cast<int>(std::floor(position / loopDuration));
        progress = static_cast<float>((position - loop * static_cast<double>(loopDuration)) / loopDuration);
    }
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(backward ? 1 - progress : progress, loop);
    if (generation != pass) return;
    if (onUpdate) onUpdate();
    if (generation != pass) return;
    complete = reachesEnd;
    if (complete && onComplete) onComplete();
}

void TweenCore::Play() {
    if (killed || complete) return;
    playing = true;
}

void TweenCore::Restart() {
    if (killed) return;
    Rewind();
    playing = true;
}

void TweenCore::Complete() {
    if (killed || complete) return;
    if (loops < 0) {
        log::Warning("A tween that loops for ever cannot be completed");
        return;
    }
    MoveTo(TotalDuration());
    // onComplete may have rewound or killed the tween, and that outcome is kept.
    if (!complete || killed) return;
    playing = false;
    if (autoKill && !parent) Kill(false);
}

void TweenCore::Rewind() {
    if (killed) return;
    ++generation;
    playing = false;
    if (started) ApplyStart();
    started = false;
    complete = false;
    elapsed = 0;
}

void TweenCore::Goto(double seconds) {
    if (killed) return;
    const double target = delay + std::max(seconds, 0.0);
    // Read before Rewind, which clears both flags.
    const bool wasPlaying = playing && !complete;
    // Going back rewinds first, so the start value is put back and Begin and onStart run again.
    if (target < elapsed || (complete && target < TotalDuration())) Rewind();
    MoveTo(target);
    if (killed) return;
    playing = wasPlaying && !complete;
    if (complete && autoKill && !parent) Kill(false);
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) Complete();
    // Complete may already have killed an autoKill tween; without this check onKill would run
    // twice.
    if (killed) return;
    ++generation;
    killed = true;
    playing = false;
    if (onKill) onKill();
}

}  // namespace engine::tween_detail

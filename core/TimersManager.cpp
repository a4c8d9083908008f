/*
 * Runs the timers by two clocks: game time paces the per-second callbacks, epoch timestamps decide
 * when a timer ends. Update merges in the timers added during the last pass, ticks each one, then
 * erases the ids gathered in oldTimers. AddOrUpdate and Remove leave the nodes of data in place
 * during the pass, so callbacks may call both.
 */
#include "core/TimersManager.h"

#include <cmath>
#include <string>

#include "core/Epoch.h"
#include "core/Events.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

constexpr int kHeartbeatHours = 100;

// Calls a copy, so a callback that updates its own timer does not replace the function while it runs.
template <class Callback, class... Args>
void Call(const Callback& callback, Args&... args) {
    if (!callback) return;
    const Callback running = callback;
    running(args...);
}

}  // namespace

TimersManager::TimersManager() {
    AddOrUpdate(
        HEARTBEAT_TIMER_ID, Epoch::TimestampFromDuration(Epoch::HoursToSeconds(kHeartbeatHours)), true,
        [](Timer&) { Events::OnEverySecond.Raise(); }, nullptr);
}

void TimersManager::AddOrUpdate(uint64_t id, Timestamp endTimestamp, bool repeat,
                                std::function<void(Timer&)> onEverySecond, std::function<void()> onEnd) {
    if (Timer* timer = Get(id)) {
        // The period stays: a repeating timer created for 60 s and updated to end in 10 s ends
        // after 10, then every 60 again.
        timer->timestampEnd = endTimestamp;
        timer->repeat = repeat;
        timer->onEnd = std::move(onEnd);
        timer->onEverySecond = std::move(onEverySecond);
        engine::log::Info("Timer updated: " + std::to_string(timer->Duration()) + "s");
        return;
    }
    Timer timer;
    timer.id = id;
    timer.timestampStart = Epoch::Timestamp();
    timer.timestampEnd = endTimestamp;
    timer.totalDurationInSeconds = Epoch::Duration(endTimestamp);
    timer.repeat = repeat;
    timer.onEnd = std::move(onEnd);
    timer.onEverySecond = std::move(onEverySecond);
    const int duration = timer.Duration();
    (ticking_ ? joining_ : data).emplace(id, std::move(timer));
    engine::log::Info("New timer added, duration: " + std::to_string(duration) + "s");
}

bool TimersManager::HasTimer(uint64_t id) const {
    return data.contains(id) || joining_.contains(id);
}

Timer* TimersManager::Get(uint64_t id) {
    if (auto it = data.find(id); it != data.end()) return &it->second;
    if (auto it = joining_.find(id); it != joining_.end()) return &it->second;
    return nullptr;
}

void TimersManager::Remove(uint64_t id) {
    // Erasing waits for the end of Update, because a callback may call this while data is being
    // walked. Until then Get still finds the timer.
    oldTimers.push_back(id);
}

void TimersManager::Update() {
    // Moving the nodes keeps every Timer at its address, so pointers handed out by Get stay valid.
    data.merge(joining_);
    {
        // A callback that throws leaves the pass; the flag must not stay set.
        struct TickingScope {
            bool& flag;
            explicit TickingScope(bool& f) : flag(f) { flag = true; }
            ~TickingScope() { flag = false; }
        } scope(ticking_);
        for (auto& [id, timer] : data) Tick(timer);
    }
    RemoveOldTimers();
}

void TimersManager::Tick(Timer& timer) {
    const double gameTime = engine::Time::GameTime();
    if (gameTime >= timer.nextUpdateInSeconds) {
        // At game time 12.7 the next call is due at 13. A long frame that jumps to 15.2 makes one
        // call, not three, and sets the next to 16.
        timer.nextUpdateInSeconds = static_cast<int>(std::floor(gameTime)) + 1;
        Call(timer.onEverySecond, timer);
    }
    // Checked after the per-second callback, so a callback that moves the end is taken into
    // account.
    if (!timer.HasEnded()) return;
    Call(timer.onEverySecond, timer);
    Call(timer.onEnd);
    if (timer.repeat) {
        timer.timestampStart = Epoch::Timestamp();
        // Counts from now, not from the old end: a 10 s timer noticed 3 s late ends next 13 s
        // after its previous end.
        timer.timestampEnd = Epoch::TimestampFromDuration(timer.totalDurationInSeconds);
    } else {
        oldTimers.push_back(timer.id);
    }
}

void TimersManager::RemoveOldTimers() {
    for (auto it = oldTimers.rbegin(); it != oldTimers.rend(); ++it) {
        // A timer can be added and removed within one pass, so both maps are searched; an absent
        // or repeated id erases nothing.
        data.erase(*it);
        joining_.erase(*it);
    }
    oldTimers.clear();
}

/*
 * Work from any thread waits in the active dispatcher's queue under one shared lock, and Update
 * starts it in the order it came. The dispatcher enabled last is the active one.
 */
#include "core/ThreadDispatcher.h"

#include "core/Log.h"

namespace {

// The action is taken by value, so the coroutine frame owns it for as long as the routine waits.
engine::Routine RunOnce(std::function<void()> action) {
    action();
    co_return;
}

}  // namespace

std::recursive_mutex& ThreadDispatcher::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

void ThreadDispatcher::Enqueue(engine::Routine routine) {
    std::lock_guard lock(Lock());
    if (!active_) {
        Log::Err(
            "[ThreadDispatcher] No dispatcher in the scene: add a ThreadDispatcher before queueing work.");
        return;
    }
    active_->queue_.push_back(std::move(routine));
}

void ThreadDispatcher::Enqueue(std::function<void()> action) {
    // Calling an empty function inside the routine would throw.
    if (!action) return;
    Enqueue(RunOnce(std::move(action)));
}

void ThreadDispatcher::OnEnable() {
    std::lock_guard lock(Lock());
    active_ = this;
}

void ThreadDispatcher::OnDisable() {
    std::lock_guard lock(Lock());
    // Another dispatcher may have been enabled since, and that one stays active.
    if (active_ == this) active_ = nullptr;
}

void ThreadDispatcher::Update() {
    std::lock_guard lock(Lock());
    // Only what was queued before this frame; what the actions queue now runs next frame.
    for (std::size_t count = queue_.size(); count > 0 && !queue_.empty(); --count) {
        engine::Routine routine = std::move(queue_.front());
        queue_.pop_front();
        engine::StartRoutine(*this, std::move(routine));
    }
}

#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "core/MonoBase.h"
#include "engine/routine/Routine.h"

// Hands work from other threads to the main thread: Enqueue may be called from any thread, and every frame
// the dispatcher in the scene starts each queued routine on the main thread.
class ThreadDispatcher : public MonoBase {
public:
    // Queues a routine; an error is logged and nothing queued when no dispatcher is in the scene.
    static void Enqueue(engine::Routine routine);
    // A plain action runs as a routine of one step.
    static void Enqueue(std::function<void()> action);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Guards the dispatcher in the scene and its queue. Recursive, because a queued action may queue more
    // while the frame's actions are being started (those wait for the next frame).
    static std::recursive_mutex& Lock();
    static inline ThreadDispatcher* active_ = nullptr;

    std::deque<engine::Routine> queue_;
};

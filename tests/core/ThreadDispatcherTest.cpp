/*
 * Checks that work handed to ThreadDispatcher::Enqueue waits for an engine frame and then runs on
 * the main thread in the order it was queued. The tests put a dispatcher in the scene, queue
 * actions or a routine, and call Step to run frames. Values copied out between two Steps tell
 * which frame did the work, since the expectations are read only at the end.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/ThreadDispatcher.h"
#include "engine/Scene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class ThreadDispatcherTest : public HeadlessEngineTest {
protected:
    ThreadDispatcher& AddDispatcher() {
        return engine::SceneManager::CreateObject("Dispatcher").AddComponent<ThreadDispatcher>();
    }
};

TEST_F(ThreadDispatcherTest, WorkFromAnotherThreadRunsOnTheMainThreadInOrder) {
    AddDispatcher();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMainThread = true;

    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            ThreadDispatcher::Enqueue([&, i] {
                ran.push_back(i);
                allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
            });
        }
    });
    // Joining first orders the worker's queueing before the read of ran, so an empty list here
    // shows that Enqueue itself ran nothing on the worker.
    worker.join();
    const bool ranBeforeFrame = !ran.empty();
    Step();

    EXPECT_FALSE(ranBeforeFrame);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(allOnMainThread);
}

TEST_F(ThreadDispatcherTest, WorkQueuedByQueuedWorkWaitsForTheNextFrame) {
    AddDispatcher();
    int outer = 0;
    int inner = 0;
    ThreadDispatcher::Enqueue([&] {
        ++outer;
        ThreadDispatcher::Enqueue([&] { ++inner; });
    });

    Step();
    const int innerAfterFirstFrame = inner;
    Step();

    EXPECT_EQ(outer, 1);
    EXPECT_EQ(innerAfterFirstFrame, 0);
    EXPECT_EQ(inner, 1);
}

// The coroutine keeps the reference, not a copy, so the caller's counter must outlive the routine.
engine::Routine CountFrames(int& frames) {
    for (int i = 0; i < 3; ++i) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(ThreadDispatcherTest, QueuedRoutinesStepFrameByFrame) {
    AddDispatcher();
    int frames = 0;
    ThreadDispatcher::Enqueue(CountFrames(frames));

    Step();
    const int afterOneFrame = frames;
    // Two counts are left; the extra frame lets the routine resume from its last wait and finish
    // without counting again.
    Step(3);

    EXPECT_EQ(afterOneFrame, 1);
    EXPECT_EQ(frames, 3);
}

TEST_F(ThreadDispatcherTest, PostingWithoutADispatcherInTheSceneIsAnErrorAndRunsNothing) {
    bool ran = false;
    ThreadDispatcher::Enqueue([&] { ran = true; });
    // The dispatcher arrives after the post, so a quiet pair of frames shows the action was
    // dropped, not kept for later.
    AddDispatcher();
    Step(2);

    EXPECT_FALSE(ran);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "[ThreadDispatcher] No dispatcher in the scene"));
}

TEST_F(ThreadDispatcherTest, AThrowingActionIsReportedAndTheRestStillRun) {
    AddDispatcher();
    bool later = false;
    ThreadDispatcher::Enqueue([] { throw std::runtime_error("ad callback failed"); });
    ThreadDispatcher::Enqueue([&] { later = true; });

    Step();

    EXPECT_TRUE(later);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "ad callback failed"));
}

}  // namespace

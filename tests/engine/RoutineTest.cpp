/*
 * Runs coroutines frame by frame on a headless engine and checks when they resume, stop and are
 * destroyed. The test coroutines write notes to a journal and hold sentinels that count
 * themselves. A test starts a routine, steps the engine and compares both: the journal shows how
 * far a body ran, the count whether its frames are still allocated. Journal and count belong to
 * the fixture and the coroutines only refer to them, so the engine has to be shut down before they
 * go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;
using engine::WaitWhile;

// Turns seconds into a number of steps, so it has to agree with the frame length that Step uses.
constexpr int kFramesPerSecond = 60;

// Counts how many of its kind are alive, to show that a stopped routine's frames are destroyed.
struct FrameSentinel {
    explicit FrameSentinel(int& alive) : alive_(alive) { ++alive_; }
    ~FrameSentinel() { --alive_; }
    // A copy would lower the count without having raised it, so copying is ruled out.
    FrameSentinel(const FrameSentinel&) = delete;
    FrameSentinel& operator=(const FrameSentinel&) = delete;
    int& alive_;
};

// A component that only owns routines.
class RoutineOwner : public engine::Component {};

class RoutineTest : public HeadlessEngineTest {
protected:
    // Routines still waiting end with the engine, while the journal and the sentinel count still exist.
    ~RoutineTest() override { engine.reset(); }

    RoutineOwner& MakeOwner() {
        return engine::SceneManager::CreateObject("owner").AddComponent<RoutineOwner>();
    }

    // Members of this class are destroyed before those of its base, where the engine lives. This
    // is why the destructor resets the engine itself.
    std::vector<std::string> journal;
    int alive = 0;
};

// The journal is held by reference across the wait and must outlive the routine, while the seconds
// and the flag are copied into the coroutine's frame.
Routine WaitThenNote(std::vector<std::string>& journal, double seconds, bool real) {
    if (real) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    journal.push_back("done");
}

struct WaitCase {
    const char* name;
    float timeScale;
    bool realTime;
    double seconds;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheFrameItsTimeIsUp) {
    const WaitCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    Step();  // game time starts moving after the first frame
    engine::StartRoutine(WaitThenNote(journal, c.seconds, c.realTime));
    // Game time advances by the time scale in each frame, real time does not. One second takes 120
    // frames of game time at half speed but 60 of real time. A scale of 0 works only with real
    // time, since game time would divide by zero here.
    const double secondsPerFrame = (c.realTime ? 1.0 : c.timeScale) / kFramesPerSecond;
    // Rounding matters because a quotient such as 0.1 / (2 / 60) may land just below 3, and
    // cutting it off would lose a frame.
    const int frames = static_cast<int>(std::lround(c.seconds / secondsPerFrame));

    // Stopping one frame short and then taking a single step pins the wake-up to an exact frame,
    // neither early nor late.
    Step(frames - 1);
    EXPECT_TRUE(journal.empty()) << "one frame early";
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"GameTime", 1, false, 1.0},
                                           WaitCase{"GameTimeAtHalfSpeed", 0.5f, false, 1.0},
                                           WaitCase{"RealTimeAtHalfSpeed", 0.5f, true, 1.0},
                                           WaitCase{"RealTimeWhileFrozen", 0, true, 0.5},
                                           WaitCase{"ShortGameTime", 2, false, 0.1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RoutineTest, GameTimeWaitHoldsWhileTimeIsFrozen) {
    engine::Time::SetTimeScale(0);
    Step();
    auto handle = engine::StartRoutine(WaitThenNote(journal, 0.1, false));
    // Ten seconds' worth of frames, far more than the wait of 0.1 seconds, so only the frozen
    // clock can be holding the routine.
    Step(10 * kFramesPerSecond);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(handle.IsRunning());
    engine::Time::SetTimeScale(1);
    StepSeconds(0.2);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

Routine NoteEachFrame(std::vector<std::string>& journal, int frames) {
    for (int i = 0; i < frames; ++i) {
        journal.push_back("frame " + std::to_string(engine::Time::FrameCount()));
        co_await NextFrame{};
    }
    // The loop also waits after its last note, so this one comes a frame later: with two frames,
    // the notes fall in frames 1 and 2 and the end in the third.
    journal.push_back("end");
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOnceAFrame) {
    // Brings the frame count to 1, the number the first note carries.
    Step();
    engine::StartRoutine(NoteEachFrame(journal, 2));
    EXPECT_EQ(journal, std::vector<std::string>{"frame 1"}) << "started synchronously";
    Step();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"frame 1", "frame 2", "end"}));
}

TEST_F(RoutineTest, PredicateWaitsPollOnceAFrameAndPassAtOnceWhenAlreadyMet) {
    bool flag = false;
    int polls = 0;
    auto routine = [&]() -> Routine {
        // A condition that already holds does not suspend, so the note after it is written before
        // StartRoutine returns.
        co_await WaitUntil{[&] { return true; }};
        journal.push_back("until met at once");
        co_await WaitUntil{[&] {
            ++polls;
            return flag;
        }};
        journal.push_back("until");
        co_await WaitWhile{[&] { return flag; }};
        journal.push_back("while");
    };
    engine::StartRoutine(routine());
    EXPECT_EQ(journal, std::vector<std::string>{"until met at once"});
    // The condition may already be asked once while the routine starts. Subtracting that leaves
    // only the polls made by the steps.
    const int pollsWhenStarted = polls;
    Step(3);
    EXPECT_EQ(polls - pollsWhenStarted, 3);
    flag = true;
    // The routine passes the first wait in this step and goes straight on to the WaitWhile, which
    // holds because the flag is still set.
    Step();
    EXPECT_EQ(journal.back(), "until");
    Step(2);
    EXPECT_EQ(journal.back(), "until") << "still waiting while the flag holds";
    flag = false;
    Step();
    EXPECT_EQ(journal.back(), "while");
}

Routine Inner(std::vector<std::string>& journal) {
    journal.push_back("inner begins");
    co_await NextFrame{};
    journal.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& journal) {
    journal.push_back("outer begins");
    co_await Inner(journal);
    journal.push_back("outer resumes in frame " + std::to_string(engine::Time::FrameCount()));
    co_await Inner(journal);
    journal.push_back("outer ends");
}

TEST_F(RoutineTest, AwaitedRoutineRunsNestedAndHandsBackWhenItEnds) {
    Step();
    auto handle = engine::StartRoutine(Outer(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"outer begins", "inner begins"}));
    Step();
    // One step does all of this: the inner routine ends, the outer one resumes in the same frame
    // and starts the next inner one at once. Handing back costs no extra frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer begins", "inner begins", "inner ends",
                                                 "outer resumes in frame 2", "inner begins"}));
    Step();
    EXPECT_EQ(journal.back(), "outer ends");
    EXPECT_FALSE(handle.IsRunning());
}

Routine HoldForever(int& alive) {
    // The loop has no end, so the sentinel goes only when the coroutine's frame is destroyed from
    // outside.
    FrameSentinel sentinel(alive);
    while (true) co_await NextFrame{};
}

// Adds two to the count, one for its own frame and one for the routine it awaits.
Routine NestedHold(int& alive) {
    FrameSentinel sentinel(alive);
    co_await HoldForever(alive);
}

TEST_F(RoutineTest, StoppingMidWayDestroysEveryNestedFrame) {
    auto handle = engine::StartRoutine(NestedHold(alive));
    Step(3);
    ASSERT_EQ(alive, 2);
    handle.Stop();
    // Checked without another step, so the stop itself has to destroy both frames.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();  // a second stop of an ended routine does nothing
    EXPECT_EQ(engine::RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, RoutineCanStopItselfAndEndsAtItsNextWait) {
    engine::RoutineHandle self;
    auto routine = [&]() -> Routine {
        // This wait is needed: the body runs inside StartRoutine up to its first wait, and the
        // handle is assigned only after that call returns.
        co_await NextFrame{};
        // The routine is executing at this point, so its frame cannot be destroyed yet. The stop
        // takes effect at the next wait, and the note in between is still written.
        self.Stop();
        journal.push_back("still runs to the wait");
        co_await NextFrame{};
        journal.push_back("never");
    };
    self = engine::StartRoutine(routine());
    Step(3);
    EXPECT_EQ(journal, std::vector<std::string>{"still runs to the wait"});
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, EngineShutdownDestroysRoutinesStillWaiting) {
    engine::StartRoutine(NestedHold(alive));
    engine::StartRoutine(MakeOwner(), HoldForever(alive));
    // Two frames of the nested routine without an owner and one of the routine that has an owner.
    ASSERT_EQ(alive, 3);
    engine.reset();
    EXPECT_EQ(alive, 0);
}

struct OwnerChange {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(RoutineOwner& owner);
};

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<OwnerChange> {};

TEST_P(RoutineOwnerTest, RoutinesOfAnOwnerStopWithIt) {
    RoutineOwner& owner = MakeOwner();
    auto handle = engine::StartRoutine(owner, NestedHold(alive));
    // Started without an owner as a control: it shows that the change stops only the routines tied
    // to the owner.
    auto global = engine::StartRoutine(HoldForever(alive));
    Step();
    ASSERT_TRUE(handle.IsRunning());

    GetParam().apply(owner);
    // The results are read after two frames, so a change need not stop the routines at once.
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(global.IsRunning()) << "a routine without owner goes on";
    // The one left is the routine without an owner; both frames of the nested one are gone.
    EXPECT_EQ(alive, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RoutineOwnerTest,
    ::testing::Values(OwnerChange{"Deactivated", [](RoutineOwner& o) { o.Owner().SetActive(false); }},
                      OwnerChange{"ParentDeactivated",
                                  [](RoutineOwner& o) {
                                      // Only the parent is switched off. The owner's object keeps
                                      // its own setting and becomes inactive through the
                                      // hierarchy, after its routine has already started.
                                      auto& parent = engine::SceneManager::CreateObject("parent");
                                      o.Owner().SetParent(&parent);
                                      parent.SetActive(false);
                                  }},
                      OwnerChange{"Disabled", [](RoutineOwner& o) { o.SetEnabled(false); }},
                      OwnerChange{"Destroyed", [](RoutineOwner& o) { o.Owner().Destroy(); }},
                      OwnerChange{"StoppedByName", [](RoutineOwner& o) { engine::StopAllRoutines(o); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
    RoutineOwner& owner = MakeOwner();
    owner.Owner().SetActive(false);
    // A refused start still returns a handle, which simply reports that nothing is running, and
    // leaves a warning in the log.
    auto handle = engine::StartRoutine(owner, HoldForever(alive));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(alive, 0) << "the refused routine never ran and its frame is gone";
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "inactive or disabled"));
}

Routine Throws(std::vector<std::string>& journal) {
    // With this wait, the exception is thrown while the engine steps and not inside StartRoutine.
    co_await NextFrame{};
    journal.push_back("before the throw");
    throw std::runtime_error("the boat sank");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndStopsOnlyItsRoutine) {
    auto failing = engine::StartRoutine(Throws(journal));
    auto healthy = engine::StartRoutine(HoldForever(alive));
    // The first step resumes both routines and one of them throws; the second shows that the
    // engine keeps stepping and the other routine lives on.
    Step(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    EXPECT_EQ(journal, std::vector<std::string>{"before the throw"});
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "the boat sank"));
}

TEST_F(RoutineTest, ExceptionOfANestedRoutineReachesItsCaller) {
    auto routine = [&]() -> Routine {
        try {
            // The exception leaves the inner routine through this co_await, so an ordinary try
            // block around it catches it.
            co_await Throws(journal);
        } catch (const std::runtime_error& error) {
            journal.push_back(std::string("caught: ") + error.what());
        }
        // C++ does not allow co_await inside a catch handler, so the wait comes after it. It also
        // shows that the caller can still suspend after handling the exception.
        co_await NextFrame{};
        journal.push_back("caller goes on");
    };
    engine::StartRoutine(routine());
    Step(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"before the throw", "caught: the boat sank", "caller goes on"}));
    // An exception that a caller handles is not reported as an error.
    EXPECT_FALSE(logs.Contains(engine::log::Level::Error, "the boat sank"));
}

TEST_F(RoutineTest, ThrowingPredicateStopsItsRoutine) {
    // The coroutine refers to the lambda's captures, so the lambda must outlive it.
    auto routine = [&]() -> Routine {
        bool first = true;
        co_await WaitUntil{[&]() -> bool {
            // Returning false once lets the routine suspend, so the exception comes from a later
            // poll during Step and not from the start. The flag lives in the coroutine's frame and
            // stays valid between polls.
            if (first) {
                first = false;
                return false;
            }
            throw std::runtime_error("bad condition");
        }};
        journal.push_back("never");
    };
    auto handle = engine::StartRoutine(routine());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "bad condition"));
}

}  // namespace

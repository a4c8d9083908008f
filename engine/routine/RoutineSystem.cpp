/*
 * Runs coroutine routines from one list of runs, resuming those whose wait is over once a frame.
 * Starting a routine moves its frame into a shared Run and resumes it at once; a co_await that
 * must wait stores a Wait in that Run, which the tick tests before resuming the innermost routine.
 * Awaiting another routine links the two promises, so control passes inward and back out without
 * going through the scheduler. Handles keep only weak pointers, so they never prolong a run.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameSystems.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/routine/Routine.h"

namespace engine {
namespace routine_detail {

// Game-time readings are sums of frame lengths; this keeps a wait of exactly n frames from missing by a
// rounding error.
constexpr double kTimeTolerance = 1e-6;

// What the innermost routine of a run waits for.
struct Wait {
    // Until ends when the predicate gives true, While when it gives false; only the two time kinds
    // use the until reading.
    enum class Kind { Nothing, NextFrame, GameTime, RealTime, Until, While };
    Kind kind = Kind::Nothing;
    // The frame in which the wait began; it can end only in a later one.
    int64_t setInFrame = 0;
    double until = 0;
    std::function<bool()> predicate;

    static Wait For(Kind kind, double until = 0, std::function<bool()> predicate = {}) {
        Wait wait;
        wait.kind = kind;
        wait.until = until;
        wait.predicate = std::move(predicate);
        return wait;
    }
};

// One started routine with the nested routines it currently waits on.
struct Run {
    // Owns the whole chain: each nested Routine sits in an awaiter inside its caller's frame, so
    // destroying the root destroys them too.
    Routine::Handle root;
    // The handle to resume, not owned. It moves inward when a routine is awaited and outward when
    // that routine ends.
    Routine::Handle innermost;
    Wait wait;
    // Kept apart from owner, so a run whose owner now reads as null is ended instead of passing
    // for one that never had an owner.
    bool owned = false;
    Ref<Component> owner;
    // True while the coroutine is executing, when its frame must not be destroyed.
    bool resuming = false;
    bool stopRequested = false;
    bool finished = false;

    // Finish empties root, so this destroys frames only for runs dropped unfinished, as Reset
    // does.
    ~Run() {
        if (root) root.destroy();
    }
};

}  // namespace routine_detail

using routine_detail::Run;
using routine_detail::Wait;

// Keeps the started routines and resumes them once a frame.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance() {
        static RoutineScheduler scheduler;
        return scheduler;
    }

    RoutineHandle Start(Routine routine, Component* owner) {
        Routine::Handle handle = routine.Release();
        if (!handle) return {};
        auto run = std::make_shared<Run>();
        run->root = handle;
        run->innermost = handle;
        run->owned = owner != nullptr;
        run->owner = owner;
        // Must be set before the first resume, since every wait is stored through this pointer.
        handle.promise().run = run.get();
        runs_.push_back(run);
        Resume(*run);
        return RoutineHandle(run);
    }

    // A routine may stop itself, directly or through code it calls. Its frame can't be destroyed
    // while it runs, so the request is only noted and Resume ends the run once control comes back.
    void Stop(Run& run) {
        run.stopRequested = true;
        if (!run.resuming) Finish(run);
    }

    void StopAllOf(const Component& owner) {
        // Destroyed frames may start routines, so the list is walked by index.
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const std::shared_ptr<Run> run = runs_[i];
            if (run->owned && run->owner.Get() == &owner) Stop(*run);
        }
    }

    void Tick() {
        // Routines started during the tick wait for the next one.
        const std::size_t count = runs_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The copied pointer keeps the run valid if a resumed routine starts another and the
            // list reallocates.
            const std::shared_ptr<Run> run = runs_[i];
            if (run->finished) continue;
            // Tested before the wait, so a routine whose owner was disabled ends without taking
            // another step.
            if (run->owned && !(run->owner && run->owner->IsActiveAndEnabled())) {
                Finish(*run);
            } else if (IsOver(*run)) {
                Resume(*run);
            }
        }
        // Finished runs are erased only after the loop, so the indexes hold; until then
        // RunningCount has to filter them out.
        std::erase_if(runs_, [](const auto& run) { return run->finished; });
    }

    void Reset() {
        // Frames are destroyed after the list is emptied, so their destructors see a consistent scheduler.
        std::vector<std::shared_ptr<Run>> ending = std::exchange(runs_, {});
        ending.clear();
    }

    int RunningCount() const {
        return static_cast<int>(
            std::count_if(runs_.begin(), runs_.end(), [](const auto& r) { return !r->finished; }));
    }

private:
    static bool IsOver(Run& run) {
        Wait& wait = run.wait;
        // However short, a wait set in frame 10 is first tested in frame 11.
        if (Time::FrameCount() <= wait.setInFrame) return false;
        switch (wait.kind) {
            case Wait::Kind::Nothing:
            case Wait::Kind::NextFrame:
                return true;
            case Wait::Kind::GameTime:
                // A wait of 0.5 set at 1.0 ends at 1.5; a summed reading of 1.4999999 already
                // counts as there.
                return Time::GameTime() + routine_detail::kTimeTolerance >= wait.until;
            case Wait::Kind::RealTime:
                return Time::UnscaledGameTime() + routine_detail::kTimeTolerance >= wait.until;
            case Wait::Kind::Until:
            case Wait::Kind::While:
                return CheckPredicate(run);
        }
        return false;
    }

    // One comparison serves both kinds: true matches Until, false matches While. An exception
    // thrown here ends the run, whereas one from the first check in await_transform is thrown
    // inside the routine, which can catch it.
    static bool CheckPredicate(Run& run) {
        try {
            return run.wait.predicate() == (run.wait.kind == Wait::Kind::Until);
        } catch (const std::exception& error) {
            ReportError(error.what());
        } catch (...) {
            ReportError("unknown exception");
        }
        Instance().Finish(run);
        return false;
    }

    static void ReportError(std::string_view what) {
        log::Error("A routine was stopped by an exception: " + std::string(what));
    }

    void Resume(Run& run) {
        // Cleared before resuming, because the routine stores its next wait while it runs.
        run.wait = Wait{};
        run.resuming = true;
        run.innermost.resume();
        run.resuming = false;
        if (run.root.done()) {
            // Only an exception that no routine in the chain caught arrives here. It is read
            // before Finish destroys the promise holding it.
            if (const std::exception_ptr error = run.root.promise().error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& exception) {
                    ReportError(exception.what());
                } catch (...) {
                    ReportError("unknown exception");
                }
            }
            Finish(run);
        } else if (run.stopRequested) {
            Finish(run);
        }
    }

    // Ends a run now; its frames go with it.
    static void Finish(Run& run) {
        // The run is marked finished and root emptied before the frame goes, so destructors in the
        // frame that stop this run again find nothing left to destroy.
        if (run.finished) return;
        run.finished = true;
        run.wait = Wait{};
        if (Routine::Handle root = std::exchange(run.root, {})) root.destroy();
    }

    std::vector<std::shared_ptr<Run>> runs_;
};

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// A root has no caller, so the no-op handle returns control to Resume. A nested routine transfers
// straight to its caller, which goes on in the same frame.
coro::coroutine_handle<> Routine::promise_type::HandBack::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    if (!promise.caller) return coro::noop_coroutine();
    promise.run->innermost = promise.caller;
    return promise.caller;
}

// Starts the nested routine at once and shares the run with it, so its waits land in the same Run.
coro::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    promise_type& nestedPromise = nested.handle_.promise();
    nestedPromise.caller = awaiting;
    nestedPromise.run = promise.run;
    promise.run->innermost = nested.handle_;
    return nested.handle_;
}

// Rethrows at the caller's co_await, so a failure travels outward one routine at a time until one
// catches it.
void Routine::promise_type::NestedAwaiter::await_resume() {
    if (const std::exception_ptr failure = nested.handle_.promise().error) std::rethrow_exception(failure);
}

// Called while the routine is still running; the false in the result is what makes the co_await
// suspend.
Routine::promise_type::WaitAwaiter Routine::promise_type::Suspend(Wait wait) {
    wait.setInFrame = Time::FrameCount();
    run->wait = std::move(wait);
    return WaitAwaiter{false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return Suspend(Wait::For(Wait::Kind::NextFrame));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    if (wait.seconds <= 0) return WaitAwaiter{true};
    // At game time 2.0, a wait of 0.5 is stored as 2.5.
    return Suspend(Wait::For(Wait::Kind::GameTime, Time::GameTime() + wait.seconds));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds wait) {
    if (wait.seconds <= 0) return WaitAwaiter{true};
    return Suspend(Wait::For(Wait::Kind::RealTime, Time::UnscaledGameTime() + wait.seconds));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    // An empty predicate counts as already met, so the stored one can always be called.
    if (!wait.predicate || wait.predicate()) return WaitAwaiter{true};
    return Suspend(Wait::For(Wait::Kind::Until, 0, std::move(wait.predicate)));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    if (!wait.predicate || !wait.predicate()) return WaitAwaiter{true};
    return Suspend(Wait::For(Wait::Kind::While, 0, std::move(wait.predicate)));
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<Run> run = run_.lock();
    // An ended run can stay listed until the tick erases it, so a successful lock alone doesn't
    // mean it is running.
    return run && !run->finished;
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<Run> run = run_.lock()) RoutineScheduler::Instance().Stop(*run);
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    if (!owner.IsActiveAndEnabled()) {
        log::Warning("A routine cannot start on a component that is inactive or disabled");
        // The parameter still owns the frame, so refusing destroys the routine before any of its
        // body has run.
        return {};
    }
    return RoutineScheduler::Instance().Start(std::move(routine), &owner);
}

RoutineHandle StartRoutine(Routine routine) {
    return RoutineScheduler::Instance().Start(std::move(routine), nullptr);
}

void StopAllRoutines(Component& owner) {
    RoutineScheduler::Instance().StopAllOf(owner);
}

int RunningRoutineCount() {
    return RoutineScheduler::Instance().RunningCount();
}

namespace systems {
void TickRoutines() {
    RoutineScheduler::Instance().Tick();
}
void ResetRoutines() {
    RoutineScheduler::Instance().Reset();
}
}  // namespace systems

}  // namespace engine

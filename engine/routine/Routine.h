#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/Coroutine.h"

namespace engine {

class Component;

namespace routine_detail {
struct Run;
struct Wait;
}  // namespace routine_detail

// Suspends until the next frame's routine tick.
struct NextFrame {};
// Suspends for seconds of game time (scaled; a time scale of 0 holds it). 0 or less does not suspend.
struct WaitSeconds {
    double seconds;
};
// Suspends for real seconds, whatever the time scale. 0 or less does not suspend.
struct WaitRealSeconds {
    double seconds;
};
// Suspends, checking once a frame, until the predicate holds; does not suspend if it already holds.
struct WaitUntil {
    std::function<bool()> predicate;
};
// Suspends, checking once a frame, while the predicate holds; does not suspend if it already fails.
struct WaitWhile {
    std::function<bool()> predicate;
};

// A frame-stepped routine: a coroutine that runs once started and suspends on the waits above or on
// another routine, which then runs nested and hands back to it when it ends. Owns its frame until
// started; a routine that is never started is simply destroyed.
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

// The coroutine side of a Routine: what it may wait on and how it hands back to its caller.
struct Routine::promise_type {
    routine_detail::Run* run = nullptr;
    Handle caller;
    std::exception_ptr error;

    struct HandBack {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };
    struct WaitAwaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct NestedAwaiter {
        Routine nested;
        promise_type& promise;
        bool await_ready() const noexcept { return !nested.handle_; }
        coro::coroutine_handle<> await_suspend(Handle caller) noexcept;
        void await_resume();
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    HandBack final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitSeconds wait);
    WaitAwaiter await_transform(WaitRealSeconds wait);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    NestedAwaiter await_transform(Routine nested) { return NestedAwaiter{std::move(nested), *this}; }

private:
    WaitAwaiter Suspend(routine_detail::Wait wait);
};

// Watches a started routine. Safe to keep after the routine has ended: it then reads as not running and
// Stop does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    // Ends the routine, destroying its frames (and those of the routines it waits on).
    void Stop();

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<routine_detail::Run> run) : run_(std::move(run)) {}
    std::weak_ptr<routine_detail::Run> run_;
};

// Starts a routine owned by a component: it runs at once up to its first wait, then once a frame after the
// component updates, and stops when the component is disabled, its object becomes inactive or it is
// destroyed. A component that is not active and enabled cannot start routines.
RoutineHandle StartRoutine(Component& owner, Routine routine);
// Starts a routine that belongs to no component; it runs until it ends or is stopped.
RoutineHandle StartRoutine(Routine routine);
void StopAllRoutines(Component& owner);
// Routines started and not yet ended.
int RunningRoutineCount();

}  // namespace engine

#pragma once
// Timed routines: C++20 coroutines that wait and resume on the main thread.
//
//     bw::Routine Blink() {
//         while (true) {
//             SetVisible(!Visible());
//             co_await bw::Wait::Seconds(0.5f);
//         }
//     }
//     ...
//     StartRoutine(Blink());
//
// A routine runs at once until its first wait. It belongs to the behaviour that started it
// and ends when that behaviour is disabled or destroyed, when its object is switched off, or
// when it is stopped. `co_await OtherRoutine()` runs another routine to its end first.
// Pass arguments to routines by value: a routine outlives the call that started it.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/core/Coroutine.h"

namespace bw {

struct RoutineRecord;
class RoutineScheduler;

class Routine {
  public:
    struct promise_type {  // NOLINT(readability-identifier-naming): the name coroutines look up
        RoutineRecord* record = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it (as part of the awaiting one) and resumes when it ends.
    bool await_ready() const noexcept { return !_handle; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

  private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Identifies a started routine, to stop it or ask whether it still runs.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : _record(std::move(record)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

  private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineRecord> _record;
};

namespace Wait {

// Waits `seconds` of scaled game time; resumes in the frame step, never in the frame in which
// the wait began (a 0-second wait resumes on the next frame).
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the frame step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes right after the next physics step (several times in a frame that has several).
struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Checks `condition` in every frame step and resumes once it holds (at once if it holds now).
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace Wait
}  // namespace bw

// Timed routines as C++20 coroutines: a behaviour returns Routine from a member function and starts it
// with StartRoutine. A routine runs at once up to its first wait, then resumes in the frame loop.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, Until, FixedStep, Routine };
    Kind kind = Kind::None;
    double until = 0;  // GameTime / RealTime deadline
    int64_t frame = 0; // NextFrame: the frame in which it suspended
    std::function<bool()> predicate;
    uint64_t routine = 0; // Routine: id of the routine waited for
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started routine; stale handles are harmless. Awaiting one waits until it has ended.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::Routine, 0, 0, {}, id};
    }
    void await_resume() const {}
};

namespace detail {
double GameTimeNow();
double RealTimeNow();
int64_t FrameNow();
} // namespace detail

// Waits `seconds` of game time; never ends while the time scale is 0.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::GameTime, detail::GameTimeNow() + seconds, 0, {}, 0};
    }
    void await_resume() const {}
};

// Waits `seconds` of real (unscaled) time, so paused panels can still count down.
struct WaitRealSeconds {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::RealTime, detail::RealTimeNow() + seconds, 0, {}, 0};
    }
    void await_resume() const {}
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::NextFrame, 0, detail::FrameNow(), {}, 0};
    }
    void await_resume() const {}
};

// Resumes in the first frame (after Update) in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {RoutineWait::Kind::Until, 0, 0, std::move(predicate), 0};
    }
    void await_resume() const {}
};

// Resumes after the next fixed step's physics.
struct WaitFixedStep {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::FixedStep, 0, 0, {}, 0};
    }
    void await_resume() const {}
};

} // namespace engine

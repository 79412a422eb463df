// Routines: procedures that wait. Write a member or free function that returns Routine and takes its arguments by value
// (never a capturing lambda), and hand it to Component::Start. Inside, `co_await` one of the waits below, another
// Routine, or a RoutineHandle.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/ref.h"

struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;

        // A member routine also ends with its own object, when that is not the component that runs it.
        template <class Self, class... Args>
            requires std::derived_from<std::remove_cvref_t<Self>, Referable>
        promise_type(Self&& self, Args&&...) : self(self) {}

        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Owner self = Owner::Forever();
        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    // Awaiting a routine runs it to its end; what it throws reaches the caller.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// A reason for a routine to be suspended.
struct [[nodiscard]] Wait {
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    Moment moment = Moment::Frame;
    double (*clock)() = nullptr;  // with a clock, wait until it reads `due`
    double due = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}
};

Wait NextFrame();
Wait NextPhysicsStep();
// After this frame has been drawn.
Wait EndOfFrame();
Wait Seconds(float seconds);
// Goes on at time scale 0.
Wait RealSeconds(float seconds);
// Tested at once, then every frame.
Wait Until(std::function<bool()> condition);

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};

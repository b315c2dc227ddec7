#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace wt {

// What a suspended routine waits for. Every wait lasts at least until the
// next frame's routine step.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Condition };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::uint64_t frame = 0;
    std::function<bool()> condition;
};

// A C++20 coroutine that the runtime steps once per frame; start it with
// Component::StartRoutine. Its first step runs inside that call.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
void Suspend(Routine::Handle handle, RoutineWait wait);
}

// Awaiters, each naming its clock.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {  // scaled game time: frozen while the time scale is 0
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {  // unscaled time
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {  // checked once per frame
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool IsDone() const;
    void Stop();
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace wt

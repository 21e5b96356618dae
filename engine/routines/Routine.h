#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class RoutineScheduler;
struct RoutineEntry;

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A routine: a coroutine the scene resumes once per frame or physics step.
// Write one as a function returning Routine that co_awaits the waits below
// (or another Routine, which runs to its end before the caller goes on), and
// start it with Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* Entry = nullptr;
        std::coroutine_handle<promise_type> Parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool IsValid() const { return static_cast<bool>(_handle); }
    HandleType Handle() const { return _handle; }

    // Awaiting a routine runs it inside the caller's routine.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    HandleType _handle;
};

// What a routine can wait for.
namespace Wait {

// Resumes on the next frame.
struct NextFrame {};
// Resumes after that many frames (1 is the next frame).
struct Frames {
    int Count = 1;
};
// Game time: stops while the time scale is 0.
struct Seconds {
    double Duration = 0.0;
};
// Real (unscaled) time: runs whatever the time scale.
struct RealSeconds {
    double Duration = 0.0;
};
// Checked once per frame, from the next frame on.
struct Until {
    std::function<bool()> Condition;
};
struct While {
    std::function<bool()> Condition;
};
// Resumes at the end of this frame, after everything has updated.
struct EndOfFrame {};
// Resumes after the next physics step.
struct FixedStep {};

} // namespace Wait

// Awaiters: each records what the routine waits for on its scheduler entry.
struct WaitAwaiter {
    enum class Kind { Frames, GameTime, RealTime, Until, While, EndOfFrame, FixedStep };
    Kind WaitKind;
    double Amount = 0.0;
    std::function<bool()> Condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType routine) noexcept;
    void await_resume() const noexcept {}
};

// Found by argument-dependent lookup, so they live beside the waits.
namespace Wait {
inline WaitAwaiter operator co_await(NextFrame) { return {WaitAwaiter::Kind::Frames, 1.0, {}}; }
inline WaitAwaiter operator co_await(Frames w) { return {WaitAwaiter::Kind::Frames, static_cast<double>(w.Count), {}}; }
inline WaitAwaiter operator co_await(Seconds w) { return {WaitAwaiter::Kind::GameTime, w.Duration, {}}; }
inline WaitAwaiter operator co_await(RealSeconds w) { return {WaitAwaiter::Kind::RealTime, w.Duration, {}}; }
inline WaitAwaiter operator co_await(Until w) { return {WaitAwaiter::Kind::Until, 0.0, std::move(w.Condition)}; }
inline WaitAwaiter operator co_await(While w) { return {WaitAwaiter::Kind::While, 0.0, std::move(w.Condition)}; }
inline WaitAwaiter operator co_await(EndOfFrame) { return {WaitAwaiter::Kind::EndOfFrame, 0.0, {}}; }
inline WaitAwaiter operator co_await(FixedStep) { return {WaitAwaiter::Kind::FixedStep, 0.0, {}}; }

} // namespace Wait

} // namespace Engine

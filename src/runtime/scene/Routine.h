#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace coroutines = std;
#else
#include <experimental/coroutine>
namespace coroutines = std::experimental;
#endif

namespace quillaby {

/// `co_await Seconds{2}` goes on in the first later frame by which that time has passed.
struct Seconds {
    float count = 0;
};

/// `co_await NextFrame{}` goes on in the next frame.
struct NextFrame {};

/// Work that is written from top to bottom and waits in between. `Component::Start` runs it.
///
/// A routine is a member or free function with by-value parameters, never a lambda, and awaits only the two types
/// above, written in place. This keeps clear of g++ 12, which frees other temporaries of a `co_await` twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::int64_t framesToWait = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static coroutines::suspend_always initial_suspend() noexcept { return {}; }
        static coroutines::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception();
        coroutines::suspend_always await_transform(Seconds seconds);
        coroutines::suspend_always await_transform(NextFrame) { return await_transform(Seconds{}); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait, and returns its length in frames.
    std::int64_t Resume();
    bool IsDone() const { return handle_.done(); }

private:
    using Handle = coroutines::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct RunningRoutine;

/// Refers to a routine that was started. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;

    /// The routine never goes on from its current or next wait. Harmless when it has ended.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};

}  // namespace quillaby

#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace platform {

/// What a routine waits for: the next frame, or else a number of seconds of game time.
struct Wait {
    std::optional<float> seconds;
};

inline Wait nextFrame() { return {}; }
inline Wait seconds(float length) { return {length}; }

/// Work that spans frames, written as a coroutine that awaits `nextFrame()` or `seconds(n)`.
/// It does nothing until a component starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    bool isDone() const { return handle.done(); }

    /// Runs to the next wait and returns it. What the routine throws comes out here, and ends it.
    Wait resume() {
        handle.resume();
        if (handle.promise().failure)
            std::rethrow_exception(handle.promise().failure);
        return handle.promise().wait;
    }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace platform

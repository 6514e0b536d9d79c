#pragma once
// Routines: C++20 coroutines that the engine resumes over frames (see RoutineRunner).
//
// What never to await: GCC 12 destroys some temporaries of a full-expression that holds a
// co_await twice, namely those built as aggregates: the captured copies of a lambda and the
// members of a braced `T{...}` or `{...}` argument. `co_await Wait::Until([request] {...})` drops
// `request` twice and frees it under the predicate's feet. So a statement with a co_await holds no
// lambda and no braces anywhere; name them first, then await:
//     auto done = [request] { return request->isDone(); };
//     co_await Wait::Until(done);
// Calls with ordinary temporaries (a std::string, a WeakRef, a routine) are fine, and so are
// `co_await Wait::Frame()` and `co_await Wait::Seconds(s)`. The test command checks the sources.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
enum class WaitKind { None, Frame, Seconds, Until, FixedUpdate, EndOfFrame, Child };

// A routine: a C++20 coroutine run by the engine over frames. It owns its frame; the engine's
// routine runner owns the routines it was given.
class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        std::int64_t resumeFrame = 0;  // Frame: first frame it may resume in
        double resumeAt = 0;           // Seconds: game time it may resume at
        std::function<bool()> until;   // Until: resumes once this holds
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parentHandle = h.promise().parent;
                if (!parentHandle) return std::noop_coroutine();
                parentHandle.promise().child = {};
                parentHandle.promise().wait = WaitKind::None;
                return parentHandle;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting another routine runs it at once up to its first wait; the awaiting routine
    // continues when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        awaiting.promise().wait = WaitKind::Child;
        awaiting.promise().child = handle_;
        handle_.promise().parent = awaiting;
        return handle_;
    }
    void await_resume() noexcept {}

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The waits a routine can co_await.
namespace Wait {

struct Awaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline Awaiter Frame() {
    return {WaitKind::Frame, 0, {}};
}
inline Awaiter Seconds(double s) {
    return {WaitKind::Seconds, s, {}};
}
inline Awaiter Until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}
inline Awaiter FixedUpdate() {
    return {WaitKind::FixedUpdate, 0, {}};
}
inline Awaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}

}  // namespace Wait

}  // namespace engine

#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine TypeTitle(std::string title) {
//       for (char c : title) { ...; co_await engine::WaitSeconds{0.125f}; }
//   }
//   startRoutine(TypeTitle("Main Menu"));
//
// Rules:
// - A started routine runs at once up to its first co_await, inside the call
//   that started it.
// - WaitSeconds counts game time, so it follows the time scale; a wait of 0 s
//   (or less) still lasts until the next frame. NextFrame resumes next frame.
//   WaitUnscaled counts real frame time. WaitLoad resumes once a background
//   scene load reports done.
// - Waiting routines resume after every component's per-frame update, in the
//   order they were started.
// - A routine ends when it returns, when its component's object is hidden or
//   destroyed, or when its component calls stopAllRoutines(). Its locals are
//   destroyed then; code after the pending co_await never runs.
// - A routine must only touch its own component through `this`; anything else
//   it holds across a wait should be a checkable handle (engine::Ref).
#include "engine/core/Coroutine.h"
#include <cstdint>
#include <memory>

namespace engine {

struct AsyncLoadState;

class Routine {
public:
    enum class Wait { None, GameSeconds, UnscaledSeconds, Frame, Load };

    struct promise_type {
        Wait wait = Wait::None;
        double wakeAt = 0;            // game or unscaled time, seconds
        uint64_t suspendedFrame = 0;  // never resumes in the frame it waited in
        std::shared_ptr<AsyncLoadState> load;

        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // For the scheduler.
    Handle release() { Handle h = handle_; handle_ = {}; return h; }

private:
    Handle handle_;
};

// co_await WaitSeconds{0.25f}: a quarter of a second of game time.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitUnscaled{1.0f}: one second of real frame time, whatever the time scale.
struct WaitUnscaled {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame{}
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitLoad{scenes.loadSceneAsync(2)}
struct WaitLoad {
    std::shared_ptr<AsyncLoadState> load;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine

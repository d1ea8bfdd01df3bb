/*
 * Owns coroutine frames and records what each suspended routine waits for. A co_await reaches
 * await_suspend, which writes the kind of wait, the wake time and the current frame into the
 * routine's promise, where the resuming code can read them.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Current.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the game goes on.
    try {
        // Rethrows the exception in flight so that the handlers below can sort it by type.
        throw;
    } catch (const std::exception& e) {
        logError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        logError("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The old frame goes first, with its locals; emptying o then keeps the new frame from
        // being destroyed twice.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
void suspendUntil(Routine::Handle h, Routine::Wait wait, double wakeAt) {
    auto& p = h.promise();
    p.wait = wait;
    p.wakeAt = wakeAt;
    p.suspendedFrame = time().frameCount();
    p.load.reset();
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    suspendUntil(h, Routine::Wait::GameSeconds, time().time() + static_cast<double>(seconds));
}

void WaitUnscaled::await_suspend(Routine::Handle h) const noexcept {
    suspendUntil(h, Routine::Wait::UnscaledSeconds,
                 time().unscaledTime() + static_cast<double>(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    suspendUntil(h, Routine::Wait::Frame, 0);
}

// A null or finished load does not suspend at all.
bool WaitLoad::await_ready() const noexcept { return !load || load->done; }

void WaitLoad::await_suspend(Routine::Handle h) const noexcept {
    suspendUntil(h, Routine::Wait::Load, 0);
    // Must follow suspendUntil(), which clears the load.
    h.promise().load = load;
}

}  // namespace engine

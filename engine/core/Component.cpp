/*
 * Runs a component's coroutines. startRoutine() takes over the handle and runs the first stretch
 * at once, and stepRoutines() resumes those whose wait is over. Finished and stopped routines are
 * only marked as cancelled; reapRoutines() destroys them later, and the destructor destroys what
 * is left.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Current.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Game seconds are summed in doubles from float frame durations; a wait of
// 0.25 s at 1/60 s frames must end on frame 15, not 16.
constexpr double kTimeSlack = 1e-6;

bool waitIsOver(const Routine::promise_type& p) {
    const Time& t = time();
    // Even a wait of 0 seconds lasts until a later frame.
    if (t.frameCount() <= p.suspendedFrame) return false;
    switch (p.wait) {
        case Routine::Wait::None:
        case Routine::Wait::Frame: return true;
        case Routine::Wait::GameSeconds: return t.time() + kTimeSlack >= p.wakeAt;
        case Routine::Wait::UnscaledSeconds: return t.unscaledTime() + kTimeSlack >= p.wakeAt;
        case Routine::Wait::Load: return !p.load || p.load->done;
    }
    return true;
}
}  // namespace

Component::~Component() {
    for (auto& slot : routines_)
        if (slot.handle) slot.handle.destroy();
}

bool Component::isLive() const {
    return owner_ && !owner_->isDestroyed() && owner_->activeInHierarchy();
}

void Component::startRoutine(Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!isLive()) {
        logWarning(std::string("routine refused on ") + (owner_ ? owner_->path() : "?") + " (" + className() +
            "): the object is hidden; show it before starting a routine");
        h.destroy();
        return;
    }
    // Counts a component once, however many routines it starts.
    if (!hadRoutine_) {
        hadRoutine_ = true;
        ++routineOwners_;
    }
    routines_.push_back({h, false, false});
    resumeSlot(routines_.size() - 1);
    reapRoutines();
}

void Component::resumeSlot(size_t index) {
    routines_[index].running = true;
    Routine::Handle h = routines_[index].handle;
    h.resume();
    // The vector may have grown while the routine ran; index is still ours.
    routines_[index].running = false;
    if (h.done()) routines_[index].cancelled = true;
}

void Component::stepRoutines() {
    // Routines started during this pass lie beyond n; startRoutine() has already run their first
    // stretch.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto& slot = routines_[i];
        if (slot.cancelled || slot.running) continue;
        if (!waitIsOver(slot.handle.promise())) continue;
        resumeSlot(i);
    }
    reapRoutines();
}

void Component::reapRoutines() {
    // A routine may start another or stop them all while it runs. Erasing now could destroy the
    // frame being executed and shift the index resumeSlot() still uses, so the call made after the
    // routine returns does the work.
    for (auto& slot : routines_)
        if (slot.running) return;  // a routine is on the stack: wait for it to return
    auto dead = std::remove_if(routines_.begin(), routines_.end(), [](RoutineSlot& s) {
        if (!s.cancelled) return false;
        s.handle.destroy();
        return true;
    });
    routines_.erase(dead, routines_.end());
}

void Component::stopAllRoutines() {
    // Marking is enough to keep stepRoutines() from resuming them, even when the frames cannot be
    // destroyed yet.
    for (auto& slot : routines_) slot.cancelled = true;
    reapRoutines();
}

size_t Component::runningRoutines() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const RoutineSlot& s) { return !s.cancelled; }));
}

}  // namespace engine

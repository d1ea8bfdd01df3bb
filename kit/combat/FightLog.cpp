/*
 * Counts fight events by kind and side and passes each one on to the subscribers. Recording,
 * reading and subscribing all go through Refresh first, which compares the engine's count of
 * started scenes with the one last seen and wipes counts and listeners when they differ. A scene
 * change therefore needs no reset call.
 */
#include "kit/combat/FightLog.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

namespace kit {

namespace {
int Side(Faction f) { return f == Faction::Fighter ? 0 : 1; }
}  // namespace

FightLog& FightLog::Current() { return engine::current().gameServices().get<FightLog>(); }

void FightLog::Refresh() const {
    const uint64_t now = engine::scenes().scenesStarted();
    if (now == scene_) return;
    scene_ = now;
    counts_ = {};
    listeners_.clear();
}

void FightLog::Record(const FightEvent& event) {
    // Refresh has to come first: counted before it, a new scene's first event would join the old
    // totals and be wiped with them.
    Refresh();
    ++counts_[static_cast<size_t>(event.kind)][static_cast<size_t>(Side(event.by))];
    // A listener may add listeners (or stop its own object); walk a copy.
    auto listeners = listeners_;
    for (const Subscriber& s : listeners)
        if (auto owner = s.owner.lock(); owner && owner->isLive()) s.listener(event);
    // Prunes the member list, not the copy, so a subscriber added during the walk stays and hears
    // the next event first.
    std::erase_if(listeners_, [](const Subscriber& s) { return s.owner.expired(); });
}

int FightLog::Count(FightEvent::Kind kind, Faction by) const {
    Refresh();
    return counts_[static_cast<size_t>(kind)][static_cast<size_t>(Side(by))];
}

std::string FightLog::Summary() const {
    using K = FightEvent::Kind;
    auto n = [this](K kind, Faction by) { return std::to_string(Count(kind, by)); };
    auto all = [this](K kind) { return std::to_string(Count(kind)); };
    return "fighter landed " + n(K::Landed, Faction::Fighter) + ", guards landed " + n(K::Landed, Faction::Guard) +
           ", fighter blocked " + n(K::Blocked, Faction::Guard) + ", guards blocked " + n(K::Blocked, Faction::Fighter) +
           ", parried " + all(K::Parried) + ", dodged " + all(K::Dodged) + ", ripostes " + all(K::Riposte) +
           ", staggers " + n(K::Stagger, Faction::Fighter) + ", kills " + n(K::Kill, Faction::Fighter);
}

void FightLog::Listen(engine::Component& owner, Listener listener) {
    Refresh();
    listeners_.push_back({engine::refOf(owner), std::move(listener)});
}

}  // namespace kit

#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ContactTracker::touch(const Side& a, const Side& b, bool trigger, float when) {
    Key key = keyOf(a.id, b.id);
    auto [it, added] = current_.try_emplace(key);
    Pair& p = it->second;
    if (added) {
        p.a = a.id == key.a ? a : b;
        p.b = a.id == key.a ? b : a;
        p.trigger = trigger;
        p.when = when;
    } else {
        p.trigger = p.trigger || trigger;
        p.when = std::min(p.when, when);
    }
}

bool ContactTracker::touchedBefore(uint64_t a, uint64_t b) const { return previous_.count(keyOf(a, b)) != 0; }

void ContactTracker::clear() {
    previous_.clear();
    current_.clear();
}

void ContactTracker::finish() {
    std::vector<const Pair*> exits, enters;
    for (auto& [key, pair] : previous_)
        if (!current_.count(key)) exits.push_back(&pair);
    for (auto& [key, pair] : current_)
        if (!previous_.count(key)) enters.push_back(&pair);
    // Stable sorts over key order: ties keep the order the ids give.
    auto byWhen = [](const Pair* x, const Pair* y) { return x->when < y->when; };
    std::stable_sort(exits.begin(), exits.end(), byWhen);
    std::stable_sort(enters.begin(), enters.end(), byWhen);

    // Deliver from copies: a callback may not touch the maps, but keeping the
    // previous step's pairs alive until the end keeps `exits` valid.
    auto old = std::move(previous_);
    previous_ = std::move(current_);
    current_.clear();
    for (const Pair* p : exits) {
        tell(p->a, p->b, p->trigger, false);
        tell(p->b, p->a, p->trigger, false);
    }
    for (const Pair* p : enters) {
        tell(p->a, p->b, p->trigger, true);
        tell(p->b, p->a, p->trigger, true);
    }
}

void ContactTracker::tell(const Side& to, const Side& about, bool trigger, bool enter) {
    auto object = to.object.lock();
    tellObject(object, about.object, trigger, enter);
    auto also = to.alsoTell.lock();
    if (also && also != object) tellObject(also, about.object, trigger, enter);
}

void ContactTracker::tellObject(const std::shared_ptr<GameObject>& to, const std::weak_ptr<GameObject>& about,
                                bool trigger, bool enter) {
    if (!to) return;
    auto other = about.lock();
    if (!other) return;
    auto comps = to->components();  // a callback may add components
    for (auto& c : comps) {
        // Checked before every call: an earlier callback may have destroyed or hidden either side.
        if (to->isDestroyed() || !to->activeInHierarchy() || other->isDestroyed()) return;
        if (enter && !other->activeInHierarchy()) return;
        if (trigger) enter ? c->onTriggerEnter(*other) : c->onTriggerExit(*other);
        else enter ? c->onCollisionEnter(*other) : c->onCollisionExit(*other);
    }
}

}  // namespace engine

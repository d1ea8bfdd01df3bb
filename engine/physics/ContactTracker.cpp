#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ContactTracker::touch(const Side& a, const Side& b, bool trigger, float when) {
    Key key = keyOf(a.id, b.id);
    const bool aFirst = a.id == key.a;
    current_.push_back({key, aFirst ? a : b, aFirst ? b : a, trigger, when});
}

bool ContactTracker::touchedBefore(uint64_t a, uint64_t b) const {
    const Key key = keyOf(a, b);
    auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                               [](const Pair& p, const Key& k) { return p.key < k; });
    return it != previous_.end() && it->key == key;
}

void ContactTracker::clear() {
    previous_.clear();
    current_.clear();
}

void ContactTracker::finish() {
    // This step's pairs, one per key: the first note of a pair names its
    // sides; it is a trigger's if any note says so, and began at the earliest.
    std::stable_sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    size_t kept = 0;
    for (size_t i = 0; i < current_.size(); ++i) {
        if (kept > 0 && current_[kept - 1].key == current_[i].key) {
            Pair& p = current_[kept - 1];
            p.trigger = p.trigger || current_[i].trigger;
            p.when = std::min(p.when, current_[i].when);
        } else {
            if (kept != i) current_[kept] = std::move(current_[i]);
            ++kept;
        }
    }
    current_.resize(kept);

    std::vector<const Pair*> exits, enters;
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            exits.push_back(&previous_[i++]);
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            enters.push_back(&current_[j++]);
        } else {
            ++i, ++j;
        }
    }
    // Stable sorts over key order: ties keep the order the ids give.
    auto byWhen = [](const Pair* x, const Pair* y) { return x->when < y->when; };
    std::stable_sort(exits.begin(), exits.end(), byWhen);
    std::stable_sort(enters.begin(), enters.end(), byWhen);

    // This step's pairs are the last step's from now on; the ones before stay
    // until the end of the delivery (`exits` points into them). A callback
    // may not note touches.
    spare_.swap(previous_);
    previous_.swap(current_);
    for (const Pair* p : exits) {
        tell(p->a, p->b, p->trigger, false);
        tell(p->b, p->a, p->trigger, false);
    }
    for (const Pair* p : enters) {
        tell(p->a, p->b, p->trigger, true);
        tell(p->b, p->a, p->trigger, true);
    }
    current_.swap(spare_);
    current_.clear();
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

#pragma once
// Which pairs touch, step after step, and the enter and exit events that
// follow from it. Knows nothing of Bullet: the world adds this step's touches,
// finish() compares them with the last step's and delivers.
//
// Rules (the ones PhysicsWorld.h promises game code):
// - A pair is two world ids, smaller first; it enters once when it starts to
//   touch and exits once when it stops.
// - Exits go first, then enters; each sorted by when in the step the touch
//   began (0 to 1) and then by the ids.
// - Before every single callback both objects are checked again: nothing goes
//   to a destroyed or hidden object, nothing about a destroyed one, and no
//   enter about a hidden one.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class ContactTracker {
public:
    struct Side {
        uint64_t id = 0;
        std::weak_ptr<GameObject> object;    // receives, and is named in events
        std::weak_ptr<GameObject> alsoTell;  // a trigger's body object, told too
    };

    // Notes that a and b touch in this step; `when` is the fraction of the
    // step at which the touch was found (1 for the end of the step).
    void touch(const Side& a, const Side& b, bool trigger, float when = 1.0f);
    // Whether the pair touched after the previous step.
    bool touchedBefore(uint64_t a, uint64_t b) const;
    // Compares with the previous step and delivers the events.
    void finish();
    // Forgets everything (no events).
    void clear();
    size_t touching() const { return previous_.size(); }

private:
    struct Key {
        uint64_t a, b;
        bool operator<(const Key& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Key&) const = default;
    };
    struct Pair {
        Key key;
        Side a, b;
        bool trigger = false;
        float when = 1;
    };
    static Key keyOf(uint64_t a, uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }
    static void tell(const Side& to, const Side& about, bool trigger, bool enter);
    static void tellObject(const std::shared_ptr<GameObject>& to, const std::weak_ptr<GameObject>& about,
                           bool trigger, bool enter);

    // The pairs of the last step, one per key in key order; this step's as
    // they are noted (a pair may be noted more than once), sorted at finish().
    std::vector<Pair> previous_, current_, spare_;
};

}  // namespace engine

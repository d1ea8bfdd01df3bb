#pragma once
// A character's sweep in closed form: an upright capsule (a sphere is one
// with no straight part) moved in a straight line against the shapes a
// character meets most, upright capsules and spheres (the other characters)
// and boxes turned about the vertical alone (floors, walls, crates).
//
// Bullet answers a sweep by conservative advancement: a GJK distance query
// at every step of its advance, a few thousand instructions each. Here the
// shapes are what Bullet makes of them (a box is its inner box rounded by its
// margin, a capsule its core segment rounded by its radius), and the answer is
// Bullet's up to its own stopping rule: it stops wherever the gap has closed
// to a millimetre or less, here exactly where it is a tenth of one.
//
// Where the sweep's core runs alongside the other shape's (a capsule beside a
// wall or another capsule), every height of the overlap is as near; the point
// given is at the top of it, the end Bullet's support functions prefer.
#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

struct UprightSweep {
    btVector3 from;        // the centre at the start, world space
    btVector3 motion;      // the whole move, world space
    btScalar radius = 0;   // of the caps, metres
    btScalar halfHeight = 0;  // half the straight part between the caps' centres (0: a sphere)
};

struct SweepContact {
    btScalar fraction = 1;  // how far along the move (0 to 1) the gap first closes to the touch
    btVector3 normal;       // unit, from the other shape towards the sweep
    btVector3 point;        // on the other shape's surface, world space
};

enum class SweepAnswer { Miss, Hit, NotMine };

// NotMine: a shape (or a turn of it) this does not know; ask Bullet.
SweepAnswer SweepUprightAgainst(const UprightSweep& sweep, const btCollisionObject& other, SweepContact& contact);

// The same capsule standing still, and how deep it sits in the other shape:
// Hit when they overlap (distance below 0), with the way out for the capsule;
// Miss when they do not. NotMine also when one core is inside the other
// (Bullet's penetration solver finds the way out of that).
struct UprightOverlap {
    btScalar distance = 0;  // metres, below 0 when they overlap
    btVector3 normal;       // unit, from the other shape towards the capsule
};
SweepAnswer OverlapOfUpright(const btVector3& center, btScalar radius, btScalar halfHeight,
                             const btCollisionObject& other, UprightOverlap& overlap);

}  // namespace engine::physics_detail

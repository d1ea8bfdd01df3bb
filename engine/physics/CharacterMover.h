#pragma once
// A character mover: an upright capsule that walks through the world by one
// call a step, moveAndSlide(velocity), sliding along what it hits; what
// happened is read afterwards (on the floor, against a wall, under a ceiling).
// The fighter's controller and the guards drive their characters with it.
//
//   void onPhysicsStep() override {
//       velocity.y -= 9.81f * engine::time().fixedDeltaTime();
//       velocity = mover->moveAndSlide(velocity);   // vertical speed is 0 again on the floor
//       if (mover->isOnFloor() && jumpPressed) velocity.y = 5;
//   }
//
// Rules:
// - Never through walls, never through floors: the whole move is swept, in
//   pieces no longer than the radius, whatever the speed or the duration.
//   A capsule that starts a move inside something is pushed out first.
// - Ground at most `maxSlopeDegrees` steep is floor: the character stands on
//   it without sliding down and walks up it. Steeper ground is wall. Ledges
//   up to `stepHeight` are stepped onto while walking on the floor; while on
//   the floor it follows the ground down steps and slopes by `snapDistance`.
// - Grounding: a move that comes down on walkable ground is on the floor;
//   any other move ends with a sphere cast below the capsule to find it.
//   Standing on an edge (a step's lip) counts when the ground just inside
//   it is walkable.
// - The capsule is in the world for everybody else: rays, sweeps and other
//   characters hit it, triggers report it, dynamic bodies bounce off it.
//   Colliders under its object (a sword, a hit box) move with it and are
//   never hit by its own moves.
// - The mover owns its object's position (the feet, at the object's origin);
//   the object's rotation is the game's. Moving the object by its transform
//   (or teleport()) puts the capsule there.
// - Call moveAndSlide from onPhysicsStep: the position then counts as a
//   physics pose and is interpolated for display like a body's (see
//   PhysicsWorld.h). Called elsewhere, it moves the object at once, unblended.
// - What it touched counts as a collision (onCollisionEnter / Exit on both
//   sides) until a later move no longer touches it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterMover : public Component {
    BK_COMPONENT(CharacterMover)
public:
    float radius = 0.35f;           // metres
    float height = 1.8f;            // metres, caps included
    float stepHeight = 0.35f;       // metres: higher ledges are walls
    float maxSlopeDegrees = 46.0f;  // steeper ground is wall
    float snapDistance = 0.3f;      // metres it follows the ground down while on the floor
    float skinWidth = 0.02f;        // metres kept free between the capsule and what it touches
    int layer = 0;                  // CollisionLayers index; it meets the layers that layer meets
    bool interpolate = true;        // show blended positions between steps

    // Moves by velocity over one fixed physics step and returns the velocity
    // left after sliding: the parts into floors, walls and ceilings removed.
    Vec3 moveAndSlide(const Vec3& velocity);
    // The same over `seconds` (long moves are cut into pieces).
    Vec3 moveAndSlide(const Vec3& velocity, float seconds);
    // Puts the character's feet at a point at once; the next move starts there.
    void teleport(const Vec3& position);

    bool isOnFloor() const { return onFloor_; }
    Vec3 floorNormal() const { return floorNormal_; }     // up when not on the floor
    bool isOnWall() const { return onWall_; }
    Vec3 wallNormal() const { return wallNormal_; }       // of the last wall hit
    bool isOnCeiling() const { return onCeiling_; }
    // Everything the last move touched: walls, floor, ceilings, other characters.
    const std::vector<RaycastHit>& hits() const { return hits_; }

    Vec3 position() const { return position_; }  // the feet, as of the last move
    Vec3 velocity() const { return realVelocity_; }  // what the last move achieved, metres per second
    // The capsule's centre for a foot position.
    Vec3 centerAt(const Vec3& feet) const { return feet + Vec3{0, height * 0.5f, 0}; }

    void onShown() override;
    void onHidden() override;

private:
    friend class PhysicsWorld;
    Vec3 slideAlong(const Vec3& motion, bool horizontal, bool allowStep);
    bool tryStepUp(const Vec3& rest, const RaycastHit& lip);
    void depenetrate();
    void probeGround(bool snap);
    void noteHit(const RaycastHit& hit);
    bool walkable(const Vec3& normal) const;
    bool standsOnEdge(const RaycastHit& hit) const;
    QueryFilter filter() const;

    Vec3 position_;
    Vec3 realVelocity_;
    Vec3 writtenPosition_;  // what the world last put in the transform, as read back
    bool placed_ = false;
    bool onFloor_ = false, onWall_ = false, onCeiling_ = false;
    Vec3 floorNormal_{0, 1, 0}, wallNormal_{};
    std::vector<RaycastHit> hits_;
};

}  // namespace engine

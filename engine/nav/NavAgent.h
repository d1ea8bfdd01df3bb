#pragma once
// A character's place in the crowd: give it a destination, read the velocity
// it wants, let the character's mover apply it.
//
//   agent->setDestination(player.position());            // from onUpdate, as often as you like
//   void onPhysicsStep() override {                      // the guard's controller
//       Vec3 v = agent->desiredVelocity();
//       v.y = fall;
//       fall = mover->moveAndSlide(v).y;
//   }
//
// - It follows its object's CharacterMover when there is one (its real
//   position and speed), otherwise its object's position.
// - A destination moved by less than `repathDistance` keeps the path it has,
//   so chasing a target every frame does not restart the search each time.
// - Hidden, it leaves the crowd; shown, it joins again, without a destination.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavCrowd.h"

namespace engine {

class NavAgent : public Component {
    BK_COMPONENT(NavAgent)
public:
    NavAgentParams params;
    float stoppingDistance = 0.3f;  // metres (across) from the destination that count as there
    float repathDistance = 0.25f;   // metres

    void setDestination(const Vec3& point);
    void stop();  // no destination: it slows to a stand
    const std::optional<Vec3>& destination() const { return destination_; }
    bool arrived() const { return arrived_; }
    // The destination is off the mesh, or the path ends short of it.
    bool unreachable() const { return unreachable_; }
    // Metres per second, across (y is 0): what the character should move at now.
    Vec3 desiredVelocity() const { return desired_; }
    // Straight-line distance across to the destination; 0 without one.
    float remainingDistance() const;
    // Where the agent is taken to be: its character's feet.
    Vec3 position() const;

    void onShown() override;
    void onHidden() override;

private:
    friend class Navigation;
    std::optional<Vec3> destination_;
    std::optional<Vec3> requested_;  // what the crowd was last asked for
    bool arrived_ = false;
    bool unreachable_ = false;
    Vec3 desired_;
};

}  // namespace engine

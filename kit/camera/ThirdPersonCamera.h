#pragma once
// The third-person camera, on the main camera's object: follows its target
// (the fighter) with smoothing, orbits round it by drag or mouse, frames the
// fighter and its lock-on target together, and never passes through walls.
//
// - Framing comes from the camera-state list: "Default", "LockOn" while the
//   target's lock-on holds an enemy, "Climb" while it climbs (each falls back
//   to the list's first state).
// - Orbit: the axes `lookXAxis` and `lookYAxis` (reference pixels moved this
//   frame, by a drag or the mouse) times `sensitivity`, and Orbit(); pitch
//   stays within the state's limits.
// - The camera lock (`lockCamera`): the camera stays behind the fighter,
//   turning with it, and the orbit input only tilts it.
// - Walls: a sphere of `collisionRadius` is cast from the pivot to where the
//   camera wants to be; it stops short of what it meets (at once), and eases
//   back out when the way is clear.
// - It runs in the frame's update, after physics: it sees the fighter where
//   the frame shows it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneRef.h"
#include "kit/camera/CameraState.h"

namespace kit {

class ThirdPersonCamera : public engine::Component {
    BK_COMPONENT(ThirdPersonCamera)
public:
    engine::ObjectRef target;
    CameraStateList cameraStateList = LevelCameraStates();
    std::string currentStateName = "Default";
    bool lockCamera = false;
    std::string lookXAxis = "Mouse X", lookYAxis = "Mouse Y";
    float sensitivity = 0.25f;       // degrees per reference pixel
    float collisionRadius = 0.25f;
    float lockOnTurnSpeed = 6;       // per second: how fast it swings to frame a lock-on target

    void SetTarget(engine::GameObject& newTarget);
    void SetCameraStateList(const CameraStateList& list);
    void ChangeState(const std::string& stateName) { currentStateName = stateName; }
    // Turns the camera round the target by degrees (yaw right, pitch down positive).
    void Orbit(float yawDegrees, float pitchDegrees);
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    // Puts the camera where it belongs at once (after a teleport, at the start).
    void Snap();

    // The main one: the first shown of those the running engine shows now
    // (null without any).
    static ThirdPersonCamera* Main();

    void onShown() override;
    void onHidden() override;
    void onFirstUpdate() override;
    void onUpdate() override;

private:
    const CameraState& State() const;
    void Place(float dt, bool snap);

    float yaw_ = 0, pitch_ = 12;
    float distance_ = -1;   // as pulled in by walls
    engine::Vec3 pivot_{};
    bool placed_ = false;
    engine::Listing<ThirdPersonCamera> listing_;
};

}  // namespace kit

#pragma once
// The third-person camera, on the main camera's object: follows its target
// (the fighter) with smoothing, orbits round it by drag or mouse, frames the
// fighter and its lock-on target together, shakes when blows land, holds the
// last blow of a fight in view through its slow-motion finish, and never
// passes through walls.
//
// - Following (no lock-on): framing comes from the camera-state list,
//   "Default", or "Climb" while the target climbs (each falls back to the
//   list's first state). Orbit: the axes `lookXAxis` and `lookYAxis`
//   (reference pixels moved this frame, by a drag or the mouse) times
//   `sensitivity`, and Orbit(); pitch stays within the state's limits.
// - The camera lock (`lockCamera`): the camera stays behind the fighter,
//   turning with it, and the orbit input only tilts it.
// - Locked on (the "LockOn" state): the camera stands behind the fighter on
//   the line to its target, out to one side and up, looking at a point
//   between them, so that the line to the target's head and blade passes
//   clear of the fighter's body (at least `clearance` from it where it passes
//   the fighter, however near the two stand). It turns with that line as the
//   two circle, eased (`lockOnTurnSpeed`), and a drag across the screen
//   moves it to the other side. Going in and out of lock-on blends over
//   kBlendSeconds: no snap.
// - The finish: when a blow ends a fight (the fighter's blow fells a foe, or a
//   blow fells the fighter) and the game then runs slower than real time (the
//   lead-in to the result), the camera frames the fighter and that one as it
//   would locked on, and circles them slowly while the slow motion lasts.
// - Shake (CameraShake.h): when the fighter is struck (short; longer for a
//   strong or last blow) and when its blow fells a foe.
// - Walls: a sphere of `collisionRadius` is cast from the fighter toward where
//   the camera wants to be; it stops short of what it meets (at once), and
//   eases back out when the way is clear. What stands between the camera and
//   the fighter or the framed foe is faded (CameraView.h).
// - It runs in the frame's update, after physics, on real (unscaled) time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneRef.h"
#include "kit/camera/CameraShake.h"
#include "kit/camera/CameraState.h"
#include "kit/camera/CameraView.h"

namespace kit {

class Character;

class ThirdPersonCamera : public engine::Component {
    BK_COMPONENT(ThirdPersonCamera)
public:
    static constexpr float kBlendSeconds = 0.45f;     // in and out of the framing of two
    static constexpr float kFinishWindow = 1.0f;      // real seconds from the last blow to the slow motion
    static constexpr float kFinishTurnSpeed = 7.0f;   // degrees a real second, circling in the finish
    static constexpr float kSideSwapPixels = 90;      // a drag this far across moves a locked camera over

    engine::ObjectRef target;
    CameraStateList cameraStateList = LevelCameraStates();
    std::string currentStateName = "Default";
    bool lockCamera = false;
    std::string lookXAxis = "Mouse X", lookYAxis = "Mouse Y";
    float sensitivity = 0.25f;       // degrees per reference pixel
    float collisionRadius = 0.25f;
    float lockOnTurnSpeed = 14;      // per second: how fast it swings to frame a lock-on target

    void SetTarget(engine::GameObject& newTarget);
    void SetCameraStateList(const CameraStateList& list);
    void ChangeState(const std::string& stateName) { currentStateName = stateName; }
    // Turns the camera round the target by degrees (yaw right, pitch down positive).
    void Orbit(float yawDegrees, float pitchDegrees);
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    // Puts the camera where it belongs at once (after a teleport, at the start).
    void Snap();

    // What it frames with the fighter now: the lock-on target, the one of the
    // finish, or null.
    const Character* framed() const;
    bool finishing() const { return finishing_; }
    float shake() const { return shake_.strength(); }
    const CameraView& view() const { return view_; }

    // The main one: the first shown of those the running engine shows now
    // (null without any).
    static ThirdPersonCamera* Main();

    void onShown() override;
    void onHidden() override;
    void onFirstUpdate() override;
    void onUpdate() override;

private:
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
    };
    const CameraState& State() const;
    const CameraState& StateNamed(const std::string& name) const;
    Character* FighterCharacter() const;
    Character* LockTarget() const;
    void WatchBlows();
    void Place(float dt, bool snap);
    Pose Follow(float dt, bool snap);
    Pose FrameTwo(const Character& other, float dt, bool snap);
    float PullIn(const engine::Vec3& from, const engine::Vec3& to, float& eased, float dt, bool snap) const;

    float yaw_ = 0, pitch_ = 12;
    float distance_ = -1;   // as pulled in by walls, following
    float twoReach_ = -1;   // the same, framing two
    engine::Vec3 pivot_{}, look_{};
    bool placed_ = false;
    float blend_ = 0;       // 0 following .. 1 framing two
    float heading_ = 0;     // framing two: the eased heading of the line from the fighter to the other
    float side_ = 1;        // framing two: +1 the camera stands to the right of that line, -1 the left
    float swapDrag_ = 0;
    bool framingBefore_ = false;
    // Blows seen, to shake and to know the finish.
    int hitsSeen_ = -1, blowsSeen_ = -1;
    bool fighterDeadSeen_ = false;
    engine::Ref<engine::Component> finishFocus_;
    double lastBlowAt_ = -1e9;  // unscaled seconds
    bool finishing_ = false, wasSlow_ = false;
    CameraShake shake_;
    CameraView view_;
    engine::Listing<ThirdPersonCamera> listing_;
};

}  // namespace kit

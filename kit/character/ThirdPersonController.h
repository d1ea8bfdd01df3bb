#pragma once
// The fighter's body: moves it on its CharacterMover relative to the camera,
// walks, runs and sprints, jumps, turns, and climbs ladders and ledges. Its
// input is set every frame by the fighter's input component (the move stick,
// sprint, jump); the combat input leaves it standing while a swing plays.
//
// Units: metres, seconds of game time, degrees.
//
// Movement:
// - The move input (x right, y forward, length up to 1) is turned by the
//   camera's heading. Up to half way the fighter walks (up to `walkSpeed`),
//   beyond that it runs (up to `runSpeed`); held sprint with more than half
//   the stick sprints at `sprintSpeed` while stamina lasts
//   (`sprintStaminaPerSecond`; it starts again only with `sprintMinStamina`).
//   Blocking or locked on, it faces the camera's heading or its target and
//   strafes at up to `strafeSpeed`, and does not sprint.
// - It reaches its speed at `acceleration` on the ground (a tenth of that in
//   the air) and turns to face where it goes at `turnSpeed`.
// - Jump: from the floor (or `coyoteSeconds` after leaving it), a press up to
//   `jumpBufferSeconds` early counts; it rises `jumpHeight` and costs
//   `jumpStaminaCost`. Gravity is `gravity` (stronger than the world's, so
//   jumps are quick).
// - Dodge: a quick step `distance` metres along a direction over `seconds`,
//   fast at first and easing off (the combat input starts it); it keeps
//   facing as it faced, the stick does not steer it, and a sprint stops.
// - The mover keeps it out of walls and floors at any frame time.
//
// Climbing (the castle's contract):
// - A ledge: an object tagged "Climbable" with a box collider. Moving
//   against its side while on the floor, with its top 0.5 to 2.2 m above the
//   feet and room to stand up there, the fighter climbs it (the animator's
//   "IsClimbing") and stands on top.
// - A ladder: an object tagged "Ladder" with a trigger box over the ladder's
//   face from the ground to the top of the wall; its +z points away from the
//   wall to where a climber stands, +y up, its back face is against the wall
//   (the climber hangs just off it) and its top face is the top of the climb. Walking into its face (or off the walkway over its top edge)
//   puts the fighter on it; forward and back on the stick climb up and down
//   at `ladderSpeed`; at the top it steps off into the wall onto the
//   walkway, at the bottom it lets go on the floor; jump lets go at once.
//
// Sprint step: SetSprinting is called whenever sprinting starts or stops,
// whatever stopped it; the game adds its own step there.
#include <optional>

#include "engine/core/SceneRef.h"
#include "engine/physics/CharacterMover.h"
#include "kit/character/Character.h"

namespace kit {

class ThirdPersonController : public Character {
    BK_COMPONENT(ThirdPersonController)
public:
    // Settings.
    float walkSpeed = 1.6f;
    float runSpeed = 4.2f;
    float sprintSpeed = 6.8f;
    float strafeSpeed = 3.0f;
    float acceleration = 22;
    float turnSpeed = 720;
    float gravity = 20;
    float jumpHeight = 1.1f;
    float jumpStaminaCost = 10;
    float sprintStaminaPerSecond = 15;
    float sprintMinStamina = 15;
    float coyoteSeconds = 0.12f;
    float jumpBufferSeconds = 0.12f;
    float ladderSpeed = 1.8f;
    engine::ObjectRef cameraReference;  // whose heading the move input follows; none: the world's

    // Input, set every frame by the fighter's input.
    void SetMoveInput(engine::Vec2 move, bool sprint);
    void RequestJump();
    void ClearInput();
    // Face this way (across) and strafe instead of turning to the movement.
    void SetStrafeFacing(std::optional<engine::Vec3> facing) { strafeFacing_ = facing; }
    // While set, the fighter stands where it is (a swing, a flinch); turning
    // still works through FaceTowards.
    void SetMovementLocked(bool locked) { movementLocked_ = locked; }
    // Turns quickly to a point and, when it is farther than `reach`, steps
    // towards it by up to `maxStep` metres (a swing that closes in).
    void AssistAttack(const engine::Vec3& point, float reach, float maxStep);
    // A dodge's step along `direction` (across; its length is ignored).
    void Dodge(const engine::Vec3& direction, float distance, float seconds);

    // State.
    bool isGrounded() const { return grounded_; }
    bool isSprinting() const { return sprinting_; }
    bool isClimbing() const { return climb_.kind != ClimbKind::None; }
    bool isStrafing() const { return strafeFacing_.has_value(); }
    bool isDodging() const { return dodgeLeft_ > 0; }
    engine::Vec3 velocity() const { return velocity_; }
    float groundSpeed() const;
    engine::CharacterMover* mover() const { return gameObject().getComponent<engine::CharacterMover>(); }
    // The move input turned into a world direction (length up to 1).
    engine::Vec3 MoveDirection() const;
    // The camera's heading, across (the world's +z without a camera).
    engine::Vec3 CameraForward() const;

    void onFirstUpdate() override;
    void onUpdate() override;
    void onPhysicsStep() override;

protected:
    // The sprint step: sprinting starts or stops.
    virtual void SetSprinting(bool sprinting);

private:
    enum class ClimbKind { None, Ledge, Ladder };
    enum class ClimbPhase { Up, Over, OnLadder, StepOn, StepOff };
    struct Climb {
        ClimbKind kind = ClimbKind::None;
        ClimbPhase phase = ClimbPhase::Up;
        engine::Vec3 wallNormal;   // out of the wall, across
        engine::Vec3 facePoint;    // a ladder: where the climber hangs (y ignored)
        engine::Vec3 standPoint;   // where it ends up standing
        float topY = 0;
        float elapsed = 0;
        float climbInput = 0;      // -1 down .. 1 up
    };

    void UpdateSprint(float dt);
    void UpdateFacing(float dt);
    engine::Vec3 WishVelocity() const;
    void Walk(float dt);

    // Climbing (ThirdPersonClimb.cpp).
    bool TryStartLedgeClimb();
    bool TryStartLadder();
    void ClimbStep(float dt);
    void EndClimb();
    bool RoomToStand(const engine::Vec3& feet) const;

    engine::Vec2 moveInput_{};
    bool sprintInput_ = false;
    float jumpBuffer_ = 0;
    float coyote_ = 0;
    bool grounded_ = true;
    bool sprinting_ = false;
    bool movementLocked_ = false;
    std::optional<engine::Vec3> strafeFacing_;
    engine::Vec3 velocity_{};
    engine::Vec3 facing_{0, 0, 1};
    // Attack assist.
    std::optional<engine::Vec3> assistPoint_;
    float assistLeft_ = 0, assistReach_ = 0, assistStepLeft_ = 0;
    // The dodge's step: its way, its top speed and its time left of its length.
    engine::Vec3 dodgeWay_{};
    float dodgeSpeed_ = 0, dodgeLeft_ = 0, dodgeSeconds_ = 0;
    Climb climb_;
};

}  // namespace kit

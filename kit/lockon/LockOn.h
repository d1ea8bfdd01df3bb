#pragma once
// Lock-on: the fighter picks an enemy to face and fight, and a marker shows
// over it.
//
// - LockTarget picks the nearest live character tagged `targetTag` within
//   `range` metres, in front of the fighter in a wide arc (within
//   `frontAngle` degrees of where the fighter faces, or of the camera's
//   heading), and in sight (no wall between their chests). SwitchTarget moves
//   to the next candidate, nearest first after the current one.
// - The lock button (PressLock): the first press locks on, a second changes
//   to the next target (when there is another; else it lets go), a third lets
//   go. ToggleLock locks or lets go.
// - While locked the fighter's input faces the target and strafes. The lock
//   lets go when the target dies (then it moves on to the next enemy in
//   front, if any), goes beyond `loseRange`, or stays out of sight for
//   `loseSightSeconds`.
// - The marker: the first time it is needed it is made from `lockOnSprite`
//   under `aimCanvas` (so it is named "lockOnSprite(Clone)", the name the HUD
//   finds it by); then the marker object is shown while locked, hidden
//   otherwise, and kept `markerLift` reference pixels above the target's head
//   on the screen of `camera` (above its health bar, clear of the head).
//   Making it is a virtual step: the game decides there whether its image
//   starts enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
}

namespace kit {

class Character;

class LockOn : public engine::Component {
    BK_COMPONENT(LockOn)
public:
    std::string targetTag = "Enemy";
    float range = 15;
    float loseRange = 20;
    float frontAngle = 80;  // degrees either side of the fighter's facing or the camera's heading
    float loseSightSeconds = 1.5f;
    engine::ObjectRef aimCanvas;
    engine::TemplateRef lockOnSprite;
    engine::SceneRef<engine::Camera> camera;  // the screen the marker is placed on
    engine::Vec2 markerSize{56, 56};          // reference pixels
    float markerLift = 58;                    // reference pixels from the head's point to the marker's centre

    void ToggleLock();
    void PressLock();
    bool LockTarget();
    void Release();
    bool SwitchTarget();
    Character* currentTarget() const;
    bool isLockingOn() const { return currentTarget() != nullptr; }
    engine::GameObject* marker() const { return marker_.get(); }

    void onUpdate() override;
    void onHidden() override;

protected:
    // Right after the marker was made.
    virtual void OnMarkerCreated(engine::GameObject& /*marker*/) {}

private:
    std::vector<Character*> Candidates() const;
    bool InSight(const Character& c) const;
    engine::Vec3 LookDirection() const;
    bool InFront(const engine::Vec3& flatTo) const;
    engine::GameObject* Marker();
    void PlaceMarker();
    void ShowMarker(bool shown);

    engine::Ref<engine::Component> target_;
    engine::ObjectRef marker_;
    bool markerTried_ = false;
    bool switchedSinceLock_ = false;
    float outOfSight_ = 0;
    float sightCheck_ = 0;
};

}  // namespace kit

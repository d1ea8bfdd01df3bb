#pragma once
// Lock-on: the fighter picks an enemy to face and fight, and a marker shows
// over it.
//
// - LockTarget picks the nearest live character tagged `targetTag` within
//   `range` metres, within `frontAngle` degrees of the camera's heading (the
//   fighter's own without a camera) and in sight (no wall between their
//   chests). ToggleLock locks or lets go; SwitchTarget moves to the next
//   candidate, nearest first after the current one.
// - While locked the fighter's input faces the target and strafes. The lock
//   lets go when the target dies (then it moves on to the next enemy in
//   front, if any), goes beyond `loseRange`, or stays out of sight for
//   `loseSightSeconds`.
// - The marker: the first time it is needed it is made from `lockOnSprite`
//   under `aimCanvas` (so it is named "lockOnSprite(Clone)", the name the HUD
//   finds it by); then the marker object is shown while locked, hidden
//   otherwise, and kept over the target's head on the screen of `camera`.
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
    float frontAngle = 70;
    float loseSightSeconds = 1.5f;
    engine::ObjectRef aimCanvas;
    engine::TemplateRef lockOnSprite;
    engine::SceneRef<engine::Camera> camera;  // the screen the marker is placed on
    engine::Vec2 markerSize{72, 72};          // reference pixels

    void ToggleLock();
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
    engine::GameObject* Marker();
    void PlaceMarker();
    void ShowMarker(bool shown);

    engine::Ref<engine::Component> target_;
    engine::ObjectRef marker_;
    bool markerTried_ = false;
    float outOfSight_ = 0;
    float sightCheck_ = 0;
};

}  // namespace kit

#pragma once
// What the fighter's camera sees of the fight, worked out each frame once the
// camera is placed: whether the head of the character it frames with the
// fighter (the locked target, or the fallen one in a finish) is in sight,
// where on the screen it is, and what stands in the way. Headless runs work
// it out too; the driver prints it (`print view`).
//
// - In the way: a character's body (within kBodyClearance of the line) or a
//   piece of the level (a ray on the Environment layer), between the camera
//   and the focus's head or the fighter's chest. Each such thing but the
//   fighter itself is faded to see-through (engine::SeeThrough on its
//   object, eased in over kFadeIn and out over kFadeOut real seconds), so the
//   player sees the fight through a guard or a post; the camera keeps walls
//   out from behind the fighter itself (ThirdPersonCamera.h).
// - In sight: nothing in the way of the focus's head but what is already
//   faded. The fighter's own body is never faded: if it hides the head the
//   head is out of sight, which the framing is there to prevent.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace kit {

class Character;

class CameraView {
public:
    static constexpr float kBodyClearance = 0.42f;  // metres from a body's axis that a sight line must keep
    static constexpr float kFadeIn = 0.1f, kFadeOut = 0.3f;  // real seconds
    static constexpr float kSeenThrough = 0.35f;  // faded this far, a body or a post no longer hides what is behind
    static constexpr int kMostFaded = 8;

    // After the camera is placed: `focus` is what it frames with the fighter (null: none).
    void Update(const engine::Camera& camera, const Character* fighter, const Character* focus, float unscaledDt);
    void Clear();  // nothing framed, everything faded eases back

    const Character* focus() const;
    bool inSight() const { return inSight_; }
    // Nothing at all in the way of the focus's head, faded or not.
    bool clear() const { return clear_; }
    engine::Vec2 focusOnScreen() const { return screen_; }
    bool focusOnScreenShown() const { return onScreen_; }
    // What stands in the way this frame (objects' paths), in the order found.
    const std::vector<std::string>& inTheWay() const { return inTheWay_; }
    // Every object now drawn see-through (fading in or out), by path.
    std::vector<std::string> faded() const;

private:
    struct Fading {
        engine::ObjectRef object;
        float amount = 0;
        bool wanted = false;
    };
    void Block(engine::GameObject& object, bool fade);
    bool LineMeets(const engine::Vec3& from, const engine::Vec3& to, const Character* fighter, const Character* focus,
                   bool fadeWhatMeets, bool countFighter);
    void Ease(float dt);

    engine::Ref<engine::Component> focus_;
    bool inSight_ = false, clear_ = false, onScreen_ = false;
    engine::Vec2 screen_{};
    std::vector<std::string> inTheWay_;
    std::vector<Fading> fading_;
};

}  // namespace kit

#pragma once
// What one frame draws, gathered from the live scenes by WalkScenes (no GL
// here, so the gathering can be tested without a window).
//
// Draw order is hierarchy order, for UI and 3D alike:
// - 3D objects outside any canvas are the world: drawn first, behind all UI.
// - 3D objects inside a canvas (a shop's model holder under its panel) are drawn
//   where the walk meets them: the UI met before them is drawn first, then the
//   models over it with a cleared depth buffer, then the UI that follows. So a
//   panel's backdrop lies under its models and its buttons over them.
//
// The world itself is drawn in stages: the sun's shadow map; the still shapes
// (isStatic: merged into a few buffers that are built again only when the
// still set changes) and the moving ones; the sky where nothing was drawn;
// then the see-through stage (shapes with alpha, the F1 physics shapes; sword
// trails and hit flashes belong here too), all before the first UI layer. The
// bars over the world (engine::WorldBar) go between the world and the UI.
//
// Only engine render state is read: meshes, lights, cameras, UI elements,
// ribbons (trails), flashes and bars. What the fight shows (which characters
// get a bar, a flash, a trail) the kit has decided by then.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldBar.h"

namespace engine {
class Camera;
class Environment;
class Image;
class Minimap;
class Text;
}  // namespace engine

namespace app::desktop {

// A 2D affine map of reference-frame points: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    engine::Vec2 apply(engine::Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const;  // (this * o)(p) = this(o(p))
    Affine2 inverse() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // Scale, then turn counter-clockwise by `degrees`, both about `pivot`.
    static Affine2 about(engine::Vec2 pivot, float scale, float degrees);
};

struct UiItem {
    const engine::Image* image = nullptr;  // exactly one of image, text and minimap
    const engine::Text* text = nullptr;
    engine::Rect rect;   // reference frame, before xf
    Affine2 xf;          // animators' scale and rotations of the element and its parents
    float opacity = 1;   // product of the animators' opacities above
    engine::Button::Look look = engine::Button::Look::Normal;  // the image of a button: its state's tint
    const engine::Minimap* minimap = nullptr;
};

struct MeshItem {
    engine::MeshRenderer::Shape shape = engine::MeshRenderer::Shape::Box;
    engine::Vec3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};  // world rotation, columns
    engine::Vec3 position;
    engine::Vec3 size{1, 1, 1};  // world units
    engine::Color color;
    engine::MeshRenderer::Material material = engine::MeshRenderer::Material::Plain;
    bool operator==(const MeshItem&) const = default;
};

// A torch as the frame sees it; its flicker is worked out when it is drawn.
struct LightItem {
    engine::Vec3 position;
    engine::Color color;
    float intensity = 1, range = 8, flicker = 0;
};

// One step of the draw order: either UI or a group of 3D objects.
struct Layer {
    bool meshes = false;
    std::vector<UiItem> ui;
    std::vector<MeshItem> models;
};

// A button or slider as drawn, for the pointer.
struct PointerTarget {
    engine::Ref<engine::GameObject> object;
    engine::Rect rect;
    Affine2 xf;
    bool contains(engine::Vec2 p) const { return rect.contains(xf.inverse().apply(p)); }
};

// A bar over the world (engine::WorldBar) as the frame draws it.
struct BarItem {
    engine::WorldBar::Place place = engine::WorldBar::Place::World;
    engine::Rect rect;           // Screen
    engine::Vec3 worldPosition;  // World: its bottom edge's middle
    engine::Vec2 size;           // World
    float fraction = 1, opacity = 1;
    engine::Color color;
};

struct DrawList {
    const engine::Camera* camera = nullptr;            // the drawn camera: highest priority, then first (see Camera.h)
    const engine::Environment* environment = nullptr;  // the first live enabled one; none: the models' look
    std::vector<MeshItem> world;  // moving shapes outside any canvas
    std::vector<MeshItem> still;  // isStatic shapes outside any canvas, opaque
    std::vector<LightItem> lights;
    std::vector<BarItem> bars;    // the shown bars, in hierarchy order
    std::vector<MeshItem> debugShapes;  // the F1 view's physics shapes, drawn over the world
    std::vector<Layer> layers;
    std::vector<PointerTarget> targets;  // in draw order: the last is on top
    size_t objects = 0;                  // live objects walked (for the debug overlay)
    double seconds = 0;                  // unscaled engine time: torches flicker on it
    int quality = 4;                     // the engine's graphics quality level
};

}  // namespace app::desktop

/*
 * Keeps a smoothed frame time, turns the physics world's shapes into tinted meshes and writes the
 * F1 panel. Frame times go in whether or not the panel is up, so the figure has settled by the
 * time it is opened. For each picture collectPhysics() must run before paint(), because it makes
 * the counts line that paint() sets into its own text.
 */
#include "app/desktop/DebugOverlay.h"

#include <cstdio>

#include "engine/physics/PhysicsWorld.h"

namespace app::desktop {

// A running average in which each new frame weighs a twentieth: from 16.7 ms, one frame of 36.7 ms
// moves it to 17.7 ms.
void DebugOverlay::addFrame(double ms) { smoothedMs_ = smoothedMs_ * 0.95 + ms * 0.05; }

void DebugOverlay::collectPhysics(engine::PhysicsWorld& world, DrawList& frame, std::string& line) const {
    // Cleared before the check for a hidden panel, since the caller's list lives on between
    // frames: otherwise the last shapes would stay on screen after F1 turns the view off.
    frame.debugShapes.clear();
    line.clear();
    if (!shown_) return;
    using Kind = engine::PhysicsWorld::DebugShape::Kind;
    using Role = engine::PhysicsWorld::DebugShape::Role;
    using Shape = engine::MeshRenderer::Shape;
    for (const auto& d : world.debugShapes()) {
        MeshItem m;
        // Any kind but sphere and capsule becomes a box, a mesh included; a static mesh also gets
        // a fainter tint below.
        m.shape = d.kind == Kind::Sphere ? Shape::Sphere : d.kind == Kind::Capsule ? Shape::Capsule : Shape::Box;
        // The rotated unit axes are the columns of the rotation, the form in which MeshItem holds
        // it.
        m.axisX = d.rotation.rotate({1, 0, 0});
        m.axisY = d.rotation.rotate({0, 1, 0});
        m.axisZ = d.rotation.rotate({0, 0, 1});
        m.position = d.position;
        m.size = d.size;
        switch (d.role) {
            case Role::Static: m.color = {0.3f, 0.9f, 0.4f, d.kind == Kind::Mesh ? 0.08f : 0.18f}; break;
            case Role::Dynamic:
                m.color = d.sleeping ? engine::Color{0.2f, 0.3f, 0.6f, 0.35f} : engine::Color{0.3f, 0.6f, 1.0f, 0.35f};
                break;
            case Role::Kinematic: m.color = {1.0f, 0.6f, 0.2f, 0.35f}; break;
            case Role::Trigger: m.color = {1.0f, 0.9f, 0.2f, 0.22f}; break;
            case Role::Character: m.color = {1.0f, 0.3f, 0.9f, 0.35f}; break;
        }
        frame.debugShapes.push_back(m);
    }
    auto s = world.stats();
    char text[160];
    std::snprintf(text, sizeof text, "physics: bodies %d  static %d  triggers %d  characters %d  touching %d",
                  s.bodies, s.staticColliders, s.triggers, s.characters, s.touchingPairs);
    line = text;
}

void DebugOverlay::paint(UiPainter& painter, UiBatch& batch, const DrawList& frame, engine::Vec2 pointer,
                         int sceneIndex, size_t quads, const WorldStats& world, const std::string& physics) const {
    if (!shown_) return;
    size_t meshes = frame.world.size();
    for (const Layer& l : frame.layers) meshes += l.models.size();
    std::string under = "-";
    // Targets are in draw order, so the walk from the back meets the topmost one first. One whose
    // object has since been destroyed fails to lock and is passed over.
    for (auto it = frame.targets.rbegin(); it != frame.targets.rend(); ++it)
        if (auto o = it->object.lock(); o && it->contains(pointer)) {
            under = o->path();
            break;
        }
    // snprintf cuts what does not fit, and the path stands last, so an overlong path loses its end
    // and the counts stay whole. The rate comes from the smoothed time: 16.7 ms reads as 60 fps.
    char line[640];
    std::snprintf(line, sizeof line,
                  "%.0f fps  %.2f ms\nscene %d  objects %zu  quads %zu  meshes %zu\n"
                  "3D: quality %d  draws %d (+%d shadow)  still %zu in %zu/%zu cells  shadow map %d  torches %d\n"
                  "%s\npointer %.0f, %.0f\n%s",
                  1000.0 / smoothedMs_, smoothedMs_, sceneIndex, frame.objects, quads, meshes, frame.quality,
                  world.drawCalls, world.shadowDrawCalls, world.stillShapes, world.stillCellsDrawn, world.stillCells,
                  world.shadowMapSize, world.lights, physics.c_str(), pointer.x, pointer.y, under.c_str());
    engine::Rect box{8, 720 - 8 - 160, 760, 160};
    painter.sprite(painter.sprites().plain(8), box, {}, {0, 0, 0, 0.72f}, 1, batch);
    engine::Rect text{box.x + 12, box.y + 6, box.w - 24, box.h - 12};
    painter.text(line, Face::Regular, 18, engine::Text::Align::Left, text, {}, {0.85f, 1, 0.85f, 1}, batch);
}

}  // namespace app::desktop

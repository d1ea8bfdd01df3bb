// The driver's view of the world as the window would draw it:
//   print minimap   what the minimap follows and shows, in draw order: "target Fighter;
//                   view (0, -80) 60 m; checkpoint CheckPoint (0, -84); fighter Fighter (0, -95) facing 0"
//                   (each mark: its kind, its object's name, its world x and z;
//                   an error outside the gameplay scene)
//   print camera    the path of the camera drawn now: "CutSceneController/CutSceneCamera"
#include "app/driver/WorldQueries.h"

#include <string>

#include "app/driver/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Minimap.h"

namespace app {

namespace {

const char* KindName(engine::MapKind kind) {
    switch (kind) {
        case engine::MapKind::CheckPoint: return "checkpoint";
        case engine::MapKind::Item: return "item";
        case engine::MapKind::Guard: return "guard";
        case engine::MapKind::Fighter: return "fighter";
    }
    return "?";
}

std::string Place(float x, float z) { return "(" + FormatFloat(x) + ", " + FormatFloat(z) + ")"; }

engine::Minimap* FindMinimap() {
    for (auto& c : engine::current().liveComponents())
        if (auto* map = dynamic_cast<engine::Minimap*>(c.get())) return map;
    return nullptr;
}

std::optional<std::string> DescribeMinimap(const std::string& argument, std::string& error) {
    if (!argument.empty()) {
        error = "print minimap takes no argument";
        return std::nullopt;
    }
    engine::Minimap* map = FindMinimap();
    if (!map) {
        error = "no minimap: the gameplay scene is not running, or its minimap panel is hidden";
        return std::nullopt;
    }
    engine::MapView view = map->view();
    engine::GameObject* target = map->target.get();
    std::string out = "target " + (target ? target->name() : std::string("none")) + "; view " +
                      Place(view.center.x, view.center.y) + " " + FormatFloat(view.metres) + " m";
    for (const engine::MinimapMark& m : map->marks()) {
        out += std::string("; ") + KindName(m.kind) + " " + m.name + " " + Place(m.world.x, m.world.z);
        if (m.kind == engine::MapKind::Fighter) out += " facing " + FormatFloat(m.headingDegrees);
    }
    return out;
}

std::optional<std::string> DescribeCamera(const std::string& argument, std::string& error) {
    if (!argument.empty()) {
        error = "print camera takes no argument";
        return std::nullopt;
    }
    const engine::Camera* camera = engine::DrawnCamera(engine::scenes());
    return camera ? camera->gameObject().path() : std::string("none");
}

}  // namespace

void RegisterWorldQueries() {
    AddDriverQuery("minimap", DescribeMinimap);
    AddDriverQuery("camera", DescribeCamera);
}

}  // namespace app

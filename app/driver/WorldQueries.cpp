// The driver's view of the world as the window would draw it:
//   print minimap   what the minimap follows and shows, in draw order: "target Fighter;
//                   view (0, -80) 60 m; checkpoint CheckPoint (0, -84); fighter Fighter (0, -95) facing 0"
//                   (each mark: its kind, its object's name, its world x and z;
//                   an error outside the gameplay scene)
//   print camera    the path of the camera drawn now: "CutSceneController/CutSceneCamera"
//   print bars      every live bar (engine::WorldBar) in hierarchy order, as the window would
//                   draw it: its object's path, what it measures, its fill, where it is (on the
//                   screen: its rect's x, y in reference pixels; over the world: the point under
//                   it, x, y, z) and whether it shows: "Fighter0/HealthBar health 0.85 screen (30, 608)
//                   shown; Guards/Guard1/HealthBar health 1 world (-3, 2.1, -66) hidden"; "none"
//   print buzzes    how many buzzes of the phone's motor the game has asked for
//   print rect PATH an element's rectangle in the 1280x720 reference frame, origin
//                   bottom-left: "x y w h" (where a test's finger goes)
#include "app/driver/WorldQueries.h"

#include <string>

#include "app/driver/Driver.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldBar.h"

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

std::optional<std::string> DescribeBars(std::string&) {
    std::string out;
    for (auto& c : engine::current().liveComponents()) {
        auto* bar = dynamic_cast<engine::WorldBar*>(c.get());
        if (!bar || !bar->enabled()) continue;
        if (!out.empty()) out += "; ";
        out += bar->gameObject().path() + " " + bar->kind + " " + FormatFloat(bar->fraction) + " ";
        if (bar->place == engine::WorldBar::Place::Screen) out += "screen " + Place(bar->rect.x, bar->rect.y);
        else
            out += "world (" + FormatFloat(bar->worldPosition.x) + ", " + FormatFloat(bar->worldPosition.y) + ", " +
                   FormatFloat(bar->worldPosition.z) + ")";
        out += bar->shown ? " shown" : " hidden";
    }
    return out.empty() ? std::string("none") : out;
}

std::optional<std::string> DescribeRect(const std::string& path, std::string& error) {
    engine::GameObject* object = engine::scenes().findPath(path);
    const engine::UiRect* rect = object ? object->getComponent<engine::UiRect>() : nullptr;
    if (!rect) {
        error = object ? path + " has no rectangle" : "no object " + path;
        return std::nullopt;
    }
    const engine::Rect r = rect->worldRect();
    return FormatFloat(r.x) + " " + FormatFloat(r.y) + " " + FormatFloat(r.w) + " " + FormatFloat(r.h);
}

}  // namespace

void RegisterWorldQueries() {
    AddDriverQuery("minimap", DescribeMinimap);
    AddDriverQuery("camera", DescribeCamera);
    AddDriverQuery("bars", NoArgument("bars", DescribeBars));
    AddDriverQuery("rect", DescribeRect);
    AddDriverQuery("buzzes", NoArgument("buzzes", [](std::string&) -> std::optional<std::string> {
        return std::to_string(engine::current().haptics().buzzes());
    }));
}

}  // namespace app

// The ten story levels' content, one template each, all in the one castle and
// laid out by the level files (LevelLayout.h): each holds its GamePlayController
// (whether the level asks for items, and which), its guards' spawn markers and
// its check points. Three levels send the player after something a guard
// carries: the key of the lock-up (level 3), the Magna Carta (level 4) and the
// keys of the royal prisoners (level 7).
#include <string>
#include <vector>

#include "content/anim/ItemAnimator.h"
#include "content/gameplay/GameplayParts.h"
#include "content/gameplay/GuardSpawn.h"
#include "content/gameplay/GuardSpawner.h"
#include "content/gameplay/LevelLayout.h"
#include "content/models/ModelParts.h"
#include "content/world/WorldParts.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/MinimapMarker.h"
#include "game/level/CheckPointCollection.h"
#include "game/level/GamePlayController.h"
#include "game/level/ItemController.h"

namespace content {

namespace {

using models::Part;
using models::Shape;
namespace colour = models::colour;

void KeyParts(engine::GameObject& at, engine::Color metal) {
    Part(at, "Bow", Shape::Cylinder, {0, 0.32f, 0}, {0.26f, 0.06f, 0.26f}, metal, {90, 0, 0});
    Part(at, "Shank", Shape::Box, {0, 0.05f, 0}, {0.07f, 0.46f, 0.07f}, metal);
    Part(at, "Bit", Shape::Box, {0.07f, -0.12f, 0}, {0.14f, 0.09f, 0.06f}, metal);
}

std::string SpawnName(const GuardPlacement& g, int index) {
    if (g.itemId >= 0) return std::to_string(g.itemId);  // a carrier is named after its item
    std::string kind(GuardSpawn::KindName(g.kind));
    kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
    return kind + std::to_string(index + 1);
}

void SpawnMarker(engine::GameObject& guards, const GuardPlacement& g, int index) {
    engine::GameObject& marker = guards.createChild(SpawnName(g, index));
    marker.transform().setLocalPosition(g.position);
    marker.transform().setLocalEulerAngles({0, g.facing, 0});
    auto& spawn = marker.addComponent<GuardSpawn>();
    spawn.kind = g.kind;
    spawn.patrol = g.patrol;
    spawn.itemId = g.itemId;
}

}  // namespace

engine::TemplateRef MakeItemTemplate(LevelItem item, int itemID) {
    const char* name = item == LevelItem::LockupKey    ? "LockupKey"
                       : item == LevelItem::MagnaCarta ? "MagnaCarta"
                                                       : "RoyalPrisonersKeys";
    return engine::MakeTemplate(name, [item, itemID](engine::GameObject& root) {
        // The first child, shown on pick-up: a burst of light around the item.
        engine::GameObject& glow = Part(root, "PickedUp", Shape::Sphere, {0, 0.4f, 0}, {0.9f, 0.9f, 0.9f},
                                        {1.0f, 0.9f, 0.5f, 0.45f});
        glow.setActive(false);
        engine::GameObject& look = root.createChild("Look");
        look.transform().setLocalPosition({0, 0.4f, 0});
        switch (item) {
            case LevelItem::LockupKey: KeyParts(look, colour::DarkSteel); break;
            case LevelItem::MagnaCarta:
                Part(look, "Scroll", Shape::Cylinder, {0, 0, 0}, {0.16f, 0.6f, 0.16f}, {0.93f, 0.86f, 0.68f, 1}, {0, 0, 90});
                Part(look, "Seal", Shape::Cylinder, {0, -0.06f, -0.08f}, {0.12f, 0.03f, 0.12f}, colour::Red, {90, 0, 0});
                break;
            case LevelItem::RoyalPrisonersKeys:
                Part(look, "Ring", Shape::Cylinder, {0, 0.42f, 0}, {0.3f, 0.04f, 0.3f}, colour::Gold, {90, 0, 0});
                KeyParts(models::Group(look, "First", {-0.1f, 0, 0}, {0, 0, -14}), colour::Gold);
                KeyParts(models::Group(look, "Second", {0.1f, 0, 0}, {0, 0, 14}), colour::Gold);
                break;
        }
        root.addComponent<engine::PoseAnimator>(anim::ItemAnimatorController());
        // What the fighter walks into: a little bigger than the item, above stepping height.
        auto& body = root.addComponent<engine::Collider>(engine::BoxShape{{0.7f, 0.8f, 0.7f}});
        body.center = {0, 0.4f, 0};
        body.layer = engine::physics().layers().define(ItemController::kLayer);
        root.addComponent<ItemController>().itemID = itemID;
        root.addComponent<engine::MinimapMarker>(engine::MapKind::Item);
    });
}

engine::GameObject& MakeCheckPoint(engine::GameObject& parent, engine::Vec3 position) {
    engine::GameObject& point = models::Group(parent, "CheckPoint", position);
    Part(point, "Ring", Shape::Cylinder, {0, 0.05f, 0}, {2.2f, 0.1f, 2.2f}, {0.95f, 0.74f, 0.25f, 0.7f});
    Part(point, "Beam", Shape::Cylinder, {0, 1.5f, 0}, {0.3f, 3.0f, 0.3f}, {1.0f, 0.9f, 0.55f, 0.35f});
    // Walking into the ring takes it: a volume the fighter passes through, not ground.
    auto& volume = point.addComponent<engine::Collider>(engine::BoxShape{{2.2f, 2.4f, 2.2f}}, true);
    volume.center = {0, 1.2f, 0};
    volume.layer = world::EnvironmentLayer();
    point.addComponent<CheckPointCollection>();
    point.addComponent<engine::MinimapMarker>(engine::MapKind::CheckPoint);
    return point;
}

std::array<engine::TemplateRef, GameContants::Total_Levels> MakeLevelTemplates(const LevelLayouts& layouts) {
    std::array<engine::TemplateRef, GameContants::Total_Levels> levels;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelLayout& layout = layouts[i];
        std::vector<engine::TemplateRef> items;
        for (size_t id = 0; id < layout.items.size(); ++id)
            items.push_back(MakeItemTemplate(layout.items[id], static_cast<int>(id)));
        levels[i] = engine::MakeTemplate(
            "Level" + std::to_string(i + 1) + layout.name, [layout, items](engine::GameObject& root) {
                auto& objectives = root.addComponent<GamePlayController>();
                objectives.isItemExistInLevel = !items.empty();
                objectives.items = items;
                engine::GameObject& guards = root.createChild("Guards");
                for (size_t g = 0; g < layout.guards.size(); ++g)
                    SpawnMarker(guards, layout.guards[g], static_cast<int>(g));
                // The guards themselves are made from the markers as the level is.
                guards.addComponent<GuardSpawner>();
                engine::GameObject& points = root.createChild("CheckPoints");
                for (const engine::Vec3& p : layout.checkPoints) MakeCheckPoint(points, p);
            });
    }
    return levels;
}

std::array<engine::TemplateRef, GameContants::Total_Levels> MakeLevelTemplates() {
    return MakeLevelTemplates(LoadLevelLayouts());
}

engine::GameObject& BuildLevelStartPoints(engine::Scene& scene, const LevelLayouts& layouts) {
    engine::GameObject& points = scene.createRoot("PlayerPositions");
    for (size_t i = 0; i < layouts.size(); ++i) {
        engine::GameObject& p = points.createChild("Level" + std::to_string(i + 1));
        p.transform().setLocalPosition(layouts[i].start);
        p.transform().setLocalEulerAngles({0, layouts[i].startFacing, 0});
    }
    return points;
}

}  // namespace content

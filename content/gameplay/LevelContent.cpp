// The ten story levels' content, one template each, all in the one castle.
// Each holds its GamePlayController (whether the level asks for items, and
// which) and its check points. Three levels send the player after something a
// guard carries: the key of the lock-up (level 3), the Magna Carta (level 4)
// and the keys of the royal prisoners (level 7). The guards, their posts and
// the castle itself are added with the fight.
#include <string>
#include <vector>

#include "content/anim/ItemAnimator.h"
#include "content/gameplay/GameplayParts.h"
#include "content/models/ModelParts.h"
#include "engine/core/Scene.h"
#include "engine/anim/PoseAnimator.h"
#include "game/level/CheckPointCollection.h"
#include "game/level/GamePlayController.h"
#include "game/level/ItemController.h"

namespace content {

namespace {

using models::Part;
using models::Shape;
namespace colour = models::colour;

struct LevelPlan {
    const char* name;
    std::vector<LevelItem> items;            // index = item id = the carrying guard's name
    std::vector<engine::Vec3> checkPoints;   // on the way through the level
};

// Level index 0 to 9; the player sees index + 1.
const LevelPlan kLevels[GameContants::Total_Levels] = {
    {"CastleGate", {}, {{0, 0, -28}}},
    {"WoodenBoxes", {}, {{-8, 0, -6}, {-14, 3, 4}}},
    {"CaptainsYard", {LevelItem::LockupKey}, {{10, 0, 2}}},
    {"CastleWall", {LevelItem::MagnaCarta}, {{18, 6, 10}}},
    {"CaptainsBuilding", {}, {{4, 0, 24}}},
    {"RoyalGate", {}, {{-4, 0, 36}}},
    {"RoyalGate2", {LevelItem::RoyalPrisonersKeys}, {{-10, 0, 44}}},
    {"RoyalGateWall", {}, {{-18, 6, 50}}},
    {"GoldenRoyalArea", {}, {{-6, 0, 62}}},
    {"KingsHall", {}, {{0, 0, 74}}},
};

void KeyParts(engine::GameObject& at, engine::Color metal) {
    Part(at, "Bow", Shape::Cylinder, {0, 0.32f, 0}, {0.26f, 0.06f, 0.26f}, metal, {90, 0, 0});
    Part(at, "Shank", Shape::Box, {0, 0.05f, 0}, {0.07f, 0.46f, 0.07f}, metal);
    Part(at, "Bit", Shape::Box, {0.07f, -0.12f, 0}, {0.14f, 0.09f, 0.06f}, metal);
}

}  // namespace

engine::TemplateRef MakeItemTemplate(LevelItem item) {
    const char* name = item == LevelItem::LockupKey    ? "LockupKey"
                       : item == LevelItem::MagnaCarta ? "MagnaCarta"
                                                       : "RoyalPrisonersKeys";
    return engine::MakeTemplate(name, [item](engine::GameObject& root) {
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
        root.addComponent<ItemController>().itemID = 0;
    });
}

engine::GameObject& MakeCheckPoint(engine::GameObject& parent, engine::Vec3 position) {
    engine::GameObject& point = models::Group(parent, "CheckPoint", position);
    Part(point, "Ring", Shape::Cylinder, {0, 0.05f, 0}, {2.2f, 0.1f, 2.2f}, {0.95f, 0.74f, 0.25f, 0.7f});
    Part(point, "Beam", Shape::Cylinder, {0, 1.5f, 0}, {0.3f, 3.0f, 0.3f}, {1.0f, 0.9f, 0.55f, 0.35f});
    point.addComponent<CheckPointCollection>();
    return point;
}

std::array<engine::TemplateRef, GameContants::Total_Levels> MakeLevelTemplates() {
    std::array<engine::TemplateRef, GameContants::Total_Levels> levels;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelPlan& plan = kLevels[i];
        std::vector<engine::TemplateRef> items;
        for (LevelItem item : plan.items) items.push_back(MakeItemTemplate(item));
        levels[i] = engine::MakeTemplate("Level" + std::to_string(i + 1) + plan.name,
                                         [&plan, items](engine::GameObject& root) {
                                             auto& objectives = root.addComponent<GamePlayController>();
                                             objectives.isItemExistInLevel = !items.empty();
                                             objectives.items = items;
                                             engine::GameObject& points = root.createChild("CheckPoints");
                                             for (const engine::Vec3& p : plan.checkPoints) MakeCheckPoint(points, p);
                                         });
    }
    return levels;
}

engine::GameObject& BuildLevelStartPoints(engine::Scene& scene) {
    // Where each level's fight begins, and which way the fighter faces (degrees about y).
    struct Start { engine::Vec3 position; float facing; };
    constexpr Start kStarts[GameContants::Total_Levels] = {
        {{0, 0, -40}, 0},  {{-4, 0, -14}, 20},  {{8, 0, -8}, -10}, {{14, 0, 4}, 30},  {{2, 0, 14}, 0},
        {{-2, 0, 28}, 0},  {{-8, 0, 38}, -20},  {{-14, 0, 44}, 0}, {{-4, 6, 54}, 10}, {{0, 0, 66}, 0},
    };
    engine::GameObject& points = scene.createRoot("PlayerPositions");
    for (size_t i = 0; i < GameContants::Total_Levels; ++i) {
        engine::GameObject& p = points.createChild("Level" + std::to_string(i + 1));
        p.transform().setLocalPosition(kStarts[i].position);
        p.transform().setLocalEulerAngles({0, kStarts[i].facing, 0});
    }
    return points;
}

}  // namespace content

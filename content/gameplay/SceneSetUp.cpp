// The scene set-up's object: MyGameController with the eleven fighters as its
// children in fighter order, all hidden until the set-up shows the one the
// player chose. Fighters 0, 4, 7 and 8 are the shop's four figures; every
// one carries its loadout and the kit's parts (content/fighters).
#include "content/fighters/FighterTemplates.h"
#include "content/gameplay/GameplayParts.h"
#include "engine/core/Scene.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/setup/MyGameController.h"

namespace content {

MyGameController& BuildSceneSetUp(engine::Scene& scene, engine::GameObject& camera, engine::GameObject& aimCanvas) {
    engine::GameObject& root = scene.createRoot("MyGameController");
    auto& setUp = root.addComponent<MyGameController>();
    for (int i = 0; i < GameContants::Total_Players; ++i) {
        engine::GameObject& fighter = BuildFighter(root, i);
        ConnectFighter(fighter, {&camera, &aimCanvas, nullptr});
        setUp.parts.fighters.push_back(fighter);
    }
    setUp.CameraStateList = {kit::LevelCameraStates(), kit::DuelCameraStates()};
    return setUp;
}

void ConnectEquipmentDisplay(MyGameController& setUp, FighterEquipmentDisplay& display) {
    for (const engine::ObjectRef& fighter : setUp.parts.fighters)
        if (engine::GameObject* f = fighter.get()) ConnectFighter(*f, {nullptr, nullptr, &display});
}

}  // namespace content

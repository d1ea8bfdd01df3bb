#pragma once
// The level menu: ten level buttons, playable up to the highest unlocked level,
// the newest one highlighted, and a button that unlocks them all.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Operations;
}

class LevelMenuController : public engine::Component {
    BK_COMPONENT(LevelMenuController)
public:
    // Set in the scene.
    engine::ObjectRef levels;              // children 0..9 are the level buttons, in level order
    engine::ObjectRef unlockAllLevelsBtn;

    void PlaySelectedLevel(int pLvl);
    void UnlockAllLevels();

    void onCreate() override;
    void onShown() override;  // the unlock-all offer, once taken, opens every level here

    static void RegisterOperations(engine::Operations& ops);

private:
    void ShowUnlockedLevels();
};

#pragma once
// The weapon hub (menu panel 5): the way into the four weapon shops, and the
// unlock-all-weapons offer. It keeps nothing of its own: each showing reads the
// saved unlock flags, and unlocking all weapons writes only those flags, so the
// shops see it when they are next created.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Operations;
}

class WeaponMenuController : public engine::Component {
    BK_COMPONENT(WeaponMenuController)
public:
    // Set in the scene.
    engine::ObjectRef mUnlockAllWeaponsBtn;
    engine::ObjectRef mSpecialOfferBtn;

    void UnlockedAllWeapons();

    void onShown() override;

    static void RegisterOperations(engine::Operations& ops);

private:
    void SwapUnlockAllForSpecialOffer();
};

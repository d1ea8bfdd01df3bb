#pragma once
// The special offers: three bundles of coins, levels and spins, and the
// unlock-all offer that the level menu, the player shop and the weapon hub act on
// the next time each is shown.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Operations;
}

class SpecialOfferMenuController : public engine::Component {
    BK_COMPONENT(SpecialOfferMenuController)
public:
    engine::ObjectRef unlockAllBtn;  // set in the scene

    void GrantOffer(int pOfferID);
    void UnlockedAllGame();
    void UnlockedLevels(int pUnlockedLevelCounter);

    void onShown() override;

    static void RegisterOperations(engine::Operations& ops);
};

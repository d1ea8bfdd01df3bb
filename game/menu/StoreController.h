#pragma once
// The coin store: each pack adds its coins and removes ads for good.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Operations;
}

class StoreController : public engine::Component {
    BK_COMPONENT(StoreController)
public:
    std::vector<engine::ObjectRef> mRemoveAdsBtn;  // the store's remove-ads buttons, set in the scene

    void AddCoinPack(int pCoins);

    static void RegisterOperations(engine::Operations& ops);
};

#pragma once
// The main menu's link buttons and its rate-us buttons, which go away once the
// player has rated the game.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Operations;
}

class MainMenuController : public engine::Component {
    BK_COMPONENT(MainMenuController)
public:
    std::vector<engine::ObjectRef> rateUsBtns;  // set in the scene

    void MoreGames();
    void PrivacyPolicy();

    void onCreate() override;

    static void RegisterOperations(engine::Operations& ops);
};

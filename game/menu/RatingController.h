#pragma once
// The star rating: four or five stars send the player to the game's store page
// and are remembered; fewer stars just close the panel.
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace engine {
class Operations;
}

class RatingController : public engine::Component {
    BK_COMPONENT(RatingController)
public:
    engine::ObjectRef rateUsBtn;  // may be empty: a rate-us button to hide once rated

    void RateUs(int pStar);

    void onFirstUpdate() override;

    static void RegisterOperations(engine::Operations& ops);
};

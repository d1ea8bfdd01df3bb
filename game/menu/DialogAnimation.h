#pragma once
// A dialog that slides down off the screen right after it is shown, then hides.
#include "engine/core/Component.h"

namespace engine {
class Operations;
}

class DialogAnimation : public engine::Component {
    BK_COMPONENT(DialogAnimation)
public:
    static constexpr float kSlideSeconds = 1.25f;

    void exitAnimation();
    void hideObject();

    void onShown() override { exitAnimation(); }

    static void RegisterOperations(engine::Operations& ops);
};

#pragma once
// The toast: a short message that the navigator shows and that goes away by
// itself after a moment.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Operations;
}

class ToastController : public engine::Component {
    BK_COMPONENT(ToastController)
public:
    // Real time, so that a toast shown while the game is slowed still goes.
    static constexpr float kShowSeconds = 2.0f;

    void HideToast();

    void onShown() override;

    static void RegisterOperations(engine::Operations& ops);

private:
    engine::Routine HideLater();
};

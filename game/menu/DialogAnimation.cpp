/*
 * Slides the dialog by twice the screen height as soon as it is shown and deactivates it when the
 * move ends, so showing it again plays the slide again.
 */
#include "game/menu/DialogAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/MoveTween.h"

void DialogAnimation::exitAnimation() {
    engine::MoveTween::Move move;
    move.y = static_cast<float>(-2 * engine::current().screenHeight());
    move.seconds = kSlideSeconds;
    move.onCompleteName = "hideObject";
    // The callback holds a reference it must lock first, so a dialog destroyed during the slide is
    // left alone.
    move.onComplete = [self = engine::refOf(*this)] {
        if (auto dialog = self.lock()) dialog->hideObject();
    };
    engine::moveTo(gameObject(), std::move(move));
}

void DialogAnimation::hideObject() { gameObject().setActive(false); }

void DialogAnimation::RegisterOperations(engine::Operations& ops) {
    ops.add<&DialogAnimation::exitAnimation>("exitAnimation");
    ops.add<&DialogAnimation::hideObject>("hideObject");
}

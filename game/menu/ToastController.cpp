/*
 * Starts a two-second timer whenever the toast is shown and deactivates its object at the end;
 * HideToast can also be called by name to close it sooner.
 */
#include "game/menu/ToastController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"

void ToastController::onShown() { startRoutine(HideLater()); }

engine::Routine ToastController::HideLater() {
    co_await engine::WaitUnscaled{kShowSeconds};
    HideToast();
}

void ToastController::HideToast() { gameObject().setActive(false); }

void ToastController::RegisterOperations(engine::Operations& ops) {
    ops.add<&ToastController::HideToast>("HideToast");
}

#include "game/level/GuardPressure.h"

#include "game/state/PlaySession.h"

namespace {
using Mode = GameContants::GamePlayMode;

const GuardPressure kPressure[] = {
    // health  cooldown  tokens  block+
    {1, 1.0f, 2, 0.0f},     // Easy: the templates as they stand; two at a time gives the fighter room to learn
    {2, 0.75f, 3, 0.05f},   // Medium: a third guard joins and turns come a quarter sooner
    {4, 0.55f, 4, 0.10f},   // Hard: four at once, turns nearly twice as often: it asks for dodges and parries
};
}  // namespace

const GuardPressure& GuardPressure::Of(Mode mode) {
    switch (mode) {
        case Mode::Medium: return kPressure[1];
        case Mode::Hard: return kPressure[2];
        case Mode::Easy: break;
    }
    return kPressure[0];
}

const GuardPressure& GuardPressure::Now() { return Of(session().currentGPMOde); }

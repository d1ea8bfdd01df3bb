/*
 * Puts the input question to the running simulation; when none runs, no ad can be up and keys stay
 * with the game.
 */
#include "app/AdScreen.h"

#include "adnet/AdSimulation.h"

namespace app {

bool AdOwnsInput() {
    const adnet::AdSimulation* sim = adnet::RunningSimulation();
    return sim && sim->shownAd().has_value();
}

bool AdScreenKey(std::string_view name) {
    adnet::AdSimulation* sim = adnet::RunningSimulation();
    if (!sim || !sim->shownAd()) return false;
    if (name == "Escape") sim->closeShownAd();
    return true;
}

}  // namespace app

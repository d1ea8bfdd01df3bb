#pragma once
// The ad networks this run talks to. The app installs them on its engine
// before the first scene (the simulated ones, see AdSimulation.h); the ad
// manager reads them. They are the running engine's (a game service), so the
// next engine in the process starts with none. Either may be missing, and then
// the manager has nothing to ask.
#include <memory>

#include "adnet/NetworkA.h"
#include "adnet/NetworkB.h"

namespace adnet {

struct Networks {
    std::shared_ptr<NetworkA> a;
    std::shared_ptr<NetworkB> b;
};

// On the running engine.
void InstallNetworks(Networks networks);
// The running engine's; none when nothing was installed or no engine runs.
const Networks& InstalledNetworks();

}  // namespace adnet

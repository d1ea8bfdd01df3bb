#pragma once
// The ad networks this run talks to. The app installs them before the first
// scene (the simulated ones, see AdSimulation.h); the ad manager reads them.
// Either may be missing, and then the manager has nothing to ask.
#include <memory>

#include "adnet/NetworkA.h"
#include "adnet/NetworkB.h"

namespace adnet {

struct Networks {
    std::shared_ptr<NetworkA> a;
    std::shared_ptr<NetworkB> b;
};

void InstallNetworks(Networks networks);
const Networks& InstalledNetworks();

}  // namespace adnet

/*
 * Holds the run's one set of ad networks, empty until installed and replaced whole by each
 * install.
 */
#include "adnet/Networks.h"

namespace adnet {

namespace {
Networks& installed() {
    static Networks networks;
    return networks;
}
}  // namespace

void InstallNetworks(Networks networks) { installed() = std::move(networks); }

const Networks& InstalledNetworks() { return installed(); }

}  // namespace adnet

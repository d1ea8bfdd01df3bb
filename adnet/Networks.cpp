/*
 * Stores the networks as a service of the running engine, and hands back an empty static pair when
 * no engine or service is there.
 */
#include "adnet/Networks.h"

#include "engine/runtime/Engine.h"

namespace adnet {

void InstallNetworks(Networks networks) { engine::gameServices().get<Networks>() = std::move(networks); }

const Networks& InstalledNetworks() {
    static const Networks none;
    engine::Engine* running = engine::Engine::current();
    const Networks* installed = running ? running->gameServices().find<Networks>() : nullptr;
    return installed ? *installed : none;
}

}  // namespace adnet

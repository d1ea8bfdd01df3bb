#pragma once
// Network B as a simulation: every answer follows the plan (AdsPlan.h) and goes
// into the simulation's log. It knows the game's three placements (as a real
// network knows those set up for the game) and refuses any other id.
// Loads and shows before a successful initialisation fail as not initialised.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "adnet/AdSimulation.h"
#include "adnet/NetworkB.h"

namespace adnet {

struct NetBPlacements {
    std::string interstitial, rewarded, banner;
};

class SimulatedNetworkB : public NetworkB, public std::enable_shared_from_this<SimulatedNetworkB> {
public:
    SimulatedNetworkB(std::shared_ptr<AdSimulation> sim, NetBPlacements placements)
        : sim_(std::move(sim)), placements_(std::move(placements)) {}

    void initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<NetBInitializationListener> listener) override;
    void load(const std::string& placementId, std::weak_ptr<NetBLoadListener> listener) override;
    void show(const std::string& placementId, std::weak_ptr<NetBShowListener> listener) override;
    void hideBanner(bool destroy) override;

    static constexpr const char* kNoFill = "No fill.";

private:
    enum class Banner { None, Loaded, Shown, Hidden };
    std::optional<AdKind> kindOf(const std::string& placementId) const;
    void failShow(AdKind kind, const std::string& placementId, std::weak_ptr<NetBShowListener> listener,
                  NetBShowError error, const std::string& message);

    std::shared_ptr<AdSimulation> sim_;
    NetBPlacements placements_;
    bool initialized_ = false;
    // The loaded full-screen placements and the outcome each got when it loaded.
    std::optional<AdOutcome> interstitial_, rewarded_;
    Banner banner_ = Banner::None;
};

}  // namespace adnet

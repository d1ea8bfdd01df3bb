#pragma once
// Network B: interstitial, rewarded and banner placements, addressed by
// placement id under one game id, reporting back to listeners.
//
// Contract for every implementation:
// - Callbacks arrive on the main thread in a later frame, never inside the call
//   that caused them.
// - Listeners are held weakly: a listener that is gone by then gets nothing.
// - A banner placement is shown with the same show() as the full-screen ones;
//   it stays up until hideBanner().
#include <memory>
#include <string>

namespace adnet {

enum class NetBInitError { Internal, InvalidArgument, AdBlockerDetected };
enum class NetBLoadError { NotInitialized, Internal, InvalidArgument, NoFill, Timeout };
enum class NetBShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, AlreadyShowing, Internal };
enum class NetBCompletionState { Completed, Skipped };

// The enumerator's name as text ("NoFill"), for log lines.
const char* NameOf(NetBInitError error);
const char* NameOf(NetBLoadError error);
const char* NameOf(NetBShowError error);
const char* NameOf(NetBCompletionState state);

class NetBInitializationListener {
public:
    virtual ~NetBInitializationListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(NetBInitError error, const std::string& message) = 0;
};

class NetBLoadListener {
public:
    virtual ~NetBLoadListener() = default;
    virtual void onAdLoaded(const std::string& placementId) = 0;
    virtual void onAdFailedToLoad(const std::string& placementId, NetBLoadError error,
                                  const std::string& message) = 0;
};

class NetBShowListener {
public:
    virtual ~NetBShowListener() = default;
    virtual void onShowFailure(const std::string& placementId, NetBShowError error, const std::string& message) = 0;
    virtual void onShowStart(const std::string& placementId) = 0;
    virtual void onShowClick(const std::string& placementId) = 0;
    virtual void onShowComplete(const std::string& placementId, NetBCompletionState state) = 0;
};

class NetworkB {
public:
    virtual ~NetworkB() = default;
    virtual void initialize(const std::string& gameId, bool testMode,
                            std::weak_ptr<NetBInitializationListener> listener) = 0;
    virtual void load(const std::string& placementId, std::weak_ptr<NetBLoadListener> listener) = 0;
    virtual void show(const std::string& placementId, std::weak_ptr<NetBShowListener> listener) = 0;
    // destroy: drop the loaded banner too (a new load is needed to show one again);
    // otherwise only hide it.
    virtual void hideBanner(bool destroy) = 0;
};

}  // namespace adnet

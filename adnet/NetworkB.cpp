/*
 * Gives network B's error and completion values their text. Each error function switches over its
 * enumerators and returns "?" for a number that matches none of them, so the result is never null.
 * The strings are literals: callers may keep the pointers and must not free them.
 */
#include "adnet/NetworkB.h"

namespace adnet {

const char* NameOf(NetBInitError error) {
    // Without a default case, a compiler with switch warnings on can point out an enumerator that
    // was added but not named here.
    switch (error) {
        case NetBInitError::Internal: return "Internal";
        case NetBInitError::InvalidArgument: return "InvalidArgument";
        case NetBInitError::AdBlockerDetected: return "AdBlockerDetected";
    }
    return "?";
}

const char* NameOf(NetBLoadError error) {
    switch (error) {
        case NetBLoadError::NotInitialized: return "NotInitialized";
        case NetBLoadError::Internal: return "Internal";
        case NetBLoadError::InvalidArgument: return "InvalidArgument";
        case NetBLoadError::NoFill: return "NoFill";
        case NetBLoadError::Timeout: return "Timeout";
    }
    return "?";
}

const char* NameOf(NetBShowError error) {
    switch (error) {
        case NetBShowError::NotInitialized: return "NotInitialized";
        case NetBShowError::NotReady: return "NotReady";
        case NetBShowError::VideoPlayerError: return "VideoPlayerError";
        case NetBShowError::InvalidArgument: return "InvalidArgument";
        case NetBShowError::AlreadyShowing: return "AlreadyShowing";
        case NetBShowError::Internal: return "Internal";
    }
    return "?";
}

const char* NameOf(NetBCompletionState state) {
    // Any value other than Completed reads as Skipped.
    return state == NetBCompletionState::Completed ? "Completed" : "Skipped";
}

}  // namespace adnet

#pragma once
// The fighter kit's lock-on marker, found by the name of its instance. It is
// there only while the fighter is locked on (or after); with no marker these
// do nothing.
#include <string_view>

inline constexpr std::string_view kLockOnMarkerName = "lockOnSprite(Clone)";

// Turns the marker's image on or off; the marker object stays.
void SetLockOnMarkerImage(bool enabled);
// Hides the whole marker object.
void HideLockOnMarker();

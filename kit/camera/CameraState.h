#pragma once
// How the third-person camera frames its target, by name, and the lists of
// them (one per game mode: the castle's levels want more room than the
// dungeon's arena). Units: metres and degrees.
#include <string>
#include <vector>

namespace kit {

// Following, the camera orbits a pivot over the target's shoulder. Framing
// the fighter and its foe (the "LockOn" state), `distance` is how far behind
// the fighter the camera stands on the line to the foe, `height` how high
// above the fighter's feet, `right` how far out to the side at least (more
// when the two stand close, so the line to the foe clears the fighter by
// `clearance`, up to `farthestSide`), and it looks at the point `lookHeight`
// up between the two.
struct CameraState {
    std::string name = "Default";
    float distance = 4.2f;      // behind the pivot
    float height = 1.55f;       // the pivot above the target's feet
    float right = 0.35f;        // the pivot to the right of the target (over the shoulder)
    float fieldOfView = 55;
    float minPitch = -25, maxPitch = 55;  // looking down is positive
    float defaultPitch = 12;
    float followSmooth = 12;    // per second: how fast it catches up with the target
    float lookHeight = 1.25f;   // framing two
    float clearance = 0.75f;    // framing two
    float farthestSide = 4.6f;  // framing two
};

struct CameraStateList {
    std::string name;
    std::vector<CameraState> states;
    // The named state, else the first; null for an empty list.
    const CameraState* find(const std::string& stateName) const;
};

// The lists the game uses: "Default", "LockOn" and "Climb" framings.
CameraStateList LevelCameraStates();
CameraStateList DuelCameraStates();

}  // namespace kit

/*
 * Builds the framing presets for each game mode and looks them up by name, falling back to the
 * list's first entry.
 */
#include "kit/camera/CameraState.h"

namespace kit {

const CameraState* CameraStateList::find(const std::string& stateName) const {
    for (const CameraState& s : states)
        if (s.name == stateName) return &s;
    return states.empty() ? nullptr : &states.front();
}

CameraStateList LevelCameraStates() {
    CameraStateList list{"Level", {}};
    // Values follow CameraState's field order, from name to followSmooth; the last three fields,
    // for framing two, keep their defaults. "Default" goes first because find falls back to the
    // front entry.
    list.states.push_back({"Default", 4.4f, 1.6f, 0.4f, 55, -25, 55, 12, 12});
    list.states.push_back({"LockOn", 4.3f, 2.9f, 1.3f, 55, -10, 40, 14, 10});
    list.states.push_back({"Climb", 5.2f, 1.4f, 0.2f, 58, -30, 45, 5, 8});
    return list;
}

CameraStateList DuelCameraStates() {
    CameraStateList list{"Duel", {}};
    list.states.push_back({"Default", 3.8f, 1.5f, 0.35f, 52, -20, 50, 10, 12});
    list.states.push_back({"LockOn", 4.0f, 2.75f, 1.25f, 52, -10, 35, 12, 10});
    list.states.push_back({"Climb", 4.6f, 1.4f, 0.2f, 55, -30, 45, 5, 8});
    return list;
}

}  // namespace kit

#pragma once
// The loading scene's controller: every change of scene passes through here.
// It loads session().currentScene in the background and, once the profile
// has been loaded in this run, lets the ad manager show its banner again.
#include "engine/core/Component.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

class Loading : public engine::Component {
    BK_COMPONENT(Loading)
public:
    void onFirstUpdate() override;

private:
    engine::Routine LoadSceneInBackground(int buildIndex);
};

// The scene-change protocol: set currentScene to the target, then load scene 0
// (the loading scene) at once.
void ChangeSceneThroughLoading(GameContants::SceneNames target);

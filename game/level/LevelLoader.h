#pragma once
// Story-level placement, on the HUD's object: puts the fighter on the chosen
// level's start point and creates that level's content (its GamePlayController
// with the items its guards carry, the guards' posts and its check points) at
// the world origin. In a duel it does nothing.
//
// Both steps wait for the loader's first update, so that whoever hands it the
// fighter while the scene's objects are being made has done so whatever order
// the objects are made in. No scene set-up does yet: the gameplay scene starts
// the loader without a fighter. The fighter may be missing; the content is
// made all the same.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"
#include "game/state/GameContants.h"

class LevelLoader : public engine::Component {
    BK_COMPONENT(LevelLoader)
public:
    std::array<engine::TemplateRef, GameContants::Total_Levels> levelsArray;  // index = level
    engine::ObjectRef currentPlayer;               // the fighter, from the scene set-up
    engine::ObjectRef playerPositionForEachLevel;  // child i: the start point of level i

    void onFirstUpdate() override;

    // The content made for this level, once made.
    engine::GameObject* levelContent() const { return levelContent_.get(); }

private:
    void PlaceFighter(int level);
    void CreateLevelContent(int level);
    engine::ObjectRef levelContent_;
};

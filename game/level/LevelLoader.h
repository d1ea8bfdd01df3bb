#pragma once
// Story-level placement, on the HUD's object: puts the fighter on the chosen
// level's start point and creates that level's content (its guards, items,
// check points and GamePlayController) at the world origin. In a duel it does
// nothing, enabled or not; the duel's loader places the fighters instead.
//
// - It starts disabled. The scene set-up (MyGameController) hands it the
//   fighter, enables it, and once the fighter is shown has it put the fighter
//   on the level's start point (PlaceFighter: position and angles copied as
//   they are, relative to each one's parent).
// - When it is first updated (only once enabled) it makes the level's content,
//   whose objectives report to the scene's LevelSession.
// A missing fighter or start point is logged and skipped; the content is made
// all the same.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"
#include "game/state/GameContants.h"

class LevelSession;

class LevelLoader : public engine::Component {
    BK_COMPONENT(LevelLoader)
public:
    std::array<engine::TemplateRef, GameContants::Total_Levels> levelsArray;  // index = level
    engine::ObjectRef currentPlayer;               // the fighter, from the scene set-up
    engine::ObjectRef playerPositionForEachLevel;  // child i: the start point of level i
    engine::SceneRef<LevelSession> levelSession;    // handed to the content's objectives

    // Puts the handed fighter on the start point of the session's level.
    void PlaceFighter();
    void onFirstUpdate() override;

    // The content made for this level, once made.
    engine::GameObject* levelContent() const { return levelContent_.get(); }

private:
    static bool LevelToLoad(int& level);
    void CreateLevelContent(int level);
    engine::ObjectRef levelContent_;
};

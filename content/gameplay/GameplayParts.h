#pragma once
// The builders of the gameplay scene's parts (GameplayScene.cpp puts them
// together). The HUD's own object is a canvas tagged "PlayerUI"; its parts are
// made as its children, in draw order: the playing controls first, the dialogs
// over them.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/state/GameContants.h"

class HUD;

namespace engine {
class Scene;
}

namespace content {

// The on-screen controls (HUD.userControls, in order: move stick, action
// buttons, pause button, extra-buttons panel), the kill display and the timer.
void BuildHudControls(engine::GameObject& hudObject, HUD& hud);
// The backdrop and the five dialogs, with their texts and buttons.
void BuildHudDialogs(engine::GameObject& hudObject, HUD& hud);
// The cut-scene controller's own canvas: text box, skip button and the ten
// levels' cut scenes. Drawn over the HUD.
engine::GameObject& BuildCutSceneController(engine::Scene& scene, HUD& hud);

// The start point of each level: child i is level i's.
engine::GameObject& BuildLevelStartPoints(engine::Scene& scene);
// The ten levels' content, by level index.
std::array<engine::TemplateRef, GameContants::Total_Levels> MakeLevelTemplates();

// The items some guards carry, and the marker of a check point.
enum class LevelItem { LockupKey, MagnaCarta, RoyalPrisonersKeys };
engine::TemplateRef MakeItemTemplate(LevelItem item);
engine::GameObject& MakeCheckPoint(engine::GameObject& parent, engine::Vec3 position);

}  // namespace content

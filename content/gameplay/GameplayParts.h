#pragma once
// The builders of the gameplay scene's parts (GameplayScene.cpp puts them
// together). The HUD's own object is a canvas tagged "PlayerUI"; its parts are
// made as its children, in draw order: the playing controls first, the dialogs
// over them.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/state/GameContants.h"

class DungeonLoader;
class FighterEquipmentDisplay;
class HUD;
class MyGameController;
struct GameplaySceneParts;

namespace engine {
class Minimap;
class Scene;
class Text;
}

namespace content {

// The castle's sky behind the fighter's and the cut scenes' cameras.
inline constexpr engine::Color kCastleSky{0.36f, 0.45f, 0.56f, 1};

// The levels' layouts from their files (LevelLayout.h), by level index.
struct LevelLayout;
using LevelLayouts = std::array<LevelLayout, GameContants::Total_Levels>;

// The on-screen controls (HUD.userControls, in order: move stick, action
// buttons, pause button, extra-buttons panel), the kill display and the timer.
void BuildHudControls(engine::GameObject& hudObject, HUD& hud);
// The backdrop and the five dialogs, with their texts and buttons.
void BuildHudDialogs(engine::GameObject& hudObject, HUD& hud);
// The minimap in its panel, with no target yet (parts.minimap, parts.minimapPanel).
engine::Minimap& BuildMinimapPanel(engine::GameObject& hudObject, GameplaySceneParts& parts);
// The cut-scene controller's own canvas: text box, skip button, and the ten
// levels' cut scenes: the camera that flies each level's path. Drawn over the HUD.
engine::GameObject& BuildCutSceneController(engine::Scene& scene, HUD& hud, const LevelLayouts& layouts);

// The equipment display in its panel (parts.equipmentDisplay,
// parts.equipmentPanel), telling `weaponButton` (the fight buttons' weapon
// button) which face to show.
FighterEquipmentDisplay& BuildEquipmentPanel(engine::GameObject& hudObject, engine::GameObject* weaponButton,
                                             GameplaySceneParts& parts);
// The duel's count-down panel, hidden, with its text: what `loader` shows and writes.
void BuildDuelCountDownPanel(engine::GameObject& hudObject, DungeonLoader& loader);

// The scene set-up's object with the eleven fighters as its children (in
// fighter order, hidden, in parts.fighters), each wired to the camera and the
// aim canvas (the lock-on marker's). The caller fills in the rest of its parts.
MyGameController& BuildSceneSetUp(engine::Scene& scene, engine::GameObject& camera, engine::GameObject& aimCanvas);
// Every fighter of the set-up tells `display` what it draws, and the set-up
// fills the display's weapons from the one it picks.
void ConnectEquipmentDisplay(MyGameController& setUp, FighterEquipmentDisplay& display);

// The start point of each level, from its layout: child i is level i's.
engine::GameObject& BuildLevelStartPoints(engine::Scene& scene, const LevelLayouts& layouts);
// The ten levels' content, by level index, from their layouts.
std::array<engine::TemplateRef, GameContants::Total_Levels> MakeLevelTemplates(const LevelLayouts& layouts);
// The same from the layouts built into the game.
std::array<engine::TemplateRef, GameContants::Total_Levels> MakeLevelTemplates();

// The items some guards carry, and the marker of a check point.
enum class LevelItem { LockupKey, MagnaCarta, RoyalPrisonersKeys };
// An item's template; `itemID` is its index in its level's items.
engine::TemplateRef MakeItemTemplate(LevelItem item, int itemID = 0);
engine::GameObject& MakeCheckPoint(engine::GameObject& parent, engine::Vec3 position);

}  // namespace content

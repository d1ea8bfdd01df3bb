#pragma once
// A character's bar, on a child of its object: a WorldBar (the front-end draws
// it; headless runs and `print bars` see it) whose fill follows the health, or
// the stamina, of the Character above it (or of the one it is told to
// Follow: a duel's foe's bar at the top of the screen), and which the fight's
// rules show.
//
// Rules, each frame:
// - Only through the fighter's own camera: while a cut scene's or a duel
//   intro's camera (priority kCutScenePriority) is drawn, no bar shows.
// - On the screen (place Screen: the fighter's health and stamina, under the
//   kill display): at its rect, whenever that holds.
// - Over the head (place World: a guard's, a duel opponent's): while the
//   character stands and its head is in front of the camera, from
//   kNearestMetres to kReadableMetres away (nearer, it would float in the
//   player's face), and the level's walls do not hide it: one ray from the
//   camera on the Environment layer, stopping kWallClearance short of the
//   head, so a low box in front keeps the bar and a guard behind another guard
//   keeps its own. The ray is the costly test and is cast last, only for a bar
//   that would otherwise show. The bar is smaller the farther it is and fades
//   out over the last 4 m.
// - Hidden (the duel opponent's until its fight starts), it shows nothing.
#include "engine/core/SceneRef.h"
#include "engine/ui/WorldBar.h"

namespace kit {

class Character;

class HealthBar : public engine::WorldBar {
    BK_COMPONENT(HealthBar)
public:
    static constexpr float kReadableMetres = 22;
    static constexpr float kNearestMetres = 2.5f;
    static constexpr float kWallClearance = 0.3f;

    enum class Vital { Health, Stamina };
    Vital vital = Vital::Health;

    // Follows `who` instead of the Character above it.
    void Follow(const Character& who);

    void onUpdate() override;
    void onHidden() override { shown = false; }

private:
    const Character* character();
    engine::Ref<engine::Component> character_;
};

}  // namespace kit

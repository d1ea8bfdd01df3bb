#pragma once
// The fight's marks drawn over the world and under the HUD (dialogs cover
// them): the fighter's health and stamina bars at the top left, under the
// kill display, and a health bar over the head of every guard near enough to
// read, placed with the drawn camera's worldToScreen.
//
// Rules:
// - Only through the fighter's own camera: a cut scene or a duel's intro
//   camera (priority kCutScenePriority) shows the scene without them.
// - The fighter is the live character of the Fighter side; every other live,
//   undead character in front of the camera, from kNearestMetres to kReadableMetres away, gets
//   a bar, smaller the farther it is; the fallen lose theirs.
// - A guard whose head the camera cannot see past the level's walls (a ray on
//   the Environment layer) has no bar: bars do not show through walls.
#include <vector>

#include "app/desktop/UiBatch.h"
#include "app/desktop/UiPainter.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace app::desktop {

struct OverheadBar {
    engine::Rect rect;  // reference pixels
    float fraction = 1;
    float opacity = 1;
};

struct FighterBars {
    bool shown = false;
    float health = 1, stamina = 1;
};

inline constexpr float kReadableMetres = 22;
inline constexpr float kNearestMetres = 2.5f;
// How far short of a guard's head the line of sight from the camera stops.
inline constexpr float kWallClearance = 0.3f;

std::vector<OverheadBar> OverheadBars(const engine::Camera* camera);
FighterBars FighterBarsFor(const engine::Camera* camera);

void PaintFightOverlay(const engine::Camera* camera, UiPainter& painter, UiBatch& batch);

// Where the fighter's bars are (reference pixels), for tests.
inline constexpr engine::Rect kFighterHealthBar{30, 720 - 112, 260, 22};
inline constexpr engine::Rect kFighterStaminaBar{30, 720 - 132, 220, 14};

}  // namespace app::desktop

#pragma once
// What the window does when it loses and regains the player's attention
// (another window is clicked, the desktop is switched):
// - Losing focus holds every sound where it is, and, in a level being played,
//   presses the HUD's pause button for the player, so the fight does not go on
//   unseen (the pause dialog follows as for a press). Nothing is pressed while
//   the pause button is not there to press: during a cut scene, a duel's
//   count-down, or with a dialog already open.
// - Regaining focus lets the sounds go on from where they were held; the
//   level stays paused until the player resumes it.
namespace engine {
class Engine;
class FrontEnd;
}

namespace app::desktop {

// The HUD's pause button, pressed when it can be; true if it was.
bool PressPauseForLostFocus(engine::Engine& engine);

void WindowFocusChanged(engine::FrontEnd& front, bool focused);

}  // namespace app::desktop

#pragma once
// What the game does when the player's attention goes elsewhere, whichever
// front-end tells it: the window loses focus (another window is clicked, the
// desktop is switched; the driver's `focus lost`), or the app goes into the
// background (a phone's home button, the window minimised; the driver's
// `pause`).
// - Either way every input held is let go (keys, on-screen buttons, the move
//   stick), and a level or duel being played is paused through the HUD's own
//   pause button, as the player would press it, so the fight does not go on
//   unseen. Nothing is pressed where the pause button is not there to press:
//   during a cut scene, a duel's count-down, or with a dialog already open.
// - Losing focus holds every sound where it is; regaining it lets them go on
//   from there. The level stays paused until the player resumes it.
// - In the background no game time passes and nothing sounds until the app
//   comes back (the engine's background, FrontEnd.h). The pause dialog is up
//   at once there, without its slow-motion lead-in (HUD.h); back in the
//   foreground the level waits on it, crawling as paused levels do.
namespace engine {
class Engine;
class FrontEnd;
}

namespace app {

// The HUD's pause button, pressed when it can be; true if it was.
bool PressPauseForLostAttention(engine::Engine& engine);

void WindowFocusChanged(engine::FrontEnd& front, bool focused);
void AppBackgroundChanged(engine::FrontEnd& front, bool inBackground);

}  // namespace app

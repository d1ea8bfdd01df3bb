#pragma once
// The desktop backend of one GameApp: the window, the renderer, the player's
// input and the sound device. Its frame() is the desktop's equivalent of the
// headless runner's step: events in, one engine frame, one drawn picture out.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/GameApp.h"
#include "app/desktop/AdOverlay.h"
#include "app/desktop/NoticeBanner.h"
#include "app/desktop/DebugOverlay.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/FragmentCount.h"
#include "app/desktop/GamepadInput.h"
#include "app/desktop/PlayerInput.h"
#include "app/desktop/Window.h"
#include "app/desktop/WorldPass.h"

namespace app::desktop {

class Renderer;

class DesktopFrontend {
public:
    using Clock = std::chrono::steady_clock;

    // `started`: when the process started, for the first-frame report.
    DesktopFrontend(GameApp& game, Clock::time_point started);
    ~DesktopFrontend();

    // Opens the window, the renderer and (when there is one) the sound device.
    bool open(std::string& why);
    // Scripted runs take no input from the player, so they match headless runs.
    void setPlayerInput(bool on) { playerInput_ = on; }
    void setVsync(bool on) { window_.setVsync(on); }

    // Events, one engine frame of `gameSeconds`, then the picture.
    void frame(float gameSeconds);
    // Draws the current state again without stepping the game (screenshots).
    void draw();
    // A frame of the game without drawing it (tests run long waits this way;
    // a screenshot draws the frame it takes).
    void frameUndrawn(float gameSeconds);
    bool screenshot(const std::string& file, std::string& error);
    bool closeRequested() const { return closeRequested_; }
    Letterbox letterbox() const { return window_.letterbox(); }
    const DrawList& lastFrame() const { return list_; }
    // What the last frame's 3D pass drew (draw calls, still shapes, shadows).
    const WorldStats& worldStats() const;
    // The pixels the last frame's world was drawn in: the picture's, or fewer
    // where the quality level draws it smaller.
    int worldWidth() const;
    int worldHeight() const;
    // Counts the fragment shader's runs in the next frame, per stage (false
    // where the driver cannot count them); then fragmentCounts() has them.
    bool countNextFrame();
    std::array<uint64_t, FragmentCount::kStages> fragmentCounts();
    SDL_Window* window() const { return window_.handle(); }

private:
    void pumpEvents();
    void present();

    GameApp& game_;
    Clock::time_point started_;
    Window window_;
    std::unique_ptr<Renderer> renderer_;
    PlayerInput input_;
    GamepadInput gamepads_;
    AdOverlay ads_;
    NoticeBanner notice_;
    DebugOverlay debug_;
    DrawList list_;
    Letterbox box_;
    bool playerInput_ = true;
    bool closeRequested_ = false;
    bool firstMenuFrameLogged_ = false;
    // A change of scene: when the loading scene came up (the press that asked
    // for the change), until the next scene's first frame is drawn.
    int drawnScene_ = -1;
    Clock::time_point loadingSince_;
    Clock::time_point lastPresent_;
    // Synthesises the game's clips in the background once there is a sound
    // device; it touches nothing but the clips. Stopped first, in the
    // destructor. Without threads (the browser) the mixer makes each clip on
    // its first need instead.
    std::atomic<bool> stopClips_{false};
    std::thread clipMaker_;
};

}  // namespace app::desktop

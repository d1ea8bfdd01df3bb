/*
 * Runs one GameApp in an SDL window drawn with OpenGL. open() has to succeed before any frame,
 * since it makes the renderer that drawing and the statistics go through. A frame drains the event
 * queue into the game, steps the game, walks the scenes into the draw list, renders it and swaps.
 * That list stays until the next draw, so input is handled against the picture the player last
 * saw. Apart from the thread that makes sound clips, everything here runs on the caller's thread.
 */
#include "app/desktop/DesktopFrontend.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/AdScreen.h"
#include "app/desktop/FightOverlay.h"
#include "app/PlayerAway.h"
#include "app/desktop/GlApi.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/SceneWalk.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/SdlAudioOutput.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Threads.h"
#include "engine/physics/PhysicsWorld.h"

namespace app::desktop {

namespace {
constexpr int kLoadingScene = 0;
constexpr int kMainMenuScene = 1;
}

DesktopFrontend::DesktopFrontend(GameApp& game, Clock::time_point started) : game_(game), started_(started) {
    // In the window the player reads notices on screen, not on a terminal.
    game_.engine().notices().onShow = [this](const std::string& text) { notice_.show(text); };
}

DesktopFrontend::~DesktopFrontend() {
    // The worker looks at this flag between clips, so the join waits for at most the clip in hand
    // and the trim after it. The thread must be joined before its member is destroyed, or the
    // program terminates; it is not joinable when it was never started.
    stopClips_ = true;
    if (clipMaker_.joinable()) clipMaker_.join();
    // The handler holds a pointer to this object, while the game lives on after it.
    game_.engine().notices().onShow = nullptr;
    // The sound device goes before SDL does; the mixer keeps time without it.
    game_.frontEnd().setAudioOutput(nullptr);
    // Goes while the window it draws in is still open.
    renderer_.reset();
}

// On false, `why` says what failed. A missing sound device is no failure: the game then runs
// silent, and no clips are made ahead.
bool DesktopFrontend::open(std::string& why) {
    if (!window_.open("Blade Keep", 1280, 720, why)) return false;
    // Comes after the window, because OpenGL calls need a current context.
    renderer_ = std::make_unique<Renderer>(game_.engine().log());
    if (!renderer_->ok()) {
        why = "the renderer's shaders do not build (see the log)";
        return false;
    }
    game_.engine().log().line(std::string("desktop: window on ") + SDL_GetCurrentVideoDriver() + ", OpenGL " +
                              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " (" +
                              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ")");
    window_.setVsync(true);
    box_ = window_.letterbox();
    // The first size is given here; later ones come with the size event in pumpEvents().
    game_.frontEnd().setScreenSize(box_.windowW, box_.windowH);
    if (auto out = SdlAudioOutput::open(game_.engine().log())) {
        game_.frontEnd().setAudioOutput(std::move(out));
        // The menu music first: it is the first thing heard. The mixer makes any
        // clip it needs before the worker has, so what is heard never changes.
        if constexpr (engine::kHasThreads)
            clipMaker_ = std::thread([this, clips = GameApp::ClipsByFirstNeed()] {
                for (const engine::ClipRef& clip : clips) {
                    if (stopClips_) return;
                    clip->make();
                }
#if defined(__GLIBC__)
                // The synthesis' scratch (note tails, the room's echoes) is freed by
                // now but stays resident in this thread's own heap, where no other
                // thread's allocation reuses it: hand it back to the system.
                malloc_trim(0);
#endif
            });
    }
    // Gives the first present() a real start to measure its frame from, instead of the clock's
    // zero.
    lastPresent_ = Clock::now();
    return true;
}

const WorldStats& DesktopFrontend::worldStats() const { return renderer_->worldStats(); }

// While the renderer reports a width of 0, the letterboxed picture's width stands in.
int DesktopFrontend::worldWidth() const { return renderer_->worldWidth() ? renderer_->worldWidth() : box_.w; }

int DesktopFrontend::worldHeight() const { return renderer_->worldHeight() ? renderer_->worldHeight() : box_.h; }

bool DesktopFrontend::countNextFrame() { return renderer_->countNextFrame(); }

std::array<uint64_t, FragmentCount::kStages> DesktopFrontend::fragmentCounts() { return renderer_->fragmentCounts(); }

void DesktopFrontend::pumpEvents() {
    engine::Engine& eng = game_.engine();
    engine::FrontEnd& front = game_.frontEnd();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Closing the window quits the app, scripted runs included.
                closeRequested_ = true;
                eng.quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND: AppBackgroundChanged(front, true); break;
            case SDL_APP_DIDENTERFOREGROUND: AppBackgroundChanged(front, false); break;
            case SDL_WINDOWEVENT:
                // Minimising counts as going to the background, just as the mobile events above
                // do; losing focus is reported separately, as the window may still be visible.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AppBackgroundChanged(front, true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) AppBackgroundChanged(front, false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) WindowFocusChanged(front, false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) WindowFocusChanged(front, true);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    box_ = window_.letterbox();
                    front.setScreenSize(box_.windowW, box_.windowH);
                }
                break;
            default: break;
        }
        // Stands before the player-input check, so F1 works in scripted runs too. Key repeats are
        // ignored, or holding the key would flicker the panel.
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F1 && !e.key.repeat) debug_.toggle();
        // Scripted runs stop here: quitting, background, focus and size changes still count, but
        // no key, click or pad press gets through.
        if (!playerInput_) continue;
        // Asked anew for each event, since an earlier one in the same queue may have closed the
        // ad.
        bool covered = ads_.covering();
        // The ad takes the keys as well as the clicks; the game gets none of them.
        if (covered && e.type == SDL_KEYDOWN && !e.key.repeat)
            if (auto name = EngineKeyName(e.key.keysym.scancode)) AdScreenKey(*name);
        // An event the pad code takes is not offered to the keyboard and pointer code.
        if (gamepads_.handle(e, front, covered)) continue;
        input_.handle(e, front, box_, window_.pointsToPixelsX(), window_.pointsToPixelsY(), list_, covered);
        if (auto click = input_.takeClick(); click && covered) ads_.click(*click);
    }
    // Axes are updated once, after the queue is empty, so they reflect all of this frame's events.
    if (playerInput_) {
        input_.updateAxes(front);
        if (!ads_.covering()) gamepads_.updateAxes(front);
    }
}

void DesktopFrontend::frame(float gameSeconds) {
    pumpEvents();
    game_.frame(gameSeconds);
    // Runs before draw() refills the list, so it works from the last drawn picture.
    if (playerInput_) input_.markButtons(list_, ads_.covering());
    draw();
    present();
}

// Nothing is presented, so the draw list and the frame clock stay as the last drawn frame left
// them; the next present() measures across the whole gap.
void DesktopFrontend::frameUndrawn(float gameSeconds) {
    pumpEvents();
    game_.frame(gameSeconds);
}

void DesktopFrontend::draw() {
    WalkScenes(game_.engine().scenes(), list_);
    list_.seconds = game_.engine().time().unscaledTime();
    list_.quality = game_.engine().qualityLevel();
    std::string physics;
    // Adds its shapes to the list the scenes were just walked into, so it has to come after the
    // walk and before the render.
    debug_.collectPhysics(game_.engine().physics(), list_, physics);
    int scene = game_.engine().scenes().activeIndex();
    // Read before rendering, because the debug panel is painted during the render: it shows the
    // previous frame's count.
    size_t quads = renderer_->lastQuadCount();
    auto fightMarks = [&](UiPainter& painter, UiBatch& batch) { PaintFightOverlay(list_, painter, batch); };
    renderer_->render(list_, box_, fightMarks, [&](UiPainter& painter, UiBatch& batch) {
        ads_.paint(painter, batch);
        notice_.paint(painter, batch);
        debug_.paint(painter, batch, list_, input_.pointer(), scene, quads, renderer_->worldStats(), physics);
    });
}

void DesktopFrontend::present() {
    window_.swap();
    // Taken after the swap, so time spent waiting for vsync is part of the frame time.
    auto now = Clock::now();
    debug_.addFrame(std::chrono::duration<double, std::milli>(now - lastPresent_).count());
    // The frame that took the press began when the one before it was shown.
    const Clock::time_point frameBegan = lastPresent_;
    lastPresent_ = now;
    int scene = game_.engine().scenes().activeIndex();
    // Example: a frame is shown at 10.000 s, the loading scene's first at 10.016 and the next
    // scene's first at 10.416. Loading counts from 10.000, when the frame that asked for it began,
    // so 416 ms is logged.
    if (scene != drawnScene_) {
        if (scene == kLoadingScene) loadingSince_ = frameBegan;
        else if (drawnScene_ == kLoadingScene && loadingSince_ != Clock::time_point{})
            game_.engine().log().line("desktop: scene " + std::to_string(scene) + "'s first frame drawn " +
                                      std::to_string(static_cast<int>(
                                          std::chrono::duration<double, std::milli>(now - loadingSince_).count())) +
                                      " ms after its loading began");
        drawnScene_ = scene;
    }
    // Logged once per run; coming back to the menu later adds no second line.
    if (!firstMenuFrameLogged_ && scene == kMainMenuScene) {
        firstMenuFrameLogged_ = true;
        auto ms = std::chrono::duration<double, std::milli>(now - started_).count();
        game_.engine().log().line("desktop: first main-menu frame drawn " + std::to_string(static_cast<int>(ms)) +
                                  " ms after start");
    }
}

bool DesktopFrontend::screenshot(const std::string& file, std::string& error) {
    // Draws again because a swap leaves the back buffer's contents undefined, and because the last
    // frames may have been stepped undrawn. No swap follows, so the window and the frame clock are
    // untouched.
    draw();
    // Takes the whole window, letterbox bars included.
    auto pixels = ReadFramePixels(box_.windowW, box_.windowH);
    return WritePng(file, box_.windowW, box_.windowH, pixels, error);
}

}  // namespace app::desktop

// bladekeep in the browser: the window's own front-end (renderer, HUD, input
// mapping, sound) in the page's canvas, its frames from the browser's
// animation frames, the profile in localStorage, links through window.open.
// The page (page/index.html) calls in when it is hidden or shown, and with
// ?driver in its address it reaches the scripted driver (WebDriver.h).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/GameApp.h"
#include "app/PlayerAway.h"
#include "app/desktop/DesktopFrontend.h"
#include "app/web/BrowserStorage.h"
#include "app/web/PageHaptics.h"
#include "app/web/WebDriver.h"
#include "app/web/WebLinkOpener.h"

EM_JS(int, bk_page_asks, (const char* name), {
    return new URLSearchParams(window.location.search).has(UTF8ToString(name)) ? 1 : 0;
});

EM_JS(void, bk_page_ready, (), {
    if (window.bladekeepPage) window.bladekeepPage.ready();
});

EM_JS(void, bk_page_failed, (const char* why), {
    if (window.bladekeepPage) window.bladekeepPage.failed(UTF8ToString(why));
});

EM_JS(void, bk_page_quit, (), {
    if (window.bladekeepPage) window.bladekeepPage.quit();
});

namespace {

struct WebRun {
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::desktop::DesktopFrontend> front;
    double lastFrameMs = 0;
};

WebRun* run = nullptr;

// One animation frame: the real time since the last one (capped, so a tab
// that was hidden does not leap the game ahead). A page cannot close itself:
// when the player quits, the frames stop and the page offers a new start.
void Frame() {
    if (run->game->engine().quitRequested()) {
        emscripten_cancel_main_loop();
        bk_page_quit();
        return;
    }
    const double now = emscripten_get_now();
    const float seconds = static_cast<float>(std::min(0.1, (now - run->lastFrameMs) / 1000.0));
    run->lastFrameMs = now;
    run->front->frame(seconds);
}

}  // namespace

// The page went out of sight (another tab, the phone's home screen, the page
// being left) or came back: the app's background, as a phone's app gets it
// (held inputs let go, a level in play paused, no game time, no sound).
extern "C" EMSCRIPTEN_KEEPALIVE void bladekeep_page_visible(int visible) {
    if (!run) return;
    app::AppBackgroundChanged(run->game->frontEnd(), visible == 0);
    if (visible) run->lastFrameMs = emscripten_get_now();
}

// The "turn your phone" card covers the game (the phone is held upright) or
// goes: the game is out of the player's reach as when the window loses focus.
extern "C" EMSCRIPTEN_KEEPALIVE void bladekeep_page_covered(int covered) {
    if (run) app::WindowFocusChanged(run->game->frontEnd(), covered == 0);
}

int main() {
    app::AppOptions options;
    options.verbose = bk_page_asks("verbose");
    run = new WebRun();  // lives as long as the page: the browser ends the run
    try {
        run->game = std::make_unique<app::GameApp>(options, std::make_unique<app::web::WebLinkOpener>(), [] {
            return std::make_unique<engine::TextProfileStore>(std::make_unique<app::web::BrowserStorage>());
        });
    } catch (const std::exception& e) {
        bk_page_failed(e.what());
        return 1;
    }
    // performance.now() counts from the page's navigation, so "after start" in
    // the first-frame report includes fetching and compiling the game.
    run->front = std::make_unique<app::desktop::DesktopFrontend>(*run->game, std::chrono::steady_clock::time_point{});
    std::string why;
    if (!run->front->open(why)) {
        bk_page_failed(why.c_str());
        return 1;
    }
    app::web::InstallPageHaptics(run->game->engine());
    run->game->start();
    if (bk_page_asks("driver"))
        app::web::ExposeDriver(*run->game, [] { run->front->frame(app::GameApp::kHeadlessFrameSeconds); });
    run->lastFrameMs = emscripten_get_now();
    bk_page_ready();
    // Frames from the browser's animation frames; main returns and the page keeps the run.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

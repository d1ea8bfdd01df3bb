/*
 * Opens an SDL window with an OpenGL context and answers size questions about it. open() goes
 * through video start, window and context in that order, and each failure returns false with a
 * reason, leaving what was already made for the destructor to release. The other methods use the
 * handles that open() stored, so they belong after it has succeeded.
 */
#include "app/desktop/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "app/desktop/GlProfile.h"

namespace app::desktop {

bool DisplayNamed() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as not set.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

Window::~Window() {
    // Released in the reverse order of creation; the checks cover an open() that stopped halfway.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const char* title, int width, int height, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no video device: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // When the named display cannot be reached SDL falls back to drawing
    // nowhere; a window nobody sees is no window, unless that was asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
        why = "no display can be opened (SDL found only its " + driver + " video driver)";
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl::kMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl::kMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl::kEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        why = std::string(gl::kEs ? "no WebGL2 context: " : "no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    return gl::ContextIsEnough(why);
}

void Window::setVsync(bool on) {
    // Adaptive sync first, plain sync when that is refused.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with on = true only after the adaptive interval of -1 was refused.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

Letterbox Window::letterbox() const {
    int w = 0, h = 0;
    // On a high-density display the drawable has more pixels than the window has points, so the
    // picture is fitted to the drawable.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return Letterbox::fit(w, h);
}

float Window::pointsToPixelsX() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // A drawable 2560 wide in a window of 1280 points gives 2. A width of zero gives 1 instead of
    // a division by zero.
    return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

float Window::pointsToPixelsY() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    return wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
}

}  // namespace app::desktop

#pragma once
// The SDL window with its OpenGL 3.3 core context (in the browser build: the
// page's canvas with a WebGL2 context).
#include <string>

#include "app/desktop/Letterbox.h"

struct SDL_Window;

namespace app::desktop {

// True when a display server is named in the environment (or SDL is told which
// video driver to use); without one, opening a window is not even tried.
bool DisplayNamed();

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL's video, opens a resizable window and its context; false with the reason.
    bool open(const char* title, int width, int height, std::string& why);
    void setVsync(bool on);
    void swap();
    // The drawable's size in pixels, fitted with the 16:9 picture.
    Letterbox letterbox() const;
    // Window points (as mouse events give them) to drawable pixels.
    float pointsToPixelsX() const;
    float pointsToPixelsY() const;
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace app::desktop

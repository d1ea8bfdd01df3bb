#pragma once
// A front-end's hold on the running engine: what the desktop window, the
// headless runner and the driver (and engine tests standing in for them) do to
// it, and what no game component may do: run a frame, feed input, tell it the
// app went into the background, give it the screen size and the sound device.
//
// Engine, Input, Time, SceneManager and AudioMixer keep these calls private and
// open them to this class (or to the Engine) alone, and the layer test keeps
// this header out of adnet/, kit/, game/ and content/. A component that ran a
// frame from inside its own update would run every update again, its own too.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class AudioOutput;
class Engine;

class FrontEnd {
public:
    explicit FrontEnd(Engine& engine) : engine_(engine) {}
    Engine& engine() const { return engine_; }

    // One frame of `unscaledSeconds` of real time (its order is in Engine.h).
    void runFrame(float unscaledSeconds);
    // The app went into the background (true) or came back: onAppPause on every
    // live component, once per change. In the background the frames pass no
    // game time and nothing sounds (Engine.h).
    void setAppPaused(bool paused);
    // Something that is not the game covers the screen (a full-screen ad) or
    // no longer does (Engine::screenCovered).
    void setScreenCovered(bool covered);
    // The window's size in pixels (game code reads engine().screenHeight()).
    void setScreenSize(int width, int height);
    // The sound device the mixer feeds; null for none (the mixer still keeps time).
    void setAudioOutput(std::unique_ptr<AudioOutput> output);
    // Holds every sound where it is (the window lost focus) or lets it go on.
    void holdAudio(bool held);

    // Input by the engine's names (Input.h); it takes effect at the next frame.
    void keyDown(std::string name);
    void keyUp(std::string name);
    void keyTap(std::string name);  // down in the next frame, up in the one after
    void setAxis(std::string name, float value);
    void setPointer(Vec2 referencePixels);
    // Every key and button held goes up at the next frame and every axis (the
    // move stick) goes back to 0; what was fed and not yet taken is dropped.
    void releaseInputs();

private:
    Engine& engine_;
};

}  // namespace engine

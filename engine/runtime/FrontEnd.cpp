/*
 * Forwards each call to the engine, its audio or its input, and keeps no state of its own, so two
 * front-ends on one engine would act on the same game.
 */
#include "engine/runtime/FrontEnd.h"

#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Engine.h"

namespace engine {

void FrontEnd::runFrame(float unscaledSeconds) { engine_.runFrame(unscaledSeconds); }
void FrontEnd::setAppPaused(bool paused) { engine_.setAppPaused(paused); }
void FrontEnd::setScreenCovered(bool covered) { engine_.setScreenCovered(covered); }
void FrontEnd::setScreenSize(int width, int height) { engine_.setScreenSize(width, height); }
// Ownership of the device moves on to the mixer call; the caller's pointer is left null.
void FrontEnd::setAudioOutput(std::unique_ptr<AudioOutput> output) { engine_.audio().setOutput(std::move(output)); }
void FrontEnd::holdAudio(bool held) { engine_.audio().setHeld(held); }

// The name is taken by value and moved on, so a temporary string is not copied here.
void FrontEnd::keyDown(std::string name) { engine_.input().queueDown(std::move(name)); }
void FrontEnd::keyUp(std::string name) { engine_.input().queueUp(std::move(name)); }
void FrontEnd::keyTap(std::string name) { engine_.input().queueTap(std::move(name)); }
void FrontEnd::setAxis(std::string name, float value) { engine_.input().setAxis(std::move(name), value); }
void FrontEnd::setPointer(Vec2 referencePixels) { engine_.input().setPointer(referencePixels); }
void FrontEnd::releaseInputs() { engine_.input().releaseAll(); }

}  // namespace engine

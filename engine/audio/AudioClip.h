#pragma once
// A sound in memory: mono samples in -1..1 at a sample rate. Its length in
// seconds is real, since the game waits for it (a track's end brings back the
// menu music).
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine

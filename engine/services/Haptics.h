#pragma once
// Buzzes of the phone's motor, for what the player should feel (a blow taken).
// The game asks for one; a front-end with a motor hands it on (the browser's
// navigator.vibrate); the others only count it, so tests and the driver see it.
#include <functional>

namespace engine {

class Haptics {
public:
    // A buzz of `milliseconds` (1 to 1000).
    void buzz(int milliseconds);
    int buzzes() const { return buzzes_; }

    std::function<void(int milliseconds)> onBuzz;

private:
    int buzzes_ = 0;
};

}  // namespace engine

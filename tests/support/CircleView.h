#pragma once
// A measure of the fighter's camera in a locked fight, through the driver
// alone (so any fight a script can reach can be measured the same way): lock
// on, then circle the target with the stick held to one side and the block
// held (so the fighter lasts), and count the frames in which `print view`
// says the locked target's head is in sight. A frame with no target locked
// counts as out of sight.
#include <string>

#include "app/driver/Driver.h"

namespace testsupport {

struct CircleCount {
    int frames = 0;
    int inSight = 0;   // "in sight: yes"
    int clear = 0;     // in sight with nothing faded on the way either
    std::string firstMiss;  // the first frame's view that was not in sight
    double share() const { return frames ? static_cast<double>(inSight) / frames : 0; }
};

// `seconds` of circling, one frame at a time; `stickX` 1 circles one way, -1 the other.
inline CircleCount CircleLockedTarget(app::Driver& driver, float seconds, float stickX = 1) {
    CircleCount count;
    std::string error;
    driver.runLine("hold LB", error);
    driver.runLine("move " + std::to_string(stickX) + " 0", error);
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        driver.runLine("frames 1", error);
        ++count.frames;
        std::string why;
        const std::string view = driver.query("view", why).value_or(why);
        if (view.find("in sight: yes") != std::string::npos) {
            ++count.inSight;
            if (view.find("faded: none") != std::string::npos) ++count.clear;
        } else if (count.firstMiss.empty()) {
            count.firstMiss = view;
        }
    }
    driver.runLine("move 0 0", error);
    driver.runLine("release LB", error);
    return count;
}

}  // namespace testsupport

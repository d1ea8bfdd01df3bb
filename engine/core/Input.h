#pragma once
// Input by name. Keys: "Escape" (the back key), "Alpha1".."Alpha9", "Space",
// "LeftShift", "W", "A", "S", "D", ..., mouse buttons "Mouse0", "Mouse1".
// On-screen buttons of the fighter kit ("RB", "RT", "LB", "TR") are keys too.
// Game code reads; the front-ends and the driver feed it through FrontEnd (and
// the on-screen controls, InputButton and TouchStick, feed it themselves), and
// what they feed takes effect at the start of the next frame.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input {
public:
    bool getKeyDown(std::string_view name) const { return down_.count(std::string(name)) != 0; }
    bool getKey(std::string_view name) const { return held_.count(std::string(name)) != 0; }
    bool getKeyUp(std::string_view name) const { return up_.count(std::string(name)) != 0; }
    float getAxis(std::string_view name) const;
    Vec2 pointer() const { return pointer_; }

private:
    friend class FrontEnd;     // feeds it
    friend class InputButton;  // on-screen controls are input devices too
    friend class TouchStick;
    friend class Engine;       // applies what was fed, at the start of each frame
    void queueDown(std::string name);
    void queueUp(std::string name);
    void queueTap(std::string name);  // down next frame, up the frame after
    void setAxis(std::string name, float value) { axes_[std::move(name)] = value; }
    void setPointer(Vec2 referencePixels) { pointer_ = referencePixels; }
    void releaseAll();
    void beginFrame();

    struct Change { std::string name; bool down; };
    std::vector<Change> queued_;
    std::vector<std::string> tapsToRelease_;
    std::set<std::string> held_, down_, up_;
    std::map<std::string, float, std::less<>> axes_;
    Vec2 pointer_;
};

}  // namespace engine

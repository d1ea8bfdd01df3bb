#pragma once
// The UI toolkit's small animator: named bool, float and trigger parameters
// (the shared engine::AnimatorParameters), and one simple clip that the
// renderer reads as a scale and an opacity. Like any component it runs only
// while enabled; showing its object again starts its clip over. It runs on
// unscaled time, so a paused game still animates its menus. (Figures and camera
// paths use engine::PoseAnimator.)
//
// Clips:
// - ShowClose: opens over openSeconds when shown; while the bool
//   closeParameter is true it closes (shrinks and fades).
// - Pulse: a gentle beat (coin counter, portrait, highlighted level).
// - Slide: moves the object (its local position) by slideBy while the bool
//   slideParameter is true, and back home while it is false, over
//   openSeconds (a drawer of buttons that comes out from the screen edge).
// The content names both bools (the menus' "isMenuClosing", the HUD drawer's
// "isComeOutside"); left empty, a clip never closes or comes out.
// With openSize set, a ShowClose element's rectangle also grows from nothing
// to that size as it opens: a box whose size is reset to 0 when it is put away
// opens again at its full size.
//
// Any name is accepted as a parameter. Triggers are only counted: this
// animator has no transitions to consume them, and resetTrigger does nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AnimatorParameters.h"
#include "engine/core/Math.h"

namespace engine {

class Animator : public AnimatorParameters {
    BK_COMPONENT(Animator)
public:
    enum class Clip { None, ShowClose, Pulse, Slide };
    Clip clip = Clip::None;
    std::string closeParameter;
    float openSeconds = 0.2f;
    std::string slideParameter;
    Vec2 slideBy{};                // reference pixels, from where the object was made
    std::optional<Vec2> openSize;  // reference pixels

    void setBool(std::string_view name, bool value) override;
    bool getBool(std::string_view name) const override;
    void setFloat(std::string_view name, float value) override;
    float getFloat(std::string_view name) const override;
    void setTrigger(std::string_view name) override;
    void resetTrigger(std::string_view) override {}
    int triggerCount(std::string_view name) const;  // how often it was fired

    // What the renderer applies.
    float scale() const;
    float opacity() const;
    float clipTime() const { return t_; }

    void onCreate() override;
    void onShown() override { t_ = 0; }
    void onUpdate() override;

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> triggers_;
    float t_ = 0;         // seconds since the clip started
    float closing_ = 0;   // 0 open .. 1 closed
    float out_ = 0;       // Slide: 0 home .. 1 out
    Vec3 home_{};         // Slide: the local position it was made at
};

}  // namespace engine

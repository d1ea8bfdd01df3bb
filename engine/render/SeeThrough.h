#pragma once
// Makes every shape at and below its object see-through by `amount` (0 solid,
// 1 the most: drawn at kLeastOpacity). Plain render state: the fighter's
// camera sets it on whatever stands between it and the fighter or the locked
// target (kit/camera/CameraView.h), easing it in and out; a front-end draws
// it. The highest amount above a shape counts.
#include "engine/core/Component.h"

namespace engine {

class SeeThrough : public Component {
    BK_COMPONENT(SeeThrough)
public:
    static constexpr float kLeastOpacity = 0.22f;
    float amount = 0;

    // The opacity a shape under it is drawn with.
    float opacity() const { return 1 - (1 - kLeastOpacity) * (amount < 0 ? 0 : amount > 1 ? 1 : amount); }
};

}  // namespace engine

#include "content/models/Turntable.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace content {

void Turntable::onUpdate() {
    float& yaw = gameObject().transform().localEulerAngles.y;
    yaw = std::fmod(yaw + degreesPerSecond * engine::time().unscaledDeltaTime(), 360.0f);
}

}  // namespace content

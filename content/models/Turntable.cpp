#include "content/models/Turntable.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace content {

void Turntable::onUpdate() {
    engine::Transform& t = gameObject().transform();
    float step = degreesPerSecond * engine::time().unscaledDeltaTime();
    t.setLocalRotation(engine::Quat::fromAxisAngle({0, 1, 0}, step) * t.localRotation());
}

}  // namespace content

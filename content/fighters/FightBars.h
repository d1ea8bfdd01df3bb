#pragma once
// Where the fight's bars are and how they are coloured (scene data; when each
// shows is kit::HealthBar's): the fighter's health and stamina at the top left,
// under the kill display, and a guard's health over its head.
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace content {

inline constexpr engine::Color kHealthBarColor{0.86f, 0.16f, 0.12f, 1};
inline constexpr engine::Color kStaminaBarColor{0.96f, 0.78f, 0.22f, 1};
// Reference pixels.
inline constexpr engine::Rect kFighterHealthBar{30, 720 - 112, 260, 22};
inline constexpr engine::Rect kFighterStaminaBar{30, 720 - 132, 220, 14};

}  // namespace content

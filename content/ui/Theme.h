#pragma once
// The menu look: dark stone, gold and parchment.
#include "engine/core/Math.h"

namespace content::theme {
inline constexpr engine::Color White{1, 1, 1, 1};
inline constexpr engine::Color Stone{0.16f, 0.15f, 0.17f, 1};
inline constexpr engine::Color StoneLight{0.26f, 0.24f, 0.27f, 1};
inline constexpr engine::Color Gold{0.95f, 0.74f, 0.25f, 1};
inline constexpr engine::Color GoldDark{0.62f, 0.45f, 0.12f, 1};
inline constexpr engine::Color Parchment{0.96f, 0.91f, 0.78f, 1};
inline constexpr engine::Color Ink{0.18f, 0.12f, 0.08f, 1};
inline constexpr engine::Color Blood{0.66f, 0.13f, 0.12f, 1};
inline constexpr engine::Color Shade{0, 0, 0, 0.6f};
inline constexpr engine::Color Owned{0.30f, 0.62f, 0.32f, 1};  // a tint of the small button: green, "yours"
}  // namespace content::theme

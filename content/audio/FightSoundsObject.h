#pragma once
// The fight's sounds on an object of the gameplay scene: its FightSounds with
// the blows' clips and its two players (children "FightSound0" and "FightSound1").
#include "engine/core/GameObject.h"

namespace content {

void AddFightSounds(engine::GameObject& on);

}  // namespace content

/*
 * Sets a new marker's image from the session's dungeon flag; a marker without an image is left
 * alone.
 */
#include "game/level/FighterLockOn.h"

#include "engine/ui/Image.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"

void FighterLockOn::OnMarkerCreated(engine::GameObject& marker) {
    if (auto* image = marker.getComponent<engine::Image>()) image->setEnabled(!session().isDungeonModeActivated);
}

// The minimap's panel at the left edge, between the kill display and the move
// stick and below where the cut scene's text box opens: a framed square with
// the map inside it and the north mark above. The map shows 60 m
// of the castle around the fighter, north up (engine/ui/Minimap.h); the scene
// set-up gives it the fighter to follow.
#include "content/gameplay/GameplayParts.h"
#include "content/ui/Widgets.h"
#include "content/world/Environments.h"
#include "engine/ui/UiRect.h"
#include "game/level/GameplaySceneParts.h"

namespace content {

engine::Minimap& BuildMinimapPanel(engine::GameObject& hudObject, GameplaySceneParts& parts) {
    constexpr float kSize = 180;
    engine::GameObject& panel = MakeImage(hudObject, "MiniMapPanel", "panel", {0, 1}, {118, -290}, {kSize, kSize});
    engine::GameObject& map = panel.createChild("MiniMap");
    map.addComponent<engine::UiRect>().fill(10);
    auto& minimap = map.addComponent<engine::Minimap>();
    minimap.worldArea = world::CastleArea();
    minimap.viewMetres = 60;
    MakeLabel(panel, "North", "N", {0.5f, 1}, {0, -2}, {30, 24}, 20);
    parts.minimap = minimap;
    parts.minimapPanel = panel;
    return minimap;
}

}  // namespace content

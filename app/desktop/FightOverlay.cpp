#include "app/desktop/FightOverlay.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "kit/character/Character.h"
#include "kit/core/KitLayers.h"

namespace app::desktop {

namespace {

bool ThroughFightersCamera(const engine::Camera* camera) {
    return camera && camera->priority < engine::Camera::kCutScenePriority;
}

bool IsFighter(const kit::Character& c) { return c.faction == kit::Faction::Fighter; }

void Bar(UiPainter& painter, UiBatch& batch, const engine::Rect& r, float fraction, engine::Color fill, float opacity) {
    const Affine2 none;
    painter.sprite(painter.sprites().get("bar_track"), r, none, {1, 1, 1, opacity}, 1, batch);
    engine::Rect inner{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
    fill.a *= opacity;
    painter.sprite(painter.sprites().get("bar_fill"), inner, none, fill, std::clamp(fraction, 0.0f, 1.0f), batch);
}

// Whether a wall or the level's other still geometry stands between the camera
// and a point. Only the Environment layer counts: a guard behind another guard
// still shows its bar.
bool HiddenByWalls(const engine::Camera& camera, const engine::Vec3& point) {
    const int environment = engine::physics().layers().index(kit::layer::Environment);
    if (environment < 0) return false;
    const engine::Vec3 from = camera.gameObject().transform().worldPosition(), to = point - from;
    // Stop just short of the head: a bar over a guard leaning on a wall is not hidden by it.
    const float reach = to.length() - kWallClearance;
    if (reach <= 0) return false;
    engine::QueryFilter filter;
    filter.mask = engine::layerBit(environment);
    return engine::physics().raycast(from, to, reach, filter).has_value();
}

}  // namespace

std::vector<OverheadBar> OverheadBars(const engine::Camera* camera) {
    std::vector<OverheadBar> out;
    if (!ThroughFightersCamera(camera)) return out;
    for (const kit::Character* c : engine::scenes().live<kit::Character>()) {
        if (c->isDead || IsFighter(*c) || !c->gameObject().activeInHierarchy()) continue;
        engine::ScreenPoint p = camera->worldToScreen(c->headPosition());
        // Too near (a guard brushing past the camera) its bar would float in the player's face.
        if (!p.onScreen || p.depth > kReadableMetres || p.depth < kNearestMetres) continue;
        // Last, as it is the one costly test: only a guard that would get a bar pays for a ray.
        if (HiddenByWalls(*camera, c->headPosition())) continue;
        float scale = std::clamp(7.0f / std::max(p.depth, 0.1f), 0.55f, 1.2f);
        float w = 76 * scale, h = 11 * scale;
        float opacity = std::clamp((kReadableMetres - p.depth) / 4.0f, 0.0f, 1.0f);
        out.push_back({{p.position.x - w / 2, p.position.y, w, h}, c->healthFraction(), opacity});
    }
    return out;
}

FighterBars FighterBarsFor(const engine::Camera* camera) {
    if (!ThroughFightersCamera(camera)) return {};
    for (const kit::Character* c : engine::scenes().live<kit::Character>())
        if (IsFighter(*c) && c->gameObject().activeInHierarchy()) return {true, c->healthFraction(), c->staminaFraction()};
    return {};
}

void PaintFightOverlay(const engine::Camera* camera, UiPainter& painter, UiBatch& batch) {
    const engine::Color blood{0.86f, 0.16f, 0.12f, 1}, stamina{0.96f, 0.78f, 0.22f, 1};
    for (const OverheadBar& bar : OverheadBars(camera)) Bar(painter, batch, bar.rect, bar.fraction, blood, bar.opacity);
    FighterBars fighter = FighterBarsFor(camera);
    if (!fighter.shown) return;
    Bar(painter, batch, kFighterHealthBar, fighter.health, blood, 1);
    Bar(painter, batch, kFighterStaminaBar, fighter.stamina, stamina, 1);
}

}  // namespace app::desktop

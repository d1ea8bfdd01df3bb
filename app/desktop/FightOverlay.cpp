#include "app/desktop/FightOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kit/character/Character.h"

namespace app::desktop {

namespace {

bool ThroughFightersCamera(const engine::Camera* camera) {
    return camera && camera->priority < engine::Camera::kCutScenePriority;
}

bool IsFighter(const kit::Character& c) { return c.gameObject().tag() == "Player"; }

void Bar(UiPainter& painter, UiBatch& batch, const engine::Rect& r, float fraction, engine::Color fill, float opacity) {
    const Affine2 none;
    painter.sprite(painter.sprites().get("bar_track"), r, none, {1, 1, 1, opacity}, 1, batch);
    engine::Rect inner{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
    fill.a *= opacity;
    painter.sprite(painter.sprites().get("bar_fill"), inner, none, fill, std::clamp(fraction, 0.0f, 1.0f), batch);
}

}  // namespace

std::vector<OverheadBar> OverheadBars(const engine::Camera* camera) {
    std::vector<OverheadBar> out;
    if (!ThroughFightersCamera(camera)) return out;
    for (const kit::Character* c : kit::Character::Live()) {
        if (c->isDead || IsFighter(*c) || !c->gameObject().activeInHierarchy()) continue;
        engine::ScreenPoint p = camera->worldToScreen(c->headPosition());
        // Too near (a guard brushing past the camera) its bar would float in the player's face.
        if (!p.onScreen || p.depth > kReadableMetres || p.depth < kNearestMetres) continue;
        float scale = std::clamp(7.0f / std::max(p.depth, 0.1f), 0.55f, 1.2f);
        float w = 76 * scale, h = 11 * scale;
        float opacity = std::clamp((kReadableMetres - p.depth) / 4.0f, 0.0f, 1.0f);
        out.push_back({{p.position.x - w / 2, p.position.y, w, h}, c->healthFraction(), opacity});
    }
    return out;
}

FighterBars FighterBarsFor(const engine::Camera* camera) {
    if (!ThroughFightersCamera(camera)) return {};
    for (const kit::Character* c : kit::Character::Live())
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

/*
 * Works out where each gathered bar goes and paints it as two sprites, the track and then the fill
 * over it. PaintFightOverlay walks the same list once per place, so a screen bar lands over the
 * world bars wherever it stands in the list.
 */
#include "app/desktop/FightOverlay.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace app::desktop {

namespace {

void Bar(UiPainter& painter, UiBatch& batch, const engine::Rect& r, float fraction, engine::Color fill, float opacity) {
    const Affine2 none;
    painter.sprite(painter.sprites().get("bar_track"), r, none, {1, 1, 1, opacity}, 1, batch);
    // The fill sits 2 pixels inside the track on every side: a 100 by 12 bar gets a 96 by 8 fill.
    engine::Rect inner{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
    fill.a *= opacity;
    painter.sprite(painter.sprites().get("bar_fill"), inner, none, fill, std::clamp(fraction, 0.0f, 1.0f), batch);
}

}  // namespace

std::optional<engine::Rect> BarRect(const BarItem& bar, const engine::Camera* camera) {
    if (bar.place == engine::WorldBar::Place::Screen) return bar.rect;
    if (!camera) return std::nullopt;
    const engine::ScreenPoint p = camera->worldToScreen(bar.worldPosition);
    if (!p.inFront) return std::nullopt;
    // The projected point is the bottom edge's middle, so only x moves by half the width.
    return engine::Rect{p.position.x - bar.size.x / 2, p.position.y, bar.size.x, bar.size.y};
}

void PaintFightOverlay(const DrawList& list, UiPainter& painter, UiBatch& batch) {
    for (auto place : {engine::WorldBar::Place::World, engine::WorldBar::Place::Screen})
        for (const BarItem& bar : list.bars)
            if (bar.place == place)
                if (auto r = BarRect(bar, list.camera)) Bar(painter, batch, *r, bar.fraction, bar.color, bar.opacity);
}

}  // namespace app::desktop

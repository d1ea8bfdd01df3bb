#include "app/desktop/DebugOverlay.h"

#include <cstdio>

namespace app::desktop {

void DebugOverlay::addFrame(double ms) { smoothedMs_ = smoothedMs_ * 0.95 + ms * 0.05; }

void DebugOverlay::paint(UiPainter& painter, UiBatch& batch, const DrawList& frame, engine::Vec2 pointer,
                         int sceneIndex, size_t quads) const {
    if (!shown_) return;
    size_t meshes = frame.world.size();
    for (const Layer& l : frame.layers) meshes += l.models.size();
    std::string under = "-";
    for (auto it = frame.targets.rbegin(); it != frame.targets.rend(); ++it)
        if (auto o = it->object.lock(); o && it->contains(pointer)) {
            under = o->path();
            break;
        }
    char line[512];
    std::snprintf(line, sizeof line,
                  "%.0f fps  %.2f ms\nscene %d  objects %zu  quads %zu  meshes %zu\npointer %.0f, %.0f\n%s",
                  1000.0 / smoothedMs_, smoothedMs_, sceneIndex, frame.objects, quads, meshes, pointer.x, pointer.y,
                  under.c_str());
    engine::Rect box{8, 720 - 8 - 112, 560, 112};
    painter.sprite(painter.sprites().plain(8), box, {}, {0, 0, 0, 0.72f}, 1, batch);
    engine::Rect text{box.x + 12, box.y + 6, box.w - 24, box.h - 12};
    painter.text(line, Face::Regular, 18, engine::Text::Align::Left, text, {}, {0.85f, 1, 0.85f, 1}, batch);
}

}  // namespace app::desktop

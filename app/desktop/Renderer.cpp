#include "app/desktop/Renderer.h"

#include "app/desktop/MinimapPainter.h"
#include "engine/render/Camera.h"

namespace app::desktop {

Renderer::Renderer(engine::Log& log)
    : pages_(1), fonts_(pages_, log), sprites_(pages_, fonts_, log), painter_(sprites_, fonts_), world_(log), ui_(log) {
    world_.setCounter(&counts_);
}

void Renderer::render(const DrawList& list, const Letterbox& box, const Overlay& underlay, const Overlay& overlay) {
    // The shadow map and the still shapes' buffers first: they draw with
    // viewports of their own.
    world_.prepare(list);
    // With bars, the whole window is cleared dark and drawing is kept inside
    // the picture; without, one clear of the picture does.
    bool bars = box.w != box.windowW || box.h != box.windowH;
    glDisable(GL_SCISSOR_TEST);
    if (bars) {
        glViewport(0, 0, box.windowW, box.windowH);
        glClearColor(0.01f, 0.01f, 0.012f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    auto keepInside = [&] {
        if (!bars) return;
        glScissor(box.x, box.y, box.w, box.h);
        glEnable(GL_SCISSOR_TEST);
    };
    // A world of shapes may be drawn smaller and stretched over the picture,
    // as the quality level says; a menu's bare background is not.
    float scale = QualityForLevel(list.quality).pictureScale;
    bool world = !list.still.empty() || !list.world.empty();
    bool scaled = world && scale < 1 && scaled_.begin(box, scale);
    scaledLast_ = scaled;
    if (!scaled) {
        keepInside();
        glViewport(box.x, box.y, box.w, box.h);
    }
    engine::Color clear = world_.background(list);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world_.drawWorld(list);
    if (scaled) {
        FragmentCount::Scope counted(&counts_, FragmentCount::Stretch);
        scaled_.finish(box);
        keepInside();
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // All UI quads of the frame go up in one buffer; each layer draws its range.
    batch_.clear();
    if (underlay) underlay(painter_, batch_);
    size_t underlayCount = batch_.indices.size();
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const Layer& layer : list.layers) {
        size_t first = batch_.indices.size();
        if (!layer.meshes)
            for (const UiItem& item : layer.ui) {
                if (item.minimap) PaintMinimap(item, list.still, painter_, batch_);
                else painter_.paint(item, batch_);
            }
        ranges.push_back({first, batch_.indices.size() - first});
    }
    size_t overlayFirst = batch_.indices.size();
    if (overlay) overlay(painter_, batch_);
    size_t overlayCount = batch_.indices.size() - overlayFirst;
    ui_.upload(batch_);
    {
        FragmentCount::Scope counted(&counts_, FragmentCount::WorldMarks);
        ui_.draw(pages_.texture(), 0, underlayCount);
    }
    FragmentCount::Scope counted(&counts_, FragmentCount::Ui);

    for (size_t i = 0; i < list.layers.size(); ++i) {
        const Layer& layer = list.layers[i];
        if (layer.meshes) {
            glClear(GL_DEPTH_BUFFER_BIT);
            world_.drawModels(layer.models);
        } else {
            ui_.draw(pages_.texture(), ranges[i].first, ranges[i].second);
        }
    }
    ui_.draw(pages_.texture(), overlayFirst, overlayCount);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace app::desktop

#pragma once
// Draws a DrawList into the letterboxed picture: the background, the world
// (WorldPass: shadows, still and moving shapes, sky, see-through; at a lower
// resolution where the quality level says so, ScaledPicture), then the layers in hierarchy order (UI ranges and 3D groups, each 3D
// group over a fresh depth buffer), then the desktop's own overlays on top.
// The fight's marks over the world (FightOverlay) go between the world and the
// first UI layer.
#include <functional>

#include "app/desktop/DrawList.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/FragmentCount.h"
#include "app/desktop/Letterbox.h"
#include "app/desktop/ScaledPicture.h"
#include "app/desktop/SpriteAtlas.h"
#include "app/desktop/TexturePages.h"
#include "app/desktop/UiBatch.h"
#include "app/desktop/UiPainter.h"
#include "app/desktop/UiPass.h"
#include "app/desktop/WorldPass.h"

namespace engine {
class Log;
}

namespace app::desktop {

class Renderer {
public:
    using Overlay = std::function<void(UiPainter&, UiBatch&)>;

    explicit Renderer(engine::Log& log);
    bool ok() const { return world_.ok() && ui_.ok(); }
    // `underlay` is drawn over the world and under every UI layer (marks that
    // belong to the world: health bars); `overlay` over everything.
    void render(const DrawList& list, const Letterbox& box, const Overlay& underlay, const Overlay& overlay);
    UiPainter& painter() { return painter_; }
    size_t lastQuadCount() const { return batch_.indices.size() / 6; }
    const WorldStats& worldStats() const { return world_.stats(); }
    // The pixels the last frame's world was drawn in, wide and high; 0 when it
    // was drawn at the picture's own size.
    int worldWidth() const { return scaledLast_ ? scaled_.width() : 0; }
    int worldHeight() const { return scaledLast_ ? scaled_.height() : 0; }
    // Counts the next frame's fragment shader runs per stage (false where the
    // driver cannot); after it, fragmentCounts() waits for them.
    bool countNextFrame() { return counts_.arm(); }
    std::array<uint64_t, FragmentCount::kStages> fragmentCounts() { return counts_.collect(); }

private:
    TexturePages pages_;
    FontAtlas fonts_;
    SpriteAtlas sprites_;
    UiPainter painter_;
    WorldPass world_;
    ScaledPicture scaled_;
    bool scaledLast_ = false;
    UiPass ui_;
    UiBatch batch_;
    FragmentCount counts_;
};

}  // namespace app::desktop

#pragma once
// Draws a minimap (engine/ui/Minimap.h) in its element's rectangle: the
// ground under the map's view as the still shapes seen from above (each
// shape's footprint in its colour, the higher ones over the lower, so walls
// and roofs read over the courtyard), then the marks, check points first and
// the fighter's arrow, turned to where the fighter faces, on top. Nothing is
// drawn outside the rectangle.
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/UiBatch.h"
#include "app/desktop/UiPainter.h"
#include "engine/ui/Minimap.h"

namespace app::desktop {

struct MapFootprint {
    engine::Rect rect;  // reference pixels, inside the map's rectangle
    engine::Color color;
    float top = 0;  // world height of the shape's top: higher ones are drawn later
};

// The still shapes' footprints inside the map, in draw order (lowest top first).
std::vector<MapFootprint> MapFootprints(const engine::MapView& view, const engine::Rect& mapRect,
                                        const std::vector<MeshItem>& still);

void PaintMinimap(const UiItem& item, const std::vector<MeshItem>& still, UiPainter& painter, UiBatch& batch);

}  // namespace app::desktop

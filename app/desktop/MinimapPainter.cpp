/*
 * Turns the still meshes into flat coloured rectangles and paints them as the map's ground, with
 * the marks on top. PaintMinimap asks MapFootprints for the rectangles on each call, so nothing is
 * kept between frames. Later sprites cover earlier ones, so the order of the calls is the
 * layering: backdrop, footprints from lowest to highest, shade, marks. Every colour passes through
 * the item's opacity.
 */
#include "app/desktop/MinimapPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Minimap.h"

namespace app::desktop {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// Higher shapes a little lighter, so a wall's top stands out from the yard
// of the same stone.
Color Lit(Color c, float top) {
    // The factor is 0.85 at height 0 and below, 1.0 at 6, and stops at 1.15 from 12 up.
    float k = std::clamp(0.85f + top * 0.025f, 0.85f, 1.15f);
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1};
}

float MarkSize(engine::MapKind kind) {
    switch (kind) {
        case engine::MapKind::CheckPoint: return 12;
        case engine::MapKind::Item: return 10;
        case engine::MapKind::Guard: return 10;
        case engine::MapKind::Fighter: return 22;
    }
    // Reached by a kind that has no case above.
    return 10;
}

}  // namespace

std::vector<MapFootprint> MapFootprints(const engine::MapView& view, const Rect& mapRect,
                                        const std::vector<MeshItem>& still) {
    std::vector<MapFootprint> out;
    for (const MeshItem& m : still) {
        // The shape's box seen from above: half extents along world x and z.
        float hx = (std::fabs(m.axisX.x) * m.size.x + std::fabs(m.axisY.x) * m.size.y + std::fabs(m.axisZ.x) * m.size.z) / 2;
        float hz = (std::fabs(m.axisX.z) * m.size.x + std::fabs(m.axisY.z) * m.size.y + std::fabs(m.axisZ.z) * m.size.z) / 2;
        float hy = (std::fabs(m.axisX.y) * m.size.x + std::fabs(m.axisY.y) * m.size.y + std::fabs(m.axisZ.y) * m.size.z) / 2;
        Vec2 lo = view.toMap({m.position.x - hx, 0, m.position.z - hz});
        Vec2 hi = view.toMap({m.position.x + hx, 0, m.position.z + hz});
        // Cuts the footprint to the map, whose fractions run 0 to 1. A span of -0.2 to 0.1 becomes
        // 0 to 0.1; one of 1.1 to 1.3 becomes 1.1 to 1.0 and is skipped below as empty.
        float u0 = std::max(lo.x, 0.0f), v0 = std::max(lo.y, 0.0f), u1 = std::min(hi.x, 1.0f), v1 = std::min(hi.y, 1.0f);
        if (u1 <= u0 || v1 <= v0) continue;
        Rect r{mapRect.x + u0 * mapRect.w, mapRect.y + v0 * mapRect.h, (u1 - u0) * mapRect.w, (v1 - v0) * mapRect.h};
        float top = m.position.y + hy;
        out.push_back({r, Lit(m.color, top), top});
    }
    // Stable, so shapes with equal tops keep their order in the list and overlapping ones don't
    // swap.
    std::stable_sort(out.begin(), out.end(), [](const MapFootprint& a, const MapFootprint& b) { return a.top < b.top; });
    return out;
}

void PaintMinimap(const UiItem& item, const std::vector<MeshItem>& still, UiPainter& painter, UiBatch& batch) {
    // The item must carry a minimap: it is dereferenced unchecked.
    const engine::Minimap& map = *item.minimap;
    const Rect& r = item.rect;
    auto faded = [&](Color c) {
        c.a *= item.opacity;
        return c;
    };
    painter.sprite(painter.sprites().plain(0), r, item.xf, faded({0.10f, 0.09f, 0.08f, 1}), 1, batch);
    for (const MapFootprint& f : MapFootprints(map.view(), r, still))
        painter.sprite(painter.sprites().plain(0), f.rect, item.xf, faded(f.color), 1, batch);
    // The map's own shade, so the marks stand out from any ground.
    painter.sprite(painter.sprites().plain(0), r, item.xf, faded({0, 0, 0, 0.12f}), 1, batch);
    for (const engine::MinimapMark& mark : map.marks()) {
        float size = MarkSize(mark.kind);
        Vec2 at{r.x + mark.map.x * r.w, r.y + mark.map.y * r.h};
        Rect box{at.x - size / 2, at.y - size / 2, size, size};
        if (mark.kind == engine::MapKind::Fighter) {
            // The arrow turns clockwise with the heading; Affine2 turns the other way.
            Affine2 turn = item.xf * Affine2::about(at, 1, -mark.headingDegrees);
            painter.sprite(painter.sprites().get("map_arrow"), box, turn, faded({1, 1, 1, 1}), 1, batch);
            continue;
        }
        // Drawn before the mark and two units wider on each side, so a mark of 10 sits on a rim of
        // 14.
        Rect rim{box.x - 2, box.y - 2, box.w + 4, box.h + 4};
        painter.sprite(painter.sprites().plain(size), rim, item.xf, faded({0.05f, 0.03f, 0.02f, 0.9f}), 1, batch);
        painter.sprite(painter.sprites().plain(size / 2), box, item.xf, faded(mark.color), 1, batch);
    }
}

}  // namespace app::desktop

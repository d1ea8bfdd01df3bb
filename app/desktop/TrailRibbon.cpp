#include "app/desktop/TrailRibbon.h"

#include <algorithm>

#include "engine/render/Ribbon.h"

namespace app::desktop {

using engine::Vec3;

namespace {

constexpr float kThickness = 0.01f;  // metres: a strip, seen face on

// The ribbon's inner edge at one point: toward its `toward` (a blade's hilt)
// by the ribbon's width, or across the view where there is none to sweep
// toward.
Vec3 InnerEdge(const engine::Ribbon::Point& p, float width, Vec3 eye, Vec3 along) {
    Vec3 in = p.toward - p.position;
    float reach = in.length();
    if (reach > 1e-3f) return p.position + in * (std::min(width, reach) / reach);
    Vec3 across = engine::cross(along, eye - p.position);
    if (across.lengthSquared() < 1e-8f) return p.position;
    return p.position + across.normalized() * width;
}

}  // namespace

void AddTrailRibbon(const engine::Ribbon& trail, Vec3 eye, double now, std::vector<MeshItem>& out,
                    float pixelsPerRadian) {
    const auto& points = trail.points();
    if (points.size() < 2 || trail.lifetime <= 0) return;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto &p0 = points[i - 1], &p1 = points[i];
        Vec3 along = p1.position - p0.position;
        if (along.lengthSquared() < 1e-8f) continue;
        float life = std::clamp(1.0f - static_cast<float>(now - p1.time) / trail.lifetime, 0.0f, 1.0f);
        if (life <= 0) continue;
        // Older parts narrow toward the outer edge as they fade.
        float width = trail.width * (0.35f + 0.65f * life);
        // Far away, a thin ribbon keeps the width on screen it asks for.
        if (trail.minScreenWidth > 0 && pixelsPerRadian > 0)
            width = std::max(width, trail.minScreenWidth * engine::distance(eye, p1.position) / pixelsPerRadian);
        Vec3 a0 = p0.position, a1 = p1.position;
        Vec3 b0 = InnerEdge(p0, width, eye, along), b1 = InnerEdge(p1, width, eye, along);
        // One strip from the mid-line of one step to the next: a parallelogram
        // (the shape's axes need not be square to each other).
        Vec3 start = (a0 + b0) * 0.5f, end = (a1 + b1) * 0.5f;
        Vec3 span = ((b0 - a0) + (b1 - a1)) * 0.5f, run = end - start;
        float spanLength = span.length(), runLength = run.length();
        if (spanLength < 1e-4f || runLength < 1e-4f) continue;
        Vec3 x = span * (1.0f / spanLength), z = run * (1.0f / runLength);
        Vec3 y = engine::cross(z, x);
        if (y.lengthSquared() < 1e-8f) continue;
        MeshItem m;
        m.shape = engine::MeshRenderer::Shape::Box;
        m.axisX = x;
        m.axisY = y.normalized();
        m.axisZ = z;
        m.position = (start + end) * 0.5f;
        m.size = {spanLength, kThickness, runLength};
        m.color = trail.color;
        m.color.a *= life;
        m.material = engine::MeshRenderer::Material::Emissive;
        out.push_back(m);
    }
}

}  // namespace app::desktop

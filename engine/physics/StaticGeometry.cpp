/*
 * Walks a scene subtree and appends each collider that passes the filters to one shared triangle
 * list in world space. GatherStaticGeometry makes a fresh Emitter per collider, then picks the
 * box, round or mesh path by the shape variant. The helpers work in the collider's own space with
 * indices starting at 0. The Emitter turns both into the soup's terms, so shapes can follow one
 * another in the same two arrays without knowing of each other.
 */
#include "engine/physics/StaticGeometry.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Whether anything from `o` up moves: a moving body or a character.
bool moves(const GameObject& o) {
    // The walk goes up to the scene's root, so a collider deep below a moving body counts as
    // moving too. A Static body does not end the walk, since something above it may still move.
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (auto* b = p->getComponent<RigidBody>(); b && b->type != RigidBody::Type::Static) return true;
        if (p->getComponent<CharacterMover>()) return true;
    }
    return false;
}

// base is the vertex count when the Emitter is made, so each shape needs its own, made before its
// first vertex. With 8 vertices already in the soup, a shape's local index 2 becomes 10. out must
// stay declared before base, whose initializer reads it.
struct Emitter {
    TriangleSoup& out;
    const Transform& t;
    Vec3 center;
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    void vertex(const Vec3& local) { out.vertices.push_back(t.transformPoint(center + local)); }
    void triangle(uint32_t a, uint32_t b, uint32_t c) { out.indices.insert(out.indices.end(), {base + a, base + b, base + c}); }
};

void box(Emitter& e, const Vec3& size) {
    Vec3 h = size * 0.5f;
    // The bits of i choose the signs: corner 5 (binary 101) is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) e.vertex({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    // Each face as two triangles, outward (x: bit 1, y: bit 2, z: bit 4).
    const uint32_t faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (auto& f : faces) {
        e.triangle(f[0], f[1], f[2]);
        e.triangle(f[0], f[2], f[3]);
    }
}

// A shell of `rings` bands between two caps: a sphere (straight 0) or a capsule.
void roundShape(Emitter& e, float radius, float straight) {
    // Makes 26 vertices: the top at 0, three rings of 8 at 45, 90 and 135 degrees from the top,
    // and the bottom at 25. They join into 48 triangles.
    const int segments = 8, rings = 4;
    float half = straight * 0.5f;
    e.vertex({0, radius + half, 0});
    for (int r = 1; r < rings; ++r) {
        float polar = kPi * r / rings;
        float y = std::cos(polar) * radius + (r <= rings / 2 ? half : -half);
        for (int s = 0; s < segments; ++s) {
            float a = 2 * kPi * s / segments;
            e.vertex({std::sin(polar) * radius * std::cos(a), y, std::sin(polar) * radius * std::sin(a)});
        }
    }
    e.vertex({0, -radius - half, 0});
    uint32_t bottom = 1 + (rings - 1) * segments;
    // ring counts from 0 here, while r above starts at 1. The modulo closes the ring: at(0, 8) is
    // vertex 1 again.
    auto at = [&](int ring, int s) { return 1 + ring * segments + (s % segments); };
    for (int s = 0; s < segments; ++s) {
        e.triangle(0, at(0, s + 1), at(0, s));
        e.triangle(bottom, at(rings - 2, s), at(rings - 2, s + 1));
        for (int r = 0; r + 1 < rings - 1; ++r) {
            e.triangle(at(r, s), at(r, s + 1), at(r + 1, s + 1));
            e.triangle(at(r, s), at(r + 1, s + 1), at(r + 1, s));
        }
    }
}

}  // namespace

void GatherStaticGeometry(GameObject& root, TriangleSoup& out, LayerMask layers) {
    root.visit([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& comp : o.components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            if (!c || !c->enabled() || c->isTrigger || !(layerBit(c->layer) & layers) || moves(o)) continue;
            Emitter e{out, o.transform(), c->center};
            if (auto* b = std::get_if<BoxShape>(&c->shape)) {
                box(e, b->size);
            } else if (auto* s = std::get_if<SphereShape>(&c->shape)) {
                roundShape(e, s->radius, 0);
            } else if (auto* k = std::get_if<CapsuleShape>(&c->shape)) {
                // height includes both round ends: height 2 and radius 0.5 leave a straight part
                // of 1. A capsule shorter than its two ends becomes a sphere.
                roundShape(e, k->radius, std::max(0.0f, k->height - 2 * k->radius));
            } else if (auto* m = std::get_if<MeshShape>(&c->shape); m && m->mesh) {
                for (const Vec3& v : m->mesh->vertices) e.vertex(v);
                // Leftover indices that make no full triangle are dropped: 7 indices give 2
                // triangles.
                for (size_t i = 0; i + 2 < m->mesh->indices.size(); i += 3) {
                    uint32_t a = m->mesh->indices[i], b2 = m->mesh->indices[i + 1], c2 = m->mesh->indices[i + 2];
                    // A triangle with an index past the mesh's vertices is skipped by itself,
                    // because base would turn that index into a vertex of another shape.
                    if (a < m->mesh->vertices.size() && b2 < m->mesh->vertices.size() && c2 < m->mesh->vertices.size())
                        e.triangle(a, b2, c2);
                }
            }
        }
    });
}

}  // namespace engine

// Colliders' shapes as Bullet shapes, scaled by their object's world scale.
#include <algorithm>
#include <cmath>

#include "engine/core/Current.h"
#include "engine/physics/internal/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {
Vec3 absolute(const Vec3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
constexpr float kSmallest = 0.001f;  // metres: Bullet dislikes shapes of no size
}  // namespace

// Null means the collider gets no shape. For a mesh the caller must keep meshOut alive as long as
// the returned wrapper, which points into it; for other shapes meshOut is left as it was.
std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::makeShape(const Collider& c, const Vec3& worldScale,
                                                                std::shared_ptr<MeshData>& meshOut) {
    Vec3 s = absolute(worldScale);
    if (auto* box = std::get_if<BoxShape>(&c.shape)) {
        // Bullet takes half sizes: a side of 2 at scale 3 gives 3.
        Vec3 half = scaled(absolute(box->size), s) * 0.5f;
        return std::make_unique<btBoxShape>(
            btVector3(std::max(half.x, kSmallest), std::max(half.y, kSmallest), std::max(half.z, kSmallest)));
    }
    if (auto* sphere = std::get_if<SphereShape>(&c.shape)) {
        // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale
        // (1, 2, 1) becomes 1.
        float r = std::fabs(sphere->radius) * std::max({s.x, s.y, s.z});
        return std::make_unique<btSphereShape>(std::max(r, kSmallest));
    }
    if (auto* capsule = std::get_if<CapsuleShape>(&c.shape)) {
        float r = std::max(std::fabs(capsule->radius) * std::max(s.x, s.z), kSmallest);
        // Bullet's height is the part between the caps: a height of 2 with radius 0.5 leaves 1. A
        // capsule shorter than its two caps gets 0 and is a sphere.
        float straight = std::max(0.0f, std::fabs(capsule->height) * s.y - 2 * r);
        return std::make_unique<btCapsuleShape>(r, straight);
    }
    auto& meshShape = std::get<MeshShape>(c.shape);
    const TriangleMesh* mesh = meshShape.mesh.get();
    if (!mesh || mesh->indices.size() < 3 || mesh->vertices.empty()) {
        log("physics: " + c.gameObject().path() + " has a mesh collider without triangles; it is left out");
        return nullptr;
    }
    // Bullet reads the vertices through raw pointers without checking the indices.
    for (uint32_t i : mesh->indices)
        if (i >= mesh->vertices.size()) {
            log("physics: " + c.gameObject().path() + " has a mesh collider with an index past its vertices; it is left out");
            return nullptr;
        }
    std::shared_ptr<MeshData> data;
    // The cache holds weak references: the tree lives as long as some collider keeps its MeshData,
    // and an expired entry is built again and replaced.
    if (auto it = meshCache.find(mesh); it != meshCache.end()) data = it->second.lock();
    if (!data || data->mesh != meshShape.mesh) {
        data = std::make_shared<MeshData>();
        data->mesh = meshShape.mesh;
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
        // Bullet keeps these pointers and copies nothing, which is why MeshData also holds the
        // mesh.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(uint32_t);
        part.m_numVertices = static_cast<int>(mesh->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
        part.m_vertexStride = sizeof(Vec3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        data->arrays = std::make_unique<btTriangleIndexVertexArray>();
        data->arrays->addIndexedMesh(part, PHY_INTEGER);
        data->shape = std::make_unique<btBvhTriangleMeshShape>(data->arrays.get(), true);
        meshCache[mesh] = data;
    }
    meshOut = data;
    // The tree is shared; each collider gets its own (non-owning) wrapper with its scale.
    return std::make_unique<btScaledBvhTriangleMeshShape>(data->shape.get(), bt(s));
}

}  // namespace engine

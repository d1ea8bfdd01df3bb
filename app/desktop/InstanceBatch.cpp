/*
 * Sorts mesh items into groups by shape and detail level, packs them into one instance buffer and
 * draws each group with a single instanced call. upload() must run first: it sets the counts and
 * starts that draw() reads, and the counts that triangles() sums. A mesh index is the shape times
 * kDetails plus the detail, which those two split again by division and remainder.
 */
#include "app/desktop/InstanceBatch.h"

#include <algorithm>

namespace app::desktop {

namespace {
// Rotation columns with the position in w (3 x 4), size with the capsule mark,
// colour, material.
constexpr int kFloatsPerInstance = 21;
constexpr int kFirstInstanceAttribute = 3;
}  // namespace

// Level 0 is the finest. With pixelsAtUnitDistance 800, a sphere of size 1 has a radius of 40
// pixels at distance 10 (level 0), 10 at distance 40 (level 1) and 4 at distance 100 (level 2).
int DetailPicker::detailFor(const MeshItem& m) const {
    using Shape = engine::MeshRenderer::Shape;
    if (pixelsAtUnitDistance <= 0 || m.shape == Shape::Box) return 0;
    // The radius of the round part, in pixels where it stands.
    float across = m.shape == Shape::Sphere ? std::max({m.size.x, m.size.y, m.size.z}) : std::max(m.size.x, m.size.z);
    // The floor keeps the division finite when the eye is at the item's centre.
    float away = std::max(distance(m.position, eye), 0.01f);
    float pixels = 0.5f * across * pixelsAtUnitDistance / away;
    // Each level keeps the outline within about a pixel of the true curve.
    return pixels >= 16 ? 0 : pixels >= 6 ? 1 : 2;
}

// Needs a current GL context, as does the destructor.
InstanceBatch::InstanceBatch() { glGenBuffers(1, &buffer_); }
InstanceBatch::~InstanceBatch() { glDeleteBuffers(1, &buffer_); }

void InstanceBatch::upload(const std::vector<MeshItem>& items, const DetailPicker& detail) {
    std::fill(std::begin(counts_), std::end(counts_), 0);
    meshOf_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        meshOf_[i] = static_cast<int>(items[i].shape) * MeshLibrary::kDetails + detail.detailFor(items[i]);
        ++counts_[meshOf_[i]];
    }
    starts_[0] = 0;
    // Each group starts where the one before it ends: counts 3, 0, 2 give starts 0, 3, 3.
    for (int i = 1; i < kMeshes; ++i) starts_[i] = starts_[i - 1] + counts_[i - 1];
    total_ = static_cast<int>(items.size());
    // With no items the old buffer contents stay, but every count is 0, so draw() skips them.
    if (!total_) return;
    scratch_.assign(items.size() * kFloatsPerInstance, 0.0f);
    int fill[kMeshes] = {};
    for (size_t i = 0; i < items.size(); ++i) {
        const MeshItem& m = items[i];
        int mesh = meshOf_[i];
        // fill counts the items already placed in each group, so they keep their input order
        // within it.
        float* f = &scratch_[static_cast<size_t>(starts_[mesh] + fill[mesh]++) * kFloatsPerInstance];
        const float v[kFloatsPerInstance] = {
            m.axisX.x, m.axisX.y, m.axisX.z, m.position.x, m.axisY.x, m.axisY.y, m.axisY.z, m.position.y,
            m.axisZ.x, m.axisZ.y, m.axisZ.z, m.position.z, m.size.x,  m.size.y,  m.size.z,
            m.shape == engine::MeshRenderer::Shape::Capsule ? 1.0f : 0.0f,
            m.color.r, m.color.g, m.color.b, m.color.a, static_cast<float>(m.material)};
        std::copy(v, v + kFloatsPerInstance, f);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STREAM_DRAW);
}

size_t InstanceBatch::triangles(const MeshLibrary& meshes) const {
    size_t sum = 0;
    for (int i = 0; i < kMeshes; ++i)
        sum += static_cast<size_t>(counts_[i]) *
               static_cast<size_t>(meshes.mesh(static_cast<engine::MeshRenderer::Shape>(i / MeshLibrary::kDetails),
                                               i % MeshLibrary::kDetails)
                                       .indexCount) /
               3;
    return sum;
}

int InstanceBatch::draw(const MeshLibrary& meshes) const {
    int calls = 0;
    const GLsizei stride = kFloatsPerInstance * sizeof(float);
    for (int i = 0; i < kMeshes; ++i) {
        if (!counts_[i]) continue;
        const GpuMesh& mesh =
            meshes.mesh(static_cast<engine::MeshRenderer::Shape>(i / MeshLibrary::kDetails), i % MeshLibrary::kDetails);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        const size_t first = static_cast<size_t>(starts_[i]) * kFloatsPerInstance;
        // Five attributes of four floats and a last one of a single float, the material, make up
        // the 21. The pointers are set on each draw because they hold the group's offset: a group
        // starting at instance 3 begins at float 63, byte 252.
        for (int a = 0; a < 6; ++a) {
            GLuint location = static_cast<GLuint>(kFirstInstanceAttribute + a);
            size_t offset = (first + static_cast<size_t>(a) * 4) * sizeof(float);
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, a < 5 ? 4 : 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
            // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, counts_[i]);
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace app::desktop

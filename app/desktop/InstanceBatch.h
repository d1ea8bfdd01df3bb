#pragma once
// Moving shapes drawn instanced: a frame's MeshItems go up in one buffer,
// grouped by shape and level of detail, and each unit mesh is drawn once for
// all of its instances, whatever their materials. A round shape small on the
// screen takes a coarser mesh: a limb 5 pixels across needs no 16 sides.
#include "app/desktop/GlApi.h"

#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/MeshLibrary.h"

namespace app::desktop {

// How big a shape shows: from the eye and the projection's pixels per unit at
// unit distance (half the picture's height over the tangent of half the field
// of view). Without one every shape is drawn in full detail (the shops' models).
struct DetailPicker {
    engine::Vec3 eye;
    float pixelsAtUnitDistance = 0;
    int detailFor(const MeshItem& m) const;
};

class InstanceBatch {
public:
    InstanceBatch();
    ~InstanceBatch();
    InstanceBatch(const InstanceBatch&) = delete;
    InstanceBatch& operator=(const InstanceBatch&) = delete;

    void upload(const std::vector<MeshItem>& items, const DetailPicker& detail = {});
    // With the program already in use; returns the draw calls made.
    int draw(const MeshLibrary& meshes) const;
    bool empty() const { return total_ == 0; }
    // Triangles the last upload draws (of `meshes`' unit meshes).
    size_t triangles(const MeshLibrary& meshes) const;

private:
    GLuint buffer_ = 0;
    static constexpr int kMeshes = MeshLibrary::kShapes * MeshLibrary::kDetails;
    int counts_[kMeshes] = {}, starts_[kMeshes] = {};
    std::vector<int> meshOf_;
    int total_ = 0;
    std::vector<float> scratch_;
};

}  // namespace app::desktop

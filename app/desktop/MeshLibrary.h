#pragma once
// One unit mesh per engine::MeshRenderer shape, built in code: box, cylinder
// and cone one unit across and tall (centred), sphere one unit across, and a
// capsule whose caps stay round whatever its height (the vertex shader places
// the caps from each vertex's `cap` mark). Round shapes come in three levels
// of detail (0 the finest), for shapes near and far; every triangle is wound
// counter-clockwise seen from outside.
#include "app/desktop/GlApi.h"

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace app::desktop {

struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    float cap;     // capsule: +1 top half, -1 bottom half; 0 otherwise
    float around;  // on a round side: the way round from the seam, 0 to 1 (textures wrap it); -1 on flat faces
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

MeshData MakeShapeMesh(engine::MeshRenderer::Shape shape, int detail = 0);

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

class MeshLibrary {
public:
    static constexpr int kShapes = 5;
    static constexpr int kDetails = 3;
    // Uploads every shape; the instance buffer's attributes (3..7) are bound per draw.
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;
    const GpuMesh& mesh(engine::MeshRenderer::Shape shape, int detail = 0) const {
        return meshes_[static_cast<int>(shape) * kDetails + detail];
    }

private:
    GpuMesh meshes_[kShapes * kDetails];
};

}  // namespace app::desktop

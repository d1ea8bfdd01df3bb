#pragma once
// The still shapes on the GPU: StillGeometry in one vertex and one index
// buffer, built again only when the frame's still set differs from the one
// it was built from (a scene load, a level's content shown or hidden). What
// a view may see is drawn in one call, cell ranges gathered.
#include "app/desktop/GlApi.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/Frustum.h"
#include "app/desktop/StillGeometry.h"

namespace engine {
class Log;
}

namespace app::desktop {

class StillBatch {
public:
    explicit StillBatch(engine::Log& log);
    ~StillBatch();
    StillBatch(const StillBatch&) = delete;
    StillBatch& operator=(const StillBatch&) = delete;

    // True when it had to build again.
    bool update(const std::vector<MeshItem>& items);
    // The cells `view` may see, nearest to `eye` first, the wide shapes last.
    const std::vector<const StillCell*>& visible(const Frustum& view, const engine::Vec3& eye);
    // With the program in use: those cells in one call. Returns the draw calls made (0 or 1).
    int draw(const std::vector<const StillCell*>& cells);
    int draw(const Frustum& view, const engine::Vec3& eye) { return draw(visible(view, eye)); }

    size_t shapes() const { return items_.size(); }
    size_t cells() const { return cells_.size(); }
    size_t cellsDrawn() const { return cellsDrawn_; }  // by the last draw
    size_t triangles() const { return triangles_; }
    int builds() const { return builds_; }

private:
    engine::Log& log_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    std::vector<MeshItem> items_;
    std::vector<StillCell> cells_;
    size_t triangles_ = 0;
    int builds_ = 0;
    int changedFramesRunning_ = 0;
    bool warnedMoving_ = false;
    size_t cellsDrawn_ = 0;
    std::vector<std::pair<float, const StillCell*>> sorted_;
    std::vector<const StillCell*> visible_;
    std::vector<GLsizei> counts_;
    std::vector<const void*> offsets_;
};

}  // namespace app::desktop

/*
 * Keeps the baked still shapes in GPU buffers and draws the cells a view may see. Each frame's
 * items go to update(), which bakes and uploads only on a difference; visible() then culls and
 * sorts the cells, and draw() turns them into index ranges for one multi-draw. The cell pointers
 * from visible() point into cells_, so they must not be kept across an update() that rebuilds.
 */
#include "app/desktop/StillBatch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/desktop/GlProfile.h"
#include "engine/services/Log.h"

namespace app::desktop {

StillBatch::StillBatch(engine::Log& log) : log_(log) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so it must be bound first; draw() then needs only
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(StillVertex);
    auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(StillVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(StillVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(StillVertex, u)));
    glEnableVertexAttribArray(3);  // material and texture layer
    // Not normalized: material 3 reaches the shader as 3.0, while the colour bytes below are
    // scaled so that 255 becomes 1.0.
    glVertexAttribPointer(3, 2, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(StillVertex, material)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(StillVertex, r)));
    glBindVertexArray(0);
}

StillBatch::~StillBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
}

bool StillBatch::update(const std::vector<MeshItem>& items) {
    // Order counts as well: the same shapes listed differently build again. An empty first list
    // equals the initial state and uploads nothing.
    if (items == items_) {
        changedFramesRunning_ = 0;
        return false;
    }
    // A shape marked still that moves makes every frame build again: cheap to
    // notice, and the content's mistake, so say so once.
    if (++changedFramesRunning_ == 30 && !warnedMoving_) {
        warnedMoving_ = true;
        log_.line("desktop: the still shapes changed 30 frames running; is a moving shape marked isStatic?");
    }
    items_ = items;
    StillGeometry g = BakeStillShapes(items_);
    // Bound before the index upload, which goes to whichever element buffer the bound vertex array
    // holds.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(StillVertex)), g.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    cells_ = std::move(g.cells);
    triangles_ = g.indices.size() / 3;
    ++builds_;
    return true;
}

const std::vector<const StillCell*>& StillBatch::visible(const Frustum& view, const engine::Vec3& eye) {
    sorted_.clear();
    for (const StillCell& c : cells_)
        if (c.indexCount && view.mayContain(c.bounds)) {
            // Distance is taken to the middle of the cell's bounds, so the order is approximate;
            // it affects only the cost of shading.
            engine::Vec3 centre = (c.bounds.min + c.bounds.max) * 0.5f;
            // Nearest first, so what stands in front hides what is behind
            // before it is shaded; the wide shapes after every cell.
            sorted_.push_back({distance(centre, eye) + (c.wide ? 1e6f : 0.0f), &c});
        }
    std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    visible_.clear();
    for (const auto& [away, cell] : sorted_) visible_.push_back(cell);
    cellsDrawn_ = visible_.size();
    return visible_;
}

int StillBatch::draw(const std::vector<const StillCell*>& cells) {
    if (cells.empty()) return 0;
    counts_.clear();
    offsets_.clear();
    for (const StillCell* cell : cells) {
        counts_.push_back(static_cast<GLsizei>(cell->indexCount));
        // GL takes a byte offset into the index buffer here, passed as a pointer: first index 300
        // becomes 1200.
        offsets_.push_back(reinterpret_cast<const void*>(static_cast<uintptr_t>(cell->firstIndex) * sizeof(uint32_t)));
    }
    glBindVertexArray(vao_);
    const int calls = gl::MultiDrawElements(counts_.data(), offsets_.data(), static_cast<GLsizei>(counts_.size()));
    glBindVertexArray(0);
    return calls;
}

}  // namespace app::desktop

/*
 * Paints the tile layers on a worker thread and hands them over once. tiles_ belongs to the worker
 * until a join, so take() joins before moving it out.
 */
#include "app/desktop/TilePainting.h"

#include "app/desktop/MaterialPaint.h"
#include "engine/core/Threads.h"

namespace app::desktop {

TilePainting::TilePainting(int size) : size_(size), tiles_(kTileLayers) {
    if constexpr (engine::kHasThreads) worker_ = std::thread([this] { paint(); });
}

void TilePainting::paint() {
    for (int layer = 0; layer < kTileLayers && !stop_; ++layer) tiles_[static_cast<size_t>(layer)] = PaintTile(layer, size_);
}

TilePainting::~TilePainting() {
    // Read between layers only, so the join can still wait for one whole tile.
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

std::vector<std::vector<uint8_t>> TilePainting::take() {
    if (worker_.joinable()) worker_.join();
    else if constexpr (!engine::kHasThreads) paint();
    return std::move(tiles_);
}

}  // namespace app::desktop

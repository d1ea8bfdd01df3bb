#pragma once
// Every tile of one size painted on a worker thread (MaterialPaint): the
// window starts it when it opens, so the tiles are ready by the time a level
// first shows a stone wall, and painting them adds nothing to loading it.
// Dropping an unfinished job stops it after the tile it is on. A build without
// threads paints them when they are taken.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace app::desktop {

class TilePainting {
public:
    explicit TilePainting(int size);
    ~TilePainting();
    TilePainting(const TilePainting&) = delete;
    TilePainting& operator=(const TilePainting&) = delete;

    int size() const { return size_; }
    // Waits for the job to finish; the tiles by layer (MaterialPaint's layers).
    std::vector<std::vector<uint8_t>> take();

private:
    void paint();

    int size_;
    std::atomic<bool> stop_{false};
    std::vector<std::vector<uint8_t>> tiles_;
    std::thread worker_;
};

}  // namespace app::desktop

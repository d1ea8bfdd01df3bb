// The materials' tiles as painted, before any window: they repeat without a
// seam, keep the shape's colour on the whole, show what they are made of, and
// look the same at every size the quality level may ask for.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/desktop/MaterialPaint.h"

namespace {

using app::desktop::kFlagstoneLayer;
using app::desktop::kTileLayers;
using app::desktop::PaintTile;
using app::desktop::TileLayer;
using Material = engine::MeshRenderer::Material;

struct Tile {
    int size;
    std::vector<uint8_t> rgba;
    double brightness(int x, int y) const {  // 1 is the shape's own colour
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
        return (p[0] + p[1] + p[2]) / 3.0 / 127.5;
    }
};

Tile Paint(int layer, int size) { return {size, PaintTile(layer, size)}; }

std::string Name(int layer) { return layer == kFlagstoneLayer ? "flagstone" : "material " + std::to_string(layer); }

TEST(MaterialPaint, EveryTileRepeatsWithoutASeamAndKeepsTheShapesColourOnTheWhole) {
    for (int layer = 0; layer < kTileLayers; ++layer) {
        const Tile t = Paint(layer, 128);
        double mean = 0, inside = 0, seam = 0;
        for (int y = 0; y < t.size; ++y)
            for (int x = 0; x < t.size; ++x) {
                mean += t.brightness(x, y);
                // Across the tile's edge (last column to the first, last row to
                // the first) it changes no more than between neighbours inside.
                int nx = (x + 1) % t.size, ny = (y + 1) % t.size;
                double step = std::fabs(t.brightness(x, y) - t.brightness(nx, y)) +
                              std::fabs(t.brightness(x, y) - t.brightness(x, ny));
                (x == t.size - 1 || y == t.size - 1 ? seam : inside) += step;
            }
        mean /= t.size * t.size;
        seam /= 2 * t.size - 1;
        inside /= (t.size - 1) * (t.size - 1);
        EXPECT_NEAR(mean, 1.0, 0.02) << Name(layer);
        EXPECT_LE(seam, 1.6 * inside + 0.01) << Name(layer) << ": the tile's edge shows";
    }
}

TEST(MaterialPaint, PlainIsFlatAndStoneShowsCoursesOfBlocksWithMortarBetween) {
    const Tile plain = Paint(static_cast<int>(Material::Plain), 32);
    for (int y = 0; y < plain.size; ++y)
        for (int x = 0; x < plain.size; ++x) ASSERT_NEAR(plain.brightness(x, y), 1.0, 0.01);

    // Eight courses a tile: the joints between them are dark lines all along.
    const Tile stone = Paint(static_cast<int>(Material::Stone), 256);
    auto row = [&](int y) {
        double sum = 0;
        for (int x = 0; x < stone.size; ++x) sum += stone.brightness(x, y);
        return sum / stone.size;
    };
    for (int course = 1; course < 8; ++course) {
        int joint = course * stone.size / 8, middle = joint - stone.size / 16;
        EXPECT_LT(row(joint), 0.7 * row(middle)) << "course " << course;
    }
}

TEST(MaterialPaint, StoneIsLaidAsFlagstonesOnlyWhereItFacesUp) {
    EXPECT_EQ(TileLayer(Material::Stone, true), kFlagstoneLayer);
    EXPECT_EQ(TileLayer(Material::Stone, false), static_cast<int>(Material::Stone));
    EXPECT_EQ(TileLayer(Material::Wood, true), static_cast<int>(Material::Wood));
}

TEST(MaterialPaint, ABiggerTileIsTheSamePictureOnlySharper) {
    // Both seen from afar (averaged down to 16 texels a side) look alike.
    auto shrink = [](const Tile& t, int to) {
        std::vector<double> out(static_cast<size_t>(to) * to, 0.0);
        int k = t.size / to;
        for (int y = 0; y < t.size; ++y)
            for (int x = 0; x < t.size; ++x) out[static_cast<size_t>(y / k) * to + x / k] += t.brightness(x, y) / (k * k);
        return out;
    };
    for (int layer = 0; layer < kTileLayers; ++layer) {
        auto small = shrink(Paint(layer, 128), 16), big = shrink(Paint(layer, 512), 16);
        double apart = 0;
        for (size_t i = 0; i < small.size(); ++i) apart += std::fabs(small[i] - big[i]);
        EXPECT_LT(apart / static_cast<double>(small.size()), 0.03) << Name(layer);
    }
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP

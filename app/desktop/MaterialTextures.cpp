/*
 * Keeps the material tiles in one GL texture array, rebuilding or refiltering it only when the
 * size or filter asked for differs from the current one. Texels come from the background painting
 * when its size matches, else they are painted on the calling thread. The first ensure creates the
 * texture, so it needs a current GL context, as does the destructor after it.
 */
#include "app/desktop/MaterialTextures.h"

#include <chrono>
#include <string>
#include <vector>

#include "app/desktop/MaterialPaint.h"
#include "engine/services/Log.h"

namespace app::desktop {

MaterialTextures::MaterialTextures(engine::Log& log, int prepaintSize)
    : log_(log), prepainted_(prepaintSize > 0 ? std::make_unique<TilePainting>(prepaintSize) : nullptr) {}

MaterialTextures::~MaterialTextures() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void MaterialTextures::ensure(int size, bool trilinear) {
    if (size != size_) {
        auto started = std::chrono::steady_clock::now();
        if (!texture_) glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size, size, kTileLayers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        std::vector<std::vector<uint8_t>> tiles;
        if (prepainted_ && prepainted_->size() == size) tiles = prepainted_->take();
        // The background set can serve the first upload only, whether or not its size matched;
        // coming back to that size later paints the tiles again.
        prepainted_.reset();
        for (int layer = 0; layer < kTileLayers; ++layer) {
            auto texels = tiles.empty() ? PaintTile(layer, size) : std::move(tiles[static_cast<size_t>(layer)]);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            texels.data());
        }
        glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        size_ = size;
        // -1 equals neither 0 nor 1, so the block below sets the minifying filter after each
        // rebuild.
        trilinear_ = -1;
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        log_.line("desktop: material tiles of " + std::to_string(size) + " texels ready in " +
                  std::to_string(static_cast<int>(ms)) + " ms");
    }
    if ((trilinear ? 1 : 0) != trilinear_) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                        trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        trilinear_ = trilinear ? 1 : 0;
    }
}

}  // namespace app::desktop

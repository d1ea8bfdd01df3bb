#pragma once
// The materials' tiles on the GPU: one texture array, a layer per tile
// (MaterialPaint), repeating, with mip levels. The size most quality levels
// use is painted in the background from the start (TilePainting); another is
// painted when the quality level first asks for it.
#include "app/desktop/GlApi.h"

#include <memory>

#include "app/desktop/TilePainting.h"

namespace engine {
class Log;
}

namespace app::desktop {

class MaterialTextures {
public:
    // Starts painting tiles of `prepaintSize` texels at once.
    MaterialTextures(engine::Log& log, int prepaintSize);
    ~MaterialTextures();
    MaterialTextures(const MaterialTextures&) = delete;
    MaterialTextures& operator=(const MaterialTextures&) = delete;

    // Makes the tiles `size` texels a side (painting them if they are not),
    // filtered between mip levels or not.
    void ensure(int size, bool trilinear);
    GLuint texture() const { return texture_; }

private:
    engine::Log& log_;
    std::unique_ptr<TilePainting> prepainted_;
    GLuint texture_ = 0;
    int size_ = 0;
    int trilinear_ = -1;
};

}  // namespace app::desktop

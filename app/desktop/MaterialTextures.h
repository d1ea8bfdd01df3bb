#pragma once
// The materials' tiles on the GPU: one texture array, a layer per tile
// (MaterialPaint), repeating, with mip levels. Painted the first time a size
// is asked for and again only when the quality level asks for another size.
#include <epoxy/gl.h>

namespace engine {
class Log;
}

namespace app::desktop {

class MaterialTextures {
public:
    explicit MaterialTextures(engine::Log& log) : log_(log) {}
    ~MaterialTextures();
    MaterialTextures(const MaterialTextures&) = delete;
    MaterialTextures& operator=(const MaterialTextures&) = delete;

    // Makes the tiles `size` texels a side (painting them if they are not),
    // filtered between mip levels or not.
    void ensure(int size, bool trilinear);
    GLuint texture() const { return texture_; }

private:
    engine::Log& log_;
    GLuint texture_ = 0;
    int size_ = 0;
    int trilinear_ = -1;
};

}  // namespace app::desktop

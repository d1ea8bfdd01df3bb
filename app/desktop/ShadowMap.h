#pragma once
// The sun's shadow map: a depth texture with its framebuffer, read back by
// the surfaces through a comparing sampler (each lookup is already a 2x2
// filtered comparison). Outside the map everything is lit.
#include "app/desktop/GlApi.h"

namespace app::desktop {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes the map `size` texels a side; false when the driver refuses it.
    bool resize(int size);
    int size() const { return size_; }
    // Draws go into the map until end(), over what it holds unless cleared;
    // the caller sets the picture's viewport again after.
    void begin(bool clear = true);
    void end();
    // Takes the depths of another map of the same size (what the still shapes
    // cast, kept from an earlier frame). Needs copyWorks().
    void copyFrom(const ShadowMap& other);
    static bool copyWorks();
    GLuint texture() const { return depth_; }

private:
    GLuint depth_ = 0, framebuffer_ = 0;
    int size_ = 0;
};

}  // namespace app::desktop

#pragma once
// The world drawn at a fraction of the picture's size, then stretched over the
// picture (filtered) before the UI goes on at full size. On a software
// renderer, or a phone's small GPU, shading is what a frame pays for, and it
// goes with the pixels: three quarters of the width and height shade little
// more than half of them, while text and buttons stay sharp.
#include "app/desktop/GlApi.h"
#include "app/desktop/Letterbox.h"

namespace app::desktop {

class ScaledPicture {
public:
    ScaledPicture() = default;
    ~ScaledPicture();
    ScaledPicture(const ScaledPicture&) = delete;
    ScaledPicture& operator=(const ScaledPicture&) = delete;

    // Draws go into the smaller picture (`scale` of the box's width and height)
    // until finish(); false when the driver refuses the buffers (draw at full
    // size then). Leaves its viewport set; the caller clears.
    bool begin(const Letterbox& box, float scale);
    // Stretches what was drawn over the box of the window's own framebuffer and
    // draws there again, with the box's viewport.
    void finish(const Letterbox& box);
    int width() const { return w_; }
    int height() const { return h_; }

private:
    bool resize(int w, int h);
    void release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int w_ = 0, h_ = 0;
    bool refused_ = false;
};

}  // namespace app::desktop

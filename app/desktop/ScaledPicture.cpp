/*
 * Lets the world be drawn into a smaller offscreen framebuffer and then stretched over the
 * picture. begin sizes and binds the buffers, the caller draws, and finish copies the colour to
 * the window and binds its framebuffer again. The buffers are kept between frames and rebuilt only
 * when the size changes.
 */
#include "app/desktop/ScaledPicture.h"

#include <algorithm>
#include <cmath>

namespace app::desktop {

ScaledPicture::~ScaledPicture() { release(); }

// Needs the GL context current. Zeroing the names makes a repeated call do nothing.
void ScaledPicture::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    w_ = h_ = 0;
}

bool ScaledPicture::resize(int w, int h) {
    if (w == w_ && h == h_ && framebuffer_) return true;
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        release();
        return false;
    }
    w_ = w, h_ = h;
    return true;
}

bool ScaledPicture::begin(const Letterbox& box, float scale) {
    // After one failure every later call returns false at once, without trying the buffers again.
    if (refused_) return false;
    // At least one pixel, however small the picture: 1280 at 0.5 gives 640, and 0 gives 1.
    int w = std::max(1, static_cast<int>(std::lround(box.w * scale)));
    int h = std::max(1, static_cast<int>(std::lround(box.h * scale)));
    if (!resize(w, h)) {
        refused_ = true;
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w_, h_);
    return true;
}

void ScaledPicture::finish(const Letterbox& box) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would also clip the blit.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, w_, h_, box.x, box.y, box.x + box.w, box.y + box.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(box.x, box.y, box.w, box.h);
}

}  // namespace app::desktop

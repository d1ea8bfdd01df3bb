/*
 * Manages a depth texture and the framebuffer that renders into it. A successful resize() comes
 * first; begin() and end() then bracket the draws, and copyFrom() can supply depths already drawn
 * in another map.
 */
#include "app/desktop/ShadowMap.h"

#include "app/desktop/GlProfile.h"

namespace app::desktop {

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowMap::resize(int size) {
    if (size == size_) return true;
    if (!depth_) glGenTextures(1, &depth_);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::ClampLitOutside(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    gl::NoColourBuffer();
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A refused size is kept as 0, so asking for it again retries instead of returning early as
    // done.
    size_ = complete ? size : 0;
    return complete;
}

bool ShadowMap::copyWorks() { return gl::HasCopyImage(); }

void ShadowMap::copyFrom(const ShadowMap& other) {
    if (other.size_ != size_ || !size_) return;
    gl::CopyImage(other.depth_, depth_, size_);
}

void ShadowMap::begin(bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // glClear obeys the scissor box and the depth mask, so both are set before it; otherwise old
    // depths could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Pushed back by its slope, so a lit face does not shadow itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The push is 1.5 times the face's depth slope plus 2 of the smallest depth steps, so a face
    // square to the light moves by the 2 steps alone.
    glPolygonOffset(1.5f, 2.0f);
}

// Depth test, blend and viewport stay as begin() set them.
void ShadowMap::end() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app::desktop

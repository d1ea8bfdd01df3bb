/*
 * Packs pictures into the layers of one GL texture array. add() tries each page in turn through
 * place(), lets grow() append a page when none has room, then uploads the padded pixels and hands
 * back their texture coordinates. An index into pages_ is also the layer in texture_, so the two
 * must keep the same count. The constructor, add() and the destructor all make GL calls, so the
 * context must be current for each.
 */
#include "app/desktop/TexturePages.h"

#include <algorithm>

namespace app::desktop {

GLuint TexturePages::makeArray(int pages) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSize, kSize, pages, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TexturePages::TexturePages(int pages) : pages_(static_cast<size_t>(std::clamp(pages, 1, kMaxPages))) {
    texture_ = makeArray(this->pages());
}

// Builds an array one layer deeper and copies the old layers across, because respecifying the
// existing one would lose its contents. The old texture is deleted only after the loop has read
// it. At kMaxPages nothing changes and the result is false.
bool TexturePages::grow() {
    const int old = pages();
    if (old >= kMaxPages) return false;
    GLuint bigger = makeArray(old + 1);
    // Each old page is read through a framebuffer into the same layer of the new array.
    GLint readBefore = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBefore);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glBindTexture(GL_TEXTURE_2D_ARRAY, bigger);
    for (int layer = 0; layer < old; ++layer) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture_, 0, layer);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, kSize, kSize);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBefore));
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &texture_);
    texture_ = bigger;
    pages_.emplace_back();
    return true;
}

TexturePages::~TexturePages() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// A shelf takes only pictures at least three quarters of its height, to limit the wasted strip
// above them: one 40 high accepts 30 to 40, while 29 goes to another shelf or opens a new one.
bool TexturePages::place(Page& page, int w, int h, int& x, int& y) {
    for (Shelf& s : page.shelves)
        if (h <= s.height && h * 4 >= s.height * 3 && s.x + w <= kSize) {
            x = s.x;
            y = s.y;
            s.x += w;
            return true;
        }
    if (page.nextY + h > kSize || w > kSize) return false;
    page.shelves.push_back({page.nextY, h, w});
    x = 0;
    y = page.nextY;
    page.nextY += h;
    return true;
}

PageRegion TexturePages::add(int w, int h, const uint8_t* rgba) {
    const int m = kMargin, pw = w + 2 * m, ph = h + 2 * m;
    PageRegion r;
    // Larger than a page it fits nowhere: refused before any page is added for it.
    if (pw > kSize || ph > kSize) return r;
    int x = 0, y = 0;
    // Ends at the latest on a newly grown page, which has room for whatever passed the size check
    // above.
    for (size_t i = 0; r.page < 0; ++i) {
        if (i == pages_.size() && !grow()) return r;
        if (place(pages_[i], pw, ph, x, y)) r.page = static_cast<int>(i);
    }
    // The picture with its edge texels repeated into the margin.
    std::vector<uint8_t> padded(static_cast<size_t>(pw) * ph * 4);
    for (int py = 0; py < ph; ++py)
        for (int px = 0; px < pw; ++px) {
            int sx = std::clamp(px - m, 0, w - 1), sy = std::clamp(py - m, 0, h - 1);
            const uint8_t* s = rgba + (static_cast<size_t>(sy) * w + sx) * 4;
            std::copy(s, s + 4, &padded[(static_cast<size_t>(py) * pw + px) * 4]);
        }
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, r.page, pw, ph, 1, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    const float s = static_cast<float>(kSize);
    // The coordinates leave the margin out: a 10 wide picture placed at x = 0 takes 14 texels and
    // gets u0 = 2/2048, u1 = 12/2048.
    r.u0 = static_cast<float>(x + m) / s;
    r.v0 = static_cast<float>(y + m) / s;
    r.u1 = static_cast<float>(x + m + w) / s;
    r.v1 = static_cast<float>(y + m + h) / s;
    return r;
}

}  // namespace app::desktop

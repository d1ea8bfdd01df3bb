#pragma once
// Every UI picture (sprites and the font's glyphs) lives in one GL texture
// array of square pages, so a whole UI layer is one draw call. Rectangles are
// packed on shelves, each with a margin of repeated edge texels so that linear
// filtering never reads a neighbour.
//
// The array holds as many pages as the pictures need: it starts with one and
// grows by a page (its pages copied over on the GPU) when a picture finds no
// room, up to kMaxPages. A region, once given, never moves; texture() may
// change when the array grows, so it is asked for at each draw.
#include "app/desktop/GlApi.h"

#include <cstdint>
#include <vector>

namespace app::desktop {

struct PageRegion {
    int page = -1;                    // -1: no room
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates of the content (v0 = top row)
};

class TexturePages {
public:
    static constexpr int kSize = 2048;
    static constexpr int kMargin = 2;
    static constexpr int kMaxPages = 8;

    explicit TexturePages(int pages = 1);
    ~TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    // Packs a w x h picture (premultiplied RGBA8, rows top to bottom) and uploads it.
    PageRegion add(int w, int h, const uint8_t* rgba);
    GLuint texture() const { return texture_; }
    int pages() const { return static_cast<int>(pages_.size()); }

private:
    struct Shelf { int y, height, x; };
    struct Page { std::vector<Shelf> shelves; int nextY = 0; };
    bool place(Page& page, int w, int h, int& x, int& y);
    static GLuint makeArray(int pages);
    bool grow();

    GLuint texture_ = 0;
    std::vector<Page> pages_;
};

}  // namespace app::desktop

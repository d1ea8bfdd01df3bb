/*
 * Reads the drawn back buffer into RGBA bytes and writes such bytes out as a PNG, creating the
 * target folder when needed and reporting failure as a message.
 */
#include "app/desktop/Screenshot.h"

#include "app/desktop/GlApi.h"

#include <algorithm>
#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace app::desktop {

std::vector<uint8_t> ReadFramePixels(int w, int h) {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * h * 4), out(bottomUp.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(w) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: with h = 3, output row 0
    // comes from row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(h - 1 - y) * row], row, &out[static_cast<size_t>(y) * row]);
    // The picture is opaque; blending leaves partial alpha in the buffer.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

bool WritePng(const std::string& file, int w, int h, const std::vector<uint8_t>& rgba, std::string& error) {
    if (file.empty()) {
        error = "screenshot takes a file name";
        return false;
    }
    // ec keeps a filesystem error from throwing; a folder that could not be made shows up as a
    // failed write below.
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace app::desktop

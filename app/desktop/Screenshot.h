#pragma once
// A PNG of what the window shows: the whole drawable, read back from the
// frame just drawn (before it is presented).
#include <cstdint>
#include <string>
#include <vector>

namespace app::desktop {

// RGBA rows from the top.
std::vector<uint8_t> ReadFramePixels(int width, int height);
bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace app::desktop

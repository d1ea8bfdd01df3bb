// bladekeep_icons FOLDER: the page's home-screen icons, painted when the page is
// built by the game's own sprite code: the first fighter's portrait medallion
// on the castle's dark stone, full-bleed (a phone may round or cut the corners
// of a "maskable" icon), as icon-192.png and icon-512.png in FOLDER.
#include <cstdio>
#include <string>

#include "app/desktop/Screenshot.h"
#include "app/desktop/SpriteBook.h"

namespace {

bool PaintIcon(int size, const std::string& file) {
    using namespace app::desktop;
    PaintCanvas icon(size, size);
    icon.fill([](float, float) { return -1.0f; }, palette::StoneDark);
    // The medallion inside the middle 80%, the part every icon mask keeps.
    const int inner = size * 4 / 5;
    PaintCanvas portrait(inner, inner);
    PaintPortrait(portrait, 0);
    icon.stamp(portrait, size / 2.0f, size / 2.0f, 0);
    std::vector<uint8_t> rgba = icon.toBytes();  // opaque, so premultiplied is straight
    std::string error;
    if (!WritePng(file, size, size, rgba, error)) {
        std::fprintf(stderr, "bladekeep_icons: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bladekeep_icons FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    return PaintIcon(192, folder + "/icon-192.png") && PaintIcon(512, folder + "/icon-512.png") ? 0 : 1;
}

#pragma once
// Sprites by name, painted from the SpriteBook the first time each is drawn and
// kept in the texture pages. An unknown name draws as a plain rounded rectangle
// of the image's colour and is logged once, so a missing picture is visible but
// never breaks a screen.
#include <set>
#include <string>
#include <unordered_map>

#include "app/desktop/FontAtlas.h"
#include "app/desktop/SpriteBook.h"
#include "app/desktop/TexturePages.h"

namespace engine {
class Log;
}

namespace app::desktop {

struct Sprite {
    PageRegion region;
    float border = 0;     // nine-slice border, as a fraction of the picture's width and height
    float borderV = 0;
    float borderRef = 0;  // reference pixels the border spans on screen; 0: stretched
    bool round = false;   // a disc
};

class SpriteAtlas {
public:
    SpriteAtlas(TexturePages& pages, FontAtlas& fonts, engine::Log& log);

    const Sprite& get(const std::string& name);
    // The sprite of an image without a sprite name: a rectangle, rounded by
    // `cornerRadius` reference pixels.
    const Sprite& plain(float cornerRadius);
    const std::set<std::string>& unknownNames() const { return unknown_; }

private:
    const Sprite& paint(const std::string& key, const SpriteDef& def);

    TexturePages& pages_;
    FontAtlas& fonts_;
    engine::Log& log_;
    SpriteBook book_;
    std::unordered_map<std::string, Sprite> painted_;
    std::set<std::string> unknown_;
    SpriteDef round_, square_;
};

}  // namespace app::desktop

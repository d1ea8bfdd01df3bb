#pragma once
// The named sprites and how each is painted. Sprites are names on
// engine::Image; every name the content uses has an entry here (grouped by
// kind in the SpriteArt*.cpp files). A sprite is either stretched over its
// element or drawn as a nine-slice frame: its corners keep their size and its
// edges and centre stretch, so one frame serves buttons of every size.
#include <functional>
#include <map>
#include <string>

#include "app/desktop/PaintCanvas.h"

namespace app::desktop {

class FontAtlas;

struct SpriteDef {
    int w = 64, h = 64;     // texels painted
    float border = 0;       // nine-slice border in texels; 0: stretched
    float borderRef = 0;    // reference pixels the border spans on screen
    std::function<void(PaintCanvas&, FontAtlas&)> paint;
    bool round = false;     // a disc (a round button): a hover sheen is round too
};

class SpriteBook {
public:
    SpriteBook();  // every sprite of the game
    void add(std::string name, SpriteDef def) { defs_[std::move(name)] = std::move(def); }
    // Names that end in a number ("portrait_3") can share one painter that gets the number.
    void addNumbered(std::string prefix, int count, std::function<SpriteDef(int)> make);
    const SpriteDef* find(const std::string& name) const;

private:
    std::map<std::string, SpriteDef> defs_;
};

// The groups, one file each.
void AddFrameSprites(SpriteBook& book);     // backdrop, buttons, bars, sliders, panels
void AddIconSprites(SpriteBook& book);      // coin, lock, star, back buttons, ...
void AddPortraitSprites(SpriteBook& book);  // portrait_0 .. portrait_10, portrait_empty
void AddWheelSprites(SpriteBook& book);     // wheel, wheel_pointer
void AddWeaponSprites(SpriteBook& book);    // the armoury's cards
void AddControlSprites(SpriteBook& book);   // the level HUD: fight buttons, stick, pause, camera
void AddButtonIconSprites(SpriteBook& book);  // the fight buttons' icons, cooldown ring and hint badges
void AddFightSprites(SpriteBook& book);     // lockon_marker, map_arrow, weapon_sheathed, weapon_drawn

// Shared by the groups: the coin also appears on the wheel.
void PaintCoin(PaintCanvas& canvas, FontAtlas& fonts);
// A fighter's portrait medallion (0 to 10) filling the canvas; also the page's icon.
void PaintPortrait(PaintCanvas& canvas, int fighter);

// Colours of the look (straight RGB).
namespace palette {
inline const Rgba Stone = rgba(0.16f, 0.15f, 0.17f);
inline const Rgba StoneDark = rgba(0.08f, 0.075f, 0.085f);
inline const Rgba Mortar = rgba(0.05f, 0.045f, 0.05f);
inline const Rgba Gold = rgba(0.95f, 0.74f, 0.25f);
inline const Rgba GoldLight = rgba(1.0f, 0.88f, 0.50f);
inline const Rgba GoldDark = rgba(0.58f, 0.40f, 0.10f);
inline const Rgba Outline = rgba(0.16f, 0.10f, 0.04f);
inline const Rgba Parchment = rgba(0.96f, 0.91f, 0.78f);
inline const Rgba Ink = rgba(0.18f, 0.12f, 0.08f);
inline const Rgba Blood = rgba(0.66f, 0.13f, 0.12f);
inline const Rgba Iron = rgba(0.42f, 0.43f, 0.47f);
}  // namespace palette

}  // namespace app::desktop

/*
 * Fills a map from sprite name to painting recipe at construction, one group after another;
 * nothing is painted here.
 */
#include "app/desktop/SpriteBook.h"

#include <cctype>

namespace app::desktop {

SpriteBook::SpriteBook() {
    AddFrameSprites(*this);
    AddIconSprites(*this);
    AddPortraitSprites(*this);
    AddWheelSprites(*this);
    AddWeaponSprites(*this);
    AddControlSprites(*this);
    AddButtonIconSprites(*this);
    AddFightSprites(*this);
}

void SpriteBook::addNumbered(std::string prefix, int count, std::function<SpriteDef(int)> make) {
    // Numbers run from 0 to count - 1 without padding; a name already present is replaced.
    for (int i = 0; i < count; ++i) defs_[prefix + std::to_string(i)] = make(i);
}

const SpriteDef* SpriteBook::find(const std::string& name) const {
    auto it = defs_.find(name);
    return it == defs_.end() ? nullptr : &it->second;
}

}  // namespace app::desktop

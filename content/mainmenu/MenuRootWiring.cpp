/*
 * Adds the navigator component to the menu root and fills its references by looking up objects by
 * path under that root. Both Wire overloads log a warning when a lookup fails and leave the
 * reference as it was. A lookup finds only what has been built already, so the panels and the
 * toast must exist before WireMenuRoot runs.
 */
#include "content/mainmenu/MenuRootWiring.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/HeaderMenuController.h"

namespace content {

namespace {

// The navigator checks every reference, so a part missing from the header only
// loses that part; the log says which.
template <class T>
void Wire(engine::SceneRef<T>& ref, engine::GameObject& menuRoot, const char* path) {
    engine::GameObject* o = menuRoot.findPath(path);
    T* c = o ? o->getComponent<T>() : nullptr;
    if (c)
        ref = *c;
    else
        engine::logWarning(std::string("menu root wiring: no ").append(T::kClassName).append(" at ").append(path));
}

void Wire(engine::ObjectRef& ref, engine::GameObject& menuRoot, const char* path) {
    if (engine::GameObject* o = menuRoot.findPath(path))
        ref = *o;
    else
        engine::logWarning(std::string("menu root wiring: nothing at ").append(path));
}

}  // namespace

void WireMenuRoot(engine::GameObject& menuRoot) {
    auto& nav = menuRoot.addComponent<HeaderMenuController>();
    Wire(nav.menuTitleTxt, menuRoot, "Header/TitleText");
    Wire(nav.totalCoinsTxt, menuRoot, "Header/CoinText");
    Wire(nav.backBtnImg, menuRoot, "Header/BackButton");
    Wire(nav.playerImg, menuRoot, "Header/Portrait");
    // The entry is added before the lookup, so a missing banner leaves an unset reference in the
    // list, not a shorter list.
    Wire(nav.animatedHeaderObjects.emplace_back(), menuRoot, "Header/TitleBanner");
    nav.backBtnSprites = {"back_main", "back_other"};
    for (size_t i = 0; i < nav.playersProfilePics.size(); ++i)
        nav.playersProfilePics[i] = "portrait_" + std::to_string(i);
    Wire(nav.mToast, menuRoot, "Toast");
    // Unlike Wire, a path that finds nothing is passed over without a warning.
    for (const char* path : {"Header/RemoveAdsButton", "StoreMenu/RemoveAdsButton"})
        if (engine::GameObject* btn = menuRoot.findPath(path)) nav.removeAdsBtns.push_back(*btn);
}

}  // namespace content

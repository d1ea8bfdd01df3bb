/*
 * Small helpers that let the shops work on scene references without checking them first. An unset
 * reference makes the setters do nothing, IsShown answer false and Model return null, so a partly
 * wired panel still runs. Only the navigator lookup and the price reader log a warning.
 */
#include "game/shop/ShopCommon.h"

#include <charconv>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/menu/HeaderMenuController.h"

namespace shop {

HeaderMenuController* Navigator(const engine::Component& shop) {
    engine::GameObject* parent = shop.gameObject().parent();
    HeaderMenuController* nav = parent ? parent->getComponent<HeaderMenuController>() : nullptr;
    if (!nav)
        engine::logWarning(std::string(shop.className()) +
                    ": no HeaderMenuController on the panel's parent; "
                    "a shop panel must be a direct child of the menu root");
    return nav;
}

// Commas are dropped wherever they stand, then the whole remainder must parse: "4,000" gives 4000,
// while "12a" stops at the letter and is refused. Empty, negative and overflowing prices are
// refused too.
int PriceInCoins(std::string_view shown) {
    std::string digits;
    for (char c : shown)
        if (c != ',') digits.push_back(c);
    int coins = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), coins);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || coins < 0) {
        engine::logWarning("shop: price \"" + std::string(shown) + "\" is not a number of coins; it cannot be bought");
        return std::numeric_limits<int>::max();
    }
    return coins;
}

void SetStatBar(const engine::SceneRef<engine::Image>& bar, int stat) {
    // The cast comes before the division because 40 / 100 in integers would be 0.
    if (engine::Image* img = bar.get()) img->setFillAmount(static_cast<float>(stat) / 100.0f);
}

void SetShown(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

bool IsShown(const engine::ObjectRef& object) {
    engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

void SetImageEnabled(const engine::SceneRef<engine::Image>& image, bool enabled) {
    if (engine::Image* img = image.get()) img->setEnabled(enabled);
}

void HideAllModels(const engine::ObjectRef& holder) {
    if (engine::GameObject* h = holder.get())
        for (auto& model : h->children()) model->setActive(false);
}

engine::GameObject* Model(const engine::ObjectRef& holder, int index) {
    engine::GameObject* h = holder.get();
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    return h && index >= 0 ? h->childOrNull(static_cast<size_t>(index)) : nullptr;
}

}  // namespace shop

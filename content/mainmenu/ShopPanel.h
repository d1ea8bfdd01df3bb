#pragma once
// The layout the five shop panels share (the fighters and the four weapon
// classes): name and price at the top, the model in the middle between the
// browse arrows, the lock icon beside it, one bar and upgrade button per stat
// on the right (its number beside it, the cost on the button), unlock-all (or, once everything is owned, the special offer) on
// the left, and unlock, select or the in-use mark at the bottom; the owned
// badge beside the price.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace content {

class ShopBadges;

struct ShopPanelSetup {
    std::string panelName;  // the panel object's name, "PlayerMenu"
    std::string className;  // the shop component on the panel, whose operations the buttons call
    std::string browseOp, upgradeOp, unlockOp, unlockAllOp, selectOp;
    // One row per stat, in upgrade-type order; the name makes the objects
    // "<Stat>Label", "<Stat>Bar" (fill image in its child "Fill"), "Upgrade<Stat>Button".
    std::vector<std::string> stats;
    std::string unlockAllLabel;
    // Makes the model holder under the given parent (content/models/ShopModels.h).
    std::function<engine::GameObject&(engine::GameObject&)> buildModels;
    // The mark on the item in use.
    std::string inUseLabel = "Equipped";
};

struct ShopPanelParts {
    engine::GameObject* models = nullptr;
    engine::Text* name = nullptr;
    engine::Text* price = nullptr;
    engine::Image* lockIcon = nullptr;
    engine::GameObject* unlockBtn = nullptr;
    engine::GameObject* unlockAllBtn = nullptr;
    engine::GameObject* selectBtn = nullptr;
    engine::GameObject* specialOfferBtn = nullptr;
    std::vector<engine::Image*> statBars;  // in setup.stats order
    // The badges (ShopBadges.h): their component is on the panel, the caller tells it how to read the shop.
    ShopBadges* badges = nullptr;
};

// Fills a shop panel (already made as a child of the menu root, its component
// added) and binds its buttons; the caller wires the component to the parts.
ShopPanelParts BuildShopPanel(engine::GameObject& panel, engine::GameObject& menuRoot, const ShopPanelSetup& setup);

}  // namespace content

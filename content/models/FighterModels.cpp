// The fighter shop's figures: the eleven fighters as rigged figures facing the
// menu camera, a sword and a katana sheathed on the back, playing their
// presentation ("MenuPlay") on the engine's pose animator.
#include "content/models/Figure.h"
#include "content/models/HolsterSwap.h"
#include "content/models/ModelParts.h"
#include "content/models/ShopModels.h"

namespace content {

using engine::GameObject;
namespace rig = engine::rig;

namespace {

// A blade carried by its grip: the carrier's origin is where the hand holds it.
GameObject& CarriedBlade(GameObject& socket, const char* name, float scale, float gripHeight,
                         void (*build)(GameObject&, int)) {
    GameObject& carrier = socket.createChild(name);
    GameObject& model = models::Group(carrier, "Model", {0, -gripHeight * scale, 0});
    model.transform().setLocalScale({scale, scale, scale});
    build(model, 0);
    return carrier;
}

}  // namespace

GameObject& BuildFighterModels(GameObject& parent) {
    GameObject& holder = models::Group(parent, "Models");
    for (int i = 0; i < 11; ++i) {
        GameObject& figure = BuildFigure(holder, FighterLook(i));
        // The menu camera looks along +z: the figure turns round to face it, a
        // little smaller than life so a raised sword stays clear of the name.
        figure.transform().setLocalEulerAngles({0, 180, 0});
        figure.transform().setLocalScale({0.94f, 0.94f, 0.94f});
        GameObject& swordHolster = *figure.findDescendant(rig::BackSwordHolster);
        GameObject& katanaHolster = *figure.findDescendant(rig::BackKatanaHolster);
        GameObject& sword = CarriedBlade(swordHolster, "Sword", 0.55f, 0.23f, BuildSimpleSword);
        CarriedBlade(katanaHolster, "Katana", 0.5f, 0.24f, BuildKatana);
        auto& swap = figure.addComponent<HolsterSwap>();
        swap.sword = sword;
        swap.holster = swordHolster;
        swap.hand = *figure.findDescendant(rig::RightHandSocket);
        figure.setActive(false);
    }
    return holder;
}

}  // namespace content

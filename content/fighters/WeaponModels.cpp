/*
 * Builds weapon objects in code: a root carrying the weapon component, with child objects for the
 * hit volume, the visible models and the trail. Both held swords pass through the same three
 * helpers, so a fighter's sword and a guard's share one blade geometry and differ in component,
 * numbers and how many models they hold. Child order matters: under "Blade" the hit box comes
 * first, the models second and the trail last. The sword and shield models sit under a "Models"
 * object, where at the start only the first is active.
 */
#include "content/fighters/WeaponModels.h"

#include "content/models/ModelParts.h"
#include "content/models/ShopModels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/level/DestoryWeapon.h"
#include "game/level/FighterMeleeWeapon.h"
#include "game/level/GameHitBox.h"
#include "kit/combat/HitBox.h"
#include "kit/combat/MeleeWeapon.h"
#include "kit/core/KitLayers.h"
#include "kit/core/TrailEffect.h"

namespace content::fighters {

using engine::GameObject;
using engine::Vec3;
using models::Part;
using models::Shape;
namespace colour = models::colour;

namespace {

// How many models MakeHeldSwordTemplate makes for each class; the indices it passes to the sword
// builders run 0 to 4 and 0 to 3.
constexpr int kSimpleSwords = 5, kKatanas = 4;

// The blade's hit box: from just above the guard to the tip, a little wider
// than the steel so a glancing cut counts.
void BladeHitBox(GameObject& blade) {
    // Has to be the first child made under the blade, since the held sword's layout counts on it
    // being child 0.
    GameObject& box = blade.createChild("HitBox");
    // A box is placed by its centre, so the offset is the 0.12 start plus half the length: 0.12 +
    // 0.73 / 2 = 0.485, which makes the 0.73 m box end at 0.85, the tip.
    box.transform().setLocalPosition({0, 0.12f + (kBladeReach - 0.12f) / 2, 0});
    auto& volume = box.addComponent<engine::Collider>(engine::BoxShape{{0.16f, kBladeReach - 0.12f, 0.16f}}, true);
    volume.layer = kit::LayerIndex(kit::layer::HitBox);
    box.addComponent<kit::HitBox>();
}

// Called after the hit box and "Models" exist, so that the tip becomes child 2 and leaves their
// indices alone. As a child of the blade it follows every swing.
void TipTrail(GameObject& blade, engine::Color color) {
    GameObject& tip = blade.createChild("Tip");
    tip.transform().setLocalPosition({0, kBladeReach, 0});
    auto& trail = tip.addComponent<kit::TrailEffect>();
    trail.lifetime = 0.18f;
    trail.width = 0.5f;
    trail.color = color;
}

}  // namespace

// The carrier stays unscaled with its origin at the grip, and only the "Look" below it is shrunk
// and shifted. Callers can therefore place or hide the carrier without knowing the model's own
// proportions.
GameObject& GrippedSword(GameObject& parent, const std::string& name, SwordClass kind, int index) {
    const float scale = kind == SwordClass::Simple ? kSwordScale : kKatanaScale;
    const float grip = kind == SwordClass::Simple ? 0.23f : 0.24f;
    GameObject& carrier = parent.createChild(name);
    // The grip height is measured in the model's own units, while this offset is in the carrier's,
    // so it has to be multiplied by the scale: 0.23 * 0.55 lowers a simple sword by about 0.127 m,
    // 0.24 * 0.5 a katana by 0.12 m.
    GameObject& model = models::Group(carrier, "Look", {0, -grip * scale, 0});
    model.transform().setLocalScale({scale, scale, scale});
    if (kind == SwordClass::Simple) BuildSimpleSword(model, index);
    else BuildKatana(model, index);
    return carrier;
}

engine::TemplateRef MakeHeldSwordTemplate(SwordClass kind) {
    const bool simple = kind == SwordClass::Simple;
    // The lambda captures its two values by copy, so the template doesn't depend on this call's
    // locals.
    return engine::MakeTemplate(simple ? "SimpleSwordInHand" : "KatanaInHand", [kind, simple](GameObject& root) {
        auto& weapon = root.addComponent<FighterMeleeWeapon>();
        weapon.attackID = simple ? FighterMeleeWeapon::kSimpleSwordAttackID : FighterMeleeWeapon::kKatanaAttackID;
        weapon.attackSpeed = simple ? 1.0f : 1.15f;
        weapon.damage.damageValue = simple ? 25 : 35;  // until the loadout applies the saved stats
        weapon.defenseRate = 50;
        GameObject& blade = root.createChild("Blade");
        BladeHitBox(blade);
        GameObject& models = blade.createChild("Models");
        // The model's place under "Models" equals its sword index, so nothing else should be added
        // to this list. Model 0 starts active, which leaves one sword visible before a selection
        // is applied.
        for (int i = 0; i < (simple ? kSimpleSwords : kKatanas); ++i)
            GrippedSword(models, "Model" + std::to_string(i), kind, i).setActive(i == 0);
        TipTrail(blade, simple ? engine::Color{0.9f, 0.95f, 1, 0.55f} : engine::Color{1, 0.85f, 0.8f, 0.55f});
    });
}

// Built straight into the socket, not through a template, with the caller's damage and defence
// rate written to the weapon as they are. The single model is always active, so there is nothing
// to select afterwards.
GameObject& BuildGuardSword(GameObject& socket, int simpleSwordIndex, int damage, int defenseRate) {
    GameObject& root = socket.createChild("GuardSword");
    auto& weapon = root.addComponent<kit::MeleeWeapon>();
    weapon.attackID = FighterMeleeWeapon::kSimpleSwordAttackID;
    weapon.damage.damageValue = damage;
    weapon.defenseRate = defenseRate;
    GameObject& blade = root.createChild("Blade");
    BladeHitBox(blade);
    GameObject& models = blade.createChild("Models");
    GrippedSword(models, "Model", SwordClass::Simple, simpleSwordIndex);
    TipTrail(blade, {1, 0.82f, 0.7f, 0.45f});
    return root;
}

GameObject& BuildArmShield(GameObject& forearm) {
    GameObject& shield = models::Group(forearm, "Shield", {-0.08f, -0.14f, 0.02f}, {0, -90, 0});
    auto& weapon = shield.addComponent<kit::MeleeWeapon>();
    // The shield gets no hit box, in keeping with a weapon that only defends.
    weapon.meleeType = kit::MeleeWeapon::MeleeType::OnlyDefense;
    weapon.attackID = 0;
    weapon.defenseRate = 50;
    GameObject& mount = shield.createChild("Mount");
    GameObject& list = mount.createChild("Models");
    // A round wooden shield with an iron rim and boss.
    GameObject& round = models::Group(list, "GreatShield");
    // A cylinder's axis is y; a quarter turn about x lays it along z, so the discs face the same
    // way as the boss, whose negative z is the front.
    constexpr Vec3 kFacing{90, 0, 0};
    // Slightly wider than the face (0.58 against 0.55) and set back a little, so the steel shows
    // only as a ring around the wood.
    Part(round, "Rim", Shape::Cylinder, {0, 0, 0.012f}, {0.58f, 0.04f, 0.58f}, colour::DarkSteel, kFacing);
    Part(round, "Face", Shape::Cylinder, {}, {0.55f, 0.045f, 0.55f}, colour::Wood, kFacing);
    Part(round, "Boss", Shape::Sphere, {0, 0, -0.035f}, {0.14f, 0.14f, 0.07f}, colour::Steel);
    // A tall kite shield, blue with a gold cross.
    GameObject& kite = models::Group(list, "NordStromShield", {0, -0.05f, 0});
    constexpr engine::Color kField{0.14f, 0.28f, 0.6f, 1};
    Part(kite, "Upper", Shape::Box, {0, 0.12f, 0}, {0.42f, 0.32f, 0.04f}, kField);
    Part(kite, "Lower", Shape::Cone, {0, -0.22f, 0}, {0.42f, 0.36f, 0.04f}, kField, {180, 0, 0});
    // The field is 0.04 thick, so its front lies at -0.02; at -0.024 the cross stands just proud
    // of it instead of being buried in the blue.
    Part(kite, "CrossUpright", Shape::Box, {0, 0.02f, -0.024f}, {0.05f, 0.44f, 0.006f}, colour::Gold);
    Part(kite, "CrossBar", Shape::Box, {0, 0.1f, -0.024f}, {0.32f, 0.05f, 0.006f}, colour::Gold);
    // Treats every child of the list as a shield, so the order in which the groups are made above
    // decides each one's index and which one shows first.
    for (size_t i = 0; i < list.childCount(); ++i) list.child(i).setActive(i == 0);
    return shield;
}

engine::TemplateRef MakeThrownBladeTemplate(kit::MeleeAttackObject& damageFrom) {
    auto t = engine::MakeTemplate("Shuriken", [](GameObject& root) {
        auto& body = root.addComponent<engine::RigidBody>();
        body.mass = 0.1f;
        body.useGravity = false;
        // Thrown flat and fast: the push levels off at about 100 m/s.
        body.linearDamping = 0.95f;
        // Without the locks a glancing contact could set the body spinning and tip the flat blade,
        // since the look and the hit box hang from it.
        body.lockRotationX = body.lockRotationY = body.lockRotationZ = true;
        GameObject& core = root.createChild("Core");
        auto& solid = core.addComponent<engine::Collider>(engine::SphereShape{0.05f});
        solid.layer = kit::LayerIndex(kit::layer::Projectile);
        GameObject& edge = root.createChild("HitBox");
        // Four times the core's radius: a near pass still reaches a target, while the 0.05 core
        // can slip through gaps the hit box would touch.
        auto& volume = edge.addComponent<engine::Collider>(engine::SphereShape{0.2f}, true);
        volume.layer = kit::LayerIndex(kit::layer::HitBox);
        edge.addComponent<GameHitBox>().isShuriken = true;
        GameObject& look = models::Group(root, "Look", {}, {90, 0, 0});
        Part(look, "Hub", Shape::Cylinder, {}, {0.12f, 0.015f, 0.12f}, colour::Steel);
        // All four cones share the hub's centre and differ only in their turn of 0, 90, 180 or 270
        // degrees, which makes the star.
        for (int i = 0; i < 4; ++i)
            Part(look, "Point" + std::to_string(i), Shape::Cone, {0, 0, 0}, {0.06f, 0.24f, 0.012f}, colour::Steel,
                 {90, static_cast<float>(i) * 90, 0});
        // A bright streak behind it that stays a few pixels wide however far it flies.
        auto& trail = root.addComponent<kit::TrailEffect>();
        trail.active = true;
        trail.lifetime = 0.12f;
        trail.width = 0.1f;
        trail.minScreenWidth = 5;
        trail.color = {1, 0.92f, 0.62f, 0.95f};
        root.addComponent<DestoryWeapon>();
    });
    // Held as a SceneRef copied into the lambda, because the template outlives this call and must
    // not keep a plain reference to the parameter.
    engine::SceneRef<kit::MeleeAttackObject> source = damageFrom;
    t->configure<DestoryWeapon>([source](DestoryWeapon& d) { d.attackObject = source; });
    return t;
}

engine::TemplateRef MakeLockOnMarkerTemplate() {
    return engine::MakeTemplate("lockOnSprite", [](GameObject& root) {
        root.addComponent<engine::UiRect>();
        auto& image = root.addComponent<engine::Image>();
        image.sprite = "lockon_marker";
        image.color = {1, 0.3f, 0.25f, 0.9f};
    });
}

}  // namespace content::fighters

/*
 * Assembles a playable fighter. Build puts the components on the root and the figure under it,
 * hangs the weapons on the figure's sockets, and hands references to them to the loadout, the item
 * manager and the combat input. BuildFighter runs Build at once under a parent, while
 * MakeFighterTemplate wraps it in a template. ConnectFighter comes afterwards, since the camera,
 * aim canvas and equipment display belong to the scene. Within Build the order matters: the figure
 * must exist before its sockets are looked up, and the pouch before the thrown blade is made from
 * it.
 */
#include "content/fighters/FighterTemplates.h"

#include "content/fighters/FightBars.h"
#include "content/fighters/WeaponModels.h"
#include "content/models/Figure.h"
#include "content/models/ModelParts.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "game/level/FighterCombatInput.h"
#include "game/level/FighterController.h"
#include "game/level/FighterEquipmentDisplay.h"
#include "game/level/FighterLockOn.h"
#include "game/level/FighterMeleeWeapon.h"
#include "game/level/PlayerProfileController.h"
#include "kit/character/HealthBar.h"
#include "kit/combat/MeleeManager.h"
#include "kit/core/KitLayers.h"
#include "kit/core/TrailEffect.h"
#include "kit/items/ItemManager.h"

namespace content {

using engine::GameObject;
namespace rig = engine::rig;
using fighters::SwordClass;

namespace {

constexpr int kSimpleSwords = 5, kKatanas = 4;

// A holster's models: Holder / Class / one model per sword (all shown: the
// loadout keeps the selected one).
GameObject& HolsteredSwords(GameObject& holster, const char* holderName, const char* className, SwordClass kind,
                            int count) {
    GameObject& holder = holster.createChild(holderName);
    // This inner list is what gets returned, not the holder, because the loadout's sword fields
    // point at the object whose children are the models. Child i is the sword of index i.
    GameObject& list = holder.createChild(className);
    for (int i = 0; i < count; ++i) fighters::GrippedSword(list, "Sword" + std::to_string(i), kind, i);
    return list;
}

GameObject& ShurikenPouch(GameObject& hip) {
    GameObject& pouch = models::Group(hip, "Shuriken", {0.02f, -0.02f, 0.02f});
    models::Part(pouch, "Pouch", models::Shape::Box, {0, 0, 0}, {0.09f, 0.12f, 0.06f}, models::colour::Leather);
    models::Part(pouch, "Star", models::Shape::Cylinder, {0, 0.07f, 0}, {0.09f, 0.012f, 0.09f}, models::colour::Steel,
                 {90, 0, 0});
    // The attack object sits on the pouch itself, so Build can fetch it from there again when it
    // makes the thrown blade's template.
    auto& attack = pouch.addComponent<kit::MeleeAttackObject>();
    attack.damage.damageValue = 15;
    return pouch;
}

// The index changes only the look and the height taken from it; the base values are the same for
// each fighter.
void Build(GameObject& fighter, int index) {
    const FighterBase base;
    fighter.setTag("Player");
    auto& mover = fighter.addComponent<engine::CharacterMover>();
    mover.layer = kit::LayerIndex(kit::layer::Player);
    GameObject& figure = BuildFigure(fighter, FighterLook(index));

    auto& cc = fighter.addComponent<FighterController>();
    cc.maxHealth = base.maxHealth;
    cc.healthRecovery = base.healthRecovery;
    cc.maxStamina = base.maxStamina;
    cc.staminaRecovery = base.staminaRecovery;
    cc.blockingStaminaRecovery = base.blockingStaminaRecovery;
    // The look's body height is a factor on 1.8, so a factor of 1.1 would give 1.98.
    cc.height = 1.8f * FighterLook(index).body.height;
    cc.faction = kit::Faction::Fighter;
    auto& melee = fighter.addComponent<kit::MeleeManager>();
    melee.defaultDamage.damageValue = base.defaultDamage;
    melee.defaultDefenseRate = base.defaultDefenseRate;
    auto& input = fighter.addComponent<FighterCombatInput>();
    input.defence = base.defence;
    auto& items = fighter.addComponent<kit::ItemManager>();
    fighter.addComponent<FighterLockOn>();
    auto& loadout = fighter.addComponent<PlayerProfileController>();

    // The socket lookups here and below are dereferenced at once, so the figure must contain each
    // of these rig names.
    GameObject& hand = *figure.findDescendant(rig::RightHandSocket);
    GameObject& held = hand.createChild("RightHandWeapon");
    items.rightHandHolder = held;
    items.weapons = {{"SimpleSword", 2, fighters::MakeHeldSwordTemplate(SwordClass::Simple), {}},
                     {"Katana", 3, fighters::MakeHeldSwordTemplate(SwordClass::Katana), {}}};
    // A sword drawn takes this fighter's saved stats.
    engine::SceneRef<PlayerProfileController> stats = loadout;
    // Each lambda keeps its own copy of the loadout reference, so it does not depend on Build's
    // local variable after Build has returned.
    for (auto& weapon : items.weapons)
        weapon.handWeapon->configure<FighterMeleeWeapon>([stats](FighterMeleeWeapon& w) { w.mLoadout = stats; });
    GameObject& shield = fighters::BuildArmShield(*figure.findDescendant(rig::LeftLowerArm));
    // The shield is a built object set as the left weapon from the start, unlike the right hand's
    // swords, which are given as templates.
    melee.SetLeftWeapon(shield.getComponent<kit::MeleeWeapon>());
    GameObject& swords = HolsteredSwords(*figure.findDescendant(rig::BackSwordHolster), "SimpleSwordHolder",
                                         "SimpleSwords", SwordClass::Simple, kSimpleSwords);
    GameObject& katanas = HolsteredSwords(*figure.findDescendant(rig::BackKatanaHolster), "KatanaHolder", "Katanas",
                                          SwordClass::Katana, kKatanas);
    GameObject& pouch = ShurikenPouch(*figure.findDescendant(rig::HipSocket));

    loadout.mSimpleSword = swords;
    loadout.mKatanaSword = katanas;
    loadout.mShuriken = pouch;
    loadout.mShield = shield;
    loadout.mRightHandWeapon = held;

    GameObject& start = fighter.createChild("ShurikenStart");
    // To one side, at 1.35 up and 0.75 ahead of the body: +z is forward, as the trail below sits
    // behind at a negative z.
    start.transform().setLocalPosition({0.2f, 1.35f, 0.75f});
    input.shurikenStartPosition = start;
    input.shuriken = fighters::MakeThrownBladeTemplate(*pouch.getComponent<kit::MeleeAttackObject>());

    // A streak of dust at the heels, behind the body: a ribbon from the waist
    // down to the feet showed edge-on as a pale wedge over the fighter's
    // clothes whenever it ran straight away from the camera.
    GameObject& trailFoot = fighter.createChild("SprintTrailFoot");
    trailFoot.transform().setLocalPosition({0, 0.03f, -0.35f});
    GameObject& trailAt = trailFoot.createChild("SprintTrail");
    // Added to the foot's 0.03, this puts the trail 0.25 above the fighter's origin.
    trailAt.transform().setLocalPosition({0, 0.22f, 0});
    auto& trail = trailAt.addComponent<kit::TrailEffect>();
    trail.lifetime = 0.35f;
    trail.width = 0.3f;
    trail.color = {0.78f, 0.72f, 0.6f, 0.35f};
    cc.pTrailEffect = trail;

    // Its health and stamina on the screen (kit::HealthBar: the rules say when they show).
    auto screenBar = [&](const char* name, kit::HealthBar::Vital vital, engine::Rect at, engine::Color color) {
        auto& bar = fighter.createChild(name).addComponent<kit::HealthBar>();
        bar.place = engine::WorldBar::Place::Screen;
        bar.vital = vital;
        bar.rect = at;
        bar.color = color;
    };
    screenBar("HealthBar", kit::HealthBar::Vital::Health, kFighterHealthBar, kHealthBarColor);
    screenBar("StaminaBar", kit::HealthBar::Vital::Stamina, kFighterStaminaBar, kStaminaBarColor);

    // The handler is stored as a class name and a method name, so renaming the method means
    // changing this string too.
    cc.onDead.push_back({fighter.ref(), PlayerProfileController::kClassName, "ShowLevelFailed", 1.0f});
}

}  // namespace

GameObject& BuildFighter(GameObject& parent, int index, bool startHidden) {
    // The flag goes in at creation, so a hidden fighter is already inactive while Build adds its
    // parts.
    GameObject& fighter = parent.createChild("Fighter" + std::to_string(index), !startHidden);
    Build(fighter, index);
    return fighter;
}

engine::TemplateRef MakeFighterTemplate(int index) {
    return engine::MakeTemplate("Fighter" + std::to_string(index), [index](GameObject& root) { Build(root, index); });
}

// Links left null, and components the object does not have, are skipped, so a scene may hand over
// only some of them.
void ConnectFighter(GameObject& fighter, const FighterSceneLinks& links) {
    auto* cc = fighter.getComponent<kit::ThirdPersonController>();
    auto* lock = fighter.getComponent<kit::LockOn>();
    auto* items = fighter.getComponent<kit::ItemManager>();
    if (links.camera) {
        if (cc) cc->cameraReference = *links.camera;
        // The controller takes the camera's object, but lock-on needs its Camera component and is
        // left unset if there is none.
        if (lock)
            if (auto* cam = links.camera->getComponent<engine::Camera>()) lock->camera = *cam;
    }
    // The marker is set together with the canvas it goes on; without a canvas neither field is
    // touched.
    if (lock && links.aimCanvas) {
        lock->aimCanvas = *links.aimCanvas;
        lock->lockOnSprite = fighters::MakeLockOnMarkerTemplate();
    }
    if (items && links.equipmentDisplay) items->equipmentDisplay = *links.equipmentDisplay;
}

}  // namespace content

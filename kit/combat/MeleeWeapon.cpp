#include "kit/combat/MeleeWeapon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Flash.h"
#include "engine/runtime/Engine.h"
#include "kit/combat/HitBox.h"
#include "kit/core/KitLayers.h"

namespace kit {

namespace {
constexpr float kDropMass = 1.2f;          // kilograms
constexpr float kDropTipDegrees = 240;     // per second, about its width: it topples rather than stands
constexpr float kBladeThickness = 0.04f;   // metres: the flat of the blade lies down
constexpr float kBladeWidth = 0.12f;
}  // namespace

void MeleeWeapon::Equip() {
    if (attributes.damage >= 0) damage.damageValue = attributes.damage;
    if (attributes.defenseRate >= 0) defenseRate = attributes.defenseRate;
    equipped_ = true;
}

void MeleeWeapon::Unequip() {
    SetActiveDamage(false);
    equipped_ = false;
}

void MeleeWeapon::Glint(float amount) {
    glint_ = std::clamp(amount, glint_, 1.0f);
    engine::Flash* flash = gameObject().getComponent<engine::Flash>();
    if (!flash) flash = &gameObject().addComponent<engine::Flash>();
    flash->amount = glint_;
}

void MeleeWeapon::onUpdate() {
    if (glint_ <= 0) return;
    glint_ = std::max(0.0f, glint_ - engine::time().deltaTime() / kGlintSeconds);
    if (auto* flash = gameObject().getComponent<engine::Flash>()) flash->amount = glint_;
}

void MeleeWeapon::Drop() {
    if (dropped_) return;
    dropped_ = true;
    Unequip();
    // Its length is its blade's: the longest hit box under it.
    float length = 0.8f, middle = 0.4f;  // metres from the grip
    gameObject().visit([&](engine::GameObject& o) {
        if (!o.getComponent<HitBox>()) return;
        if (auto* volume = o.getComponent<engine::Collider>())
            if (auto* box = std::get_if<engine::BoxShape>(&volume->shape); box && box->size.y > 0) {
                length = box->size.y + o.transform().localPosition().y - box->size.y / 2;
                middle = length / 2;
            }
    });
    engine::Scene* scene = gameObject().scene();
    if (!scene) return;
    // The body's centre is its object's origin: a root at the middle of the
    // blade carries the weapon, so it falls and settles as a blade does
    // rather than standing on its grip.
    const engine::Quat turned = gameObject().transform().worldRotation();
    const engine::Vec3 centre = gameObject().transform().worldPosition() + turned.rotate({0, middle, 0});
    engine::GameObject& fallen = scene->createRoot(gameObject().name() + "Dropped");
    fallen.transform().setWorldPose(centre, turned);
    gameObject().setParent(fallen, true);
    // The body first, so the shape added next is its own.
    auto& body = fallen.addComponent<engine::RigidBody>();
    body.mass = kDropMass;
    body.angularDamping = 0.4f;
    auto& solid = fallen.addComponent<engine::Collider>(engine::BoxShape{{kBladeWidth, length, kBladeThickness}});
    solid.layer = LayerIndex(layer::Corpse);
    solid.friction = 0.9f;
    // Tipped over about its own width, the way it points.
    body.setAngularVelocity(turned.rotate({1, 0, 0}) * kDropTipDegrees);
}

}  // namespace kit

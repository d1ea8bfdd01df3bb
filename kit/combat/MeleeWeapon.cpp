#include "kit/combat/MeleeWeapon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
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
    float length = 0.8f, middle = 0.4f;
    gameObject().visit([&](engine::GameObject& o) {
        if (!o.getComponent<HitBox>()) return;
        if (auto* volume = o.getComponent<engine::Collider>())
            if (auto* box = std::get_if<engine::BoxShape>(&volume->shape); box && box->size.y > 0) {
                length = box->size.y + o.transform().localPosition().y - box->size.y / 2;
                middle = length / 2;
            }
    });
    gameObject().moveToRoot();
    auto& solid = gameObject().addComponent<engine::Collider>(engine::BoxShape{{kBladeWidth, length, kBladeThickness}});
    solid.center = {0, middle, 0};
    solid.layer = LayerIndex(layer::Corpse);
    solid.friction = 0.9f;
    auto& body = gameObject().addComponent<engine::RigidBody>();
    body.mass = kDropMass;
    body.angularDamping = 0.4f;
    // Tipped over about its own width, the way it points.
    const engine::Vec3 across = gameObject().transform().worldRotation().rotate({1, 0, 0});
    body.setAngularVelocity(across * kDropTipDegrees);
}

}  // namespace kit

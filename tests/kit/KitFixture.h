#pragma once
// The kit on a bare engine (no game, no content): the fight's physics layers,
// a floor, and a swordsman built from the kit's parts alone: a character
// mover, the third-person controller, a melee manager with a sword in the
// right hand and the combat input, and a figure whose animator plays the
// kit's parameter names with clips that are only their timing and events.
//
// Every swing lasts kSwingSeconds; its blade cuts from kHitOpenSeconds to
// kHitCloseSeconds; the next swing of a combo may follow from kChainSeconds
// (its "Chain" event).
#include <functional>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/core/AnimatorNames.h"
#include "kit/core/KitLayers.h"
#include "kit/input/MeleeCombatInput.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"

namespace kittest {

inline constexpr float kSwingSeconds = 0.6f;
// (Off the frames' edges, so each event falls plainly in one frame.)
inline constexpr float kHitOpenSeconds = 0.195f, kHitCloseSeconds = 0.345f;
inline constexpr float kChainAt = 0.65f;  // of the swing
inline constexpr float kChainSeconds = kSwingSeconds * kChainAt;
// Frames of 1/60 s, as the tests run them.
inline constexpr int FramesOf(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

// The figure's animator: the kit's names, a combo of three swings and the
// strong attack, each swing chained once its blade has cut.
inline engine::ControllerRef SwordsmanAnimator() {
    namespace a = kit::anim;
    engine::AnimatorController c;
    for (const char* f : {a::Speed, a::AttackSpeed, a::ClimbSpeed}) c.addFloat(f, 1);
    for (const char* b : {a::IsGrounded, a::IsClimbing, a::IsArmed, a::IsBlocking, a::IsDead, a::IsSwinging,
                          a::IsWindingUp, a::IsStrongWindUp})
        c.addBool(b);
    for (const char* t : {a::Jump, a::Attack, a::StrongAttack, a::Hit, a::BlockHit, a::Draw, a::Sheathe, a::Dodge,
                          a::Stagger, a::Recoil})
        c.addTrigger(t);
    auto swing = [](const char* name, bool chains) {
        engine::ClipBuilder b(name, kSwingSeconds);
        b.event(kHitOpenSeconds, a::EventHitOpen);
        b.event(kHitCloseSeconds, a::EventHitClose);
        if (chains) b.event(kChainSeconds, a::EventChain);
        return b.build();
    };
    auto base = c.addLayer("Base");
    const int idle = base.addState("Idle", engine::ClipBuilder("Idle", 1, true).build());
    const int combo[] = {base.addState(a::StateAttack1, swing(a::StateAttack1, true)),
                         base.addState(a::StateAttack2, swing(a::StateAttack2, true)),
                         base.addState(a::StateAttack3, swing(a::StateAttack3, false))};
    const int strong = base.addState(a::StateStrongAttack, swing(a::StateStrongAttack, false));
    base.transition(idle, combo[0], 0).whenTrue(a::Attack).whenTrue(a::IsArmed);
    base.transition(idle, strong, 0).whenTrue(a::StrongAttack).whenTrue(a::IsArmed);
    for (int i = 0; i < 3; ++i) {
        if (i < 2) base.transition(combo[i], combo[i + 1], 0).afterExit(kChainAt).whenTrue(a::Attack);
        base.transition(combo[i], strong, 0).afterExit(kChainAt).whenTrue(a::StrongAttack);
        base.transition(combo[i], idle, 0).whenTrue(a::IsBlocking);
        base.transition(combo[i], idle, 0).afterExit(1);
    }
    base.transition(strong, idle, 0).afterExit(1);
    return c.build();
}

class KitTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        kit::DefineFightLayers(eng->physics().layers());
    }

    // A scene with a floor, and whatever `more` adds to it.
    void Arena(const std::function<void(engine::Scene&)>& more) {
        StartScene([more](engine::Scene& s) {
            engine::GameObject& floor = s.createRoot("Floor");
            floor.transform().setLocalPosition({0, -0.5f, 0});
            floor.addComponent<engine::Collider>(engine::BoxShape{{40, 1, 40}}).layer =
                kit::LayerIndex(kit::layer::Environment);
            more(s);
        });
    }

    // A swordsman standing at `at`, facing +z, its sword drawn.
    static engine::GameObject& Swordsman(engine::Scene& s, const std::string& name, engine::Vec3 at = {}) {
        engine::GameObject& root = s.createRoot(name);
        root.transform().setLocalPosition(at);
        root.addComponent<engine::CharacterMover>().layer = kit::LayerIndex(kit::layer::Player);
        root.addComponent<kit::ThirdPersonController>().faction = kit::Faction::Fighter;
        auto& melee = root.addComponent<kit::MeleeManager>();
        melee.defaultDefenseRate = 50;
        root.addComponent<kit::MeleeCombatInput>();
        root.createChild("Figure").addComponent<engine::PoseAnimator>(SwordsmanAnimator());
        auto& sword = root.createChild("Sword").addComponent<kit::MeleeWeapon>();
        sword.damage.damageValue = 20;
        melee.SetRightWeapon(&sword);
        return root;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace kittest

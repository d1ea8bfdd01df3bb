/*
 * Turns a text such as PATH.FIELD into one value read from a live object, given as text. KitQuery
 * splits the text, finds the object and offers the field to one table per component class in a
 * fixed order; the first table that knows the field, and whose component the object carries,
 * answers. The tables map field names to small reading functions and are built on first use.
 * Values are read anew at each query, so they show the state between frames. The `fight` query is
 * separate and has to be registered before a script can ask for it.
 */
#include "app/driver/KitQueries.h"

#include <cmath>
#include <functional>
#include <map>

#include "app/driver/Driver.h"
#include "engine/runtime/Engine.h"
#include "game/level/FighterCombatInput.h"
#include "kit/ai/AIController.h"
#include "kit/camera/ThirdPersonCamera.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/combat/FightLog.h"
#include "kit/combat/MeleeManager.h"
#include "kit/core/TrailEffect.h"
#include "kit/input/MeleeCombatInput.h"
#include "kit/items/ItemManager.h"
#include "kit/lockon/LockOn.h"

namespace app {

namespace {

// Fixed words, because expect compares the printed text exactly.
std::string B(bool v) { return v ? "true" : "false"; }
std::string F(double v) { return FormatFloat(v); }

// The switch has no default, so a compiler can warn when a state is added without a name. The "?"
// after it covers a value outside the enumeration.
const char* StateName(kit::AIController::State s) {
    switch (s) {
        case kit::AIController::State::Idle: return "idle";
        case kit::AIController::State::Patrol: return "patrol";
        case kit::AIController::State::Chase: return "chase";
        case kit::AIController::State::Combat: return "combat";
        case kit::AIController::State::Dead: return "dead";
    }
    return "?";
}

// Takes the component by plain reference, so a reader may call methods that are not const.
template <class T>
using Field = std::function<std::string(T&)>;

// Gives nothing both when the table lacks the field and when the object lacks the component. The
// caller need not tell these apart: either way it goes on to the next table.
template <class T>
std::optional<std::string> Ask(engine::GameObject& o, const std::map<std::string, Field<T>>& fields,
                               const std::string& field) {
    // The name is looked up first, so the object is searched for a component only when the table
    // could answer.
    auto it = fields.find(field);
    if (it == fields.end()) return std::nullopt;
    T* c = o.getComponent<T>();
    if (!c) return std::nullopt;
    return it->second(*c);
}

const std::map<std::string, Field<kit::Character>>& CharacterFields() {
    // The functions capture nothing and receive the component at each call, so one table serves
    // every object and outlives any scene.
    static const std::map<std::string, Field<kit::Character>> f = {
        {"health", [](kit::Character& c) { return F(c.currentHealth); }},
        {"maxHealth", [](kit::Character& c) { return F(c.maxHealth); }},
        {"stamina", [](kit::Character& c) { return F(c.currentStamina); }},
        {"maxStamina", [](kit::Character& c) { return F(c.maxStamina); }},
        {"dead", [](kit::Character& c) { return B(c.isDead); }},
        {"state", [](kit::Character& c) { return std::string(kit::FightStateName(c.fightState())); }},
        {"height", [](kit::Character& c) { return F(c.HeadHeight()); }},
        {"hits", [](kit::Character& c) { return std::to_string(c.hitsTaken()); }},
        {"blocked", [](kit::Character& c) { return std::to_string(c.blockedHits()); }},
        {"parried", [](kit::Character& c) { return std::to_string(c.parriedHits()); }},
        {"dodged", [](kit::Character& c) { return std::to_string(c.dodgedHits()); }},
        {"position",
         [](kit::Character& c) {
             // Three numbers with single blanks between them. An expect must give all three in the
             // same form.
             engine::Vec3 p = c.position();
             return F(p.x) + " " + F(p.y) + " " + F(p.z);
         }},
        {"facing",
         [](kit::Character& c) {
             // The heading in degrees, from -180 to 180, measured from +z towards +x: a forward of
             // (0, 0, 1) gives 0 and (1, 0, 0) gives 90. The height part of the vector is ignored.
             engine::Vec3 f = c.forward();
             return F(std::atan2(f.x, f.z) * 57.2957795);
         }},
    };
    return f;
}

const std::map<std::string, Field<kit::ThirdPersonController>>& BodyFields() {
    static const std::map<std::string, Field<kit::ThirdPersonController>> f = {
        {"grounded", [](kit::ThirdPersonController& c) { return B(c.isGrounded()); }},
        {"sprinting", [](kit::ThirdPersonController& c) { return B(c.isSprinting()); }},
        {"climbing", [](kit::ThirdPersonController& c) { return B(c.isClimbing()); }},
        {"speed", [](kit::ThirdPersonController& c) { return F(c.groundSpeed()); }},
        {"trail",
         [](kit::ThirdPersonController& c) {
             // The effect may be absent, and that reads as false, just like one that is not
             // active.
             kit::TrailEffect* t = c.pTrailEffect.get();
             return B(t && t->active);
         }},
    };
    return f;
}

// A swing without a name reads as "none", so a script always has a word to compare with.
const std::map<std::string, Field<kit::MeleeCombatInput>>& CombatFields() {
    static const std::map<std::string, Field<kit::MeleeCombatInput>> f = {
        {"attacking", [](kit::MeleeCombatInput& c) { return B(c.isAttacking); }},
        {"blocking", [](kit::MeleeCombatInput& c) { return B(c.isBlocking); }},
        {"swing", [](kit::MeleeCombatInput& c) { return c.currentSwing().empty() ? std::string("none") : c.currentSwing(); }},
        {"swings", [](kit::MeleeCombatInput& c) { return std::to_string(c.swingsStarted()); }},
        {"dodges", [](kit::MeleeCombatInput& c) { return std::to_string(c.dodges()); }},
        {"throwing",
         [](kit::MeleeCombatInput& c) {
             // Only a FighterCombatInput has this flag. For another kind of combat input the cast
             // gives null and the answer is false instead of an error.
             auto* f = dynamic_cast<FighterCombatInput*>(&c);
             return B(f && f->isShurikenThrow);
         }},
        {"blades",
         [](kit::MeleeCombatInput& c) {
             // The same cast as above: an input that is not a FighterCombatInput reports 0 blades.
             auto* f = dynamic_cast<FighterCombatInput*>(&c);
             return std::to_string(f ? f->blades() : 0);
         }},
    };
    return f;
}

// A guard without a target reads as "none", otherwise as the name of the target's object.
const std::map<std::string, Field<kit::AIController>>& GuardFields() {
    static const std::map<std::string, Field<kit::AIController>> f = {
        {"mind", [](kit::AIController& g) { return std::string(StateName(g.state())); }},
        {"target",
         [](kit::AIController& g) { return g.target() ? g.target()->gameObject().name() : std::string("none"); }},
        {"token", [](kit::AIController& g) { return B(g.holdsAttackToken()); }},
        {"windingUp", [](kit::AIController& g) { return B(g.windingUp()); }},
        {"cue", [](kit::AIController& g) { return B(g.telegraphing()); }},
        {"attacking", [](kit::AIController& g) { return B(g.isAttacking()); }},
        {"blocking", [](kit::AIController& g) { return B(g.isBlocking()); }},
        {"swings", [](kit::AIController& g) { return std::to_string(g.swingsStarted()); }},
    };
    return f;
}

// The damage and defense fields show the manager's default values, not those of a particular blow.
const std::map<std::string, Field<kit::MeleeManager>>& MeleeFields() {
    static const std::map<std::string, Field<kit::MeleeManager>> f = {
        {"damage", [](kit::MeleeManager& m) { return std::to_string(m.defaultDamage.damageValue); }},
        {"defense", [](kit::MeleeManager& m) { return std::to_string(m.defaultDefenseRate); }},
        {"blows", [](kit::MeleeManager& m) { return std::to_string(m.blowsLanded()); }},
        {"window", [](kit::MeleeManager& m) { return B(m.attackWindowOpen()); }},
    };
    return f;
}

const std::map<std::string, Field<kit::ItemManager>>& ItemFields() {
    static const std::map<std::string, Field<kit::ItemManager>> f = {
        {"drawn", [](kit::ItemManager& i) { return std::to_string(i.equippedIdentifier()); }},
    };
    return f;
}

const std::map<std::string, Field<kit::LockOn>>& LockFields() {
    static const std::map<std::string, Field<kit::LockOn>> f = {
        {"locked",
         [](kit::LockOn& l) {
             // No target is an ordinary state, so it reads as "none" and the query still succeeds.
             kit::Character* t = l.currentTarget();
             return t ? t->gameObject().name() : std::string("none");
         }},
    };
    return f;
}

// The flag is called cameraLocked, not locked, because LockFields is asked earlier and would
// answer for that name on an object carrying both.
const std::map<std::string, Field<kit::ThirdPersonCamera>>& CameraFields() {
    static const std::map<std::string, Field<kit::ThirdPersonCamera>> f = {
        {"yaw", [](kit::ThirdPersonCamera& c) { return F(c.yaw()); }},
        {"pitch", [](kit::ThirdPersonCamera& c) { return F(c.pitch()); }},
        {"cameraLocked", [](kit::ThirdPersonCamera& c) { return B(c.lockCamera); }},
    };
    return f;
}

}  // namespace

void RegisterFightQueries() {
    // The log is fetched when the query runs, not when it is registered, so the summary is that of
    // the log current at that moment.
    AddDriverQuery("fight", NoArgument("fight", [](std::string&) -> std::optional<std::string> {
                       return kit::FightLog::Current().Summary();
                   }));
}

// Expects the text after `kit.` and leaves the reason in the error when it returns nothing.
std::optional<std::string> KitQuery(const std::string& pathAndField, std::string& error) {
    // The last dot divides the text, so object names may hold dots but a field may not:
    // "Arena/Guard.1.health" gives the path "Arena/Guard.1" and the field "health".
    const size_t dot = pathAndField.rfind('.');
    // Refuses a text with no dot, with nothing before it or with nothing after it, so neither part
    // is empty below.
    if (dot == std::string::npos || dot == 0 || dot + 1 == pathAndField.size()) {
        error = "kit queries read kit.PATH.FIELD";
        return std::nullopt;
    }
    const std::string path = pathAndField.substr(0, dot), field = pathAndField.substr(dot + 1);
    engine::GameObject* o = engine::scenes().findPath(path);
    if (!o) {
        error = "no object at " + path;
        return std::nullopt;
    }
    // The fight's own views come before the character's, which they share names with.
    if (auto v = Ask(*o, CombatFields(), field)) return v;
    // Combat input and guard share the names attacking, blocking and swings. On an object carrying
    // both, the combat input asked above answers; swapping the two lines would change what scripts
    // read.
    if (auto v = Ask(*o, GuardFields(), field)) return v;
    if (auto v = Ask(*o, CharacterFields(), field)) return v;
    if (auto v = Ask(*o, BodyFields(), field)) return v;
    if (auto v = Ask(*o, MeleeFields(), field)) return v;
    if (auto v = Ask(*o, ItemFields(), field)) return v;
    if (auto v = Ask(*o, LockFields(), field)) return v;
    if (auto v = Ask(*o, CameraFields(), field)) return v;
    // Reached both for an unknown field and for a known one whose component this object lacks, so
    // the message may mean either.
    error = path + " has no kit field " + field;
    return std::nullopt;
}

}  // namespace app

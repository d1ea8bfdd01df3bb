/*
 * Keeps a picture of the scene for the bot, refreshed through Look(). A change of scene empties
 * it, and while no live fighter is known FindScenePieces() searches by tag for the HUD, the
 * fighter, the minimap and the ladders. Glance() then rebuilds the guards, items and check points
 * at a slower pace, and Look() itself refreshes the known guards' movements and sorts them nearest
 * first. Objects of the scene are held through references that are locked or fetched at each use,
 * so a piece that has gone reads as null.
 */
#include "app/bot/BotSight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Minimap.h"
#include "game/level/HUD.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/core/KitLayers.h"

namespace app {

namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr float kSightRange = 45;     // metres: farther than any guard's own sight
// Measured on the flat by Across(), so a height difference between mark and guard does not count.
constexpr float kMarkMatch = 1.5f;    // metres between a mark and the guard it stands for

float Across(const engine::Vec3& a, const engine::Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Takes each active object tagged Ladder whose collider is a box; no sight line is tested.
std::vector<SeenLadder> LaddersInSight() {
    std::vector<SeenLadder> out;
    for (engine::GameObject* o : engine::scenes().findWithTag("Ladder")) {
        if (!o->activeInHierarchy()) continue;
        auto* box = o->getComponent<engine::Collider>();
        const auto* shape = box ? std::get_if<engine::BoxShape>(&box->shape) : nullptr;
        if (!shape) continue;
        const engine::Transform& t = o->transform();
        SeenLadder l;
        l.outward = t.forward();
        // Dropping y makes the direction level even for a leaning ladder, and it shortens the
        // vector, hence the normalizing after it.
        l.outward.y = 0;
        l.outward = l.outward.normalized();
        // Local +z points towards the climber. With the box centred at z 0 and 0.4 deep, back is
        // -0.2 and front 0.2, so the foot lies at local z 0.7 and the top point at -1.1, past the
        // wall side. The foot takes local y 0, the object's own origin, not the bottom of the box.
        const float back = box->center.z - shape->size.z / 2, front = box->center.z + shape->size.z / 2;
        const float top = box->center.y + shape->size.y / 2;
        l.foot = t.transformPoint({0, 0, front + 0.5f});
        l.top = t.transformPoint({0, top, back - 0.9f});
        l.topY = l.top.y;
        out.push_back(l);
    }
    return out;
}

}  // namespace

// The static cast holds because Glance() fills `who` from a kit::AIController and nothing else
// here sets it. Null once the component is gone.
kit::AIController* SeenGuard::ai() const {
    auto c = who.lock();
    return c ? static_cast<kit::AIController*>(c.get()) : nullptr;
}

// Null too when the component still exists but is no longer live, which is what sends Look()
// searching again.
kit::ThirdPersonController* BotSight::fighter() const {
    auto c = fighter_.lock();
    auto* me = c ? static_cast<kit::ThirdPersonController*>(c.get()) : nullptr;
    return me && me->isLive() ? me : nullptr;
}

bool BotSight::inDuel() const { return session().isDungeonModeActivated; }

// Needs a live fighter, the first of the HUD's user controls active on screen, and the session in
// its GamePlay state; a paused or finished game fails the last of these.
bool BotSight::canFight() const {
    engine::GameObject* stick = moveStick_.get();
    return fighter() && stick && stick->activeInHierarchy() &&
           session().currentGameState == static_cast<int>(GameContants::GameStates::GamePlay);
}

void BotSight::Forget() {
    scene_ = nullptr;
    sceneIndex_ = -1;
    fighter_.reset();
    hud_ = engine::SceneRef<HUD>();
    moveStick_ = engine::ObjectRef();
    minimap_.reset();
    guards_.clear();
    items_.clear();
    checkPoints_.clear();
    ladders_.clear();
    // Zero makes a glance due at once in the new scene.
    nextGlance_ = 0;
}

// The order matters: the minimap is looked for beneath the HUD, so the HUD has to be found first.
// Look() calls this while there is no fighter, so once one is found the ladder list stays as it
// was read here until the fighter is lost or the scene changes.
void BotSight::FindScenePieces() {
    for (engine::GameObject* o : engine::scenes().findWithTag("PlayerUI"))
        if (auto* h = o->getComponent<HUD>()) {
            hud_ = *h;
            if (!h->userControls.empty()) moveStick_ = h->userControls.front();
            break;
        }
    for (engine::GameObject* o : engine::scenes().findWithTag("Player"))
        if (auto* me = o->getComponent<kit::ThirdPersonController>(); me && me->isLive()) {
            fighter_ = engine::refOf<engine::Component>(*me);
            break;
        }
    if (HUD* h = hud_.get())
        h->gameObject().visit([&](engine::GameObject& o) {
            if (auto* map = o.getComponent<engine::Minimap>()) minimap_ = engine::refOf<engine::Component>(*map);
        });
    ladders_ = LaddersInSight();
}

std::optional<engine::GroundArea> BotSight::mapArea() const {
    auto map = minimap_.lock();
    if (!map || !map->isLive()) return std::nullopt;
    return static_cast<engine::Minimap*>(map.get())->worldArea;
}

// Casts from 1.6 m above the fighter's position to the given point, ignoring the fighter's own
// object.
bool BotSight::LineOfSight(const kit::ThirdPersonController& me, const engine::Vec3& chest) const {
    const engine::Vec3 eyes = me.position() + engine::Vec3{0, 1.6f, 0};
    engine::Vec3 to = chest - eyes;
    const float length = to.length();
    // Keeps the division by `length` below away from zero.
    if (length < 1e-3f) return true;
    engine::QueryFilter filter;
    filter.mask = kit::SightBlockers();
    filter.ignore = &me.gameObject();
    auto hit = engine::physics().raycast(eyes, to / length, length, filter);
    // A hit in the last 0.3 m does not count as a wall between. For a chest 10 m away, a hit at
    // 9.8 m still leaves it seen, while one at 9.5 m hides it.
    return !hit || hit->distance > length - 0.3f;
}

// Rebuilds the lists from nothing, so what has left the map or the view drops out. Without a live
// minimap `marks` stays empty and guards are known by sight alone. Position, distance and the
// fighting flags are left at their defaults here; Look() fills them straight after.
void BotSight::Glance(const kit::ThirdPersonController& me) {
    std::vector<engine::MinimapMark> marks;
    auto map = minimap_.lock();
    if (map && map->isLive()) marks = static_cast<engine::Minimap*>(map.get())->marks();
    items_.clear();
    checkPoints_.clear();
    for (const auto& m : marks) {
        if (m.kind == engine::MapKind::Item) items_.push_back(m.world);
        if (m.kind == engine::MapKind::CheckPoint) checkPoints_.push_back(m.world);
    }
    guards_.clear();
    for (kit::Character* c : engine::scenes().live<kit::Character>()) {
        auto* ai = dynamic_cast<kit::AIController*>(c);
        if (!ai || ai->isDead || !ai->isLive() || ai->gameObject().tag() != "Enemy") continue;
        const engine::Vec3 at = ai->position();
        if (engine::distance(at, me.position()) > kSightRange) continue;
        // A mark has to agree in name and lie under 1.5 m away, since several guards may share one
        // name.
        bool onMap = false;
        for (const auto& m : marks)
            if (m.kind == engine::MapKind::Guard && m.name == ai->gameObject().name() && Across(m.world, at) < kMarkMatch)
                onMap = true;
        const bool seen = LineOfSight(me, at + engine::Vec3{0, 1.2f, 0});
        if (!onMap && !seen) continue;
        SeenGuard g;
        g.who = engine::refOf<engine::Component>(*ai);
        g.name = ai->gameObject().name();
        // Holds until the next glance, unlike the position, which Look() renews each frame.
        g.inSight = seen;
        guards_.push_back(g);
    }
}

void BotSight::Look() {
    if (engine::scenes().active() != scene_ || engine::scenes().activeIndex() != sceneIndex_) {
        Forget();
        scene_ = engine::scenes().active();
        sceneIndex_ = engine::scenes().activeIndex();
    }
    const double now = engine::time().time();
    // If this finds the fighter, nextGlance_ is still due, so the glance below runs in the same
    // call.
    if (!fighter() && now >= nextGlance_) FindScenePieces();
    kit::ThirdPersonController* me = fighter();
    if (!me) {
        guards_.clear();
        // Puts off the next search as well, so the tag lookups are not repeated each frame while
        // there is no fighter.
        nextGlance_ = now + kGlanceSeconds;
        return;
    }
    // The second test catches a clock that has gone back. nextGlance_ is set at most 0.2 s ahead,
    // so finding it more than 1 s ahead means time was reset: with nextGlance_ at 50.2 and now at
    // 3, it glances at once instead of waiting 47 s.
    if (now >= nextGlance_ || now < nextGlance_ - 1) {
        nextGlance_ = now + kGlanceSeconds;
        Glance(*me);
    }
    // What it knows of, as it moves now.
    guards_.erase(std::remove_if(guards_.begin(), guards_.end(),
                                 [](const SeenGuard& g) {
                                     // A guard can die or vanish between glances. Dropping it here
                                     // must come before the loop below, which uses ai() without
                                     // testing it.
                                     kit::AIController* ai = g.ai();
                                     return !ai || ai->isDead || !ai->isLive();
                                 }),
                  guards_.end());
    for (SeenGuard& g : guards_) {
        kit::AIController* ai = g.ai();
        g.position = ai->position();
        g.distance = engine::distance(g.position, me->position());
        g.windingUp = ai->windingUp();
        g.cue = ai->telegraphing();
        g.strong = ai->strongSwing();
        g.unblockable = ai->unblockableSwing();
        g.staggered = ai->isStaggered();
        g.attacking = ai->isAttacking();
    }
    // Nearest first; guards at equal distance keep the order the list already had.
    std::stable_sort(guards_.begin(), guards_.end(),
                     [](const SeenGuard& a, const SeenGuard& b) { return a.distance < b.distance; });
}

}  // namespace app

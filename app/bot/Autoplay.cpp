/*
 * Plays the game through the same inputs a player has, deciding anew before each frame. A frame
 * takes the first thing that applies: the time limit, an open screen, then the fight, where a blow
 * seen coming goes before guards close by, items, farther guards, check points and lookouts. Every
 * choice ends as sticks, taps and holds on the shared hands, while the route, the target and the
 * record of progress carry a plan from frame to frame. A change of scene clears those, as they
 * point at things of the old one.
 */
#include "app/bot/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/nav/Navigation.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Minimap.h"
#include "game/level/HUD.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"
#include "kit/items/ItemManager.h"
#include "kit/lockon/LockOn.h"

namespace app {

namespace {

constexpr float kDegrees = 57.2957795f;
constexpr double kReadSeconds = 0.8;     // real seconds it looks at a screen before pressing
constexpr float kEngageRange = 11;       // metres: closer than this, in sight and on its level, it fights
constexpr float kSameLevel = 1.6f;       // metres up or down
constexpr float kSwingReach = 2.1f;      // metres: the swing closes in on what is nearer
constexpr float kCameraTurn = 240;       // degrees a second it drags the camera round
// Once this many are thrown at one guard, Engage draws the sword even if the guard is still beyond
// 6.5 metres.
constexpr int kThrowsPerGuard = 3;
constexpr double kGiveUpSeconds = 15;  // game seconds without coming nearer (or landing a blow)
constexpr double kRetrySeconds = 30;   // before it tries again what it gave up
constexpr float kNearer = 1.0f;        // metres that count as coming nearer

engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0;
    return v;
}

float Across(const engine::Vec3& a, const engine::Vec3& b) { return Flat(a - b).length(); }

// Brings an angle into -180 to 180 so that a turn takes the short way round: from 170 to -170 the
// plain difference is -340, which becomes 20.
float Wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }

// A name for a place it may give up, to the metre.
std::string PlaceName(const char* kind, const engine::Vec3& p) {
    // Height is left out, and places that round to the same x and z share a name, so giving up one
    // gives up both: x 12.4, z 7.6 makes "item 12 8".
    return std::string(kind) + " " + std::to_string(static_cast<int>(std::lround(p.x))) + " " +
           std::to_string(static_cast<int>(std::lround(p.z)));
}

engine::GameObject* Child(engine::GameObject* dialog, const char* name) {
    return dialog ? dialog->findChild(name) : nullptr;
}

}  // namespace

void Autoplay::SetFrontEnd(engine::FrontEnd& front) {
    hands_.SetFrontEnd(&front);
    hands_.Forget();
    // An active scene cannot match a null pointer, so the next frame with the bot on goes through
    // NewScene.
    scene_ = nullptr;
    sceneIndex_ = -1;
}

void Autoplay::SetOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    // BeforeFrame returns at once while the bot is off, so a key or stick still held has to be let
    // go here.
    hands_.LetGo();
    status_ = on ? "waiting" : "off";
}

void Autoplay::NewScene() {
    scene_ = engine::scenes().active();
    sceneIndex_ = engine::scenes().activeIndex();
    hands_.LetGo();
    sight_.Forget();
    narrator_.Forget();
    defence_.Forget();
    route_.Clear();
    target_.reset();
    turnedFrom_.reset();
    throwingAt_.reset();
    unreachable_.clear();
    givenUp_.clear();
    watching_.clear();
    // At -1 the time limit starts over with the new scene's first playable frame. Clearing
    // lookoutsMade_ below likewise makes Explore lay its grid over the new map.
    playStarted_ = -1;
    lookouts_.clear();
    lookoutsMade_ = false;
    screenFor_ = nullptr;
    unstickUntil_ = 0;
    stuckCheck_ = 0;
}

void Autoplay::BeforeFrame() {
    if (!on_) return;
    if (engine::scenes().active() != scene_ || engine::scenes().activeIndex() != sceneIndex_) NewScene();
    // A player's hands do not reach the game in the background or under an ad.
    if (engine::current().appPaused() || engine::current().screenCovered()) return;
    now_ = engine::time().time();
    dt_ = engine::time().deltaTime();
    sight_.Look();
    narrator_.Watch(sight_.hud());
    // The limit is checked ahead of the screens, so it can also run out while a dialog is open.
    if (OutOfTime()) return;
    if (HandleScreens()) return;
    // Without this a stick or key held from the last frame would go on acting while there is
    // nothing to fight.
    if (!sight_.canFight()) {
        hands_.LetGo();
        status_ = "waiting";
        return;
    }
    if (playStarted_ < 0) playStarted_ = now_;
    Play();
}

// Easy has no countdown to end a level the bot cannot win; it ends it itself,
// at the time the countdown would have. Medium and Hard end it themselves.
bool Autoplay::OutOfTime() {
    HUD* hud = sight_.hud();
    // There is no limit before play has started, and none once a result stands, so a level already
    // won or lost is not abandoned.
    if (!hud || playStarted_ < 0 || hud->levelResult() != HUD::LevelResult::None) return false;
    using G = GameContants;
    if (session().currentGPMOde != G::GamePlayMode::Easy) return false;
    // A duel takes its limit from the opponent's number, capped at the last level: if Total_Levels
    // were 10, opponent 12 would use index 9.
    const int index = !session().isDungeonModeActivated ? session().currentLevel
                      : session().currentOpponentPlayer < G::Total_Levels ? session().currentOpponentPlayer
                                                                    : G::Total_Levels - 1;
    const int limit = G::TimeForLevel(index);
    if (now_ - playStarted_ < limit) return false;
    // The narrator is told first, because SetOn replaces status_ with "off".
    narrator_.Abandon(*hud, limit, status_);
    SetOn(false);
    return true;
}

// ---- Giving up ----

bool Autoplay::GivenUpOn(const std::string& what) const {
    return std::any_of(givenUp_.begin(), givenUp_.end(),
                       [&](const GivenUp& g) { return g.what == what && g.until > now_; });
}

// Whether going for `what` still gets anywhere: nearer by a metre, or (a
// guard) hurt, within the last kGiveUpSeconds.
bool Autoplay::MakingWay(const std::string& what, float distance, float health) {
    // Only one thing is watched at a time, and a new name starts the clock afresh. With a best of
    // 20 metres, 19.5 changes nothing and 18.9 restarts the clock; the best stays at 20 until
    // then, so slow progress adds up. Callers without a health to watch pass 0, which can never
    // fall below itself.
    if (what != watching_) {
        watching_ = what;
        watchSince_ = now_;
        watchBest_ = distance;
        watchHealth_ = health;
        return true;
    }
    if (distance < watchBest_ - kNearer || health < watchHealth_) {
        // A guard can be hurt while farther off than before; the minimum keeps the best distance
        // from growing then.
        watchBest_ = std::min(watchBest_, distance);
        watchHealth_ = std::min(watchHealth_, health);
        watchSince_ = now_;
    }
    return now_ - watchSince_ < kGiveUpSeconds;
}

void Autoplay::GiveUp(const std::string& what) {
    // GivenUpOn already ignores entries whose time is over; removing them here keeps the list from
    // growing.
    std::erase_if(givenUp_, [&](const GivenUp& g) { return g.until <= now_; });
    givenUp_.push_back({what, now_ + kRetrySeconds});
    narrator_.Tell("giving up on " + what + " for now: no nearer in " +
                   std::to_string(static_cast<int>(kGiveUpSeconds)) + " s");
    // With no name watched, the same thing gets a full kGiveUpSeconds again when its kRetrySeconds
    // are over. Resetting the target keeps ChooseTarget from holding on to the guard just given
    // up.
    watching_.clear();
    target_.reset();
    route_.Clear();
    hands_.LetGo();
}

// ---- Screens ----

bool Autoplay::HandleScreens() {
    engine::GameObject* wanted = nullptr;
    double read = kReadSeconds;
    if (engine::GameObject* skip = engine::scenes().findPath("CutSceneController/SkipBtn"); Shown(skip)) {
        wanted = skip;
        read = 0.3;
    } else if (HUD* hud = sight_.hud()) {
        // The order matters when more than one dialog is up: the rate-us question is closed before
        // a result's button is pressed.
        if (engine::GameObject* d = hud->DialogObject(Dialogs::RateUs); Shown(d)) wanted = Child(d, "CloseBtn");
        else if (engine::GameObject* d = hud->DialogObject(Dialogs::Complete); Shown(d)) wanted = Child(d, "NextBtn");
        else if (engine::GameObject* d = hud->DialogObject(Dialogs::Failed); Shown(d)) wanted = Child(d, "RestartBtn");
        else if (engine::GameObject* d = hud->DialogObject(Dialogs::Paused); Shown(d)) wanted = Child(d, "ResumeBtn");
        else if (engine::GameObject* d = hud->DialogObject(Dialogs::Objective); Shown(d)) wanted = Child(d, "PlayBtn");
    }
    if (!wanted) {
        screenFor_ = nullptr;
        return false;
    }
    hands_.LetGo();
    status_ = "reading";
    // Real time, because a paused level's game time crawls and the wait would stretch with it.
    const double real = engine::time().unscaledTime();
    if (screenFor_ != wanted) {
        screenFor_ = wanted;
        screenSeen_ = real;
    }
    if (real - screenSeen_ >= read) {
        hands_.Press(wanted);
        // Forgetting the button makes one that is still up after the press wait its full reading
        // time again, instead of being pressed on every frame.
        screenFor_ = nullptr;
    }
    return true;
}

// ---- Steering ----

void Autoplay::SteerWorld(const engine::Vec3& direction) {
    kit::ThirdPersonController* me = sight_.fighter();
    if (!me) return;
    engine::Vec3 forward = Flat(me->CameraForward());
    // A camera looking straight up or down has no direction on the ground, and normalizing it
    // would divide by zero; world z stands in.
    if (forward.lengthSquared() < 1e-6f) forward = {0, 0, 1};
    forward = forward.normalized();
    const engine::Vec3 right = engine::cross({0, 1, 0}, forward);
    const engine::Vec3 d = Flat(direction);
    // The stick is read relative to the camera, so the direction is split along its right and
    // forward. With the camera facing +x, right is -z: a way to +x gives (0, 1) and a way to -z
    // gives (1, 0).
    hands_.Stick({engine::dot(d, right), engine::dot(d, forward)});
}

void Autoplay::FaceCameraTowards(const engine::Vec3& point) {
    kit::ThirdPersonController* me = sight_.fighter();
    if (!me) return;
    const engine::Vec3 to = Flat(point - me->position());
    const engine::Vec3 f = Flat(me->CameraForward());
    // Closer than 0.1 metres on the ground there is no steady bearing to turn to.
    if (to.lengthSquared() < 0.01f || f.lengthSquared() < 1e-6f) return;
    const float turn = Wrap(std::atan2(to.x, to.z) * kDegrees - std::atan2(f.x, f.z) * kDegrees);
    // At 60 frames a second this is 4 degrees a frame, so a quarter turn takes 23 frames.
    const float most = kCameraTurn * static_cast<float>(dt_);
    hands_.TurnCamera(std::clamp(turn, -most, most), 0);
}

void Autoplay::KeepSprint(bool sprint) {
    if (sprint) hands_.Hold("Sprint");
    else hands_.Release("Sprint");
}

// Compares positions a second apart while the stick is pushed by at least 0.3. The first call
// notes the place, and the first one after that second judges: under 0.35 metres across and 0.3 up
// or down is stuck. Climbing or a slack stick drops the measurement, so standing still on purpose
// does not count.
bool Autoplay::Stuck() {
    kit::ThirdPersonController* me = sight_.fighter();
    const engine::Vec2 stick = hands_.stick();
    if (!me || me->isClimbing() || stick.x * stick.x + stick.y * stick.y < 0.09f) {
        stuckCheck_ = 0;
        return false;
    }
    if (stuckCheck_ == 0) {
        stuckCheck_ = now_ + 1.0;
        stuckFrom_ = me->position();
        return false;
    }
    if (now_ < stuckCheck_) return false;
    const bool stuck = Across(me->position(), stuckFrom_) < 0.35f && std::abs(me->position().y - stuckFrom_.y) < 0.3f;
    stuckCheck_ = 0;
    if (!stuck) return false;
    // Off to one side and over whatever it is, then a fresh route.
    engine::Vec3 way = Flat(me->MoveDirection());
    if (way.lengthSquared() < 1e-4f) way = Flat(me->forward());
    way = way.normalized();
    // Tries alternate between the two sides, so an obstacle that blocks one is passed on the other
    // next time. Play steers this way for 0.6 seconds ahead of anything else.
    const engine::Vec3 side = engine::cross({0, 1, 0}, way) * ((unsticks_++ % 2) ? -1.0f : 1.0f);
    unstickWay_ = (side - way * 0.3f).normalized();
    unstickUntil_ = now_ + 0.6;
    hands_.Tap("Jump");
    route_.Clear();
    return true;
}

void Autoplay::Travel(const engine::Vec3& goal, bool hurry) {
    kit::ThirdPersonController* me = sight_.fighter();
    const bool onLadder = me->isClimbing() || route_.climbing();
    // On a ladder the plan is kept, so a climb is not replaced half way. Elsewhere a new one is
    // made when there is none, when the goal has moved over 1.5 metres, or when 1.5 seconds have
    // passed, which keeps up with a walking guard.
    if (!onLadder && (route_.empty() || Across(route_.goal(), goal) > 1.5f || now_ >= replanAt_)) {
        route_.Plan(me->position(), goal, sight_.ladders());
        replanAt_ = now_ + 1.5;
    }
    BotRoute::Move m = route_.Follow(*me);
    if (m.climb != 0) {
        KeepSprint(false);
        // Sent straight to the stick and not through SteerWorld: on a ladder the second axis means
        // up or down, whichever way the camera looks.
        hands_.Stick({0, m.climb});
        status_ = "climbing";
        return;
    }
    if (me->isClimbing()) {
        // On a ladder the route does not take (walked into on the way past):
        // down and off it; the stick across would hold it there for ever.
        KeepSprint(false);
        hands_.Stick({0, -1});
        return;
    }
    engine::Vec3 way = m.done ? Flat(goal - me->position()) : m.direction;
    // Only longer ways are cut to length 1, so the last metre is walked ever more gently: 0.4
    // metres away pushes the stick by 0.4.
    if (m.done && way.length() > 1) way = way.normalized();
    SteerWorld(way);
    if (!me->isClimbing() && way.lengthSquared() > 0.01f) FaceCameraTowards(me->position() + way);
    KeepSprint(hurry && route_.length() > 10 && me->staminaFraction() > 0.45f && !route_.climbing());
    // The answer is not needed here: when stuck, the call has already set unstickUntil_ and
    // cleared the route, which take effect on the next frame.
    Stuck();
}

// ---- Choosing ----

bool Autoplay::Reachable(const SeenGuard& g) {
    if (GivenUpOn(g.name)) return false;
    if (std::find(unreachable_.begin(), unreachable_.end(), g.name) != unreachable_.end()) return false;
    kit::ThirdPersonController* me = sight_.fighter();
    // About level with the fighter a guard counts as reachable without planning a route; should
    // that be wrong, MakingWay runs out and it is given up.
    if (std::abs(g.position.y - me->position().y) < kSameLevel) return true;
    BotRoute probe;
    if (probe.Plan(me->position(), g.position, sight_.ladders()) && probe.reaches()) return true;
    // Remembered so that a failed plan is not repeated every frame. ChooseTarget empties the list
    // when no guard is left to choose.
    unreachable_.push_back(g.name);
    return false;
}

float Autoplay::WayTo(const SeenGuard& g) {
    BotRoute probe;
    if (probe.Plan(sight_.fighter()->position(), g.position, sight_.ladders()) && probe.reaches()) return probe.length();
    // Infinity settles ChooseTarget's comparison: a nearer guard with no way to it does not win
    // against one that can be reached.
    return std::numeric_limits<float>::infinity();
}

const SeenGuard* Autoplay::ChooseTarget() {
    const SeenGuard* current = nullptr;
    const SeenGuard* nearest = nullptr;
    auto held = target_.lock();
    for (const SeenGuard& g : sight_.guards()) {
        if (held && g.who.lock() == held) current = &g;
        // Takes the first reachable guard as the nearest, so it relies on the guards coming in
        // order of distance. Once one is found no further routes are probed.
        if (!nearest && Reachable(g)) nearest = &g;
    }
    // Keeps its guard unless another is clearly nearer (a fight does not wander).
    // Back to the guard it turned from, nearer is by the way there, not as the
    // crow flies: two guards below a walkway, each reached by the way off it at
    // the other's end, would otherwise have it pacing the walkway for good.
    bool keep = current && (!nearest || nearest->distance + 4 > current->distance);
    if (current && nearest && !keep && !turnedFrom_.expired() && nearest->who.lock() == turnedFrom_.lock())
        keep = WayTo(*nearest) + 4 > WayTo(*current);
    // With the current guard at 10 metres, another at 7 does not take over (7 + 4 > 10) but one at
    // 5 does, unless it is the guard last turned from and the ways there say otherwise.
    const SeenGuard* chosen = keep ? current : nearest;
    if (current && chosen != current) turnedFrom_ = current->who;
    if (!chosen && !unreachable_.empty() && sight_.guards().size() > 0) unreachable_.clear();  // look again later
    target_ = chosen ? chosen->who : engine::Ref<engine::Component>();
    return chosen;
}

// ---- Playing ----

void Autoplay::Play() {
    kit::ThirdPersonController* me = sight_.fighter();
    // The sidestep goes before everything, even defence; any other steering would push the fighter
    // straight back against the obstacle.
    if (now_ < unstickUntil_) {
        SteerWorld(unstickWay_);
        return;
    }
    // The blows it sees coming first, whatever it was doing: parried or dodged in time.
    auto* items = me->gameObject().getComponent<kit::ItemManager>();
    const bool armed = items && items->drawnIndex() >= 0 && !items->inputLocked();
    if (!me->isClimbing() && defence_.Act(sight_.guards(), *me, armed, hands_, now_).defending) {
        KeepSprint(false);
        return;
    }
    const SeenGuard* target = ChooseTarget();
    const engine::Vec3 at = me->position();
    const float targetHealth = target && target->ai() ? target->ai()->currentHealth : 0;
    // A guard that fails one of these, such as one 2 metres higher up, is travelled to further
    // down instead of fought.
    if (target && target->distance < kEngageRange && std::abs(target->position.y - at.y) < kSameLevel &&
        target->inSight && !me->isClimbing()) {
        // In a fight the distance soon stops shrinking, so it is the guard's falling health that
        // keeps the clock from running out.
        if (!MakingWay(target->name, target->distance, targetHealth)) return GiveUp(target->name);
        Engage(*target);
        return;
    }
    // Nothing on the way lets go of LB, so one still held from earlier frames would stay down
    // while it travels.
    hands_.Release("LB");
    const engine::Vec3* item = nullptr;
    for (const engine::Vec3& i : sight_.items())
        if (!GivenUpOn(PlaceName("item", i)) && (!item || Across(i, at) < Across(*item, at))) item = &i;
    const bool guardNear = target && target->distance < 9;
    // Something dropped has to wait while the chosen guard is within 9 metres.
    if (item && !guardNear) {
        if (!MakingWay(PlaceName("item", *item), Across(*item, at), 0)) return GiveUp(PlaceName("item", *item));
        status_ = "fetching an item";
        Travel(*item, true);
        return;
    }
    if (target) {
        if (!MakingWay(target->name, target->distance, targetHealth)) return GiveUp(target->name);
        status_ = "going for " + target->name;
        Travel(target->position, target->distance > 14);
        return;
    }
    const engine::Vec3* point = nullptr;
    for (const engine::Vec3& p : sight_.checkPoints())
        if (!GivenUpOn(PlaceName("check point", p)) && (!point || Across(p, at) < Across(*point, at))) point = &p;
    if (point) {
        if (!MakingWay(PlaceName("check point", *point), Across(*point, at), 0))
            return GiveUp(PlaceName("check point", *point));
        status_ = "to a check point";
        Travel(*point, true);
        return;
    }
    Explore();
}

void Autoplay::Explore() {
    kit::ThirdPersonController* me = sight_.fighter();
    if (!lookoutsMade_) {
        lookoutsMade_ = true;
        // Points lie at the centres of 15 metre squares: an area from 0 to 40 gives 7.5, 22.5 and
        // 37.5. Each is moved to the nearest place on the navigation, and squares without one are
        // left out.
        if (auto area = sight_.mapArea()) {
            constexpr float kStep = 15;
            for (float x = area->minX + kStep / 2; x < area->maxX; x += kStep)
                for (float z = area->minZ + kStep / 2; z < area->maxZ; z += kStep)
                    if (auto p = engine::navigation().nearestPoint({x, 0, z}, 6)) lookouts_.push_back(*p);
        }
    }
    const engine::Vec3 at = me->position();
    // Coming within 10 metres counts as having looked there, even in passing on the way to
    // something else.
    lookouts_.erase(std::remove_if(lookouts_.begin(), lookouts_.end(),
                                   [&](const engine::Vec3& p) { return Across(p, at) < 10; }),
                    lookouts_.end());
    // Each pass either travels and returns or removes a lookout, so the loop ends.
    while (!lookouts_.empty()) {
        auto next = std::min_element(lookouts_.begin(), lookouts_.end(), [&](const engine::Vec3& a, const engine::Vec3& b) {
            return Across(a, at) < Across(b, at);
        });
        if (Across(route_.goal(), *next) > 0.5f || route_.empty()) {
            route_.Plan(at, *next, sight_.ladders());
            replanAt_ = now_ + 1.5;
            if (!route_.reaches()) {
                lookouts_.erase(next);
                continue;
            }
        }
        if (!MakingWay(PlaceName("lookout", *next), Across(*next, at), 0)) {
            // Looking round goes on from the next one; this one is not tried again.
            const engine::Vec3 gone = *next;
            // The place is copied first because erasing invalidates `next`. GiveUp then clears the
            // route, so the next pass plans one to another lookout.
            lookouts_.erase(next);
            GiveUp(PlaceName("lookout", gone));
            continue;
        }
        status_ = "looking round";
        Travel(*next, true);
        return;
    }
    status_ = "nobody left to find";
    hands_.LetGo();
}

void Autoplay::Engage(const SeenGuard& target) {
    kit::ThirdPersonController* me = sight_.fighter();
    engine::GameObject& self = me->gameObject();
    auto* lock = self.getComponent<kit::LockOn>();
    auto* items = self.getComponent<kit::ItemManager>();
    kit::AIController* ai = target.ai();
    status_ = "fighting " + target.name;
    KeepSprint(false);
    route_.Clear();
    // The count of throws belongs to one guard and starts again with another.
    if (throwingAt_.lock() != target.who.lock()) {
        throwingAt_ = target.who;
        throwsAtTarget_ = 0;
    }

    kit::Character* locked = lock ? lock->currentTarget() : nullptr;
    if (locked != ai) {
        FaceCameraTowards(target.position);
        // Half a second between tries gives a tap time to change the lock before it is judged
        // again.
        if (now_ - lockTried_ > 0.5 && target.distance < 14) {
            hands_.Tap(locked ? "R" : "LockOn");
            lockTried_ = now_;
        }
    }
    const engine::Vec3 to = Flat(target.position - me->position());
    const float d = to.length();
    // Standing on the very same spot gives a zero direction instead of a division by zero.
    const engine::Vec3 toward = d > 1e-4f ? to / d : engine::Vec3{};
    const bool drawn = items && items->drawnIndex() >= 0;
    const bool busy = items && items->inputLocked();

    if (!drawn) {
        // Blades first while it comes on, then the sword.
        hands_.Release("LB");
        // Needs the lock on this very guard, room between them, and stamina above 20. Play engages
        // only within kEngageRange, so the far bound of 14 is not what ends the throwing.
        const bool canThrow = locked == ai && d > 4.5f && d < 14 && throwsAtTarget_ < kThrowsPerGuard &&
                              now_ - lastThrow_ > 1.4 && !busy && me->currentStamina > 20;
        if (canThrow) {
            hands_.Tap("TR");
            lastThrow_ = now_;
            ++throwsAtTarget_;
        }
        // The 0.9 seconds let the last throw finish, and the 1.2 keep Weapon from being tapped
        // again before the draw shows in drawnIndex.
        if ((d < 6.5f || throwsAtTarget_ >= kThrowsPerGuard) && !busy && now_ - weaponTried_ > 1.2 &&
            now_ - lastThrow_ > 0.9) {
            hands_.Tap("Weapon");
            weaponTried_ = now_;
        }
        // It stands still just after a throw and when the guard is within 3 metres; otherwise it
        // walks in at about half stick.
        if (now_ - lastThrow_ < 0.7 || d < 3) hands_.Stick({0, 0});
        else SteerWorld(toward * 0.55f);
        return;
    }

    if (d > kSwingReach) {
        SteerWorld(toward);
        Stuck();
        return;
    }
    hands_.Stick({0, 0});
    // A blow on its way: no swing that would still be cutting as it lands,
    // unless the target reels (a riposte).
    if (defence_.plan().holdOff && !target.staggered) return;
    // Taps come at most every 0.22 game seconds, and none below 10 stamina, so a tired fighter
    // waits in reach until it recovers.
    if (now_ >= nextSwing_ && me->currentStamina >= 10) {
        hands_.Tap("RB");
        nextSwing_ = now_ + 0.22;
    }
}

}  // namespace app

#pragma once
// The bot that plays: `bladekeep --autoplay`, or the driver's `autoplay on`,
// gives it the fighter. It plays through a player's inputs alone (BotHands)
// on what a player could know (BotSight):
//
// - the screens: it skips the cut scene, reads the objective and starts, and
//   at the result it closes the rate-us question, then goes on (next after a
//   win, restart after a loss); it resumes a paused game;
// - the level: it goes for the nearest guard it knows of (on the minimap or in
//   sight), over the ground or up and down the ladders (BotRoute), locks on,
//   throws shurikens while its sword is sheathed and the guard comes on, then
//   draws and fights: parries (or dodges) the blows it sees coming, strikes a
//   guard a parry left reeling, swings when in reach and no blow is coming; it picks up what guards drop when no guard is near,
//   and with nobody in view it looks round the castle, check points first;
// - a duel: the same fight against the opponent once the count-down is over;
// - what it cannot get to it gives up: a guard, an item or a check point it
//   has come no nearer to (and, a guard, not hurt) for kGiveUpSeconds is left
//   alone for a while and it looks for another; a ladder it stepped onto by
//   mistake it climbs down from;
// - a level or duel it has not won within its time limit (the countdown's
//   length, which Medium and Hard enforce themselves; counted in game time
//   from when the controls first show) it abandons on Easy, telling why, and
//   stops playing, so a run never goes on for ever.
// It keeps its hands still while the app is in the background or an ad
// covers the screen: a player could not reach the game then.
//
// It acts between frames, on the frame's game time; its one randomness is its
// defence's reflexes (BotDefence), seeded with the run's seed, so a run with
// the same seed plays the same way. BotNarrator tells
// what happens and keeps what each level came to.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/bot/BotDefence.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotNarrator.h"
#include "app/bot/BotRoute.h"
#include "app/bot/BotSight.h"

namespace app {

class Autoplay {
public:
    // The front-end whose input the bot's hands feed (the app's); a new one is a
    // new run of the game, where nothing is held and every scene is new.
    void SetFrontEnd(engine::FrontEnd& front);
    // The run's seed (its reflexes' draws start from it).
    void Seed(uint64_t seed) { defence_.Seed(seed); }
    // How quick its hands are in a fight.
    BotDefence::Reflexes& reflexes() { return defence_.reflexes; }
    void SetOn(bool on);
    bool on() const { return on_; }
    // Where it tells what happens (null: it keeps quiet).
    void SetNarration(std::ostream* out) { narrator_.SetOutput(out); }
    // Before each frame the app runs.
    void BeforeFrame();

    const std::vector<BotOutcome>& outcomes() const { return narrator_.outcomes(); }
    // What it is doing now, in a few words ("fighting Guard2", "climbing").
    const std::string& status() const { return status_; }

private:
    bool HandleScreens();
    void Play();
    void Engage(const SeenGuard& target);
    void Travel(const engine::Vec3& goal, bool hurry);
    void Explore();
    const SeenGuard* ChooseTarget();
    bool Reachable(const SeenGuard& g);
    float WayTo(const SeenGuard& g);  // metres walked and climbed; infinite when it falls short
    void SteerWorld(const engine::Vec3& direction);
    void FaceCameraTowards(const engine::Vec3& point);
    void KeepSprint(bool sprint);
    bool Stuck();
    void NewScene();
    // Giving up what it cannot get to (names: a guard's, or "item x z").
    bool GivenUpOn(const std::string& what) const;
    bool MakingWay(const std::string& what, float distance, float health);
    void GiveUp(const std::string& what);
    bool OutOfTime();

    bool on_ = false;
    BotHands hands_;
    BotSight sight_;
    BotRoute route_;
    BotNarrator narrator_;
    BotDefence defence_;
    std::string status_ = "off";
    // The scene it plays, by address and build index: a new scene may be made
    // where the last one was.
    const void* scene_ = nullptr;
    int sceneIndex_ = -1;

    // Screens (real seconds, as a player reads).
    double screenSeen_ = -1;
    const void* screenFor_ = nullptr;
    // The fight (game seconds).
    double now_ = 0, dt_ = 0;
    engine::Ref<engine::Component> target_;
    engine::Ref<engine::Component> turnedFrom_;  // the guard it last left for a nearer one
    engine::Ref<engine::Component> throwingAt_;
    int throwsAtTarget_ = 0;
    double lastThrow_ = -10, nextSwing_ = 0, lockTried_ = -10, weaponTried_ = -10;
    double replanAt_ = 0;
    std::vector<std::string> unreachable_;
    struct GivenUp {
        std::string what;
        double until;  // game seconds
    };
    std::vector<GivenUp> givenUp_;
    std::string watching_;
    double watchSince_ = 0;
    float watchBest_ = 0, watchHealth_ = 0;
    double playStarted_ = -1;  // game seconds; -1 until the fight can start
    // Getting unstuck.
    engine::Vec3 stuckFrom_{};
    double stuckCheck_ = 0, unstickUntil_ = 0;
    engine::Vec3 unstickWay_{};
    int unsticks_ = 0;
    // Looking round.
    std::vector<engine::Vec3> lookouts_;
    bool lookoutsMade_ = false;
};

}  // namespace app

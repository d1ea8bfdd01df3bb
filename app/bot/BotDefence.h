#pragma once
// The bot's answer to the blows it sees coming, as a player who has learnt
// the guards' rhythm answers them. A guard's cue (its blade's glint and the
// ring) says a blow is coming; the moment its sword starts to swing says when
// it lands: the swing's blade can hurt kWeakOpenSeconds (the cleave
// kStrongOpenSeconds) into it at the guard's pace, and meets the fighter a
// few frames later.
//
// - It parries: the block pressed a few frames before the blow lands, and
//   held until that swing is over, so a blow later than it thought is still
//   blocked.
// - It dodges instead, away from the guard, when the blow is a cleave (its
//   wind-up is the big one) or was announced as going through a block, when
//   it comes from a side the fighter does not face (a block meets only blows
//   from in front), when a second guard near it has a blow on its way too,
//   or when it has no sword in hand to block with; a dodge costs stamina, a
//   parry nothing.
// - While a blow comes it starts no swing of its own (one would still be
//   cutting when the blow lands); a guard left reeling by a parry is the
//   moment to strike (a riposte deals double).
//
// - It answers as a quick player does, not as a machine: it cannot answer a
//   blow sooner than `reflexes.reactionSeconds` after it first saw it coming
//   (its cue), each press comes up to `reflexes.spreadFrames` either side of
//   the frame it aims at, and one blow in 1/`reflexes.missChance` it does not
//   answer at all. A parry pressed too early is held as a plain block (the
//   blow is blocked, not parried); too late, the blow lands. The draws are its
//   own random source's, seeded with the run (`Seed`), so the same seed plays
//   the same fight.
//
// It plays through the hands only, on what the sight tells it.
#include <cstdint>
#include <vector>

#include "engine/services/Random.h"

#include "app/bot/BotHands.h"
#include "app/bot/BotSight.h"

namespace kit {
class ThirdPersonController;
}

namespace app {

class BotDefence {
public:
    static constexpr float kWeakOpenSeconds = 0.085f;    // into a weak swing, at a pace of 1
    static constexpr float kStrongOpenSeconds = 0.3f;    // into the cleave
    static constexpr float kReach = 2.8f;                // metres: a guard nearer than this can hurt
    static constexpr float kDodgeStamina = 15;

    // How quick its hands are (a decent player's, at these values).
    struct Reflexes {
        double reactionSeconds = 0.2;  // from first seeing a blow coming to a press for it
        double spreadFrames = 5;       // a press lands within this many frames of its aim, either way
        float missChance = 0.08f;      // a blow it does not answer
        // A player who knows only the held block: it raises it as it sees a
        // blow coming (too early for a parry) and never dodges.
        bool blockOnly = false;
    };
    Reflexes reflexes;

    void Seed(uint64_t seed) { random_.reseed(seed); }

    struct Plan {
        bool defending = false;  // its hands are on the block or the dodge: it stands
        bool holdOff = false;    // a blow is coming: no swing of its own now
    };

    void Forget();
    // Before a frame of the fight (`now`: game seconds of the last frame).
    // `canBlock`: a sword is in hand (the block needs one).
    Plan Act(const std::vector<SeenGuard>& guards, const kit::ThirdPersonController& me, bool canBlock,
             BotHands& hands, double now);
    const Plan& plan() const { return plan_; }  // the last Act's
    int parries() const { return parries_; }
    int dodges() const { return dodges_; }

private:
    struct Blow {
        engine::Ref<engine::Component> who;
        int swing = 0;           // which of its swings (its count of swings begun)
        double releasedAt = -1;  // when its swing began (after its cue); -1 while it holds the wind-up
        double lands = 0;        // when it should meet the fighter
        bool strong = false, unblockable = false;
        bool answered = false;
        bool coming = false;     // its blade cannot hurt yet: the blow is still to come
        double seenAt = 0;       // when it first saw this blow coming
        double offBy = 0;        // seconds its press for this blow comes after its aim (negative: before)
        bool missed = false;     // it will not answer this one
        engine::Vec3 from;       // where the guard stands
        float distance = 0;      // from the fighter
    };
    // Keeps what it knows of `g`'s blow up to date (it may add or remove blows).
    void Track(const SeenGuard& g, double now);
    Blow Fresh(const SeenGuard& g, int swing, double now);
    // The block-only player's answer (`plan` as the sight has it so far).
    Plan HoldBlock(Plan plan, bool canBlock, BotHands& hands, double now);

    std::vector<Blow> blows_;
    double holdUntil_ = -1;
    Plan plan_;
    int parries_ = 0, dodges_ = 0;
    engine::Random random_;
};

}  // namespace app

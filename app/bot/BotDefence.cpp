#include "app/bot/BotDefence.h"

#include <algorithm>

#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"

namespace app {

namespace {
constexpr double kFrame = 1.0 / 60;
// Aimed at this long before the blow should land: the middle of the parry's
// window (it takes a blow that meets the block 1 to 9 frames after it came
// up), so a press off by the reflexes' spread either way still parries.
constexpr double kParryLead = 5 * kFrame;
// The dodge's first 15 frames take every blow; aimed at their middle.
constexpr double kDodgeLead = 8 * kFrame;
// The blade meets the fighter this long after it can hurt, at arm's length.
constexpr double kMeet = 3 * kFrame;
// Two blows nearer together than this are not parried one after the other.
constexpr double kTogether = 0.35;
constexpr double kHoldAfter = 0.45;  // the block held after the blow should have landed, at most
// A blow from further round than this is not met by the block (it meets
// blows from within 80 degrees of where the fighter faces).
constexpr float kFacingDegrees = 60;

engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0;
    return v;
}

// The stick that goes `way` (across) from the camera's heading.
engine::Vec2 StickFor(const kit::ThirdPersonController& me, engine::Vec3 way) {
    engine::Vec3 forward = Flat(me.CameraForward());
    way = Flat(way);
    if (forward.lengthSquared() < 1e-6f || way.lengthSquared() < 1e-6f) return {};
    forward = forward.normalized();
    way = way.normalized();
    const engine::Vec3 right = engine::cross({0, 1, 0}, forward);
    return {engine::dot(way, right), engine::dot(way, forward)};
}
}  // namespace

void BotDefence::Forget() {
    blows_.clear();
    holdUntil_ = -1;
}

BotDefence::Blow BotDefence::Fresh(const SeenGuard& g, int swing, double now) {
    Blow b;
    b.who = g.who;
    b.swing = swing;
    b.seenAt = now;
    b.offBy = random_.rangeFloat(-1, 1) * reflexes.spreadFrames * kFrame;
    b.missed = random_.rangeFloat(0, 1) < reflexes.missChance;
    return b;
}

void BotDefence::Track(const SeenGuard& g, double now) {
    auto who = g.who.lock();
    Blow* blow = nullptr;
    for (Blow& b : blows_)
        if (b.who.lock() == who) blow = &b;
    if (!g.windingUp) {
        // Its swing is past the part where the blade cannot hurt yet (kept,
        // answered or not, until the swing is over), or over.
        if (blow) blow->coming = false;
        if (blow && !g.attacking) std::erase_if(blows_, [&](const Blow& b) { return b.who.lock() == who; });
        return;
    }
    kit::AIController* ai = g.ai();
    const int swing = ai ? ai->swingsStarted() : 0;
    if (blow && blow->swing != swing) *blow = Fresh(g, swing, now);  // its next blow, announced afresh
    if (!blow) {
        blows_.push_back(Fresh(g, swing, now));
        blow = &blows_.back();
    }
    if (blow->releasedAt < 0 && !g.cue) {
        const float pace = ai && ai->attackSpeed > 0 ? ai->attackSpeed : 1.0f;
        blow->releasedAt = now;
        blow->strong = g.strong;
        blow->unblockable = g.unblockable;
        blow->lands = now + (g.strong ? kStrongOpenSeconds : kWeakOpenSeconds) / pace + kMeet;
    }
    blow->from = g.position;
    blow->distance = g.distance;
    blow->coming = true;
}

BotDefence::Plan BotDefence::HoldBlock(Plan plan, bool canBlock, BotHands& hands, double now) {
    const bool seen = std::any_of(blows_.begin(), blows_.end(), [&](const Blow& b) {
        return b.coming && !b.missed && b.distance <= kReach && now >= b.seenAt + reflexes.reactionSeconds;
    });
    // Up from the cue, and kept up a while after the blow's blade could hurt.
    if (seen && canBlock) holdUntil_ = now + kHoldAfter;
    if (holdUntil_ >= 0 && now < holdUntil_) {
        hands.Hold("LB");
        hands.Stick({0, 0});
        plan.defending = true;
    } else if (holdUntil_ >= 0) {
        hands.Release("LB");
        holdUntil_ = -1;
    }
    return plan;
}

BotDefence::Plan BotDefence::Act(const std::vector<SeenGuard>& guards, const kit::ThirdPersonController& me,
                                 bool canBlock, BotHands& hands, double now) {
    Plan plan;
    // Blows of guards it no longer sees are forgotten.
    std::erase_if(blows_, [&](const Blow& b) {
        auto who = b.who.lock();
        return !who ||
               std::none_of(guards.begin(), guards.end(), [&](const SeenGuard& g) { return g.who.lock() == who; });
    });
    for (const SeenGuard& g : guards) {
        Track(g, now);
        if (g.distance <= kReach && g.attacking && !g.staggered) plan.holdOff = true;
    }
    if (reflexes.blockOnly) return plan_ = HoldBlock(plan, canBlock, hands, now);
    std::vector<Blow*> coming;
    int announced = 0;  // blows on their way from near guards, let go or still held up
    for (Blow& b : blows_) {
        if (!b.coming || b.answered || b.missed || b.distance > kReach) continue;
        ++announced;
        if (b.releasedAt >= 0) coming.push_back(&b);
    }
    std::sort(coming.begin(), coming.end(), [](const Blow* a, const Blow* b) { return a->lands < b->lands; });
    if (!coming.empty() && (canBlock || me.currentStamina >= kDodgeStamina)) {
        Blow& next = *coming.front();
        // Another blow close behind this one, or another guard winding up: out of both ways.
        const bool crowded = announced > 1 || (coming.size() > 1 && coming[1]->lands - next.lands < kTogether);
        const bool facing = me.FacesPoint(next.from, kFacingDegrees);
        const bool dodge =
            (next.strong || next.unblockable || crowded || !facing || !canBlock) && me.currentStamina >= kDodgeStamina;
        const double lead = dodge ? kDodgeLead : kParryLead;
        // The tap reaches the game in the coming frame, a frame after `now`.
        const double pressAt = std::max(next.lands - lead + next.offBy, next.seenAt + reflexes.reactionSeconds);
        if (now + kFrame >= pressAt - 1e-6) {
            next.answered = true;
            if (dodge) {
                for (Blow* b : coming)
                    if (b->lands - next.lands < kTogether) b->answered = true;
                hands.Release("LB");
                hands.Stick(StickFor(me, me.position() - next.from));
                hands.Tap("Dodge");
                ++dodges_;
            } else if (canBlock) {
                hands.Release("LB");  // the block must rise to parry: up again in a frame
                holdUntil_ = next.lands + kHoldAfter;
                ++parries_;
            }
        }
        // It stands its ground for the blow, stick let go (a dodge's way is set above).
        if (!next.answered) hands.Stick({0, 0});
        plan.defending = true;
    }
    // The block, up from a frame after its parry press until that blow is done.
    if (holdUntil_ >= 0) {
        const bool blowsLeft = std::any_of(blows_.begin(), blows_.end(), [](const Blow& b) { return b.answered; });
        if (now >= holdUntil_ || !blowsLeft) {
            hands.Release("LB");
            holdUntil_ = -1;
        } else {
            hands.Hold("LB");
            hands.Stick({0, 0});
            plan.defending = true;
        }
    }
    plan_ = plan;
    return plan;
}

}  // namespace app

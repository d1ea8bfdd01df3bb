#include "app/bot/BotRoute.h"

#include <cmath>
#include <limits>

#include "engine/nav/Navigation.h"
#include "kit/character/ThirdPersonController.h"

namespace app {

namespace {

constexpr float kCornerReached = 0.45f;  // metres across
constexpr float kGoalNear = 1.3f;        // a path ending this near its goal reaches it
constexpr float kLevelNear = 1.2f;       // metres up or down that still count as the goal's level

engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0;
    return v;
}

float Across(const engine::Vec3& a, const engine::Vec3& b) { return Flat(a - b).length(); }

bool Near(const engine::Vec3& end, const engine::Vec3& goal) {
    return Across(end, goal) < kGoalNear && std::abs(end.y - goal.y) < kLevelNear + 0.8f;
}

}  // namespace

std::optional<std::vector<engine::Vec3>> BotRoute::Walkable(const engine::Vec3& from, const engine::Vec3& to,
                                                            float* length) {
    auto path = engine::navigation().findPath(from, to);
    if (!path || path->corners.empty()) return std::nullopt;
    if (length) *length = path->length();
    if (!path->complete || !Near(path->corners.back(), to)) return std::nullopt;
    return path->corners;
}

bool BotRoute::Plan(const engine::Vec3& from, const engine::Vec3& to, const std::vector<SeenLadder>& ladders) {
    legs_.clear();
    goal_ = to;
    reaches_ = false;
    length_ = 0;
    float direct = 0;
    if (auto corners = Walkable(from, to, &direct)) {
        legs_.push_back({Leg::Kind::Walk, *corners, {}, false});
        length_ = direct;
        reaches_ = true;
        return true;
    }
    // Up or down one ladder, whichever makes the shorter way.
    float best = std::numeric_limits<float>::max();
    for (const SeenLadder& l : ladders) {
        for (bool up : {true, false}) {
            const engine::Vec3& on = up ? l.foot : l.top;
            const engine::Vec3& off = up ? l.top : l.foot;
            float a = 0, b = 0;
            auto first = Walkable(from, on, &a);
            if (!first) continue;
            auto second = Walkable(off, to, &b);
            if (!second) continue;
            const float cost = a + b + std::abs(l.topY - l.foot.y) * 2;
            if (cost >= best) continue;
            best = cost;
            legs_.clear();
            legs_.push_back({Leg::Kind::Walk, *first, {}, false});
            legs_.push_back({up ? Leg::Kind::LadderUp : Leg::Kind::LadderDown, {}, l, false});
            legs_.push_back({Leg::Kind::Walk, *second, {}, false});
        }
    }
    if (!legs_.empty()) {
        length_ = best;
        reaches_ = true;
        return true;
    }
    // As near as the ground goes.
    if (auto path = engine::navigation().findPath(from, to); path && !path->corners.empty()) {
        legs_.push_back({Leg::Kind::Walk, path->corners, {}, false});
        length_ = path->length();
        return true;
    }
    return false;
}

bool BotRoute::climbing() const { return !legs_.empty() && legs_.front().kind != Leg::Kind::Walk; }

BotRoute::Move BotRoute::Follow(const kit::ThirdPersonController& me) {
    while (!legs_.empty()) {
        Leg& leg = legs_.front();
        Move m = leg.kind == Leg::Kind::Walk ? FollowWalk(leg, me) : FollowLadder(leg, me);
        if (!m.done) return m;
        legs_.erase(legs_.begin());
    }
    return {{}, 0, true};
}

BotRoute::Move BotRoute::FollowWalk(Leg& leg, const kit::ThirdPersonController& me) {
    const engine::Vec3 at = me.position();
    while (!leg.corners.empty() && Across(leg.corners.front(), at) < kCornerReached &&
           std::abs(leg.corners.front().y - at.y) < kLevelNear + 0.6f)
        leg.corners.erase(leg.corners.begin());
    if (leg.corners.empty()) return {{}, 0, true};
    engine::Vec3 to = Flat(leg.corners.front() - at);
    const float d = to.length();
    // Slows for the last corner so it stops on it rather than past it.
    const float speed = leg.corners.size() == 1 ? std::min(1.0f, 0.35f + d / 2) : 1.0f;
    return {d > 1e-4f ? to / d * speed : engine::Vec3{}, 0, false};
}

BotRoute::Move BotRoute::FollowLadder(Leg& leg, const kit::ThirdPersonController& me) {
    const SeenLadder& l = leg.ladder;
    const bool up = leg.kind == Leg::Kind::LadderUp;
    if (me.isClimbing()) {
        leg.onIt = true;
        return {{}, up ? 1.0f : -1.0f, false};
    }
    const engine::Vec3 at = me.position();
    if (leg.onIt) {
        // Off the ladder: at the top, or on the ground below.
        const bool there = up ? at.y > l.topY - 0.5f : at.y < l.topY - 1.0f;
        if (there) return {{}, 0, true};
        leg.onIt = false;  // fell or let go: try again
    }
    // Onto it: into its face from the foot, or out over the walkway's edge from the top.
    const engine::Vec3& mount = up ? l.foot : l.top;
    if (Across(mount, at) > 0.9f) {
        engine::Vec3 to = Flat(mount - at);
        return {to.normalized() * 0.6f, 0, false};
    }
    return {up ? l.outward * -0.7f : l.outward * 0.7f, 0, false};
}

}  // namespace app

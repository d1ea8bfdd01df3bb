#pragma once
// The bot's way about the castle: a route to a point over the walkable ground
// (the navigation mesh, the way a player who knows the castle would walk) and,
// where the ground does not join, up or down one of the ladders it can see.
// Following it gives the stick its direction each frame and climbs the
// ladders: into the ladder's face at its foot and up, or over the walkway's
// edge at its top and down.
//
// A goal that cannot be reached leaves the route to the nearest point it can
// reach, marked as falling short, so the bot can choose another goal.
#include <optional>
#include <vector>

#include "app/bot/BotSight.h"
#include "engine/core/Math.h"

namespace kit {
class ThirdPersonController;
}

namespace app {

class BotRoute {
public:
    // Plans from `from` to `to`; false when nothing of the way could be found.
    bool Plan(const engine::Vec3& from, const engine::Vec3& to, const std::vector<SeenLadder>& ladders);
    void Clear() { legs_.clear(); }
    bool empty() const { return legs_.empty(); }
    bool reaches() const { return reaches_; }
    const engine::Vec3& goal() const { return goal_; }
    float length() const { return length_; }
    bool climbing() const;  // on a ladder leg now

    // What to do now to go on.
    struct Move {
        engine::Vec3 direction;  // across, length 0..1; zero when there or on a ladder
        float climb = 0;         // on a ladder: +1 up, -1 down (the stick's forward)
        bool done = false;       // the route is walked
    };
    Move Follow(const kit::ThirdPersonController& me);

private:
    struct Leg {
        enum class Kind { Walk, LadderUp, LadderDown } kind = Kind::Walk;
        std::vector<engine::Vec3> corners;  // Walk
        SeenLadder ladder;                  // the ladder legs
        bool onIt = false;                  // got onto the ladder
    };
    static std::optional<std::vector<engine::Vec3>> Walkable(const engine::Vec3& from, const engine::Vec3& to,
                                                             float* length);
    Move FollowWalk(Leg& leg, const kit::ThirdPersonController& me);
    Move FollowLadder(Leg& leg, const kit::ThirdPersonController& me);

    std::vector<Leg> legs_;
    engine::Vec3 goal_{};
    float length_ = 0;
    bool reaches_ = false;
};

}  // namespace app

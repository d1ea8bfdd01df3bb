#pragma once
// What the bot knows, and only what a player could know: its own fighter (its
// health, stamina, what it holds), the guards on the minimap and those in its
// line of sight (where they stand; whether one is raising its sword, which a
// player sees), the items and check points on the minimap, the level's
// ladders (they are there to be seen), and what is on screen (the dialogs,
// the controls). In a duel the minimap is hidden, so the opponent is known
// by sight alone.
//
// Look() refreshes it before each frame. The minimap and sight lines are read
// five times a second of game time (a player glances; the map's walk over the
// scene is not free); the fighter and the guards it knows of are read every
// frame.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRef.h"

class HUD;

namespace engine {
struct GroundArea;
}

namespace kit {
class AIController;
class ThirdPersonController;
}  // namespace kit

namespace app {

struct SeenGuard {
    engine::Ref<engine::Component> who;  // its kit::AIController
    std::string name;
    engine::Vec3 position;
    float distance = 0;      // from the fighter, metres
    bool inSight = false;    // no wall between now
    bool windingUp = false;  // from its cue (the glint and the sound) until its blade can hurt
    bool cue = false;        // holding the wind-up it announced: the swing has not begun
    bool strong = false;     // the long cleave (a bigger wind-up)
    bool unblockable = false;  // announced as going through a held block (the whole guard flashed)
    bool staggered = false;  // reeling: it can neither swing nor block
    bool attacking = false;
    kit::AIController* ai() const;
};

struct SeenLadder {
    engine::Vec3 foot;     // where a climber steps onto it, on the ground in front of it
    engine::Vec3 top;      // where one stands on the walkway behind its top
    engine::Vec3 outward;  // from the wall towards the climber, across
    float topY = 0;
};

class BotSight {
public:
    void Look();
    // Forgets a scene left behind.
    void Forget();

    kit::ThirdPersonController* fighter() const;
    HUD* hud() const { return hud_.get(); }
    bool inDuel() const;
    // The controls are on screen: a player can fight now.
    bool canFight() const;
    const std::vector<SeenGuard>& guards() const { return guards_; }
    const std::vector<engine::Vec3>& items() const { return items_; }
    const std::vector<engine::Vec3>& checkPoints() const { return checkPoints_; }
    const std::vector<SeenLadder>& ladders() const { return ladders_; }
    // The ground the minimap maps (none without a minimap on screen).
    std::optional<engine::GroundArea> mapArea() const;

private:
    void FindScenePieces();
    void Glance(const kit::ThirdPersonController& me);
    bool LineOfSight(const kit::ThirdPersonController& me, const engine::Vec3& chest) const;

    const void* scene_ = nullptr;  // with its build index: a new scene may be made where the last one was
    int sceneIndex_ = -1;
    engine::Ref<engine::Component> fighter_;
    engine::SceneRef<HUD> hud_;
    engine::ObjectRef moveStick_;
    engine::Ref<engine::Component> minimap_;
    double nextGlance_ = 0;
    std::vector<SeenGuard> guards_;
    std::vector<engine::Vec3> items_, checkPoints_;
    std::vector<SeenLadder> ladders_;
};

}  // namespace app

#pragma once
// A story level or a duel of the ladder played to its end: entered through the
// menus from the main menu, fought by the bot (Autoplay), tried again after
// each loss as a player would (the bot's restart after a fall; the pause
// dialog's restart after the bot gave up a level at its time limit), until it
// is won or it has had kMostTries. It ends back on the main menu.
//
// Each try is watched as it goes (TryWatch): play starts when the fighter's
// controls come up in play after the objective was read (a duel: after its
// count-down), and the try is measured the moment the level's one result is
// decided, the fighter still standing when it wins: the game seconds since
// play started, the health left, the kills, the blows that got through to the
// fighter and those it blocked. A try the bot gives up is measured then.
#include <string>
#include <vector>

#include "engine/core/SceneRef.h"

class HUD;

namespace app::campaign {

class CampaignHands;

struct TryRecord {
    std::string result;  // "won", "lost" or "abandoned" (not won within the level's time)
    double seconds = 0;  // game seconds of play
    float health = 0;    // the fighter's health left, 0..1
    int kills = 0, required = 0;
    int hitsTaken = 0, blocked = 0;
    int parried = 0, dodged = 0, ripostes = 0;
};

// Measures the try in play; fed after every frame.
class TryWatch {
public:
    void Frame();
    bool decided() const { return decided_; }
    // The try as it was decided; before that, as it stands now.
    TryRecord Measure() const;
    bool playing() const { return started_ >= 0; }
    double playSeconds() const;

private:
    TryRecord Now() const;

    const void* scene_ = nullptr;
    int sceneIndex_ = -1;
    engine::SceneRef<HUD> hud_;
    double started_ = -1;
    bool decided_ = false;
    TryRecord atDecision_;
};

// The story level `level` (0-based) / the duel at ladder position `position`
// (1..10). The watch must be fed every frame (CampaignHands' watcher).
std::vector<TryRecord> PlayLevel(CampaignHands& hands, TryWatch& watch, int level);
std::vector<TryRecord> PlayDuel(CampaignHands& hands, TryWatch& watch, int position);

}  // namespace app::campaign

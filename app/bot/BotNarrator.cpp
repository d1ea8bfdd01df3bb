/*
 * Tells a level's or duel's course by comparing the game's state with what was already told. Watch
 * drives it: it announces the start once, then new kills and items, then the result when its
 * dialog shows. Finish and Abandon both add an outcome and set the flag that ends the counting, so
 * a level given up is not also told as complete or failed. Forget readies all this for the next
 * scene but keeps the outcomes.
 */
#include "app/bot/BotNarrator.h"

#include <charconv>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayController.h"
#include "game/level/HUD.h"
#include "game/level/LevelSession.h"
#include "game/level/TimeController.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/combat/FightLog.h"

namespace app {

namespace {

using G = GameContants;

const char* ModeName(G::GamePlayMode mode) {
    switch (mode) {
        case G::GamePlayMode::Easy: return "Easy";
        case G::GamePlayMode::Medium: return "Medium";
        case G::GamePlayMode::Hard: return "Hard";
    }
    return "?";
}

// Reads the digits a text starts with and stops at the first other character: "500 x" gives 500. A
// missing text, or one that starts with something else, gives 0.
int Number(const engine::SceneRef<engine::Text>& text) {
    const engine::Text* t = text.get();
    int value = 0;
    if (t) std::from_chars(t->text.data(), t->text.data() + t->text.size(), value);
    return value;
}

bool Shown(engine::GameObject* dialog) { return dialog && dialog->activeInHierarchy(); }

int TimeLeft(HUD& hud) {
    engine::GameObject* timer = hud.timer.get();
    auto* clock = timer ? timer->getComponent<TimeController>() : nullptr;
    // Easy gives 0 whatever the clock says, so callers must check the mode before taking 0 as time
    // run out.
    return clock && session().currentGPMOde != G::GamePlayMode::Easy ? clock->timeRemaining : 0;
}

}  // namespace

std::string BotOutcome::line() const {
    // Story levels count from 0, so level 0 is told as "level 1"; a duel's position is told as it
    // is.
    std::string what = duel ? "duel at position " + std::to_string(level) : "level " + std::to_string(level + 1);
    if (result != "complete") return what + " " + result;
    std::string s = what + " complete";
    if (timeLeft > 0) s += " with " + std::to_string(timeLeft) + " s left";
    return s + ": paid " + std::to_string(paid) + " coins";
}

void BotNarrator::Say(const std::string& line) {
    if (out_) *out_ << "bot: " << line << std::endl;
}

void BotNarrator::Forget() {
    started_ = finished_ = false;
    kills_ = items_ = 0;
    goals_.reset();
    nextSearch_ = 0;
}

GamePlayController* BotNarrator::Objectives() {
    // The cast needs no check because goals_ is set only where the dynamic_cast below succeeded.
    if (auto g = goals_.lock(); g && g->isLive()) return static_cast<GamePlayController*>(g.get());
    // The level's content comes a frame after the scene; a duel has none.
    const double now = engine::time().unscaledTime();
    if (session().isDungeonModeActivated || now < nextSearch_) return nullptr;
    // Walking all live components is costly to repeat, so a search that finds nothing holds off
    // the next for a quarter second: one at 10.0 lets the next run from 10.25.
    nextSearch_ = now + 0.25;
    for (auto& c : engine::current().liveComponents())
        if (auto* g = dynamic_cast<GamePlayController*>(c.get())) {
            goals_ = c;
            return g;
        }
    return nullptr;
}

void BotNarrator::Start(HUD& hud) {
    started_ = true;
    if (session().isDungeonModeActivated) {
        Say("duel on " + std::string(ModeName(session().currentGPMOde)) + ": opponent " + std::to_string(session().currentOpponentOrder) +
            " at position " + std::to_string(session().currentOpponentPlayer));
        return;
    }
    const engine::Text* objective = hud.objectiveTxt.get();
    Say("level " + std::to_string(session().currentLevel + 1) + " on " + ModeName(session().currentGPMOde) + ": " +
        (objective ? objective->text : std::string()));
}

void BotNarrator::Finish(HUD& hud) {
    finished_ = true;
    BotOutcome o;
    o.duel = session().isDungeonModeActivated;
    o.level = o.duel ? session().currentOpponentPlayer : session().currentLevel;
    o.result = hud.levelResult() == HUD::LevelResult::Complete ? "complete" : "failed";
    o.kills = kills_;
    o.items = items_;
    // Without objectives, as in a duel, the needed kills and items stay 0.
    if (GamePlayController* goals = Objectives()) {
        if (const LevelSession* level = goals->mLevelSession.get()) o.required = level->RequiredKills();
        o.itemsNeeded = static_cast<int>(goals->items.size());
    }
    o.timeLeft = TimeLeft(hud);
    if (o.result == "complete") {
        o.paid = Number(hud.totalTxt);
        Say(o.line() + " (level bonus " + std::to_string(Number(hud.levelBonusTxt)) + ", time bonus " +
            std::to_string(Number(hud.timeBonusTxt)) + "); " + std::to_string(session().coinsInHand) + " in hand");
    } else {
        Say(o.line() + (o.timeLeft <= 0 && session().currentGPMOde != G::GamePlayMode::Easy ? ": the time ran out"
                                                                                       : ": the fighter fell"));
    }
    o.fight = kit::FightLog::Current().Summary();
    Say("fight: " + o.fight);
    outcomes_.push_back(o);
}

void BotNarrator::Abandon(HUD& hud, int limitSeconds, const std::string& doing) {
    finished_ = true;
    BotOutcome o;
    o.duel = session().isDungeonModeActivated;
    o.level = o.duel ? session().currentOpponentPlayer : session().currentLevel;
    o.result = "abandoned";
    o.kills = kills_;
    o.items = items_;
    std::string counts;
    if (GamePlayController* goals = Objectives()) {
        if (const LevelSession* level = goals->mLevelSession.get()) o.required = level->RequiredKills();
        o.itemsNeeded = static_cast<int>(goals->items.size());
        // Stays empty when there are no objectives, so the brackets then hold just what the bot
        // was doing.
        counts = std::to_string(o.kills) + " of " + std::to_string(o.required) + " kills";
        if (o.itemsNeeded > 0) counts += ", " + std::to_string(o.items) + " of " + std::to_string(o.itemsNeeded) + " items";
        counts += "; ";
    }
    o.timeLeft = TimeLeft(hud);
    Say(o.line() + ": not won within its " + std::to_string(limitSeconds) + " s (" + counts + doing + ")");
    outcomes_.push_back(o);
}

void BotNarrator::Watch(HUD* hud) {
    if (!hud) return;
    if (!started_) {
        const bool objectiveUp = Shown(hud->DialogObject(Dialogs::Objective));
        // A duel also counts as begun once the first of the user controls is active, with no
        // objective dialog needed.
        const bool duelUnderWay = session().isDungeonModeActivated && hud->userControls.size() &&
                                  hud->userControls.front().get() && hud->userControls.front()->activeInHierarchy();
        if (objectiveUp || duelUnderWay) Start(*hud);
    }
    GamePlayController* goals = Objectives();
    const LevelSession* level = goals ? goals->mLevelSession.get() : nullptr;
    if (level && !finished_) {
        while (kills_ < level->enemyDiedCounter) Say("kill " + std::to_string(++kills_) + "/" + std::to_string(level->RequiredKills()));
        // One line for each step, as for the kills above: going from 1 to 3 within a frame tells 2
        // and then 3. The count rises inside the line itself, which is what ends the loop.
        while (items_ < level->CollectedItems())
            Say("item " + std::to_string(++items_) + "/" + std::to_string(goals->items.size()) + " picked up");
    }
    // The result alone is not enough: Finish reads the coins from the HUD's texts, so it waits
    // until one of the two result dialogs is up.
    if (!finished_ && hud->levelResult() != HUD::LevelResult::None) {
        const bool shown = Shown(hud->DialogObject(Dialogs::Complete)) || Shown(hud->DialogObject(Dialogs::Failed));
        if (shown) Finish(*hud);
    }
}

}  // namespace app

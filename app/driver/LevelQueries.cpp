// The driver's view of the story level being played:
//   print level.kills     guards killed so far: "3"
//   print level.required  kills the level asks for: "4"
//   print level.items     items picked up of the level's items: "0/1" ("0/0" without items)
//   print level.time      the countdown's seconds left (the timer's timeRemaining): "299"
//   print level.dialog    the dialog on screen: objective, paused, failed, complete,
//                         rateus (over the complete dialog) or none
//   print level.result    what the level came to: none, complete or failed
// Each needs the gameplay scene; kills and items also need the level's content.
#include "app/driver/LevelQueries.h"

#include <functional>
#include <string>

#include "app/driver/Driver.h"
#include "engine/runtime/Engine.h"
#include "game/level/GamePlayController.h"
#include "game/level/HUD.h"
#include "game/level/LevelSession.h"
#include "game/level/TimeController.h"

namespace app {

namespace {

HUD* FindHUD() {
    for (engine::GameObject* o : engine::scenes().findWithTag("PlayerUI"))
        if (!o->isDestroyed())
            if (auto* hud = o->getComponent<HUD>()) return hud;
    return nullptr;
}

GamePlayController* FindObjectives() {
    for (auto& c : engine::current().liveComponents())
        if (auto* objectives = dynamic_cast<GamePlayController*>(c.get())) return objectives;
    return nullptr;
}

std::optional<std::string> WithHUD(std::string& error, const std::function<std::string(HUD&)>& read) {
    HUD* hud = FindHUD();
    if (!hud) {
        error = "no HUD: the gameplay scene is not running";
        return std::nullopt;
    }
    return read(*hud);
}

// The counts are the level session's; they are read while a story level's
// content (its objectives) is there.
std::optional<std::string> WithObjectives(std::string& error,
                                          const std::function<std::string(GamePlayController&, LevelSession&)>& read) {
    GamePlayController* objectives = FindObjectives();
    if (!objectives) {
        error = "no level content: no story level is being played";
        return std::nullopt;
    }
    LevelSession* level = objectives->mLevelSession.get();
    if (!level) {
        error = "no level session: the level's objectives count nowhere";
        return std::nullopt;
    }
    return read(*objectives, *level);
}

std::string DialogOnScreen(HUD& hud) {
    // The rate-us question stands over the complete dialog, so it is asked first.
    static constexpr std::pair<Dialogs, const char*> kTopFirst[] = {
        {Dialogs::RateUs, "rateus"}, {Dialogs::Complete, "complete"}, {Dialogs::Failed, "failed"},
        {Dialogs::Paused, "paused"}, {Dialogs::Objective, "objective"}};
    for (auto& [id, name] : kTopFirst)
        if (engine::GameObject* dialog = hud.DialogObject(id); dialog && dialog->activeInHierarchy()) return name;
    return "none";
}

}  // namespace

void RegisterLevelQueries() {
    AddDriverQuery("level.kills", NoArgument("level.kills", [](std::string& e) {
                       return WithObjectives(e, [](GamePlayController&, LevelSession& l) { return std::to_string(l.enemyDiedCounter); });
                   }));
    AddDriverQuery("level.required", NoArgument("level.required", [](std::string& e) {
                       return WithObjectives(e, [](GamePlayController&, LevelSession& l) { return std::to_string(l.RequiredKills()); });
                   }));
    AddDriverQuery("level.items", NoArgument("level.items", [](std::string& e) {
                       return WithObjectives(e, [](GamePlayController& g, LevelSession& l) {
                           return std::to_string(l.CollectedItems()) + "/" + std::to_string(g.items.size());
                       });
                   }));
    AddDriverQuery("level.time", NoArgument("level.time", [](std::string& e) -> std::optional<std::string> {
                       HUD* hud = FindHUD();
                       engine::GameObject* timer = hud ? hud->timer.get() : nullptr;
                       auto* clock = timer ? timer->getComponent<TimeController>() : nullptr;
                       if (!clock) {
                           e = "no level timer: the gameplay scene is not running";
                           return std::nullopt;
                       }
                       return std::to_string(clock->timeRemaining);
                   }));
    AddDriverQuery("level.dialog", NoArgument("level.dialog", [](std::string& e) { return WithHUD(e, DialogOnScreen); }));
    AddDriverQuery("level.result", NoArgument("level.result", [](std::string& e) {
                       return WithHUD(e, [](HUD& hud) -> std::string {
                           switch (hud.levelResult()) {
                               case HUD::LevelResult::Complete: return "complete";
                               case HUD::LevelResult::Failed: return "failed";
                               case HUD::LevelResult::None: break;
                           }
                           return "none";
                       });
                   }));
}

}  // namespace app

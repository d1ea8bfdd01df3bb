#include "app/campaign/FightTries.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/campaign/CampaignHands.h"
#include "app/campaign/CampaignOptions.h"
#include "app/campaign/MenuWays.h"
#include "engine/core/GameObject.h"
#include "game/level/HUD.h"
#include "game/state/PlaySession.h"
#include "kit/character/Character.h"
#include "kit/combat/FightLog.h"

namespace app::campaign {

namespace {

using G = GameContants;

constexpr int kGameplayScene = static_cast<int>(G::SceneNames::GamePlay);
// Beyond a try's time limit: the scene's load, the cut scene, the dialogs'
// slow-motion lead-ins, ads between them, a duel's count-downs.
constexpr double kTrySlackSeconds = 240;
constexpr double kSceneSeconds = 60;  // a duel's comes after the dungeon menu's 20 s
constexpr double kDialogSeconds = 40;  // a pause's lead-in, and an interstitial before it

bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }

HUD* FindHud() {
    engine::GameObject* o = engine::scenes().findPath("HUD");
    return o ? o->getComponent<HUD>() : nullptr;
}

std::string ResultWord(const std::string& botResult) {
    if (botResult == "complete") return "won";
    if (botResult == "failed") return "lost";
    return botResult;
}

void WaitForPlayScene(CampaignHands& hands) {
    engine::SceneManager& scenes = hands.game().engine().scenes();
    hands.Until([&] { return !scenes.loading() && scenes.activeIndex() == kGameplayScene && FindHud(); }, kSceneSeconds,
                "level or duel scene");
}

// The bot has given a try up at its time limit and stopped playing: the pause
// dialog's restart (home, after the last try). Should the level end under the
// pause's slow motion, its own dialog's button does the same. True when it was
// won after all.
bool LeaveGivenUpTry(CampaignHands& hands, bool again) {
    HUD* hud = FindHud();
    if (!hud) throw CampaignStuck("no HUD to pause");
    const LevelSession* level = hud->levelSession.get();
    if (Shown(engine::scenes().findPath("HUD/PauseBtn")) && level && !level->hasResult()) hands.Press("HUD/PauseBtn");
    engine::GameObject* dialog = nullptr;
    hands.Until(
        [&] {
            for (Dialogs d : {Dialogs::Paused, Dialogs::Failed, Dialogs::Complete})
                if (Shown(hud->DialogObject(d))) dialog = hud->DialogObject(d);
            return dialog != nullptr;
        },
        kDialogSeconds, "pause dialog");
    if (dialog == hud->DialogObject(Dialogs::Complete)) {
        if (Shown(hud->DialogObject(Dialogs::RateUs))) hands.Press("HUD/RateUsDialog/CloseBtn");
        hands.Press(dialog->path() + "/NextBtn");
        return true;
    }
    hands.Press(dialog->path() + (again ? "/RestartBtn" : "/HomeBtn"));
    return false;
}

// Tries until a win or kMostTries, from the scene just entered.
std::vector<TryRecord> Tries(CampaignHands& hands, TryWatch& watch, int timeLimit) {
    Autoplay& bot = hands.game().autoplay();
    std::vector<TryRecord> tries;
    size_t told = bot.outcomes().size();
    bot.SetOn(true);
    while (true) {
        hands.Until([&] { return bot.outcomes().size() > told; }, timeLimit + kTrySlackSeconds, "result of the try");
        told = bot.outcomes().size();
        TryRecord t = watch.Measure();
        t.result = ResultWord(bot.outcomes().back().result);
        tries.push_back(t);
        const bool last = static_cast<int>(tries.size()) >= kMostTries;
        if (t.result == "won") break;  // the bot goes on to the menu
        if (t.result == "lost") {
            if (!last) continue;  // the bot restarts it
            bot.SetOn(false);     // before it presses restart
            hands.Press("HUD/FailedDialog/HomeBtn");
            break;
        }
        // Given up: the bot has stopped.
        if (LeaveGivenUpTry(hands, !last)) {
            tries.back().result = "won";
            break;
        }
        if (last) break;
        WaitForPlayScene(hands);
        bot.SetOn(true);
    }
    WaitForMenu(hands);
    bot.SetOn(false);
    return tries;
}

}  // namespace

double TryWatch::playSeconds() const { return started_ < 0 ? 0 : engine::time().time() - started_; }

TryRecord TryWatch::Now() const {
    TryRecord t;
    HUD* hud = hud_.get();
    if (!hud) return t;
    t.seconds = playSeconds();
    engine::GameObject* me = hud->mPlayer.get();
    if (auto* fighter = me ? me->getComponent<kit::Character>() : nullptr) {
        t.health = fighter->healthFraction();
        t.hitsTaken = fighter->hitsTaken();
        t.blocked = fighter->blockedHits();
    }
    // The fight's log is the scene's: one try's, as a restart is a new scene.
    using Kind = kit::FightEvent::Kind;
    const kit::FightLog& fight = kit::FightLog::Current();
    t.parried = fight.Count(Kind::Parried, kit::Faction::Guard);
    t.dodged = fight.Count(Kind::Dodged, kit::Faction::Guard);
    t.ripostes = fight.Count(Kind::Riposte, kit::Faction::Fighter);
    if (const LevelSession* level = hud->levelSession.get()) {
        if (session().isDungeonModeActivated) {
            t.kills = level->result() == LevelSession::LevelResult::Complete ? 1 : 0;
            t.required = 1;
        } else {
            t.kills = level->enemyDiedCounter;
            t.required = level->RequiredKills();
        }
    }
    return t;
}

TryRecord TryWatch::Measure() const { return decided_ ? atDecision_ : Now(); }

void TryWatch::Frame() {
    engine::SceneManager& scenes = engine::scenes();
    if (scenes.active() != scene_ || scenes.activeIndex() != sceneIndex_) {
        scene_ = scenes.active();
        sceneIndex_ = scenes.activeIndex();
        hud_ = engine::SceneRef<HUD>();
        started_ = -1;
        decided_ = false;
    }
    if (sceneIndex_ != kGameplayScene) return;
    if (!hud_.get())
        if (HUD* hud = FindHud()) hud_ = *hud;
    HUD* hud = hud_.get();
    if (!hud) return;
    // A level's play starts when its objective has been read; a duel's when its count-down is over.
    if (Shown(hud->DialogObject(Dialogs::Objective))) started_ = -1;
    if (started_ < 0 && Shown(scenes.findPath("HUD/MoveStick")) &&
        session().currentGameState == static_cast<int>(G::GameStates::GamePlay))
        started_ = engine::time().time();
    if (!decided_ && hud->levelResult() != HUD::LevelResult::None) {
        atDecision_ = Now();
        decided_ = true;
    }
}

std::vector<TryRecord> PlayLevel(CampaignHands& hands, TryWatch& watch, int level) {
    ToMainMenu(hands);
    OpenPanel(hands, "MainMenu/PlayButton", "ModeMenu");
    OpenPanel(hands, "ModeMenu/StoryButton", "LevelMenu");
    hands.Press(MenuPath("LevelMenu/Levels/Level" + std::to_string(level + 1)));
    WaitForPlayScene(hands);
    return Tries(hands, watch, G::TimeForLevel(level));
}

std::vector<TryRecord> PlayDuel(CampaignHands& hands, TryWatch& watch, int position) {
    ToMainMenu(hands);
    OpenPanel(hands, "MainMenu/PlayButton", "ModeMenu");
    OpenPanel(hands, "ModeMenu/DungeonButton", "DungeonMenu");
    // The card picks the foe; the panel's count-down then starts the duel.
    hands.Press(MenuPath("DungeonMenu/Opponents/Opponent" + std::to_string(position)));
    WaitForPlayScene(hands);
    return Tries(hands, watch, G::TimeForLevel(std::min(position, G::Total_Levels - 1)));
}

}  // namespace app::campaign

// A player who does anything inside the levels and duels: taps, holds and
// releases of every fight input, the stick, the camera, bursts on the weapon
// button, the pause and resume buttons, the app's background and return, the
// window's focus, the back key, every button the screen offers (restart, home,
// next, rate, close...), and the fight's outcomes as they could fall (a guard
// down, every guard down, the fighter down). It goes into every story level
// and into duels through the dungeon menu, where it picks cards, asks for the
// unlock ad and waits out the countdown.
//
// Each run has a profile of its own (levels open, a difficulty, a fresh or a
// fully upgraded fighter) and ads of its own length and latency.
//
// After every action the game must hold together: values in range, coins
// never below zero and paid only by a level's one result, exactly as its
// dialog shows and once per load, a result that never changes, no app-open ad
// over a level, no game time in the background, and every unlock ad watched to
// the end unlocking an opponent. After every
// level a player's presses alone lead back to the main menu, and after every
// run the game starts again on its profile with what was saved.
//
// Fixed seeds, so a failure repeats. The suite runs a short round;
// scripts/monkey.sh runs a long one (MONKEY_RUNS runs from MONKEY_SEED, on the
// release build). MONKEY_TRACE=1 lists every action, to replay a failure.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "adnet/AdSimulation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Button.h"
#include "game/dungeon/OpponentLadder.h"
#include "game/state/GameContants.h"
#include "game/state/PlaySession.h"
#include "kit/ai/AIController.h"
#include "kit/character/ThirdPersonController.h"

namespace {

using G = GameContants;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class LevelMonkey : public testsupport::LevelFixture {
protected:
    struct Figures {
        long actions = 0, loads = 0, duels = 0, complete = 0, failed = 0, backgrounds = 0, unlockAds = 0;
    };

    // One run: a profile of its own, a few levels or duels one after the
    // other, then a new start of the app on that profile.
    void PlayRun(unsigned seed, int run, int loadsPerRun, int actionsPerLoad) {
        rng_.seed(seed);
        options.profile = std::filesystem::path(options.profile).replace_filename("run" + std::to_string(run) + ".db").string();
        options.seed = seed;
        // Ads of every length a network might serve, answering quickly or not.
        options.adsPlan = "duration=" + std::to_string(3 + Pick(8)) + ";latency=" + Number(Between(0.1f, 1.5f));
        const int firstLevel = run % G::Total_Levels;
        Preset({{"UNLOCK_LEVEL", std::max(firstLevel, Pick(G::Total_Levels))}, {"GAME_DIFFICULTY_LEVEL", Pick(3)}});
        if (Pick(2)) Preset(BestFighterProfile());
        StartGame();
        if (HasFailure()) return;
        // A monkey makes the game warn often (a resume before play has begun); the log keeps it.
        Engine().log().setEchoToStderr(false);
        lastCoins_ = session().coinsInHand;
        hudSeen_.reset();
        pendingUnlock_.reset();
        for (int load = 0; load < loadsPerRun && !HasFailure(); ++load) {
            // Every run starts in a story level; every other load after is a duel.
            const bool duel = load > 0 && (run + load) % 2 == 1;
            if (!Enter(duel, load == 0 ? firstLevel : Pick(session().UnlockedLevel + 1))) return;
            ++figures_.loads;
            if (duel) ++figures_.duels;
            for (int a = 0; a < actionsPerLoad && !HasFailure(); ++a) {
                if (Engine().scenes().activeIndex() != 2) break;  // left through home, next or restart
                Act();
            }
            if (!HasFailure()) BackToMenu();
        }
        if (HasFailure()) return;
        // The profile opens with what was saved.
        const int coins = session().coinsInHand, unlocked = session().UnlockedLevel;
        Restart();
        EXPECT_EQ(session().coinsInHand, coins) << "coins after a new start";
        EXPECT_EQ(session().UnlockedLevel, unlocked) << "unlocked level after a new start";
    }

    Figures figures_;

private:
    int Pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    float Between(float a, float b) { return a + (b - a) * static_cast<float>(rng_() % 10001) / 10000.0f; }
    std::string Number(float v) { return app::FormatFloat(v); }

    void Trace(const std::string& did) {
        if (std::getenv("MONKEY_TRACE"))
            std::fprintf(stderr, "  %ld scene %d %s\n", figures_.actions, Engine().scenes().activeIndex(), did.c_str());
    }
    // Runs driver lines as a player's; a line the game refuses (a press that
    // is not possible just now, or under an ad) is no fault.
    void Do(const std::string& lines) {
        size_t at = 0;
        while (at <= lines.size()) {
            const size_t end = lines.find('\n', at);
            TryRun(lines.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
    }

    std::vector<engine::Button*> PressableButtons() {
        std::vector<engine::Button*> out;
        for (auto& c : Engine().liveComponents())
            if (auto* b = dynamic_cast<engine::Button*>(c.get()); b && b->gameObject().activeInHierarchy() && b->canPress())
                out.push_back(b);
        return out;
    }
    engine::Button* PressableNamed(const std::string& name) {
        for (engine::Button* b : PressableButtons())
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    bool PressNamed(const std::string& name) {
        engine::Button* b = PressableNamed(name);
        if (!b) return false;
        Trace("press " + b->gameObject().path());
        Do("press " + b->gameObject().path());
        return true;
    }

    // ---- Getting in ----

    // A full-screen ad over the menu: watched to its end, or closed.
    void WaitOutAd() {
        for (int i = 0; i < 80 && adnet::RunningSimulation() && Sim().shownAd(); ++i) {
            Do(Pick(30) == 0 ? "key Escape" : "wait 0.25");
            Check("an ad over the menu");
        }
    }

    bool Enter(bool duel, int level) {
        for (int attempt = 0; attempt < 4 && Engine().scenes().activeIndex() != 2; ++attempt) {
            WaitOutAd();
            if (duel) {
                Do("call HeaderMenuController.ChangeMenuTitle 2\nwait 0.5\npress Canvas/MenuRoot/ModeMenu/DungeonButton\nwait 0.4");
                showingSince_.reset();
                // The dungeon menu: cards, the unlock ad, the countdown (at most its 20 s and an ad or two).
                for (int step = 0; step < 200 && Engine().scenes().activeIndex() == 1 && !HasFailure(); ++step)
                    ActInDungeonMenu();
            } else {
                Do("call HeaderMenuController.ChangeMenuTitle 3\nwait 0.5\npress Canvas/MenuRoot/LevelMenu/Levels/Level" +
                   std::to_string(level + 1));
            }
            for (int i = 0; i < 120 && Engine().scenes().activeIndex() != 2; ++i) {
                Frames(1);
                Check("entering");
            }
        }
        EXPECT_EQ(Engine().scenes().activeIndex(), 2) << (duel ? "no duel started" : "no level started");
        return Engine().scenes().activeIndex() == 2;
    }

    // The dungeon menu: cards picked now and then, the back key, and at a
    // moment of its own choosing in each showing's countdown the unlock ad.
    void ActInDungeonMenu() {
        const double now = Engine().time().unscaledTime();
        if (!showingSince_) {
            showingSince_ = now;
            unlockAfter_ = Between(0, 21);
        }
        std::string did;
        engine::Button* unlock = now - *showingSince_ >= unlockAfter_ ? PressableNamed("VideoUnlock") : nullptr;
        if (Sim().shownAd()) {
            // Watched, as a player who wants the reward does; now and then closed.
            did = Pick(30) == 0 ? "key Escape" : "wait 0.25";
            Do(did);
        } else if (unlock) {
            did = "press " + unlock->gameObject().path();
            const int fighter = SelectedDungeonFighter();
            pendingUnlock_ = PendingUnlock{fighter, OpenPositions(fighter), Sim().log().size(), std::nullopt};
            Do(did);
            unlockAfter_ = 1e9;  // once a showing
            ++figures_.unlockAds;
        } else {
            switch (Pick(12)) {
                case 0:
                case 1:
                case 2: {
                    const int p = 1 + Pick(10);
                    did = "press Opponent" + std::to_string(p);
                    Do("press Canvas/MenuRoot/DungeonMenu/Opponents/Opponent" + std::to_string(p));
                    break;
                }
                case 3:
                    // The back key: off to the mode menu, and in again (a new showing).
                    did = "key Escape, back in";
                    Do("key Escape\nwait 0.5\npress Canvas/MenuRoot/ModeMenu/DungeonButton\nwait 0.4");
                    showingSince_.reset();
                    break;
                default:
                    did = "wait";
                    Do("wait " + Number(Between(0.3f, 2.5f)));
                    break;
            }
        }
        ++figures_.actions;
        Trace(did);
        Check(did);
    }

    // ---- Playing ----

    // What a player does in a level or a duel, each with how often it comes
    // (out of the weights' sum). A screen in the way (a dialog, the cut scene)
    // is mostly dealt with as a player would: one of its buttons.
    void Act() {
        struct Choice {
            int weight;
            std::string (LevelMonkey::*act)();
        };
        static const Choice kChoices[] = {
            {18, &LevelMonkey::TapInput},        {6, &LevelMonkey::HoldInput},     {6, &LevelMonkey::ReleaseInput},
            {9, &LevelMonkey::MoveStick},        {3, &LevelMonkey::Look},          {10, &LevelMonkey::SomeFrames},
            {4, &LevelMonkey::AWhile},           {8, &LevelMonkey::PressAnything}, {3, &LevelMonkey::PressPause},
            {3, &LevelMonkey::PressResume},      {3, &LevelMonkey::Background},    {3, &LevelMonkey::FocusAway},
            {2, &LevelMonkey::BackKey},          {10, &LevelMonkey::WeaponTaps},    {5, &LevelMonkey::GuardFalls},
            {2, &LevelMonkey::EveryGuardFalls},  {1, &LevelMonkey::FighterFalls},
        };
        const bool screenUp = Query("level.dialog") != "none" || PressableNamed("SkipBtn");
        std::string did;
        if (screenUp && Pick(3) < 2) {
            // Most players go back to the fight from a pause.
            did = Pick(2) == 0 && PressNamed("ResumeBtn") ? "press ResumeBtn" : PressAnything();
        } else {
            int total = 0;
            for (const Choice& c : kChoices) total += c.weight;
            int roll = Pick(total);
            for (const Choice& c : kChoices) {
                if (roll < c.weight) {
                    did = (this->*c.act)();
                    break;
                }
                roll -= c.weight;
            }
        }
        ++figures_.actions;
        Do("frames 1");
        Trace(did);
        Check(did);
    }

    std::string AnInput() {
        static const char* const kInputs[] = {"RB", "RT", "LB", "TR", "Jump", "Sprint", "Weapon", "LockOn", "R",
                                              "Mouse0", "Mouse1", "Alpha1"};
        return kInputs[Pick(static_cast<int>(sizeof kInputs / sizeof kInputs[0]))];
    }
    std::string TapInput() {
        const std::string did = "tap " + AnInput();
        Do(did);
        return did;
    }
    std::string HoldInput() {
        const std::string input = AnInput();
        held_.insert(input);
        Do("hold " + input);
        return "hold " + input;
    }
    std::string ReleaseInput() {
        if (held_.empty()) return "nothing held";
        auto it = held_.begin();
        std::advance(it, Pick(static_cast<int>(held_.size())));
        const std::string did = "release " + *it;
        held_.erase(it);
        Do(did);
        return did;
    }
    std::string MoveStick() {
        const std::string did = Pick(5) == 0 ? "move 0 0" : "move " + Number(Between(-1, 1)) + " " + Number(Between(-1, 1));
        Do(did);
        return did;
    }
    std::string Look() {
        const std::string did = "look " + Number(Between(-90, 90)) + " " + Number(Between(-20, 20));
        Do(did);
        return did;
    }
    std::string SomeFrames() {
        const std::string did = "frames " + std::to_string(1 + Pick(60));
        Do(did);
        return did;
    }
    std::string AWhile() {
        const std::string did = "wait " + Number(Between(1, 6));
        Do(did);
        return did;
    }
    // Any button the screen offers: a dialog's, the controls', the skip.
    std::string PressAnything() {
        auto buttons = PressableButtons();
        if (buttons.empty()) return "no button to press";
        engine::Button* b = buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))];
        const std::string did = "press " + b->gameObject().path();
        Do(did);
        return did;
    }
    std::string PressPause() { return PressNamed("PauseBtn") ? "press PauseBtn" : "no pause button"; }
    std::string PressResume() { return PressNamed("ResumeBtn") ? "press ResumeBtn" : "no resume button"; }
    // The app goes into the background for a while: nothing of the game moves there.
    std::string Background() {
        ++figures_.backgrounds;
        const float away = Between(0.1f, 8);
        Do("pause");
        const double gameTime = Engine().time().time();
        Do("wait " + Number(away));
        EXPECT_EQ(Engine().time().time(), gameTime) << "game time passed in the background";
        Do("resume");
        held_.clear();
        return "pause, wait " + Number(away) + ", resume";
    }
    std::string FocusAway() {
        Do("focus lost\nframes " + std::to_string(1 + Pick(120)) + "\nfocus back");
        held_.clear();
        return "focus lost, focus back";
    }
    std::string BackKey() {
        Do("key Escape");
        return "key Escape";
    }
    // The weapon button again and again, while swords come out and go back.
    std::string WeaponTaps() {
        const int taps = 2 + Pick(4);
        for (int t = 0; t < taps; ++t) Do("tap Weapon\nwait " + Number(Between(0.05f, 0.8f)));
        return std::to_string(taps) + " weapon taps";
    }
    std::string EveryGuardFalls() {
        for (int k = 0; k < 12; ++k) GuardFalls();
        return "every guard falls";
    }
    std::string FighterFalls() {
        if (auto* me = Fighter()) Fell(*me);
        return "the fighter falls";
    }

    kit::ThirdPersonController* Fighter() {
        HUD* hud = Get<HUD>("HUD");
        engine::GameObject* me = hud ? hud->mPlayer.get() : nullptr;
        return me ? me->getComponent<kit::ThirdPersonController>() : nullptr;
    }
    static void Fell(kit::Character& who) {
        kit::Damage blow;
        blow.damageValue = 1000000;
        blow.ignoreDefense = true;
        who.TakeDamage(blow);
    }
    // A guard falls in a level; in a duel the opponent does.
    std::string GuardFalls() {
        if (!session().isDungeonModeActivated) {
            Do("call GamePlayController.EnemyDied");
            return "a guard falls";
        }
        for (kit::Character* c : engine::scenes().live<kit::Character>())
            if (auto* ai = dynamic_cast<kit::AIController*>(c); ai && !ai->isDead) {
                Fell(*ai);
                return "the opponent falls";
            }
        return "no opponent to fall";
    }

    // ---- A way back ----

    // Only what a player can do: the ad's close, coming back to the game, and
    // the buttons on screen, the way out first.
    void BackToMenu() {
        Do("move 0 0");
        for (const std::string& input : held_) Do("release " + input);
        held_.clear();
        for (int step = 0; step < 320; ++step) {
            if (Engine().scenes().activeIndex() == 1 && !Engine().scenes().loading()) return;
            if (Engine().appPaused()) Do("resume");
            if (Engine().audio().held()) Do("focus back");
            if (adnet::RunningSimulation() && Sim().shownAd()) {
                Do("key Escape");
            } else if (Engine().scenes().activeIndex() == 2) {
                for (const char* way : {"HomeBtn", "NextBtn", "CloseBtn", "PlayBtn", "SkipBtn", "PauseBtn"})
                    if (PressNamed(way)) break;
            }
            Do("wait 0.25");
            Check("on the way back to the menu");
            if (HasFailure()) return;
        }
        ADD_FAILURE() << "no way back to the main menu: scene " << Engine().scenes().activeIndex() << ", dialog "
                      << Query("level.dialog") << ", result " << Query("level.result") << ", "
                      << PressableButtons().size() << " buttons to press";
    }

    // ---- What must hold ----

    adnet::AdSimulation& Sim() { return *adnet::RunningSimulation(); }
    static int OpenPositions(int fighter) {
        const std::string status = engine::store().getString(PrefKey(PlayPrefName::UNLOCK_OPPONENT_STATUS, fighter), "");
        return static_cast<int>(std::count(status.begin(), status.end(), '1'));
    }
    int TotalShown() {
        HUD* hud = Get<HUD>("HUD");
        const engine::Text* t = hud ? hud->totalTxt.get() : nullptr;
        return t ? std::atoi(t->text.c_str()) : -1;
    }

    void Check(const std::string& after) {
        SCOPED_TRACE("after action " + std::to_string(figures_.actions) + ": " + after);
        EXPECT_GE(session().coinsInHand, 0);
        EXPECT_GE(session().spinInHand, 0);
        EXPECT_TRUE(session().UnlockedLevel >= 0 && session().UnlockedLevel < G::Total_Levels) << session().UnlockedLevel;
        EXPECT_TRUE(session().currentLevel >= 0 && session().currentLevel < G::Total_Levels) << session().currentLevel;
        EXPECT_TRUE(session().currentPlayer >= 0 && session().currentPlayer < G::Total_Players) << session().currentPlayer;
        EXPECT_TRUE(session().currentOpponentPlayer >= -1 && session().currentOpponentPlayer <= 10) << session().currentOpponentPlayer;
        const float scale = Engine().time().timeScale();
        EXPECT_TRUE(scale >= 0 && scale <= 1) << scale;

        // One result a load, paid once, as its dialog shows.
        HUD* hud = Engine().scenes().activeIndex() == 2 ? Get<HUD>("HUD") : nullptr;
        // A load is its HUD's lifetime (a new one may take the old one's address).
        if (hud && hudSeen_.lock().get() != hud) {
            hudSeen_ = hud->weak_from_this();
            resultSeen_ = HUD::LevelResult::None;
            paidThisLoad_ = false;
        }
        if (hud) {
            const HUD::LevelResult now = hud->levelResult();
            if (resultSeen_ != HUD::LevelResult::None)
                EXPECT_EQ(static_cast<int>(now), static_cast<int>(resultSeen_)) << "a result changed";
            else if (now == HUD::LevelResult::Complete)
                ++figures_.complete;
            else if (now == HUD::LevelResult::Failed)
                ++figures_.failed;
            resultSeen_ = now;
        }
        const int coins = session().coinsInHand;
        if (coins != lastCoins_) {
            EXPECT_TRUE(hud && resultSeen_ == HUD::LevelResult::Complete && !paidThisLoad_)
                << "coins went from " << lastCoins_ << " to " << coins << " without a level's one payment";
            if (hud) {
                EXPECT_EQ(coins - lastCoins_, TotalShown()) << "paid other than the complete dialog shows";
            }
            paidThisLoad_ = true;
            lastCoins_ = coins;
        }

        // No app-open ad over a level or a duel.
        if (adnet::RunningSimulation()) {
            if (auto shown = Sim().shownAd(); shown && shown->kind == adnet::AdKind::AppOpen) {
                EXPECT_NE(Engine().scenes().activeIndex(), 2) << "an app-open ad covers a level";
            }
        }

        // An unlock ad watched to the end unlocks (a second after it ends, at the latest).
        if (pendingUnlock_) {
            PendingUnlock& p = *pendingUnlock_;
            const auto& log = Sim().log();
            for (; p.seen < log.size() && !p.completedAt; ++p.seen) {
                const adnet::AdLogEntry& e = log[p.seen];
                if (e.kind != adnet::AdKind::Rewarded) continue;
                if (e.event == "completed") p.completedAt = Engine().time().unscaledTime();
                if (e.event == "skipped" || e.event.rfind("show failed", 0) == 0) {
                    pendingUnlock_.reset();
                    return;
                }
            }
            if (p.completedAt && Engine().time().unscaledTime() - *p.completedAt > 1.0) {
                if (p.openBefore < 11) {
                    EXPECT_GT(OpenPositions(p.fighter), p.openBefore) << "a watched unlock ad unlocked nothing";
                }
                pendingUnlock_.reset();
            }
        }
    }

    struct PendingUnlock {
        int fighter;
        int openBefore;
        size_t seen;  // sim log entries looked at
        std::optional<double> completedAt;
    };

    std::mt19937 rng_;
    std::set<std::string> held_;
    std::weak_ptr<engine::Component> hudSeen_;
    HUD::LevelResult resultSeen_ = HUD::LevelResult::None;
    bool paidThisLoad_ = false;
    int lastCoins_ = 0;
    std::optional<PendingUnlock> pendingUnlock_;
    std::optional<double> showingSince_;  // the dungeon menu's showing (unscaled seconds)
    float unlockAfter_ = 0;
};

TEST_F(LevelMonkey, RandomPlayInEveryLevelAndInDuelsKeepsTheGameWhole) {
    // The short round of the suite; scripts/monkey.sh sets a long one.
    const int runs = EnvInt("MONKEY_RUNS", 10);
    const unsigned seed = static_cast<unsigned>(EnvInt("MONKEY_SEED", 1));
    const int loads = EnvInt("MONKEY_LOADS", 3), actions = EnvInt("MONKEY_ACTIONS", 30);
    const auto started = std::chrono::steady_clock::now();
    int played = 0;
    for (int run = 0; run < runs && !HasFailure(); ++run, ++played) {
        SCOPED_TRACE("run " + std::to_string(run) + ", seed " + std::to_string(seed + static_cast<unsigned>(run)));
        if (std::getenv("MONKEY_TRACE")) std::fprintf(stderr, "run %d seed %u\n", run, seed + static_cast<unsigned>(run));
        PlayRun(seed + static_cast<unsigned>(run), run, loads, actions);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("level monkey: %d runs (seeds %u to %u), %ld actions, %ld loads (%ld duels), %ld complete, %ld failed, "
                "%ld trips to the background, %ld unlock ads, %.1f s\n",
                played, seed, seed + static_cast<unsigned>(played) - 1, figures_.actions, figures_.loads,
                figures_.duels, figures_.complete, figures_.failed, figures_.backgrounds, figures_.unlockAds, seconds);
}

}  // namespace

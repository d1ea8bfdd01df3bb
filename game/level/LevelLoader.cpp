/*
 * Places the fighter on the session's level and creates that level's content. Both paths ask
 * LevelToLoad first, so a duel or an invalid level number does nothing. They are otherwise
 * independent: PlaceFighter is called from outside, while the content is created on the first
 * update.
 */
#include "game/level/LevelLoader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/level/GamePlayController.h"
#include "game/level/LevelSession.h"
#include "game/state/PlaySession.h"

namespace {
using G = GameContants;
}  // namespace

// The level is usable only when this returns true; a duel returns before writing it, without a log
// line.
bool LevelLoader::LevelToLoad(int& level) {
    if (session().isDungeonModeActivated) return false;
    level = session().currentLevel;
    if (level >= 0 && level < G::Total_Levels) return true;
    engine::log("LevelLoader: there is no level " + std::to_string(level) + " to load");
    return false;
}

void LevelLoader::onFirstUpdate() {
    int level = 0;
    if (LevelToLoad(level)) CreateLevelContent(level);
}

void LevelLoader::PlaceFighter() {
    int level = 0;
    if (!LevelToLoad(level)) return;
    engine::GameObject* fighter = currentPlayer.get();
    if (!fighter) {
        engine::log("LevelLoader: no fighter was handed over; nobody is put on level " + std::to_string(level) +
                    "'s start point");
        return;
    }
    engine::GameObject* points = playerPositionForEachLevel.get();
    engine::GameObject* start = points ? points->childOrNull(static_cast<size_t>(level)) : nullptr;
    if (!start) {
        engine::log("LevelLoader: level " + std::to_string(level) + " has no start point; the fighter stays");
        return;
    }
    fighter->transform().setLocalPosition(start->transform().localPosition());
    fighter->transform().setLocalEulerAngles(start->transform().localEulerAngles());
}

void LevelLoader::CreateLevelContent(int level) {
    // Indexing is unchecked here, so callers must pass a level that LevelToLoad has accepted.
    const engine::TemplateRef& content = levelsArray[static_cast<size_t>(level)];
    engine::Scene* scene = gameObject().scene();
    if (!content || !scene) {
        engine::log("LevelLoader: level " + std::to_string(level) + " has no content to create");
        return;
    }
    // The callback captures this copy, not the loader. Configuring before instantiate means the
    // new objectives already hold their session when they are created.
    engine::SceneRef<LevelSession> handed = levelSession;
    content->configure<GamePlayController>([handed](GamePlayController& g) { g.mLevelSession = handed; });
    levelContent_ = content->instantiate(*scene, {}, engine::Quat::identity());
}

#include "game/level/LevelLoader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {
using G = GameContants;
}  // namespace

bool LevelLoader::LevelToLoad(int& level) {
    if (G::isDungeonModeActivated) return false;
    level = G::currentLevel;
    if (level >= 0 && level < G::Total_Levels) return true;
    engine::log("LevelLoader: there is no level " + std::to_string(level) + " to load");
    return false;
}

void LevelLoader::onCreate() {
    int level = 0;
    if (LevelToLoad(level)) PlaceFighter(level);
}

void LevelLoader::onFirstUpdate() {
    int level = 0;
    if (LevelToLoad(level)) CreateLevelContent(level);
}

void LevelLoader::PlaceFighter(int level) {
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
    const engine::TemplateRef& content = levelsArray[static_cast<size_t>(level)];
    engine::Scene* scene = gameObject().scene();
    if (!content || !scene) {
        engine::log("LevelLoader: level " + std::to_string(level) + " has no content to create");
        return;
    }
    levelContent_ = content->instantiate(*scene, {}, engine::Quat::identity());
}

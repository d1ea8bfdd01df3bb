#include "game/level/LevelLoader.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
using G = GameContants;
}  // namespace

void LevelLoader::onFirstUpdate() {
    if (G::isDungeonModeActivated) return;
    const int level = G::currentLevel;
    if (level < 0 || level >= G::Total_Levels) {
        engine::log("LevelLoader: there is no level " + std::to_string(level) + " to load");
        return;
    }
    PlaceFighter(level);
    CreateLevelContent(level);
}

void LevelLoader::PlaceFighter(int level) {
    engine::GameObject* fighter = currentPlayer.get();
    if (!fighter) return;
    engine::GameObject* points = playerPositionForEachLevel.get();
    engine::GameObject* start = points ? points->childOrNull(static_cast<size_t>(level)) : nullptr;
    if (!start) {
        engine::log("LevelLoader: level " + std::to_string(level) + " has no start point; the fighter stays");
        return;
    }
    // Position and angles copied as they are, relative to each one's parent.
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

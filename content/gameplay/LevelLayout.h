#pragma once
// A story level's layout as its file says it (assets/levels/levelNN.txt, the
// format in assets/levels/README.md): the fighter's start, the guards, the
// items some of them carry, the check points and the cut scene.
//
// Parsing never throws: each line that cannot be read is an error naming the
// file and line ("assets/levels/level03.txt:12: ...") and is left out; the rest
// of the level stands. Checks across lines (a start, item ids and carriers,
// the cut scene's order) are errors too, named at the line that breaks them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/gameplay/GameplayParts.h"
#include "content/gameplay/GuardSpawn.h"
#include "content/world/CameraPath.h"
#include "engine/core/Math.h"
#include "game/state/GameContants.h"

namespace content {

struct GuardPlacement {
    GuardSpawn::Kind kind = GuardSpawn::Kind::Guard;
    engine::Vec3 position;
    float facing = 0;  // degrees about y: 0 north (+z), 90 east
    std::vector<engine::Vec3> patrol;
    int itemId = -1;
    int line = 0;  // where its file says it
};

// One story text of the cut scene: shown at `time`, its box put away
// `hideDelay` seconds later.
struct CutSceneCue {
    float time = 0;
    float hideDelay = 0;
};

struct LevelLayout {
    std::string file;  // as errors name it
    std::string name;  // the level's template is "Level" + (index + 1) + name
    engine::Vec3 start;
    float startFacing = 0;
    std::vector<GuardPlacement> guards;
    std::vector<LevelItem> items;  // index = item id
    std::vector<engine::Vec3> checkPoints;
    // The cut scene: the camera's shots, the texts in order, and when it ends.
    std::vector<world::CameraShot> shots;
    std::vector<CutSceneCue> texts;
    float cutSceneEnd = 0;
    bool hasCutScene() const { return !shots.empty(); }
};

struct LayoutError {
    std::string file;
    int line = 0;  // 0: the file as a whole
    std::string message;
    std::string text() const;  // "file:line: message"
};

struct LevelParse {
    LevelLayout layout;
    std::vector<LayoutError> errors;
    bool ok() const { return errors.empty(); }
};

LevelParse ParseLevelLayout(std::string_view file, std::string_view text);

// The texts of a cut scene must be more than this apart: a text's box is put
// away twice, at its hide delay and 0.1 s after it.
inline constexpr float kTextGapSeconds = 0.1f;

// The layouts built into the game, by level index (level01.txt is level 0).
// Every error is logged, one line each; a level without a file is empty.
LevelLayouts LoadLevelLayouts();
// The same, with the errors handed back instead of logged (for the tests).
LevelLayouts LoadLevelLayouts(std::vector<LayoutError>& errors);

}  // namespace content

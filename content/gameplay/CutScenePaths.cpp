/*
 * Builds one animator controller in which each level with a cut scene gets a timed clip, entered
 * from the shared waiting state by that level's flag.
 */
#include "content/gameplay/CutScenePaths.h"

#include "engine/anim/ClipBuilder.h"

namespace content {

engine::ControllerRef CutScenePaths(const LevelLayouts& layouts, const std::string& camera) {
    engine::AnimatorController c;
    auto base = c.addLayer("Base");
    const int waiting = base.addEmptyState("Waiting");
    for (size_t i = 0; i < layouts.size(); ++i) {
        const std::string flag = "isLevel" + std::to_string(i);
        // Added before the skip below, so every level index has its flag, even one without a path.
        c.addBool(flag);
        const LevelLayout& layout = layouts[i];
        if (!layout.hasCutScene()) continue;
        engine::ClipBuilder path("Level" + std::to_string(i + 1) + "CutScene", layout.cutSceneEnd);
        world::KeyCameraPath(path, camera, layout.shots);
        for (const CutSceneCue& text : layout.texts)
            path.call(text.time, "CutSceneController", "showNextCutSceneText", text.hideDelay);
        path.call(layout.cutSceneEnd, "CutSceneController", "SkipCutScene");
        const int state = base.addState("Level" + std::to_string(i + 1), path.build());
        // Zero blend time: the camera cuts straight to the path.
        base.transition(waiting, state, 0).whenTrue(flag);
    }
    return c.build();
}

}  // namespace content

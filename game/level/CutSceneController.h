#pragma once
// A story level's opening cut scene. Two seconds after the scene starts, a
// level that has one plays it: the cut-scene music starts, the skip button
// shows, the other controls go, and the bool "isLevel" + the level index is
// set on the animator of this object, which plays the level's camera path.
// That path's events call showNextCutSceneText for each of the level's texts
// (each typed letter by letter into the text box, with the typing sound) and
// end with SkipCutScene, as the skip button does. Closing the cut scene asks
// the HUD for the objective dialog and hides this object, which ends the
// animation and every routine still running here. A level without a cut
// scene goes straight to the objective.
//
// Several routines may run side by side: the start, and one typing and one
// hiding routine per text.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Text.h"
#include "game/state/GameContants.h"

class HUD;

namespace engine {
class Operations;
}

class CutSceneController : public engine::Component {
    BK_COMPONENT(CutSceneController)
public:
    static constexpr int kTextsPerLevel = 4;
    static constexpr float kStartDelaySeconds = 2.0f;
    static constexpr float kTypingStartsAfterSeconds = 1.0f;

    // Set in the scene.
    engine::SceneRef<HUD> mHUD;
    std::array<engine::ObjectRef, GameContants::Total_Levels> cutScenes;  // set: the level has one
    std::vector<engine::ObjectRef> otherControls;  // hidden while a cut scene plays
    engine::ObjectRef cutSceneDialog;  // the text box: its own animator and rectangle
    engine::ObjectRef skipBtn;
    engine::SceneRef<engine::Text> cutSceneTxt;

    int currentTextID = 0;  // the level's next text
    engine::WaitSeconds letterDelay{0.05f};
    bool isCutSceneSkiped = false;  // spelled as the scene's events know it

    // Row = level index, column = text number; empty texts type nothing.
    static const std::array<std::array<std::string, kTextsPerLevel>, GameContants::Total_Levels> cutSceneTexts;

    void showNextCutSceneText(float hideDelay);
    void SkipCutScene();

    void onShown() override;
    void onFirstUpdate() override;
    void onHidden() override;

    // True while the running engine shows a cut-scene controller, from the
    // scene's start to the close: the level is not in play yet, and its guards
    // keep their posts.
    static bool Holding();

    static void RegisterOperations(engine::Operations& ops);

private:
    engine::Routine StartCutScene();
    void ShowCutSceneDialog(float hideDelay);
    engine::Routine HideCutSceneDialog(float delay);
    void HideAndShowOtherControls(bool isHiding);
    engine::Routine StartTextAnimation(std::string str);
    bool LevelHasCutScene() const;
    engine::Listing<CutSceneController> listing_;
};

#include "content/gameplay/GameplayScene.h"

#include "content/ui/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/menu/Loading.h"

namespace content {

namespace {
// Until the levels are built, the gameplay scene is a gate the player can turn
// back from: the back key or the button returns to the main menu.
class ReturnToMenu : public engine::Component {
    BK_COMPONENT(ReturnToMenu)
public:
    void onUpdate() override {
        if (engine::input().getKeyDown("Escape")) Leave();
    }
    static void Leave() { ChangeSceneThroughLoading(GameContants::SceneNames::MainMenu); }
};
}  // namespace

void BuildGameplayScene(engine::Scene& scene) {
    engine::GameObject& canvas = MakeCanvas(scene, "Canvas");
    canvas.addComponent<ReturnToMenu>();
    MakePanelBackground(canvas, "Background");
    MakeLabel(canvas, "Title", "The castle gate", {0.5f, 0.6f}, {0, 0}, {900, 80}, 44, theme::Gold);
    MakeLabel(canvas, "Message", "The story levels open in a coming update.", {0.5f, 0.5f}, {0, 0}, {900, 60}, 28);
    engine::GameObject& back = MakeButton(canvas, "BackBtn", "Back to the menu", {0.5f, 0.35f}, {0, 0}, {360, 80});
    back.getComponent<engine::Button>()->onClickCode.push_back(&ReturnToMenu::Leave);
}

}  // namespace content

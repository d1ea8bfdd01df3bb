#include "content/mainmenu/MenuRootWiring.h"

#include "engine/core/GameObject.h"
#include "game/state/GameContants.h"
#include "game/state/ProfileLoad.h"

namespace content {

namespace {
// Until the navigator exists, the menu root only runs the one-time profile load.
class MenuRootProfileLoader : public engine::Component {
    BK_COMPONENT(MenuRootProfileLoader)
public:
    void onCreate() override {
        RunOneTimeProfileLoad({});
        GameContants::currentLevel = GameContants::UnlockedLevel;
    }
};
}  // namespace

void WireMenuRoot(engine::GameObject& menuRoot) { menuRoot.addComponent<MenuRootProfileLoader>(); }

}  // namespace content

#pragma once
// The game fixture with a few words for the main menu: which panels show, open a
// panel, press back, the navigator itself.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/menu/HeaderMenuController.h"
#include "support/GameFixture.h"

namespace testsupport {

class MenuFixture : public GameFixture {
protected:
    static constexpr const char* kRoot = "Canvas/MenuRoot";
    // Long enough for the old panel to close; shorter than any typed title.
    static constexpr const char* kSettle = "wait 0.4";

    static std::string At(const std::string& path) { return std::string(kRoot).append("/").append(path); }

    // The names of the menu panels (not the header) that are active.
    std::vector<std::string> VisiblePanels() {
        std::vector<std::string> names;
        engine::GameObject* root = Find(kRoot);
        if (!root) return names;
        for (int i = 1; i < HeaderMenuController::kMenuStates; ++i)
            if (engine::GameObject* p = root->childOrNull(static_cast<size_t>(i)); p && p->activeSelf())
                names.push_back(p->name());
        return names;
    }
    void Open(int state) {
        Run("call HeaderMenuController.ChangeMenuTitle " + std::to_string(state));
        Run(kSettle);
    }
    void Back() {
        Run("key Escape");
        Run(kSettle);
    }
    HeaderMenuController& Nav() { return *Get<HeaderMenuController>(kRoot); }
};

}  // namespace testsupport

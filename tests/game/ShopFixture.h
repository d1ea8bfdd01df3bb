#pragma once
// The menu fixture with a few words for the shops: paths inside a shop panel,
// which models show, the lock icon, whether a line mentioning something was logged.
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"

namespace testsupport {

class ShopFixture : public MenuFixture {
protected:
    static constexpr const char* kToast = "Canvas/MenuRoot/Toast";

    // The child indexes of a shop's model holder that are shown.
    std::vector<int> ShownModels(const std::string& panel) {
        std::vector<int> shown;
        engine::GameObject* holder = Find(At(panel + "/Models"));
        if (!holder) return shown;
        for (size_t i = 0; i < holder->childCount(); ++i)
            if (holder->child(i).activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    bool LockShown(const std::string& panel) {
        auto* img = Get<engine::Image>(At(panel + "/LockIcon"));
        EXPECT_NE(img, nullptr) << panel << " has no lock icon";
        return img && img->enabled();
    }
    void ExpectActive(const std::string& panelPath, bool active) {
        Run("expect active " + At(panelPath) + (active ? " true" : " false"));
    }
    bool LoggedContaining(const std::string& part) {
        for (const std::string& line : Engine().log().recent())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace testsupport

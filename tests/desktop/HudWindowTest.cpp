// The touch HUD as the window draws it, in the first level through the real
// menus: each control's icon is drawn inside its own rectangle, no control
// overlaps another or the middle of the picture where the fight stands, a
// throw's cooldown ring shows, and nothing of play is drawn over the cut
// scene. The PNGs stay in <build>/artifacts/desktop.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <sstream>

#include "DesktopFixture.h"

namespace {

using namespace desktoptest;

struct Control {
    std::string icon, path;
    engine::Rect rect;
};

class HudWindowTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        drawEveryFrame_ = false;
    }
    void EnterFirstLevel() {
        Run("call HeaderMenuController.ChangeMenuTitle 3\nwait 0.4\npress Canvas/MenuRoot/LevelMenu/Levels/Level1\n"
            "wait 0.2\nexpect scene 2");
    }
    std::string Query(const std::string& what) {
        std::string error;
        return driver_->query(what, error).value_or(error);
    }
    // The controls as `print hud` lists them: "icon Name state (x y w h)".
    std::vector<Control> Controls() {
        std::vector<Control> out;
        std::stringstream all(Query("hud"));
        std::string entry;
        while (std::getline(all, entry, ';')) {
            std::istringstream words(entry);
            Control c;
            std::string name;
            words >> c.icon >> name;
            const size_t open = entry.rfind('(');
            std::istringstream box(entry.substr(open + 1));
            box >> c.rect.x >> c.rect.y >> c.rect.w >> c.rect.h;
            c.path = name == "MoveStick" || name == "PauseBtn" ? "HUD/" + name : "HUD/ActionButtons/" + name;
            out.push_back(c);
        }
        return out;
    }
    static PixelBox PixelsOf(engine::Rect r, float grow = 0) {
        return {static_cast<int>(r.x - grow), static_cast<int>(720 - r.y - r.h - grow), static_cast<int>(r.x + r.w + grow),
                static_cast<int>(720 - r.y + grow)};
    }
    // The controls are discs in their rectangles: two overlap when their centres are nearer than their radii.
    static bool DiscsOverlap(const engine::Rect& a, const engine::Rect& b) {
        const float dx = (a.x + a.w / 2) - (b.x + b.w / 2), dy = (a.y + a.h / 2) - (b.y + b.h / 2);
        return std::hypot(dx, dy) < (std::min(a.w, a.h) + std::min(b.w, b.h)) / 2;
    }
    static bool DiscOverlapsBox(const engine::Rect& disc, const engine::Rect& box) {
        const float cx = disc.x + disc.w / 2, cy = disc.y + disc.h / 2;
        const float nx = std::clamp(cx, box.x, box.x + box.w), ny = std::clamp(cy, box.y, box.y + box.h);
        return std::hypot(cx - nx, cy - ny) < std::min(disc.w, disc.h) / 2;
    }
};

TEST_F(HudWindowTest, EachControlsIconDrawsInsideItsOwnRectangleAndNoneOverlapsAnotherOrTheMiddle) {
    EnterFirstLevel();
    Run("wait 2.1\npress CutSceneController/SkipBtn\nwait 5.5\nexpect level.dialog objective\n"
        "press HUD/ObjectiveDialog/PlayBtn\nwait 1.5\ntap TR\nwait 0.3");
    const std::vector<Control> controls = Controls();
    ASSERT_EQ(controls.size(), 11u) << Query("hud");
    const engine::Rect middle{1280 / 3.0f, 720 / 3.0f, 1280 / 3.0f, 720 / 3.0f};
    std::vector<engine::Rect> others = {controls.front().rect};  // the panels the controls share the screen with
    for (const char* path : {"HUD/MiniMapPanel", "HUD/KillCounter", "HUD/ExtraButtonsPanel/ExtraButtonsTab"}) {
        engine::Rect r = app_->engine().scenes().findPath(path)->getComponent<engine::UiRect>()->worldRect();
        others.push_back(r);
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_FALSE(DiscOverlapsBox(controls[i].rect, middle)) << controls[i].icon << " is off the middle";
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(DiscsOverlap(controls[i].rect, controls[j].rect))
                << controls[i].icon << " and " << controls[j].icon;
        for (size_t k = 1; k < others.size(); ++k)
            EXPECT_FALSE(DiscOverlapsBox(controls[i].rect, others[k])) << controls[i].icon;
        if (controls[i].icon != "stick" && controls[i].icon != "pause") {
            EXPECT_GE(std::min(controls[i].rect.w, controls[i].rect.h), 96) << controls[i].icon << " is a thumb wide";
        }
    }
    EXPECT_NE(Query("hud").find("throw ThrowBtn cooling"), std::string::npos) << Query("hud");

    // Each icon (and the throw's ring) against the same frame with the fight buttons' faces taken off.
    Picture shown = Shot("hud_icons");
    engine::GameObject* buttons = app_->engine().scenes().findPath("HUD/ActionButtons");
    std::vector<engine::GameObject*> faces;
    for (auto& b : buttons->children())
        for (const char* part : {"Icon", "Ring", "Hint"})
            if (engine::GameObject* p = b->findChild(part); p && p->activeSelf()) faces.push_back(p);
    for (engine::GameObject* f : faces) f->setActive(false);
    Picture bare = Shot("hud_icons_bare");
    for (engine::GameObject* f : faces) f->setActive(true);
    for (const Control& c : controls) {
        if (c.icon == "stick" || c.icon == "pause" || c.icon == "weapon") continue;
        EXPECT_GT(ShareChanged(shown, bare, PixelsOf(c.rect), 45), 0.06) << c.icon << "'s icon is drawn on its plate";
    }
    // Nothing of them spills out: a band round the whole cluster is the same in both.
    for (const Control& c : controls) {
        PixelBox ring = PixelsOf(c.rect, 6);
        PixelBox inner = PixelsOf(c.rect);
        const double all = ShareChanged(shown, bare, ring, 45), in = ShareChanged(shown, bare, inner, 45);
        const double areaRing = static_cast<double>((ring.x1 - ring.x0) * (ring.y1 - ring.y0));
        const double areaIn = static_cast<double>((inner.x1 - inner.x0) * (inner.y1 - inner.y0));
        EXPECT_NEAR(all * areaRing, in * areaIn, 0.002 * areaRing) << c.icon << " draws inside its rectangle";
    }
}

TEST_F(HudWindowTest, NothingOfPlayIsDrawnOverTheCutScene) {
    EnterFirstLevel();
    Run("wait 2.6\nexpect camera CutSceneController/CutSceneCamera");
    Picture cut = Shot("hud_over_cut_scene");
    // The HUD's own parts taken away: what is left is the cut scene and its own box and button.
    engine::GameObject* hud = app_->engine().scenes().findPath("HUD");
    std::vector<engine::GameObject*> shown;
    for (auto& c : hud->children())
        if (c->activeSelf()) shown.push_back(c.get());
    for (engine::GameObject* c : shown) c->setActive(false);
    Picture bare = Shot("hud_over_cut_scene_bare");
    for (engine::GameObject* c : shown) c->setActive(true);
    EXPECT_LT(ShareChanged(cut, bare, {0, 0, 1280, 720}, 45), 0.001)
        << "no minimap, slot or control over the cut scene";
    EXPECT_NE(Query("hud").find("sword WeakAttackBtn hidden"), std::string::npos) << Query("hud");
}

}  // namespace
#endif

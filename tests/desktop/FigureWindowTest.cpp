// The figures as the window draws them: every kind of figure side by side, one
// figure through the clips' key poses, figures bent hard drawn whole, and the
// fighter shop's presentation.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <cmath>

#include "DesktopFixture.h"
#include "content/models/Figure.h"
#include "content/models/HolsterSwap.h"
#include "content/models/ModelParts.h"
#include "content/models/ShopModels.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/render/Camera.h"

namespace {

using namespace desktoptest;
using engine::GameObject;

constexpr int kSheetScene = 3;

// A scene of figures in a row or a grid in front of a camera, posed by hand.
struct Posed {
    content::FigureLook look;
    const char* state;
    double phase;
    size_t layer = 0;
    bool sword = false;
    float turn = 0;  // degrees about the vertical, from facing the camera's way back
};

class FigureWindowTest : public DesktopTest {
protected:
    // Builds the figures `columns` to a row, facing the camera, and shows them.
    void ShowFigures(const std::vector<Posed>& figures, int columns, float yawDegrees, float distance,
                     engine::Color sky = {0.32f, 0.34f, 0.38f, 1}) {
        auto& scenes = app_->engine().scenes();
        scenes.registerBuilder(kSheetScene, "Figures", [=](engine::Scene& s) {
            GameObject& cam = s.createRoot("Camera");
            const int rows = (static_cast<int>(figures.size()) + columns - 1) / columns;
            const engine::Vec3 centre{0, 1.0f + (static_cast<float>(rows) - 1) * 1.1f, 0};
            engine::Quat look = engine::Quat::fromEulerDegrees({8, yawDegrees, 0});
            cam.transform().setLocalPose(centre - look.forward() * distance, look);
            auto& camera = cam.addComponent<engine::Camera>();
            camera.clearColor = sky;
            GameObject& stage = s.createRoot("Stage");
            content::models::Part(stage, "Floor", engine::MeshRenderer::Shape::Box, {0, -0.05f, 0}, {40, 0.1f, 40},
                                  {0.42f, 0.38f, 0.34f, 1});
            for (int row = 0; row + 1 < rows; ++row)  // a shelf for each row above the floor
                content::models::Part(stage, "Shelf" + std::to_string(row), engine::MeshRenderer::Shape::Box,
                                      {0, static_cast<float>(rows - 1 - row) * 2.2f - 0.05f, 0}, {12, 0.1f, 1.2f},
                                      {0.36f, 0.32f, 0.3f, 1});
            for (size_t i = 0; i < figures.size(); ++i) {
                const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
                content::FigureLook look = figures[i].look;
                look.name = "Figure" + std::to_string(i);
                GameObject& f = content::BuildFigure(stage, look);
                float x = (static_cast<float>(col) - (static_cast<float>(columns) - 1) / 2) * 1.25f;
                f.transform().setLocalPosition({-x, static_cast<float>(rows - 1 - row) * 2.2f, 0});
                f.transform().setLocalEulerAngles({0, figures[i].turn, 0});
                if (figures[i].sword) {
                    GameObject& grip = f.findDescendant(engine::rig::RightHandSocket)->createChild("Sword");
                    GameObject& model = content::models::Group(grip, "Model", {0, -0.13f, 0});
                    model.transform().setLocalScale({0.55f, 0.55f, 0.55f});
                    content::BuildSimpleSword(model, 0);
                }
            }
        });
        scenes.loadScene(kSheetScene);
        Run("frames 2");
        engine::Scene* s = scenes.active();
        ASSERT_EQ(s->buildIndex(), kSheetScene);
        std::vector<engine::StateMachine::Notice> ignored;
        for (size_t i = 0; i < figures.size(); ++i) {
            GameObject* f = s->findPath("Stage/Figure" + std::to_string(i));
            ASSERT_NE(f, nullptr);
            auto* anim = f->getComponent<engine::PoseAnimator>();
            if (figures[i].layer > 0) anim->play("IdleArmed", 0);
            anim->play(figures[i].state, figures[i].layer, figures[i].phase);
            anim->advance(0, ignored);
            anim->setEnabled(false);  // holds the pose
        }
        Run("frames 1");
    }

    // The stage as it is drawn with the figures taken away.
    Picture ShotWithoutFigures(size_t count, const std::string& name) {
        engine::Scene* s = app_->engine().scenes().active();
        for (size_t i = 0; i < count; ++i) s->findPath("Stage/Figure" + std::to_string(i))->setActive(false);
        Picture pic = Shot(name);
        for (size_t i = 0; i < count; ++i) s->findPath("Stage/Figure" + std::to_string(i))->setActive(true);
        return pic;
    }

    // The screenshot's box around figure i, from its feet to above its head.
    PixelBox FigureBox(int i) {
        engine::Scene* s = app_->engine().scenes().active();
        GameObject* f = s->findPath("Stage/Figure" + std::to_string(i));
        auto* cam = s->findRoot("Camera")->getComponent<engine::Camera>();
        engine::Vec3 feet = f->transform().worldPosition();
        engine::Vec2 top = front_->letterbox().toWindowTopLeft(cam->worldToScreen(feet + engine::Vec3{0, 2.0f, 0}).position);
        engine::Vec2 bottom = front_->letterbox().toWindowTopLeft(cam->worldToScreen(feet).position);
        // The box is 0.6 times as wide as it is tall: a figure from y 200 to y 300 gets 30 pixels
        // either side of its middle.
        int half = static_cast<int>((bottom.y - top.y) * 0.3f);
        int mid = static_cast<int>((top.x + bottom.x) / 2);
        return {mid - half, static_cast<int>(top.y), mid + half, static_cast<int>(bottom.y)};
    }

    // Where figure i's chest is on the screenshot (top-left origin).
    engine::Vec2 ChestOnScreen(int i) {
        engine::Scene* s = app_->engine().scenes().active();
        GameObject* chest = s->findPath("Stage/Figure" + std::to_string(i))->findDescendant(engine::rig::Chest);
        auto* cam = s->findRoot("Camera")->getComponent<engine::Camera>();
        engine::ScreenPoint p = cam->worldToScreen(chest->transform().worldPosition());
        return front_->letterbox().toWindowTopLeft(p.position);
    }
};

TEST_F(FigureWindowTest, EveryKindOfFigureStandsApartAtAGlance) {
    std::vector<Posed> all;
    // Eleven fighters and the four others make 15 figures, a row of eight above a row of seven.
    for (int i = 0; i < 11; ++i) all.push_back({content::FighterLook(i), "Idle", 0.3});
    for (auto look : {content::GuardLook(), content::CaptainLook(), content::RoyalGuardLook(), content::KingLook()})
        all.push_back({look, "Idle", 0.3});
    ShowFigures(all, 8, 180, 9.5f);
    Picture pic = Shot("figures_lineup");
    // Each figure is drawn where the camera says it stands, and no two are
    // drawn alike: the colours they are drawn in differ.
    const auto background = pic.at(4, 4);
    // One colour histogram for each figure, in the order of the list, so the indices in the
    // failure messages match it.
    std::vector<std::vector<double>> looks;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        PixelBox box = FigureBox(i);
        std::vector<double> histogram(512, 0.0);
        double drawn = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                auto c = pic.at(x, y);
                // Leaves out the backdrop, sampled in the picture's corner, and whatever has the
                // colour found two pixels below the box in the same column, which stands for the
                // ground under the figure.
                if (Near(c, background, 10) || Near(c, pic.at(x, box.y1 + 2), 6)) continue;
                // Eight steps per channel make 8 * 8 * 8 = 512 bins: the colour 200, 100, 40 falls
                // in 6 * 64 + 3 * 8 + 1 = 409.
                histogram[static_cast<size_t>((c[0] / 32) * 64 + (c[1] / 32) * 8 + c[2] / 32)] += 1;
                drawn += 1;
            }
        EXPECT_GT(drawn, 600) << "figure " << i << " is not drawn at its place";
        // Turned into shares, so that a figure covering more pixels does not differ by its size
        // alone. The floor of 1 avoids dividing by zero when nothing was drawn, since the check
        // above lets the test go on.
        for (double& h : histogram) h /= std::max(drawn, 1.0);
        looks.push_back(histogram);
    }
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j) {
            double apart = 0;
            // The sum runs from 0 for equal shares to 2 for no bin in common. Moving 6% of the
            // pixels to other bins takes 0.06 from some and adds it to others, which makes 0.12.
            for (size_t b = 0; b < 512; ++b) apart += std::fabs(looks[i][b] - looks[j][b]);
            // Two of one look would differ by little more than noise.
            EXPECT_GT(apart, 0.12) << "figures " << i << " and " << j << " look alike";
        }
}

// Four sheets of six poses, seen from the front and a little to the side.
TEST_F(FigureWindowTest, OneFigureThroughTheKeyPosesOfItsClips) {
    const content::FigureLook& k = content::FighterLook(0);
    // Each entry reads look, clip, phase, layer, sword; entries that stop early get layer 0 and an
    // empty hand.
    const std::vector<std::vector<Posed>> sheets = {
        {{k, "Idle", 0.2}, {k, "IdleArmed", 0.2, 0, true}, {k, "Move", 0.1}, {k, "Move", 0.35}, {k, "Jump", 0.2},
         {k, "Climb", 0.1}},
        {{k, "Attack1", 0.36, 0, true}, {k, "Attack1", 0.48, 0, true}, {k, "Attack1", 0.62, 0, true},
         {k, "Attack2", 0.37, 0, true}, {k, "Attack2", 0.48, 0, true}, {k, "Attack2", 0.6, 0, true}},
        {{k, "Attack3", 0.36, 0, true}, {k, "Attack3", 0.47, 0, true}, {k, "Attack3", 0.56, 0, true},
         {k, "StrongAttack", 0.41, 0, true}, {k, "StrongAttack", 0.51, 0, true}, {k, "StrongAttack", 0.6, 0, true}},
        {{k, "Block", 0.1, 1, true}, {k, "ShurikenThrow", 0.38, 1}, {k, "ShurikenThrow", 0.56, 1}, {k, "Draw", 0.4, 1},
         {k, "HitReaction", 0.15, 0, true}, {k, "Death", 0.3}},
    };
    for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const auto& poses = sheets[sheet];
        ShowFigures(poses, 6, 160, 6.2f);
        // Pictures are numbered from 1, but the failure message below counts sheets from 0.
        Picture pic = Shot("figures_poses" + std::to_string(sheet + 1));
        const auto background = pic.at(4, 4);
        for (int i = 0; i < static_cast<int>(poses.size()); ++i) {
            engine::Vec2 c = ChestOnScreen(i);
            auto px = pic.at(static_cast<int>(c.x), static_cast<int>(c.y));
            EXPECT_FALSE(Near(px, background, 12)) << poses[static_cast<size_t>(i)].state << " in sheet " << sheet;
        }
    }
}

// Bent hard at every joint (a guard's wind-ups, the blows that stagger and
// rebound, the hit, the fall), each figure still draws as one body: what it
// adds to the picture is one piece per figure, with no hand, forearm or shin
// drawn apart from the rest by a gap at a joint.
TEST_F(FigureWindowTest, BentHardAtEveryJointEachFigureDrawsAsOneBody) {
    const content::FigureLook& k = content::FighterLook(0);
    const content::FigureLook g = content::GuardLook(), c = content::CaptainLook(), f = content::FighterLook(7);
    const std::vector<std::vector<Posed>> sheets = {
        {{g, "WindUp", 0.4}, {g, "StrongWindUp", 0.4}, {k, "Stagger", 0.15}, {c, "Recoil", 0.2}},
        {{f, "HitReaction", 0.15}, {k, "Death", 0.2}, {g, "StrongAttack", 0.86}, {c, "Block", 0.1, 1}},
    };
    for (size_t sheet = 0; sheet < sheets.size(); ++sheet)
        for (float turn : {-90.0f, 20.0f}) {
            std::vector<Posed> poses = sheets[sheet];
            for (Posed& p : poses) p.turn = turn;
            // A sky no figure is painted in, so every piece of a figure shows against it.
            ShowFigures(poses, 4, 180, 5.6f, {0.1f, 0.75f, 0.2f, 1});
            const std::string name = "figures_bent" + std::to_string(sheet + 1) + (turn < 0 ? "_side" : "_front");
            Picture with = Shot(name);
            Picture bare = ShotWithoutFigures(poses.size(), name + "_bare");
            // The pixels the figures changed, and the pieces they fall into.
            std::vector<int> piece(static_cast<size_t>(with.w) * with.h, -1);
            std::vector<int> sizes;
            std::vector<PixelBox> boxes;
            for (int y0 = 0; y0 < with.h; ++y0)
                for (int x0 = 0; x0 < with.w; ++x0) {
                    auto drawn = [&](int x, int y) { return !Near(with.at(x, y), bare.at(x, y), 24); };
                    if (piece[static_cast<size_t>(y0) * with.w + x0] >= 0 || !drawn(x0, y0)) continue;
                    const int id = static_cast<int>(sizes.size());
                    sizes.push_back(0);
                    boxes.push_back({x0, y0, x0, y0});
                    std::vector<std::pair<int, int>> todo{{x0, y0}};
                    piece[static_cast<size_t>(y0) * with.w + x0] = id;
                    while (!todo.empty()) {
                        auto [x, y] = todo.back();
                        todo.pop_back();
                        ++sizes[static_cast<size_t>(id)];
                        PixelBox& b = boxes[static_cast<size_t>(id)];
                        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
                        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= with.w || ny >= with.h) continue;
                            int& p = piece[static_cast<size_t>(ny) * with.w + nx];
                            if (p >= 0 || !drawn(nx, ny)) continue;
                            p = id;
                            todo.emplace_back(nx, ny);
                        }
                    }
                }
            // A limb drawn loose would be a piece of its own, some hundreds of pixels.
            int bodies = 0;
            std::string where;
            for (size_t i = 0; i < sizes.size(); ++i)
                if (sizes[i] >= 60) {
                    ++bodies;
                    const PixelBox& b = boxes[i];
                    where += " (" + std::to_string(b.x0) + " " + std::to_string(b.y0) + " to " + std::to_string(b.x1) +
                             " " + std::to_string(b.y1) + ")";
                }
            EXPECT_EQ(bodies, static_cast<int>(poses.size())) << name << ": the figures fall into pieces at" << where;
        }
}

TEST_F(FigureWindowTest, TheShopsFighterTurnsDrawsAndSalutesInItsPresentation) {
    // The waits in this test add up to 0.45, 1.9 and 4.7 seconds into the presentation, so a
    // change to its timing means retuning them together.
    Run("call HeaderMenuController.ChangeMenuTitle 6\nwait 0.45");
    const std::string fighter = "Canvas/MenuRoot/PlayerMenu/Models/DiMaggio";
    auto* figure = app_->engine().scenes().findPath(fighter);
    ASSERT_NE(figure, nullptr);
    auto* anim = figure->getComponent<engine::PoseAnimator>();
    EXPECT_EQ(anim->currentState(), "MenuPlay");
    Picture turning = Shot("06_player_shop_turning");
    Run("wait 1.45");  // the sword drawn and cocked for the flourish
    EXPECT_TRUE(figure->getComponent<content::HolsterSwap>()->inHand());
    Picture drawn = Shot("06_player_shop_flourish");
    Run("wait 2.8");  // sheathed, hands on hips
    EXPECT_EQ(anim->currentState(), "MenuIdle");
    EXPECT_FALSE(figure->getComponent<content::HolsterSwap>()->inHand());
    Picture proud = Shot("06_player_shop_proud");
    // The figure moves on screen: the pictures over the stage differ.
    PixelBox stage = BoxOf("Canvas/MenuRoot/PlayerMenu/Stage");
    int mid = (stage.x0 + stage.x1) / 2;
    // A box 280 wide and 300 tall resting on the stage's top edge. Its 84,000 pixels mean that
    // more than 2,520 must differ between two pictures, and its fixed size keeps the total below
    // from being zero.
    PixelBox model{mid - 140, stage.y0 - 300, mid + 140, stage.y0};
    auto differs = [&](const Picture& a, const Picture& b) {
        int n = 0, total = 0;
        for (int y = model.y0; y < model.y1; ++y)
            for (int x = model.x0; x < model.x1; ++x, ++total) n += !Near(a.at(x, y), b.at(x, y), 30);
        return static_cast<double>(n) / total;
    };
    EXPECT_GT(differs(turning, drawn), 0.03);
    EXPECT_GT(differs(drawn, proud), 0.03);
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP

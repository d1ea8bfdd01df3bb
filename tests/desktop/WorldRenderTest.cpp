// The 3D pass as the window draws it: small scenes built to show one thing each
// (a figure's shadow, fog and sky, a torch in a dungeon, a stone wall), the
// renderer's bench castle, and the quality level from the settings panel.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <cmath>
#include <functional>

#include "DesktopFixture.h"
#include "content/bench/BenchScenes.h"
#include "content/models/Figure.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"

namespace {

using namespace desktoptest;
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using Material = engine::MeshRenderer::Material;
using Shape = engine::MeshRenderer::Shape;

constexpr int kTestScene = 8;

GameObject& AddShape(GameObject& parent, const std::string& name, Shape shape, Material material, Vec3 at, Vec3 size,
                     Color color, bool still = true) {
    GameObject& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    auto& mesh = o.addComponent<engine::MeshRenderer>();
    mesh.shape = shape;
    mesh.material = material;
    mesh.size = size;
    mesh.color = color;
    mesh.isStatic = still;
    return o;
}

GameObject& AddCamera(engine::Scene& s, Vec3 eye, Vec3 lookAt) {
    GameObject& o = s.createRoot("Camera");
    o.transform().setLocalPose(eye, engine::Quat::lookRotation(lookAt - eye));
    o.addComponent<engine::Camera>();
    return o;
}

double Luminance(std::array<int, 3> c) { return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]; }
double Apart(std::array<int, 3> c, const Color& want) {
    return std::fabs(c[0] - want.r * 255) + std::fabs(c[1] - want.g * 255) + std::fabs(c[2] - want.b * 255);
}

// Moves its object a little every frame: a shape marked still that is not.
class Drifter : public engine::Component {
    BK_COMPONENT(Drifter)
public:
    void onUpdate() override {
        auto p = gameObject().transform().localPosition();
        gameObject().transform().setLocalPosition({p.x + 0.01f, p.y, p.z});
    }
};

class WorldRenderTest : public DesktopTest {
protected:
    // The renderer's bench castle, as bladekeep_dev has it: `load FightBench`.
    void AddBenchScenes() { content::bench::RegisterBenchScenes(app_->engine().scenes()); }
    void Show(std::function<void(engine::Scene&)> build) {
        app_->engine().scenes().registerBuilder(kTestScene, "RenderCheck", std::move(build));
        app_->engine().scenes().loadScene(kTestScene);
        Run("frames 3");
        ASSERT_EQ(app_->engine().scenes().activeIndex(), kTestScene);
    }
    const engine::Camera& Cam() {
        return *app_->engine().scenes().active()->findRoot("Camera")->getComponent<engine::Camera>();
    }
    // A square of pixels round where a world point is drawn.
    PixelBox Around(Vec3 world, int half = 5) {
        engine::Vec2 p = front_->letterbox().toWindowTopLeft(Cam().worldToScreen(world).position);
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return {x - half, y - half, x + half, y + half};
    }
    std::array<int, 3> MeanColour(const Picture& pic, PixelBox b) {
        double sum[3] = {};
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x, ++n)
                for (int i = 0; i < 3; ++i) sum[i] += pic.at(x, y)[i];
        return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
    }
    double Spread(const Picture& pic, PixelBox b) {
        double mean = MeanLuminance(pic, b), sum = 0;
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x, ++n) sum += std::pow(Luminance(pic.at(x, y)) - mean, 2);
        return std::sqrt(sum / n);
    }
    const app::desktop::WorldStats& Stats() { return front_->worldStats(); }
};

TEST_F(WorldRenderTest, AFiguresShadowFallsDarkOnTheGroundAndGoesWithTheShadowsOfTheQualityLevel) {
    // The sun shines from the left and a little down, so the shadow falls to the figure's right.
    const Vec3 sun = Vec3{0.6f, -0.6f, 0.0f}.normalized();
    Show([&](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        world.addComponent<engine::Environment>().sunDirection = sun;
        AddShape(world, "Ground", Shape::Box, Material::Plain, {0, -0.1f, 0}, {40, 0.2f, 40}, {0.62f, 0.6f, 0.56f, 1});
        content::FigureLook look = content::GuardLook();
        look.name = "Guard";
        content::BuildFigure(world, look);
        AddCamera(s, {0.5f, 4, -7}, {1.0f, 0.4f, 0});
    });
    // Where the sun's ray through the chest meets the ground, and ground well clear of it.
    const Vec3 chest{0, 1.3f, 0};
    const Vec3 shadow = chest + sun * (chest.y / -sun.y);
    const Vec3 litBeside{shadow.x, 0, -1.6f}, litLeft{-1.4f, 0, 0.4f};
    Picture on = Shot("world_shadow_q4");
    EXPECT_EQ(Stats().shadowMapSize, 1024);
    double dark = MeanLuminance(on, Around(shadow)), lit = MeanLuminance(on, Around(litBeside));
    EXPECT_LT(dark, 0.75 * lit) << "shadow " << dark << ", beside " << lit;
    EXPECT_LT(dark, 0.75 * MeanLuminance(on, Around(litLeft)));

    // Level 1 draws no shadows: the same ground is as light as beside it.
    Run("quality 1\nframes 1");
    Picture off = Shot("world_shadow_q1");
    EXPECT_EQ(Stats().shadowMapSize, 0);
    EXPECT_GT(MeanLuminance(off, Around(shadow)), 0.93 * MeanLuminance(off, Around(litBeside)));
}

TEST_F(WorldRenderTest, FogFadesFarWallsIntoTheHorizonUnderASkyWithTheSunInIt) {
    // The sun ahead and up to the left, so its disc is in the picture.
    const Vec3 sun = Vec3{0.3f, -0.35f, -1}.normalized();
    engine::Environment env;
    const Vec3 eye{0, 1.6f, 0};
    Show([&](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        world.addComponent<engine::Environment>().sunDirection = sun;
        // The same wall near and far, as big as each other in the picture.
        AddShape(world, "Near", Shape::Box, Material::Plain, {-2.5f, 1.6f, 12}, {3, 3, 0.3f}, {0.45f, 0.4f, 0.35f, 1});
        AddShape(world, "Far", Shape::Box, Material::Plain, {25, 1.6f, 150}, {37.5f, 37.5f, 1}, {0.45f, 0.4f, 0.35f, 1});
        AddCamera(s, eye, eye + Vec3{0, 0, 1});
    });
    Picture fog = Shot("world_fog_and_sky");
    auto nearWall = MeanColour(fog, Around({-2.5f, 1.6f, 11.8f}, 8)), farWall = MeanColour(fog, Around({25, 1.6f, 149.4f}, 8));
    EXPECT_LT(Apart(farWall, env.horizon), 0.5 * Apart(nearWall, env.horizon))
        << "near " << nearWall[0] << "," << nearWall[1] << "," << nearWall[2] << " far " << farWall[0] << ","
        << farWall[1] << "," << farWall[2];

    // The sky is bluer up high than at the horizon, and the sun is a white disc.
    auto high = fog.at(640, 4), low = MeanColour(fog, Around(eye + Vec3{40, 2, 1000}, 2));
    EXPECT_LT(Apart(high, env.zenith), Apart(low, env.zenith));
    auto disc = MeanColour(fog, Around(eye - sun * 1000, 2));
    EXPECT_GT(std::min({disc[0], disc[1], disc[2]}), 235);
    EXPECT_GT(Luminance(disc), Luminance(MeanColour(fog, Around(eye - sun * 1000 + Vec3{0, -120, 0}, 2))) + 20);

    // Level 0 pays for no fog: far and near are one colour.
    Run("quality 0\nframes 1");
    Picture clear = Shot("world_fog_off");
    auto nearClear = MeanColour(clear, Around({-2.5f, 1.6f, 11.8f}, 8)), farClear = MeanColour(clear, Around({25, 1.6f, 149.4f}, 8));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(nearClear[i], farClear[i], 6) << "channel " << i;
}

TEST_F(WorldRenderTest, ATorchLightsTheDungeonWallNearItAndTheClearColourShowsBehind) {
    const Color clear{0.05f, 0.045f, 0.06f, 1};
    Show([&](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        auto& env = world.addComponent<engine::Environment>();
        env.background = engine::Environment::Background::ClearColor;
        env.sunIntensity = 0.1f;
        env.sunShadows = false;
        env.ambientSky = {0.1f, 0.1f, 0.12f, 1};
        env.ambientGround = {0.05f, 0.05f, 0.05f, 1};
        AddShape(world, "Wall", Shape::Box, Material::Plain, {0, 2, 6}, {16, 4, 0.5f}, {0.6f, 0.58f, 0.55f, 1});
        GameObject& torch = world.createChild("Torch");
        torch.transform().setLocalPosition({-5, 2, 5.3f});
        auto& light = torch.addComponent<engine::PointLight>();
        light.range = 5;
        light.flicker = 0;
        AddCamera(s, {0, 2, -4}, {0, 2, 6}).getComponent<engine::Camera>()->clearColor = clear;
    });
    Picture pic = Shot("world_dungeon_torch");
    double nearTorch = MeanLuminance(pic, Around({-5, 2, 5.74f})), farEnd = MeanLuminance(pic, Around({5, 2, 5.74f}));
    EXPECT_GT(nearTorch, 2.5 * farEnd) << "by the torch " << nearTorch << ", far end " << farEnd;
    EXPECT_LT(Apart(MeanColour(pic, Around({0, 5.5f, 6})), clear), 9) << "above the wall: the camera's clear colour";
    EXPECT_EQ(Stats().lights, 1);
}

TEST_F(WorldRenderTest, AStoneWallIsTexturedAPlainOneFlatAndStillOrMovingItLooksTheSame) {
    Show([&](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        // The sun from high behind the camera: lit walls, their highlight out of sight.
        world.addComponent<engine::Environment>().sunDirection = Vec3{0.3f, -0.8f, 0.5f}.normalized();
        // On whole tiles of stone (2.4 m), so the still wall's world-anchored
        // texture and the moving one's own fall the same way.
        AddShape(world, "Stone", Shape::Box, Material::Stone, {-2.4f, 2.4f, 6}, {4, 4, 0.3f}, {0.6f, 0.58f, 0.55f, 1});
        AddShape(world, "Plain", Shape::Box, Material::Plain, {2.4f, 2.4f, 6}, {4, 4, 0.3f}, {0.6f, 0.58f, 0.55f, 1});
        AddCamera(s, {0, 2.4f, -2}, {0, 2.4f, 6});
    });
    Picture still = Shot("world_stone_and_plain");
    PixelBox stone = Around({-2.4f, 2.4f, 5.85f}, 60), plain = Around({2.4f, 2.4f, 5.85f}, 60);
    EXPECT_GT(Spread(still, stone), 12) << "the stone wall shows its blocks and mortar";
    EXPECT_LT(Spread(still, plain), 5) << "the plain wall is flat colour";
    EXPECT_NEAR(MeanLuminance(still, stone), MeanLuminance(still, plain), 0.12 * MeanLuminance(still, plain))
        << "the texture keeps the shape's own colour on the whole";

    app_->engine().scenes().active()->findPath("World/Stone")->getComponent<engine::MeshRenderer>()->isStatic = false;
    Run("frames 1");
    Picture moving = Shot("world_stone_moving");
    int alike = 0, total = 0;
    for (int y = stone.y0; y < stone.y1; ++y)
        for (int x = stone.x0; x < stone.x1; ++x, ++total) alike += Near(moving.at(x, y), still.at(x, y), 8);
    EXPECT_GT(static_cast<double>(alike) / total, 0.97) << "drawn still and drawn moving, the wall differs";
}

// At the default quality the world is drawn at 960x540: a 1 cm moving box 2 m
// away covers several pixels and is drawn, 20 m away well under one and is
// not; a large one that far still is.
TEST_F(WorldRenderTest, AMovingPartSmallerThanAPixelWhereItStandsIsNotDrawn) {
    Show([&](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        world.addComponent<engine::Environment>();
        AddShape(world, "Near", Shape::Box, Material::Plain, {0, 0, 2}, {0.01f, 0.01f, 0.01f}, {1, 0, 0, 1}, false);
        AddShape(world, "Far", Shape::Box, Material::Plain, {0, 0, 20}, {0.01f, 0.01f, 0.01f}, {1, 0, 0, 1}, false);
        AddShape(world, "Big", Shape::Box, Material::Plain, {1, 0, 20}, {1, 1, 1}, {1, 0, 0, 1}, false);
        AddCamera(s, {0, 0, 0}, {0, 0, 1});
    });
    Run("quality 4\nframes 2");
    EXPECT_EQ(Stats().movingShapes, 3u);
    EXPECT_EQ(Stats().movingTriangles, 2u * 12u) << "a box is 12 triangles: the near one and the big one";
    Run("quality 5\nframes 2");
    EXPECT_EQ(Stats().movingTriangles, 2u * 12u) << "at full size the far one is still under a pixel";
}

TEST_F(WorldRenderTest, TheBenchCastleDrawsInAFewDozenCallsAndBuildsItsStillShapesOnce) {
    AddBenchScenes();
    Run("load FightBench\nframes 30");
    Picture pic = Shot("world_fight_bench");
    const auto& s = Stats();
    EXPECT_GE(s.stillShapes, 500u);
    EXPECT_LE(s.drawCalls, 40);
    EXPECT_LE(s.shadowDrawCalls, 20);
    EXPECT_EQ(s.stillBuilds, 1) << "the castle's still shapes were merged again while nothing changed";
    EXPECT_LE(s.stillShadowRenders, 3) << "their shadows were drawn again while the window stood still";
    EXPECT_GT(s.movingShapes, 300u);
    // A castle, not a blank: the lower half is the courtyard, nothing like the sky.
    EXPECT_GT(Share(pic, {0, pic.h / 2, pic.w, pic.h}, [&](auto c) { return !Near(c, pic.at(pic.w / 2, 2), 40); }), 0.9);

    // Another scene's still shapes are merged anew; the same castle again is the same set.
    Show([](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        AddShape(world, "Block", Shape::Box, Material::Stone, {0, 0, 5}, {1, 1, 1}, {0.5f, 0.5f, 0.5f, 1});
        AddCamera(s, {0, 1, 0}, {0, 0, 5});
    });
    EXPECT_EQ(Stats().stillBuilds, 2);
    EXPECT_EQ(Stats().stillShapes, 1u);
}

TEST_F(WorldRenderTest, AMovingShapeMarkedStillIsNamedOnceInTheLog) {
    Show([&](engine::Scene& s) {
        GameObject& world = s.createRoot("World");
        world.addComponent<engine::Environment>();
        AddShape(world, "Crate", Shape::Box, Material::Wood, {0, 0.5f, 5}, {1, 1, 1}, {0.5f, 0.34f, 0.2f, 1})
            .addComponent<Drifter>();
        AddCamera(s, {0, 1.5f, -2}, {0, 0.5f, 5});
    });
    Run("frames 70");
    const std::string warning = "desktop: the still shapes changed 30 frames running; is a moving shape marked isStatic?";
    int said = 0;
    for (const std::string& line : app_->engine().log().recent()) said += line == warning;
    EXPECT_EQ(said, 1);
}

TEST_F(WorldRenderTest, TheSettingsPanelsGraphicsSliderSetsWhatTheWorldPaysFor) {
    AddBenchScenes();
    Run("press Canvas/MenuRoot/MainMenu/SettingsButton\nwait 1.5\n"
        "slide Canvas/MenuRoot/SettingMenu/QualitySlider 0\nkey Escape\nwait 1\nexpect quality 0\n"
        "load FightBench\nframes 3");
    EXPECT_EQ(Stats().shadowMapSize, 0);
    EXPECT_LE(Stats().lights, 2);
    // The world is drawn at half the picture's size and stretched over it.
    EXPECT_EQ(front_->worldWidth(), 640);
    EXPECT_EQ(front_->worldHeight(), 360);
    Shot("world_fight_bench_q0");
    Run("quality 4\nframes 3");
    EXPECT_EQ(front_->worldWidth(), 960);
    EXPECT_EQ(front_->worldHeight(), 540);
    Run("quality 5\nframes 3");
    EXPECT_EQ(Stats().shadowMapSize, 2048);
    EXPECT_EQ(front_->worldWidth(), 1280);
    EXPECT_EQ(front_->worldHeight(), 720);
    Shot("world_fight_bench_q5");
    // The menus' pictures, without a camera on a world, are never scaled.
    Run("quality 0\nload MainMenu\nframes 3");
    EXPECT_EQ(front_->worldWidth(), 1280);
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP

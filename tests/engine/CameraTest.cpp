// A world point on the screen through the camera: the reference frame's
// pixels (origin bottom-left), depth along the view, and what is behind.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LiveCameras.h"

namespace {

using engine::Vec3;

class CameraProjection : public enginetest::EngineTest {
protected:
    engine::Camera& CameraAt(Vec3 position, Vec3 euler) {
        engine::Camera* cam = nullptr;
        StartScene([&](engine::Scene& s) {
            engine::GameObject& o = s.createRoot("Camera");
            o.transform().setLocalPosition(position);
            o.transform().setLocalEulerAngles(euler);
            cam = &o.addComponent<engine::Camera>();
        });
        return *cam;
    }
};

constexpr float kHalfFov = 25.0f * 3.14159265f / 180.0f;  // of the default 50

TEST_F(CameraProjection, KnownPointsLandOnTheirPixels) {
    engine::Camera& cam = CameraAt({0, 1, -5}, {});
    struct Case {
        Vec3 world;
        float x, y, depth;
    };
    const float up = 5 * std::tan(kHalfFov), side = up * engine::Camera::kAspect;
    const Case cases[] = {
        {{0, 1, 0}, 640, 360, 5},                     // straight ahead: the middle
        {{0, 1 + up, 0}, 640, 720, 5},                // the top edge
        {{-side, 1 - up, 0}, 0, 0, 5},                // the bottom-left corner
        {{side / 2, 1, 0}, 960, 360, 5},              // half way to the right edge
        {{side, 1 + up, 5}, 640 + 320, 360 + 180, 10} // twice as far: half as far out
    };
    for (const Case& c : cases) {
        engine::ScreenPoint p = cam.worldToScreen(c.world);
        EXPECT_TRUE(p.inFront);
        EXPECT_NEAR(p.position.x, c.x, 0.05f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(p.position.y, c.y, 0.05f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(p.depth, c.depth, 1e-4f);
    }
    EXPECT_TRUE(cam.worldToScreen({0, 1, 0}).onScreen);
    EXPECT_FALSE(cam.worldToScreen({side * 1.1f, 1, 0}).onScreen);
    // Behind the camera, or nearer than its near plane: not in front.
    EXPECT_FALSE(cam.worldToScreen({0, 1, -6}).inFront);
    EXPECT_FALSE(cam.worldToScreen({0, 1, -4.95f}).inFront);
}

TEST_F(CameraProjection, ATurnedCameraProjectsWhatItFaces) {
    // Turned right by 90 degrees, it looks along +x; its right is -z.
    engine::Camera& cam = CameraAt({0, 0, 0}, {0, 90, 0});
    engine::ScreenPoint ahead = cam.worldToScreen({4, 0, 0});
    EXPECT_NEAR(ahead.position.x, 640, 0.05f);
    EXPECT_NEAR(ahead.position.y, 360, 0.05f);
    EXPECT_NEAR(ahead.depth, 4, 1e-4f);
    EXPECT_GT(cam.worldToScreen({4, 0, -1}).position.x, 640);
    EXPECT_FALSE(cam.worldToScreen({0, 0, 3}).onScreen) << "beside it";
    // The same matrices the renderer draws with: clip space agrees.
    float w = 0;
    Vec3 clip = cam.viewProjection().transform({4, 1, -1}, &w);
    engine::ScreenPoint p = cam.worldToScreen({4, 1, -1});
    EXPECT_NEAR((clip.x / w * 0.5f + 0.5f) * 1280, p.position.x, 1e-3f);
    EXPECT_NEAR((clip.y / w * 0.5f + 0.5f) * 720, p.position.y, 1e-3f);
}

// Which camera the window draws: the highest live enabled one; between equals
// the first in hierarchy order. A cut-scene camera wins while it is live.
TEST_F(CameraProjection, TheHighestLiveEnabledCameraIsDrawnAndTiesGoToTheFirst) {
    engine::Camera *fighter = nullptr, *second = nullptr, *cutScene = nullptr;
    engine::GameObject* cutSceneHolder = nullptr;
    StartScene([&](engine::Scene& s) {
        fighter = &s.createRoot("MainCamera").addComponent<engine::Camera>();
        second = &s.createRoot("Spare").addComponent<engine::Camera>();
        cutSceneHolder = &s.createRoot("CutSceneController");
        cutScene = &cutSceneHolder->createChild("CutSceneCamera").addComponent<engine::Camera>();
        cutScene->priority = engine::Camera::kCutScenePriority;
        cutScene->setEnabled(false);
    });
    auto drawn = [&] { return engine::DrawnCamera(eng->scenes()); };
    EXPECT_EQ(drawn(), fighter) << "equal priorities: the first";
    cutScene->setEnabled(true);
    EXPECT_EQ(drawn(), cutScene);
    cutSceneHolder->setActive(false);
    EXPECT_EQ(drawn(), fighter) << "a hidden parent takes its camera out";
    fighter->setEnabled(false);
    EXPECT_EQ(drawn(), second);
    second->gameObject().setActive(false);
    EXPECT_EQ(drawn(), nullptr);
}

// The drawn camera is found among the live ones (LiveCameras), not by a walk;
// it must still answer as the walk would: by hierarchy order, not by the order
// the cameras were shown, and never through an object about to go.
TEST_F(CameraProjection, TheDrawnCameraKeepsHierarchyOrderAndSkipsWhatIsBeingDestroyed) {
    engine::Camera *first = nullptr, *second = nullptr, *nested = nullptr;
    StartScene([&](engine::Scene& s) {
        first = &s.createRoot("MainCamera").addComponent<engine::Camera>();
        second = &s.createRoot("Spare").addComponent<engine::Camera>();
        engine::GameObject& rig = s.createRoot("Rig");
        nested = &rig.createChild("Lens").addComponent<engine::Camera>();
        nested->priority = 5;
    });
    auto drawn = [&] { return engine::DrawnCamera(eng->scenes()); };
    EXPECT_EQ(drawn(), nested);
    engine::destroy(*nested->gameObject().parent());
    EXPECT_EQ(drawn(), first) << "a camera under an object marked destroyed is not drawn, even before the frame ends";
    Frames(1);
    EXPECT_EQ(eng->cameras().size(), 2u) << "the destroyed one has left the live cameras";
    // Shown again after the spare, the main camera still comes first in the hierarchy.
    first->gameObject().setActive(false);
    EXPECT_EQ(drawn(), second);
    first->gameObject().setActive(true);
    EXPECT_EQ(drawn(), first);
}

}  // namespace

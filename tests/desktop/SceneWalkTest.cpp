// What a frame draws and in which order, gathered from a scene without a
// window: the rules the renderer draws by.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/SceneWalk.h"
#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

using app::desktop::DrawList;
using engine::GameObject;

// Builds small scenes, gathers each into a DrawList with WalkScenes and checks what landed in
// which part of the list. World models, layers inside a canvas, still shapes, lights, pointer
// targets, the camera and the environment are looked at apart. The helpers give elements and
// models a name, and an element's sprite is that same name, so the order of drawing can be
// compared as a list of strings. Changes made to a scene after a walk show only once it is walked
// again.
class SceneWalkTest : public enginetest::EngineTest {
protected:
    // The centre counts from the parent's lower left corner, not from the canvas. The sprite takes
    // the element's name so that Sprites can tell the items apart, and the returned reference lets
    // a caller add more components in the same statement.
    static GameObject& Element(GameObject& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
        GameObject& o = parent.createChild(name);
        o.addComponent<engine::UiRect>().place({0, 0}, centre, size);
        o.addComponent<engine::Image>().sprite = name;
        return o;
    }
    static GameObject& Model(GameObject& parent, const std::string& name) {
        GameObject& o = parent.createChild(name);
        o.addComponent<engine::MeshRenderer>();
        return o;
    }
    // An item without an image is listed as "text", so the result has one entry for each item and
    // keeps the drawing order.
    static std::vector<std::string> Sprites(const app::desktop::Layer& layer) {
        std::vector<std::string> out;
        for (auto& item : layer.ui) out.push_back(item.image ? item.image->sprite : "text");
        return out;
    }
};

// The order of the panel's children decides the layers: the backdrop opens a UI layer, the two
// models need one of their own, and the button after them needs a third. Were all UI put in one
// layer, the models would be drawn either over the button or under the backdrop.
TEST_F(SceneWalkTest, ModelsInsideAPanelAreDrawnBetweenTheUiBeforeAndAfterThem) {
    StartScene([](engine::Scene& s) {
        Model(s.createRoot("World"), "Tree");
        GameObject& canvas = s.createRoot("Canvas");
        canvas.addComponent<engine::UiRect>().fill();
        GameObject& panel = canvas.createChild("Shop");
        panel.addComponent<engine::UiRect>().fill();
        Element(panel, "backdrop", {640, 360}, {1280, 720});
        GameObject& holder = panel.createChild("Models");
        Model(holder, "Sword");
        Model(holder, "Shield");
        Element(panel, "button", {640, 100}, {200, 60}).addComponent<engine::Button>();
        // An inactive element must leave neither a sprite in the last layer nor a target, which is
        // why the checks below find only the button.
        Element(panel, "hidden", {640, 200}, {200, 60}).setActive(false);
    });
    DrawList list;
    app::desktop::WalkScenes(eng->scenes(), list);
    // The world outside any canvas goes first, behind all UI.
    ASSERT_EQ(list.world.size(), 1u);
    ASSERT_EQ(list.layers.size(), 3u);
    EXPECT_EQ(Sprites(list.layers[0]), std::vector<std::string>{"backdrop"});
    EXPECT_TRUE(list.layers[1].meshes);
    EXPECT_EQ(list.layers[1].models.size(), 2u);
    EXPECT_EQ(Sprites(list.layers[2]), std::vector<std::string>{"button"});
    // Only the shown button can take the pointer.
    ASSERT_EQ(list.targets.size(), 1u);
    // A target does not keep its object alive, so the object has to be locked before use. Here the
    // scene still holds it.
    EXPECT_EQ(list.targets[0].object.lock()->name(), "button");
    EXPECT_TRUE(list.targets[0].contains({640, 100}));
    EXPECT_FALSE(list.targets[0].contains({640, 200}));
}

TEST_F(SceneWalkTest, ATurnedElementTurnsCounterClockwiseWithItsChildrenAndAnimatorsScaleTheirSubtree) {
    GameObject* wheel = nullptr;
    StartScene([&](engine::Scene& s) {
        GameObject& canvas = s.createRoot("Canvas");
        canvas.addComponent<engine::UiRect>().fill();
        wheel = &Element(canvas, "wheel", {400, 400}, {200, 200});
        Element(*wheel, "label", {100, 180}, {40, 20});  // near the wheel's top
        GameObject& popup = Element(canvas, "popup", {900, 300}, {100, 100});
        popup.addComponent<engine::Animator>().clip = engine::Animator::Clip::ShowClose;
    });
    // The wheel is turned after the scene has started and before the walk, since the walk works
    // out each item's transform from the pose it finds.
    wheel->transform().setLocalEulerAngles({0, 0, 90});
    DrawList list;
    app::desktop::WalkScenes(eng->scenes(), list);
    ASSERT_EQ(list.layers.size(), 1u);
    const auto& items = list.layers[0].ui;
    ASSERT_EQ(items.size(), 3u);
    // Turned by +90 degrees the wheel's top comes to its left, its label with it.
    engine::Vec2 top = items[0].xf.apply({400, 500});
    EXPECT_NEAR(top.x, 300, 0.01);
    EXPECT_NEAR(top.y, 400, 0.01);
    // The wheel's lower left corner is at {300, 300}, so the label's {100, 180} is {400, 480} on
    // the canvas. That is 80 above the wheel's centre, and a quarter turn brings it 80 to the
    // left, to {320, 400}.
    engine::Vec2 label = items[1].xf.apply({400, 480});
    EXPECT_NEAR(label.x, 320, 0.01);
    EXPECT_NEAR(label.y, 400, 0.01);
    // A panel that has just opened is drawn small and transparent about its centre.
    EXPECT_LT(items[2].opacity, 0.1f);
    // The popup's corner is 50 from its centre at x 900. At a scale of 0.9 it is drawn at 945, and
    // the tolerance of 0.5 leaves room for a slightly different scale at the start.
    engine::Vec2 corner = items[2].xf.apply({950, 350});
    EXPECT_NEAR(corner.x, 900 + 50 * 0.9f, 0.5);
    Frames(30);
    // The same list is filled again, so the walk has to drop what it held before: otherwise index
    // 2 would still give the nearly transparent popup of the first walk.
    app::desktop::WalkScenes(eng->scenes(), list);
    EXPECT_FLOAT_EQ(list.layers[0].ui[2].opacity, 1.0f);
    EXPECT_NEAR(list.layers[0].ui[2].xf.apply({950, 350}).x, 950, 0.01);
}

TEST_F(SceneWalkTest, TheFrameIsDrawnThroughTheHighestPriorityLiveCamera) {
    engine::Camera *fighter = nullptr, *intro = nullptr;
    StartScene([&](engine::Scene& s) {
        fighter = &s.createRoot("MainCamera").addComponent<engine::Camera>();
        intro = &s.createRoot("StartingCamera").addComponent<engine::Camera>();
        intro->priority = engine::Camera::kCutScenePriority;
    });
    DrawList list;
    app::desktop::WalkScenes(eng->scenes(), list);
    EXPECT_EQ(list.camera, intro);
    // The walk and DrawnCamera must agree, or code asking for the drawn camera would work with
    // another view than the one on screen.
    EXPECT_EQ(list.camera, engine::DrawnCamera(eng->scenes()));
    // The cut-scene camera keeps its higher priority, but its object is no longer active, so the
    // choice falls back to the other one.
    intro->gameObject().setActive(false);
    app::desktop::WalkScenes(eng->scenes(), list);
    EXPECT_EQ(list.camera, fighter);
}

TEST_F(SceneWalkTest, AButtonsStateShowsOnItsFaceAndWhatItCarriesFadesWithIt) {
    struct Case {
        const char* name;
        bool interactable;
        bool hovered;
        float faceAlpha;
        engine::Button::Look look;
        float labelOpacity;
        float scale;  // of the label's corner about the button's centre
    };
    using Look = engine::Button::Look;
    const Case cases[] = {
        {"a plain button", true, false, 1, Look::Normal, 1, 1},
        {"under the mouse it lifts", true, true, 1, Look::Hovered, 1, 1.04f},
        {"one that cannot be pressed greys and dims its label", false, false, 1, Look::Disabled, 0.7f, 1},
        {"a see-through face takes its label with it", false, false, 0, Look::Disabled, 0, 1},
    };
    // Each case starts its own scene and uses a new list, so exactly one layer with two items is
    // expected every time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartScene([&](engine::Scene& s) {
            GameObject& canvas = s.createRoot("Canvas");
            canvas.addComponent<engine::UiRect>().fill();
            GameObject& button = Element(canvas, "button", {640, 360}, {200, 60});
            auto& b = button.addComponent<engine::Button>();
            b.interactable = c.interactable;
            // The hover is set directly on the button, with no pointer event, so only the drawing
            // of the state is tested here.
            b.hovered = c.hovered;
            button.getComponent<engine::Image>()->color.a = c.faceAlpha;
            Element(button, "label", {640, 360}, {180, 40});
        });
        DrawList list;
        app::desktop::WalkScenes(eng->scenes(), list);
        ASSERT_EQ(list.layers.size(), 1u);
        ASSERT_EQ(list.layers[0].ui.size(), 2u);
        const auto& face = list.layers[0].ui[0];
        const auto& label = list.layers[0].ui[1];
        EXPECT_EQ(face.look, c.look);
        // The state's look belongs to the face alone. The label follows through its opacity: 0.7
        // on an opaque disabled face, and 0 when the face's alpha is 0.
        EXPECT_EQ(label.look, Look::Normal);
        EXPECT_FLOAT_EQ(label.opacity, c.labelOpacity);
        engine::Vec2 corner = label.xf.apply({550, 340});
        // The point at x 550 is 90 left of the button's centre. Under the mouse the scale of 1.04
        // stretches that to 93.6, which gives 546.4; in the other cases it stays at 550.
        EXPECT_NEAR(corner.x, 640 - 90 * c.scale, 0.01f);
        // Only a button that can be pressed is a target for the pointer.
        EXPECT_EQ(list.targets.size(), c.interactable ? 1u : 0u);
    }
}

TEST_F(SceneWalkTest, OpaqueStillShapesOfTheWorldAreSetApartWithTheTorchesAndTheEnvironment) {
    StartScene([](engine::Scene& s) {
        // The disabled environment is created first, so a walk that simply took the first one it
        // met would fail the last check.
        s.createRoot("Unused").addComponent<engine::Environment>().setEnabled(false);
        GameObject& world = s.createRoot("World");
        world.addComponent<engine::Environment>();
        auto still = [](GameObject& parent, const std::string& name, float alpha) -> GameObject& {
            GameObject& o = Model(parent, name);
            auto* mesh = o.getComponent<engine::MeshRenderer>();
            mesh->isStatic = true;
            mesh->material = engine::MeshRenderer::Material::Stone;
            mesh->color.a = alpha;
            return o;
        };
        still(world, "Wall", 1);
        still(world, "Glass", 0.5f);  // see-through: drawn after the opaque world, not merged
        // The guard is not marked static, so it must stay among the world's models, where it can
        // be drawn at a new place in each frame.
        Model(world, "Guard");
        GameObject& torch = world.createChild("Torch");
        torch.transform().setLocalPosition({1, 2, 3});
        torch.addComponent<engine::PointLight>().range = 6;
        GameObject& canvas = s.createRoot("Canvas");
        canvas.addComponent<engine::UiRect>().fill();
        still(canvas, "ShopPlinth", 1);  // a canvas's models stay in their layer
    });
    DrawList list;
    app::desktop::WalkScenes(eng->scenes(), list);
    ASSERT_EQ(list.still.size(), 1u);
    EXPECT_EQ(list.still[0].material, engine::MeshRenderer::Material::Stone);
    // These two are the glass and the guard. The wall is in the still list only; if it were in
    // both it would be drawn twice.
    EXPECT_EQ(list.world.size(), 2u);
    ASSERT_EQ(list.layers.size(), 1u);
    EXPECT_EQ(list.layers[0].models.size(), 1u);
    ASSERT_EQ(list.lights.size(), 1u);
    // The torch's parent was never moved, so its local position is also its place in the world.
    EXPECT_EQ(list.lights[0].position, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(list.lights[0].range, 6);
    ASSERT_NE(list.environment, nullptr);
    EXPECT_EQ(list.environment->gameObject().name(), "World") << "a disabled environment counts for nothing";
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP

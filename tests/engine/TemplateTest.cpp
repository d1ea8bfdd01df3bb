// Creating object trees from templates.
#include "EngineFixture.h"

#include "engine/core/Template.h"

using namespace enginetest;

namespace {

// Records, at its creation, the value the game set on the template.
class Carrier : public engine::Component {
    BK_COMPONENT(Carrier)
public:
    int value = 0;
    int valueAtCreate = -1;
    void onCreate() override { valueAtCreate = value; }
};

// Both the root and its Sword child carry a Carrier, so one template shows whether a setting
// reaches the whole tree or just the root.
engine::TemplateRef CarrierTemplate() {
    return engine::MakeTemplate("Guard", [](engine::GameObject& root) {
        root.addComponent<Carrier>();
        root.createChild("Sword").addComponent<Carrier>();
    });
}

}  // namespace

TEST_F(EngineTest, ATemplatesValuesAreInPlaceBeforeItsComponentsAreCreated) {
    StartScene([](engine::Scene& s) { s.createRoot("World"); });
    auto guard = CarrierTemplate();
    // Setting the value by component type reaches the Carrier on the child as well, which is why
    // the Sword is also expected to hold 7.
    guard->configure<Carrier>([](Carrier& c) { c.value = 7; });

    engine::GameObject& a = guard->instantiate(S(), {1, 0, 2});
    guard->configure<Carrier>([](Carrier& c) { c.value = 9; });  // later values win for later instances
    engine::GameObject& b = guard->instantiate(S());

    EXPECT_EQ(a.name(), "Guard(Clone)");
    EXPECT_TRUE(a.activeInHierarchy());
    // The field starts at -1 and value at 0, so 7 shows both that onCreate ran and that the value
    // was in place first. Had it been set afterwards, this would read 0.
    EXPECT_EQ(a.getComponent<Carrier>()->valueAtCreate, 7);
    EXPECT_EQ(a.findChild("Sword")->getComponent<Carrier>()->valueAtCreate, 7);
    EXPECT_EQ(b.getComponent<Carrier>()->valueAtCreate, 9);
    EXPECT_EQ(a.transform().worldPosition(), (engine::Vec3{1, 0, 2}));
    // Both instances have the same name by now. The lookup is expected to give the first one made.
    EXPECT_EQ(S().findRoot("Guard(Clone)"), &a);
}

TEST_F(EngineTest, AnInstanceUnderAParentIsPlacedInWorldSpace) {
    StartScene([](engine::Scene& s) {
        // The offset and quarter turn make local and world coordinates differ. Taken as a local
        // position, {12, 0.25, 3} would end up at {13, 0.25, -12} in the world.
        s.createRoot("Level").transform().setLocalPose({10, 0, 0}, engine::Quat::fromAxisAngle({0, 1, 0}, 90));
    });
    engine::GameObject& level = *S().findRoot("Level");
    engine::GameObject& item = CarrierTemplate()->instantiate(level, {12, 0.25f, 3}, {});
    EXPECT_EQ(item.parent(), &level);
    engine::Vec3 p = item.transform().worldPosition();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.y, 0.25f, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_LT(engine::angleBetween(item.transform().worldRotation(), {}), 0.01f);
}

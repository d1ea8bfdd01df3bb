// The dungeon arena: a square pit of dark stone, 32 m across inside walls 8 m
// high, a ring of sand in the middle, eight pillars with torches around it and
// beams across the open top. Duels are fought in the sand ring: the fighter's
// spot south of the middle facing north, the opponent's north of it facing the
// fighter. During the count-down the intro camera swings slowly round the
// side of the two, near enough that both read as fighters.
#include <cmath>
#include <string>

#include "content/world/CameraPath.h"
#include "content/world/Environments.h"
#include "content/world/WorldAir.h"
#include "content/world/WorldParts.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/render/Camera.h"

namespace content::world {

namespace {

using engine::Vec3;

constexpr float kPi = 3.14159265f;
constexpr float kInner = 16, kWallHeight = 8, kWallThickness = 1.5f;
constexpr float kSpotDistance = 6;  // of each fighter from the middle
// The intro camera circles at 12.5 m, a little above head height, looking at
// the middle through a long lens, and starts off to the fighter's right side:
// both fighters are in the picture all through the count-down, each a good
// part of its height.
constexpr float kOrbitRadius = 12.5f, kOrbitHeight = 2.8f, kOrbitStartDegrees = 75;
constexpr Vec3 kOrbitLook{0, 1.1f, 0};
constexpr float kIntroFieldOfView = 38;

engine::GameObject& Spot(engine::GameObject& spots, const std::string& name, Vec3 at, float facing) {
    engine::GameObject& spot = spots.createChild(name);
    spot.transform().setLocalPosition(at);
    spot.transform().setLocalEulerAngles({0, facing, 0});
    return spot;
}

float Facing(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * 180 / kPi; }

Vec3 OrbitPoint(float degrees) {
    const float a = degrees * kPi / 180;
    return {kOrbitRadius * std::sin(a), kOrbitHeight, -kOrbitRadius * std::cos(a)};
}

// Once round the ring in 36 s: the 6 s count-down sees a sixth of it.
engine::ControllerRef OrbitController() {
    constexpr float kLoop = 36;
    constexpr int kKeys = 18;
    engine::ClipBuilder orbit("Orbit", kLoop, true);
    std::vector<CameraShot> shots;
    for (int i = 0; i <= kKeys; ++i)
        shots.push_back({kLoop * static_cast<float>(i) / kKeys,
                         OrbitPoint(kOrbitStartDegrees + 360.0f * static_cast<float>(i) / kKeys), kOrbitLook});
    KeyCameraPath(orbit, "", shots);
    engine::AnimatorController c;
    c.addLayer("Base").addState("Orbit", orbit.build());
    return c.build();
}

}  // namespace

engine::GameObject& BuildDungeonArena(engine::GameObject& parent, Environments& out) {
    engine::GameObject& dungeon = parent.createChild("Dungeon", false);
    AddDungeonAir(dungeon);
    const float outer = kInner + kWallThickness;
    Block(dungeon, "Floor", {0, -0.5f, 0}, {2 * outer + 2, 1, 2 * outer + 2}, look::Flagstones);
    // Pale sand under the fight, so the figures stand out dark against it.
    Decor(dungeon, "Sand", Shape::Cylinder, {0, 0.01f, 0}, {22, 0.02f, 22},
          {engine::MeshRenderer::Material::Earth, {0.78f, 0.68f, 0.5f, 1}});
    Decor(dungeon, "RingEdge", Shape::Cylinder, {0, 0.005f, 0}, {23, 0.01f, 23}, look::DarkStone);
    const float mid = kInner + kWallThickness / 2, y = kWallHeight / 2, span = 2 * outer;
    Block(dungeon, "NorthWall", {0, y, mid}, {span, kWallHeight, kWallThickness}, look::DarkStone);
    Block(dungeon, "SouthWall", {0, y, -mid}, {span, kWallHeight, kWallThickness}, look::DarkStone);
    Block(dungeon, "EastWall", {mid, y, 0}, {kWallThickness, kWallHeight, span}, look::DarkStone);
    Block(dungeon, "WestWall", {-mid, y, 0}, {kWallThickness, kWallHeight, span}, look::DarkStone);
    for (int i = 0; i < 5; ++i)
        Decor(dungeon, "Beam" + std::to_string(i), Shape::Box, {-12 + 6.0f * i, kWallHeight + 0.3f, 0},
              {0.6f, 0.6f, span}, look::DarkWood);
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 8;
        Vec3 at{13.5f * std::sin(a), 0, 13.5f * std::cos(a)};
        const std::string name = "Pillar" + std::to_string(i);
        Column(dungeon, name, at, 1.2f, kWallHeight, look::Wall);
        Vec3 inward = Vec3{-at.x, 0, -at.z}.normalized();
        Torch(dungeon, name + "Torch", at + inward * 0.75f + Vec3{0, 3.2f, 0}, 11);
    }
    Banner(dungeon, "NorthBanner", {0, 7, kInner - 0.05f}, 180, look::RedCloth, 4.5f);
    Banner(dungeon, "SouthBanner", {0, 7, -kInner + 0.05f}, 0, look::BlueCloth, 4.5f);

    // The duel's spots. Only 10 (the fighter's) and 11 (the opponent's) are
    // used; the ten before them stand around the ring in pairs facing across it.
    engine::GameObject& spots = dungeon.createChild("PlayerAndEnemyPositions");
    for (int i = 0; i < 10; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 10;
        Vec3 at{9 * std::sin(a), 0, 9 * std::cos(a)};
        Spot(spots, "RingSpot" + std::to_string(i), at, Facing(at, {}));
    }
    const Vec3 fighter{0, 0, -kSpotDistance}, opponent{0, 0, kSpotDistance};
    Spot(spots, "FighterSpot", fighter, Facing(fighter, opponent));
    Spot(spots, "OpponentSpot", opponent, Facing(opponent, fighter));
    out.duelSpots = &spots;

    engine::GameObject& camera = dungeon.createChild("StartingCamera", false);
    const Vec3 start = OrbitPoint(kOrbitStartDegrees);
    camera.transform().setLocalPose(start, engine::Quat::lookRotation(kOrbitLook - start));
    auto& lens = camera.addComponent<engine::Camera>();
    lens.fieldOfViewDegrees = kIntroFieldOfView;
    lens.priority = engine::Camera::kCutScenePriority;
    lens.clearColor = {0.05f, 0.05f, 0.07f, 1};
    camera.addComponent<engine::PoseAnimator>(OrbitController());
    out.startingCamera = &camera;

    auto& nav = dungeon.addComponent<engine::NavSurface>();
    nav.settings.layers = engine::layerBit(EnvironmentLayer());
    return dungeon;
}

}  // namespace content::world

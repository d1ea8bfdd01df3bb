// What lights the world, before any window: the sun's shadow window (stable
// as the camera moves), the torches taken (the nearest, fading in and out
// without a jump, each flickering on its own), culling, levels of detail and
// what each quality level pays for.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/Frustum.h"
#include "app/desktop/InstanceBatch.h"
#include "app/desktop/RenderQuality.h"
#include "app/desktop/SunShadow.h"
#include "app/desktop/WorldLights.h"
#include "engine/render/Camera.h"

namespace {

using namespace app::desktop;
using engine::Vec3;

// Checks the arithmetic behind the world's lighting and detail with plain numbers, with no scene
// and no graphics device. The sun tests fit a shadow window round a focus point and follow a fixed
// world point through its lookup matrix; the torch tests pick lights for a series of camera places
// or times and compare neighbouring results. The rest try boxes against a view frustum, mesh
// detail against distance, and the quality levels against each other. The sun's direction is the
// way its light travels, so its y is negative.
const Vec3 kSun = Vec3{-0.42f, -0.72f, 0.55f}.normalized();

// The lookup gives places across the map from 0 to 1; x and y are scaled to texels here, while z
// stays the depth.
Vec3 MapPoint(const SunShadowView& v, const Vec3& world, int size) {
    float w = 0;
    Vec3 p = v.lookup.transform(world, &w);
    return {p.x * static_cast<float>(size), p.y * static_cast<float>(size), p.z};
}

TEST(SunShadow, TheWindowStaysPutWhileTheCameraMovesALittleAndMovesInWholeTexels) {
    const int size = 1024;
    SunShadowView first = FitSunShadow(kSun, {3, 0, 4}, 22, size, 120, size / 8);
    // Within a step the window, and so every matrix, is the very same.
    SunShadowView near = FitSunShadow(kSun, {3.4f, 0, 4.3f}, 22, size, 120, size / 8);
    // The two focus points are half a unit apart. The matrices are compared exactly, since even a
    // tiny difference would make shadow edges crawl while the camera drifts.
    EXPECT_TRUE(near.sameWindow(first));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(near.lookup.m[i], first.lookup.m[i]);

    // Wherever it goes, a still wall's corner falls on the same spot within its texel.
    const Vec3 corner{1.3f, 2.1f, 7.7f};
    const Vec3 at = MapPoint(first, corner, size);
    int moved = 0;
    for (int i = 1; i < 40; ++i) {
        Vec3 focus{3 + 0.9f * static_cast<float>(i), 0, 4 - 0.6f * static_cast<float>(i)};
        SunShadowView v = FitSunShadow(kSun, focus, 22, size, 120, size / 8);
        moved += !v.sameWindow(first);
        Vec3 p = MapPoint(v, corner, size);
        // Taking off the nearest whole number of texels leaves only the shift within a texel. If
        // the corner was at 500.25 and is now at 380.25, the difference of -120 is removed and
        // 500.25 comes back; at 380.75 the result would be 500.75 and the check would fail.
        EXPECT_NEAR(p.x - std::round(p.x - at.x), at.x, 2e-2) << i;
        EXPECT_NEAR(p.y - std::round(p.y - at.y), at.y, 2e-2) << i;
        // And the focus stays well inside the window.
        Vec3 f = MapPoint(v, focus, size);
        EXPECT_GT(f.x, 0.3f * size);
        EXPECT_LT(f.x, 0.7f * size);
    }
    // At least one of the windows has to differ from the first, or the loop would have compared a
    // window only with itself.
    EXPECT_GT(moved, 0);
}

TEST(SunShadow, NearerTheSunIsShallowerAndTheWindowLiesAheadOfTheCameraAtItsFeet) {
    SunShadowView v = FitSunShadow(kSun, {}, 22, 1024, 120);
    const Vec3 wall{0, 5, 0};
    // Going against the light's direction leads toward the sun, so the first point is the one that
    // could shade the second and needs the smaller depth.
    EXPECT_LT(MapPoint(v, wall - kSun * 3, 1024).z, MapPoint(v, wall, 1024).z);
    Vec3 focus = ShadowFocus({0, 3, -10}, Vec3{0, -0.3f, 1}.normalized(), 22);
    // The camera stands at z -10 and height 3, looking along +z and slightly down. The focus must
    // lie more than 8 ahead of it and more than 1 below it.
    EXPECT_GT(focus.z, -10 + 8);
    EXPECT_NEAR(focus.x, 0, 1e-4);
    EXPECT_LT(focus.y, 3 - 1);
}

LightItem Torch(Vec3 at, float flicker = 0) {
    LightItem l;
    l.position = at;
    l.color = {1, 0.5f, 0.25f, 1};
    l.intensity = 2;
    l.range = 8;
    l.flicker = flicker;
    return l;
}

TEST(WorldLights, TheNearestAreTakenAndNoTorchSwitchesOnOrOffAtOnceAsTheCameraWalksBy) {
    std::vector<LightItem> torches;
    for (int i = 0; i < 6; ++i) torches.push_back(Torch({static_cast<float>(i) * 10, 3, 0}));
    // At the start of the walk below this one is nearer than any torch in the row, so it would
    // take one of the two places if its range were not zero.
    torches.push_back(Torch({1, 1, 1}));
    torches.back().range = 0;  // lights nothing: never taken
    auto picked = PickLights(torches, {21, 0, 0}, 2, 0);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].position.x, 20);
    EXPECT_EQ(picked[1].position.x, 30);

    // Walking along the row, each torch's light changes a little at a step.
    std::vector<float> last(6, 0);
    for (float x = 0; x <= 50; x += 0.05f) {
        std::vector<float> now(6, 0);
        // The torches stand 10 apart, so x / 10 gives the index. One that was not picked keeps 0,
        // and so dropping a torch that is still bright counts as a jump.
        for (const ShadedLight& l : PickLights(torches, {x, 0, 0}, 2, 0))
            now[static_cast<size_t>(std::lround(l.position.x / 10))] = l.color.x;
        // The first step is left out because there is nothing before it to compare with.
        for (size_t i = 0; i < 6 && x > 0; ++i)
            ASSERT_LT(std::fabs(now[i] - last[i]), 0.05f) << "torch " << i << " jumps at x " << x;
        last = now;
    }
}

TEST(WorldLights, AFlameFlickersWithinItsAmountAndTwoTorchesDoNotFlickerInStep) {
    EXPECT_EQ(Flicker(0, 3.2, 1), 1.0f);
    float lo = 1, hi = 0, apart = 0;
    // Ten seconds at 60 frames a second. With an amount of 0.3 the factor may fall to 0.7 but
    // never rise above 1, and it has to use more than half of that span.
    for (int i = 0; i < 600; ++i) {
        double t = i / 60.0;
        float f = Flicker(0.3f, t, 0.5f);
        lo = std::min(lo, f), hi = std::max(hi, f);
        apart = std::max(apart, std::fabs(f - Flicker(0.3f, t, 2.9f)));
    }
    EXPECT_GE(lo, 0.7f - 1e-4f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi - lo, 0.15f) << "a flame that hardly moves";
    EXPECT_GT(apart, 0.1f);
    // Two torches in one scene are told apart by where they stand.
    std::vector<LightItem> pair = {Torch({0, 3, 0}, 0.3f), Torch({4, 3, 0}, 0.3f)};
    bool differ = false;
    for (int i = 0; i < 60 && !differ; ++i) {
        // The camera is midway between two equal torches, so distance dims both alike and a
        // difference in colour can come only from the flicker.
        auto lit = PickLights(pair, {2, 0, 0}, 2, i / 30.0);
        differ = std::fabs(lit[0].color.x - lit[1].color.x) > 0.05f;
    }
    EXPECT_TRUE(differ);
}

TEST(WorldCulling, BoxesOutsideTheViewAreLeftOutAndSmallRoundShapesTakeCoarserMeshes) {
    engine::Mat4 vp = engine::PerspectiveMatrix(50, engine::Camera::kAspect, 0.1f, 100) *
                      engine::ViewMatrix({0, 0, 0}, engine::Quat::identity());
    Frustum view(vp);
    auto box = [](Vec3 c, float h) {
        Bounds b;
        b.add(c - Vec3{h, h, h});
        b.add(c + Vec3{h, h, h});
        return b;
    };
    EXPECT_TRUE(view.mayContain(box({0, 0, 10}, 1)));
    EXPECT_FALSE(view.mayContain(box({0, 0, -10}, 1))) << "behind the camera";
    EXPECT_FALSE(view.mayContain(box({0, 0, 150}, 1))) << "beyond the far plane";
    EXPECT_FALSE(view.mayContain(box({60, 0, 10}, 1))) << "far off to the side";
    // The box's centre is behind the camera, but it reaches from z -4 to 2 and so into the view. A
    // test of the centre alone would drop it.
    EXPECT_TRUE(view.mayContain(box({0, 0, -1}, 3))) << "round the camera";
    EXPECT_FALSE(view.mayContain(Bounds{}));

    // The second value is the height in pixels of something one unit tall at distance 1, about 772
    // for a 720 pixel picture and a 50 degree view. The head of 0.25 is then about 129 pixels tall
    // at 1.5, 24 at 8 and 5 at 40, which gives the three levels.
    DetailPicker picker{{0, 0, 0}, 360 / std::tan(25 * 3.14159265f / 180)};
    MeshItem head;
    head.shape = engine::MeshRenderer::Shape::Sphere;
    head.size = {0.25f, 0.25f, 0.25f};
    head.position = {0, 0, 1.5f};
    EXPECT_EQ(picker.detailFor(head), 0);
    head.position = {0, 0, 8};
    EXPECT_EQ(picker.detailFor(head), 1);
    head.position = {0, 0, 40};
    EXPECT_EQ(picker.detailFor(head), 2);
    EXPECT_EQ(DetailPicker{}.detailFor(head), 0) << "the shops' models are always drawn in full";
    // The box is still 40 away, where the sphere took the coarsest mesh, so here the shape alone
    // decides.
    head.shape = engine::MeshRenderer::Shape::Box;
    EXPECT_EQ(picker.detailFor(head), 0);
}

TEST(RenderQuality, EachLevelPaysForAtLeastWhatTheOneBelowItDoes) {
    for (int level = 1; level < kQualityLevels; ++level) {
        RenderQuality below = QualityForLevel(level - 1), q = QualityForLevel(level);
        EXPECT_GE(q.shadowMapSize, below.shadowMapSize) << level;
        EXPECT_GE(q.shadowTaps, below.shadowTaps) << level;
        EXPECT_GE(q.pointLights, below.pointLights) << level;
        EXPECT_GE(q.fog, below.fog) << level;
        EXPECT_GE(q.textureSize, below.textureSize) << level;
        EXPECT_GE(q.trilinear, below.trilinear) << level;
    }
    EXPECT_EQ(QualityForLevel(0).shadowMapSize, 0);
    EXPECT_EQ(QualityForLevel(0).textureSize, 0);
    EXPECT_GT(QualityForLevel(4).shadowMapSize, 0) << "the default level has shadows";
    // Levels out of range are brought to the nearest end: -3 acts as 0 and 99 as 5.
    EXPECT_EQ(QualityForLevel(-3).shadowMapSize, QualityForLevel(0).shadowMapSize);
    EXPECT_EQ(QualityForLevel(99).shadowMapSize, QualityForLevel(5).shadowMapSize);
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP

// The closed-form sweep against Bullet's own answer (conservative advancement)
// over a few thousand sweeps of a character's capsule and of a probe sphere
// past other capsules, spheres and boxes turned about the vertical, thin and
// thick: the same hits and misses, the touch at the same gap (within
// Bullet's millimetre), the same normals; the same for a capsule standing in
// them (how deep, and the way out); and the shapes it does not know are left
// to Bullet.
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/internal/UprightSweep.h"

namespace {

using engine::physics_detail::OverlapOfUpright;
using engine::physics_detail::SweepAnswer;
using engine::physics_detail::SweepContact;
using engine::physics_detail::SweepUprightAgainst;
using engine::physics_detail::UprightOverlap;
using engine::physics_detail::UprightSweep;

struct Closest : btCollisionWorld::ConvexResultCallback {
    std::optional<SweepContact> contact;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        m_closestHitFraction = r.m_hitFraction;
        contact = SweepContact{r.m_hitFraction, r.m_hitNormalLocal.normalized(), r.m_hitPointLocal};
        return r.m_hitFraction;
    }
};

std::optional<SweepContact> BulletsAnswer(const btConvexShape& cast, const UprightSweep& s,
                                          const btCollisionObject& other) {
    btTransform from(btQuaternion::getIdentity(), s.from), to(btQuaternion::getIdentity(), s.from + s.motion);
    Closest closest;
    btCollisionWorld::objectQuerySingle(&cast, from, to, const_cast<btCollisionObject*>(&other),
                                        other.getCollisionShape(), other.getWorldTransform(), closest, 0);
    return closest.contact;
}

struct Other {
    std::string what;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    Other(std::string w, btCollisionShape* s, const btVector3& at, btScalar yawDegrees) : what(std::move(w)), shape(s) {
        object.setCollisionShape(shape.get());
        btTransform pose(btQuaternion(btVector3(0, 1, 0), yawDegrees * SIMD_PI / 180), at);
        object.setWorldTransform(pose);
    }
};

// The gap between the swept capsule at `fraction` of its move and the other shape, by Bullet's distance query.
btScalar GapAt(const btConvexShape& cast, const UprightSweep& s, btScalar fraction, const btCollisionObject& other) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(&cast, static_cast<const btConvexShape*>(other.getCollisionShape()), &simplex, &epa);
    btGjkPairDetector::ClosestPointInput in;
    in.m_transformA = btTransform(btQuaternion::getIdentity(), s.from + s.motion * fraction);
    in.m_transformB = other.getWorldTransform();
    btPointCollector out;
    gjk.getClosestPoints(in, out, nullptr);
    return out.m_distance;
}

std::vector<std::unique_ptr<Other>> TheOthers() {
    std::vector<std::unique_ptr<Other>> others;
    others.push_back(std::make_unique<Other>("a guard", new btCapsuleShape(0.35f, 1.1f), btVector3(0.4f, 0.9f, 0.2f), 0));
    others.push_back(std::make_unique<Other>("a blade", new btSphereShape(0.2f), btVector3(0.3f, 1.3f, -0.2f), 0));
    others.push_back(std::make_unique<Other>("a wall", new btBoxShape({4, 1.5f, 0.2f}), btVector3(0, 1.5f, 0.5f), 0));
    others.push_back(std::make_unique<Other>("a turned crate", new btBoxShape({0.6f, 0.6f, 0.6f}), btVector3(0.2f, 0.6f, 0), 37));
    others.push_back(std::make_unique<Other>("a step", new btBoxShape({1, 0.1f, 0.5f}), btVector3(0, 0.1f, 0.3f), 90));
    others.push_back(std::make_unique<Other>("the floor", new btBoxShape({60, 0.5f, 60}), btVector3(0, -0.5f, 0), 0));
    return others;
}

}  // namespace

TEST(UprightSweep, AnswersAsBulletDoesForCapsulesSpheresAndBoxesTurnedAboutTheVertical) {
    const auto others = TheOthers();
    btCapsuleShape capsule(0.35f, 1.1f);
    btSphereShape probe(0.315f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    int hits = 0;
    for (auto& other : others) {
        for (int i = 0; i < 600; ++i) {
            const bool sphere = i % 3 == 2;
            const btConvexShape& cast = sphere ? static_cast<const btConvexShape&>(probe) : capsule;
            UprightSweep s;
            s.radius = sphere ? probe.getRadius() : capsule.getRadius();
            s.halfHeight = sphere ? 0 : capsule.getHalfHeight();
            // From a couple of metres round the shape, towards a point near it.
            const btVector3 centre = other->object.getWorldTransform().getOrigin();
            s.from = centre + btVector3(unit(random), unit(random) * 0.8f + 0.8f, unit(random)) * 2.5f;
            const btVector3 aim = centre + btVector3(unit(random), unit(random), unit(random)) * 1.2f;
            s.motion = (aim - s.from) * (0.3f + 0.7f * (unit(random) + 1) / 2);
            if (GapAt(cast, s, 0, other->object) < 0.005f) continue;  // starts in touch: a question for the mover
            SweepContact mine;
            const SweepAnswer answer = SweepUprightAgainst(s, other->object, mine);
            ASSERT_NE(answer, SweepAnswer::NotMine) << other->what;
            const auto bullets = BulletsAnswer(cast, s, other->object);
            SCOPED_TRACE(other->what + " sweep " + std::to_string(i));
            if (!bullets) {
                // A miss for Bullet is a miss here, or a graze within its millimetre.
                if (answer == SweepAnswer::Hit) {
                    EXPECT_GT(GapAt(cast, s, mine.fraction, other->object), -0.0005f);
                }
                continue;
            }
            ASSERT_EQ(answer, SweepAnswer::Hit);
            ++hits;
            // Both stop where the gap has closed to a millimetre or less, never inside.
            EXPECT_NEAR(GapAt(cast, s, mine.fraction, other->object), 0.0001f, 0.0001f);
            const btScalar bulletsGap = GapAt(cast, s, bullets->fraction, other->object);
            EXPECT_GE(bulletsGap, -0.0001f);
            EXPECT_LE(bulletsGap, 0.0011f);
            EXPECT_GT(mine.normal.dot(bullets->normal), 0.999f);
            // The touch is on the same surface: the points differ along it, not across it.
            EXPECT_NEAR(mine.normal.dot(mine.point - bullets->point), 0, 0.003f);
        }
    }
    // The cases sampled hit often enough to mean something.
    EXPECT_GT(hits, 1000);
}

TEST(UprightSweep, TellsHowDeepACapsuleStandsInTheOthersAsBulletDoes) {
    const auto others = TheOthers();
    btCapsuleShape capsule(0.35f, 1.1f);
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1);
    int overlaps = 0;
    for (auto& other : others) {
        for (int i = 0; i < 400; ++i) {
            // Standing near the shape, often in it.
            const btVector3 centre = other->object.getWorldTransform().getOrigin() +
                                     btVector3(unit(random), unit(random) * 1.2f + 0.6f, unit(random)) * 1.1f;
            btCollisionObject probe;
            probe.setCollisionShape(&capsule);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
            struct Deepest : btCollisionWorld::ContactResultCallback {
                btScalar distance = 1;
                btVector3 normal;
                btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                         const btCollisionObjectWrapper*, int, int) override {
                    if (cp.getDistance() < distance) distance = cp.getDistance(), normal = cp.m_normalWorldOnB;
                    return 0;
                }
            } bullets;
            world.contactPairTest(&probe, &other->object, bullets);
            UprightOverlap mine;
            const SweepAnswer answer = OverlapOfUpright(centre, capsule.getRadius(), capsule.getHalfHeight(),
                                                        other->object, mine);
            SCOPED_TRACE(other->what + " stand " + std::to_string(i));
            if (answer == SweepAnswer::NotMine) continue;  // a core inside the other: Bullet's to answer
            if (bullets.distance > 0.001f) {
                EXPECT_EQ(answer, SweepAnswer::Miss);
                continue;
            }
            if (bullets.distance > -0.001f) continue;  // a touch either way
            ASSERT_EQ(answer, SweepAnswer::Hit);
            ++overlaps;
            EXPECT_NEAR(mine.distance, bullets.distance, 0.002f);
            EXPECT_GT(mine.normal.dot(bullets.normal.normalized()), 0.995f);
        }
    }
    EXPECT_GT(overlaps, 500);
}

TEST(UprightSweep, LeavesToBulletWhatItDoesNotKnow) {
    UprightSweep s{{0, 2, 0}, {0, -2, 0}, 0.35f, 0.55f};
    SweepContact c;
    struct Case {
        const char* what;
        btCollisionShape* shape;
        btQuaternion turn;
    };
    btBoxShape box({1, 1, 1});
    btCapsuleShape capsule(0.3f, 1);
    btCapsuleShapeX lying(0.3f, 1);
    btCylinderShape cylinder({0.5f, 1, 0.5f});
    const Case cases[] = {
        {"a tilted box (a ramp)", &box, btQuaternion(btVector3(1, 0, 0), 0.3f)},
        {"a capsule lying on its side", &capsule, btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI)},
        {"a capsule along x", &lying, btQuaternion::getIdentity()},
        {"a cylinder", &cylinder, btQuaternion::getIdentity()},
    };
    for (const Case& k : cases) {
        btCollisionObject o;
        o.setCollisionShape(k.shape);
        o.setWorldTransform(btTransform(k.turn, btVector3(0, 0, 0)));
        EXPECT_EQ(SweepUprightAgainst(s, o, c), SweepAnswer::NotMine) << k.what;
    }
}

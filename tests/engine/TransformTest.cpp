// World poses through the parent chain, their cache, and reparenting.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Compares by angle and not by component, because a quaternion and its negation stand for the same
// rotation.
void ExpectSameRotation(const Quat& a, const Quat& b) { EXPECT_LT(engine::angleBetween(a, b), 0.01f); }

// The members depend on their order: root is built first and owns the tree, and each reference is
// taken from an object created above it. The references hold as long as the Tree does.
struct Tree {
    std::shared_ptr<GameObject> root = std::make_shared<GameObject>("Root");
    GameObject& parent = root->createChild("Parent");
    GameObject& child = parent.createChild("Child");
    GameObject& other = root->createChild("Other");
};

}  // namespace

TEST(Transform, AChildFollowsItsParentAndItsCachedPoseRefreshesWhenAnAncestorMoves) {
    Tree t;
    t.parent.transform().setLocalPose({10, 0, 0}, Quat::fromAxisAngle({0, 1, 0}, 90));
    t.child.transform().setLocalPosition({0, 0, 2});  // 2 ahead of the parent, which faces +x
    ExpectNear(t.child.transform().worldPosition(), {12, 0, 0});
    ExpectNear(t.child.transform().forward(), {1, 0, 0});

    auto seen = t.child.transform().version();
    // Just the grandparent is touched here. The child's pose was read above, so an answer kept
    // from that read would still say y = 0.
    t.root->transform().setLocalPosition({0, 5, 0});
    EXPECT_NE(t.child.transform().version(), seen);
    ExpectNear(t.child.transform().worldPosition(), {12, 5, 0});

    // The parent's scale doubles the child's offset from 2 to 4, so x becomes 10 + 4 = 14, while y
    // = 5 still comes from the root.
    t.parent.transform().setLocalScale({2, 2, 2});
    ExpectNear(t.child.transform().worldPosition(), {14, 5, 0});
    // The inverse has to undo the scale as well as the turn and the offset to bring the child's
    // own position back to its origin.
    ExpectNear(t.child.transform().inverseTransformPoint({14, 5, 0}), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    struct Case {
        bool keepWorldPose;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.keepWorldPose ? "keep world pose" : "keep local pose");
        Tree t;
        // The old and new parents differ in both position and turn, so keeping the world pose and
        // keeping the local pose give different results.
        t.parent.transform().setLocalPose({3, 0, 0}, Quat::fromAxisAngle({0, 1, 0}, 45));
        t.child.transform().setLocalPose({0, 1, 1}, Quat::fromAxisAngle({1, 0, 0}, 30));
        t.other.transform().setLocalPose({-4, 2, 0}, Quat::fromAxisAngle({0, 1, 0}, -90));
        // These must be read before setParent, as they are what the outcome is compared with.
        Vec3 worldBefore = t.child.transform().worldPosition();
        Quat rotationBefore = t.child.transform().worldRotation();
        Vec3 localBefore = t.child.transform().localPosition();

        t.child.setParent(t.other, c.keepWorldPose);
        ASSERT_EQ(t.child.parent(), &t.other);
        if (c.keepWorldPose) {
            ExpectNear(t.child.transform().worldPosition(), worldBefore);
            ExpectSameRotation(t.child.transform().worldRotation(), rotationBefore);
        } else {
            ExpectNear(t.child.transform().localPosition(), localBefore);
            // With the local pose kept, {0, 1, 1} is turned by Other's -90 degrees into {-1, 1, 0}
            // and moved by {-4, 2, 0}, giving {-5, 3, 0}.
            ExpectNear(t.child.transform().worldPosition(), t.other.transform().transformPoint(localBefore));
        }
    }
}

TEST(Transform, AnObjectCannotMoveUnderItsOwnDescendant) {
    Tree t;
    // Accepting this would make a loop, with Parent and Child each above the other and neither
    // reachable from the root. The request is expected to leave both links as they were.
    t.parent.setParent(t.child);
    EXPECT_EQ(t.parent.parent(), t.root.get());
    EXPECT_EQ(t.child.parent(), &t.parent);
}

TEST(Transform, EulerAnglesAtTheEdgesRoundTripThroughTheQuaternion) {
    Tree t;
    Vec3 angles{20, -135, 10};
    t.child.transform().setLocalEulerAngles(angles);
    // The tolerance is wider because the angles are rebuilt from a quaternion. The yaw must come
    // back as -135, not as the equal turn of 225.
    ExpectNear(t.child.transform().localEulerAngles(), angles, 1e-3f);
    // The direction has length 1.41, so this also checks that lookRotation accepts one that is not
    // normalized.
    Quat look = Quat::lookRotation({1, 0, 1});
    ExpectNear(look.forward(), Vec3{1, 0, 1}.normalized());
    ExpectNear(look.up(), Vec3{0, 1, 0});
    ExpectSameRotation(engine::slerp(Quat{}, Quat::fromAxisAngle({0, 1, 0}, 90), 0.5f),
                       Quat::fromAxisAngle({0, 1, 0}, 45));
}

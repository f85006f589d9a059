/*
 * Checks how a half turn about the Y axis, the one kind of Y turn that transforms keep, passes
 * through a chain of parents to world positions and angles. The tests set local values, read the
 * world values and then go the other way by setting world values under turned parents.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

using platform::GameObject;
using platform::Vector3;

using TransformHalfTurn = EngineFixture;

// Compares each axis with a small tolerance, as the positions pass through several float
// operations. A mismatch is reported without ending the test.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformHalfTurn, MirrorsTheChildrensWorldXAndNegatesTheirZThroughParents) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().position({10.f, 1.f, 0.f});
    GameObject& child = GameObject::Create("child", &parent);
    child.transform().localPosition({2.f, 3.f, 4.f});
    GameObject& grandchild = GameObject::Create("grandchild", &child);
    grandchild.transform().localPosition({1.f, 0.f, 0.f});

    parent.transform().localEulerY(180.f);
    EXPECT_EQ(parent.transform().eulerY(), 180.f);
    // The turn negates the child's x and z offsets and leaves y alone: 10 - 2 = 8, 1 + 3 = 4 and 0
    // - 4 = -4. The grandchild lies 3 along x in the parent's space, which gives 10 - 3 = 7.
    ExpectNear(child.transform().position(), {8.f, 4.f, -4.f});
    ExpectNear(grandchild.transform().position(), {7.f, 4.f, -4.f});
    // A second half turn below cancels the first for what lies under it.
    child.transform().localEulerY(180.f);
    EXPECT_EQ(child.transform().eulerY(), 0.f);
    ExpectNear(grandchild.transform().position(), {9.f, 4.f, -4.f});
    // Setting a world position under turned parents lands there.
    grandchild.transform().position({0.f, 0.f, 1.f});
    // The setter has to work back through both turns. They cancel out and the child stands at (8,
    // 4, -4), so the local position becomes (-8, -4, 5).
    ExpectNear(grandchild.transform().position(), {0.f, 0.f, 1.f});
    ExpectNear(parent.transform().InverseTransformPoint(parent.transform().TransformPoint({1.f, 2.f, 3.f})),
               {1.f, 2.f, 3.f});
}

TEST_F(TransformHalfTurn, AnglesRoundToAHalfTurnAndATurnReversesTheInheritedZAngle) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    for (const auto& [given, kept] :
         {std::pair{-180.f, 180.f}, {540.f, 180.f}, {100.f, 180.f}, {80.f, 0.f}, {360.f, 0.f}}) {
        child.transform().localEulerY(given);
        EXPECT_EQ(child.transform().localEulerY(), kept) << given;
    }
    parent.transform().localEulerZ(30.f);
    child.transform().localEulerZ(10.f);
    child.transform().localEulerY(180.f);
    // The child's own half turn reverses the inherited 30 degrees before its local 10 is added:
    // -30 + 10 = -20. Setting 45 in world terms therefore needs a local angle of 75.
    EXPECT_FLOAT_EQ(child.transform().eulerZ(), -20.f);
    child.transform().eulerZ(45.f);
    EXPECT_FLOAT_EQ(child.transform().eulerZ(), 45.f);
}

}  // namespace
}  // namespace campz::test

/*
 * Checks rotation maths and the parent links that place objects in the world. The Euler tests call
 * the math functions alone, while the transform tests build small object trees under a local
 * Engine, created before the first object. There a pose is written through the world or local view
 * and read back through the other. Results pass through rounding, so vectors are compared within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Euler angles: Z, then X, then Y, left-handed, read back in [0, 360).
TEST(EulerTest, AxesFollowTheLeftHandedConvention) {
  ExpectNear(math::FromEuler({0, 90, 0}) * math::kForward, {1, 0, 0});   // yaw right
  ExpectNear(math::FromEuler({90, 0, 0}) * math::kForward, {0, -1, 0});  // pitch down
  ExpectNear(math::FromEuler({0, 0, 90}) * math::kRight, {0, 1, 0});     // roll
  // Order: Z first, then X, then Y.
  const Quaternion q = math::FromEuler({30, 40, 50});
  const Quaternion manual = math::AngleAxis(40, math::kUp) * math::AngleAxis(30, math::kRight) *
                            math::AngleAxis(50, math::kForward);
  EXPECT_NEAR(math::Angle(q, manual), 0, 1e-3f);
}

TEST(EulerTest, RoundTripsIntoZeroTo360) {
  // The awkward inputs are negatives, a pitch just short of straight down, and a yaw just under
  // the excluded upper bound of 360.
  const Vector3 cases[] = {{30, 40, 50}, {-10, -20, -30}, {350, 10, 200}, {89, 45, 0}, {0, 359.5f, 0}};
  for (const Vector3& e : cases) {
    const Vector3 back = math::ToEuler(math::FromEuler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Different angle triples can describe one rotation, so the rotations are compared, not the
    // numbers.
    EXPECT_NEAR(math::Angle(math::FromEuler(back), math::FromEuler(e)), 0, 1e-2f) << e.x << "," << e.y << "," << e.z;
  }
  // Each negative angle gains a full turn: -10 becomes 350.
  ExpectNear(math::ToEuler(math::FromEuler({-10, -20, -30})), {350, 340, 330}, 1e-3f);
  // Looking straight down folds the roll into the yaw.
  const Vector3 down = math::ToEuler(math::FromEuler({90, 30, 0}));
  EXPECT_NEAR(down.x, 90, 1e-2f);
  EXPECT_NEAR(down.y, 30, 1e-2f);
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 1});
  // Scale 2 turns the local (0, 0, 1) into (0, 0, 2), the 90 degree yaw swings it to (2, 0, 0),
  // and the parent's position makes (12, 0, 0).
  ExpectNear(child->transform()->position(), {12, 0, 0});
  child->transform()->SetPosition({10, 4, 0});
  // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), which the yaw leaves alone
  // and the scale halves.
  ExpectNear(child->transform()->localPosition(), {0, 2, 0});
  ExpectNear(child->transform()->InverseTransformPoint(child->transform()->TransformPoint({1, 2, 3})), {1, 2, 3});
  EXPECT_NEAR(child->transform()->eulerAngles().y, 90, 1e-3f);
}

TEST(TransformTest, ReparentKeepsOrDropsTheWorldPose) {
  Engine engine;
  GameObject* a = GameObject::Create("a");
  a->transform()->SetPosition({5, 0, 0});
  GameObject* b = GameObject::Create("b");
  b->transform()->SetPosition({1, 1, 1});
  b->transform()->SetParent(a->transform(), true);
  ExpectNear(b->transform()->position(), {1, 1, 1});
  // With true the world pose stays, so the local position becomes 1 - 5 = -4 in x.
  ExpectNear(b->transform()->localPosition(), {-4, 1, 1});
  GameObject* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({1, 0, 0});
  c->transform()->SetParent(a->transform(), false);
  // With false the local (1, 0, 0) stays and now counts from a, giving 5 + 1 = 6.
  ExpectNear(c->transform()->position(), {6, 0, 0});
  EXPECT_EQ(a->transform()->childCount(), 2);
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(a->transform()->GetChild(0), c->transform());
  // A parent cannot move below its own child.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  // Back to the root.
  b->transform()->SetParent(nullptr);
  ExpectNear(b->transform()->position(), {1, 1, 1});
  // The roots are a and b, since c is still a child of a.
  EXPECT_EQ(engine.world().roots().size(), 2u);
}

TEST(TransformTest, ReparentUnderInactiveParentDisables) {
  Engine engine;
  struct Flag : Component {
    bool on = false;
    void OnEnable() override { on = true; }
    void OnDisable() override { on = false; }
  };
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* x = GameObject::Create("x");
  auto* f = x->AddComponent<Flag>();
  // No frame has run, so OnEnable must come from within AddComponent.
  EXPECT_TRUE(f->on);
  x->transform()->SetParent(off->transform());
  EXPECT_FALSE(f->on);
}

}  // namespace

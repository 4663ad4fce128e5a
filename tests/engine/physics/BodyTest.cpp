// Rigid bodies: falling and resting, forces in each mode, constraints, kinematic switches,
// bodies added at run time, and the fixed step inside the frame loop.
#include <glm/geometric.hpp>

#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using BodyTest = PhysicsScene;

TEST_F(BodyTest, FallingBoxComesToRestOnStaticFloor) {
  // The floor is 1 high and centred at -0.5, so its top lies at y = 0 and the unit crate must come
  // to rest with its centre at 0.5.
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* crate = Box("crate", {0, 3, 0});
  Rigidbody* body = Body(crate);

  engine_->RunSeconds(3);

  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
  EXPECT_NEAR(crate->transform()->position().x, 0.0f, 0.01f);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  // The floor has no Rigidbody, so the landing must not push it down.
  EXPECT_NEAR(floor->transform()->position().y, -0.5f, 1e-6f);
}

TEST_F(BodyTest, FixedStepRunsFiftyTimesPerSecondOfScaledTime) {
  Body(Box("crate", {0, 3, 0}));
  physics();  // the service exists before the first frame
  engine_->RunFrames(60);
  // 60 frames make one second, which holds 50 steps of 0.02 s.
  EXPECT_EQ(physics().stepCount(), 50);

  // At time scale 0 frames still run but no scaled time builds up, so no step is due and the crate
  // hangs exactly where it was.
  engine_->time().timeScale = 0;
  const Vector3 frozen = GameObject::Find("crate")->transform()->position();
  engine_->RunFrames(30);
  EXPECT_EQ(physics().stepCount(), 50);
  EXPECT_EQ(GameObject::Find("crate")->transform()->position(), frozen);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, for 10 units on a 2 kg body
};

class ForceModeTest : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepChangesVelocityByMode) {
  Rigidbody* body = Body(Box("crate", {0, 0, 0}));
  body->SetMass(2);
  // Without gravity the push is the only thing that can change the velocity.
  body->SetUseGravity(false);
  body->AddForce({10, 0, 0}, GetParam().mode);
  // Calling Simulate directly gives exactly one step, with no frame loop deciding how many are
  // due.
  physics().Simulate(0.02f);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 0, 1e-6f);
  // A force lasts one step only.
  physics().Simulate(0.02f);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// For 10 units, 2 kg and 0.02 s: Force gives 10 * 0.02 / 2 = 0.1, Acceleration ignores mass and
// gives 10 * 0.02 = 0.2, Impulse ignores time and gives 10 / 2 = 5, and VelocityChange ignores
// both and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BodyTest, ForceOffCentreSpinsTheBody) {
  Rigidbody* body = Body(Box("crate", {0, 0, 0}));
  body->SetUseGravity(false);
  // The push along z acts 1 unit along x from the centre, so it turns the body about the y axis.
  // The offset takes nothing from the linear part: the default mass of 1 still gains the full 10.
  body->AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
  physics().Simulate(0.02f);
  EXPECT_GT(glm::length(body->angularVelocity()), 0.1f);
  EXPECT_NEAR(body->velocity().z, 10.0f, 1e-3f);
}

TEST_F(BodyTest, ExplosionThrowsAwayAndUpFromTheBodysOwnPosition) {
  Rigidbody* near = Body(Box("near", {3, 0, 0}));
  Rigidbody* onTop = Body(Box("onTop", {0, 0, 10}));
  Rigidbody* far = Body(Box("far", {50, 0, 0}));
  for (Rigidbody* b : {near, onTop, far}) b->SetUseGravity(false);
  // The blast is 3 units away, inside the radius of 10, and with an upward modifier of 0 it pushes
  // along x only.
  near->AddExplosionForce(500, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  // At the blast's own position there is no "away": the body goes straight up.
  onTop->AddExplosionForce(500, {0, 0, 10}, 100, 0, ForceMode::Impulse);
  // At 50 units, well outside the radius of 10, the blast must add nothing at all, so the check
  // below is exact.
  far->AddExplosionForce(500, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  physics().Simulate(0.02f);

  EXPECT_GT(near->velocity().x, 1.0f);
  EXPECT_NEAR(near->velocity().y, 0.0f, 1e-4f);
  // At distance 0 nothing is lost to falloff: an impulse of 500 on mass 1 gives 500.
  EXPECT_NEAR(onTop->velocity().y, 500.0f, 1e-2f);
  // Normalising the zero offset between blast and body would give NaN.
  EXPECT_FALSE(std::isnan(onTop->velocity().x));
  EXPECT_EQ(far->velocity(), Vector3(0));
}

TEST_F(BodyTest, ConstraintsFreezeAxes) {
  Rigidbody* body = Body(Box("car", {0, 0, 0}));
  body->SetUseGravity(false);
  body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY |
                       RigidbodyConstraints::FreezeRotationZ);
  body->SetVelocity({5, 0, 2});
  body->AddTorque({0, 10, 10}, ForceMode::Impulse);
  // Ten steps make 0.2 s, so the free z axis travels 2 * 0.2 = 0.4 while x stays put despite its
  // velocity of 5.
  for (int i = 0; i < 10; ++i) physics().Simulate(0.02f);
  const Transform* t = body->transform();
  EXPECT_NEAR(t->position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(t->position().z, 0.4f, 1e-3f);
  // The torque acts only about the two frozen axes, so the rotation stays at identity (glm takes w
  // first).
  EXPECT_LT(math::Angle(t->rotation(), Quaternion(1, 0, 0, 0)), 0.01f);
}

TEST_F(BodyTest, KinematicSwitchStopsTheBodyAndMovePositionCarriesIt) {
  GameObject* go = Box("roadblock", {0, 10, 0});
  Rigidbody* body = Body(go);
  engine_->RunSeconds(0.5f);
  const float y = go->transform()->position().y;
  // Proves the body was really falling; otherwise standing still after the switch would show
  // nothing.
  ASSERT_LT(y, 9.5f);

  body->SetIsKinematic(true);
  engine_->RunSeconds(0.5f);
  EXPECT_NEAR(go->transform()->position().y, y, 1e-4f);

  body->MovePosition({2, y, 0});
  body->MoveRotation(math::FromEuler({0, 90, 0}));
  // The moves take effect in a fixed step, not at the call. Three frames are 0.05 s, enough for at
  // least two steps.
  engine_->RunFrames(3);
  EXPECT_NEAR(go->transform()->position().x, 2.0f, 1e-5f);
  EXPECT_LT(math::Angle(go->transform()->rotation(), math::FromEuler({0, 90, 0})), 0.01f);

  body->SetIsKinematic(false);
  engine_->RunSeconds(0.5f);
  // Gravity must take hold again once the body is dynamic.
  EXPECT_LT(go->transform()->position().y, y - 0.5f);
}

TEST_F(BodyTest, TeleportedDynamicBodyStartsFromItsNewPlace) {
  GameObject* go = Box("crate", {0, 0, 0});
  Rigidbody* body = Body(go);
  body->SetUseGravity(false);
  engine_->RunFrames(5);
  // The move goes through the transform, not the body. The simulation has to take it over, or its
  // next pose would pull the crate back to the origin.
  go->transform()->SetPosition({7, 1, 0});
  engine_->RunFrames(5);
  EXPECT_NEAR(go->transform()->position().x, 7.0f, 1e-4f);
  EXPECT_NEAR(go->transform()->position().y, 1.0f, 1e-4f);
}

TEST_F(BodyTest, RigidbodyAddedAtRunTimeTakesItsCollidersAndForcesAtOnce) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* wreck = Box("wreck", {0, 0.5f, 0});
  GameObject* part = Box("door", {1, 0.5f, 0}, {0.2f, 1, 1}, wreck->transform());
  engine_->RunFrames(5);
  EXPECT_NEAR(wreck->transform()->position().y, 0.5f, 1e-6f);  // static so far

  Rigidbody* body = Body(wreck);
  // No frame runs between adding the body and pushing it, so the body must accept forces at once.
  // The blast sits at its own position, which sends it straight up.
  body->AddExplosionForce(500, wreck->transform()->position(), 100);
  engine_->RunFrames(6);
  EXPECT_GT(wreck->transform()->position().y, 0.6f);
  // The child collider rides on the new body.
  EXPECT_EQ(part->GetComponent<Collider>()->attachedRigidbody(), body);
  // At x = 1 the ray misses the wreck's own box, which ends near 0.5, and meets the door above the
  // floor. The hit names the child's collider but the parent's body.
  auto hit = physics().Raycast(Ray({1, 20, 0}, {0, -1, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), part->GetComponent<Collider>());
  EXPECT_EQ(hit->rigidbody.Get(), body);
}

TEST_F(BodyTest, DestroyingBodiesAndCollidersMidFlightIsSafe) {
  Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* a = Box("a", {0, 2, 0});
  Body(a);
  GameObject* b = Box("b", {0, 4, 0});
  Body(b);
  engine_->RunFrames(20);
  // Both are still falling here. One loses its whole object, the other only its Rigidbody, and its
  // collider stays in the scene.
  Object::Destroy(a);
  Object::Destroy(b->GetComponent<Rigidbody>());
  engine_->RunFrames(60);
  // b lost its body: its collider is static where it was left.
  const float y = b->transform()->position().y;
  engine_->RunFrames(30);
  EXPECT_EQ(b->transform()->position().y, y);
  // The hits come nearest first, and exactly two shows that the collider of a is gone.
  const auto hits = physics().RaycastAll(Ray({0, 20, 0}, {0, -1, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject(), b);
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "floor");
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Feeds NaN, a zero quaternion, a zero size, a missing layer and a zero mass into a running scene.
// The crate must still fall from 2 to 0.5 as if none of those calls had been made.
TEST_F(BodyTest, BrokenInputNeverReachesTheSimulation) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* crate = Box("crate", {0, 2, 0});
  Rigidbody* body = Body(crate);
  body->AddForce({nan, 0, 0});
  body->SetVelocity({0, nan, 0});
  body->AddExplosionForce(nan, {0, 0, 0}, 10);
  body->MovePosition({nan, 1, 1});
  body->MoveRotation(Quaternion(0, 0, 0, 0));

  Box("lost", {nan, 0, 0});  // a pose gone bad
  GameObject* flat = Box("flat", {3, 0, 0}, {0, 0, 0});  // no size at all
  flat->GetComponent<BoxCollider>()->SetSize({nan, 1, 1});
  GameObject* odd = Box("odd", {-3, 0.5f, 0});
  odd->SetLayer(40);  // no such layer
  Body(odd);
  body->SetMass(0);

  engine_->RunSeconds(2);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(crate->transform()->position().x, 0.0f, 0.01f);
  EXPECT_NEAR(odd->transform()->position().y, 0.5f, 0.05f);  // on the floor like a default-layer body
  // Queries must still find something although one object in the scene has a NaN position.
  EXPECT_TRUE(physics().Raycast(Ray({0, 10, 0}, {0, -1, 0})).has_value());
}

}  // namespace
}  // namespace engine::testing

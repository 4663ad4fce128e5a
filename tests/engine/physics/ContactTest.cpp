// Contacts and trigger volumes: one enter per touch, stays while touching, one exit, reported
// to both objects, kinematic bodies moved frame by frame included, and listeners that destroy.
#include <functional>

#include <glm/geometric.hpp>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

using ContactTest = PhysicsScene;

// What a tween does to its target: a small move every frame.
class Slide : public Component {
 public:
  Vector3 step{0.05f, 0, 0};
  void Update() override { transform()->SetPosition(transform()->position() + step); }
};

TEST_F(ContactTest, LandingIsReportedOncePerTouchToBothSides) {
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* crate = Box("crate", {0, 2, 0});
  Body(crate);
  auto* onFloor = floor->AddComponent<Recorder>();
  auto* onCrate = crate->AddComponent<Recorder>();

  engine_->RunSeconds(3);  // lands, maybe settles, rests

  EXPECT_EQ(onCrate->enters, 1);
  EXPECT_EQ(onFloor->enters, 1);
  EXPECT_EQ(onCrate->exits, 0);
  EXPECT_GT(onCrate->stays, 20);
  const Collision& c = onCrate->lastEnter;
  EXPECT_EQ(c.collider.Get(), floor->GetComponent<Collider>());
  EXPECT_EQ(c.rigidbody.Get(), nullptr);
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_GT(c.GetContact(0).normal.y, 0.9f);  // from the floor toward the crate
  EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_EQ(c.GetContact(0).thisCollider.Get(), crate->GetComponent<Collider>());
  EXPECT_GT(c.relativeVelocity.y, 3.0f);  // seen from the falling crate, the floor comes up fast
  EXPECT_EQ(onFloor->lastEnter.rigidbody.Get(), crate->GetComponent<Rigidbody>());
  EXPECT_LT(onFloor->lastEnter.GetContact(0).normal.y, -0.9f);

  // Lifting the crate off ends the touch once; dropping it again is a new touch.
  crate->GetComponent<BoxCollider>()->SetEnabled(false);
  engine_->RunFrames(5);
  EXPECT_EQ(onCrate->exits, 1);
  EXPECT_EQ(onFloor->exits, 1);
  crate->GetComponent<BoxCollider>()->SetEnabled(true);
  crate->transform()->SetPosition({0, 1, 0});
  engine_->RunSeconds(1);
  EXPECT_EQ(onCrate->enters, 2);
  EXPECT_EQ(onCrate->exits, 1);
}

TEST_F(ContactTest, KinematicBodyMovedEachFrameEntersAndLeavesStaticTriggerOnce) {
  GameObject* gate = Box("destination", {3, 0, 0}, {1, 2, 2});
  gate->GetComponent<Collider>()->SetIsTrigger(true);
  auto* atGate = gate->AddComponent<Recorder>();

  GameObject* car = GameObject::Create("car");
  GameObject* body = Box("body", {0, 0.2f, 0}, {0.5f, 0.5f, 0.5f}, car->transform());
  Body(car)->SetIsKinematic(true);
  car->AddComponent<Slide>();
  auto* atCar = car->AddComponent<Recorder>();

  engine_->RunFrames(60);  // 3 units: well inside
  EXPECT_EQ(atGate->triggerEnters, 1);
  EXPECT_EQ(atCar->triggerEnters, 1);
  EXPECT_EQ(atGate->triggerExits, 0);
  EXPECT_GT(atGate->triggerStays, 0);
  // The body's object hears about its child collider; the gate hears which collider came.
  ASSERT_EQ(atGate->triggerOthers.size(), 1u);
  EXPECT_EQ(atGate->triggerOthers[0].Get(), body->GetComponent<Collider>());
  EXPECT_EQ(atCar->triggerOthers[0].Get(), gate->GetComponent<Collider>());

  engine_->RunFrames(60);  // and out the other side
  EXPECT_EQ(atGate->triggerEnters, 1);
  EXPECT_EQ(atGate->triggerExits, 1);
  EXPECT_EQ(atCar->triggerExits, 1);
  EXPECT_EQ(atCar->enters, 0);  // triggers never report as collisions
}

// A collider belongs to the nearest enabled body above it, whatever changed that: a new parent,
// the body switched off and on, the body destroyed. A static trigger hears a collider only while
// it rides a body.
TEST_F(ContactTest, CollidersJoinAndLeaveBodiesAsTheHierarchyChanges) {
  GameObject* pad = Box("pad", {0, 0, 0}, {2, 2, 2});
  pad->GetComponent<Collider>()->SetIsTrigger(true);
  auto* atPad = pad->AddComponent<Recorder>();
  GameObject* shelf = GameObject::Create("shelf");
  GameObject* cart = GameObject::Create("cart");
  Rigidbody* body = Body(cart);
  body->SetIsKinematic(true);
  GameObject* crate = Box("crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, shelf->transform());

  struct Case {
    const char* what;
    std::function<void()> change;
    int enters, exits;  // counted from the start
  };
  const Case cases[] = {
      {"on a shelf without a body", [] {}, 0, 0},
      {"put on the cart", [&] { crate->transform()->SetParent(cart->transform()); }, 1, 0},
      {"the cart's body switched off", [&] { body->SetEnabled(false); }, 1, 1},
      {"and on again", [&] { body->SetEnabled(true); }, 2, 1},
      {"back on the shelf", [&] { crate->transform()->SetParent(shelf->transform()); }, 2, 2},
      {"on the cart once more", [&] { crate->transform()->SetParent(cart->transform()); }, 3, 2},
      {"the body destroyed", [&] { Object::Destroy(body); }, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    engine_->RunFrames(5);
    EXPECT_EQ(atPad->triggerEnters, c.enters);
    EXPECT_EQ(atPad->triggerExits, c.exits);
  }
}

TEST_F(ContactTest, StaticTriggerIgnoresStaticColliders) {
  GameObject* pad = Box("pad", {0, 0, 0}, {2, 2, 2});
  pad->GetComponent<Collider>()->SetIsTrigger(true);
  auto* atPad = pad->AddComponent<Recorder>();
  GameObject* wall = Box("wall", {0.5f, 0, 0});
  wall->AddComponent<Slide>()->step = {0.01f, 0, 0};
  engine_->RunFrames(30);
  EXPECT_EQ(atPad->triggerEnters, 0);
}

TEST_F(ContactTest, LayerMatrixLetsBodiesPassThrough) {
  const int drop = Layers::NameToLayer("breakDrop");
  const int floorLayer = Layers::NameToLayer("collision");
  Layers::IgnoreLayerCollision(drop, floorLayer);
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  floor->SetLayer(floorLayer);
  GameObject* part = Box("part", {0, 1, 0});
  part->SetLayer(drop);
  Body(part);
  auto* heard = part->AddComponent<Recorder>();
  engine_->RunSeconds(1);
  EXPECT_LT(part->transform()->position().y, -1.0f);
  EXPECT_EQ(heard->enters, 0);
  EXPECT_TRUE(Layers::GetIgnoreLayerCollision(floorLayer, drop));
}

// Destroys both sides on the first touch.
class Wrecker : public Component, public PhysicsListener {
 public:
  int calls = 0;
  void OnCollisionEnter(const Collision& c) override {
    ++calls;
    Object::Destroy(c.gameObject());
    Object::Destroy(gameObject());
  }
};

TEST_F(ContactTest, ListenerDestroyingBothObjectsIsSafe) {
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  floor->AddComponent<Wrecker>();
  for (int i = 0; i < 3; ++i) {
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({static_cast<float>(i), 0.6f, 0});
    ball->AddComponent<SphereCollider>();
    Body(ball);
    ball->AddComponent<Wrecker>();
  }
  engine_->RunSeconds(1);
  EXPECT_EQ(GameObject::Find("floor"), nullptr);
  EXPECT_EQ(GameObject::Find("ball"), nullptr);
  EXPECT_FALSE(physics().Raycast(Ray({0, 10, 0}, {0, -1, 0})).has_value());
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(ContactTest, SleepingBodyFollowsAFloorMovedAway) {
  GameObject* lift = Box("lift", {0, -0.5f, 0}, {4, 1, 4});
  GameObject* crate = Box("crate", {0, 0.5f, 0});
  Rigidbody* body = Body(crate);
  engine_->RunSeconds(3);
  ASSERT_TRUE(body->IsSleeping());
  lift->transform()->SetPosition({0, -3, 0});  // dropped at once, as a tween's jump would
  engine_->RunSeconds(1);
  EXPECT_LT(crate->transform()->position().y, -1.5f);
}

TEST_F(ContactTest, KinematicAgainstStaticReportsOnlyWhenAsked) {
  for (ContactPairsMode mode : {ContactPairsMode::Default, ContactPairsMode::KinematicStatic}) {
    SCOPED_TRACE(static_cast<int>(mode));
    physics().SetContactPairsMode(mode);
    GameObject* car = Box("car", {static_cast<float>(0), 0, 0});
    Body(car)->SetIsKinematic(true);
    car->AddComponent<Slide>();
    GameObject* traffic = Box("traffic", {3, 0, 0});
    auto* atCar = car->AddComponent<Recorder>();
    auto* atTraffic = traffic->AddComponent<Recorder>();
    engine_->RunFrames(60);
    const int expected = mode == ContactPairsMode::Default ? 0 : 1;
    EXPECT_EQ(atCar->enters, expected);
    EXPECT_EQ(atTraffic->enters, expected);
    EXPECT_NEAR(traffic->transform()->position().x, 3.0f, 1e-6f);  // static stays put either way
    Object::Destroy(car);
    Object::Destroy(traffic);
    engine_->RunFrames(1);
  }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Drives its body at a set speed every frame, as the crusher plates do.
class Press : public Component {
 public:
  Vector3 speed{2, 0, 0};
  void Update() override { GetComponent<Rigidbody>()->SetVelocity(speed); }
};

TEST_F(ContactTest, VelocityDrivenBodyHitsStaticMeshWithContactPoints) {
  GameObject* door = GameObject::Create("door");
  door->transform()->SetPosition({2, 0, 0});
  // A wall of two triangles in the door's plane x = 0, facing the press.
  door->AddComponent<MeshCollider>()->SetMesh({{0, -2, -2}, {0, 2, -2}, {0, 2, 2}, {0, -2, 2}}, {0, 1, 2, 0, 2, 3});
  auto* atDoor = door->AddComponent<Recorder>();

  GameObject* plate = Box("plate", {0, 0, 0}, {0.2f, 1, 1});
  Rigidbody* body = Body(plate);
  body->SetUseGravity(false);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  plate->AddComponent<Press>();
  auto* atPlate = plate->AddComponent<Recorder>();

  engine_->RunSeconds(2);
  EXPECT_EQ(atPlate->enters, 1);
  EXPECT_EQ(atDoor->enters, 1);
  ASSERT_GT(atPlate->lastEnter.contactCount(), 0);
  const ContactPoint& p = atPlate->lastEnter.GetContact(0);
  EXPECT_NEAR(p.point.x, 2.0f, 0.05f);
  EXPECT_LT(p.normal.x, -0.9f);  // pushing the plate back
  EXPECT_EQ(p.otherCollider.Get(), door->GetComponent<Collider>());
  EXPECT_LT(plate->transform()->position().x, 2.0f - 0.1f + 0.02f);  // held by the wall

  // Dents hand the mesh in again while the plate keeps pressing: still the same touch.
  auto* mesh = door->GetComponent<MeshCollider>();
  for (int i = 0; i < 10; ++i) {
    mesh->SetMesh(mesh->vertices(), mesh->triangles());
    engine_->RunFrames(3);
  }
  EXPECT_EQ(atPlate->enters, 1);
  EXPECT_EQ(atPlate->exits, 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(ContactTest, MatrixChangedMidTouchLetsTheBodyDrop) {
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  floor->SetLayer(Layers::NameToLayer("collision"));
  GameObject* part = Box("part", {0, 0.5f, 0});
  part->SetLayer(Layers::NameToLayer("breakDrop"));
  Rigidbody* body = Body(part);
  engine_->RunSeconds(3);
  ASSERT_NEAR(part->transform()->position().y, 0.5f, 0.05f);
  ASSERT_TRUE(body->IsSleeping());
  Layers::IgnoreLayerCollision(Layers::NameToLayer("collision"), Layers::NameToLayer("breakDrop"));
  engine_->RunSeconds(1);
  EXPECT_LT(part->transform()->position().y, -1.0f);
}

}  // namespace
}  // namespace engine::testing

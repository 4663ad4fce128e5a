// The walking officer at home: a character controller with gravity against floors and walls,
// and trigger pads that see it come and go.
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

class CharacterTest : public PhysicsScene {
 protected:
  void SetUp() override {
    PhysicsScene::SetUp();
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    officer = GameObject::Create("officer");
    officer->SetLayer(Layers::NameToLayer("HomeRole"));
    controller = officer->AddComponent<CharacterController>();
    controller->SetRadius(0.3f);
    controller->SetHeight(1.8f);
    controller->SetCenter({0, 0.9f, 0});
  }

  // Walks for `frames` frames, counting the frames it was not on the ground.
  int Walk(Vector3 speed, int frames) {
    int airborne = 0;
    for (int i = 0; i < frames; ++i) {
      if (!controller->SimpleMove(speed)) ++airborne;
      engine_->Step();
    }
    return airborne;
  }

  GameObject* officer = nullptr;
  CharacterController* controller = nullptr;
};

TEST_F(CharacterTest, FallsToTheFloorAndStandsThere) {
  officer->transform()->SetPosition({0, 3, 0});
  Walk({0, 0, 0}, 120);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(officer->transform()->position().y, 0.0f, 0.02f);
  EXPECT_EQ(Walk({0, 0, 0}, 30), 0);  // and stays grounded while standing
}

TEST_F(CharacterTest, WalksIntoAWallStopsAndStaysGrounded) {
  Box("wall", {3, 1, 0}, {1, 2, 10});
  officer->transform()->SetPosition({0, 0, 0});
  Walk({0, 0, 0}, 5);

  EXPECT_EQ(Walk({3, 0, 0}, 90), 0);
  const Vector3 p = officer->transform()->position();
  EXPECT_NEAR(p.x, 3 - 0.5f - 0.3f, 0.03f);  // against the wall, not in it
  EXPECT_NEAR(p.y, 0.0f, 0.02f);            // neither climbed nor sunk
  EXPECT_TRUE(controller->collisionFlags() & CollisionFlags::Sides);

  // Pushing diagonally slides along the wall.
  EXPECT_EQ(Walk({3, 0, 3}, 30), 0);
  EXPECT_GT(officer->transform()->position().z, 1.0f);
  EXPECT_NEAR(officer->transform()->position().x, 2.2f, 0.03f);
}

TEST_F(CharacterTest, StepsOnAndOffATriggerPad) {
  GameObject* pad = Box("moneyPad", {2, 0.05f, 0}, {1, 0.1f, 1});
  pad->GetComponent<Collider>()->SetIsTrigger(true);
  auto* atPad = pad->AddComponent<Recorder>();
  auto* atOfficer = officer->AddComponent<Recorder>();
  Walk({0, 0, 0}, 5);

  Walk({2, 0, 0}, 60);  // onto the pad
  EXPECT_EQ(atPad->triggerEnters, 1);
  EXPECT_EQ(atOfficer->triggerEnters, 1);
  EXPECT_EQ(atPad->triggerExits, 0);
  EXPECT_NEAR(officer->transform()->position().y, 0.0f, 0.02f);  // a trigger is not a step

  Walk({2, 0, 0}, 60);  // and off it
  EXPECT_EQ(atPad->triggerEnters, 1);
  EXPECT_EQ(atPad->triggerExits, 1);
}

TEST_F(CharacterTest, IgnoredLayersDoNotBlock) {
  GameObject* fence = Box("fence", {2, 1, 0}, {0.2f, 2, 10});
  fence->SetLayer(Layers::NameToLayer("breakDrop"));
  Layers::IgnoreLayerCollision(Layers::NameToLayer("HomeRole"), Layers::NameToLayer("breakDrop"));
  Walk({3, 0, 0}, 60);
  EXPECT_GT(officer->transform()->position().x, 2.5f);
}

}  // namespace
}  // namespace engine::testing

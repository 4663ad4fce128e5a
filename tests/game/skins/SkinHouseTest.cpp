#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "SkinsFixture.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/CameraManager.h"
#include "game/progression/HomeUI.h"
#include "game/progression/SkinHouse.h"
#include "game/progression/SkinHouseUI.h"

using namespace game;

namespace {

class SkinHouseTest : public SkinsTest {
 protected:
  SkinHouseTest() {
    camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<CameraManager>();
    camera->transform()->SetEulerAngles({20, 40, 0});
    house = engine::Resources::Instantiate("Home/skinhouse");
    home = engine::GameObject::Create("HomeUI");
    HomeUI::Inst = home->AddComponent<HomeUI>();
    home->SetActive(false);
  }
  ~SkinHouseTest() override {
    CameraManager::StopUpdate = false;
  }
  engine::Transform* Anchor(const char* name) { return house->transform()->Find(name); }

  engine::GameObject* camera = nullptr;
  engine::GameObject* house = nullptr;
  engine::GameObject* home = nullptr;
};

// Entering: curtain, camera into the house, the row laid out anew on the house's anchor, the shop
// in home mode after 1.5 s. Leaving: the camera faces the old way, the officer is back, and the
// home screen returns at the end of the closing curtain.
TEST_F(SkinHouseTest, EnterAndLeaveTheHouse) {
  ASSERT_NE(house, nullptr);
  ASSERT_TRUE(SkinHouse::Inst);
  SkinHouse::Close([] { FAIL() << "the house is not open"; });  // nothing while not open
  Eng().RunSeconds(2);
  EXPECT_FALSE(home->activeSelf());

  SkinHouse::OpenSkin();
  Eng().RunSeconds(0.6f);
  EXPECT_TRUE(CameraManager::StopUpdate);
  EXPECT_LT(glm::length(camera->transform()->position() - Anchor("cameraPos")->position()), 1e-3f);
  EXPECT_LT(glm::length(G().GetModelTransform(0)->position() - Anchor("rolePos")->position()), 1e-3f);
  EXPECT_FALSE(officer->activeSelf());
  EXPECT_FALSE(SkinUI::Inst);
  Eng().RunSeconds(1.0f);
  ASSERT_TRUE(SkinUI::Inst);
  EXPECT_TRUE(SkinUI::Inst->IsHome);
  EXPECT_TRUE(SkinHouse::Inst->IsOpen);

  Eng().Step();
  SkinUI::Inst->CloseButton();  // on the worn skin: the curtain starts at once
  EXPECT_FALSE(SkinUI::Inst->gameObject()->activeSelf());
  EXPECT_FALSE(SkinHouse::Inst->IsOpen);
  Eng().RunSeconds(0.6f);
  EXPECT_FALSE(CameraManager::StopUpdate);
  EXPECT_TRUE(officer->activeSelf());
  EXPECT_FALSE(G().GetModelTransform(0)->gameObject()->activeSelf());
  const engine::Vector3 e = camera->transform()->eulerAngles();
  EXPECT_NEAR(e.x, 20, 1e-2f);
  EXPECT_NEAR(e.y, 40, 1e-2f);
  EXPECT_FALSE(home->activeSelf());
  Eng().RunSeconds(1.0f);
  EXPECT_TRUE(home->activeSelf());
  EXPECT_FALSE(SkinHouseUI::Inst->gameObject()->activeSelf());
}

// Dragging the 3D view: any movement then release steps one skin; a press without movement does not.
TEST_F(SkinsTest, DraggingStepsOneSkin) {
  // The start-up loading screen would take the touches; the shop opens only after it has gone.
  if (engine::GameObject* loading = engine::GameObject::Find("LoadingUI")) engine::Object::Destroy(loading);
  SkinUI* ui = OpenShop();
  const engine::Vector2 at{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
  auto drag = [&](float dx) {
    Eng().input().InjectPointerDown(at);
    Eng().Step();
    if (dx != 0) {
      Eng().input().InjectPointerMove(at + engine::Vector2{dx, 0});
      Eng().Step();
    }
    Eng().input().InjectPointerUp(at + engine::Vector2{dx, 0});
    Eng().Step();
  };
  drag(0);
  EXPECT_EQ(SkinGroup::GetNowIndex(), 0);
  drag(-1);  // one pixel to the left: the next skin
  EXPECT_EQ(SkinGroup::GetNowIndex(), 1);
  EXPECT_TRUE(Shown(ui->vqbuy()));
  Eng().RunSeconds(0.6f);
  drag(200);  // to the right: back
  EXPECT_EQ(SkinGroup::GetNowIndex(), 0);
  EXPECT_TRUE(Shown(ui->vqDressed()));
}

}  // namespace

namespace {

// The skin house stands in a world of its own: nothing of the checkpoint's three environments
// (road, pavements, scenery, where the cars queue) reaches into its room, so no car or kerb shows
// behind the skins. Only what surrounds the whole world (the sky's ring) may enclose it.
TEST_F(SkinsTest, NothingOfTheCheckpointStandsInTheSkinHouse) {
  engine::GameObject* house = engine::Resources::Instantiate("Home/skinhouse");
  ASSERT_NE(house, nullptr);
  // The room: its floor up to the top of its wall.
  const auto parts = house->GetComponentsInChildren<engine::Renderer>();
  ASSERT_FALSE(parts.empty());
  engine::Bounds room = parts.front()->bounds();
  for (engine::Renderer* r : parts) room.Encapsulate(r->bounds());
  const auto overlaps = [](const engine::Bounds& a, const engine::Bounds& b) {
    return glm::all(glm::lessThan(a.min(), b.max())) && glm::all(glm::lessThan(b.min(), a.max()));
  };
  const auto encloses = [](const engine::Bounds& outer, const engine::Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min(), inner.min())) && glm::all(glm::lessThanEqual(inner.max(), outer.max()));
  };
  for (const char* scene : {"Scene/scene1_1", "Scene/scene2_1", "Scene/scene3_1"}) {
    SCOPED_TRACE(scene);
    engine::GameObject* env = engine::Resources::Instantiate(scene);
    ASSERT_NE(env, nullptr);
    for (engine::Renderer* r : env->GetComponentsInChildren<engine::Renderer>()) {
      const engine::Bounds b = r->bounds();
      EXPECT_FALSE(overlaps(b, room) && !encloses(b, room)) << r->gameObject()->name() << " stands in the room";
    }
    engine::Object::Destroy(env);
  }
}

}  // namespace

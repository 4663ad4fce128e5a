#include <string>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "game/core/CameraManager.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/KvUtils.h"
#include "game/core/UserData.h"
#include "game/level/scene/Role.h"
#include "game/progression/Home.h"
#include "game/progression/HomeMoneyProgress.h"
#include "game/progression/HomeRole.h"
#include "game/progression/HomeTool.h"
#include "game/progression/HomeUI.h"
#include "game/progression/HomeVideoProgress.h"
#include "game/progression/Room.h"
#include "game/sdk/QuorvaneHelper.h"

using namespace game;

namespace {

class HomeTest : public GameFixture {
 protected:
  HomeTest() { MakeScene(); }

  // The scene the home needs: a camera with its manager, the delayed-call runner and the officer.
  void MakeScene() {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<CameraManager>();
    engine::GameObject::Create("runner")->AddComponent<DelayDoSomeThing>();
    engine::GameObject::Create("officer")->AddComponent<Role>();
    engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    home = KvUtils::Instantiate("Home/Home", nullptr);
    ASSERT_NE(home, nullptr);
  }
  void Restart() {
    StartEngine();
    MakeScene();
  }
  static void SetDay(int day) { GameManger::LevelId = 1000 + day; }

  engine::GameObject* Node(const std::string& path) {
    engine::Transform* t = home->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  template <class T>
  T* At(const std::string& path) {
    engine::GameObject* go = Node(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  bool Active(const std::string& path) {
    engine::GameObject* go = Node(path);
    return go && go->activeInHierarchy();
  }
  static std::string Stored(const std::string& key) { return DataHelp(key, "").GetString(); }

  engine::GameObject* home = nullptr;
};

// While a room opens, the home offers no way out: a tap on Skin in the middle of the opening took
// the camera away before the opening handed Back again, and the home was left without Back.
TEST_F(HomeTest, NoWayOutWhileARoomOpensAndBothAfter) {
  SetDay(6);
  UserData::PassMaxLevelId.SetValue(1005);  // the skin house is open
  Home::ComeHome();
  Eng().RunFrames(2);
  HomeUI* ui = HomeUI::Inst.Get();
  ASSERT_NE(ui, nullptr);
  for (const char* opening : {"room2", "room3"}) {  // one after the other, 3 s each
    SCOPED_TRACE(opening);
    Eng().RunSeconds(opening == std::string("room2") ? 0.5f : 3.0f);
    EXPECT_FALSE(HomeRole::CanOp);
    EXPECT_FALSE(ui->vqBack()->activeInHierarchy());
    EXPECT_FALSE(ui->vqSkin()->activeInHierarchy());
  }
  Eng().RunSeconds(4);
  EXPECT_TRUE(HomeRole::CanOp);
  EXPECT_TRUE(ui->vqBack()->activeInHierarchy());
  EXPECT_TRUE(ui->vqSkin()->activeInHierarchy());
}

// Rooms open on their day, the opening is stored at once, and a later run shows them open at once.
TEST_F(HomeTest, RoomsOpenByDayAndStayOpenAcrossRuns) {
  SetDay(2);
  Home::ComeHome();
  Eng().RunFrames(2);
  // Room 1 is always open: its two cheapest pads are offered, the chained tv is not.
  EXPECT_TRUE(Active("room1/sofa/pad"));
  EXPECT_TRUE(Active("room1/table/pad"));
  EXPECT_FALSE(Active("room1/sofa/item"));
  EXPECT_FALSE(Active("room1/tv"));
  EXPECT_TRUE(Active("room1/cash/videoPad"));  // a video pad uses no slot
  // Room 2 needs day 3.
  EXPECT_TRUE(Active("room2/lockCube"));
  EXPECT_EQ(At<engine::TextMesh>("room2/lockCube/tips")->text, "Day 3 Unlock");
  EXPECT_FALSE(Active("room2/bed"));
  EXPECT_EQ(Home::roomUnlock.GetString(), "1");

  SetDay(3);
  Home::ComeHome();
  EXPECT_FALSE(HomeRole::CanOp);  // the opening sequence holds the walk
  EXPECT_EQ(Home::roomUnlock.GetString(), "1,2");
  Eng().RunSeconds(3);
  EXPECT_TRUE(HomeRole::CanOp);
  EXPECT_FALSE(Active("room2/lockCube"));
  EXPECT_TRUE(Active("room2/lamp/pad"));
  EXPECT_TRUE(Active("room2/bed/pad"));
  EXPECT_FALSE(Active("room2/wardrobe"));
  EXPECT_TRUE(Active("room3/lockCube"));

  // A second visit the same run does not replay the opening.
  Home::ComeHome();
  EXPECT_TRUE(HomeRole::CanOp);

  Restart();
  SetDay(3);
  Home::ComeHome();
  EXPECT_TRUE(HomeRole::CanOp);  // shown open at once, no sequence
  EXPECT_FALSE(Active("room2/lockCube"));
  EXPECT_TRUE(Active("room2/lamp/pad"));
  EXPECT_NEAR(Node("room2/door/left")->transform()->localEulerAngles().y, 180, 0.5f);
  EXPECT_EQ(Home::roomUnlock.GetString(), "1,2");
}

// Two rooms due on the same visit open one after the other, and both end open.
TEST_F(HomeTest, TwoRoomsDueTogetherBothOpen) {
  SetDay(6);
  Home::ComeHome();
  EXPECT_EQ(Home::roomUnlock.GetString(), "1,2,3");
  Eng().RunSeconds(3);
  EXPECT_FALSE(HomeRole::CanOp);  // the second opening runs now
  Eng().RunSeconds(3);
  EXPECT_TRUE(HomeRole::CanOp);
  for (const char* room : {"room2", "room3"}) {
    SCOPED_TRACE(room);
    EXPECT_FALSE(Active(std::string(room) + "/lockCube"));
    EXPECT_EQ(At<Room>(room)->GetWaitUnlockHomeToolNumber(), 2);
  }
  EXPECT_NEAR(Node("room3/door/hinge")->transform()->localEulerAngles().y, 90, 0.5f);  // 450 degrees
}

TEST_F(HomeTest, IdSetsKeepInsertionOrderAndSkipBadPieces) {
  EXPECT_EQ(Home::ParseIdSet("1,3,2"), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(Home::ParseIdSet(""), std::vector<int>{});
  EXPECT_EQ(Home::ParseIdSet("4,x,,4,5"), (std::vector<int>{4, 5}));
  EXPECT_EQ(Home::JoinIdSet({1, 3, 2}), "1,3,2");
}

// The sofa costs 300: a step of 15 every 0.1 s after standing 0.5 s, a coin a step.
TEST_F(HomeTest, MoneyPadPaysInStepsSavesTheDueAndUnlocksTheTool) {
  SetDay(1);
  UserData::money.SetValue(5000);
  Home::ComeHome();
  Eng().RunFrames(2);
  auto* pad = At<HomeMoneyProgress>("room1/sofa/pad");
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->perCostMoney, 15);
  pad->OnTriggerEnter(nullptr);
  Eng().RunSeconds(0.45f);
  EXPECT_EQ(UserData::money.GetInt(), 5000);
  Eng().RunSeconds(0.40f);  // three steps
  EXPECT_EQ(pad->NeedMoney, 255);
  EXPECT_EQ(UserData::money.GetInt(), 4955);
  EXPECT_EQ(DataHelp("HomeToolMoney_1_1", 0).GetInt(), 255);
  EXPECT_EQ(At<engine::TextMesh>("room1/sofa/pad/value")->text, "255");

  // Leaving the home stops the steps; what is paid stays paid.
  Home::StopAllMoneyTrigger();
  Eng().RunSeconds(1);
  EXPECT_EQ(pad->NeedMoney, 255);

  pad->OnTriggerEnter(nullptr);
  Eng().RunSeconds(0.5f + 17 * 0.1f + 0.1f);
  EXPECT_EQ(pad->NeedMoney, 0);
  EXPECT_EQ(UserData::money.GetInt(), 4700);
  EXPECT_EQ(Stored("ToolUnlock_1"), "1");
  EXPECT_TRUE(Active("room1/sofa/item"));
  EXPECT_FALSE(Active("room1/sofa/pad"));

  // Buying the table offers the tv chained to it.
  EXPECT_FALSE(Active("room1/tv"));
  auto* table = At<HomeMoneyProgress>("room1/table/pad");
  table->OnTriggerEnter(nullptr);
  Eng().RunSeconds(0.5f + 20 * 0.1f + 0.1f);
  EXPECT_EQ(Stored("ToolUnlock_1"), "1,2");
  EXPECT_TRUE(Active("room1/tv/pad"));

  Restart();
  SetDay(1);
  Home::ComeHome();
  EXPECT_TRUE(Active("room1/sofa/item"));
  EXPECT_TRUE(Active("room1/table/item"));
  EXPECT_TRUE(Active("room1/tv/pad"));
}

// Short of money: everything held is paid in one step, the due amount survives a restart.
TEST_F(HomeTest, MoneyPadShortOfMoneyPaysWhatIsHeldAndWaits) {
  SetDay(1);
  UserData::money.SetValue(40);
  Home::ComeHome();
  auto* pad = At<HomeMoneyProgress>("room1/sofa/pad");
  pad->OnTriggerEnter(nullptr);
  Eng().RunSeconds(0.5f + 5 * 0.1f + 0.05f);
  EXPECT_EQ(UserData::money.GetInt(), 0);
  EXPECT_EQ(pad->NeedMoney, 260);  // 15, 15, then the last 10
  EXPECT_TRUE(pad->IsCosting);

  Restart();
  SetDay(1);
  Home::ComeHome();
  pad = At<HomeMoneyProgress>("room1/sofa/pad");
  EXPECT_EQ(pad->NeedMoney, 260);
  EXPECT_EQ(At<engine::TextMesh>("room1/sofa/pad/value")->text, "260");
  EXPECT_NEAR(pad->progress->GetFloat("_Arc2"), 360.0f * 260 / 300, 0.01f);
}

TEST_F(HomeTest, VideoPadFillsOnlyWithAVideoAndMovesUpTheSteps) {
  SetDay(1);
  Home::ComeHome();
  Eng().RunFrames(2);
  auto* pad = At<HomeVideoProgress>("room1/cash/videoPad");
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(At<engine::TextMesh>("room1/cash/videoPad/value")->text, "1500");
  EXPECT_EQ(At<engine::TextMesh>("room1/cash/videoPad/sign")->text, "100%");
  EXPECT_FALSE(pad->CanVideo);  // waiting until the ad layer reports a video
  EXPECT_TRUE(Active("room1/cash/videoPad/waiting"));

  pad->OnTriggerEnter(nullptr);
  Eng().RunSeconds(2);
  EXPECT_EQ(pad->per, 0);
  for (const ReadyAction& a : std::vector<ReadyAction>(QuorvaneHelper::RewardedVideoReadyCallBack)) a(true);
  EXPECT_TRUE(Active("room1/cash/videoPad/video"));
  Eng().RunSeconds(1.4f);
  EXPECT_LT(pad->per, 1);
  Eng().RunSeconds(0.2f);
  EXPECT_EQ(pad->per, 1);
  EXPECT_NEAR(pad->progress->GetFloat("_Arc2"), 0, 0.01f);
  pad->OnTriggerExit(nullptr);
  EXPECT_EQ(pad->per, 0);
  EXPECT_NEAR(pad->progress->GetFloat("_Arc2"), 360, 0.01f);

  pad->VideoSuccess();
  EXPECT_EQ(UserData::HomeMoneyVideoLevel.GetInt(), 2);
  EXPECT_EQ(At<engine::TextMesh>("room1/cash/videoPad/value")->text, "2000");
  EXPECT_EQ(At<engine::TextMesh>("room1/cash/videoPad/sign")->text, "130%");
  UserData::HomeMoneyVideoLevel.SetValue(19);
  pad->VideoSuccess();
  EXPECT_EQ(UserData::HomeMoneyVideoLevel.GetInt(), 19);
  EXPECT_EQ(At<engine::TextMesh>("room1/cash/videoPad/value")->text, "10500");
  EXPECT_EQ(At<engine::TextMesh>("room1/cash/videoPad/sign")->text, "700%");
}

// A drag walks the officer the way the finger points (right is +z, up is -x), at full speed
// whatever the drag length; a press during a room opening is ignored for good.
TEST_F(HomeTest, DragWalksTheOfficerAndAnOpeningBlocksThePress) {
  SetDay(1);
  Home::ComeHome();
  Eng().RunFrames(2);
  HomeRole* walk = Role::Inst->GetComponent<HomeRole>();
  ASSERT_NE(walk, nullptr);
  ASSERT_NE(Role::Inst->GetComponent<engine::CharacterController>(), nullptr);

  Eng().input().InjectPointerDown({100, 100});
  Eng().RunFrames(2);
  EXPECT_TRUE(walk->IsMouseDowm);
  EXPECT_EQ(walk->dir, engine::Vector3(0, 0, 0));  // held still: no walk
  Eng().input().InjectPointerMove({101, 100});
  Eng().RunFrames(1);
  EXPECT_NEAR(walk->dir.z, 1, 1e-5f);
  Eng().input().InjectPointerMove({100, 400});
  Eng().RunFrames(1);
  EXPECT_NEAR(walk->dir.x, -1, 1e-5f);
  Eng().input().InjectPointerUp({100, 400});
  Eng().RunFrames(2);
  EXPECT_FALSE(walk->IsMouseDowm);
  EXPECT_EQ(walk->dir, engine::Vector3(0, 0, 0));

  HomeRole::CanOp = false;
  Eng().input().InjectPointerDown({100, 100});
  Eng().RunFrames(2);
  HomeRole::CanOp = true;
  Eng().input().InjectPointerMove({300, 100});
  Eng().RunFrames(2);
  EXPECT_FALSE(walk->IsMouseDowm);
  EXPECT_EQ(walk->dir, engine::Vector3(0, 0, 0));
  Eng().input().InjectPointerUp({300, 100});
  Eng().RunFrames(2);

  // Leaving drops the walking component and its capsule.
  engine::Object::Destroy(walk);
  Eng().RunFrames(2);
  EXPECT_EQ(Role::Inst->GetComponent<HomeRole>(), nullptr);
  EXPECT_EQ(Role::Inst->GetComponent<engine::CharacterController>(), nullptr);
}

// The officer stands on the home's floor and the camera keeps its view of him: nothing sinks
// while he stands or walks, however long the visit lasts.
TEST_F(HomeTest, TheOfficerStandsOnTheFloorAndTheCameraStaysAboveIt) {
  SetDay(1);
  Home::ComeHome();
  engine::Transform* cam = CameraManager::Inst->transform();
  engine::Transform* officer = Role::Inst->transform();
  const engine::Vector3 view = cam->position();
  const float floor = officer->position().y;
  Eng().RunSeconds(3);
  EXPECT_NEAR(officer->position().y, floor, 0.05f);
  EXPECT_NEAR(cam->position().y, view.y, 0.05f);
  // A walk across the room keeps both at their heights; the camera follows him along z.
  Eng().input().InjectPointerDown({500, 900});
  Eng().RunFrames(2);
  Eng().input().InjectPointerMove({700, 900});
  Eng().RunSeconds(1);
  Eng().input().InjectPointerUp({700, 900});
  Eng().RunFrames(2);
  EXPECT_GT(officer->position().z - home->transform()->Find("rolePos")->position().z, 3.0f);
  EXPECT_NEAR(officer->position().y, floor, 0.05f);
  EXPECT_NEAR(cam->position().y, view.y, 0.05f);
  EXPECT_NEAR(cam->position().z, officer->position().z, 0.05f);
}

// The home screen: made on the first visit, only hidden by Back and shown again beneath the other
// screens on the next; its counter follows the balance.
TEST_F(HomeTest, HomeScreenIsReshownBeneathOthersAndCountsTheMoney) {
  SetDay(1);
  UserData::money.SetValue(5000);
  Home::ComeHome();
  Eng().RunFrames(2);
  HomeUI* ui = HomeUI::Inst.Get();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->vqmoneyValue_Text()->text(), "5000");
  UserData::money.SetValue(6000);
  Eng().RunSeconds(0.5f);
  const int halfway = std::stoi(ui->vqmoneyValue_Text()->text());
  EXPECT_GT(halfway, 5000);
  EXPECT_LT(halfway, 6000);
  Eng().RunSeconds(0.6f);
  EXPECT_EQ(ui->vqmoneyValue_Text()->text(), "6000");

  HomeUI::SetHideButtonVisible(false);
  EXPECT_FALSE(ui->vqBack()->activeSelf());
  HomeUI::SetHideButtonVisible(true);

  ui->Hide();
  Eng().RunFrames(2);
  EXPECT_FALSE(ui->gameObject()->activeSelf());
  EXPECT_EQ(Role::Inst->GetComponent<HomeRole>(), nullptr);

  engine::GameObject* other = engine::GameObject::Create("other");
  other->transform()->SetParent(engine::GameObject::Find("Canvas")->transform(), false);
  Home::ComeHome();
  EXPECT_EQ(HomeUI::Inst.Get(), ui);
  EXPECT_TRUE(ui->gameObject()->activeSelf());
  EXPECT_EQ(ui->transform()->GetSiblingIndex(), 0);
  EXPECT_NE(Role::Inst->GetComponent<HomeRole>(), nullptr);
}

}  // namespace

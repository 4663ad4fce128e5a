#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManger.h"
#include "game/GameStart.h"
#include "game/core/LevelTemplate.h"
#include "game/core/UserData.h"
#include "game/level/scene/Map.h"

using namespace game;

namespace {

// The level flow over the shipped map and environment templates, played forward by booking wins
// the way the result screen does.
class LevelFlowTest : public GameFixture {
 protected:
  LevelFlowTest() { MakeScene(); }
  void MakeScene() {
    engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }
  void Restart() {
    StartEngine();
    MakeScene();
    GameManger::Init();
    Eng().Step();
  }
  // A win as the result screen books it, then on to the next level.
  void WinAndGoOn() {
    UserData::FinishLevel(GameManger::LevelId + 1);
    GameManger::NextLevel();
    Eng().Step();
  }
  int LoadedMap() {
    engine::GameObject* level = GameManger::level.Get();
    Map* map = level ? level->GetComponent<Map>() : nullptr;
    return map ? map->mapId : -1;
  }
  std::string LoadedScene() {
    engine::GameObject* s = GameManger::Scene.Get();
    return s ? s->name() : "";
  }
  void ExpectDay(int levelId, int day, int map, const std::string& scene) {
    SCOPED_TRACE("level " + std::to_string(levelId));
    EXPECT_EQ(GameManger::LevelId, levelId);
    EXPECT_EQ(GameManger::GetDay(), day);
    EXPECT_EQ(LoadedMap(), map);
    EXPECT_EQ(LoadedScene(), scene);
  }
};

TEST_F(LevelFlowTest, NewGameStartsOnDayOneAndWinsMoveOn) {
  GameManger::Init();
  Eng().Step();
  EXPECT_EQ(GameManger::MaxLevelId, 1090);
  ExpectDay(1001, 1, 1, "scene1_1");
  WinAndGoOn();
  ExpectDay(1002, 2, 2, "scene1_1");
  EXPECT_EQ(UserData::LevelId.GetInt(), 1002);
  EXPECT_EQ(UserData::PassMaxLevelId.GetInt(), 1002);
  // A loss replays the same day with the same environment instance.
  engine::GameObject* env = GameManger::Scene.Get();
  GameManger::Replay();
  Eng().Step();
  ExpectDay(1002, 2, 2, "scene1_1");
  EXPECT_EQ(GameManger::Scene.Get(), env);
  // Only one map instance at a time.
  int maps = 0;
  for (engine::GameObject* go : Eng().world().AllObjects())
    if (go->GetComponent<Map>()) ++maps;
  EXPECT_EQ(maps, 1);
}

TEST_F(LevelFlowTest, RestartResumesAtTheHighestLevelReached) {
  UserData::PassMaxLevelId.SetValue(1011);
  UserData::LevelId.SetValue(1004);
  Restart();
  ExpectDay(1011, 11, 10, "scene2_1");
  // The stage changes between 1014 and 1015: a new environment.
  for (int i = 0; i < 4; ++i) WinAndGoOn();
  ExpectDay(1015, 15, 13, "scene3_1");
  Restart();
  ExpectDay(1015, 15, 13, "scene3_1");
}

TEST_F(LevelFlowTest, DayFiftyAndTheLoopAfterNinety) {
  GameManger::SetMaxLevel();
  UserData::FinishLevel(1050);  // saved as the result screen would after winning 1049
  Restart();
  ExpectDay(1050, 50, 42, "scene2_1");
  UserData::FinishLevel(1090);
  Restart();
  ExpectDay(1090, 90, 26, "scene1_1");
  WinAndGoOn();  // the first win of the last level
  EXPECT_EQ(UserData::LevelId.GetInt(), 1091);
  EXPECT_EQ(UserData::PassMaxLevelId.GetInt(), 1091);
  EXPECT_EQ(UserData::PassAllNum.GetInt(), 1);
  ExpectDay(1061, 91, LevelTemplate::Tem(1061)->map, "scene3_1");
  Restart();
  ExpectDay(1061, 91, LevelTemplate::Tem(1061)->map, "scene3_1");
  // In the second loop, 1075 is won and 1076 is day 136.
  UserData::PassAllNum.SetValue(2);
  UserData::LevelId.SetValue(1075);
  Restart();
  WinAndGoOn();
  EXPECT_EQ(GameManger::LevelId, 1076);
  EXPECT_EQ(GameManger::GetDay(), 136);
}

TEST_F(LevelFlowTest, BonusMapBetweenTwoLevelsEvenAcrossARestart) {
  GameManger::Init();
  Eng().Step();
  WinAndGoOn();
  WinAndGoOn();
  WinAndGoOn();
  ASSERT_EQ(GameManger::LevelId, 1004);
  // Level 1004 is won, and the unlock video grants bonus map 2001.
  UserData::FinishLevel(1005);
  UserData::AccelerateSuccessLoadMapId.SetValue(2001);
  GameManger::VideoUnlockItemMapId = 2001;
  GameManger::NextLevel();
  Eng().Step();
  ExpectDay(1004, 2001, 2001, "scene1_1");
  // The player quits before playing it; on return the bonus map still comes first.
  Restart();
  EXPECT_EQ(LoadedMap(), 2001);
  EXPECT_EQ(GameManger::GetDay(), 2001);
  // The bonus map is won: nothing is booked, and the next level is the one after 1004.
  UserData::AccelerateSuccessLoadMapId.SetValue(0);
  GameManger::VideoUnlockItemMapId = 0;
  GameManger::NextLevel();
  Eng().Step();
  ExpectDay(1005, 5, 5, "scene1_1");
}

// The level flow by hand, as a scenario or a person drives it through the automation driver.
TEST_F(LevelFlowTest, DrivenByHandThroughTheAutomationDriver) {
  RegisterAutomationCommands(Eng());
  auto& driver = engine::AutomationDriver::Of(Eng());
  GameManger::Init();
  Eng().Step();
  EXPECT_EQ(driver.Execute("call GameManger::NextLevel")["ok"], true);
  EXPECT_EQ(driver.Execute("step 1")["ok"], true);
  EXPECT_EQ(driver.Execute("call GameManger::LevelId")["result"], 1002);
  EXPECT_EQ(LoadedMap(), 2);
  driver.Execute("call GameManger::Replay");
  Eng().Step();
  EXPECT_EQ(driver.Execute("call GameManger::GetDay")["result"], 2);
  EXPECT_TRUE(driver.Execute("prefs get LevelId int")["result"].is_null());  // nothing was booked
}

}  // namespace

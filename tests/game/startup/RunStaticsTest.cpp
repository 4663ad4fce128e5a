/*
 * Uses the registry in engine::Statics to compare process-wide values before and after
 * StartEngine. The test plays the start scene, changes further values by hand, and confirms
 * through NotAtInitial that the registry notices; after StartEngine that same list has to be
 * empty. The scene is then played again from the reset values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"
#include "game/core/CameraManager.h"
#include "game/core/GameManger.h"
#include "game/core/UserData.h"
#include "game/level/ui/LevelUI.h"
#include "game/progression/HomeRole.h"
#include "game/progression/SkinGroup.h"
#include "game/sdk/QuorvaneHelper.h"

using namespace game;
using Q = QuorvaneHelper;

namespace {

// Gives names and not a count, so that a failed comparison prints which values were left over.
std::vector<std::string> NotAtInitial() {
  std::vector<std::string> names;
  for (const auto& e : engine::Statics::Entries())
    if (!e.atInitial()) names.push_back(e.name);
  return names;
}

// NotAtInitial knows only registered values, so one left out of the registry would carry over
// unnoticed; this check catches that for the names listed.
bool Registered(const std::string& name) {
  const auto& entries = engine::Statics::Entries();
  return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
}

class RunStaticsTest : public GameFixture {};

// A run plays for a while and leaves its marks in the process-wide values; the next engine in the
// same process (the next test, or a restart) must find every one of them as the program started.
TEST_F(RunStaticsTest, ASecondEngineStartsEveryRegisteredStaticAtItsInitialValue) {
  for (const char* name : {"LevelUI::IsFirstIn", "HomeRole::CanOp", "CameraManager::StopUpdate", "GameManger::LevelId",
                           "SkinGroup::hasSkin", "UserData::money", "QuorvaneHelper::RewardedVideoReadyCallBack",
                           "KvApplication::s_instance", "HomeUnloackLogic::s_waiting"})
    EXPECT_TRUE(Registered(name)) << name;

  ASSERT_TRUE(engine::Resources::LoadSceneNow("Game/Scenes/StartScene"));
  // Six seconds of play set values that the lines below do not touch, such as GameScene::Inst and
  // QuorvaneHelper::Inst, which are expected in the changed list.
  Eng().RunSeconds(6);
  LevelUI::IsFirstIn = !LevelUI::IsFirstIn;
  HomeRole::CanOp = !HomeRole::CanOp;
  CameraManager::StopUpdate = !CameraManager::StopUpdate;
  GameManger::LevelId += 3;
  LevelUI::OldRoleSkinId += 7;
  Q::InterstitialStartCallBack = [] {};
  // Callbacks are left behind on purpose: one that survived into the next engine could call into
  // an object that is gone.
  Q::AddRewardedVideoReadyCallBack(ReadyAction::Keyed(this, "test", [](bool) {}));
  UserData::money.AddAction(Action::Keyed(this, "test", [] {}), false);
  // Taken before the restart to show that the registry sees the changes; otherwise an empty list
  // afterwards would prove nothing.
  const std::vector<std::string> changed = NotAtInitial();
  for (const char* name : {"LevelUI::IsFirstIn", "HomeRole::CanOp", "CameraManager::StopUpdate", "GameManger::LevelId",
                           "LevelUI::OldRoleSkinId", "QuorvaneHelper::InterstitialStartCallBack", "UserData::money",
                           "QuorvaneHelper::Inst", "GameScene::Inst"})
    EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name << " was not changed by the run";

  StartEngine();
  EXPECT_EQ(NotAtInitial(), std::vector<std::string>{});
  // These read the values directly, so the result does not rest on the registry's own judgement
  // alone. LevelId, raised by 3 above, has to be back at 1001.
  EXPECT_TRUE(LevelUI::IsFirstIn);
  EXPECT_FALSE(CameraManager::StopUpdate);
  EXPECT_EQ(GameManger::LevelId, 1001);
  EXPECT_TRUE(Q::RewardedVideoReadyCallBack.empty());
  EXPECT_TRUE(UserData::money.list.empty());
  EXPECT_EQ(UserData::money.Changed().HandlerCount(), 0u);

  // The second run plays as the first did.
  ASSERT_TRUE(engine::Resources::LoadSceneNow("Game/Scenes/StartScene"));
  // Reset values are not enough by themselves: the start-up has to run through again and reach
  // GameCanStart within the same six seconds.
  Eng().RunSeconds(6);
  EXPECT_TRUE(Q::GameCanStart);
}

}  // namespace

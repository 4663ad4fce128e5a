#include <gtest/gtest.h>

#include <optional>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SdkServices.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManger.h"
#include "game/core/GameScene.h"
#include "game/core/LoadingUI.h"
#include "game/level/scene/Map.h"
#include "game/sdk/QuorvaneHelper.h"

using namespace game;
using Q = QuorvaneHelper;

namespace {

// The game from its first scene, over SDK stand-ins whose ready signal comes when a case says.
class StartUpRoadTest : public GameFixture {
 protected:
  ~StartUpRoadTest() override { engine::SdkServices::UseConfig(std::nullopt); }

  void Launch(std::optional<double> readyAfter) {
    engine::SdkConfig c;
    c.publisher.readyAfterSeconds = readyAfter;
    c.ads.autoClose = false;
    engine::SdkServices::UseConfig(c);
    Q::ResetForNewRun();
    StartEngine();
    ASSERT_TRUE(engine::Resources::LoadSceneNow("Game/Scenes/StartScene"));
    Eng().RunFrames(2);  // the application object asks for the game scene, which loads at the frame's end
  }
  engine::LocalPublisherSdk& Pub() { return engine::SdkServices::Current().publisher(); }
  engine::LocalAdMediation& Ads() { return engine::SdkServices::Current().ads(); }

  // Where the bar's head is; the filled part must always reach its middle.
  float Head() {
    LoadingUI* l = LoadingUI::Inst.Get();
    if (!l) return -1;
    const float x = l->vqcircle_RectTransform()->anchoredPosition().x;
    EXPECT_FLOAT_EQ(l->vqmask_RectTransform()->sizeDelta().x, x - l->CireleMinX + l->CireleWidthHalf);
    return x;
  }
  float BarEnd() { return LoadingUI::Inst ? LoadingUI::Inst->CireleMaxX : -1; }
  float headBeforeReady = -1;
  bool HomeMade() { return engine::GameObject::Find("Home") != nullptr; }
  int LevelMap() {
    engine::GameObject* level = GameManger::level.Get();
    Map* map = level ? level->GetComponent<Map>() : nullptr;
    return map ? map->mapId : 0;
  }
  // Steps until the game may start; the moment it did, on the real-time clock.
  double StepUntilReady(double limit) {
    while (!Q::GameCanStart && Eng().time().unscaledTime < limit) {
      headBeforeReady = Head();
      Eng().Step();
    }
    EXPECT_TRUE(Q::GameCanStart);
    return Eng().time().unscaledTime;
  }
  // Seconds since the game scene was made, on the game's real-time clock.
  void RunUntil(double seconds) { Eng().RunSeconds(static_cast<float>(seconds - Eng().time().unscaledTime)); }
};

TEST_F(StartUpRoadTest, TheWholeRoadWithAPromptReadySignal) {
  Launch(2.0);
  ASSERT_NE(engine::GameObject::Find("_LibraryOstra_"), nullptr);
  ASSERT_TRUE(GameScene::Inst);
  ASSERT_TRUE(Q::Inst);
  ASSERT_TRUE(LoadingUI::Inst);
  EXPECT_FLOAT_EQ(BarEnd(), 800);
  EXPECT_NEAR(Head(), 0, 2);
  RunUntil(1.5);
  EXPECT_NEAR(Head(), 800 * 0.6 * (Eng().time().unscaledTime - 0.03) / 5, 4);
  EXPECT_FALSE(HomeMade());
  EXPECT_EQ(LevelMap(), 0);
  EXPECT_FALSE(Q::GameCanStart);

  // The ready signal stops the first run about 24 % of the way and makes the home and day 1.
  const double readyAt = StepUntilReady(3);
  EXPECT_NEAR(readyAt, 2.0, 0.05);
  EXPECT_TRUE(HomeMade());
  EXPECT_EQ(LevelMap(), 1);
  ASSERT_TRUE(LoadingUI::Inst);
  EXPECT_NEAR(headBeforeReady, 800 * 0.24, 4);
  const float stoppedAt = Head();
  EXPECT_FALSE(engine::Tweens::IsTweening("LoadingUIProgress"));

  // The rest of the bar takes one second, then the screen is gone.
  RunUntil(readyAt + 0.5);
  EXPECT_NEAR(Head(), (stoppedAt + 800) / 2, 8);
  RunUntil(readyAt + 0.95);
  EXPECT_TRUE(LoadingUI::Inst);
  RunUntil(readyAt + 1.05);
  EXPECT_FALSE(LoadingUI::Inst);
  EXPECT_EQ(engine::GameObject::Find("LoadingUI"), nullptr);
  EXPECT_EQ(Q::InterstitialGapTime, 15);
  EXPECT_TRUE(Ads().Banner().requested);
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SdkServices.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiService.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManger.h"
#include "game/core/GameScene.h"
#include "game/core/LoadingUI.h"
#include "game/level/ui/LevelUI.h"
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
  int Homes() {
    int n = 0;
    for (engine::GameObject* g : Eng().world().AllObjects())
      if (g->name() == "Home") ++n;
    return n;
  }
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

// A slow SDK: the bar waits at 60 % from second 5, on real time even while the game's clock is
// held, and the road goes on when the signal comes at second 10.
TEST_F(StartUpRoadTest, LateReadySignalFindsTheBarWaiting) {
  engine::LogCapture log;
  Launch(10.0);
  engine::Time::SetTimeScale(0);
  engine::RectTransform* body = LoadingUI::Inst->vqbody()->GetComponent<engine::RectTransform>();
  const float bodyY = body->anchoredPosition().y;
  engine::Image* smoke = LoadingUI::Inst->vqsmoke_Image();
  const float smokeAlpha = smoke->color().a;
  RunUntil(2.5);
  EXPECT_NEAR(Head(), 800 * 0.6 * 0.5, 5);
  // The car and its exhaust keep moving too.
  EXPECT_NE(body->anchoredPosition().y, bodyY);
  EXPECT_NE(smoke->color().a, smokeAlpha);
  RunUntil(5.1);
  EXPECT_FLOAT_EQ(Head(), 480);
  engine::Time::SetTimeScale(1);
  RunUntil(9.9);
  EXPECT_FLOAT_EQ(Head(), 480);
  EXPECT_FALSE(HomeMade());
  EXPECT_EQ(LevelMap(), 0);

  const double readyAt = StepUntilReady(10.5);
  EXPECT_NEAR(readyAt, 10.0, 0.05);
  EXPECT_FLOAT_EQ(headBeforeReady, 480);
  EXPECT_TRUE(HomeMade());
  EXPECT_EQ(LevelMap(), 1);
  RunUntil(readyAt + 0.95);
  EXPECT_TRUE(LoadingUI::Inst);
  RunUntil(readyAt + 1.05);
  EXPECT_FALSE(LoadingUI::Inst);
  EXPECT_FALSE(log.Contains("not ready after"));
  // The loading screen and its animations loaded cleanly.
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.level == engine::LogLevel::Error) {
      EXPECT_EQ(e.text.find("Loading"), std::string::npos) << e.text;
    }
  }
}

// No ready signal at all: after the time-out the game starts without ads, and a signal that
// comes at last still brings them.
TEST_F(StartUpRoadTest, MissingReadySignalStartsAfterTheTimeOut) {
  engine::LogCapture log;
  Launch(std::nullopt);
  RunUntil(Q::ReadyTimeOut - 0.1);
  EXPECT_FALSE(Q::GameCanStart);
  EXPECT_FALSE(HomeMade());
  EXPECT_FLOAT_EQ(Head(), 480);
  const double startedAt = StepUntilReady(Q::ReadyTimeOut + 0.5);
  EXPECT_NEAR(startedAt, Q::ReadyTimeOut, 0.05);
  EXPECT_TRUE(log.Contains("not ready after"));
  EXPECT_TRUE(HomeMade());
  EXPECT_EQ(LevelMap(), 1);
  RunUntil(startedAt + 1.05);
  EXPECT_FALSE(LoadingUI::Inst);
  EXPECT_FALSE(Ads().Banner().requested);
  engine::GameObject* level = GameManger::level.Get();
  EXPECT_EQ(Q::InterstitialGapTime, 20);

  Pub().MakeReadyNow();
  Eng().RunFrames(2);
  EXPECT_TRUE(Ads().Banner().requested);
  EXPECT_EQ(Q::InterstitialGapTime, 15);
  EXPECT_EQ(Q::NoOpTimeGap, 10);
  // The game started once: still one home and the same level.
  EXPECT_EQ(Homes(), 1);
  EXPECT_EQ(GameManger::level.Get(), level);
}

// The day's start screen is made while the bar still runs: the loading screen stays drawn over it
// until it closes, yet a tap on the start screen made under it reaches that screen.
TEST_F(StartUpRoadTest, TheLoadingScreenCoversTheStartScreenWithoutTakingItsTaps) {
  Launch(1.0);
  const double readyAt = StepUntilReady(1.5);
  while (!LevelUI::Inst && Eng().time().unscaledTime < readyAt + 0.5) Eng().Step();
  ASSERT_TRUE(LevelUI::Inst);
  ASSERT_TRUE(LoadingUI::Inst);
  const auto under = [](const engine::GameObject* go, const char* root) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
      if (t->gameObject()->name() == root) return true;
    return false;
  };
  engine::Canvas::ForceUpdateCanvases();
  const auto items = engine::UiService::Current().BuildDrawList();
  ASSERT_FALSE(items.empty());
  size_t lastLevelUI = 0, firstLoading = items.size();
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::GameObject* go = items[i].graphic ? items[i].graphic->gameObject() : nullptr;
    if (under(go, "LevelUI")) lastLevelUI = i;
    if (under(go, "LoadingUI") && firstLoading == items.size()) firstLoading = i;
  }
  ASSERT_LT(firstLoading, items.size());
  EXPECT_GT(firstLoading, lastLevelUI) << "the start screen draws over the loading screen";

  const std::optional<engine::Vector2> at = engine::UiQueries::TapPoint(*LevelUI::Inst->vqclick());
  ASSERT_TRUE(at);
  engine::GameObject* hit = engine::UiQueries::HitAt(*at);
  EXPECT_FALSE(under(hit, "LoadingUI"));
  EXPECT_TRUE(under(hit, "LevelUI")) << (hit ? hit->name() : "nothing");
  RunUntil(readyAt + 1.05);
  EXPECT_FALSE(LoadingUI::Inst);
}

// A loading screen closed early (or never made) must not keep the game from starting.
TEST_F(StartUpRoadTest, GameStartsWithoutALoadingScreen) {
  Launch(1.0);
  LoadingUI::Close();
  StepUntilReady(1.5);
  EXPECT_TRUE(HomeMade());
  EXPECT_EQ(LevelMap(), 1);
}

}  // namespace

// The interface camera draws the interface only: the world seen through it again, flat and
// orthographic, would lie over the main view.
TEST_F(StartUpRoadTest, TheInterfaceCameraSeesOnlyTheInterfaceLayer) {
  Launch(0.5);
  StepUntilReady(2);
  ASSERT_EQ(LevelMap(), 1);
  engine::GameObject* ui = engine::GameObject::Find("UICamera");
  engine::GameObject* main = engine::GameObject::Find("Main Camera");
  ASSERT_TRUE(ui && main);
  auto& render = engine::RenderService::Get();
  EXPECT_FALSE(render.BuildRenderList(*main->GetComponent<engine::Camera>()).empty());
  for (const engine::RenderItem& item : render.BuildRenderList(*ui->GetComponent<engine::Camera>()))
    EXPECT_EQ(item.renderer->gameObject()->layer(), engine::Layers::NameToLayer("UI")) << item.renderer->gameObject()->transform()->Path();
}

/*
 * Checks that the first ApplicationScene sets up the application and a second one changes nothing,
 * and that the back key requests a quit.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/core/ApplicationScene.h"

using namespace game;

namespace {

class StartUpTest : public GameFixture {};

TEST_F(StartUpTest, OneApplicationObjectForTheWholeRun) {
  engine::LogCapture log;
  // Starting from a rate other than 60 shows that the component itself sets 60.
  engine::Time::SetTargetFrameRate(30);
  auto* first = engine::GameObject::Create("app")->AddComponent<ApplicationScene>();
  EXPECT_EQ(first->gameObject()->name(), "_LibraryOstra_");
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_TRUE(first->gameObject()->keptOnLoad());
  engine::Time::SetTargetFrameRate(45);
  auto* second = engine::GameObject::Create("app2")->AddComponent<ApplicationScene>();
  // The second component is still attached to its object, but it logs this message and AppInstance
  // stays with the first.
  EXPECT_TRUE(log.Contains("_LibraryOstra_: There can be only one instance for KvApplication."));
  EXPECT_EQ(KvApplication::AppInstance(), first);
  EXPECT_EQ(engine::Time::targetFrameRate(), 45);  // the second one changed nothing
  EXPECT_FALSE(second->gameObject()->keptOnLoad());
}

TEST_F(StartUpTest, BackKeyQuitsOnRelease) {
  engine::GameObject::Create("app")->AddComponent<ApplicationScene>();
  // Press and release are injected in separate frames, because the press alone must not request a
  // quit.
  Eng().input().InjectBackKey(true);
  Eng().Step();
  EXPECT_FALSE(Eng().quitRequested());
  Eng().input().InjectBackKey(false);
  Eng().Step();
  EXPECT_TRUE(Eng().quitRequested());
}

}  // namespace

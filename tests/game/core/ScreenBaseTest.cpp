/*
 * Checks screens built on ScreenBase: how named nodes are found, how text nodes are filled, how a
 * screen opens and closes, and what is logged when it cannot be made. The fixture points Resources
 * at the test's own templates and creates the "Canvas" object under which Create places a screen.
 * ProbeScreen and DirectScreen look up the same node name in different trees.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/ScreenBase.h"
#include "checkpoint/SourcePaths.h"

using namespace game;

namespace {

// Counts OnClose calls so that a test can see how often closing really happened. Its node
// "missing" is not in the template, which lets a test check that a failed lookup gives null.
class ProbeScreen : public ScreenBase<ProbeScreen> {
 public:
  ENGINE_COMPONENT(ProbeScreen, void)
  static void Describe(engine::TypeBuilder<ProbeScreen>&) {}
  SCREEN_ROOT(ProbeScreen)
  SCREEN_NODE(Text)
  SCREEN_NODE_COMPONENT(Text, Text)
  SCREEN_NODE(missing)
  int closes = 0;

 protected:
  void OnClose() override { ++closes; }
};

class DirectScreen : public ScreenBase<DirectScreen> {
 public:
  ENGINE_COMPONENT(DirectScreen, void)
  static void Describe(engine::TypeBuilder<DirectScreen>&) {}
  SCREEN_NODE_COMPONENT(Text, Text)
  SCREEN_NODE(Text)
};

// Has no template among the fixtures, so Create has to return null and log the path it tried.
class NoTemplateScreen : public ScreenBase<NoTemplateScreen> {
 public:
  ENGINE_COMPONENT(NoTemplateScreen, void)
  static void Describe(engine::TypeBuilder<NoTemplateScreen>&) {}
};

class ScreenBaseTest : public GameFixture {
 protected:
  ScreenBaseTest() {
    engine::Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/game/core/fixtures");
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // The resource root and cache are static and outlast the test, so both are reset here. Otherwise
  // later tests in the same process could load these fixture templates.
  ~ScreenBaseTest() override {
    engine::Resources::SetRoot("");
    engine::Resources::ClearCache();
  }
  engine::GameObject* canvas;
};

TEST_F(ScreenBaseTest, NodeSearchComparesEachLevelBeforeGoingDeeper) {
  // Below the root the first branch holding a match wins, even over a shallower later one.
  ProbeScreen* probe = ProbeScreen::Create();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(probe->vqText_Text(), nullptr);
  EXPECT_EQ(probe->vqText_Text()->text(), "deep");
  // A direct child of the root beats a deeper node in an earlier branch.
  DirectScreen* direct = DirectScreen::Create();
  ASSERT_NE(direct->vqText_Text(), nullptr);
  EXPECT_EQ(direct->vqText_Text()->text(), "direct");
  // The root itself never matches, only its child of the same name.
  EXPECT_EQ(KvUtils::FindGameObjectByNameInAllChildren(probe->gameObject(), "ProbeScreen")->transform()->parent()->gameObject()->name(), "C");
  EXPECT_EQ(probe->vqmissing(), nullptr);
}

TEST_F(ScreenBaseTest, TextNodesAreFilledEvenWhenInactive) {
  ProbeScreen* probe = ProbeScreen::Create();
  // Passing true includes inactive nodes, which the test needs in order to see that they are
  // filled too.
  auto texts = probe->gameObject()->GetComponentsInChildren<engine::Text>(true);
  std::map<std::string, std::string> byNode;
  for (auto* t : texts) byNode[t->gameObject()->name()] = t->text();
  // A node named "@" plus a number receives the text for that number, while a node with an
  // ordinary name keeps what the template holds.
  EXPECT_EQ(byNode["@1004"], "VICTORY");
  EXPECT_EQ(byNode["@1006"], "DAY");
  EXPECT_EQ(byNode["plain"], "kept");
}

TEST_F(ScreenBaseTest, CreateAndCloseTwice) {
  ProbeScreen* first = ProbeScreen::Create();
  // A second Create while the screen is open returns the same instance and builds no second one.
  EXPECT_EQ(ProbeScreen::Create(), first);
  EXPECT_EQ(first->gameObject()->transform()->parent(), canvas->transform());
  ProbeScreen::Close();
  EXPECT_EQ(first->closes, 1);
  ProbeScreen::Close();  // nothing open: nothing happens
  // Inst is already empty here, before another frame has run.
  EXPECT_FALSE(ProbeScreen::Inst);
  Eng().Step();
  ProbeScreen* second = ProbeScreen::Create();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(engine::Handle<ProbeScreen>(second), engine::Handle<ProbeScreen>());
  EXPECT_EQ(second->vqText_Text()->text(), "deep");  // a fresh node cache
}

TEST_F(ScreenBaseTest, MissingCanvasOrTemplateIsAClearError) {
  engine::LogCapture log;
  EXPECT_EQ(NoTemplateScreen::Create(), nullptr);
  EXPECT_TRUE(log.Contains("\"UI/NoTemplateScreen\" cannot be made"));
  // The ProbeScreen template does exist, so the missing canvas is the one cause left for the
  // second error.
  engine::Object::Destroy(canvas);
  EXPECT_EQ(ProbeScreen::Create(), nullptr);
  EXPECT_TRUE(log.Contains("no \"Canvas\""));
}

}  // namespace

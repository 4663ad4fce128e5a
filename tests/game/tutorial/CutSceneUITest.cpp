/*
 * Drives the full-screen fade through its life on the engine's clock: Create makes it transparent,
 * Show darkens it for about half a second, runs the callback and clears it again, and after about
 * one second it is gone. The callback comes through the DelayDoSomeThing runner, so it depends on
 * that object and not on the fade still being there. Inst holds the current fade, and the tests
 * read the mask's alpha through it.
 */
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "engine/resources/Resources.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/ui/CutSceneUI.h"

using namespace game;
using engine::GameObject;

namespace {

class CutSceneUITest : public GameFixture {
 protected:
  // The delay runner has to exist before Show, as the last test proves by removing it.
  CutSceneUITest() {
    engine::Resources::SetRoot("");
    GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    GameObject::Create("delay")->AddComponent<DelayDoSomeThing>();
  }
  static float MaskAlpha() { return CutSceneUI::Inst->vqmask_CanvasRenderer()->GetAlpha(); }
};

TEST_F(CutSceneUITest, FadeCoversTheScreenForTheCallbackThenRemovesItself) {
  CutSceneUI* fade = CutSceneUI::Create();
  ASSERT_NE(fade, nullptr);
  // A second Create hands back the fade already there.
  EXPECT_EQ(CutSceneUI::Create(), fade);
  const engine::Handle<GameObject> object(fade->gameObject());
  EXPECT_EQ(MaskAlpha(), 0) << "made transparent, so nothing flashes before the fade starts";

  int calls = 0;
  // Starts at -1, a value the mask cannot have, so a missing call cannot pass as a dark screen.
  float alphaAtCall = -1;
  CutSceneUI::Show([&] {
    ++calls;
    alphaAtCall = MaskAlpha();
  });
  Eng().RunSeconds(0.25f);
  EXPECT_GT(MaskAlpha(), 0.3f);
  EXPECT_LT(MaskAlpha(), 0.7f);
  Eng().RunSeconds(0.2f);
  EXPECT_EQ(calls, 0);
  // Now at 0.55 s: the check at 0.45 s and this one enclose the callback at the half second.
  Eng().RunSeconds(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(alphaAtCall, 0.95f);
  Eng().RunSeconds(0.25f);
  EXPECT_GT(MaskAlpha(), 0.3f);
  EXPECT_LT(MaskAlpha(), 0.7f);
  Eng().RunSeconds(0.25f);
  EXPECT_FALSE(CutSceneUI::Inst);
  EXPECT_FALSE(object);
  Eng().RunSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(CutSceneUITest, ShowNeedsAFadeOnScreen) {
  int calls = 0;
  CutSceneUI::Show([&] { ++calls; });
  Eng().RunSeconds(1);
  EXPECT_EQ(calls, 0);

  // Without a callback it still fades and closes; after that Show waits for a new Create.
  CutSceneUI::Create();
  CutSceneUI::Show(nullptr);
  Eng().RunSeconds(1.05f);
  EXPECT_FALSE(CutSceneUI::Inst);
  CutSceneUI::Show([&] { ++calls; });
  Eng().RunSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(CutSceneUI::Create(), nullptr);
}

TEST_F(CutSceneUITest, CallbackRunsEvenWhenTheFadeWasClosedMeanwhile) {
  CutSceneUI::Create();
  int calls = 0;
  CutSceneUI::Show([&] { ++calls; });
  Eng().RunSeconds(0.2f);
  CutSceneUI::Close();
  // A fade opened in between is not the one the first fade closes.
  CutSceneUI* second = CutSceneUI::Create();
  // 1.4 s after Show, well past the first fade's end, so a late close would have hit the second
  // one.
  Eng().RunSeconds(1.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CutSceneUI::Inst.Get(), second);
}

TEST_F(CutSceneUITest, WithoutADelayRunnerTheCallbackNeverComes) {
  engine::Object::Destroy(DelayDoSomeThing::Inst.Get());
  CutSceneUI::Create();
  int calls = 0;
  CutSceneUI::Show([&] { ++calls; });
  Eng().RunSeconds(1.5f);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(CutSceneUI::Inst);
  // The way back to clear hangs on the same runner, so the mask stays dark.
  EXPECT_NEAR(MaskAlpha(), 1, 1e-4);
}

}  // namespace

/*
 * Exercises the tutorial overlay together with the step components that sit on a screen's
 * controls. A step offers itself to the overlay, which puts a finger on its control; using the
 * control stores the step's key and hands the overlay the next step. The overlay is shared through
 * NewHelp::Inst and the keys outlive a screen and an engine restart, so tests that repeat a step
 * clear its key first. A separate finger, not tied to a step, is driven by SetFinger3D and
 * HideFinger3D.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/GameFixture.h"
#include "engine/resources/Resources.h"
#include "game/core/Common.h"
#include "game/core/DataHelp.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/ui/CheakNewHelp.h"
#include "game/level/ui/NewHelp.h"
#include "checkpoint/SourcePaths.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// A level scene reduced to what the tutorial needs: a canvas, the delayed-call runner and the
// overlay from the shipped template; the controls come from the test's own screens.
class NewHelpTest : public GameFixture {
 protected:
  NewHelpTest() { BuildScene(); }
  // Puts the resource root and cache back, so that the fixture screens are not found by tests that
  // run later in the same process.
  ~NewHelpTest() override {
    engine::Resources::SetRoot("");
    engine::Resources::ClearCache();
  }

  // The order matters: the overlay is made while the root still leads to the shipped template, and
  // only then does the root move to the fixtures. The cache is cleared at each change so that
  // names are looked up again under the new root.
  void BuildScene() {
    engine::Resources::SetRoot("");
    engine::Resources::ClearCache();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject::Create("delay")->AddComponent<DelayDoSomeThing>();
    ASSERT_NE(NewHelp::Create(), nullptr);
    engine::Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/game/tutorial/fixtures");
    engine::Resources::ClearCache();
  }
  // Starts the engine anew and rebuilds the scene; the stored keys are left alone, which is what a
  // restart of the game has to survive.
  void Restart() {
    StartEngine();
    BuildScene();
  }

  // The screen is made outside the frame, so its steps start at the next step of the engine.
  GameObject* Open(const std::string& screen) {
    GameObject* go = Common::InstantiateDump("UI/" + screen, canvas);
    EXPECT_NE(go, nullptr) << screen;
    return go;
  }
  static CheakNewHelp* StepOn(GameObject* screen, const std::string& node) {
    GameObject* n = KvUtils::FindGameObjectByNameInAllChildren(screen, node);
    return n ? n->GetComponent<CheakNewHelp>() : nullptr;
  }
  // A step with no stored value reads as 0, not done; 1 means done.
  static int Key(int sign) { return DataHelp(NewHelp::USERKEY + std::to_string(sign), 0).GetInt(); }
  static void SetKey(int sign, int v) { DataHelp(NewHelp::USERKEY + std::to_string(sign), 0).SetValue(v); }

  // The finger clone shown on `node`, or null.
  static GameObject* FingerOn(GameObject* node) {
    // The parent must be the node itself, so a finger left on another control, or one that is
    // hidden, gives null.
    GameObject* f = NewHelp::Inst ? NewHelp::Inst->finger.Get() : nullptr;
    if (!f || !f->activeInHierarchy() || f->transform()->parent() != node->transform()) return nullptr;
    return f;
  }

  GameObject* canvas = nullptr;
};

TEST_F(NewHelpTest, StepRunsOnItsLevelLeadsToTheNextAndStaysDoneAfterARestart) {
  GameObject* screen = Open("HelpSteps");
  GameObject* arrest = KvUtils::FindGameObjectByNameInAllChildren(screen, "arrest");
  GameObject* check = KvUtils::FindGameObjectByNameInAllChildren(screen, "check");
  Eng().RunFrames(2);

  // Step 1 points at the arrest button at its offset; step 2 waits for it.
  GameObject* f = FingerOn(arrest);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(NewHelp::Inst->cheak.Get(), StepOn(screen, "arrest"));
  EXPECT_NEAR(f->transform()->localPosition().x, 20, 1e-3);
  EXPECT_NEAR(f->transform()->localPosition().y, 40, 1e-3);
  EXPECT_EQ(FingerOn(check), nullptr);

  // No frame runs between the press and the checks: the key, the old finger's removal and the next
  // step's finger all happen within the press.
  arrest->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Key(1), 1);
  EXPECT_EQ(FingerOn(arrest), nullptr);
  ASSERT_NE(FingerOn(check), nullptr);
  // A further press of the finished button does not count for the step now shown.
  arrest->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Key(2), 0);
  ASSERT_NE(FingerOn(check), nullptr);

  check->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(Key(2), 1);
  EXPECT_EQ(FingerOn(check), nullptr);
  EXPECT_FALSE(NewHelp::Inst->cheak);

  Restart();
  EXPECT_EQ(Key(1), 1);
  EXPECT_EQ(Key(2), 1);
  screen = Open("HelpSteps");
  // The steps get their frames to offer themselves, so the empty overlay below is due to the
  // stored keys.
  Eng().RunFrames(2);
  EXPECT_FALSE(NewHelp::Inst->cheak);
  EXPECT_FALSE(NewHelp::Inst->finger);
}

TEST_F(NewHelpTest, StepOfAnotherLevelIsNotShown) {
  // Set before the screen opens, because the step compares the level when it starts.
  GameManger::LevelId = 1002;
  Open("HelpSteps");
  Eng().RunFrames(2);
  EXPECT_FALSE(NewHelp::Inst->cheak);
  EXPECT_FALSE(NewHelp::Inst->finger);
  EXPECT_EQ(Key(1), 0);
}

TEST_F(NewHelpTest, EvenStepsWaitForTheStepBefore) {
  struct Case {
    int sign;
    bool predecessorDone;
    bool shown;
  };
  // Steps 2, 4, 6 and 8 are held back until the key one below is 1: step 8 needs key 7. Steps 1,
  // 3, 9 and -1 show although the key before them is 0.
  const Case cases[] = {
      {2, false, false}, {2, true, true}, {4, false, false}, {6, false, false}, {8, false, false},
      {8, true, true},   {1, false, true}, {3, false, true},  {9, false, true},  {-1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.sign) + (c.predecessorDone ? " after its predecessor" : ""));
    // Both keys are written for each case, as values from an earlier one would otherwise carry
    // over.
    SetKey(c.sign - 1, c.predecessorDone ? 1 : 0);
    SetKey(c.sign, 0);
    GameObject* screen = Open("HelpOne");
    CheakNewHelp* step = StepOn(screen, "probe");
    // Takes effect because the step has not started yet; it first runs in the frames below.
    step->helpSign = c.sign;
    Eng().RunFrames(2);
    EXPECT_EQ(NewHelp::Inst->cheak.Get() == step, c.shown);
    EXPECT_EQ(FingerOn(step->gameObject()) != nullptr, c.shown);
    // The extra frame lets the destroyed screen go, so the next case does not meet its step on the
    // overlay.
    engine::Object::Destroy(screen);
    Eng().RunFrames(1);
  }
}

TEST_F(NewHelpTest, DoneStepIsNotOfferedAgain) {
  // The step on this screen carries number 3.
  SetKey(3, 1);
  Open("HelpOne");
  Eng().RunFrames(2);
  EXPECT_FALSE(NewHelp::Inst->cheak);
}

// The delay of 1.5 s is enclosed by checks at 1.4 s and 1.6 s. In the second half the component is
// switched off at 0.5 s and watched until 2 s, past the time it would have shown.
TEST_F(NewHelpTest, DelayedStepShowsOnlyWhileItsComponentIsEnabled) {
  GameObject* screen = Open("HelpOne");
  CheakNewHelp* step = StepOn(screen, "probe");
  step->delayTime = 1.5f;
  Eng().RunSeconds(1.4f);
  EXPECT_EQ(FingerOn(step->gameObject()), nullptr);
  Eng().RunSeconds(0.2f);
  EXPECT_NE(FingerOn(step->gameObject()), nullptr);
  engine::Object::Destroy(screen);

  screen = Open("HelpOne");
  step = StepOn(screen, "probe");
  step->delayTime = 1.5f;
  Eng().RunSeconds(0.5f);
  step->SetEnabled(false);
  Eng().RunSeconds(1.5f);
  EXPECT_EQ(FingerOn(step->gameObject()), nullptr);
  EXPECT_NE(NewHelp::Inst->cheak.Get(), step);
}

TEST_F(NewHelpTest, SliderStepEndsAtItsBand) {
  struct Case {
    int sign;
    float value;
    bool done;
  };
  // Step 3 ends near either end of the slider, at 0.2 and below or at 0.85, but not in the middle.
  // Step 8 ends at 0.8 and at 0.1, and 0.9 is still too high.
  const Case cases[] = {
      {3, 0.5f, false}, {3, 0.85f, true}, {3, 0.1f, true}, {3, 0.2f, true},
      {8, 0.9f, false}, {8, 0.8f, true},  {8, 0.1f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.sign) + " at " + std::to_string(c.value));
    SetKey(c.sign, 0);
    GameObject* screen = Open("HelpSlider");
    CheakNewHelp* step = StepOn(screen, "slider");
    step->helpSign = c.sign;
    auto* slider = step->GetComponent<engine::Slider>();
    // Handed over from code, as the level interface does for step 8: no level or key check.
    NewHelp::SetFinger(step);
    ASSERT_NE(FingerOn(step->gameObject()), nullptr);
    slider->SetValue(c.value);
    EXPECT_EQ(Key(c.sign), c.done ? 1 : 0);
    EXPECT_EQ(FingerOn(step->gameObject()) == nullptr, c.done);
    // A finished step has stopped listening: the other end of the band changes nothing.
    SetKey(c.sign, 0);
    // This value would finish either step. After 0.5 on step 3 the step still listens, so 0.95
    // writes key 3; after 0.85 it is over and the cleared key stays 0.
    slider->SetValue(c.sign == 8 ? 0.5f : 0.95f);
    EXPECT_EQ(Key(c.sign), c.done ? 0 : 1);
    engine::Object::Destroy(screen);
    Eng().RunFrames(1);
  }
}

TEST_F(NewHelpTest, NextIsTheComponentNumberedAfterAndShowsWhateverItsLevelAndKey) {
  // Step 4 is marked done in advance, to show that a step reached from the one before is shown all
  // the same.
  SetKey(4, 1);
  GameObject* screen = Open("HelpNext");
  GameObject* second = KvUtils::FindGameObjectByNameInAllChildren(screen, "second");
  CheakNewHelp* first = StepOn(screen, "first");
  Eng().RunFrames(2);
  ASSERT_EQ(NewHelp::Inst->cheak.Get(), first);
  // Before the press Next leads to step 5. Finishing step 3 points it at the component numbered 4
  // instead, as the checks after the press show.
  ASSERT_EQ(first->Next->helpSign, 5);

  first->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Key(3), 1);
  ASSERT_TRUE(NewHelp::Inst->cheak);
  EXPECT_EQ(NewHelp::Inst->cheak->helpSign, 4);
  EXPECT_EQ(first->Next.Get(), NewHelp::Inst->cheak.Get());
  EXPECT_NE(FingerOn(second), nullptr);
  // Handing the overlay its current step again changes nothing.
  GameObject* shown = NewHelp::Inst->finger.Get();
  NewHelp::SetFinger(NewHelp::Inst->cheak.Get());
  EXPECT_EQ(NewHelp::Inst->finger.Get(), shown);
  EXPECT_EQ(Key(5), 0);
}

TEST_F(NewHelpTest, FingerEffects) {
  struct Case {
    CheakNewHelp::MoveType move;
    Vector3 halfway;  // the change after half a second
  };
  // The finger covers 112.5 units in half a second. The tolerance of 6 leaves room for the frame
  // in which the movement starts.
  const Case cases[] = {
      {CheakNewHelp::MoveType::dragLeft, {-112.5f, 0, 0}},
      {CheakNewHelp::MoveType::dragRight, {112.5f, 0, 0}},
      {CheakNewHelp::MoveType::dragDown, {0, -112.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.move));
    SetKey(3, 0);
    GameObject* screen = Open("HelpOne");
    StepOn(screen, "probe")->moveType = c.move;
    // One frame is enough for the finger to appear, and its place then is taken as the start of
    // the loop.
    Eng().RunFrames(1);
    GameObject* f = NewHelp::Inst->finger.Get();
    ASSERT_NE(f, nullptr);
    const Vector3 start = f->transform()->localPosition();
    Eng().RunSeconds(0.5f);
    const Vector3 d = f->transform()->localPosition() - start;
    EXPECT_NEAR(d.x, c.halfway.x, 6);
    EXPECT_NEAR(d.y, c.halfway.y, 6);
    // Each loop jumps back to the start.
    Eng().RunSeconds(0.55f);
    EXPECT_LT(glm::length(f->transform()->localPosition() - start), 30);
    engine::Object::Destroy(screen);
    Eng().RunFrames(1);
  }

  // The click grows the finger by 0.2 in a quarter second and shrinks it back, again and again.
  SetKey(3, 0);
  Open("HelpOne");
  Eng().RunFrames(1);
  GameObject* f = NewHelp::Inst->finger.Get();
  ASSERT_NE(f, nullptr);
  const Vector3 rest = NewHelp::Inst->fingerMinScale;
  EXPECT_EQ(NewHelp::Inst->fingerMaxScale, rest + Vector3(0.2f));
  // Odd legs end at the large scale and even legs at the resting one, so four legs cover two full
  // pulses.
  for (int leg = 1; leg <= 4; ++leg) {
    Eng().RunSeconds(0.25f);
    EXPECT_NEAR(f->transform()->localScale().x, rest.x + (leg % 2 ? 0.2f : 0), 0.03f) << "leg " << leg;
  }
}

TEST_F(NewHelpTest, Finger3D) {
  // This finger is a node of the overlay itself, switched on and off, unlike the clones placed on
  // a step's control.
  GameObject* node = KvUtils::FindGameObjectByNameInAllChildren(NewHelp::Inst->gameObject(), "finger");
  auto* rect = node->GetComponent<engine::RectTransform>();
  NewHelp::SetFinger3D(Vector3(100, 200, 0), Vector3(300, -50, 0), 1);
  EXPECT_TRUE(node->activeSelf());
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(100, 200));
  // Halfway from (100, 200) to (300, -50) is (200, 75).
  Eng().RunSeconds(0.5f);
  EXPECT_NEAR(rect->localPosition().x, 200, 6);
  EXPECT_NEAR(rect->localPosition().y, 75, 6);

  // A new finger replaces the glide; over a scene object with no camera to map it, it stays at
  // the centre and pulses.
  GameObject* car = GameObject::Create("car");
  NewHelp::SetFinger3D(car->transform(), CheakNewHelp::MoveType::click);
  Eng().RunSeconds(0.25f);
  EXPECT_NEAR(rect->localPosition().x, 0, 1e-3);
  EXPECT_NEAR(rect->localScale().x, NewHelp::Inst->fingerMaxScale.x, 0.03f);

  NewHelp::HideFinger3D();
  // Read after hiding and compared 0.2 s later: a pulse still running would have changed it.
  const Vector3 scale = rect->localScale();
  Eng().RunSeconds(0.2f);
  EXPECT_FALSE(node->activeSelf());
  EXPECT_EQ(rect->localScale(), scale);
  // A null target leaves the finger hidden.
  NewHelp::SetFinger3D(nullptr, CheakNewHelp::MoveType::click);
  EXPECT_FALSE(node->activeSelf());
}

TEST_F(NewHelpTest, WithoutTheOverlayNothingHappens) {
  // With the overlay closed, the step's own start and the static calls below all have to get by
  // without Inst.
  NewHelp::Close();
  GameObject* screen = Open("HelpOne");
  Eng().RunFrames(2);
  NewHelp::SetFinger(StepOn(screen, "probe"));
  NewHelp::SetFinger3D(Vector3(1, 2, 3), Vector3(4, 5, 6), 1);
  NewHelp::HideFinger3D();
  Eng().RunFrames(2);
  EXPECT_FALSE(NewHelp::Inst);
  EXPECT_EQ(Key(3), 0);
  // The level flow brings it back.
  engine::Resources::SetRoot("");
  EXPECT_NE(NewHelp::Create(), nullptr);
}

}  // namespace

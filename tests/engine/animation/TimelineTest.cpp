/*
 * Plays a ten-second timeline that switches an object on and off, moves a camera, drives an
 * Animator and sends signals to a stub component. Two ways of moving time are compared: SetTime
 * with Evaluate poses the scene without signals, while Play with Advance or engine frames also
 * fires the signals passed. The stub's list of marks, in order, is the evidence in nearly all
 * tests, so a missing, doubled or misplaced signal shows up directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "checkpoint/SourcePaths.h"

using namespace engine;

namespace {

const std::string kFixtures = std::string(CHECKPOINT_SOURCE_DIR) + "/tests/engine/animation/fixtures/";

// The map controller the signals call.
class MapStub : public Component {
  ENGINE_COMPONENT(MapStub, void)
  static void Describe(TypeBuilder<MapStub>& t) { t.Method("Mark", &MapStub::Mark); }
  // Records before pausing, so the signal that causes the pause is itself in marks. The pause
  // happens from inside the director's own Advance, which is the situation one test relies on.
  void Mark(std::string what) {
    marks.push_back(what);
    if (what == pauseOn) GetComponent<PlayableDirector>()->Pause();
  }
  std::vector<std::string> marks;
  std::string pauseOn;
};

// The map stays inactive while its components are added and set up, because playOnAwake and the
// timeline path have to be in place when activation wakes the director. The children carry the
// names that the timeline's tracks look for.
class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = GameObject::Create("map");
    map_->SetActive(false);
    smoke_ = GameObject::Create("smoke1", map_->transform());
    camera_ = GameObject::Create("cameraPos", map_->transform());
    driver_ = GameObject::Create("driver", map_->transform());
    driverAnimator_ = driver_->AddComponent<Animator>();
    driverAnimator_->SetControllerPath(kFixtures + "people.controller.json");
    stub_ = map_->AddComponent<MapStub>();
    director_ = map_->AddComponent<PlayableDirector>();
    director_->playOnAwake = false;
    director_->SetTimelinePath(kFixtures + "day.timeline.json");
    map_->SetActive(true);
    ASSERT_NE(director_->timeline(), nullptr);
  }
  void TearDown() override {
    TimelineAsset::ClearCache();
    AnimatorController::ClearCache();
    AnimationClip::ClearCache();
  }

  Engine engine_;
  GameObject* map_ = nullptr;
  GameObject* smoke_ = nullptr;
  GameObject* camera_ = nullptr;
  GameObject* driver_ = nullptr;
  Animator* driverAnimator_ = nullptr;
  MapStub* stub_ = nullptr;
  PlayableDirector* director_ = nullptr;
};

TEST_F(TimelineTest, EvaluatingAtArbitraryTimesPosesTheSceneAndFiresNoSignal) {
  EXPECT_DOUBLE_EQ(director_->duration(), 10);
  struct Case {
    double time;
    bool smoke;
    float cameraX;
    const char* driverState;
  };
  // Out of order on purpose: scrubbing goes back and forth.
  const Case cases[] = {{7.5, false, 7.5f, "idle"}, {1.0, true, 1.0f, "idle"}, {2.999, true, 2.999f, "walk"},
                        {3.0, false, 3.0f, "walk"}, {0.0, false, 0.0f, "walk"}, {9.0, true, 9.0f, "walk"},
                        {10.0, true, 10.0f, "walk"}, {4.0, false, 4.0f, "walk"}};
  // Outside its clips the animator track leaves the animator as it is, so driverState depends on
  // the order of the cases: 1.0 still reads idle because no walk was sampled yet, while 0.0 reads
  // walk, left over from 3.0. An activation clip excludes its end: smoke is on at 2.999 and off at
  // 3.0. At 10.0, the end of the timeline, it stays on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    director_->SetTime(c.time);
    director_->Evaluate();
    EXPECT_EQ(smoke_->activeSelf(), c.smoke);
    EXPECT_NEAR(camera_->transform()->localPosition().x, c.cameraX, 1e-4f);
    EXPECT_EQ(driverAnimator_->GetCurrentStateInfo(0).name, c.driverState);
  }
  EXPECT_TRUE(stub_->marks.empty());
  // The animator track sets the state's time from the timeline's: 4 s is 2 s into a 1 s loop.
  director_->SetTime(4.25);
  director_->Evaluate();
  // The normalized time is not wrapped: 2.25 means two full loops and a quarter.
  EXPECT_NEAR(driverAnimator_->GetCurrentStateInfo(0).normalizedTime, 2.25f, 1e-4f);
}

TEST_F(TimelineTest, PlayingForwardFiresEverySignalOnceWhateverTheFrameSteps) {
  const std::vector<std::vector<float>> stepPlans = {
      std::vector<float>(700, 1.0f / 60),  // the game's frames, past the end
      {2.5f, 1.5f, 0.0001f, 3.4999f, 0.1f, 5.0f},  // landing exactly on signal times
      {11.0f},                                       // everything in one frame
  };
  const std::vector<std::string> all{"start", "a", "b", "ShowSliderUI", "end"};
  for (const auto& plan : stepPlans) {
    stub_->marks.clear();
    // Stop takes the director back to the beginning, so the next Play fires start again. Without
    // it, the second plan would begin at 10, where the first one ended.
    director_->Stop();
    director_->Play();
    for (float s : plan) director_->Advance(s);
    EXPECT_EQ(stub_->marks, all);
    EXPECT_DOUBLE_EQ(director_->time(), 10) << "holds at the end";
    EXPECT_EQ(director_->state(), PlayState::Playing);
  }
}

TEST_F(TimelineTest, ResumingAfterAJumpFiresOnlyWhatLiesAhead) {
  director_->Play();
  engine_.RunSeconds(3.0f);
  const std::vector<std::string> first{"start", "a"};
  EXPECT_EQ(stub_->marks, first);
  // Scrub back and forth while paused: nothing fires.
  director_->Pause();
  // Stops at 7.5 on purpose: b and ShowSliderUI are then behind the playhead without having fired,
  // and resuming must not catch up on them.
  for (double t : {1.0, 9.0, 0.0, 7.5}) {
    director_->SetTime(t);
    director_->Evaluate();
  }
  engine_.RunFrames(10);
  EXPECT_EQ(stub_->marks, first);
  // Resume from 7.5: the signal standing exactly there has been passed.
  director_->Play();
  engine_.RunSeconds(3.0f);
  const std::vector<std::string> then{"start", "a", "end"};
  EXPECT_EQ(stub_->marks, then);
}

TEST_F(TimelineTest, PlayAfterSettingTheTimeOfAStoppedDirectorStartsThere) {
  director_->SetTime(6.5);
  director_->Evaluate();
  // Play does not rewind a stopped director whose time was set. From 6.5 the four seconds pass the
  // end at 10, and start, a and b are left out.
  director_->Play();
  engine_.RunSeconds(4.0f);
  const std::vector<std::string> ahead{"ShowSliderUI", "end"};
  EXPECT_EQ(stub_->marks, ahead);
}

TEST_F(TimelineTest, ASignalThatPausesStopsTheRestOfThatFrame) {
  stub_->pauseOn = "ShowSliderUI";
  director_->Play();
  director_->Advance(20);
  const std::vector<std::string> expected{"start", "a", "b", "ShowSliderUI"};
  EXPECT_EQ(stub_->marks, expected);
  EXPECT_EQ(director_->state(), PlayState::Paused);
  // The pause holds back the remaining signal, not the pose: the camera is already where the whole
  // step leads, clamped to the end at 10.
  EXPECT_NEAR(camera_->transform()->localPosition().x, 10, 1e-4f);
}

TEST_F(TimelineTest, LoopAndNoneWrapModes) {
  director_->extrapolationMode = DirectorWrapMode::Loop;
  director_->Play();
  director_->Advance(9);
  director_->Advance(3);  // wraps to 2
  // 2 + 19 = 21, which wraps twice and leaves 1. Each wrap fires end and then start, so the list
  // closes with a lone start.
  director_->Advance(19);  // two more passes, ends at 1
  const std::vector<std::string> loop{"start", "a", "b", "ShowSliderUI", "end", "start", "a", "b", "ShowSliderUI",
                                      "end", "start", "a", "b", "ShowSliderUI", "end", "start"};
  EXPECT_EQ(stub_->marks, loop);
  EXPECT_NEAR(director_->time(), 1, 1e-9);

  stub_->marks.clear();
  director_->extrapolationMode = DirectorWrapMode::None;
  // Continues from 1, so start is not repeated. 1 + 9.5 passes the end, and this mode then stops
  // and goes back to 0 instead of holding at 10.
  director_->Advance(9.5);
  EXPECT_EQ(director_->state(), PlayState::Stopped);
  EXPECT_EQ(director_->time(), 0);
  const std::vector<std::string> none{"a", "b", "ShowSliderUI", "end"};
  EXPECT_EQ(stub_->marks, none);
}

TEST_F(TimelineTest, PlayOnAwakeStartsAtTheFirstFrameAndBadFilesAreLogged) {
  GameObject* other = GameObject::Create("other");
  other->SetActive(false);
  auto* stub = other->AddComponent<MapStub>();
  auto* d = other->AddComponent<PlayableDirector>();
  d->SetTimelinePath(kFixtures + "day.timeline.json");
  // playOnAwake was left at its default, which plays, so activation comes after the path is set.
  other->SetActive(true);
  engine_.Step();
  EXPECT_EQ(stub->marks, std::vector<std::string>{"start"});
  EXPECT_EQ(d->state(), PlayState::Playing);

  d->SetTimelinePath(kFixtures + "nope.timeline.json");
  EXPECT_EQ(d->timeline(), nullptr);
  engine_.Step();  // no timeline: nothing to do, nothing breaks
  EXPECT_THROW(TimelineAsset::FromJson(nlohmann::json::parse(R"({"tracks": [{"type": "laser"}]})"), "t"),
               std::runtime_error);
}

}  // namespace

/*
 * Drives an Animator on a small person hierarchy and checks what comes out: the current state, the
 * poses and fields its curves write, and the clip events that reach sibling components. Tests set
 * parameters or call Play, then move time either with whole engine frames or with Advance on the
 * animator alone. Controllers come from fixture files or from inline JSON when a test needs exact
 * conditions and event times. The last part covers faulty content, which is expected to be refused
 * or logged with its place while the program goes on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Json.h"
#include "engine/resources/Resources.h"
#include "engine/core/TypeBuilder.h"
#include "checkpoint/SourcePaths.h"

using namespace engine;

namespace {

const std::string kFixtures = std::string(CHECKPOINT_SOURCE_DIR) + "/tests/engine/animation/fixtures/";

// Stands in for a game component that offers clip event handlers and an animatable colour.
class Receiver : public Component {
  ENGINE_COMPONENT(Receiver, void)
  static void Describe(TypeBuilder<Receiver>& t) {
    // Clip events and curves refer to members by these strings, so a name here has to match the
    // one in the clip JSON. The four methods cover the argument kinds in use: int, none, float and
    // string.
    t.Field("tint", &Receiver::tint)
        .Field("count", &Receiver::count)
        .Method("Step", &Receiver::Step)
        .Method("ShoukaoFinish", &Receiver::ShoukaoFinish)
        .Method("SetLevel", &Receiver::SetLevel)
        .Method("Say", &Receiver::Say);
  }
  void Step(int i) { log.push_back("Step" + std::to_string(i)); }
  void ShoukaoFinish() { log.push_back("ShoukaoFinish"); }
  // Leaves no entry in log, so a test that fires this event has to check level instead.
  void SetLevel(float f) { level = f; }
  void Say(std::string s) { log.push_back(s); }
  std::vector<std::string> log;
  Color tint = Color::White();
  int count = 0;
  float level = 0;
};

// Its handler removes the animator that called it.
class Bomb : public Component {
  ENGINE_COMPONENT(Bomb, void)
  static void Describe(TypeBuilder<Bomb>& t) { t.Method("Boom", &Bomb::Boom); }
  void Boom() { Object::Destroy(GetComponent<Animator>()); }
};

// Builds a person with two children, a Receiver and an Animator running the people controller. The
// children's names matter because curves find their targets by path. The object pointers are plain
// observers that a test may leave dangling by destroying something. TearDown empties both static
// caches so that a controller or clip parsed in one test is not handed to the next.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    person_ = GameObject::Create("person");
    GameObject::Create("Head", person_->transform());
    cuffs_ = GameObject::Create("Cuffs", person_->transform());
    receiver_ = person_->AddComponent<Receiver>();
    animator_ = person_->AddComponent<Animator>();
    animator_->SetControllerPath(kFixtures + "people.controller.json");
    ASSERT_NE(animator_->controller(), nullptr);
  }
  void TearDown() override {
    AnimatorController::ClearCache();
    AnimationClip::ClearCache();
  }
  std::string State() const { return animator_->GetCurrentStateInfo(0).name; }

  Engine engine_;
  GameObject* person_ = nullptr;
  GameObject* cuffs_ = nullptr;
  Receiver* receiver_ = nullptr;
  Animator* animator_ = nullptr;
};

// The cases form one sequence: each starts in the state the previous one left. That is what makes
// 55 meaningful, since no rule matches it and the expected dance2 is left over from 2002. The
// repeated 1 at the end checks that a rule that already holds changes nothing.
TEST_F(AnimatorTest, IntegerTypeDrivesTheStates) {
  EXPECT_EQ(State(), "idle");
  struct Case {
    int type;
    const char* state;
  };
  // Dance values, back to idle, unknown values keep the current state.
  const Case cases[] = {{1, "walk"}, {4, "drive"}, {2000, "dance0"}, {2003, "dance3"}, {2001, "dance1"},
                        {0, "idle"}, {2002, "dance2"}, {55, "dance2"}, {1, "walk"}, {1, "walk"}};
  for (const Case& c : cases) {
    animator_->SetInteger("type", c.type);
    engine_.Step();
    EXPECT_EQ(State(), c.state) << "type " << c.type;
    EXPECT_EQ(animator_->GetInteger("type"), c.type);
  }
}

// The condition on type stays true in every one of the 30 frames. If the transition fired again
// each time, normalizedTime would stay near 0 instead of reaching 30/60 = 0.5. The tolerance of
// 0.02 leaves room for about one frame, and twice that for z, because the walk covers 2 units per
// loop.
TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
  animator_->SetInteger("type", 1);
  engine_.RunFrames(30);  // half a second of walking
  EXPECT_NEAR(animator_->GetCurrentStateInfo(0).normalizedTime, 0.5f, 0.02f);
  EXPECT_NEAR(person_->transform()->localPosition().z, 1.0f, 0.04f);
}

TEST_F(AnimatorTest, ComparisonModesTriggersAndExitTime) {
  auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "n", "type": "int"}, {"name": "f", "type": "float"},
                   {"name": "b", "type": "bool"}, {"name": "go", "type": "trigger"}],
    "defaultState": "a",
    "states": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}, {"name": "e"}],
    "transitions": [
      {"from": "a", "to": "b", "conditions": [{"param": "n", "mode": "greater", "value": 2}, {"param": "b", "mode": "if"}]},
      {"from": "b", "to": "c", "conditions": [{"param": "n", "mode": "notEquals", "value": 3}]},
      {"from": "c", "to": "d", "conditions": [{"param": "f", "mode": "less", "value": -0.5}, {"param": "go"}]},
      {"from": "d", "to": "e", "hasExitTime": true, "exitTime": 0}
    ]})"),
                                          "inline");
  // Replaces the fixture's controller, so the parameters and states below are those of the inline
  // JSON. Each Step here takes at most one transition: d is seen after one Step and e after the
  // next, although d's exit time of 0 is met at once.
  animator_->SetController(c);
  animator_->SetInteger("n", 3);
  engine_.Step();
  EXPECT_EQ(State(), "a") << "both conditions must hold";
  animator_->SetBool("b", true);
  engine_.Step();
  EXPECT_EQ(State(), "b");
  engine_.Step();
  EXPECT_EQ(State(), "b") << "n is 3";
  animator_->SetInteger("n", 4);
  engine_.Step();
  EXPECT_EQ(State(), "c");

  // A trigger stays set until a transition uses it. With f still 0 the other condition fails, so
  // this Step must not consume go; the later Step with f at -1 then needs no second SetTrigger.
  animator_->SetTrigger("go");
  engine_.Step();
  EXPECT_EQ(State(), "c") << "f is not below -0.5";
  animator_->SetFloat("f", -1);
  engine_.Step();
  EXPECT_EQ(State(), "d") << "the trigger waited until it could be used";
  engine_.Step();
  EXPECT_EQ(State(), "e") << "an empty state has played through at once";

  // The trigger was consumed by the transition that used it.
  animator_->Play("c", 0, 0);
  // f is still -1, so the spent trigger alone keeps c from moving on to d.
  engine_.Step();
  EXPECT_EQ(State(), "c");
}

TEST_F(AnimatorTest, TriggerPlaysAStateOnceAndExitTimeReturns) {
  animator_->SetInteger("type", 55);  // no any-state rule pulls the person anywhere
  animator_->SetTrigger("hit");
  engine_.Step();
  EXPECT_EQ(State(), "hurt");
  // Brackets the end of hurt: it is still playing 0.4 s after the Step and over by 0.6 s. A
  // trigger left set would have started it again, and the last check would read hurt.
  engine_.RunSeconds(0.4f);
  EXPECT_EQ(State(), "hurt");
  engine_.RunSeconds(0.2f);
  EXPECT_EQ(State(), "idle") << "hurt ran out and went back to idle, the trigger was not re-used";
}

// Deactivating the object throws away parameters as well as the state, so a caller has to set type
// again after reactivation. Disabling just the component is checked separately: no frame runs
// between the two, so the time is still 0 unless the disabled animator advanced.
TEST_F(AnimatorTest, DisablingResetsParametersAndStates) {
  animator_->SetInteger("type", 1);
  engine_.RunFrames(10);
  EXPECT_EQ(State(), "walk");
  person_->SetActive(false);
  person_->SetActive(true);
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(animator_->GetInteger("type"), 0);
  animator_->SetEnabled(false);
  engine_.RunFrames(5);
  EXPECT_EQ(animator_->GetCurrentStateInfo(0).normalizedTime, 0) << "a disabled animator does not run";
}

TEST_F(AnimatorTest, PlayFromANormalizedTimeShowsThatPoseAtOnce) {
  animator_->SetInteger("type", 1);  // else the any-state rule for 0 takes the person back to idle
  // An explicit start time poses the object within the call, before any frame. Walk moves 2 units
  // along z per loop, so 0.25 gives 0.5; the 15 frames that follow add 0.25 s and bring it to 1.0.
  animator_->Play("walk", 0, 0.25f);
  EXPECT_EQ(State(), "walk");
  EXPECT_NEAR(person_->transform()->localPosition().z, 0.5f, 1e-5f);
  engine_.RunFrames(15);
  EXPECT_NEAR(animator_->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  EXPECT_NEAR(person_->transform()->localPosition().z, 1.0f, 1e-3f);
  // -1 finds the layer; the default time leaves a running state alone.
  animator_->Play("walk");
  EXPECT_NEAR(animator_->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-3f);

  LogCapture log;
  animator_->Play("fly");
  EXPECT_TRUE(log.Contains("no state \"fly\""));
  EXPECT_EQ(State(), "walk");
}

TEST_F(AnimatorTest, ClipEventsFireOncePerCrossingWhateverTheStep) {
  struct Case {
    const char* what;
    float startNormalized;
    std::vector<float> steps;
    std::vector<std::string> expected;
  };
  // walk: 1 s loop, events Step0 at 0 and Step1 at 0.5.
  const Case cases[] = {
      {"small steps", 0, {0.2f, 0.2f, 0.2f}, {"Step0", "Step1"}},
      {"one big step over two loops", 0, {2.2f}, {"Step0", "Step1", "Step0", "Step1", "Step0"}},
      {"exact landing", 0, {0.5f, 0.5f}, {"Step0", "Step1", "Step0"}},
      {"wrap", 0.75f, {0.5f}, {"Step0"}},
      {"from later skips earlier", 0.6f, {0.3f}, {}},
      {"start exactly on an event skips it", 0.5f, {0.1f, 0.5f}, {"Step0"}},
  };
  // Makes walk the state the any-state rules ask for, so they do not pull the person away between
  // steps.
  animator_->SetInteger("type", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    receiver_->log.clear();
    animator_->Play("walk", 0, c.startNormalized);
    for (float s : c.steps) animator_->Advance(s);
    EXPECT_EQ(receiver_->log, c.expected);
  }
}

TEST_F(AnimatorTest, EventAtTheEndOfAOneShotClipFiresOnceAndCurvesDriveTheActiveFlag) {
  animator_->SetInteger("type", 7);
  engine_.Step();
  EXPECT_EQ(State(), "shoukao");
  EXPECT_FALSE(cuffs_->activeSelf());
  animator_->Advance(0.6f);
  EXPECT_TRUE(cuffs_->activeSelf());
  // Both this jump and the time spent past the end must leave the event count at one. A clip that
  // looped, or that tested the end again on each later step, would raise it.
  animator_->Advance(5.0f);  // far past the end in one step
  animator_->Advance(1.0f);
  engine_.RunFrames(3);
  EXPECT_EQ(std::count(receiver_->log.begin(), receiver_->log.end(), "ShoukaoFinish"), 1);
}

TEST_F(AnimatorTest, EventArgumentsReachTheirHandlersAndMissingReceiversWarnOnce) {
  // Run the clip through a one-state controller built around it.
  nlohmann::json j = nlohmann::json::parse(R"({"states": [{"name": "s"}]})");
  // With a single state and no defaultState, the animator starts in that state, so one Advance
  // over the full length crosses all five events. Two of them name a function nobody offers, yet
  // one warning is expected, since a looping clip would otherwise flood the log.
  j["states"][0]["clip"] = nlohmann::json::parse(R"({
    "length": 1,
    "events": [{"time": 0.1, "function": "SetLevel", "arg": 2.5}, {"time": 0.2, "function": "Say", "arg": "hello"},
               {"time": 0.3, "function": "Step", "arg": 9}, {"time": 0.4, "function": "Nobody"},
               {"time": 0.5, "function": "Nobody"}]})");
  animator_->SetController(AnimatorController::FromJson(j, "args"));
  LogCapture log;
  animator_->Advance(1);
  EXPECT_FLOAT_EQ(receiver_->level, 2.5f);
  const std::vector<std::string> expected{"hello", "Step9"};
  EXPECT_EQ(receiver_->log, expected);
  EXPECT_EQ(log.Count("\"Nobody\" has no receiver"), 1u);
}

TEST_F(AnimatorTest, CurvesWriteRegisteredFieldsOfAnyComponent) {
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
    "length": 2,
    "curves": [
      {"type": "Receiver", "property": "tint", "keys": [{"t": 0, "v": "#000000"}, {"t": 2, "v": [1, 1, 1, 0]}]},
      {"type": "Receiver", "property": "count", "keys": [{"t": 0, "v": 0}, {"t": 2, "v": 10}]},
      {"type": "Receiver", "property": "enabled", "keys": [{"t": 0, "v": true}, {"t": 1.5, "v": false}]},
      {"path": "Head", "type": "Transform", "property": "localEulerAngles.y", "keys": [{"t": 0, "v": 0}, {"t": 2, "v": 90}]},
      {"path": "Nowhere", "type": "Transform", "property": "localPosition", "keys": [{"t": 0, "v": [1, 2, 3]}]}
    ]})"),
                                      "ui");
  // Values halfway between the keys are blended: at 1.0 of 2 s the count is 5 and the angle 45.
  // The colour written as six hex digits counts as opaque, so alpha runs from 1 to 0 and reads
  // 0.5. A bool holds its key until the next one, here until 1.5. At 1.7 the count would be 8.5
  // and is rounded to 9.
  LogCapture log;
  clip->Sample(person_, 1.0);
  EXPECT_NEAR(receiver_->tint.r, 0.5f, 1e-5f);
  EXPECT_NEAR(receiver_->tint.a, 0.5f, 1e-5f);
  EXPECT_EQ(receiver_->count, 5);
  EXPECT_TRUE(receiver_->enabled());
  EXPECT_NEAR(person_->transform()->Find("Head")->localEulerAngles().y, 45, 1e-3f);
  clip->Sample(person_, 1.7);
  EXPECT_FALSE(receiver_->enabled());
  EXPECT_EQ(receiver_->count, 9) << "an int field takes whole numbers";
  clip->Sample(person_, 1.8);
  EXPECT_EQ(log.Count("Nowhere"), 1u) << "a broken binding warns once";
}

// What a clip's curves found is kept from sample to sample, and found again when a rename, a new
// parent or a new sibling order would let the path name another object, or when it is destroyed.
TEST_F(AnimatorTest, KeptCurveTargetsFollowTheHierarchy) {
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
    "length": 10,
    "curves": [{"path": "Head", "type": "Transform", "property": "localPosition",
                "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 10, "v": [10, 0, 0]}]}]})"),
                                      "head");
  AnimationClip::Targets kept;
  Transform* head = person_->transform()->Find("Head");
  // Assigned by the second case while the loop runs. The lambdas capture it by reference, and
  // moved is a function and not a pointer, so that each case reads the value after its own change.
  Transform* second = nullptr;
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<Transform*()> moved;  // the one the curve must write; null: none
  };
  const Case cases[] = {
      {"as found", [] {}, [&] { return head; }},
      {"renamed, another takes the name",
       [&] {
         head->gameObject()->SetName("OldHead");
         second = GameObject::Create("Head", person_->transform())->transform();
       },
       [&] { return second; }},
      {"the first named again", [&] { head->gameObject()->SetName("Head"); }, [&] { return head; }},
      {"the second put first", [&] { second->SetAsFirstSibling(); }, [&] { return second; }},
      {"the second moved below the cuffs", [&] { second->SetParent(cuffs_->transform()); }, [&] { return head; }},
      {"the first destroyed", [&] { Object::Destroy(head->gameObject()); }, [] { return nullptr; }},
      {"the second back", [&] { second->SetParent(person_->transform()); }, [&] { return second; }},
  };
  // The curve goes from 0 to 10 in 10 s, so x equals the sample time. Raising the time by 1 per
  // case makes a stale target visible: the transform written last time is at least 1 behind, below
  // the limit of time - 0.5. The seven cases stay within the clip's length.
  double time = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    time += 1;
    LogCapture log;
    clip->Sample(person_, time, &kept);
    Transform* want = c.moved();
    if (want) {
      EXPECT_NEAR(want->localPosition().x, time, 1e-4f);
    }
    // The null test is for second, which does not exist in the first case, and the IsAlive test
    // for head, which the sixth case destroys.
    for (Transform* t : {head, second})
      if (t && t != want && t->IsAlive()) {
        EXPECT_LT(t->localPosition().x, time - 0.5) << t->gameObject()->name();
      }
  }
}

TEST_F(AnimatorTest, BadControllersAreRefusedWithTheirFileAndFault) {
  struct Case {
    const char* json;
    const char* fragment;
  };
  const Case cases[] = {
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "zz", "conditions": []}]})", "zz"},
      {R"({"states": [{"name": "a"}], "defaultState": "b"})", "default state \"b\""},
      {R"({"states": [{"name": "a"}], "anyStateTransitions": [{"to": "a", "conditions": [{"param": "type"}]}]})", "\"type\""},
      {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "a"}],
          "anyStateTransitions": [{"to": "a", "conditions": [{"param": "t", "mode": "greater"}]}]})", "does not fit"},
  };
  for (const Case& c : cases) {
    // The inner handler checks the message and then rethrows, because EXPECT_THROW has to see the
    // exception itself to pass. Without the rethrow each case would fail even with the right
    // message.
    EXPECT_THROW(
        {
          try {
            AnimatorController::FromJson(nlohmann::json::parse(c.json), "x");
          } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            throw;
          }
        },
        std::runtime_error);
  }
  LogCapture log;
  animator_->SetControllerPath(kFixtures + "missing.controller.json");
  EXPECT_TRUE(log.Contains("missing.controller.json"));
  // A failed load does not keep the previous controller: the people controller from SetUp is gone
  // as well.
  EXPECT_EQ(animator_->controller(), nullptr);
  animator_->SetInteger("type", 1);  // no controller: a warning, never a crash
  animator_->Play("walk");
}

// A controller that does not load is the content's fault, not the player's: the instance still
// opens (without that animation) and the log names where it was written; the lint lists it.
TEST_F(AnimatorTest, AMissingControllerInATemplateIsAFaultWithItsPlaceButTheInstanceOpens) {
  TypeRegistry::Add<Animator>();
  Resources::SetRoot(kFixtures);
  // Its destructor calls SetRoot again on every way out, including the early return of a failed
  // ASSERT, so the fixture folder does not stay the root for later tests.
  struct Reset {
    ~Reset() { Resources::SetRoot(""); }
  } reset;
  const std::string fault =
      "CarWithoutController.json: node \"smoke\": component Animator: field \"controller\": animator "
      "controller \"nowhere.controller.json\"";

  LogCapture log;
  GameObject* car = Resources::Instantiate("CarWithoutController");
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(log.Contains(fault));
  Animator* body = car->transform()->Find("body")->gameObject()->GetComponent<Animator>();
  Animator* smoke = car->transform()->Find("smoke")->gameObject()->GetComponent<Animator>();
  EXPECT_NE(body->controller(), nullptr);
  EXPECT_EQ(smoke->controller(), nullptr);
  // The path is kept although nothing was loaded from it, so the object can still tell which
  // controller it was meant to have.
  EXPECT_EQ(smoke->controllerPath(), "nowhere.controller.json");

  bool built = false;
  const std::vector<std::string> faults = Resources::Lint("CarWithoutController", &built);
  EXPECT_TRUE(built);
  ASSERT_EQ(faults.size(), 1u);
  // rfind from position 0 compared with 0 is a starts-with test: the fault may go on with the
  // reason after the place.
  EXPECT_EQ(faults[0].rfind(fault, 0), 0u) << faults[0];
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheAnimatorStopsItsEvents) {
  nlohmann::json j = nlohmann::json::parse(R"({"states": [{"name": "s", "clip": {"length": 1, "events": [
      {"time": 0.1, "function": "Boom"}, {"time": 0.2, "function": "Say", "arg": "after"}]}}]})");
  person_->AddComponent<Bomb>();
  animator_->SetController(AnimatorController::FromJson(j, "bomb"));
  // Twenty frames are about 0.33 s, past both events. The second must not fire once Boom has
  // destroyed the animator, and animator_ must not be used after this line.
  engine_.RunFrames(20);
  EXPECT_TRUE(receiver_->log.empty());
}

}  // namespace

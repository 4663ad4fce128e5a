// The engine repair under the hood: the pipe shapes, the shuffle of the ports, the sampling of a
// swipe, and day 32's engine repaired by swipes as a player makes them, wrong ones included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HoodDay.h"
#include "checkpoint/SourcePaths.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/resources/ContentLint.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/enginerepair/MaintenanceEngineUI.h"
#include "game/minigames/enginerepair/MaintenanceEngine_Port.h"
#include "game/minigames/enginerepair/MaintenanceEngine_line.h"
#include "game/minigames/refuel/Refuel.h"

using namespace game;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The order carries meaning: a colour's index here is compared with the port's ColorType and with
// the place of its far port, and the names build the port names, as in "red" + "_near".
const char* const kColours[] = {"red", "blue", "yellow"};

// The name is looked up below the "ports" child, so an object of the same name elsewhere in the
// engine is not picked. A missing "ports", a missing name or a missing component all come back as
// null, which callers have to check.
MaintenanceEngine_Port* PortNamed(MaintenanceEngine* e, const std::string& name) {
  GameObject* ports = KvUtils::FindGameObjectByNameInAllChildren(e->gameObject(), "ports");
  GameObject* p = ports ? KvUtils::FindGameObjectByNameInAllChildren(ports, name) : nullptr;
  return p ? p->GetComponent<MaintenanceEngine_Port>() : nullptr;
}

// False means either a disabled collider or none at all.
bool ColliderOn(MaintenanceEngine_Port* p) {
  auto* c = p->gameObject()->GetComponent<engine::BoxCollider>();
  return c && c->enabled();
}

// The placed pipes (copies of the shapes) by shape name.
std::vector<std::string> Pipes(MaintenanceEngine* e) {
  std::vector<std::string> out;
  // A handle whose pipe is gone gives null and is passed over, as is a pipe that is hidden itself
  // or under a hidden parent. The order of lineList is kept, so back() is the last shown pipe in
  // the list.
  for (auto& h : e->lineList)
    if (GameObject* g = h.Get(); g && g->activeInHierarchy()) out.push_back(g->name());
  return out;
}

}  // namespace

// ---- the engine on its own ---------------------------------------------------------------------

class EngineProp : public StandAloneDay {
 protected:
  MaintenanceEngine* MakeEngine(int seed) {
    // Seeding comes before the car is instantiated, so whatever the prefab draws from the
    // generator while it is set up repeats for the same seed.
    Eng().random().Seed(static_cast<uint64_t>(seed));
    if (GameObject* old = carGo.Get()) engine::Object::Destroy(old);
    GameObject* go = engine::Resources::Instantiate("Prefab/Car/sedan/sedan");
    carGo = go;
    EXPECT_NE(go, nullptr);
    return go ? go->GetComponentInChildren<MaintenanceEngine>(true) : nullptr;
  }
  // Held as a handle so that MakeEngine can ask for the previous car and get null when there is
  // none to destroy.
  engine::Handle<GameObject> carGo;
};

TEST_F(EngineProp, ThePipeShapeFollowsThePlaceDifferenceAndTakesThePortsColour) {
  MaintenanceEngine* e = MakeEngine(1);
  ASSERT_NE(e, nullptr);
  // Places run from 0 to 2, so real differences lie between -2 and 2. The rows for -3 and 3 check
  // that anything further out stays with the outermost shape.
  const struct {
    int d;
    MaintenanceEngine_line* shape;
  } table[] = {{-3, e->left_left.Get()}, {-2, e->left_left.Get()}, {-1, e->left.Get()}, {0, e->zhixian.Get()},
               {1, e->right.Get()},      {2, e->right_right.Get()}, {3, e->right_right.Get()}};
  std::set<MaintenanceEngine_line*> shapes;
  for (const auto& row : table) {
    ASSERT_NE(row.shape, nullptr) << row.d;
    EXPECT_EQ(e->LineFor(row.d), row.shape) << row.d;
    shapes.insert(row.shape);
  }
  // The rows alone would still pass if two of the engine's fields pointed to one shape; seven rows
  // must come down to exactly five distinct ones.
  EXPECT_EQ(shapes.size(), 5u) << "five different shapes";

  MaintenanceEngine_Port* red = PortNamed(e, "red_near");
  ASSERT_NE(red, nullptr);
  // A difference of 1 picks the shape `right`, which is why the copy is compared with that one
  // below.
  e->ShowLine(1, red);
  ASSERT_EQ(e->lineList.size(), 1u);
  GameObject* pipe = e->lineList[0].Get();
  ASSERT_NE(pipe, nullptr);
  EXPECT_NE(pipe, e->right->gameObject()) << "a copy, the shape stays for the next pair";
  EXPECT_TRUE(pipe->activeInHierarchy());
  EXPECT_FALSE(e->right->gameObject()->activeSelf());
  EXPECT_EQ(pipe->transform()->parent(), e->right->transform()->parent());
  const Vector3 at = pipe->transform()->position(), want = red->transform()->position();
  EXPECT_NEAR(glm::length(at - want), 0, 1e-4) << "the pipe starts at the port";
  EXPECT_EQ(pipe->GetComponent<engine::MeshRenderer>()->sharedMaterial(), red->meshRenderer->sharedMaterial());
  e->HideAllLine();
  EXPECT_FALSE(pipe->activeSelf());
}

TEST_F(EngineProp, TheListedPortsDealTheirPlacesAmongThemselves) {
  // Gathered over all the seeds, since a single shuffle may well deal every port its own place
  // again.
  bool moved = false;
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MaintenanceEngine* e = MakeEngine(seed);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->port.size(), 3u);
    std::set<int> places;
    for (int c = 0; c < 3; ++c) {
      MaintenanceEngine_Port* near = PortNamed(e, std::string(kColours[c]) + "_near");
      MaintenanceEngine_Port* far = PortNamed(e, std::string(kColours[c]) + "_far");
      ASSERT_TRUE(near && far);
      EXPECT_EQ(near->ColorType, c);
      EXPECT_EQ(near->PosType, 1);
      EXPECT_EQ(far->PosIndex, c) << "the other side stays where it was";
      places.insert(near->PosIndex);
      moved = moved || near->PosIndex != c;
      // Each place has its spot along the row: the port stands where its new index says.
      const Vector3 local = near->transform()->localPosition();
      // Place 0 stands at x = 0.15, place 1 at 0 and place 2 at -0.15. This ties the index used
      // for choosing a pipe to where the port is really seen.
      EXPECT_NEAR(local.x, 0.15f * (1 - near->PosIndex), 1e-4);
      EXPECT_NEAR(local.z, -0.15f, 1e-4);
    }
    // Two ports dealt the same place would leave fewer than three entries in the set.
    EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
  }
  EXPECT_TRUE(moved) << "some seed gives the engine other pipes than three straight ones";
}

TEST(EngineRepairSwipe, ASwipeIsSampledEveryTenPixelsAndAtItsEnd) {
  const struct {
    Vector2 to;
    std::vector<Vector2> samples;
  } table[] = {
      {{0, 0}, {}},                                         // a tap: no sample, so no port
      {{5, 0}, {{5, 0}}},                                   // shorter than a step: the end alone
      {{20, 0}, {{10, 0}, {20, 0}}},                        // whole steps end on the end
      {{25, 0}, {{10, 0}, {20, 0}, {25, 0}}},               // the rest is the end itself
      {{30, 40}, {{6, 8}, {12, 16}, {18, 24}, {24, 32}, {30, 40}}},
  };
  // The step is measured along the swipe, not per axis: (30, 40) is 50 pixels long, which gives
  // five samples (6, 8) apart. At 20 pixels the second step already is the end, and it must not
  // appear twice.
  for (const auto& row : table) {
    const auto got = MaintenanceEngineUI::Samples({0, 0}, row.to);
    ASSERT_EQ(got.size(), row.samples.size()) << row.to.x << "," << row.to.y;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(glm::length(got[i] - row.samples[i]), 0, 1e-3);
  }
}

TEST_F(EngineProp, TheContentCheckRefusesAnEngineWithoutAPort) {
  engine::Resources::SetRoot(CHECKPOINT_SOURCE_DIR "/tests/game/enginerepair/fixtures");
  const std::vector<std::string> faults = engine::ContentLint::CheckTemplate("Prefab/EngineNoPorts");
  // The root is changed again before the first ASSERT, because a failed ASSERT leaves the test at
  // once and later tests would load from the fixtures.
  engine::Resources::SetRoot("");
  std::vector<std::string> engines;
  // Other faults the check may report for this small fixture are left aside; the full list is
  // printed if the count is off.
  for (const std::string& f : faults)
    if (f.find("no port entry") != std::string::npos) engines.push_back(f);
  ASSERT_EQ(engines.size(), 2u) << ::testing::PrintToString(faults);
  EXPECT_NE(engines[0].find("\"empty\""), std::string::npos) << engines[0];
  EXPECT_NE(engines[1].find("\"unset\""), std::string::npos) << engines[1];
}

// ---- day 32's engine, by swipes ------------------------------------------------------------------

class EngineRepair : public HoodDay {
 protected:
  // Day 32's third driver needs an engine repair: his hood open, the engine tapped, the camera
  // at the engine and the screen open.
  void Enter() {
    // Drivers are counted from zero here, so 2 is the third one.
    OpenHood(1032, 2);
    engineProp = FrontTrunk::Inst->maintenanceEngine.Get();
    ASSERT_NE(engineProp, nullptr);
    // Taken after the hood is open and before the tap, so Steps(mark) begins with what the tap
    // itself reports.
    mark = Pub().AnalyticsMark();
    ASSERT_TRUE(Ok("tap " + Node("/engine/MaintenanceEngine")));
    Wait(0.55);
    ASSERT_NE(UI(), nullptr);
  }
  MaintenanceEngineUI* UI() { return MaintenanceEngineUI::Inst.Get(); }
  MaintenanceEngine_Port* Port(const std::string& name) { return PortNamed(engineProp.Get(), name); }
  // A straight swipe from one port to another, as a finger draws it.
  void Swipe(const std::string& from, const std::string& to) {
    // Earlier sounds are dropped first, so the counts of "Right" and "Wrong" after a swipe belong
    // to that swipe alone.
    Hush();
    ASSERT_TRUE(Ok("drag " + Node("//" + from) + " " + Node("//" + to) + " 12"));
  }
  Vector2 PixelOfPort(const std::string& name) { return PixelOf(Port(name)->transform()); }
  // A closed screen reads -1, which cannot be mistaken for an empty bar at 0.
  float Bar() { return UI() ? UI()->vqmask_RectTransform()->sizeDelta().x : -1; }
  bool LineShown() { return UI() && Shown(UI()->vqlinerenderer()); }
  engine::Color LineColour() { return UI()->vqlinerenderer_LineRenderer()->startColor; }

  engine::Handle<MaintenanceEngine> engineProp;
  std::uint64_t mark = 0;
};

TEST_F(EngineRepair, WrongSwipesFlashRedAndThreeRightOnesJoinThePairsAndPassTheHood) {
  Enter();
  MaintenanceEngineUI* ui = UI();
  const std::vector<std::string> steps = Steps(mark);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "MaintenanceEngineStart"), steps.end());
  EXPECT_FALSE(FrontTrunk::Inst->refuel->gameObject()->GetComponent<engine::BoxCollider>()->enabled())
      << "this driver needs no fuel";
  EXPECT_FALSE(engineProp->gameObject()->GetComponent<engine::OutlineHighlight>()->enabled()) << "tapped once";
  EXPECT_EQ(ui->maxFinishPort, 3);
  EXPECT_EQ(Bar(), 0);
  const float full = ui->maskWidth;
  EXPECT_GT(full, 0);
  // The help arrow runs from the first port of the far row to its partner.
  EXPECT_TRUE(Shown(ui->vqhelp()));
  EXPECT_GT(ui->vqArrow_RectTransform()->sizeDelta().x, 100);

  const Vector2 plate = PixelOf(engineProp->transform());
  struct Wrong {
    const char* what;
    std::function<void()> swipe;
  };
  // The far row is not shuffled: red, blue and yellow stand at places 0, 1 and 2. A swipe from
  // red_far to yellow_far therefore crosses blue_far and touches three ports.
  const Wrong wrongs[] = {
      {"a tap without a drag", [&] { Hush(); Press(plate); Release(plate); }},
      {"one port", [&] {
         // From the port out beyond the far row, away from every other port.
         const Vector2 from = PixelOfPort("red_far"), to = from + Vector2(0, 200);
         // This case drags to a bare pixel instead of going through Swipe, so it has to clear the
         // sounds itself.
         Hush();
         Ok("drag " + Node("//red_far") + " " + std::to_string(to.x) + "," + std::to_string(to.y) + " 12");
       }},
      {"two colours", [&] { Swipe("red_far", "blue_near"); }},
      {"two ports of one side", [&] { Swipe("red_far", "blue_far"); }},
      {"three ports along a row", [&] { Swipe("red_far", "yellow_far"); }},
  };
  for (const Wrong& w : wrongs) {
    SCOPED_TRACE(w.what);
    w.swipe();
    EXPECT_EQ(Heard("Wrong"), 1);
    EXPECT_TRUE(ui->IsCut);
    EXPECT_TRUE(LineShown());
    EXPECT_GT(LineColour().r, 0.8f) << "red";
    EXPECT_FALSE(Shown(ui->vqhelp())) << "the first press hid the help";
    // The two waits bracket the blocked time: IsCut must still hold after 0.45 s and be gone by
    // 0.55 s.
    Wait(0.45);
    EXPECT_TRUE(ui->IsCut) << "still blocked";
    Wait(0.1);
    EXPECT_FALSE(ui->IsCut);
    EXPECT_FALSE(LineShown());
    // A wrong swipe leaves no pipe and no progress, so each case starts from the same state as the
    // one before.
    EXPECT_TRUE(Pipes(engineProp.Get()).empty());
    EXPECT_EQ(Bar(), 0);
  }

  const int before = map->carMatchNumber;
  for (int c = 0; c < 3; ++c) {
    const std::string colour = kColours[c];
    SCOPED_TRACE(colour);
    MaintenanceEngine_Port* near = Port(colour + "_near");
    MaintenanceEngine_Port* far = Port(colour + "_far");
    // The far port's place equals c, so with red_near dealt to place 2 the difference is 2 - 0 = 2
    // and the pipe must be right_right.
    const int d = near->PosIndex - far->PosIndex;
    Swipe(colour + "_far", colour + "_near");
    EXPECT_EQ(Heard("Right"), 1);
    EXPECT_EQ(Heard("Wrong"), 0);
    const auto pipes = Pipes(engineProp.Get());
    ASSERT_EQ(pipes.size(), static_cast<size_t>(c + 1));
    EXPECT_EQ(pipes.back(), engineProp->LineFor(d)->gameObject()->name()) << "difference " << d;
    EXPECT_FALSE(ColliderOn(near));
    EXPECT_FALSE(ColliderOn(far));
    // The bar reads a third of the full width after the first pair and two thirds after the
    // second. The third pair closes the screen, so there is no bar or IsCut left to read.
    if (c < 2) {
      EXPECT_NEAR(Bar(), full * static_cast<float>(c + 1) / 3, 0.01f);
      EXPECT_FALSE(UI()->IsCut) << "ready for the next pair at once";
    }
  }
  // Asked afresh through UI(), since the pointer `ui` taken at the start must not be used once the
  // screen has closed.
  EXPECT_EQ(UI(), nullptr) << "the screen closes after the last pair";
  const std::vector<std::string> after = Steps(mark);
  EXPECT_EQ(std::count(after.begin(), after.end(), "MaintenanceEngineEnd"), 1);
  Wait(1.4);
  EXPECT_EQ(map->carMatchNumber, before + 1) << "the hood check passed";
  Wait(1.2);
  EXPECT_TRUE(Pipes(engineProp.Get()).empty()) << "the closed hood hides the pipes";
}

// A press made while a wrong swipe is still red is not the start of a swipe: when that finger
// lifts, nothing is judged, however well the old press and the new finger would have matched.
TEST_F(EngineRepair, AReleaseWhosePressFellInTheBlockedTimeIsNotJudged) {
  Enter();
  // This swipe starts on red_far and is wrong on purpose. If its start were kept, the later
  // release on red_near would look like a matching red pair.
  Swipe("red_far", "blue_far");
  ASSERT_EQ(Heard("Wrong"), 1);
  Hush();
  Wait(0.1);
  Press(PixelOf(engineProp->transform()));
  // The press came about 0.1 s into the block; by now some 0.6 s have passed and the block is over
  // with the finger still down. The release thus falls in free time, and only the moment of the
  // press can keep it from being judged.
  Wait(0.5);
  Move(PixelOfPort("red_near"));
  Release(PixelOfPort("red_near"));
  Wait(0.1);
  EXPECT_EQ(Heard("Right") + Heard("Wrong"), 0);
  EXPECT_TRUE(Pipes(engineProp.Get()).empty());
  EXPECT_FALSE(UI()->IsCut);
  Swipe("red_far", "red_near");
  EXPECT_EQ(Heard("Right"), 1) << "the next real swipe counts";
  EXPECT_EQ(Pipes(engineProp.Get()).size(), 1u);
}

TEST_F(EngineRepair, AWrongSwipeUnblocksEvenWithoutTheSceneRunner) {
  Enter();
  engine::Object::Destroy(DelayDoSomeThing::Inst->gameObject());
  // One frame lets the destruction take effect before the tap, so the unblocking cannot lean on
  // that object.
  Eng().Step();
  const Vector2 plate = PixelOf(engineProp->transform());
  Press(plate);
  Release(plate);
  ASSERT_TRUE(UI()->IsCut);
  // Just beyond the 0.55 s by which a wrong swipe is free again in the ordinary case.
  Wait(0.6);
  EXPECT_FALSE(UI()->IsCut);
}

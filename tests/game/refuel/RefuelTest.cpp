// The refuelling under the hood, on day 32's first car: the filler tapped, the cursor held along
// the bar (in-sine, the bar's width in 2 s), releases inside and outside the zone, a run to the
// bar's end, and the full tank handing the hood back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "../enginerepair/HoodDay.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/minigames/enginerepair/MaintenanceEngine.h"
#include "game/minigames/refuel/Refuel.h"
#include "game/minigames/refuel/RefuelUI.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

class RefuelDay : public HoodDay {
 protected:
  // Day 32's first driver needs fuel: her hood open, the filler tapped, the jerrycan out and the
  // screen open.
  void Enter() {
    OpenHood(1032, 0);
    filler = FrontTrunk::Inst->refuel.Get();
    ASSERT_NE(filler, nullptr);
    mark = Pub().AnalyticsMark();
    ASSERT_TRUE(Ok("tap " + Node("/Refuel")));
    Wait(0.55);
    ASSERT_NE(UI(), nullptr);
    start = CursorX();
  }
  RefuelUI* UI() { return RefuelUI::Inst.Get(); }
  float CursorX() { return UI()->vqcursorTransform()->localPosition().x; }
  float Edge(engine::GameObject* node) { return node->transform()->localPosition().x; }
  // Where the cursor stands after `t` seconds of holding.
  float ExpectedX(double t) {
    const double f = 1 - std::cos(std::min(t, 2.0) / 2 * std::numbers::pi / 2);
    return start + UI()->MaxWidth * static_cast<float>(f);
  }
  bool StreamShown() { return Shown(filler->you->gameObject()); }
  float CanTilt() { return filler->youtong->eulerAngles().x; }
  const Vector2 finger{540, 700};

  engine::Handle<Refuel> filler;
  std::uint64_t mark = 0;
  float start = 0;
};

TEST_F(RefuelDay, HoldingRunsTheCursorInSineAndTheJerrycanPours) {
  Enter();
  EXPECT_TRUE(Shown(filler->youtongGroup->gameObject())) << "the jerrycan comes out with the screen";
  EXPECT_FALSE(FrontTrunk::Inst->maintenanceEngine->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
  const std::vector<std::string> steps = Steps(mark);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "RefuelStart"), steps.end());
  EXPECT_GT(UI()->MaxWidth, 0);
  Press(finger);
  Wait(0.2);
  EXPECT_FALSE(StreamShown()) << "not before the can has tipped";
  Wait(0.1);
  EXPECT_NEAR(CanTilt(), 90, 0.5);
  EXPECT_TRUE(StreamShown());
  Wait(0.3);
  EXPECT_EQ(filler->you->GetBlendShapeWeight(0), 0) << "the stream's shape let go 0.25 s after it showed";
  // Two thirds of the run for the first half of the bar, the fastest part at its end.
  Wait(1.33 - 0.6);
  EXPECT_NEAR(CursorX(), start + UI()->MaxWidth / 2, UI()->MaxWidth * 0.02f);
  Hush();
  Wait(0.75);
  EXPECT_EQ(Heard("Wrong"), 1) << "held to the bar's end";
  EXPECT_FLOAT_EQ(CursorX(), start) << "back while the finger is still down";
  EXPECT_FALSE(StreamShown());
  EXPECT_TRUE(UI()->CanOp);
  Release(finger);
  Wait(0.3);
  EXPECT_EQ(Heard("Wrong") + Heard("Right"), 1) << "lifting that finger does nothing";
  EXPECT_NEAR(CanTilt(), 0, 0.5) << "the can stands up again";
  EXPECT_NE(UI(), nullptr);
}

TEST_F(RefuelDay, AReleaseOutsideTheZoneCostsHalfASecond) {
  Enter();
  // Released before the can has tipped: the tilt stops and no fuel shows.
  Press(finger);
  Wait(0.1);
  Hush();
  Release(finger);
  const float stopped = CursorX();
  EXPECT_EQ(Heard("Wrong"), 1);
  EXPECT_FALSE(UI()->CanOp);
  Wait(0.2);
  EXPECT_FALSE(StreamShown());
  EXPECT_FLOAT_EQ(CursorX(), stopped) << "the cursor stays where it stopped";
  Press(finger);  // ignored in the pause
  Release(finger);
  Wait(0.1);
  EXPECT_FALSE(UI()->CanOp);
  Wait(0.2);
  EXPECT_TRUE(UI()->CanOp);
  EXPECT_FALSE(UI()->IsMouseDown);
  EXPECT_FLOAT_EQ(CursorX(), start);
  EXPECT_EQ(Heard("Wrong"), 1);
}

TEST_F(RefuelDay, TheZoneHoldsItsEdges) {
  Enter();
  RefuelUI* ui = UI();
  const float from = Edge(ui->vqright1()), to = Edge(ui->vqright2());
  ASSERT_LT(from, to);
  const struct {
    float x;
    bool in;
  } table[] = {{from, true}, {to, true}, {(from + to) / 2, true}, {from - 0.01f, false}, {to + 0.01f, false},
               {start, false}};
  for (const auto& row : table) EXPECT_EQ(ui->InZone(row.x), row.in) << row.x;
}

TEST_F(RefuelDay, ARightReleaseSpinsTheCapUpAndHandsTheHoodBack) {
  Enter();
  RefuelUI* ui = UI();
  const float from = Edge(ui->vqright1()), to = Edge(ui->vqright2());
  // The hold that stops the cursor in the middle of the zone.
  const double mid = (from + to) / 2;
  const double hold = 2 * 2 / std::numbers::pi * std::acos(1 - (mid - start) / ui->MaxWidth);
  const int before = map->carMatchNumber;
  engine::Transform* cap = filler->gaizi.Get();
  const float capY = cap->localPosition().y;
  EXPECT_FALSE(cap->gameObject()->activeSelf());
  Press(finger);
  Wait(hold);
  Hush();
  Release(finger);
  EXPECT_TRUE(ui->InZone(CursorX())) << CursorX();
  EXPECT_EQ(Heard("Right"), 1);
  EXPECT_FALSE(ui->CanOp);
  EXPECT_TRUE(cap->gameObject()->activeSelf());
  Wait(0.75);
  EXPECT_GT(cap->localPosition().y, capY);
  // Half way through the time, three quarters of the way (out-quad): a turn and a half.
  EXPECT_NEAR(cap->localEulerAngles().y, 180, 12);
  EXPECT_NE(UI(), nullptr) << "still spinning";
  Wait(0.8);
  EXPECT_NEAR(cap->localPosition().y, RefuelUI::CapUpY, 1e-3);
  EXPECT_EQ(UI(), nullptr);
  EXPECT_FALSE(Shown(filler->youtongGroup->gameObject()));
  const std::vector<std::string> steps = Steps(mark);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "RefuelEnd"), 1);
  Wait(1.4);
  EXPECT_EQ(map->carMatchNumber, before + 1) << "the hood check passed";
}

// The car cut's row of slots against what the panels can reveal, over the shipped day 17 map:
// a piece switched off in the car, or lying behind a panel that is switched off, is never
// revealed, so it must get no slot (a slot that never fills kept the game open for ever); and a
// car with nothing to find still ends after its last panel.
#include <gtest/gtest.h>

#include <string>

#include "../scene/SceneFixture.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/carcut/CarCutUI.h"
#include "game/minigames/carcut/Scratch.h"

using namespace game;

namespace {

class CarCutSlots : public ShippedSceneTest {
 protected:
  CarCutSlots() { engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>(); }
  // Day 17's map with the cut car's nodes at `off` (paths below its cut group) switched off
  // before anything of it starts; the cut begun on that car.
  Car* CutWith(const std::vector<std::string>& off) {
    Map* map = Load("map15", [&](Map&) {
      for (const std::string& path : off) {
        engine::GameObject* node = engine::GameObject::Find("map15/carListGo/car4/cutContent/" + path);
        EXPECT_TRUE(node) << path;
        if (node) node->SetActive(false);
      }
    });
    if (!map) return nullptr;
    Car* car = CarAt(3);
    map->nowCar = car;  // at the barrier
    CarCutUI::Create();
    car->CarCut();
    return car;
  }
  static int Slots() { return static_cast<int>(CarCutUI::Inst->itemList.size()); }
};

TEST_F(CarCutSlots, OneSlotForEachPieceACutCanReveal) {
  struct Case {
    std::vector<std::string> off;
    int slots;
  };
  const Case cases[] = {
      {{}, 3},                                  // two in the first door, one in the second
      {{"panel1/itemGroup/item1"}, 2},          // a piece switched off in the car
      {{"panel2"}, 2},                          // a door that is never shown
      {{"panel1/itemGroup/item2", "panel2/itemGroup/item1"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.off));
    Car* car = CutWith(c.off);
    ASSERT_TRUE(car);
    EXPECT_EQ(Slots(), c.slots);
    int revealed = 0;
    for (const auto& s : car->carcutList) revealed += static_cast<int>(s->Items().size());
    EXPECT_EQ(revealed, c.slots);
    CarCutUI::Close();
    engine::Object::Destroy(Map::Inst->gameObject());
    Eng().Step();
  }
}

TEST_F(CarCutSlots, ACarWithNothingToFindEndsAfterItsLastPanel) {
  Car* car = CutWith({"panel1/itemGroup/item1", "panel1/itemGroup/item2", "panel2/itemGroup/item1"});
  ASSERT_TRUE(car);
  ASSERT_EQ(Slots(), 0);
  for (size_t i = 0; i < car->carcutList.size(); ++i) {
    Scratch* panel = car->carcutList[i].Get();
    ASSERT_TRUE(panel);
    const double until = Now() + 3;
    while (!panel->IsShow && Now() < until) Eng().Step();
    ASSERT_TRUE(panel->IsShow) << "panel " << i + 1;
    panel->DoCut();
    while (panel->nowNumber < Scratch::MaxNumber && Now() < until) Eng().Step();
  }
  const double opened = Now();
  Run(0.9f);
  EXPECT_TRUE(CarCutUI::Inst) << "the last panel still open";
  Run(0.2f);
  EXPECT_FALSE(CarCutUI::Inst) << "ended 1 s after the last empty panel opened";
  EXPECT_NEAR(Now() - opened, 1.1, 0.02);
}

TEST_F(CarCutSlots, NextPanelWithNoCarAtTheBarrierDoesNothing) {
  ASSERT_TRUE(Load("map15"));
  ASSERT_EQ(Map::NowCar(), nullptr);
  Map::CarCutNext();
  Eng().Step();
  for (int i = 0; i < 4; ++i)
    for (const auto& s : CarAt(i)->carcutList) EXPECT_FALSE(s->IsShow);
  EXPECT_EQ(CarAt(3)->carCutIndex, 0);
}

}  // namespace
